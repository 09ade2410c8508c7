// Orvanel: entry point. Runs the program (start-up window, background window, login, main menu)
// on the desktop host.
#include "app/Programa.h"
#include "app/login/Login.h"
#include "app/menu/Menu.h"
#include "platform/qt/QtHost.h"

#include <cstdlib>

int main(int argc, char** argv) {
    qthost::RunOptions options;
    options.title = "Orvanel";
    // Test and automation hook: end by itself after the given milliseconds.
    if (const char* quitAfter = std::getenv("ORVANEL_QUIT_AFTER_MS")) options.quitAfterMs = std::atoi(quitAfter);
    return qthost::runProgram(argc, argv, options, [&argc, argv](qthost::QtHost& host) {
        return app::Ejecutar(host, argc, argv, [](app::Programa& programa) {
            login::InstalarLogin(programa);
            menu::InstalarMenuPrincipal(programa);
        });
    });
}
