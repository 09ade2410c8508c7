#pragma once
// The order-line selection grid's columns are the document kit's
// (documents/order_lines/ColumnasRenglonPedido.h); the voucher forms name them as their own.
#include "documents/order_lines/ColumnasRenglonPedido.h"

namespace vouchers {

using namespace documents::colpedido;

}  // namespace vouchers
