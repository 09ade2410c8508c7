#pragma once
// Plugs the login into the program: the background window's login seam shows MFRMPassword, and its
// audit seam writes the entry, exit and failed-login rows through Alta_Auditoria_NUE on the write
// connection.
#include "app/Programa.h"
#include "app/login/ServiciosLogin.h"

#include <filesystem>

namespace login {

struct OpcionesLogin {
    ServiciosLogin servicios;
    // The settings store of the last company and user (empty: the user's own).
    std::filesystem::path archivoConfiguracion;
};

// The services with every unset entry taken from the security unit (behaviour options, module
// restriction, password change).
ServiciosLogin ServiciosSeguridad(ServiciosLogin servicios);

void InstalarLogin(app::Programa& programa, OpcionesLogin opciones = {});

// The background window's audit row. False when it cannot be written: before a company has
// connected there is no write connection, and the program ends all the same.
bool GrabarAuditoriaFondo(app::Programa& programa, const app::FilaAuditoria& fila);

}  // namespace login
