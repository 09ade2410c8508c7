#pragma once
// What the start-up window and the background window share for one run of the program: the
// session, the command line, the program folder, the start-up log, the single-instance lock, and
// the seams where the login dialog, the main menu and the audit writer plug in (each an area of
// its own). The program fills it in main(); tests fill it with fakes.
#include "app/LogInicio.h"
#include "data/Session.h"
#include "data/config/LineaComando.h"
#include "platform/db/Value.h"
#include "platform/os/InstanceLock.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// The application title (the module name of permission rows, user levels and audit rows) and the
// executable name the messages show.
inline constexpr std::string_view kTituloAplicacion = "Orvanel";
inline constexpr std::string_view kNombreEjecutable = "Orvanel";

class MFRMFondo;

// One audit row (AUDITORIA), as the background window writes it at entry and exit.
struct FilaAuditoria {
    std::int16_t uen = 0;
    std::string usuario;
    std::string informacion;
    db::DateTime fecha;
    std::string tabla = "General";
    std::string operacion = "I";
    std::string modulo;
    std::int16_t sucursalAsiento = 0;
    std::int32_t numeroAsiento = 0;
};

struct Programa {
    explicit Programa(data::Session& s) : sesion(s) {}
    Programa(const Programa&) = delete;
    Programa& operator=(const Programa&) = delete;

    data::Session& sesion;
    std::vector<std::string> argumentos;  // the command line's pieces (argv[1..])
    config::OpcionesEjecucion OpcionesEjecucion;
    std::filesystem::path carpetaPrograma;
    // Where the single-instance lock lives (empty: the user's runtime folder).
    std::filesystem::path carpetaInstancia;
    std::optional<os::InstanceLock> instancia;  // held for the whole run
    LogInicio logInicio;

    // The login dialog (MFRMPassword): shows it modally with PrimeraActivacion set and unloads it.
    // It leaves GLO_Respuesta true after a good login. Unset: the background window stays up
    // without a session until it is closed.
    std::function<void(Programa&, MFRMFondo&)> MostrarLogin;
    // The main menu (MFRMMenuPrincipal), shown modally after a good login.
    std::function<void(Programa&, MFRMFondo&)> MostrarMenuPrincipal;
    // GrabarAuditoria: false when the row could not be written (its writer showed why). Unset:
    // there is no audit table to write to, and nothing is written.
    std::function<bool(Programa&, const FilaAuditoria&)> GrabarAuditoria;
};

}  // namespace app

namespace app {

// The settings-store key of the support line shown by the save error boxes ("Kelvora\Soporte",
// value "Telefono"); empty or missing keeps the built-in number.
inline constexpr std::string_view kClaveSoporte = "Kelvora\\Soporte";
inline constexpr std::string_view kValorTelefonoSoporte = "Telefono";

// One run of the program on a host: the session and its workstation values (computer name, support
// line), the command line, the start-up window; returns the exit code when the program ends.
// `conectar` plugs the login, the main menu and the audit writer in before the start.
int Ejecutar(ui::Host& host, int argc, const char* const* argv,
             const std::function<void(Programa&)>& conectar = {});

}  // namespace app
