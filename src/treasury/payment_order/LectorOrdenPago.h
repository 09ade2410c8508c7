#pragma once
// The payment order's own reads (the operator, branch, carátula and IVA conditions are the kit's,
// documents/LectorDocumento.h), on the read connection, values bound. A failed read raises (the
// caller's error box shows it).
#include "data/Session.h"
#include "platform/db/RecordSet.h"

#include <cstdint>
#include <string>

namespace treasury::payment_order {

// The groupings (AGP_CODIGO, AGP_DESCRIPCION) an account holds, not disabled, that the voucher type
// and code admit, in code order.
db::RecordSet LeerAgrupacionesCuenta(data::Session& s, const std::string& tipo, const std::string& codigo,
                                     std::int16_t uen, std::int32_t cuenta);

}  // namespace treasury::payment_order
