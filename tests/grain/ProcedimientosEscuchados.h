#pragma once
// Stand-ins of the program's stored procedures that keep what each call sent, parameter by parameter,
// so that a test sees which values a writer sends and how they travel. Put `catalogo` in the session's
// Catalogo for the writers to call them; nothing reaches the database.
#include "platform/db/Catalogue.h"

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace prueba {

class ProcedimientosEscuchados {
  public:
    struct Llamada {
        std::string procedimiento;
        std::map<std::string, db::Value> parametros;
        std::vector<std::string> orden;
    };

    explicit ProcedimientosEscuchados(std::initializer_list<const char*> nombres) {
        for (const char* n : nombres) {
            const db::Procedure& p = db::Catalogue::global().require(n);
            catalogo.add({p.name, p.parameters, p.returnType, [this](db::ProcedureCall& c) {
                              Llamada l{c.procedure().name, {}, {}};
                              for (int i = 0; i < c.argumentCount(); ++i) {
                                  const std::string& nombre =
                                      c.procedure().parameters[static_cast<std::size_t>(i)].name;
                                  l.parametros[nombre] = c.arg(i);
                                  l.orden.push_back(nombre);
                              }
                              llamadas.push_back(std::move(l));
                          }});
        }
    }
    ProcedimientosEscuchados(const ProcedimientosEscuchados&) = delete;
    ProcedimientosEscuchados& operator=(const ProcedimientosEscuchados&) = delete;

    db::Catalogue catalogo;
    std::vector<Llamada> llamadas;
};

}  // namespace prueba
