// The offscreen form table (FormulariosQt.h): the program's shell: start-up, login, administration, the
// menu's dialogs, security and the report viewer.
#include "RutasProyecto.h"
#include "app/MFRMPrimero.h"
#include "app/admin/MFRMAuditoria.h"
#include "app/admin/MFRMBackup.h"
#include "app/admin/MFRMRegrabaIdentificacion.h"
#include "app/demo/EmpresaDemo.h"
#include "app/login/MFRMPassword.h"
#include "app/menu/MFRMCambioUenProceso.h"
#include "app/menu/MFRMGrillaUen.h"
#include "app/security/MFRMCambioContrasenia.h"
#include "app/security/MFRMGrillaTransacciones.h"
#include "app/security/MFRMGrillaUsuarioRestriccionesMenu.h"
#include "app/security/MFRMGrillaUsuariosRestricciones.h"
#include "app/security/MFRMNovedadesTransacciones.h"
#include "app/security/MFRMNovedadesUsuariosRestricciones.h"
#include "reports/MFRMCrystalReportViewer.h"
#include "security/IEMFRMSupervisor.h"
#include "security/MFRMAutorizaTransaccion.h"
#include "tests/app/qt/FormulariosQt.h"

#include <filesystem>
#include <memory>
#include <string>

namespace formulariosqt {

namespace {

namespace fs = std::filesystem;

// Each entry pairs a name with a builder that returns a form not yet shown; showing it is left to
// the test. The builders capture nothing and take the Entorno as an argument, because this array
// is initialised before main, when neither the QApplication nor the session exists. Whatever an
// entry needs from the session must therefore be read inside its lambda.
const Caso kCasos[] = {
    {"MFRMPrimero",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         auto f = std::make_unique<app::MFRMPrimero>(e.p);
         f->load();
         f->PrimeraActivacion = false;  // its activation would run the whole program
         return f;
     }},
    {"MFRMPassword",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         // The settings file is named inside the run's own folder, so the dialog is not pointed at
         // a user's settings.
         auto f = std::make_unique<login::MFRMPassword>(e.p, nullptr, e.carpeta / "settings.ini");
         f->PrimeraActivacion = true;
         return f;
     }},
    {"MFRMAuditoria", [](Entorno& e) { return conPrimeraActivacion<admin::MFRMAuditoria>(e.s); }},
    {"MFRMBackup",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         auto f = std::make_unique<admin::MFRMBackup>(e.s);
         f->CarpetaPrograma = e.carpeta;
         f->PrimeraActivacion = true;
         return f;
     }},
    {"MFRMRegrabaIdentificacion",
     [](Entorno& e) { return conPrimeraActivacion<admin::MFRMRegrabaIdentificacion>(e.s); }},
    {"MFRMCambioUenProceso",
     [](Entorno& e) { return conPrimeraActivacion<menu::MFRMCambioUenProceso>(e.s, e.fondo.get()); }},
    {"MFRMGrillaUen",
     [](Entorno& e) {
         // The mode lives in the session, which outlives the form and is shared by the cases, so
         // it is set here, before the constructor, and stays for whichever case runs next.
         e.s.GLO_Modo = "S";
         return conPrimeraActivacion<menu::MFRMGrillaUen>(e.s);
     }},
    {"MFRMCambioContrasenia",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         auto f = std::make_unique<permisos::MFRMCambioContraseña>(e.s);
         f->UsuarioLogin = demo::kUsuarioDemo;
         f->PrimeraActivacion = true;
         return f;
     }},
    {"MFRMGrillaTransacciones",
     [](Entorno& e) { return conPrimeraActivacion<permisos::MFRMGrillaTransacciones>(e.s); }},
    {"MFRMGrillaUsuarioRestriccionesMenu",
     [](Entorno& e) {
         // Clears a mode another case may have left, such as the "S" of MFRMGrillaUen; without
         // this line the form would open in a mode that depends on the order of the cases.
         e.s.GLO_Modo = "";
         return conPrimeraActivacion<permisos::MFRMGrillaUsuarioRestriccionesMenu>(e.s);
     }},
    {"MFRMGrillaUsuariosRestricciones",
     [](Entorno& e) {
         e.s.GLO_Modo = "";
         return conPrimeraActivacion<permisos::MFRMGrillaUsuariosRestricciones>(e.s);
     }},
    {"MFRMNovedadesUsuariosRestricciones",
     [](Entorno& e) {
         e.s.GLO_Modo = "A";
         return conPrimeraActivacion<permisos::MFRMNovedadesUsuariosRestricciones>(e.s);
     }},
    {"MFRMAutorizaTransaccion",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         auto f = std::make_unique<permisos::MFRMAutorizaTransaccion>(e.s);
         f->setCaption("Autorización de la Transacción");
         f->TipoAutorizacion = 1;
         f->PrimeraActivacion = true;
         return f;
     }},
    {"IEMFRMSupervisor",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         return std::make_unique<permisos::IEMFRMSupervisor>(e.s);
     }},
    {"MFRMNovedadesTransacciones",
     [](Entorno& e) { return novedades<permisos::MFRMNovedadesTransacciones>(e, "A"); }},
    {"MFRMCrystalReportViewer",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         auto f = std::make_unique<reports::MFRMCrystalReportViewer>(*e.reportes);
         // The path is built from the project's resources folder, so the case does not depend on
         // the directory the test is started from.
         f->NombreReporte = (fs::path(ORV_RESOURCES_DIR) / "reports" / "ReportesPC.rpt").string();
         f->DestinoReporte = "P";
         f->TituloReporte = "Configuración";
         f->setCaption("Configuración");
         // Turns on the whole set of flags in Controles before the first activation, so the form
         // has them when it is shown.
         f->Controles.fill(true);
         f->PrimeraActivacion = true;
         return f;
     }},
};

}  // namespace

// Makes one test per table entry, named by nombreDelCaso; adding a form to the run takes an entry
// in kCasos and nothing here.
INSTANTIATE_TEST_SUITE_P(Todos, FormulariosQt, ::testing::ValuesIn(kCasos), nombreDelCaso);

}  // namespace formulariosqt
