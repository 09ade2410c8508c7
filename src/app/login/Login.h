#pragma once
// Plugs the login into the program: the background window's login seam shows MFRMPassword, and its
// audit seam writes the entry, exit and failed-login rows through Alta_Auditoria_NUE on the write
// connection. The password change it offers opens through the form registry (MFRMCambioContraseña).
#include "app/Programa.h"

#include <filesystem>

namespace login {

struct OpcionesLogin {
    // The settings store of the last company and user (empty: the user's own).
    std::filesystem::path archivoConfiguracion;
};

void InstalarLogin(app::Programa& programa, OpcionesLogin opciones = {});

// The background window's audit row. False when it cannot be written: before a company has
// connected there is no write connection, and the program ends all the same.
bool GrabarAuditoriaFondo(app::Programa& programa, const app::FilaAuditoria& fila);

}  // namespace login
