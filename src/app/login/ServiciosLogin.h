#pragma once
// What the login and the session loaders ask of the security unit, the account lookup and the
// password change, each behind a function so that tests plug in their own. InstalarLogin fills the
// unset ones with the security unit's (permisos); the two readers below fall back on it too.
#include "data/Session.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace login {

struct ServiciosLogin {
    // `ObtenerParametroComportamiento` (UEN, code) -> PAR_VALOR, empty when there is no row.
    std::function<std::string(data::Session&, std::int16_t uen, std::int32_t codigo)>
        ObtenerParametroComportamiento;
    // `VerificarRestriccionUsuario` (user UEN, user, entity type, fields 1..4, operation) -> allowed.
    std::function<bool(data::Session&, std::int16_t uen, const std::string& usuario,
                       const std::string& tipoEntidad, const std::string& campo1, const std::string& campo2,
                       const std::string& campo3, const std::string& campo4, const std::string& operacion)>
        VerificarRestriccionUsuario;
    // The password-change dialog MFRMCambioContraseña for the (trimmed) user of the user box, shown
    // modally with PrimeraActivacion set and unloaded; `actualSoloLectura` makes its current-password
    // box display-only (blanked password). Returns CambioEfectuadoConExito. Unset: no change can be
    // made (false).
    std::function<bool(data::Session&, const std::string& usuario, bool actualSoloLectura)>
        MostrarCambioContrasenia;
    // The account lookup MFRMGrillaMaestroCuentas in selection mode on a UEN; leaves the choice in
    // GLO_UenElegida / GLO_CodigoElegido (0 when none). Unset: nothing is chosen.
    std::function<void(data::Session&, std::int16_t uen)> MostrarGrillaMaestroCuentas;
    // `VerificarCuentaBloqueada` (account UEN, account) -> blocked (after its own message). Unset: never.
    std::function<bool(data::Session&, std::int16_t uen, std::int32_t cuenta)> VerificarCuentaBloqueada;
};

// The behaviour option through the services, else the security unit's; empty when there is no row
// or the reading fails.
std::string ObtenerParametroComportamiento(const ServiciosLogin& sv, data::Session& s, std::int16_t uen,
                                           std::int32_t codigo);

// A restriction of the user (fields 2 to 4 and the operation empty) through the services, else the
// security unit's; refused when the reading fails.
bool VerificarRestriccionUsuario(const ServiciosLogin& sv, data::Session& s, std::int16_t uen,
                                 const std::string& usuario, const std::string& tipoEntidad,
                                 const std::string& campo1);

}  // namespace login
