#include "treasury/transfer/Registro.h"

#include "treasury/transfer/IEMFRMTransfValores.h"

namespace treasury::transfer {

void RegistrarFormularios(forms::Aperturas& registro) {
    // The value transfer: its callers set the properties and show it; it is unloaded after.
    registro.Registrar("IEMFRMTransfValores", AbrirIEMFRMTransfValores);
}

}  // namespace treasury::transfer
