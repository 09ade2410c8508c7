#include "treasury/payment_order/Registro.h"

#include "treasury/payment_order/IEMFRMOrdenesPago.h"

namespace treasury::payment_order {

void RegistrarFormularios(forms::Aperturas& registro) {
    // The payment order: its callers set the properties and show it; it is unloaded after.
    registro.Registrar("IEMFRMOrdenesPago", AbrirIEMFRMOrdenesPago);
}

}  // namespace treasury::payment_order
