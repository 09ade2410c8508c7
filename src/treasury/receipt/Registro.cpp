#include "treasury/receipt/Registro.h"

#include "treasury/receipt/IEMFRMRecibos.h"

namespace treasury::receipt {

void RegistrarFormularios(forms::Aperturas& registro) {
    // The receipt: its callers set the properties and show it; it is unloaded after.
    registro.Registrar("IEMFRMRecibos", AbrirIEMFRMRecibos);
}

}  // namespace treasury::receipt
