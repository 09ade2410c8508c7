#include "grain/official_number/Registro.h"

#include "documents/FormularioDocumento.h"
#include "grain/official_number/MFRMModificacionNumeroOficialCertificado.h"

namespace grain::official_number {

void RegistrarFormularios(forms::Aperturas& registro) {
    // Its caller fills the document-key globals, sets the properties and shows it; it is unloaded after.
    registro.Registrar("MFRMModificacionNumeroOficialCertificado",
                       documents::AbrirDocumento<MFRMModificacionNumeroOficialCertificado>);
}

}  // namespace grain::official_number
