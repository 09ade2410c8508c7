#pragma once
// A voucher mailed to its account as a PDF: the document form exports it into the mail folder,
// delivery notes are packed with their quality protocols, and a sent mail is recorded against the
// order tables.
#include "platform/net/Mail.h"
#include "reports/Reportes.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace reports {

// A document form that writes its voucher as a PDF (`Imprimir`) to `ArchivoPDF`, which the
// mail procedure sets before calling it.
class DocumentoPDF {
  public:
    virtual ~DocumentoPDF() = default;
    std::string ArchivoPDF;
    virtual void Imprimir() = 0;
};

// What the e-mail form is prepared with.
struct EnvioEmail {
    std::int16_t CuentaUen = 0;
    std::int32_t CuentaMae = 0;
    std::string ArchivoPDF;
    std::string DireccionRta;
    bool Automatico = false;
    std::string Asunto;  // FTXTAsunto
    std::string Cuerpo;  // FPMEObservaciones
};

// The outgoing mail service of the session.
struct CorreoSaliente {
    net::SmtpSettings servidor;
    net::MailAddress remitente;                        // the account, with the company as display name
    std::vector<net::MailAddress> copia, copiaOculta;  // [EMAIL] CC and CCO
    // The addresses of an account (UEN, account); set by the accounts area.
    std::function<std::vector<std::string>(std::int16_t uen, std::int32_t cuenta)> DireccionesCuenta;
    // The e-mail form; when unset the mail is sent straight away with EnviarEmailComprobante.
    std::function<bool(const EnvioEmail&)> FormularioEnvioEmail;
};

// `ComprimirRemitoConProtocolos`: for a delivery note (class 9, code "RP") with behaviour options
// 73 and 74 on, packs folder + name + ".pdf" and the quality protocols into folder + name + ".zip"
// (ZIP where the original made a RAR archive) and empties the protocol list. True when done or
// not needed; false (after a message) on a failure, with no partial archive left. A protocol name
// holding a separator or ".." is refused before any file is packed.
bool ComprimirRemitoConProtocolos(Reportes& r, std::uint8_t claseMovimiento,
                                  const std::string& codigoComprobante, const std::string& carpeta,
                                  const std::string& nombre);

// The base name of the voucher's PDF (time-stamped for "OL" codes and "PG" types), from the
// session's document key.
std::string NombreArchivoComprobante(const Reportes& r, const db::DateTime& ahora);
// The same from the voucher's own key; each part is made safe as a file-name part.
std::string NombreArchivoComprobante(const std::string& tipo, const std::string& codigo,
                                     const std::string& letra, std::int16_t sucursal, std::int32_t numero,
                                     const db::DateTime& ahora);
// A file name's time stamp: "dd-mm-yyyy hhhrs mmmin ssseg " (with its trailing blank).
std::string SelloArchivo(const db::DateTime& t);
// The mailed PDF's file name: the installation prefix, "-", the base name and ".pdf".
std::string NombreArchivoMail(const std::string& prefijo, const std::string& nombreBase);
// A text as one file-name part: no folder separators and no "..", so that it cannot leave its folder.
std::string ParteNombreArchivo(std::string texto);

// The mail body for the voucher.
std::string CuerpoEmailComprobante(const Reportes& r, const std::string& direccionRta);

// Sends the mail to the account's addresses (and the fixed copies). False after a message with the
// reason ("No hay conexión a internet. Proceso cancelado." when the server cannot be reached).
bool EnviarEmailComprobante(Reportes& r, CorreoSaliente& correo, const EnvioEmail& envio);

// `EnviarComprobantePDF`. An empty `archivoPDF` asks for the export into GLO_Path\Exportaciones\Mails;
// a given one is mailed unchanged. Errors of the export, the packing or the recording are raised.
void EnviarComprobantePDF(Reportes& r, CorreoSaliente& correo, bool automatico,
                          const std::string& direccionRta, DocumentoPDF& formulario, std::string& archivoPDF,
                          std::int16_t& empaquetar);

// The message for a mail failure, as the program has always shown it.
std::string MensajeErrorCorreo(const net::MailError& e);

}  // namespace reports
