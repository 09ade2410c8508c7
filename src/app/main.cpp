// Orvanel: entry point. Fills the form registry with every area's forms, then runs the program
// (start-up window, background window, login, main menu) on the desktop host.
#include "app/Programa.h"
#include "app/areas/RegistroAreas.h"
#include "app/login/Login.h"
#include "app/menu/Menu.h"
#include "platform/os/Memory.h"
#include "platform/qt/QtHost.h"
#include "vouchers/tax_rolls/ActualizacionPadron.h"

#include <cstdlib>

int main(int argc, char** argv) {
    os::keepFreedMemory();
    app::RegistrarAreas();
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
