/*
 * Sends a document and its withholding certificates out as print jobs, PDF files or a mailed zip.
 * Certificates are read from the grid into plain records once, and every later step works from
 * those records. Both file routes build names from the document's name plus a suffix and export
 * the document before its certificates; the mail route then packs that same list and hands it to
 * the mail service. Export failures travel as exceptions, which SalidaConError shows unless the
 * report already did, whereas an unmet mail condition ends in a box and a normal return.
 */
#include "documents/SalidasDocumento.h"

#include "data/config/ErrorEjecucion.h"
#include "documents/CopiaCaratula.h"
#include "documents/GrillaRetenciones.h"
#include "documents/ImpresionComprobante.h"
#include "documents/ServicioEmailCuenta.h"
#include "forms/Libreria.h"
#include "forms/ValorControl.h"
#include "platform/archive/Zip.h"
#include "platform/os/Files.h"
#include "platform/os/Text.h"
#include "reports/ComprobantePDF.h"
#include "reports/ImprimirReporte.h"
#include "treasury/library/CodigosComprobante.h"

#include <system_error>

namespace documents {

namespace fs = std::filesystem;

namespace {

std::string celda(const GrillaLineas& g, int fila, int columna) {
    return forms::ObtenerCelda(g.form, g.grid, fila, columna, false, "");
}

// Grid text becomes a number here, and text that does not parse gives 0 instead of an error, so an
// incomplete row does not stop the whole list.
std::int32_t numero(const std::string& texto) {
    return static_cast<std::int32_t>(NumeroCopia(os::trimSpaces(texto)).value_or(0));
}

constexpr const char* kValidacion = "Mensaje de Validacion";
constexpr const char* kTituloPdf = "Exportación a PDF";
constexpr const char* kMailNoConfigurado =
    "El envío de mails no está configurado en esta instalación: el comprobante no se envió.";
constexpr const char* kContactoFijo = "F";

fs::path carpetaMails(const std::string& carpeta) {
    const fs::path p(os::localPath(carpeta));
    // An existing folder is accepted as it is. One that cannot be created throws, which stops the
    // output before any report runs.
    fs::create_directories(p);
    return p;
}

std::string plantillaCertificado(const DocumentoSalida& d, const CertificadoRetencion& c) {
    return RutaReporteCaratula(d.r, ReporteCertificado(c.codigo));
}

}  // namespace

std::vector<CertificadoRetencion> CertificadosAplicados(const GrillaLineas& g) {
    std::vector<CertificadoRetencion> out;
    const int filas = FilasCopia(g);
    for (int fila = 1; fila <= filas; ++fila) {
        // A zero or negative applied amount yields no certificate, so the result can be shorter
        // than the grid.
        if (!(db::Currency{} < MontoCopia(celda(g, fila, colretencion::RetAplicada)))) continue;
        CertificadoRetencion c;
        // The grid row is kept because the position in the result does not give it: with amounts
        // only in rows 1 and 4, the second record has fila 4.
        c.fila = fila;
        c.id = numero(celda(g, fila, colretencion::IdCertificado));
        c.tipo = std::string(os::trimSpaces(celda(g, fila, colretencion::Tipo)));
        c.codigo = std::string(os::trimSpaces(celda(g, fila, colretencion::Codigo)));
        c.numero = numero(celda(g, fila, colretencion::NroCertificado));
        out.push_back(std::move(c));
    }
    return out;
}

std::string ReporteCertificado(const std::string& codigo) {
    return codigo == "G2784" ? "CertifG2784.rpt" : "CertifB4396.rpt";
}

// Books divide the regimes more finely than templates do: "I18" has its own book "RH" but prints
// on CertifB4396.rpt like the regimes of book "RB".
std::string TalonarioCertificado(const std::string& codigo) {
    if (codigo == "G2784") return "RJ";
    if (codigo == "I18") return "RH";
    return "RB";
}

std::string TextoListadoCertificado(std::int16_t sucursal, const CertificadoRetencion& c) {
    // Printing, PDF export and mail all take the certificate's query from here, so the three
    // outputs list it by the same branch and id.
    return reports::ArmarExecReporte("List_CertificadoRetencion", ValoresListadoCertificado(sucursal, c.id));
}

void PedirReporteCertificado(data::Session& s, reports::Reportes& r, std::int16_t sucursal,
                             const CertificadoRetencion& c, const char* destino, const std::string& titulo) {
    const std::uint8_t copias = treasury::ObtenerCopiasCodComprobante(s, c.tipo, c.codigo);
    reports::SolicitudReporte pedido;
    pedido.ArchivoReporte = RutaReporteCaratula(r, ReporteCertificado(c.codigo));
    pedido.Destino = destino;
    // A stored count of 0 still prints one copy; a count of 3 stays 3.
    pedido.Copias = copias == 0 ? 1 : copias;
    pedido.FormatoExportacion = 0;
    pedido.DestinoExportacion = 0;
    pedido.DesasignarRecordSet = "S";
    pedido.OrigenDatos = "OLEDB";
    pedido.TextoSQL = TextoListadoCertificado(sucursal, c);
    // A certificate prints after its document: seen on the screen only when asked for.
    pedido.VerEnPantallaPorDefecto = false;
    // The caption identifies the certificate by its id, the key it is listed by, not by its
    // printed number.
    pedido.Titulo = TituloDocumentoImpreso(
        titulo, "Certificado de Retención " + std::to_string(sucursal) + "-" + std::to_string(c.id));
    reports::ImprimirReporte(r, pedido);
}

void RegistrarNumeroCertificado(data::Session& s, std::int16_t sucursal, const CertificadoRetencion& c) {
    // The connection is dereferenced in the call below, so its absence has to be turned into an
    // error first.
    if (!s.Graba_conexion) throw config::ErrorEjecucion(91, "No hay conexión de grabación abierta.");
    const db::CallResult res = s.Catalogo->call(
        *s.Graba_conexion, "Modi_IetcomprobsucNumero",
        {db::Value(TalonarioCertificado(c.codigo)), db::Value(sucursal), db::Value(c.numero)});
    // A null result counts as success, as 0 does. Any other value is the procedure's refusal and
    // becomes the number of the error raised.
    const std::int32_t devuelto = res.returnValue.isNull() ? 0 : res.returnValue.toInt32Or(0);
    if (devuelto != 0)
        throw config::ErrorEjecucion(devuelto, "Modi_IetcomprobsucNumero no registró el número " +
                                                   std::to_string(c.numero) + " del talonario " +
                                                   TalonarioCertificado(c.codigo) + ".");
}

std::string NombreDocumento(const std::string& prefijo, const std::string& tipo, std::int16_t sucursal,
                            std::int32_t numero) {
    return reports::ParteNombreArchivo(prefijo) + "-" + reports::ParteNombreArchivo(tipo) + "-" +
           CerosCopia(sucursal, 4) + "-" + CerosCopia(numero, 8);
}

std::string SufijoCertificado(const CertificadoRetencion& c) {
    // The id closes the name because type and regime can repeat within one document: two "RB"
    // certificates of regime "B4396" with ids 57 and 58 differ only there.
    return "-Ret." + reports::ParteNombreArchivo(c.tipo) + "-" + reports::ParteNombreArchivo(c.codigo) + "-" +
           std::to_string(c.id);
}

void ExportarReportePdf(reports::Reportes& r, const std::string& plantilla, const std::string& textoSQL,
                        const fs::path& destino) {
    // The temporary file sits in the destination's own folder, so the final rename stays on one
    // file system and does not have to copy data.
    const fs::path temporal = destino.parent_path() / (".tmp-" + destino.filename().string());
    std::error_code ec;
    // A leftover from an interrupted export must go first, or the existence test after the report
    // would take it for this run's output. The error code keeps a missing file from raising.
    fs::remove(temporal, ec);
    reports::SolicitudReporte pedido;
    pedido.ArchivoReporte = plantilla;
    pedido.Destino = "E";
    pedido.Copias = 1;
    pedido.FormatoExportacion = reports::kFormatoPDF;
    pedido.DestinoExportacion = reports::kDestinoArchivo;
    pedido.ArchivoExportacion = temporal.string();
    pedido.DesasignarRecordSet = "S";
    pedido.CambiarExportacion = true;
    pedido.OrigenDatos = "OLEDB";
    pedido.TextoSQL = textoSQL;
    reports::ImprimirReporte(r, pedido);
    // No rows: the report said so and wrote nothing.
    if (!fs::exists(temporal, ec)) throw reports::ErrorReporte("No se exportó " + destino.string());
    // Only a finished PDF reaches the final name, and it replaces an earlier file of that name.
    fs::rename(temporal, destino);
}

void EmpaquetarZip(const fs::path& destino, const std::vector<fs::path>& archivos) {
    archive::ZipWriter zip(destino);
    for (const fs::path& a : archivos) zip.addFile(a);
    // The commit comes last: an exception while adding a file leaves before it, so an incomplete
    // archive is never published.
    zip.commit();
}

std::string CuerpoMailDocumento(const std::string& comprobante, const std::string& documento,
                                const std::string& empresa) {
    const std::string crlf = "\r\n";
    return "Estimado (a):  " + crlf + "Se adjunta " + comprobante + " " + documento + " en formato PDF." +
           crlf + crlf + "Por favor no responder a este correo." + crlf + crlf + "Atentamente" + crlf + crlf +
           empresa;
}

void ExportarPdfsDocumento(const DocumentoSalida& d, const std::string& carpeta) {
    const fs::path destino = carpetaMails(carpeta);
    // Evaluated separately for each file, so the stamps within one export can differ when a report
    // takes time.
    const auto sello = [] { return "  " + reports::SelloArchivo(db::DateTime::now()) + ".PDF"; };
    std::vector<fs::path> archivos{destino / (d.nombre + sello())};
    ExportarReportePdf(d.r, d.plantilla, d.textoSQL, archivos.back());
    // An export that throws ends the loop and skips the closing message; the PDFs already renamed
    // remain in the folder.
    for (const CertificadoRetencion& c : d.certificados) {
        archivos.push_back(destino / (d.nombre + SufijoCertificado(c) + sello()));
        ExportarReportePdf(d.r, plantillaCertificado(d, c), TextoListadoCertificado(d.sucursal, c),
                           archivos.back());
    }
    // Where the files went, so that the user finds them: in a box above the document's window (the
    // program's status bar lies under it) and on the status bar.
    std::string texto = archivos.size() == 1 ? "PDF guardado en " : "PDF guardados en ";
    texto += destino.string() + ": ";
    for (std::size_t i = 0; i < archivos.size(); ++i)
        texto += (i ? ", " : "") + archivos[i].filename().string();
    forms::MostrarMensajeEstado(d.r.sesion.host, texto);
    d.r.sesion.host.msgBox(texto, ui::msg::Information, kTituloPdf);
}

void SalidaConError(ui::Host& h, const std::string& procedimiento, const std::function<void()>& salida) {
    try {
        salida();
    } catch (const reports::ErrorReporte&) {
        // A report failure has had its own box, so it passes through here without a second one.
        throw;
    } catch (const std::exception& e) {
        forms::MostrarError(h, e, procedimiento);
        // Rethrowing with no operand keeps the original exception type for the caller.
        throw;
    }
}

bool MailConfigurado(ui::Host& h, const data::Session& s) {
    // Only the exact value "N" switches mail off; an empty or different setting lets the caller go
    // on.
    if (s.GLO_EnvioEmail != "N") return true;
    h.msgBox(kMailNoConfigurado, ui::msg::Exclamation, kValidacion);
    return false;
}

void MailDemandaDocumento(ui::Host& h, data::Session& s, const DocumentoSalida& d,
                          const DestinoMailDocumento& destino) {
    if (!MailConfigurado(h, s)) return;
    // Both parts of the account must be at least 1. This is tested before anything is exported, so
    // a document without an account leaves no files behind.
    if (!destino.conCuenta || destino.uen < 1 || destino.cuenta < 1) {
        h.msgBox("Servicio de Mails, sólo para Orvanel", ui::msg::Exclamation, kValidacion);
        return;
    }
    const ServicioEmailCuenta& correo = ServicioEmail();
    const auto uen = static_cast<std::int16_t>(destino.uen);
    const auto cuenta = static_cast<std::int32_t>(destino.cuenta);
    std::string carpetaCorreo;
    // The installation may allow mail while no service has been set up, so this second test shows
    // the same message as MailConfigurado.
    if (!correo) {
        h.msgBox(kMailNoConfigurado, ui::msg::Exclamation, kValidacion);
        return;
    }
    // This call also supplies the mail folder through carpetaCorreo, so it has to come before any
    // path is built.
    if (!correo.CargarDestinatariosEmail(s, uen, cuenta, kContactoFijo, destino.idContacto, carpetaCorreo)) {
        h.msgBox("La Cuenta Corriente= " + std::to_string(destino.uen) + "-" +
                     std::to_string(destino.cuenta) +
                     " no tiene configurado el Servicio de Mail= " + kContactoFijo + "-" + destino.idContacto,
                 ui::msg::Exclamation, kValidacion);
        return;
    }
    const fs::path carpeta = carpetaMails(carpetaCorreo);
    // Unlike the exports to a folder, these names carry no time stamp, so mailing the same
    // document again replaces its earlier PDFs.
    std::vector<fs::path> archivos{carpeta / (d.nombre + ".pdf")};
    ExportarReportePdf(d.r, d.plantilla, d.textoSQL, archivos.back());
    for (const CertificadoRetencion& c : d.certificados) {
        archivos.push_back(carpeta / (d.nombre + SufijoCertificado(c) + ".pdf"));
        ExportarReportePdf(d.r, plantillaCertificado(d, c), TextoListadoCertificado(d.sucursal, c),
                           archivos.back());
    }
    // A new archive each time: only this mail's files go, and a failure sends nothing.
    const std::string zip = d.nombre + ".zip";
    // Packing starts once every PDF exists; a failed export has already thrown, so neither the
    // archive nor the mail is attempted.
    EmpaquetarZip(carpeta / zip, archivos);
    EnvioEmailCuenta envio;
    envio.uen = uen;
    envio.cuenta = cuenta;
    envio.tipoContacto = kContactoFijo;
    envio.idContacto = destino.idContacto;
    // The service gets back the folder text it supplied, not the converted local path, and the
    // archive as a bare file name.
    envio.carpeta = carpetaCorreo;
    envio.archivo = zip;
    envio.asunto = kAsuntoComprobanteElectronico;
    envio.cuerpo = CuerpoMailDocumento(destino.comprobante, d.nombre, s.GLO_Empresa);
    // A failed send is reported only by this box. Nothing is thrown, so the caller sees a normal
    // return, and the PDFs and archive stay in the folder.
    if (!correo.EnviarEmailCuenta(s, envio))
        h.msgBox("El Mail no pudo ser Enviado", ui::msg::Critical, "Mensaje de Error");
}

}  // namespace documents
