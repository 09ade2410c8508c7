#pragma once
// The working window of a session: the program's menu bar. Every item asks the permission check
// and, when allowed, prepares the session and shows its target form modally, unloading it when it
// closes. On its first activation the window applies the user's profile to its items, shows the
// product's logo, reloads the treasury parameter row and the company row (treasury library),
// starts the forms library, adjusts the
// items the company's settings govern, warns of pending transmissions and frees the user's old
// record locks.
//
//   menu::MFRMMenuPrincipal m(sesion, &fondo);
//   m.PrimeraActivacion = true;
//   m.showModal();
//   m.unload();
#include "app/menu/AccionesMenu.h"
#include "data/Session.h"
#include "forms/Aperturas.h"
#include "forms/Libreria.h"
#include "platform/ui/Control.h"
#include "reports/ImprimirReporte.h"
#include "reports/Reportes.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace app {
class MFRMFondo;
}

namespace menu {

class MFRMMenuPrincipal : public forms::Formulario {
  public:
    // `fondo` is the background window the menu fills (nullptr: none, as in some tests).
    MFRMMenuPrincipal(data::Session& s, app::MFRMFondo* fondo = nullptr);
    ~MFRMMenuPrincipal() override;

    ui::Image& imgProductoC = add<ui::Image>("imgProductoC");
    ui::Image& imgProductoT = add<ui::Image>("imgProductoT");
    ui::Image& imgProductoG = add<ui::Image>("imgProductoG");
    ui::Label& MLBLVersionTitulo = add<ui::Label>("MLBLVersionTitulo");
    ui::Label& MLBLVersion = add<ui::Label>("MLBLVersion");
    ui::Label& MLBLVerificandoPerfil = add<ui::Label>("MLBLVerificandoPerfil");

    bool PrimeraActivacion = false;
    // Installation switches (PARAMETROSGRALES), read on the first activation.
    bool HabilitaCopiaFiel = false;
    bool HabilitaNotaAmigable = false;
    // PAR_FECHAINICIO_RESTO of the treasury parameter row ("yyyymmdd").
    std::string FechaInicioResto;
    // Today's date (a test may fix it).
    std::function<db::DateTime()> Hoy = [] { return db::DateTime::now(); };

    // The session's report output (the menu makes its own when the program gives none).
    reports::Reportes* Reportes = nullptr;
    // The preview request of a listing of the report folder: " exec <procedimiento> ", all the
    // viewer's switches on, the menu's caption as title.
    reports::SolicitudReporte SolicitudListado(std::string_view archivo, std::string_view procedimiento);

    data::Session& sesion() const { return s_; }
    // The item whose target form was opened last (nullptr before the first).
    const AccionMenu* AccionEnCurso() const { return accionEnCurso_; }
    app::MFRMFondo* fondo() const { return fondo_; }
    ui::MenuItem& item(std::string_view nombre) const;

    // The item action: central rule, permission, preparation, target.
    void EjecutarAccion(const AccionMenu& accion);
    // The two operations that no item calls.
    void VisualizacionResumenHistoricoFlete();
    void ListadoClasificadores();

    // Loading and first activation, by step.
    void UbicarMenuPrincipal();
    void MostrarLogoProducto();
    // PAR_FECHAINICIO_RESTO of the loaded parameter row into FechaInicioResto ("" when unreadable).
    void LeerFechaInicioResto();
    void IniciarLibreria();
    void AplicarReglasVisibilidad();
    void Salir();

  private:
    void crearArbol();
    void Form_Load();
    void Form_Activate();
    void Form_KeyUp(int keyCode, int shift);
    void PrepararSesion(const AccionMenu& a);
    // The opening of the item's target form through the form registry: its properties (the
    // first-activation one among them), the ones set after it closes, the menu as the caller.
    forms::Apertura AperturaDe(const AccionMenu& a);
    void Backup(const AccionMenu& a);
    bool PermitidoEnCentral(const AccionMenu& a);
    void ImprimirListado(const AccionMenu& a);
    // A company column, trimmed ("" when not there): of the login's row (GLO_RsEmpresa), and of the
    // row the first activation reloads (GLO_EmpresaIE), which the visibility rules read.
    std::string datoEmpresa(std::string_view columna) const;
    std::string datoEmpresaIE(std::string_view columna) const;

    data::Session& s_;
    app::MFRMFondo* fondo_;
    const AccionMenu* accionEnCurso_ = nullptr;
    std::unique_ptr<forms::Libreria> libreriaPropia_;
    std::unique_ptr<reports::Reportes> reportesPropios_;
};

// The plain message of an item whose function is not built yet.
using forms::kFuncionNoDisponible;

}  // namespace menu
