#pragma once
// The account e-mail service as the documents that mail to an account reach it: the recipients of
// one fixed contact of the account (`CargarDestinatariosEmail`) and the send with its log
// (`EnviarEmailCuenta`). The e-mail service registers itself here (RegistrarServicioEmailCuenta);
// while nothing is registered there is no mail, and the callers print instead (the account
// statement prints every statement, as it does for a mail that failed).
//
//   const documents::ServicioEmailCuenta& correo = documents::ServicioEmail();
//   std::string carpeta;
//   if (correo && correo.CargarDestinatariosEmail(s, uen, cuenta, "F", "RESUMEN_CUENTA", carpeta)) {
//       ... export the PDF into carpeta ...
//       bool enviado = correo.EnviarEmailCuenta(s, envio);
//   }
#include "data/Session.h"

#include <cstdint>
#include <functional>
#include <string>

namespace documents {

// The arguments of EnviarEmailCuenta, in its order.
struct EnvioEmailCuenta {
    std::int16_t uen = 0;
    std::int32_t cuenta = 0;
    std::string tipoContacto = "F";  // "F" fixed, "P" personal
    std::string idContacto;          // "RESUMEN_CUENTA", "GENERAL", ...
    std::string carpeta;             // the attachment's folder (what CargarDestinatariosEmail gave)
    std::string archivo;             // the attachment's file name, without the folder
    std::string asunto;
    std::string cuerpo;
    std::string direccionRespuesta;
    std::int16_t uenUsuario = 0;
    std::string usuario;
    std::int16_t tipoAutorizante = 0;
};

struct ServicioEmailCuenta {
    // True when the account has addresses for the contact; `carpeta` is then the mail folder the
    // attachment goes to (GLO_PathMails). A disabled service says so and answers False.
    std::function<bool(data::Session& s, std::int16_t uen, std::int32_t cuenta,
                       const std::string& tipoContacto, const std::string& idContacto, std::string& carpeta)>
        CargarDestinatariosEmail;
    // The standard body for an attached document ("Se adjunta " + descripcion + ...); optional: without
    // it the mail goes with an empty body.
    std::function<std::string(data::Session& s, const std::string& descripcion)> ArmarCuerpoEmailComprobante;
    // Sends to the recipients loaded last and logs every mail; False when the run failed.
    std::function<bool(data::Session& s, const EnvioEmailCuenta& envio)> EnviarEmailCuenta;

    explicit operator bool() const { return CargarDestinatariosEmail && EnviarEmailCuenta; }
};

// The service of the process (empty until the e-mail service registers itself).
const ServicioEmailCuenta& ServicioEmail();
// Registers (or, with an empty service, removes) the service; returns the one it replaced.
ServicioEmailCuenta RegistrarServicioEmailCuenta(ServicioEmailCuenta servicio);

// A service put in place for a scope (tests): the previous one comes back at its end.
class ServicioEmailSustituto {
  public:
    explicit ServicioEmailSustituto(ServicioEmailCuenta servicio)
        : anterior_(RegistrarServicioEmailCuenta(std::move(servicio))) {}
    ~ServicioEmailSustituto() { RegistrarServicioEmailCuenta(std::move(anterior_)); }
    ServicioEmailSustituto(const ServicioEmailSustituto&) = delete;
    ServicioEmailSustituto& operator=(const ServicioEmailSustituto&) = delete;

  private:
    ServicioEmailCuenta anterior_;
};

}  // namespace documents
