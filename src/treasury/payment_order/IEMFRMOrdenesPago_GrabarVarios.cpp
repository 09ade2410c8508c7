// The sundry lines of a new payment order to sundry vouchers ("Varios") as the form hands them to the
// save: the grid's rows read once (the voucher's date as a date); posting/DetalleOrdenPago.h writes one
// line per instalment paid, listed on the other side.
#include "treasury/payment_order/IEMFRMOrdenesPago.h"
#include "treasury/payment_order/posting/DetalleOrdenPago.h"

namespace treasury::payment_order {

GrillaGrabacion IEMFRMOrdenesPago::FilasVarios() {
    return FilasGrabacion(SsprVarios_, subarea::Varios, solapa::Varios, colvarios::Cantidad, {9});
}

void IEMFRMOrdenesPago::SsprVarios_GrabarDetalle() {
    GrabarLineasVarios(s_, FilasVarios(), ClaveLineas());
}

}  // namespace treasury::payment_order
