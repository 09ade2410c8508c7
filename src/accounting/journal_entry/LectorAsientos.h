#pragma once
// The reads of the journal-entry form, on the read connection, every value bound: the entry's header
// row (IECTBASIENTO) and lines (IECTBASIENTODET, in their stored order), the UEN row, an accounting
// concept of a branch and an account of the chart. Plain reads: readers see committed rows only.
// A failed read raises what the connection raised.
#include "data/Session.h"
#include "platform/db/RecordSet.h"

#include <cstdint>
#include <set>
#include <string>

namespace accounting {

db::RecordSet LeerCabeceraAsiento(data::Session& s, std::int16_t sucursal, std::int32_t numero);
db::RecordSet LeerRenglonesAsiento(data::Session& s, std::int16_t sucursal, std::int32_t numero);
db::RecordSet LeerSucursal(data::Session& s, std::int16_t sucursal);
db::RecordSet LeerConceptoContable(data::Session& s, std::int16_t sucursal, std::int16_t grupo,
                                   std::int32_t codigo);
db::RecordSet LeerCuentaPlan(data::Session& s, const std::string& cuenta);
// The chart rows of every account the entry's lines name, in one read (the loading of a long entry).
db::RecordSet LeerCuentasAsiento(data::Session& s, std::int16_t sucursal, std::int32_t numero);
// The lines of an accounting model (an account analysis of kind 9) in account-code order.
db::RecordSet LeerModeloContable(data::Session& s, std::int32_t modelo);
// The own-farm distribution rows (IETERCEROSCOMEP) of a document, branch and id, whose voucher code is
// one of the two given, in the order the server returns them.
db::RecordSet LeerDistribucionDocumento(data::Session& s, std::int16_t sucursal, std::int32_t id,
                                        const std::string& codigo1, const std::string& codigo2);
// The imputations of the enabled bridge accounts of own farms (EXPLOTACIONESCUENTA), read once for a
// whole check of the grid.
std::set<std::string> LeerCuentasExplotacion(data::Session& s);

}  // namespace accounting
