// The voucher just saved to its report: a withholding certificate of the number its save drew
// (always previewed), or the voucher by its listing, printed with the book's copies on a CAI book,
// exported to PDF for the mail, or previewed. An electronic book takes its report's web variant.
#include "documents/ImpresionComprobante.h"
#include "platform/os/Text.h"
#include "platform/print/TemplateNames.h"
#include "reports/CampoVB.h"
#include "reports/ImprimirReporte.h"
#include "security/Permisos.h"
#include "vouchers/withholding/MFRMVentasComprasRetenciones.h"

namespace vouchers {
namespace {

bool terminaEnRPT(const std::string& nombre) {
    return nombre.size() >= 3 && os::upperCase(nombre.substr(nombre.size() - 3)) == "RPT";
}

// The part before the first "_"; else the name without a final ".RPT"; upper-cased.
std::string nombreBase(const std::string& reporte) {
    std::string base = reporte;
    const std::size_t guion = base.find('_');
    if (guion != std::string::npos)
        base = base.substr(0, guion);
    else if (base.size() >= 4 && os::upperCase(base.substr(base.size() - 4)) == ".RPT")
        base = base.substr(0, base.size() - 4);
    return os::upperCase(base);
}

// A text literal of a listing call: in single quotes, an inner quote doubled.
std::string literal(const std::string& t) {
    std::string r = "'";
    for (char c : t) r += c == '\'' ? std::string("''") : std::string(1, c);
    return r + "'";
}

// The company's own vouchers, which a CAI book may print without its pre-printed frame.
bool propioCAI(const std::string& tipo) {
    for (const char* t : {"TA", "BA", "DA", "TB", "BB", "DB"})
        if (tipo == t) return true;
    return false;
}

const char* listado(const std::string& base) {
    if (base == "COMPROBANTEFONDOAGROPECUA") return "List_ComprobanteFondoAgropecuario";
    if (base == "COMPROBANTEIVA2459" || base == "COMPROBANTEPERCEPCIONI2459" ||
        base == "COMPROBANTEPERCEPI2459")
        return "List_ComprobantePercepcionI2459";
    if (base == "COMPROBANTERETENCIONI129") return "List_ComprobanteRetenciones";
    if (base == "COMPROBANTESELLOS") return "List_ComprobanteSellos";
    return nullptr;
}

}  // namespace

reports::Reportes& MFRMVentasComprasRetenciones::reportes() {
    if (!Reportes) {
        reportesPropios_ = std::make_unique<reports::Reportes>(s_);
        Reportes = reportesPropios_.get();
    }
    return *Reportes;
}

reports::SolicitudReporte MFRMVentasComprasRetenciones::SolicitudImpresion() {
    reports::Reportes& r = reportes();
    reports::VaciarColeccion(r.GLO_ParametrosReporte);
    const business::ClaveDocumento k = business::ClaveDeSesion(s_);
    const std::string reporte = os::Trim(s_.GLO_ReporteComprobante);
    const std::string base = nombreBase(reporte);
    std::string archivo;
    if (k.Tipo != "PI") {
        archivo = print::AjustarReporteElectronico(s_.GLO_TipoTalonario, base, 0, "", "", false);
        if (!terminaEnRPT(archivo)) archivo += ".RPT";
    } else {
        archivo = documents::ReporteWebPI(reporte);
    }
    reports::SolicitudReporte pedido;
    pedido.ArchivoReporte = r.RutaReporte(archivo);
    pedido.OrigenDatos = "OLEDB";
    pedido.DesasignarRecordSet = "S";
    pedido.Titulo = "Impresión de " + k.Codigo + "-" + k.Letra + "-" + std::to_string(k.Sucursal) + "-" +
                    std::to_string(k.Numero);
    if (base == "CERTIFB4396" || base == "CERTIFG2784") {
        // The certificate's values are the listing's; the template takes no parameters.
        pedido.TextoSQL = reports::ArmarExecReporte(
            "List_CertificadoRetencion",
            documents::ValoresListadoCertificado(s_.GLO_UenProceso, LOC_NumeroCertificado));
        pedido.Destino = "P";
        return pedido;
    }
    if (const char* procedimiento = listado(base))
        pedido.TextoSQL = std::string("Exec ") + procedimiento + " " + literal(os::Trim(k.Tipo)) + "," +
                          literal(os::Trim(k.Codigo)) + "," + literal(os::Trim(k.Letra)) + "," +
                          std::to_string(k.Sucursal) + "," + std::to_string(k.Numero) + "," +
                          literal(k.Fecha.yyyymmdd()) + "," + std::to_string(k.UenCuenta) + "," +
                          std::to_string(k.CodigoCuenta);
    const bool cai = s_.GLO_TipoTalonario == 1;
    if (cai && propioCAI(k.Tipo) &&
        os::Trim(permisos::ObtenerParametroComportamiento(s_, s_.GLO_CodigoUEN, 15)) == "1")
        reports::AgregarParametroReporte(r.GLO_ParametrosReporte, 1, "1", db::Value("N"));
    pedido.Parametros = &r.GLO_ParametrosReporte;
    if (cai) {
        pedido.Destino = "I";
        pedido.Copias = s_.GLO_CopiasComprobante;
        pedido.Controles.fill(false);
    } else if (SOPTMail.value()) {
        pedido.Destino = "E";
        pedido.FormatoExportacion = reports::kFormatoPDF;
        pedido.DestinoExportacion = reports::kDestinoArchivo;
        pedido.ArchivoExportacion = LOC_ArchivoPDF;
    } else {
        pedido.Destino = "P";
    }
    return pedido;
}

void MFRMVentasComprasRetenciones::Imprimir() {
    reports::ImprimirReporte(reportes(), SolicitudImpresion());
}

}  // namespace vouchers
