#include "data/LlamadaListado.h"

#include "data/ErrorProcedimiento.h"
#include "data/ParametrosQuery.h"
#include "data/config/ErrorEjecucion.h"

#include <string>

namespace data {

db::Connection& ConexionGrabacion(Session& s) {
    if (!s.Graba_conexion)
        throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido,
                                     "La conexión de grabación no está abierta");
    return *s.Graba_conexion;
}

LlamadaListado::LlamadaListado(Session& s, std::string_view texto)
    : s_(s), q_(ConexionGrabacion(s), texto, *s.Catalogo) {}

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
    switch (valor.type()) {
        case db::Type::Int16:
            return tipoOdbc == odbc::SmallInt;
        case db::Type::Int32:
            return tipoOdbc == odbc::Integer;
        case db::Type::Currency:
            return tipoOdbc == odbc::Decimal;
        default:
            return false;
    }
}

}  // namespace

void LlamadaListado::poner(std::int16_t indice, db::Value valor) {
    if (deSuTipo(valor, q_(indice).Type))
        q_(indice).Value = std::move(valor);
    else if (comoTexto(valor))
        q_(indice).Value = std::move(valor);
    else
        AsignarValorNulo(s_, nullptr, nullptr, "", &q_, indice);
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

namespace {

// The empty value of a parameter, a number's 0 in the parameter's own type: the procedure would
// read the 0 of another type as that same value.
db::Value vacioDeSuTipo(int tipoOdbc) {
    switch (tipoOdbc) {
        case odbc::SmallInt:
            return db::Value(std::int16_t{0});
        case odbc::Decimal:
            return db::Value(db::Currency{});
        default:
            return ValorNuloParametro(tipoOdbc).value_or(db::Value());
    }
}

}  // namespace

void PrepararValorLlamadaListado(db::Value& valor, int tipoOdbc) {
    if (deSuTipo(valor, tipoOdbc) || comoTexto(valor)) return;
    valor = vacioDeSuTipo(tipoOdbc);
}

void LlamadaListado::ejecutar() {
    q_.Execute();
    comprobarRetorno();
}

void LlamadaListado::ejecutar(std::vector<db::Value> valores) {
    q_.Execute(std::move(valores));
    comprobarRetorno();
}

void LlamadaListado::comprobarRetorno() const {
    const db::Value retorno = q_.valorRetorno();
    const std::int32_t numero = retorno.isNull() ? kSinRetorno : retorno.toInt32();
    if (numero != 0) throw ErrorProcedimiento(numero, q_.Name, q_.SQL, retorno.isNull());
}

}  // namespace data
