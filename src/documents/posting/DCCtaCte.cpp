#include "documents/posting/DCCtaCte.h"

#include "data/LlamadaListado.h"
#include "data/config/ErrorEjecucion.h"
#include "documents/CopiaCaratula.h"
#include "forms/ValorControl.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "treasury/library/Parametros.h"

#include <optional>
#include <string>

namespace documents {

namespace {

using db::Currency;
using db::Value;

constexpr std::int32_t kDivisionPorCero = 11;

std::string recortado(const std::string& t) {
    return std::string(os::trimSpaces(t));
}
// "NN-NNNNNN" or "AA-AAAAA": the two characters before the dash and the rest from the third, trimmed.
std::string primeraParte(const std::string& t) {
    return recortado(t.substr(0, 2));
}
std::string segundaParte(const std::string& t) {
    return t.size() > 2 ? recortado(t.substr(2)) : std::string();
}
// A whole-number cell, or `siFalta` when empty or not a number.
std::string enteroO(const std::string& t, long long siFalta) {
    return std::to_string(NumeroCopia(t).value_or(siFalta));
}

}  // namespace

void ActCtasCtes_DCCtaCte(data::Session& s, const DocumentoDCCtaCte& d, const GrillaLineas& g) {
    const int n = FilasCopia(g);
    if (n < 1) return;
    const bool enPesos = d.moneda == treasury::ParametroIE(s, "PAR_GEN_MONEDAPESOS").toInt16();
    if (!enPesos && d.cambio == Currency{})
        throw config::ErrorEjecucion(kDivisionPorCero, "División por cero: el documento está en moneda " +
                                                           std::to_string(d.moneda) + " con cambio 0");
    data::LlamadaListado q(
        s, "{? = call Alta_Iectasctes (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)}");
    const std::string hoy = db::DateTime::now().ddmmyyyy();
    for (int fila = 1; fila <= n; ++fila) {
        const auto celda = [&](int columna) {
            return forms::ObtenerCelda(g.form, g.grid, fila, columna, false, "");
        };
        const std::string cuenta = celda(2), codigo = celda(6), dh = celda(15);
        const Currency local = Currency::parse(recortado(celda(16))).value_or(Currency{});
        const Currency enMoneda = enPesos ? local : db::divideHalfEven(local, d.cambio);
        const auto texto = [&](std::int16_t i, const std::string& t) { q.poner(i, Value(t)); };
        texto(1, enteroO(celda(12), 1));
        texto(2, primeraParte(cuenta));
        texto(3, segundaParte(cuenta));
        texto(4, enteroO(celda(10), 1));
        texto(5, primeraParte(codigo));
        texto(6, segundaParte(codigo));
        texto(7, dh == "D" ? "D" : "H");
        texto(8, std::to_string(d.sucursal));
        texto(9, celda(1));
        texto(10, d.fecha);
        texto(11, "1");
        texto(12, d.fecha);
        texto(13, hoy);
        texto(14, celda(11));
        texto(15, dh);
        q.poner(16, d.agrupacion);
        texto(17, std::to_string(d.moneda));
        texto(18, d.cambio.toString());
        texto(19, enMoneda.toString());
        texto(20, local.toString());
        texto(21, "0");
        texto(22, "0");
        texto(23, enMoneda.toString());
        texto(24, celda(14));
        texto(25, "1");
        texto(26, std::to_string(d.sucursal));
        texto(27, std::to_string(d.caratula));
        texto(28, "1");
        texto(29, "0");
        q.poner(30, Value(s.GLO_CodigoUEN));
        q.ejecutar();
    }
}

}  // namespace documents
