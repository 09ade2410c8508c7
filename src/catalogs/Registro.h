#pragma once
// The master-data catalogues (articles, billing concepts, cereals, loads and load types, products,
// deposits, postal codes, sellers, agricultural zones, activities, rubros, banks, packaging types,
// tax rates, units, voucher items) and the geography lists. The grids are registered under their
// form names; a grid whose maintenance is built (postal codes, cereals, loads, load types, voucher
// items) opens for a caller in selection mode (GLO_Modo "S") and for the main menu or its buttons in
// maintenance, with its edit form (MFRMNovedades<X>) registered too; the other grids open only in
// selection mode, so an opening for maintenance (a menu item) finds them not available. The caller
// reads the choice from the session's globals (GrillaCatalogo.h). The lookup-only grids that no
// catalogue edits (banks, packaging types, tax rates, units, products) open in any mode; the four
// geography lists (MFRMGrillaLocalidades, MFRMGrillaPartidos, MFRMGrillaProvincias,
// MFRMGrillaPaises) are read-only. A read that fails inside a grid shows the library's error box
// ("Mensaje de Error") and leaves the list as far as it got; a save that fails shows the save box,
// rolls back whole and keeps the edit form open with what was typed.
#include "forms/Aperturas.h"

namespace catalogs {

void RegistrarFormularios(forms::Aperturas& registro = forms::Aperturas::global());

}  // namespace catalogs
