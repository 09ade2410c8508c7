#pragma once
// The master-data catalogues (articles, billing concepts, loads, deposits, postal codes, sellers,
// agricultural zones, activities, rubros, banks), built as their lookup grids so far: the grids are
// registered under their form names and open for a caller in selection mode (GLO_Modo "S"), which
// reads the choice from the session's globals (GrillaCatalogo.h); their maintenance is not built,
// so an opening for maintenance (a menu item) finds them not available. The bank grid, which no
// catalogue edits, opens in any mode. A read that fails inside a grid shows the library's error box
// ("Mensaje de Error") and leaves the list as far as it got.
#include "forms/Aperturas.h"

namespace catalogs {

void RegistrarFormularios(forms::Aperturas& registro = forms::Aperturas::global());

}  // namespace catalogs
