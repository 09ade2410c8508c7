/*
 * Creates a uniquely named folder on construction and deletes it with its contents on destruction.
 */
#include "accounts/email/CarpetaTrabajoMail.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace accounts {

CarpetaTrabajoMail::CarpetaTrabajoMail(const std::filesystem::path& carpetaMails, const std::string& estacion,
                                       const std::string& prefijo) {
    std::string nombre = prefijo;
    // Station "PC-01" gives "PC_01". The cast matters: isalnum is undefined for negative chars.
    for (char c : estacion) nombre += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    std::string plantilla = (carpetaMails / (nombre + "_XXXXXX")).string();
    // mkdtemp writes the final name into the buffer itself.
    if (!::mkdtemp(plantilla.data()))
        throw std::system_error(errno, std::generic_category(), "mail working folder");
    ruta_ = plantilla;
}

CarpetaTrabajoMail::~CarpetaTrabajoMail() {
    std::error_code ec;
    std::filesystem::remove_all(ruta_, ec);
}

}  // namespace accounts
