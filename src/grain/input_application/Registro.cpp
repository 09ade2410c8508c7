#include "grain/input_application/Registro.h"

#include "grain/input_application/MFRMAplicacionInsumos.h"

namespace grain::input_application {

void RegistrarFormularios(forms::Aperturas& registro) {
    // Its caller stays loaded under it (the marked rows are read from its grid) and fills the
    // document-key globals; shown modally, unloaded after.
    registro.Registrar("MFRMAplicacionInsumos", AbrirAplicacionInsumos);
}

}  // namespace grain::input_application
