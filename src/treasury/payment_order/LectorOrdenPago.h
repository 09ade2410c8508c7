#pragma once
// The payment order's own reads (the operator, branch, carátula and IVA conditions are the kit's,
// documents/LectorDocumento.h), on the read connection, values bound. A failed read raises (the
// caller's error box shows it).
#include "documents/LectorDocumento.h"

namespace treasury::payment_order {

// The groupings of an account that the voucher code admits: the kit's read.
using documents::LeerAgrupacionesCuenta;

}  // namespace treasury::payment_order
