#include "treasury/transfer/Registro.h"

#include "documents/FormularioDocumento.h"
#include "treasury/transfer/IEMFRMTransfValores.h"

namespace treasury::transfer {

void RegistrarFormularios(forms::Aperturas& registro) {
    // The value transfer: its callers set the properties and show it; it is unloaded after.
    registro.Registrar("IEMFRMTransfValores", documents::AbrirDocumento<IEMFRMTransfValores>);
}

}  // namespace treasury::transfer
