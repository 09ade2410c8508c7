// What goes with a receipt besides its print: the certificates of the withholdings applied (printed,
// and numbered in their books for a new receipt), the PDFs of the receipt and its certificates in the
// mail folder, and the mail of those PDFs packed into one archive to the account's general contact.
#include "data/ParametrosGenerales.h"
#include "data/config/ErrorEjecucion.h"
#include "documents/CopiaCaratula.h"
#include "documents/ServicioEmailCuenta.h"
#include "forms/Libreria.h"
#include "platform/os/Files.h"
#include "reports/ComprobantePDF.h"
#include "reports/ImprimirReporte.h"
#include "treasury/CodigosComprobante.h"
#include "treasury/receipt/IEMFRMRecibos.h"

#include <filesystem>

namespace treasury::receipt {

namespace {

namespace fs = std::filesystem;

constexpr const char* kValidacion = "Mensaje de Validacion";
constexpr const char* kContactoTipo = "F";
constexpr const char* kContactoId = "GENERAL";

// The folder the PDFs of a receipt are exported to, made when missing.
fs::path carpetaMails(const std::string& carpeta) {
    const fs::path p(os::localPath(carpeta));
    fs::create_directories(p);
    return p;
}

}  // namespace

std::vector<documents::CertificadoRetencion> IEMFRMRecibos::CertificadosAplicados() {
    return documents::CertificadosAplicados({*this, SsprRetenciones, Tabla(solapa::Retenciones), s_});
}

std::string IEMFRMRecibos::NombreDocumentoRecibo() {
    // "RC" whatever the receipt's voucher type: the name its account's mails have always carried.
    return documents::NombreDocumento(data::ObtenerAbreviaturaZip(s_), "RC", SucursalRecibo, NumeroRecibo);
}

void IEMFRMRecibos::ImprimirCertificado(const documents::CertificadoRetencion& c) {
    const std::uint8_t copias = ObtenerCopiasCodComprobante(s_, c.tipo, c.codigo);
    reports::SolicitudReporte pedido;
    pedido.ArchivoReporte = RutaPlantilla(documents::ReporteCertificado(c.codigo));
    pedido.Destino = "I";
    pedido.Copias = copias == 0 ? 1 : copias;
    pedido.FormatoExportacion = 0;
    pedido.DestinoExportacion = 0;
    pedido.DesasignarRecordSet = "S";
    pedido.OrigenDatos = "OLEDB";
    pedido.TextoSQL = documents::TextoListadoCertificado(SucursalRecibo, c);
    pedido.Titulo = caption();
    reports::ImprimirReporte(reportes(), pedido);
}

void IEMFRMRecibos::Impresiones_Retenciones() {
    const long opcion = McboImprime.listIndex() < 0 ? 1 : McboImprime.itemData(McboImprime.listIndex());
    const bool imprime = opcion == 2 || opcion == 3 || opcion == 6;
    // A failure stops the certificates there; those printed and the numbers recorded stay, and the
    // receipt's other outputs go on.
    try {
        for (const documents::CertificadoRetencion& c : CertificadosAplicados()) {
            if (imprime) ImprimirCertificado(c);
            if (Action == 1 && c.numero > 0) documents::RegistrarNumeroCertificado(s_, SucursalRecibo, c);
        }
    } catch (const reports::ErrorReporte&) {
        // The report's own box said why.
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, "IEMFRMRecibos_Impresiones_Retenciones_");
    }
}

