#include "grain/barter_note/Registro.h"

#include "grain/barter_note/MFRMNotaCanjeRenglon.h"

namespace grain::barter_note {

void RegistrarFormularios(forms::Aperturas& registro) {
    // Its caller sets GLO_Modo and the document key (add: the type and code, itself the caller with the
    // account and the marked rows); shown modally, GLO_Respuesta read back, unloaded after.
    registro.Registrar("MFRMNotaCanjeRenglon", AbrirNotaCanjeRenglon);
}

}  // namespace grain::barter_note
