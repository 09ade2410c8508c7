#pragma once
// The reads of the journal-entry form, on the read connection, every value bound: the entry's header
// row (IECTBASIENTO) and lines (IECTBASIENTODET, in their stored order), the UEN row, an accounting
// concept of a branch and an account of the chart. Plain reads: readers see committed rows only.
// A failed read raises what the connection raised.
#include "data/Session.h"
#include "platform/db/RecordSet.h"

#include <cstdint>
#include <string>

namespace accounting {

db::RecordSet LeerCabeceraAsiento(data::Session& s, std::int16_t sucursal, std::int32_t numero);
db::RecordSet LeerRenglonesAsiento(data::Session& s, std::int16_t sucursal, std::int32_t numero);
db::RecordSet LeerSucursal(data::Session& s, std::int16_t sucursal);
db::RecordSet LeerConceptoContable(data::Session& s, std::int16_t sucursal, std::int16_t grupo,
                                   std::int32_t codigo);
db::RecordSet LeerCuentaPlan(data::Session& s, const std::string& cuenta);
// The lines of an accounting model (an account analysis of kind 9) in account-code order.
db::RecordSet LeerModeloContable(data::Session& s, std::int32_t modelo);

}  // namespace accounting
