#pragma once
// Payment-order requests (POP): carátulas of concept type "PO" whose imputation lines name, in
// advance, the instalments or sundry items a later payment order is to pay. A POP is live while its
// CAR_IMPUTCTACTE is 1, 2 or 3 and it is not deleted (CAR_FECHABAJA the empty date); a payment order
// that takes it sets 5.
//
//   std::int16_t uenPop; std::int32_t numeroPop, caratulaPop;
//   if (treasury::BuscarPopMovimiento(s, k, cuota, uenPop, numeroPop, caratulaPop)) ... refuse
//   business::VerificarBloqueoComprobante(s, par, clave, periodo, libro, treasury::BuscadorPopMovimiento(s));
//
// A line names a movement by its voucher type, code and date, and then: for entity type 1 (an
// account) by its letter, point of sale and number in IMD_CLAVEMOVIMIENTO and the account in
// IMD_CODIGOENTIDAD, among the current-account lines (groups up to 100000); for the other entity
// types by point of sale and number only, among the sundry lines (300001 to 399999).
#include "business/ValidacionesComprobante.h"
#include "data/Session.h"
#include "treasury/library/ClaveComprobanteCtaCte.h"

#include <cstdint>
#include <string>

namespace treasury {

// Whether a live POP requests the movement (instalment 0: any instalment); the outs name the first
// such POP: its branch, its number (CAR_NROEXTERNO, 0 when not a number) and its carátula. False and
// outs 0 for a key without concept type, concept or date. The windows refuse the imputation on True:
// a read that fails shows the library's error box and answers True (outs 0), so that an instalment
// is never imputed twice for want of an answer.
bool BuscarPopMovimiento(data::Session& s, const ClaveComprobanteCtaCte& k, std::int16_t cuota,
                         std::int16_t& sucursalPop, std::int32_t& numeroPop, std::int32_t& caratulaPop);
// What the live POPs request of the movement, in pesos (`totalMoneda`: in the voucher's currency),
// leaving out the POP of `sucursal` and `caratula` when both are above 0. On the connection given; a
// failed read answers 0, or, inside a transaction, reaches the save.
db::Currency ObtenerTotalAplicadoPop(db::Connection& conexion, const ClaveComprobanteCtaCte& k,
                                     std::int16_t cuota, std::int16_t sucursal, std::int32_t caratula,
                                     db::Currency& totalMoneda);
// The number of a POP (CAR_NROEXTERNO of a carátula of concept type "PO"); "0" for any other
// carátula, a number that is null or not numeric, and on failure.
std::string ObtenerNumeroPop(data::Session& s, std::int16_t sucursal, std::int32_t caratula);
// CAR_IMPUTCTACTE of the carátula (null or missing: 0), on the connection given; inside a transaction
// a failed read reaches the save.
std::uint8_t ObtenerEstadoPop(db::Connection& conexion, std::int16_t sucursal, std::int32_t caratula);

// The POP search for the voucher-lock test of the business library (an account's voucher, any
// instalment). A failed read reaches the test's caller.
business::BuscarPopMovimiento BuscadorPopMovimiento(data::Session& s);

}  // namespace treasury
