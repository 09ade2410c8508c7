#pragma once
// "Cambio Uen de Proceso": in an installation that processes centrally, the user works as another
// UEN and with other session dates; the change is written to the audit log and shown in the
// background window's right title panel.
#include "data/Session.h"
#include "forms/Libreria.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Lists.h"

#include <cstdint>
#include <functional>
#include <string>

namespace app {
class MFRMFondo;
}

namespace menu {

// The fill colour of the date boxes while they show the own UEN's dates.
inline const ui::Color kColorFechaFija = ui::rgb(219, 244, 228);

class MFRMCambioUenProceso : public forms::Formulario {
  public:
    MFRMCambioUenProceso(data::Session& s, app::MFRMFondo* fondo);

    ui::Frame& SFRMUen = add<ui::Frame>("SFRMUen");
    ui::Label& MLBLUen = addTo<ui::Label>(SFRMUen, "MLBLUen");
    ui::ComboBox& MCBXUen = addTo<ui::ComboBox>(SFRMUen, "MCBXUen");
    ui::Label& MLBLFechaResto = addTo<ui::Label>(SFRMUen, "MLBLFechaResto");
    ui::DateBox& FPDTFechaResto = addTo<ui::DateBox>(SFRMUen, "FPDTFechaResto");
    ui::Label& MLBLFechaCaja = addTo<ui::Label>(SFRMUen, "MLBLFechaCaja");
    ui::DateBox& FPDTFechaCaja = addTo<ui::DateBox>(SFRMUen, "FPDTFechaCaja");
    ui::Button& SCMDGrabar = add<ui::Button>("SCMDGrabar");
    ui::Button& SCMDSalir = add<ui::Button>("SCMDSalir");

    bool PrimeraActivacion = false;

    void CargarUenes();
    bool ValidarFechas();
    void SCMDGrabar_Click();

  private:
    void Form_Activate();
    void MCBXUen_Click();
    void AsignarOperadorCaja();
    void fijarFechas(bool editables);
    void terminar();

    data::Session& s_;
    app::MFRMFondo* fondo_;
};

}  // namespace menu
