#include "treasury/deposits/Registro.h"

#include "documents/FormularioDocumento.h"
#include "treasury/deposits/IEMFRMDepositosBan.h"

namespace treasury::deposits {

void RegistrarFormularios(forms::Aperturas& registro) {
    // The bank deposit: its callers set the properties and show it; it is unloaded after.
    registro.Registrar("IEMFRMDepositosBan", documents::AbrirDocumento<IEMFRMDepositosBan>);
}

}  // namespace treasury::deposits
