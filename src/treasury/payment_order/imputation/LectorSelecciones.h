#pragma once
// The reads of a new payment order's selections, on the read connection, values bound; a failed read
// raises (the selection's error box shows it).
#include "data/Session.h"
#include "documents/SeleccionCuotas.h"
#include "platform/db/RecordSet.h"

#include <cstdint>
#include <string>

namespace treasury::payment_order {

// The first instalment of the received voucher of branch `sucursal` and number `numero`, of an
// account, as row 1 of a selection's answer (empty when there is none); with a CUIT (not blank), only
// the voucher of that CUIT.
documents::RespuestaSeleccion LeerPrimeraCuotaComprobante(data::Session& s, std::int16_t sucursal,
                                                          std::int32_t numero, const std::string& cuit);

// The first instalment of the received sundry voucher of branch `sucursal` and id `id` (entity type
// PAR_ENT_VARIOS), the voucher's and the instalment's columns as row 1 of a selection's answer (empty
// when there is none); with a CUIT (not blank), only the voucher of that CUIT.
documents::RespuestaSeleccion LeerPrimeraCuotaVarios(data::Session& s, std::int16_t sucursal, std::int32_t id,
                                                     const std::string& cuit);

// A vale's items of the account's open instalments (the item's columns and its instalment's), with a
// voucher and a number, dated on or after `desde` ("yyyymmdd"; empty: any), in vale and date order.
db::RecordSet LeerItemsVale(data::Session& s, std::int16_t uen, std::int32_t cuenta, const std::string& desde,
                            const std::string& entradaSalida, std::int16_t uenVale, std::int32_t numeroVale);

// The current-account lines of the live request (state 3) of UEN `uen` and carátula `caratula` dated
// on or before `hasta` ("yyyymmdd"), with the request's number, in line order.
db::RecordSet LeerLineasPop(data::Session& s, std::int16_t uen, std::int32_t caratula,
                            const std::string& hasta);
// The same request's lines of the groups `primerGrupo` to `ultimoGrupo` (the sundry lines, the ledger
// lines).
db::RecordSet LeerLineasPop(data::Session& s, std::int16_t uen, std::int32_t caratula,
                            const std::string& hasta, std::int32_t primerGrupo, std::int32_t ultimoGrupo);

}  // namespace treasury::payment_order
