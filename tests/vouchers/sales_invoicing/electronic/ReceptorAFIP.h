#pragma once
// The receiver of the sales vouchers' CAE requests: account 100 as a registered VAT taxpayer whose
// condition AFIP knows by id 1.
#include "tests/support/Filas.h"

namespace facturacion {

inline void ReceptorInscriptoAFIP(db::Connection& admin) {
    using db::Value;
    prueba::fila(admin, "CONDICIONIVA",
                 {{"IVA_CODIGO", Value(std::int16_t{1})},
                  {"IVA_SITUACION", Value("Responsable Inscripto")},
                  {"IVA_DISCRIMINAIVA", Value("D")},
                  {"IVA_CODIGOAFIP", Value(std::int16_t{1})}});
    admin.execute("UPDATE MAESTROCUENTAS SET MAE_SITUACIONIVA = 1 WHERE MAE_CODIGO = 100");
}

}  // namespace facturacion
