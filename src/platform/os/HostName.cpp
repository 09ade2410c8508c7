/*
 * Reads the host name and brings it to the one form used as a key.
 */
#include "platform/os/HostName.h"

#include "platform/os/Text.h"

#include <cerrno>
#include <system_error>
#include <unistd.h>

namespace os {

std::string normalizarNombrePC(std::string_view name) {
    // The cut at the NUL comes first: ObtenerNombrePC passes its whole zero-filled buffer and
    // relies on it to drop the tail.
    name = CortarEnNulo(name);
    if (name.size() > 255) name = name.substr(0, 255);
    return asciiUpper(name);
}

std::string ObtenerNombrePC() {
    char buffer[256] = {};
    if (::gethostname(buffer, sizeof buffer - 1) != 0)
        throw std::system_error(errno, std::generic_category(), "gethostname");
    return normalizarNombrePC(std::string_view(buffer, sizeof buffer - 1));
}

bool NombrePCValido(std::string_view name) {
    return !name.empty() && name.find(' ') == name.npos;
}

}  // namespace os
