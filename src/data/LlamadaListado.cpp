#include "data/LlamadaListado.h"

#include "data/ErrorProcedimiento.h"
#include "data/ParametrosQuery.h"
#include "data/config/ErrorEjecucion.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace data {

db::Connection& ConexionGrabacion(Session& s) {
    if (!s.Graba_conexion)
        throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido,
                                     "La conexión de grabación no está abierta");
    return *s.Graba_conexion;
}

LlamadaListado::LlamadaListado(Session& s, std::string_view texto)
    : q_(ConexionGrabacion(s), texto, *s.Catalogo) {}

LlamadaListado::~LlamadaListado() {
    q_.Close();
}

namespace {

// Makes `valor` the text a printout sends; whether that text says something.
bool comoTexto(db::Value& valor) {
    if (valor.isNull()) return false;  // most of a copy row's values: no text to make
    if (valor.type() != db::Type::Text) valor = db::Value(valor.toText());
    return !valor.text().empty();
}

// A number already of the parameter's own type: its text would be read back to the same value (an
// integer, an amount of four decimals), so it goes as it is. A double keeps the text, which rounds it.
bool deSuTipo(const db::Value& valor, int tipoOdbc) {
    return valor.type() != db::Type::Text && valor.type() == TipoPropioLlamadaListado(tipoOdbc);
}

// Whether a text at a parameter of ODBC type `tipoOdbc` may go as a number (leerNumero reads it).
bool leeNumeros(int tipoOdbc) {
    return tipoOdbc == odbc::SmallInt || tipoOdbc == odbc::Integer || tipoOdbc == odbc::Decimal;
}

// A text at a number parameter that reads exactly as a number of the parameter's own type, as that
// number: what the procedure would read the text as (the same whole number, the same amount), so
// it is not read again there. Any other text stays as it is, for the procedure to read or refuse.
void leerNumero(db::Value& valor, int tipoOdbc) {
    const std::string& t = valor.text();
    switch (tipoOdbc) {
        case odbc::SmallInt:
        case odbc::Integer: {
            // Only digits (and a sign) are taken whole here, so no blank stands around them.
            std::int32_t n = 0;
            const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
            if (ec != std::errc() || p != t.data() + t.size()) return;
            if (tipoOdbc == odbc::Integer)
                valor = db::Value(n);
            else if (n >= std::numeric_limits<std::int16_t>::min() &&
                     n <= std::numeric_limits<std::int16_t>::max())
                valor = db::Value(static_cast<std::int16_t>(n));
            return;
        }
        case odbc::Decimal:
            if (const std::optional<db::Currency> c = db::Currency::parse(t)) valor = db::Value(*c);
            return;
        default:
            return;
    }
}

}  // namespace

void LlamadaListado::poner(std::int16_t indice, db::Value valor) {
    // The parameter found once: a save puts thousands of values.
    rdoParameter& p = q_(indice);
    // An input goes as PrepararValorLlamadaListado makes it (a text that reads exactly as a number of
    // the parameter's type as that number, an empty value of the parameter's own type), so the run
    // converts nothing and puts nothing back.
    const bool entrada = p.Direction == rdParamInput;
    if (entrada && valor.type() == db::Type::Text && !valor.text().empty()) {
        // A text parameter's text goes as it is, without the call.
        if (leeNumeros(p.Type)) PrepararValorLlamadaListado(valor, p.Type);
    } else if (!deSuTipo(valor, p.Type) && !comoTexto(valor)) {
        std::optional<db::Value> vacio = ValorNuloParametro(p.Type);
        // A type without an empty value (a date) keeps what the parameter held.
        if (!vacio) return;
        valor = entrada ? VacioLlamadaListado(p.Type) : std::move(*vacio);
    }
    p.Value = std::move(valor);
}

void LlamadaListado::ponerValor(std::int16_t indice, db::Value valor) {
    q_(indice).Value = std::move(valor);
}

void LlamadaListado::ponerTexto(std::int16_t indice, std::string texto) {
    q_(indice).Value = db::Value(std::move(texto));
}

int LlamadaListado::tipo(std::int16_t indice) const {
    return q_(indice).Type;
}

const db::Value& LlamadaListado::valor(std::int16_t indice) const {
    return q_(indice).Value;
}

db::Value VacioLlamadaListado(int tipoOdbc) {
    switch (tipoOdbc) {
        case odbc::SmallInt:
            return db::Value(std::int16_t{0});
        case odbc::Decimal:
            return db::Value(db::Currency{});
        default:
            return ValorNuloParametro(tipoOdbc).value_or(db::Value());
    }
}

db::Type TipoPropioLlamadaListado(int tipoOdbc) {
    switch (tipoOdbc) {
        case odbc::SmallInt:
            return db::Type::Int16;
        case odbc::Integer:
            return db::Type::Int32;
        case odbc::Decimal:
            return db::Type::Currency;
        default:
            return db::Type::Text;
    }
}

void PrepararValorLlamadaListado(db::Value& valor, int tipoOdbc) {
    if (valor.type() == db::Type::Text && !valor.text().empty()) {
        leerNumero(valor, tipoOdbc);
        return;
    }
    if (deSuTipo(valor, tipoOdbc) || comoTexto(valor)) return;
    valor = VacioLlamadaListado(tipoOdbc);
}

void LlamadaListado::ejecutar() {
    q_.Execute();
    comprobarRetorno();
}

void LlamadaListado::ejecutar(std::vector<db::Value> valores) {
    q_.Execute(std::move(valores));
    comprobarRetorno();
}

void LlamadaListado::ejecutarConservando(std::vector<db::Value>& valores) {
    q_.ExecuteKeeping(valores);
    comprobarRetorno();
}

void LlamadaListado::comprobarRetorno() const {
    const db::Value retorno = q_.valorRetorno();
    const std::int32_t numero = retorno.isNull() ? kSinRetorno : retorno.toInt32();
    if (numero != 0) throw ErrorProcedimiento(numero, q_.Name, q_.SQL, retorno.isNull());
}

}  // namespace data
