#pragma once
// `MOD_Emails`: the one e-mail service of the program. A caller resolves the recipients of an
// account's contact (CargarDestinatariosEmail) or takes typed ones (CargarDestinatariosTexto),
// exports its document into GLO_PathMails, builds the body (ArmarCuerpoEmailComprobante or its own)
// and calls EnviarEmailCuenta, which shows the mail form MFRMEnvioEmailNuevo once per address, logs
// every mail that went out and sends the installation's copy and blind copy ([EMAIL] CC and CCO of
// Sistema.ini). The account-mark test of this module is business::TieneMarcaCuenta.
#include "data/Session.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace accounts {

// The fixed kinds the program addresses by name.
inline constexpr const char* kContactoGeneral = "GENERAL";
inline constexpr const char* kContactoResumenCuenta = "RESUMEN_CUENTA";
inline constexpr const char* kContactoNotaModelo = "NOTA_MODELO";

// The addresses of the account's contact into GLO_DestinatariosEmail (and GLO_PathMails set). False
// with the service off (after its message), for a fixed kind that does not mail, or when neither the
// contact nor, where its kind falls back, the "GENERAL" contact has an address; the list is then
// left as it was.
bool CargarDestinatariosEmail(data::Session& s, std::int16_t uen, std::int32_t cuenta, std::string_view tipo,
                              std::string_view id);
// The same, appending to `coleccion` instead (GLO_PathMails untouched).
bool CargarDestinatariosEmailColeccion(data::Session& s, std::int16_t uen, std::int32_t cuenta,
                                       std::string_view tipo, std::string_view id,
                                       std::vector<std::string>& coleccion);
// GLO_DestinatariosEmail from addresses joined by ";" (an empty text: one empty element), each part
// as given. A part typed as a list with commas ("a@b.com, c@d.com") gives one recipient for each of
// its addresses, trimmed.
void CargarDestinatariosTexto(data::Session& s, std::string_view texto);

// GLO_CuerpoEmail for a document: the standard body, or with [EMAIL] TextoEmailComprobante naming a
// text file, the installation's own text between the same greeting and closing.
void ArmarCuerpoEmailComprobante(data::Session& s, std::string_view descripcion);

// One well-formed address: not blank, no blank or ";" anywhere, one "@" with text before it and a
// "." after it; and, since it goes between angle brackets into the mail's envelope and headers, no
// line break or other control character, no "<", ">" or "," (a list is not one address), at most
// 254 characters with at most 64 before the "@" (the SMTP limits).
bool ValidarDireccionEmail(std::string_view direccion);
// "" for a well-formed address; else the message that names it and says what is wrong
// ("La dirección de email "a@b.com<CR><LF>Bcc: x" no es válida: tiene un salto de línea ...").
std::string MotivoDireccionEmail(std::string_view direccion);

// Mails every address of GLO_DestinatariosEmail through the mail form, logs each mail that went out
// (Alta_MAD_EmailsEnviados) and then sends the copies; a copy that does not go out is told (the
// form's box names it) and the run is then not all sent. With behaviour option 153 "1" a ".zip" or
// ".rar" attachment is unpacked into a private folder of the run and every file in it is attached,
// the folder removed at the end whatever happened. True only when every mail went out and was
// logged (the copies included); a mail that did not go out is not logged and the others still go; a log row
// that cannot be written ends the run there (no more mails, no copies). The list is emptied afterwards.
bool EnviarEmailCuenta(data::Session& s, std::int16_t uen, std::int32_t cuenta,
                       const std::string& tipoContacto, const std::string& idContacto,
                       const std::string& carpetaAdjunto, const std::string& archivoAdjunto,
                       const std::string& asunto, const std::string& cuerpo, const std::string& direccionRta,
                       std::int16_t uenUsuario, const std::string& usuario, std::int16_t tipoAutorizante);

// The Boolean columns of a fixed kind; False without its row or on a read error.
bool ContactoFijoEnviaEmail(data::Session& s, std::string_view denominacion);
bool ContactoFijoEnviaAGeneral(data::Session& s, std::string_view denominacion);

// A key of Sistema.ini's [EMAIL] section ("" when missing).
std::string LeerIniEmail(const data::Session& s, std::string_view clave);

}  // namespace accounts
