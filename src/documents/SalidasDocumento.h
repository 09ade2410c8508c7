#pragma once
// What a treasury document that carries withholdings does alike when it goes out as files or by mail
// (the receipt, the payment order): the applied withholdings whose certificates go with it, each
// certificate's template and book, the recording of its number, the names of the exported files, the
// export of one report to a PDF, the archive mailed and the mail's body.
//
//   for (const documents::CertificadoRetencion& c : documents::CertificadosAplicados(g)) ...
//   const std::string documento = documents::NombreDocumento(prefijo, "RC", 1, 1234);  // "-RC-0001-00001234"
//   documents::ExportarReportePdf(r, plantilla, texto, carpeta / (documento + ".pdf"));
#include "documents/LineasCaratula.h"
#include "platform/ui/Host.h"
#include "reports/Reportes.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace documents {

// A withholding row with something applied, as its certificate is printed, named and numbered.
struct CertificadoRetencion {
    int fila = 0;
    std::int32_t id =
        0;  // "ID Certificado": the key of the certificate's listing; 0 when the cell holds no number
    std::string tipo;         // "RB", "RJ", "RH" (trimmed)
    std::string codigo;       // "B4396", "G2784", "I18" (trimmed)
    std::int32_t numero = 0;  // "Nro Certificado"; 0 when the cell holds no number
};

// The rows 1 to FilasCopia whose "Ret. Aplic." is above 0, in grid order; each with its own cells (a
// row without an id has 0, never another row's).
std::vector<CertificadoRetencion> CertificadosAplicados(const GrillaLineas& g);

// The certificate's template: "CertifG2784.rpt" for "G2784", "CertifB4396.rpt" for any other regime.
std::string ReporteCertificado(const std::string& codigo);
// The book whose last printed number the certificate sets: "RJ" for "G2784", "RH" for "I18", else "RB".
std::string TalonarioCertificado(const std::string& codigo);
// The certificate's listing: "List_CertificadoRetencion" of the document's branch and the certificate id.
std::string TextoListadoCertificado(std::int16_t sucursal, const CertificadoRetencion& c);

// One certificate's job on its template: destination "I" the printer or "P" the preview, the copies of
// the line's voucher code (TCC_COPIAS; one when 0 or missing); the window names the form's caption and
// the certificate ("Certificado de Retención 1-2"). A failure of the report shows its box and raises
// reports::ErrorReporte.
void PedirReporteCertificado(data::Session& s, reports::Reportes& r, std::int16_t sucursal,
                             const CertificadoRetencion& c, const char* destino, const std::string& titulo);

// Records the certificate's number as the last printed one of its book in the branch
// (Modi_IetcomprobsucNumero on Graba_conexion). A refusal raises its number (ErrorEjecucion); no write
// connection raises 91.
void RegistrarNumeroCertificado(data::Session& s, std::int16_t sucursal, const CertificadoRetencion& c);

// A document's file name: the installation prefix, "-", the type, "-", the branch in four digits, "-",
// the number in eight. Prefix and type are made safe as file-name parts.
std::string NombreDocumento(const std::string& prefijo, const std::string& tipo, std::int16_t sucursal,
                            std::int32_t numero);
// What a certificate's file name adds: "-Ret.", the type, "-", the regime, "-" and the certificate id,
// so that two certificates of one type and regime never share a name.
std::string SufijoCertificado(const CertificadoRetencion& c);

// One report exported to `destino` as a PDF (no caption, one copy, all switches on). The PDF is written
// under a hidden name of its own beside it and renamed, so that nothing half-written carries the name.
// A report that fails raises ErrorReporte after its own box; one that writes nothing (no rows) as well.
void ExportarReportePdf(reports::Reportes& r, const std::string& plantilla, const std::string& textoSQL,
                        const std::filesystem::path& destino);

// Packs the files (each under its own name, without folder) into a new archive `destino`, replacing any
// earlier one. Nothing appears under the name unless the whole archive is written; raises ArchiveError.
void EmpaquetarZip(const std::filesystem::path& destino, const std::vector<std::filesystem::path>& archivos);

// The mail of a document sent as an attachment.
inline constexpr const char* kAsuntoComprobanteElectronico = "Envío de Comprobante Electrónico";
// Its body, lines joined by CR LF: "Estimado (a):  ", "Se adjunta " + comprobante + " " + documento +
// " en formato PDF.", "", "Por favor no responder a este correo.", "", "Atentamente", "", the company.
std::string CuerpoMailDocumento(const std::string& comprobante, const std::string& documento,
                                const std::string& empresa);

// A document as it goes out in files: its template and listing, its file name (NombreDocumento), the
// branch its certificates are listed under and the certificates that go with it.
struct DocumentoSalida {
    reports::Reportes& r;
    std::string plantilla;
    std::string textoSQL;
    std::string nombre;
    std::int16_t sucursal = 0;
    std::vector<CertificadoRetencion> certificados;
};

// The document's PDF and each certificate's in the folder (made when missing), each name with the time
// stamp taken when it is written; a box above the document's window and the status bar then name the
// folder and the files. Raises what the export raises; files written stay.
void ExportarPdfsDocumento(const DocumentoSalida& d, const std::string& carpeta);

// Runs one of the document's outputs (the PDFs, the mail): a failure is shown as `procedimiento` +
// "Numero: " and raised again for the print command; a report's failure has shown its own box and is
// only raised.
void SalidaConError(ui::Host& h, const std::string& procedimiento, const std::function<void()>& salida);

// Who a document is mailed to and how its body names it.
struct DestinoMailDocumento {
    long long uen = 0, cuenta = 0;
    bool conCuenta = true;    // False for a document with no account to mail to (a concept payment)
    std::string idContacto;   // the account's fixed contact: "GENERAL", "PAGO_PROVEEDOR"
    std::string comprobante;  // "Comprobante de Cobro", "Comprobante de Pago"
};

// False, after a box that says mail is not configured, when this installation's e-mail service is
// off ("N"); the documents ask it before they build what they would mail.
bool MailConfigurado(ui::Host& h, const data::Session& s);

// The mail on demand: with the e-mail service off ("N") or not set up, a box says that mail is not
// configured and nothing is sent; "Servicio de Mails, sólo para
// Orvanel" without an account; the account without addresses for its contact said so; else the PDFs
// in the mail folder (made when missing) packed into a new archive of their own (only this mail's
// files) and sent, "El Mail no pudo ser Enviado" when the send fails. A failure before the send
// raises and sends nothing.
void MailDemandaDocumento(ui::Host& h, data::Session& s, const DocumentoSalida& d,
                          const DestinoMailDocumento& destino);

}  // namespace documents
