// The own cheques of a payment order after its print, on the kit's documents/ChequesPropiosPendientes.h.
#include "documents/ChequesPropiosPendientes.h"
#include "treasury/payment_order/IEMFRMOrdenesPago.h"

namespace treasury::payment_order {

void IEMFRMOrdenesPago::ImprimirChequesChequeras() {
    documents::ImprimirChequesPropios(s_, *this, SsprValores, {SucursalOrdenPago, NumeroCaratula});
}

}  // namespace treasury::payment_order
