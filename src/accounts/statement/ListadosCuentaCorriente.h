#pragma once
// What the account statements' prints and actions hand to other areas, written once for the account
// statement and its freight twin: the statement listing's typed arguments, the pending-documents and
// obligations listings' arguments, and the session's document key for a new adjustment note.
#include "data/Session.h"
#include "reports/CampoVB.h"

#include <cstdint>
#include <string>

namespace accounts {

// The statement listing and its arguments in order: List_ResumenCuenta (UEN, account, from, to,
// grouping range, issue ceiling, currency, basis) or, discriminated (moneda -1),
// List_ResumenCuentaPorMonedas (the same without the currency). A local statement (moneda 0) names
// the local currency `monedaPesos`.
struct ListadoResumen {
    std::string procedimiento;
    reports::ColeccionCampos valores;
};
ListadoResumen ArgumentosResumenCuenta(std::int16_t uen, std::int32_t cuenta, const db::DateTime& desde,
                                       const db::DateTime& hasta, std::int32_t agrupacion,
                                       const db::DateTime& topeCbte, std::int16_t moneda,
                                       std::int16_t monedaPesos, const std::string& base);

// List_Pendientes of one account: kind ("R", "F", "C"), side ("NV", "NP"), from `inicio` (yyyymmdd)
// to 31/12/2100; `origen` is "B" for the account statement and "A" for the freight statement.
reports::ColeccionCampos ArgumentosPendientes(const std::string& tipo, const std::string& lado,
                                              std::int16_t uen, std::int32_t cuenta,
                                              const std::string& inicio, const std::string& origen);

// List_SaldosVencimientos of one account in `moneda`.
reports::ColeccionCampos ArgumentosObligaciones(std::int16_t uen, std::int32_t cuenta, std::int32_t moneda);

// The session's document key for a new note of the account statements: a sales note starts with its
// voucher code in GLO_ComprobanteAIngresar, a purchase note with it in GLO_CodigoComprobante.
void PrepararNotaAjuste(data::Session& s, const std::string& codigo, bool venta);

}  // namespace accounts
