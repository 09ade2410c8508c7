#include "grain/official_number/Registro.h"

#include "grain/official_number/MFRMModificacionNumeroOficialCertificado.h"

namespace grain::official_number {

void RegistrarFormularios(forms::Aperturas& registro) {
    // Its caller fills the document-key globals and gives the properties; shown modally, unloaded after.
    registro.Registrar("MFRMModificacionNumeroOficialCertificado", [](forms::Apertura& a) {
        MFRMModificacionNumeroOficialCertificado f(a.sesion);
        for (const auto& [nombre, valor] : a.propiedades) f.AsignarPropiedad(nombre, valor);
        f.showModal();
        f.unload();
    });
}

}  // namespace grain::official_number
