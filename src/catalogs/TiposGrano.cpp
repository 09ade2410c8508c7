/*
 * Fills the grain combos and translates between a stored value and the selected entry, so forms
 * work with item values rather than list positions.
 */
#include "catalogs/TiposGrano.h"

namespace catalogs {

void LlenarTiposGrano(ui::ComboBox& combo, bool conGirasolConfitero) {
    combo.clear();
    // Values follow the order of the names, "Dentado" being 3, so inserting or reordering names
    // would change what stored rows mean.
    long valor = 0;
    for (const char* t : {"Unico", "Duro", "Semiduro", "Dentado", "Semidentado", "Largo Ancho", "Largo Fino",
                          "Mediano", "Corto", "Alubia Seleccionado", "Alubia Natural", "Maní Confitería"})
        combo.addItem(t, valor++);
    if (conGirasolConfitero) combo.addItem("Girasol Confitero", 9999);
    combo.setListIndex(-1);
}

void LlenarVariedades(ui::ComboBox& combo) {
    combo.clear();
    combo.addItem("Sin Variedad", 1);
    combo.setListIndex(-1);
}

void ElegirItem(ui::ComboBox& combo, long valor) {
    combo.setListIndex(combo.findItemData(valor));
}

long ValorElegido(const ui::ComboBox& combo) {
    return combo.listIndex() < 0 ? -1 : combo.itemData(combo.listIndex());
}

}  // namespace catalogs
