#pragma once
// One prepared call of a printout's work tables on Graba_conexion, inside the printout's save: values
// go in as the texts the printout sends; an empty or Null value as the parameter's empty value (Null
// for a text, 0 for a number), never as an empty text. A return value other than 0 is raised as that
// error number (data::ErrorProcedimiento), so the printout's transaction rolls back.
//
//   data::LlamadaListado alta(s, "{? = call Alta_Lst_Asientos (?,?,?)}");
//   alta.poner(1, valor); ... alta.ejecutar();
#include "data/Session.h"
#include "data/rdoQuery.h"
#include "platform/db/Value.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace data {

class LlamadaListado {
  public:
    // The number raised when the procedure returned nothing.
    static constexpr std::int32_t kSinRetorno = 99999;

    LlamadaListado(Session& s, std::string_view texto);
    ~LlamadaListado();
    LlamadaListado(const LlamadaListado&) = delete;
    LlamadaListado& operator=(const LlamadaListado&) = delete;

    // The value as the text the printout sends; at an input of a number type a text that reads exactly
    // as a number of that type goes as that number, as the procedure reads it (PrepararValorLlamadaListado).
    void poner(std::int16_t indice, db::Value valor);
    // The value as it is: a Null stays Null (a writer whose values are typed already).
    void ponerValor(std::int16_t indice, db::Value valor);
    // The text as it is, also when empty (the values a printout passes directly).
    void ponerTexto(std::int16_t indice, std::string texto);
    void ejecutar();
    // The call run with `valores` for its parameters, in order, as they are (see
    // PrepararValorLlamadaListado); the values put in are left as they are.
    void ejecutar(std::vector<db::Value> valores);
    // The same, with `valores` given back as the procedure left them (rdoQuery::ExecuteKeeping).
    void ejecutarConservando(std::vector<db::Value>& valores);
    // The ODBC type of parameter `indice`.
    int tipo(std::int16_t indice) const;
    // The value of parameter `indice`: an output as the last run left it.
    const db::Value& valor(std::int16_t indice) const;

  private:
    void comprobarRetorno() const;

    rdoQuery q_;
};

// Makes `valor` what a call of a printout sends at a parameter of ODBC type `tipoOdbc`: its text (a
// number already of the parameter's own type as it is, as `poner` sends it; a text that reads exactly
// as a number of that type, as that number, which is what the procedure reads it as); for an empty
// text or a Null the parameter's empty value (VacioLlamadaListado). In place, for a caller that keeps
// its own row of values and runs it whole.
void PrepararValorLlamadaListado(db::Value& valor, int tipoOdbc);
// The kind of value PrepararValorLlamadaListado leaves as it is at a parameter of ODBC type `tipoOdbc`
// (a number of the parameter's own kind; at any other parameter a text, when not empty), for a caller
// that puts many values and skips the call for those.
db::Type TipoPropioLlamadaListado(int tipoOdbc);
// The empty value of a parameter of ODBC type `tipoOdbc`: Null for a text, 0 for a number (of the
// parameter's own type for a small integer, an integer or an amount), Null for a type without one.
db::Value VacioLlamadaListado(int tipoOdbc);

// Graba_conexion, raising 91 when it is not open.
db::Connection& ConexionGrabacion(Session& s);

}  // namespace data
