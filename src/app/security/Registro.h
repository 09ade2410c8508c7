#pragma once
// The security forms of the program, as the registry opens them by name: the security definition's
// grids (MFRMGrillaTransacciones, MFRMGrillaUsuarioRestriccionesMenu) and the password change
// (MFRMCambioContraseña). A reading that
// fails inside one of them shows the library's error box and changes nothing.
#include "forms/Aperturas.h"

namespace permisos {

void RegistrarFormularios(forms::Aperturas& registro = forms::Aperturas::global());

}  // namespace permisos
