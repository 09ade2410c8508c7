#pragma once
// The menu's own forms as the registry opens them by name: the UEN change (MFRMCambioUenProceso,
// opened from the main menu, whose background window it updates) and the UEN lookup
// (MFRMGrillaUen, in selection mode: the UEN chosen comes back in GLO_UenElegida and
// GLO_NombreElegido, 0 when none). A reading that fails inside one of them shows the library's
// error box and changes nothing.
#include "forms/Aperturas.h"

namespace menu {

void RegistrarFormularios(forms::Aperturas& registro = forms::Aperturas::global());

}  // namespace menu
