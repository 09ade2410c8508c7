#pragma once
// The search dialogs: above the grid, "B&uscar :" (it only puts the focus into the field) and the
// search field FTXTBuscar, which comes before the grid in the tab order, so that the dialog opens
// with the focus there and an empty grid. The text takes effect at the next load, when the grid
// receives the focus (Enter or Tab in the field, a click on the grid); an empty text lists the
// whole catalogue, and a new search keeps the list's position. Two rules: a name that contains the
// trimmed text (the banks), or a name greater than or equal to the text as typed, in the dialog's
// current order (the others).
#include "lookups/Ayuda.h"
#include "platform/ui/Edit.h"

#include <string>

namespace lookups {

// The two search rules, for any text field of a dialog: the field from the text as typed on
// ("<campo> >= ?"), or the upper-cased field containing the trimmed text (LIKE with "%" around
// it; "%" and "_" in the text are wildcards). The text is bound; nothing when it is empty.
void CondicionDesde(ConsultaAyuda& c, const std::string& campo, const std::string& texto);
void CondicionContiene(ConsultaAyuda& c, const db::Connection& conexion, const std::string& campo,
                       const std::string& texto);

class AyudaBusqueda : public Ayuda {
  public:
    AyudaBusqueda(data::Session& s, const std::string& formulario, const std::string& grilla,
                  DisenoAyuda diseno);

    ui::Button& SCMDBuscar = addTo<ui::Button>(SFRMFondo, "SCMDBuscar");
    ui::TextBox& FTXTBuscar = addTo<ui::TextBox>(SFRMFondo, "FTXTBuscar");

  protected:
    void Presets() override;
    // "<campo> >= ?" with the text as typed, when there is a text.
    void CondicionDesde(ConsultaAyuda& c, const std::string& campo) const;
    // The banks' rule: the upper-cased name contains the trimmed text ("%" and "_" in it are
    // wildcards).
    void CondicionContiene(ConsultaAyuda& c, const std::string& campo) const;
};

}  // namespace lookups
