#pragma once
// The grain-type and variety lists of the cereal and load forms: the item value is what the row
// keeps (CER_/CAR_CODIGOTIPOGRANO, CER_/CAR_CODIGOVARIEDAD).
#include "platform/ui/Lists.h"

namespace catalogs {

// "Unico" 0 ... "Maní Confitería" 11; the loads add "Girasol Confitero" 9999. Nothing chosen.
void LlenarTiposGrano(ui::ComboBox& combo, bool conGirasolConfitero);
// "Sin Variedad" 1. Nothing chosen.
void LlenarVariedades(ui::ComboBox& combo);
// Chooses the entry of a stored value; a value that is none of the list's leaves nothing chosen.
void ElegirItem(ui::ComboBox& combo, long valor);
// The chosen entry's item value, -1 when none is chosen.
long ValorElegido(const ui::ComboBox& combo);

}  // namespace catalogs
