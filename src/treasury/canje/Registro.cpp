#include "treasury/canje/Registro.h"

#include "treasury/canje/IEMFRMCanjes.h"

namespace treasury::canje {

void RegistrarFormularios(forms::Aperturas& registro) {
    // The canje: its callers (the journal entries' "Comprobante", the analytic query, the applied
    // payments) set the properties and show it; it is unloaded after.
    registro.Registrar("IEMFRMCanjes", AbrirIEMFRMCanjes);
}

}  // namespace treasury::canje
