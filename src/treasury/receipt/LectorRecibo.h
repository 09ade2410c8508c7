#pragma once
// Every read of the receipt form, on the read connection, values bound. A failed read raises (the
// caller's error box shows it).
#include "data/Session.h"
#include "platform/db/RecordSet.h"

#include <cstdint>

namespace treasury::receipt {

// The operator row (IEOPERADORES) of a branch.
db::RecordSet LeerOperador(data::Session& s, std::int16_t sucursal, std::int16_t grupo, std::int16_t codigo);
// The branch row (IESUCURSALES).
db::RecordSet LeerSucursal(data::Session& s, std::int16_t sucursal);
// The carátula row (IECARATULAS) of a stored receipt.
db::RecordSet LeerCaratula(data::Session& s, std::int16_t sucursal, std::int32_t caratula);

}  // namespace treasury::receipt
