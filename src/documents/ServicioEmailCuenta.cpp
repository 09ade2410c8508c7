/*
 * Keeps the process-wide e-mail service in a function-local static, built empty at first use;
 * registering swaps it and returns the old one.
 */
#include "documents/ServicioEmailCuenta.h"

#include <utility>

namespace documents {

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
    return std::exchange(servicio(), std::move(nuevo));
}

}  // namespace documents
