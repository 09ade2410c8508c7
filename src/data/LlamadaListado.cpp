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

}  // namespace

void LlamadaListado::poner(std::int16_t indice, db::Value valor) {
    if (comoTexto(valor))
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

void PrepararValorLlamadaListado(db::Value& valor, int tipoOdbc) {
    if (comoTexto(valor)) return;
    if (std::optional<db::Value> vacio = ValorNuloParametro(tipoOdbc))
        valor = std::move(*vacio);
    else
        valor = db::Value();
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
