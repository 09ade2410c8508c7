/*
 * Holds the process-wide account e-mail service, which is built on first use and replaced by
 * registration.
 */
#include "accounts/ServicioEmailCuenta.h"

#include <utility>

namespace accounts {

namespace {
ServicioEmailCuenta& servicio() {
    static ServicioEmailCuenta s;
    return s;
}
}  // namespace

const ServicioEmailCuenta& ServicioEmail() {
    return servicio();
}

ServicioEmailCuenta RegistrarServicioEmailCuenta(ServicioEmailCuenta nuevo) {
    // The previous service is handed back, so a caller can register it again later.
    return std::exchange(servicio(), std::move(nuevo));
}

}  // namespace accounts
