#include "treasury/rejection/Registro.h"

#include "documents/FormularioDocumento.h"
#include "treasury/rejection/IEMFRMRechazosCheques.h"

namespace treasury::rejection {

void RegistrarFormularios(forms::Aperturas& registro) {
    // The cheque rejection: its callers set the properties and show it; it is unloaded after.
    registro.Registrar("IEMFRMRechazosCheques", documents::AbrirDocumento<IEMFRMRechazosCheques>);
}

}  // namespace treasury::rejection
