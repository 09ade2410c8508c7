/*
 * Builds the three callbacks through which documents mail an account, each forwarding to its
 * namesake in MOD_Emails, and registers them. Results travel through the session: loading
 * recipients sets GLO_DestinatariosEmail and GLO_PathMails, the body step fills GLO_CuerpoEmail,
 * and the send empties the recipient list, so recipients must be loaded again before another send.
 */
#include "accounts/email/ServicioEmail.h"

#include "accounts/email/MOD_Emails.h"
#include "platform/os/Files.h"

#include <filesystem>
#include <system_error>

namespace accounts {

documents::ServicioEmailCuenta ServicioMOD_Emails() {
    documents::ServicioEmailCuenta servicio;
    servicio.CargarDestinatariosEmail = [](data::Session& s, std::int16_t uen, std::int32_t cuenta,
                                           const std::string& tipo, const std::string& id,
                                           std::string& carpeta) {
        // On false, `carpeta` keeps the caller's value and no folder is made.
        if (!CargarDestinatariosEmail(s, uen, cuenta, tipo, id)) return false;
        carpeta = s.GLO_PathMails;
        // The document is exported there next: a mail folder not made yet is made now.
        std::error_code ignorado;
        // The error_code overload reports a failure without throwing, and an existing folder is no
        // error.
        std::filesystem::create_directories(os::localPath(carpeta), ignorado);
        return true;
    };
    servicio.ArmarCuerpoEmailComprobante = [](data::Session& s, const std::string& descripcion) {
        ArmarCuerpoEmailComprobante(s, descripcion);
        return s.GLO_CuerpoEmail;
    };
    servicio.EnviarEmailCuenta = [](data::Session& s, const documents::EnvioEmailCuenta& e) {
        return EnviarEmailCuenta(s, e.uen, e.cuenta, e.tipoContacto, e.idContacto, e.carpeta, e.archivo,
                                 e.asunto, e.cuerpo, e.direccionRespuesta, e.uenUsuario, e.usuario,
                                 e.tipoAutorizante);
    };
    return servicio;
}

void InstalarServicioEmail() {
    documents::RegistrarServicioEmailCuenta(ServicioMOD_Emails());
}

}  // namespace accounts
