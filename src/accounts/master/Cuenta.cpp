/*
 * Formats the account key for the audit and checks the real-address number before it is stored.
 */
#include "accounts/master/Cuenta.h"

#include <cstdio>

namespace accounts {

std::string InformacionAuditoriaCuenta(std::int16_t uen, std::int32_t codigo, const std::string& nombre) {
    char clave[32];
    // The widths are minimums: code 123456 prints in full. Even the longest values, 6 and 11
    // characters, fit with the dash and terminator.
    std::snprintf(clave, sizeof clave, "%04d-%05d", uen, codigo);
    return std::string(clave) + " " + nombre;
}

bool ValidarNumeroDomicilioReal(data::Session& s, std::int32_t numero) {
    if (numero >= 0 && numero <= kMaximoNumeroDomicilioReal) return true;
    s.host.msgBox(numero < 0 ? "El número del Domicilio Real no puede ser negativo."
                             : "El número del Domicilio Real no puede ser mayor que 32767.",
                  ui::msg::Exclamation, "Atención");
    return false;
}

}  // namespace accounts
