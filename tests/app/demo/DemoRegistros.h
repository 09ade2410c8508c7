// What the comparisons of a document saved through its form and the same document saved from records
// share: each save on a demo of its own copied from the same model (so both start from the same rows and
// draw the same numbers), then every row the save added to the tables it writes, the audit's moment as
// set.
#pragma once

#include "tests/app/demo/Demo.h"
#include "tests/app/demo/DocumentosDemo.h"
#include "tests/support/FilasEscritas.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace pruebademo {

class DemoRegistros : public Demo {
  protected:
    // Every row of `tablas` on the session's company, each named by its table.
    static std::vector<prueba::FilaLeida> filas(data::Session& s, const std::vector<std::string>& tablas) {
        std::vector<prueba::ConsultaNombrada> consultas;
        for (const std::string& t : tablas) consultas.push_back({t, "SELECT * FROM " + t});
        return prueba::LeerFilas(*s.conexion, consultas);
    }
    // The rows `guardar` added to `tablas` on a new demo copied from the model; the demo is gone after,
    // so that the next call starts from the same rows. A box besides the question of the imputation by
    // age and `cajaEsperada` (the start of its text) fails the test.
    std::vector<std::string> filasNuevas(const std::vector<std::string>& tablas,
                                         const std::function<void(ui::TestHost&, data::Session&)>& guardar,
                                         const std::string& cajaEsperada = "") {
        const db::DateTime hoy = db::DateTime::now();
        std::vector<std::string> nuevas;
        enSesion([&](ui::TestHost& host, data::Session& s) {
            const std::vector<prueba::FilaLeida> antes = filas(s, tablas);
            guardar(host, s);
            for (const std::string& m : otrasCajas(host))
                if (cajaEsperada.empty() || m.rfind(cajaEsperada, 0) != 0) ADD_FAILURE() << m;
            nuevas = prueba::FilasNuevas(antes, filas(s, tablas), {}, hoy);
        });
        if (servidor_) borrarBaseServidor();
        std::filesystem::remove_all(demo());
        return nuevas;
    }
};

}  // namespace pruebademo
