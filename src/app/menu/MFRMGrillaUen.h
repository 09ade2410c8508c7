#pragma once
// "Tabla de Uen": the modal list from which forms pick a UEN. The caller sets GLO_Modo to "S" and
// PrimeraActivacion, shows it modally, reads Numerouen (0 when none was chosen) and NombreUen, and
// unloads it. Typing in the search box lists from the first name not below the text.
#include "data/Session.h"
#include "forms/Libreria.h"
#include "platform/db/Value.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Grid.h"

#include <cstdint>
#include <string>

namespace menu {

class MFRMGrillaUen : public forms::Formulario {
  public:
    explicit MFRMGrillaUen(data::Session& s);

    ui::Panel& SPNLDepositos = add<ui::Panel>("SPNLDepositos");
    ui::Button& SCMDBuscar = addTo<ui::Button>(SPNLDepositos, "SCMDBuscar");
    ui::TextBox& FTXTBuscar = addTo<ui::TextBox>(SPNLDepositos, "FTXTBuscar");
    ui::Grid& FSPRUen = addTo<ui::Grid>(SPNLDepositos, "FSPRUen");
    ui::Button& SCMDSeleccionar = addTo<ui::Button>(SPNLDepositos, "SCMDSeleccionar");

    bool PrimeraActivacion = false;
    std::string NombreUen;
    std::int16_t Numerouen = 0;

    // Reads the rows of the kept query into the grid and sizes it; the row count.
    int Refrescar();

  private:
    void Form_Activate();
    void FTXTBuscar_Change();
    void FSPRUen_GotFocus();
    void FSPRUen_LostFocus();
    void SCMDSeleccionar_Click();

    data::Session& s_;
    std::string modo_;
    // What feeds the grid: its query and the typed text it starts from (empty: all).
    std::string sql_;
    std::optional<std::string> desde_;
    bool seleccionando_ = false;
};

}  // namespace menu
