#pragma once
// The canje's own reads (the operator, branch, carátula, postal code and grouping are the kit's,
// documents/LectorDocumento.h), on the read connection, values bound. A failed read raises (the
// caller's error box shows it).
#include "data/Session.h"
#include "platform/db/RecordSet.h"

#include <cstdint>

namespace treasury::canje {

// The distinct groupings (DEU_AGRUPACION, AGP_DESCRIPCION) of the account's open current-account items,
// by grouping.
db::RecordSet LeerAgrupacionesAbiertas(data::Session& s, std::int16_t uen, std::int32_t cuenta);

// The own-farm distribution rows (IETERCEROSCOMEP) of a stored canje: its branch and carátula, the
// canje's debit and credit codes "DCA" and "CCA", in the order the server returns them.
db::RecordSet LeerDistribucionCanje(data::Session& s, std::int16_t sucursal, std::int32_t caratula);

}  // namespace treasury::canje
