#include "treasury/bank_voucher/Registro.h"

#include "documents/FormularioDocumento.h"
#include "treasury/bank_voucher/IEMFRMFacturaBancos.h"

namespace treasury::bank_voucher {

void RegistrarFormularios(forms::Aperturas& registro) {
    // The bank voucher: its callers set the properties and show it; it is unloaded after.
    registro.Registrar("IEMFRMFacturaBancos", documents::AbrirDocumento<IEMFRMFacturaBancos>);
}

}  // namespace treasury::bank_voucher
