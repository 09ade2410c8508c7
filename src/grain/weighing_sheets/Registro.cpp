#include "grain/weighing_sheets/Registro.h"

#include "grain/weighing_sheets/MFRMDatosListadoPlanillaPesadas.h"

namespace grain::weighing_sheets {

void RegistrarFormularios(forms::Aperturas& registro) {
    // Its caller gives the caption, the mode and the sheet as properties; shown modally, unloaded after.
    registro.Registrar("MFRMDatosListadoPlanillaPesadas", [](forms::Apertura& a) {
        MFRMDatosListadoPlanillaPesadas f(a.sesion);
        for (const auto& [nombre, valor] : a.propiedades) f.AsignarPropiedad(nombre, valor);
        f.showModal();
        f.unload();
    });
}

}  // namespace grain::weighing_sheets
