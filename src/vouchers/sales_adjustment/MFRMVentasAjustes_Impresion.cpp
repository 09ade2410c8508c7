// The note's printing after its save: a dot-matrix layout through the installation's printing
// program, or a report template printed, previewed or exported to PDF; an electronic note with
// "Mail" chosen goes to the account's billing contact as a PDF, every other note through the
// numbered print of the book.
#include "business/Textos.h"
#include "documents/GrabacionComprobante.h"
#include "documents/ImpresionComprobante.h"
#include "platform/os/Text.h"
#include "platform/print/TemplateNames.h"
#include "reports/ConfiguracionReporte.h"
#include "reports/ImprimirReporte.h"
#include "reports/ReporteMatricial.h"
#include "security/Permisos.h"
#include "vouchers/sales_adjustment/MFRMVentasAjustes.h"

namespace vouchers {

// Uses the Reportes pointer when it is already set. Otherwise the first call builds an instance,
// reportesPropios_ owns it, and later calls return the same one, so its parameter collection and
// configuration carry over from one print to the next.
reports::Reportes& MFRMVentasAjustes::reportes() {
    if (!Reportes) {
        reportesPropios_ = std::make_unique<reports::Reportes>(s_);
        Reportes = reportesPropios_.get();
    }
    return *Reportes;
}

// The note's key as the listings take it: type, code and letter quoted, point of sale, number, the
// date "yyyymmdd" quoted, account UEN and account.
std::vector<std::string> MFRMVentasAjustes::argumentosNota() const {
    return documents::LiteralesListado(documents::ValoresListadoComprobante(claveNota()));
}

// Joins the key literals and then exactly eight observation lines, read from index 1. A line with
// no text still adds its literal, since dropping it would shift the positions of the ones after
// it.
std::string MFRMVentasAjustes::ArgumentosMatricial() const {
    business::LineasObservaciones lineas;
    std::int16_t longitud = business::kLongitudLineaObservaciones;
    business::DividirObservaciones(FPMEObservaciones.text(), longitud, lineas);
    std::string t = documents::UnirLiterales(argumentosNota(), ", ");
    for (int i = 1; i <= 8; ++i) t += ", " + documents::LiteralListado(os::Trim(lineas[i]));
    return t;
}

// GLO_CuentaYOrden chooses the procedure. The settlement one takes the key alone; the adjustment
// one also gets eight empty literals after it, as many as the observation lines in
// ArgumentosMatricial.
std::string MFRMVentasAjustes::TextoDatosReporte() const {
    const bool liquidacion = s_.GLO_CuentaYOrden == "S";
    std::string t = liquidacion ? "Exec List_ComprobanteLiquidacion  " : "Exec List_ComprobanteAjuste  ";
    t += documents::UnirLiterales(argumentosNota(), ",");
    if (!liquidacion)
        for (int i = 0; i < 8; ++i) t += ",''";
    return t;
}

void MFRMVentasAjustes::Imprimir() {
    reports::Reportes& r = reportes();
    const bool electronico = s_.GLO_TipoTalonario == 3;
    // An electronic note takes the template route whatever its report name ends in; for other
    // books a name without the RPT ending means the dot-matrix layout. If that file cannot be
    // generated, nothing is sent to the port.
    if (!electronico && !documents::TerminaEnRPT(s_.GLO_ReporteComprobante)) {
        std::string archivo;
        if (!reports::GenerarReporteMatricial(r, s_.GLO_ReporteComprobante, ArgumentosMatricial(), archivo))
            return;
        reports::ImprimirArchivoMatricial(r, archivo, s_.GLO_CopiasComprobante, r.GLO_ConfigReporte.Puerto);
        return;
    }
    // The collection lives in the shared Reportes object, so parameters left by an earlier report
    // would otherwise reach this one.
    reports::VaciarColeccion(r.GLO_ParametrosReporte);
    const std::string nombre = print::AjustarReporteElectronico(
        s_.GLO_TipoTalonario, os::Trim(s_.GLO_ReporteComprobante), 0, "", "", false);
    if (os::Trim(permisos::ObtenerParametroComportamiento(s_, s_.GLO_CodigoUEN, 15)) == "1" &&
        s_.GLO_TipoTalonario == 1)
        reports::AgregarParametroReporte(r.GLO_ParametrosReporte, 1, "1", db::Value("N"));
    const business::ClaveDocumento k = claveNota();
    reports::SolicitudReporte pedido;
    pedido.ArchivoReporte = r.RutaReporte(nombre);
    pedido.OrigenDatos = "OLEDB";
    pedido.TextoSQL = TextoDatosReporte();
    pedido.Titulo = "Impresión de " + k.Codigo + "-" + k.Letra + "-" + std::to_string(k.Sucursal) + "-" +
                    std::to_string(k.Numero);
    pedido.Parametros = &r.GLO_ParametrosReporte;
    pedido.DesasignarRecordSet = "S";
    // Books other than electronic print directly with the configured copies. An electronic note is
    // exported to ArchivoPdfMail while the mail option is chosen, and is previewed otherwise.
    if (!electronico) {
        pedido.Destino = "I";
        pedido.Copias = s_.GLO_CopiasComprobante;
        pedido.Controles.fill(false);
    } else if (SOPTMail.value()) {
        pedido.Destino = "E";
        pedido.FormatoExportacion = reports::kFormatoPDF;
        pedido.DestinoExportacion = reports::kDestinoArchivo;
        pedido.ArchivoExportacion = ArchivoPdfMail;
    } else {
        pedido.Destino = "P";
    }
    reports::ImprimirReporte(r, pedido);
}

// The callback runs Imprimir, which writes the PDF to ArchivoPdfMail only if SOPTMail is still
// chosen at that moment. On failure the screen option is selected and false lets ImprimirNota go
// on to the numbered print.
bool MFRMVentasAjustes::EnviarNotaPorMail() {
    if (documents::EnviarComprobantePorMail(s_, reportes(), claveNota(), ArchivoPdfMail,
                                            [this] { Imprimir(); }))
        return true;
    SOPTPantalla.setValue(true);
    return false;
}

void MFRMVentasAjustes::ImprimirNota() {
    if (!s_.GLO_ImprimeComprobante) return;
    // The order of the conditions matters: sending is the last one, so it is attempted only for an
    // electronic note with mail chosen, and only a successful sending ends the printing here.
    if (s_.GLO_TipoTalonario == 3 && SOPTMail.value() && EnviarNotaPorMail()) return;
    SOPTPantalla.setValue(true);
    const business::ClaveDocumento k = claveNota();
    reports::ImprimirComprobanteNumerado(reportes(), *this, true, false, k.Sucursal, k.Numero, k.Letra,
                                         k.Tipo, k.Codigo, k.UenCuenta, k.CodigoCuenta, k.Fecha, false);
}

}  // namespace vouchers
