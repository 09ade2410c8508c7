// The open instalments the documents' current-account selections are tested with: FC vouchers of letter
// A, point of sale 1, dated 01/11/2024 and due 01/12/2024, of an account of UEN 1; and their lock keys.
#pragma once

#include "tests/support/Empresa.h"
#include "tests/treasury/Tesoreria.h"

#include <cstdio>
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

}  // namespace cuotastest
