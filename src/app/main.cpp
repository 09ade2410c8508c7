// Orvanel: entry point. Fills the form registry with every area's forms, then runs the program
// (start-up window, background window, login, main menu) on the desktop host.
#include "accounting/Registro.h"
#include "accounts/Registro.h"
#include "accounts/email/ServicioEmail.h"
#include "app/Programa.h"
#include "app/RegistroDocumentos.h"
#include "app/admin/Registro.h"
#include "app/login/Login.h"
#include "app/menu/Menu.h"
#include "app/menu/Registro.h"
#include "app/security/Registro.h"
#include "catalogs/Registro.h"
#include "grain/Registro.h"
#include "lookups/Registro.h"
#include "platform/qt/QtHost.h"
#include "treasury/Registro.h"
#include "vouchers/Registro.h"
#include "vouchers/tax_rolls/ActualizacionPadron.h"

#include <cstdlib>

namespace {

// Every area that has forms registers them here, once, before anything opens a form by name.
void RegistrarAreas() {
    permisos::RegistrarFormularios();
    admin::RegistrarFormularios();
    menu::RegistrarFormularios();
    lookups::RegistrarFormularios();
    catalogs::RegistrarFormularios();
    accounts::RegistrarFormularios();
    accounts::InstalarServicioEmail();
    treasury::RegistrarFormularios();
    accounting::RegistrarFormularios();
    vouchers::RegistrarFormularios();
    grain::RegistrarFormularios();
    app::RegistrarDocumentos();
}

}  // namespace

int main(int argc, char** argv) {
    RegistrarAreas();
    qthost::RunOptions options;
    options.title = "Orvanel";
    // Test and automation hook: end by itself after the given milliseconds.
    if (const char* quitAfter = std::getenv("ORVANEL_QUIT_AFTER_MS"))
        options.quitAfterMs = std::atoi(quitAfter);
    return qthost::runProgram(argc, argv, options, [&argc, argv](qthost::QtHost& host) {
        return app::Ejecutar(host, argc, argv, [](app::Programa& programa) {
            login::InstalarLogin(programa);
            // Logged in, before the menu: a tax roll replacement that a run left pending is completed,
            // so that the roll the withholding forms read is the one the accounts were updated from.
            menu::InstalarMenuPrincipal(programa, [&programa](menu::MFRMMenuPrincipal&) {
                vouchers::CompletarReemplazosPadron(programa.sesion);
            });
        });
    });
}
