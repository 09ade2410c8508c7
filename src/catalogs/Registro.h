#pragma once
// The master-data catalogues (articles, billing concepts, loads, deposits, postal codes, sellers,
// agricultural zones, activities, rubros, banks) and the geography lists. The grids are registered
// under their form names; a grid whose maintenance is built (postal codes) opens for a caller in
// selection mode (GLO_Modo "S") and for the main menu in maintenance, with its edit form
// (MFRMNovedadesCodigoPostal) registered too; the others open only in selection mode, so an opening
// for maintenance (a menu item) finds them not available. The caller reads the choice from the
// session's globals (GrillaCatalogo.h). The bank grid, which no catalogue edits, opens in any mode;
// the four geography lists (MFRMGrillaLocalidades, MFRMGrillaPartidos, MFRMGrillaProvincias,
// MFRMGrillaPaises) are read-only. A read that fails inside a grid shows the library's error box
// ("Mensaje de Error") and leaves the list as far as it got; a save that fails shows the save box,
// rolls back whole and keeps the edit form open with what was typed.
#include "forms/Aperturas.h"

namespace catalogs {

void RegistrarFormularios(forms::Aperturas& registro = forms::Aperturas::global());

}  // namespace catalogs
