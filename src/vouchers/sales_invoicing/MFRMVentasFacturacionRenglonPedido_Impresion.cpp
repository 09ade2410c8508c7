// The voucher's printing after its save: a report template fed by the listing its name picks
// (previewed, printed, or exported to PDF for the mail), or a dot-matrix layout through the
// installation's print program. The listings take the voucher's key as typed values, a remito's
// direction first.
#include "documents/GrabacionComprobante.h"
#include "documents/ImpresionComprobante.h"
#include "platform/os/Text.h"
#include "platform/print/TemplateNames.h"
#include "reports/ImprimirReporte.h"
#include "reports/ReporteMatricial.h"
#include "security/Permisos.h"
#include "vouchers/sales_invoicing/MFRMVentasFacturacionRenglonPedido.h"
#include "vouchers/sales_invoicing/RutinasGranos.h"

#include <map>

namespace vouchers {
namespace {

// Compared with a head already put in upper case, so it has to stay in upper case to match.
constexpr const char* kAjuste = "COMPROBANTEAJUSTE";
constexpr const char* kAtencion = "Atención";

// The template's head as the listings are chosen by: upper case, up to its first "_", or without its
// extension when it ends in "RPT".
std::string cabezaReporte(const std::string& reporte) {
    // "ComprobanteFV_A.rpt" gives "COMPROBANTEFV" by the cut at "_", and "ComprobanteFV.rpt" gives
    // the same by losing its last four characters. The "_" is looked for first, so a name with
    // both never reaches the extension test.
    const std::string n = os::upperCase(os::Trim(reporte));
    if (const std::size_t g = n.find('_'); g != std::string::npos) return n.substr(0, g);
    if (documents::TerminaEnRPT(n) && n.size() >= 4) return n.substr(0, n.size() - 4);
    return n;
}

// The adjustment note's template prints as the invoice's of the same suffix.
std::string sinAjuste(const std::string& reporte) {
    const std::string n = os::Trim(reporte);
    // Without a "_" the position is npos and the whole name is the head. "ComprobanteAjuste_B.rpt"
    // becomes "ComprobanteFV_B.rpt", and a bare "ComprobanteAjuste" becomes "ComprobanteFV". Other
    // names come back only trimmed, with their case kept.
    const std::size_t g = n.find('_');
    const std::string cabeza = os::upperCase(n.substr(0, g));
    if (cabeza != kAjuste) return n;
    return "ComprobanteFV" + (g == std::string::npos ? std::string() : n.substr(g));
}

// Gives the start of the listing's call for a head, or nullptr when the head has none. The search
// is exact, so it expects the upper case that cabezaReporte returns. Each text ends in a space
// because the key's literals are appended straight after it.
const char* listado(const std::string& cabeza) {
    static const std::map<std::string, const char*> tabla = {
        {"COMPROBANTEFV", "Exec List_ComprobanteFactVenta "},
        {"COMPROBANTEDIFFL", "Exec List_ComprobanteFactVenta "},
        {"COMPROBANTECTASOC", "Exec List_ComprobanteFactVenta "},
        {"COMPROBANTEDIFKILOS", " exec List_ComprobanteDifKilos "},
        {"COMPROBANTELIQFLETE", "Exec List_ComprobanteLiquidacionFletes "},
        {"COMPROBANTELIQPRODUCTO", "Exec List_ComprobanteFactLiquidoProducto "},
        {"COMPROBANTEFACTANALISIS", "Exec List_ComprobanteFactAnalisis "},
        {"COMPROBANTEFACTFORMULARIOS", "Exec List_ComprobanteFactFormularios "},
        {"COMPROBANTEFACTSELLOS", "Exec List_ComprobanteFactSellos "},
    };
    const auto i = tabla.find(cabeza);
    return i == tabla.end() ? nullptr : i->second;
}

}  // namespace

// Builds the SQL that feeds the template. An empty result means that no listing serves this name,
// and the caller takes that as a voucher that can't be printed. The head is handed back in either
// case, since the caller's message shows it.
std::string MFRMVentasFacturacionRenglonPedido::TextoDatosReporte(const std::string& reporte,
                                                                  std::string& cabeza) const {
    const std::string clave = documents::UnirLiterales(
        documents::LiteralesListado(documents::ValoresListadoComprobante(claveNota())), ",");
    cabeza = cabezaReporte(reporte);
    // A remito returns before the table is consulted, so its listing doesn't depend on the
    // template's name and its text is never empty.
    if (esRemito())
        return "Exec List_ComprobanteRemito " +
               documents::LiteralListado(os::Trim(s_.GLO_EntradaSalidaRemito)) + "," + clave;
    const char* procedimiento = listado(cabeza);
    return procedimiento ? procedimiento + clave : std::string();
}

// The same values, in the same order, as the template's listing takes, but joined with ", " for
// the dot-matrix layout.
std::string MFRMVentasFacturacionRenglonPedido::ArgumentosMatricial() const {
    std::string t;
    if (esRemito()) t = documents::LiteralListado(os::Trim(s_.GLO_EntradaSalidaRemito)) + ", ";
    return t + documents::UnirLiterales(
                   documents::LiteralesListado(documents::ValoresListadoComprobante(claveNota())), ", ");
}

void MFRMVentasFacturacionRenglonPedido::Imprimir() {
    reports::Reportes& r = reportes();
    const bool electronico = s_.GLO_TipoTalonario == 3;
    // An electronic voucher goes on to the template path whatever its name ends in; for the others
    // the RPT ending decides between template and layout.
    if (!electronico && !documents::TerminaEnRPT(s_.GLO_ReporteComprobante)) {
        // The exact name of the adjustment's layout prints the invoice's.
        const std::string nombre = os::Trim(s_.GLO_ReporteComprobante) == "comprobanteajuste"
                                       ? std::string("ComprobanteFV")
                                       : s_.GLO_ReporteComprobante;
        std::string archivo;
        // When the layout's file can't be generated the printing ends here, and nothing is sent to
        // the port.
        if (!reports::GenerarReporteMatricial(r, nombre, ArgumentosMatricial(), archivo)) return;
        reports::ImprimirArchivoMatricial(r, archivo, s_.GLO_CopiasComprobante, r.GLO_ConfigReporte.Puerto);
        return;
    }
    // The collection lives in the shared report state, so it is emptied before this voucher adds
    // its own parameter; otherwise those of an earlier report would go along with it.
    reports::VaciarColeccion(r.GLO_ParametrosReporte);
    // Has to come before the listing is chosen, because the table has no entry for the
    // adjustment's head. The new name is stored in the session, not just used here.
    s_.GLO_ReporteComprobante = sinAjuste(s_.GLO_ReporteComprobante);
    std::string cabeza;
    const std::string datos = TextoDatosReporte(s_.GLO_ReporteComprobante, cabeza);
    // Clearing the name leads to the message below. That test also stops a remito whose template
    // name is blank, which would pass this one because its listing text is never empty.
    if (datos.empty()) s_.GLO_ReporteComprobante.clear();
    if (os::Trim(permisos::ObtenerParametroComportamiento(s_, s_.GLO_CodigoUEN, 15)) == "1" &&
        s_.GLO_TipoTalonario == 1)
        reports::AgregarParametroReporte(r.GLO_ParametrosReporte, 1, "1", db::Value("N"));
    if (s_.GLO_ReporteComprobante.empty()) {
        host().msgBox("No se puede procesar la impresión del comprobante: " + cabeza, ui::msg::Exclamation,
                      kAtencion);
        return;
    }
    const bool mail = SOPTMail.value();
    const business::ClaveDocumento k = claveNota();
    const std::string nombre = print::AjustarReporteElectronico(
        s_.GLO_TipoTalonario, os::Trim(s_.GLO_ReporteComprobante), s_.GLO_ClaseMovimiento, k.Codigo,
        mail ? "E" : "I", EsRemitoConEnvioMail(s_, s_.GLO_ClaseMovimiento, k.Codigo));
    reports::SolicitudReporte pedido;
    pedido.ArchivoReporte = r.RutaReporte(nombre);
    pedido.OrigenDatos = "OLEDB";
    pedido.TextoSQL = datos;
    pedido.Titulo = "Impresión de " + k.Codigo + "-" + k.Letra + "-" + std::to_string(k.Sucursal) + "-" +
                    std::to_string(k.Numero);
    // The request keeps a pointer to the shared collection, not a copy, so the parameters must
    // stay in place until ImprimirReporte has run.
    pedido.Parametros = &r.GLO_ParametrosReporte;
    pedido.DesasignarRecordSet = "S";
    // These vouchers ignore the configured copies and port: one copy, exported when the mail
    // option is on and previewed otherwise. The rest follow the configuration, where port "P"
    // means preview and any other value prints.
    if (electronico || EsRemitoConEnvioMail(s_, s_.GLO_ClaseMovimiento, k.Codigo)) {
        pedido.Copias = 1;
        // The mail's PDF (the request's export defaults) or the preview.
        pedido.Destino = mail ? "E" : "P";
        if (mail) pedido.ArchivoExportacion = ArchivoExportar;
    } else {
        pedido.Copias = s_.GLO_CopiasComprobante;
        pedido.Destino = r.GLO_ConfigReporte.Puerto == "P" ? "P" : "I";
        pedido.Controles.fill(pedido.Destino == "P");
    }
    reports::ImprimirReporte(r, pedido);
}

void MFRMVentasFacturacionRenglonPedido::ImprimirComprobante() {
    if (!s_.GLO_ImprimeComprobante || FacturaBatch) return;
    const business::ClaveDocumento k = claveNota();
    // The mail step receives Imprimir as a callback, to be run while the mail option is still set,
    // so that it exports the PDF. When the step returns false, control falls through to the screen
    // option and the numbered printing below.
    if (SOPTMail.value() &&
        documents::EnviarComprobantePorMail(s_, reportes(), k, ArchivoExportar, [this] { Imprimir(); }))
        return;
    SOPTPantalla.setValue(true);
    reports::ImprimirComprobanteNumerado(reportes(), *this, true, false, k.Sucursal, k.Numero, k.Letra,
                                         k.Tipo, k.Codigo, k.UenCuenta, k.CodigoCuenta, k.Fecha, false);
}

}  // namespace vouchers
