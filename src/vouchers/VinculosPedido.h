#pragma once
// What a voucher made from order lines (the sales voucher, the purchase voucher) leaves inside its
// save on the application rows: the kit's writers (documents/order_lines/AplicacionesPedido.h), shared
// with the barter note. The rows a save takes from its grids and the links each line leaves on its
// order line and freight voucher are in vouchers/RenglonesFacturacionAGrabar.h.
#include "documents/order_lines/AplicacionesPedido.h"

namespace vouchers {

using documents::DocumentoVinculos;
using documents::ModiApliFacVtaRemito;
using documents::ParteAplicacion;

}  // namespace vouchers