void IEMFRMRecibos::ExportarPdf() {
    try {
        const std::string plantilla = RutaPlantilla(NombreReporteRecibo());
        const fs::path carpeta = carpetaMails(s_.GLO_Path + "\\Exportaciones\\Mails");
        const std::string documento = NombreDocumentoRecibo();
        reports::Reportes& r = reportes();
        documents::ExportarReportePdf(
            r, plantilla, TextoListadoRecibo(),
            carpeta / (documento + "  " + reports::SelloArchivo(db::DateTime::now()) + ".PDF"));
        for (const documents::CertificadoRetencion& c : CertificadosAplicados())
            documents::ExportarReportePdf(r, RutaPlantilla(documents::ReporteCertificado(c.codigo)),
                                          documents::TextoListadoCertificado(SucursalRecibo, c),
                                          carpeta / (documento + documents::SufijoCertificado(c) + "  " +
                                                     reports::SelloArchivo(db::DateTime::now()) + ".PDF"));
    } catch (const reports::ErrorReporte&) {
        throw;
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, "IEMFRMRecibos_ExportarPdf_");
        throw;
    }
}

void IEMFRMRecibos::MailDemanda() {
    try {
        if (s_.GLO_EnvioEmail == "N") return;
        const long cobranza =
            McboCobranzaa.listIndex() < 0 ? 0 : McboCobranzaa.itemData(McboCobranzaa.listIndex());
        const long long uen = documents::NumeroCopia(FintUenCuenta.value()).value_or(0);
        const long long cuenta = documents::NumeroCopia(FintCodigoCuenta.value()).value_or(0);
        // A receipt for a concept or a sundry one has no account to mail to.
        if (uen < 1 || cuenta < 1 || cobranza == cobranza::ConceptosIngresos ||
            cobranza == cobranza::Varios) {
            host().msgBox("Servicio de Mails, sólo para Orvanel", ui::msg::Exclamation, kValidacion);
            return;
        }
        const documents::ServicioEmailCuenta& correo = documents::ServicioEmail();
        std::string carpetaCorreo;
        if (!correo || !correo.CargarDestinatariosEmail(s_, static_cast<std::int16_t>(uen),
                                                        static_cast<std::int32_t>(cuenta), kContactoTipo,
                                                        kContactoId, carpetaCorreo)) {
            host().msgBox("La Cuenta Corriente= " + std::to_string(uen) + "-" + std::to_string(cuenta) +
                              " no tiene configurado el Servicio de Mail= " + kContactoTipo + "-" +
                              kContactoId,
                          ui::msg::Exclamation, kValidacion);
            return;
        }
        const fs::path carpeta = carpetaMails(carpetaCorreo);
        const std::string documento = NombreDocumentoRecibo();
        reports::Reportes& r = reportes();
        std::vector<fs::path> archivos{carpeta / (documento + ".pdf")};
        documents::ExportarReportePdf(r, RutaPlantilla(NombreReporteRecibo()), TextoListadoRecibo(),
                                      archivos.back());
        for (const documents::CertificadoRetencion& c : CertificadosAplicados()) {
            archivos.push_back(carpeta / (documento + documents::SufijoCertificado(c) + ".pdf"));
            documents::ExportarReportePdf(r, RutaPlantilla(documents::ReporteCertificado(c.codigo)),
                                          documents::TextoListadoCertificado(SucursalRecibo, c),
                                          archivos.back());
        }
        // A new archive each time: only this mail's files go, and a failure sends nothing.
        const std::string zip = documento + ".zip";
        documents::EmpaquetarZip(carpeta / zip, archivos);
        documents::EnvioEmailCuenta envio;
        envio.uen = static_cast<std::int16_t>(uen);
        envio.cuenta = static_cast<std::int32_t>(cuenta);
        envio.tipoContacto = kContactoTipo;
        envio.idContacto = kContactoId;
        envio.carpeta = carpetaCorreo;
        envio.archivo = zip;
        envio.asunto = documents::kAsuntoComprobanteElectronico;
        envio.cuerpo = documents::CuerpoMailDocumento("Comprobante de Cobro", documento, s_.GLO_Empresa);
        if (!correo.EnviarEmailCuenta(s_, envio))
            host().msgBox("El Mail no pudo ser Enviado", ui::msg::Critical, "Mensaje de Error");
    } catch (const reports::ErrorReporte&) {
        throw;
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, "IEMFRMRecibos_MailDemanda_");
        throw;
    }
}

}  // namespace treasury::receipt
