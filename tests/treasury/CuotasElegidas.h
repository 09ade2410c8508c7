// The open instalments the documents' current-account selections are tested with: FC vouchers of letter
// A, point of sale 1, dated 01/11/2024 and due 01/12/2024, of an account of UEN 1; and their lock keys.
// The received sundry vouchers of their sundry selections (entity type 8), as the dialog hands them over.
// The tax lines the withholdings are computed on.
#pragma once

#include "platform/os/Text.h"
#include "tests/support/Empresa.h"
#include "tests/treasury/Tesoreria.h"

#include <cstdio>
#include <map>
#include <string>

namespace cuotastest {

// The 66-character lock key of instalment `cuota` of FC `codigo` A 1-`numero` of 1-`cuenta`.
inline std::string claveCuota(const char* codigo, int numero, int cuota, int cuenta) {
    char t[80];
    std::snprintf(t, sizeof t, "0000100001%010d0000000000FC%5sA00001%010d20241101%05d", cuenta, codigo,
                  numero, cuota);
    return t;
}

// Instalment `nro` of FC `codigo` A 1-`numero` of 1-`cuenta` in `moneda`, on side `lado`.
inline void cuotaAbierta(db::Connection& c, int cuenta, const char* codigo, int numero, int nro, int moneda,
                         const char* importe, const char* pagado, const char* cambio, const char* lado,
                         const char* detalle) {
    using tesoreriatest::pesos;
    prueba::fila(c, "IECTASCTES",
                 {{"DEU_TIPOENTIDAD", std::int16_t{1}},
                  {"DEU_CODIGOUEN", std::int16_t{1}},
                  {"DEU_CODIGOMAE", std::int32_t{cuenta}},
                  {"DEU_CODIGOCTACTE", std::int32_t{0}},
                  {"DEU_TIPOCONCTACTE", "FC"},
                  {"DEU_CONCEPTOCTACTE", codigo},
                  {"DEU_LETRACBANTE", "A"},
                  {"DEU_PUNTOVENTACBANTE", std::int16_t{1}},
                  {"DEU_NUMEROCBANTE", std::int32_t{numero}},
                  {"DEU_FECHACBANTE", db::DateTime::date(2024, 11, 1)},
                  {"DEU_CUOTA", static_cast<std::int16_t>(nro)},
                  {"DEU_AFECTACION", lado},
                  {"DEU_MONEDA", static_cast<std::int16_t>(moneda)},
                  {"DEU_CAMBIO", pesos(cambio)},
                  {"DEU_IMPORTEMONEDA", pesos(importe)},
                  {"DEU_IMPORTEPAGADO", pesos(pagado)},
                  {"DEU_IMPORTELOCAL", pesos(importe)},
                  {"DEU_FECHADEUDA", db::DateTime::date(2024, 12, 1)},
                  {"DEU_DETALLE", detalle}});
}

// A received sundry voucher 1-`id` (CT FACPR C 2-`id`, 01/11/2024, of the sundry entity type 8) with
// `cuotas` open instalments of `importe` in `moneda` at `cambio`, on side "H".
inline void comprobanteVarios(db::Connection& c, int id, int moneda, const char* importe, const char* cambio,
                              int cuotas = 1, const char* cuit = "20224446668") {
    using tesoreriatest::pesos;
    constexpr std::int16_t kVarios = 8;
    prueba::fila(c, "IETERCEROSCOM",
                 {{"TCE_SUCURSAL", std::int16_t{1}},
                  {"TCE_IDCOMPROBANTE", std::int32_t{id}},
                  {"TCE_TIPOENTIDAD", kVarios},
                  {"TCE_CODIGOENTIDAD", "000000000000000"},
                  {"TCE_TIPOCONCTACTE", "CT"},
                  {"TCE_CONCEPTOCTACTE", "FACPR"},
                  {"TCE_LETRA", "C"},
                  {"TCE_PUNTOVENTA", std::int16_t{2}},
                  {"TCE_COMPROBANTE", std::int32_t{id}},
                  {"TCE_FECHAEMISION", db::DateTime::date(2024, 11, 1)},
                  {"TCE_CLASEMOV", std::int16_t{1}},
                  {"TCE_CUIT", cuit}});
    for (int n = 1; n <= cuotas; ++n)
        prueba::fila(c, "IECTASCTES",
                     {{"DEU_TIPOENTIDAD", kVarios},
                      {"DEU_CODIGOUEN", std::int16_t{0}},
                      {"DEU_CODIGOMAE", std::int32_t{0}},
                      {"DEU_CODIGOCTACTE", std::int32_t{3}},
                      {"DEU_TIPOCONCTACTE", "CT"},
                      {"DEU_CONCEPTOCTACTE", "FACPR"},
                      {"DEU_LETRACBANTE", "C"},
                      {"DEU_PUNTOVENTACBANTE", std::int16_t{1}},
                      {"DEU_NUMEROCBANTE", std::int32_t{id}},
                      {"DEU_FECHACBANTE", db::DateTime::date(2024, 11, 1)},
                      {"DEU_CUOTA", static_cast<std::int16_t>(n)},
                      {"DEU_AFECTACION", "H"},
                      {"DEU_MONEDA", static_cast<std::int16_t>(moneda)},
                      {"DEU_CAMBIO", pesos(cambio)},
                      {"DEU_IMPORTEMONEDA", pesos(importe)},
                      {"DEU_IMPORTEPAGADO", pesos("0")},
                      {"DEU_IMPORTELOCAL", pesos(importe)},
                      {"DEU_FECHADEUDA", db::DateTime::date(2024, 12, 1)},
                      {"DEU_DETALLE", "Reparación"},
                      {"DEU_SUCURSAL", std::int16_t{1}},
                      {"DEU_CLASEMOV", std::int16_t{1}}});
}

// The chosen row of instalment `cuota` of the received voucher 1-`id`, as the sundry selection hands it
// over (its voucher's and its instalment's columns); empty when there is none.
inline std::map<std::string, db::Value> elegidaVarios(db::Connection& c, int id, int cuota = 1) {
    db::RecordSet d = c.query(
        "SELECT T.*, D.* FROM IETERCEROSCOM T INNER JOIN IECTASCTES D ON D.DEU_TIPOENTIDAD = "
        "T.TCE_TIPOENTIDAD "
        "AND D.DEU_PUNTOVENTACBANTE = T.TCE_SUCURSAL AND D.DEU_NUMEROCBANTE = T.TCE_IDCOMPROBANTE WHERE "
        "T.TCE_IDCOMPROBANTE = ? AND D.DEU_CUOTA = ?",
        {db::Value(std::int32_t{id}), db::Value(static_cast<std::int16_t>(cuota))});
    std::map<std::string, db::Value> m;
    if (!d.eof())
        for (int i = 0; i < d.fieldCount(); ++i) m[os::asciiUpper(d.column(i).name)] = d.field(i);
    return m;
}

// The tax line of tax `impuesto` under regime code `codigo` (withholding type "CB") of instalment 1 of
// FC `tipoCodigo` `letra` 1-`numero` of 01/11/2024: of account 1-`cuenta`, or of a sundry voucher.
struct LineaImpuesto {
    bool varios = false;
    int cuenta = 0;
    const char *tipoCodigo = "FCA", *letra = "A";
    int numero = 0;
    std::int16_t impuesto = 0;
    const char* codigo = "";
    const char *base = "0", *total = "0", *cancelado = "0";
};
inline void lineaImpuesto(db::Connection& c, const LineaImpuesto& l) {
    using tesoreriatest::pesos;
    prueba::fila(c, "IECTASCTESIM",
                 {{"DIM_TIPOENTIDAD", static_cast<std::int16_t>(l.varios ? 8 : 1)},
                  {"DIM_CODIGOUEN", static_cast<std::int16_t>(l.varios ? 0 : 1)},
                  {"DIM_CODIGOMAE", std::int32_t{l.varios ? 0 : l.cuenta}},
                  {"DIM_CODIGOCTACTE", std::int32_t{l.varios ? 1 : 0}},
                  {"DIM_TIPOCONCTACTE", "FC"},
                  {"DIM_CONCEPTOCTACTE", l.tipoCodigo},
                  {"DIM_LETRACBANTE", l.letra},
                  {"DIM_PUNTOVENTACBANTE", std::int16_t{1}},
                  {"DIM_NUMEROCBANTE", std::int32_t{l.numero}},
                  {"DIM_FECHACBANTE", db::DateTime::date(2024, 11, 1)},
                  {"DIM_CUOTA", std::int16_t{1}},
                  {"DIM_IMPUESTO", l.impuesto},
                  {"DIM_TIPCOMCONIMPOSITIV", "CB"},
                  {"DIM_CODCOMCONIMPOSITIV", l.codigo},
                  {"DIM_BASEIMPONIBLE", pesos(l.base)},
                  {"DIM_TOTALIMPUESTO", pesos(l.total)},
                  {"DIM_MONTOCANCELADO", pesos(l.cancelado)}});
}

}  // namespace cuotastest
