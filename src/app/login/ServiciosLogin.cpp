/*
 * Sends two security questions to the function plugged into ServiciosLogin when there is one, and
 * otherwise to the permisos unit with the same arguments.
 */
#include "app/login/ServiciosLogin.h"

#include "app/permisos/Permisos.h"

namespace login {

std::string ObtenerParametroComportamiento(const ServiciosLogin& sv, data::Session& s, std::int16_t uen,
                                           std::int32_t codigo) {
    // The test must come first: calling an unset std::function throws std::bad_function_call.
    if (sv.ObtenerParametroComportamiento) return sv.ObtenerParametroComportamiento(s, uen, codigo);
    return permisos::ObtenerParametroComportamiento(s, uen, codigo);
}

bool VerificarRestriccionUsuario(const ServiciosLogin& sv, data::Session& s, std::int16_t uen,
                                 const std::string& usuario, const std::string& tipoEntidad,
                                 const std::string& campo1) {
    if (sv.VerificarRestriccionUsuario)
        return sv.VerificarRestriccionUsuario(s, uen, usuario, tipoEntidad, campo1, "", "", "", "");
    return permisos::VerificarRestriccionUsuario(s, uen, usuario, tipoEntidad, campo1, "", "", "", "");
}

}  // namespace login
