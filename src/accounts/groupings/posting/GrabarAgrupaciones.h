#pragma once
// The saves of the groupings:
// - one grouping of AGRUPACIONES: Nove_Agrupaciones, which also writes its audit row, through the save
//   protocol on Graba_conexion (GrabarSP: "1" and the code is success), one transaction;
// - the vouchers enabled for a grouping (IECTACTEAGRCCOD), replaced whole: BAJA_IECTACTEAGRCCOD, then
//   ALTA_IECTACTEAGRCCOD for each voucher in list order, then the audit row ("IeCtasCtesAgrCcod"), one
//   transaction of Graba_conexion that keeps the previous set when any step fails;
// - the groupings of an account (AGRUPACIONESCUENTA), each change its own short transaction of
//   GLO_ConexionTransaccion with its audit row ("AGRUPACIONESCUENTAS"): Alta_ and
//   Baja_AgrupacionesCuenta, and the disabled flag, compared with the stored one inside the
//   transaction so that a change another station already made writes nothing.
// Each answers True when committed; after a False its message has been shown and nothing is written.
#include "accounts/groupings/LectorAgrupaciones.h"
#include "data/Session.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace accounts {

struct Agrupacion {
    std::int32_t codigo = 0;  // 0 when adding: the procedure gives it
    std::string descripcion;
    std::string imputacion;   // the internal 35-character ledger account
    std::int32_t vision = 0;  // CCC_CODIGOCTACTE; 0 none
};

// "A", "M" or "B"; adding leaves the new code in `a`.
bool GuardarAgrupacion(data::Session& s, std::string_view modo, Agrupacion& a);

bool GuardarComprobantesAgrupacion(data::Session& s, std::string_view modo, std::int32_t agrupacion,
                                   const std::string& descripcion,
                                   const std::vector<ComprobanteAgrupacion>& habilitados);

// The account as the audit rows name it.
struct CuentaAgrupaciones {
    std::int16_t uen = 0;
    std::int32_t codigo = 0;
    std::string nombre;
};
bool GuardarAltaAgrupacionCuenta(data::Session& s, const CuentaAgrupaciones& c, std::int32_t agrupacion);
bool GuardarBajaAgrupacionCuenta(data::Session& s, const CuentaAgrupaciones& c, std::int32_t agrupacion);
// `escrito` tells whether the flag changed (false: it already stood so, or the row is gone).
bool GuardarEstadoAgrupacionCuenta(data::Session& s, const CuentaAgrupaciones& c, std::int32_t agrupacion,
                                   bool deshabilitada, bool& escrito);

}  // namespace accounts
