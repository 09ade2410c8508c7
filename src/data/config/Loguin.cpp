/*
 * Reads and writes the remembered login choices through the settings store, checking the position
 * against the company list when it is read, not when it is saved.
 */
#include "data/config/Loguin.h"

#include "platform/os/Text.h"

#include <charconv>

namespace config {

int LeerEmpresaLog(const os::SettingsStore& store, int cantidadEmpresas) {
    const std::string valor = os::LeerRegistro(store, kClaveLoguin, "EmpresaLog");
    std::string_view texto = os::trimSpaces(valor);
    if (texto.empty()) return 0;  // empty reads as "0"
    int posicion = 0;
    // The whole text must be a number that fits an int: "3x" or an overflowing value gives 0.
    auto [end, ec] = std::from_chars(texto.data(), texto.data() + texto.size(), posicion);
    if (ec != std::errc() || end != texto.data() + texto.size()) return 0;
    // With 4 companies, 3 is kept and 4 becomes 0; an empty list also gives 0.
    return (posicion < 0 || posicion >= cantidadEmpresas) ? 0 : posicion;
}

std::string LeerUserLog(const os::SettingsStore& store) {
    std::string usuario = os::LeerRegistro(store, kClaveLoguin, "UserLog");
    return usuario.empty() ? std::string(kUsuarioPorDefecto) : usuario;
}

void GrabarLoguin(const os::SettingsStore& store, std::optional<int> empresaLog, std::string_view usuario) {
    if (empresaLog) os::GrabarRegistro(store, kSubclaveLoguin, "EmpresaLog", std::to_string(*empresaLog));
    os::GrabarRegistro(store, kSubclaveLoguin, "UserLog", os::upperCase(usuario));
}

}  // namespace config
