// The printout of a saved sales adjustment whose voucher code prints: the numbered print of its book,
// and the page itself, a dot-matrix layout through the installation's printing program or a report
// template fed by List_AjusteIva with the branch, the internal number and the detail's eight lines.
#include "accounts/vat_adjustment/IEMFRMAjustesIva.h"
#include "business/Textos.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "reports/ImprimirReporte.h"
#include "reports/ReporteMatricial.h"
#include "security/Permisos.h"

#include <cstdlib>

namespace accounts {

namespace {

std::string texto(const db::Value& v) {
    return v.toText();
}

// Looks only at the last three characters after trimming, without regard to case, and does not ask
// for a dot: "ajuste.rpt " and "AJUSTERPT" both count as report templates. The size test keeps the
// subtraction from going below zero on a name shorter than three characters.
bool terminaEnRPT(const std::string& nombre) {
    const std::string t = os::Trim(nombre);
    return t.size() >= 3 && os::upperCase(t.substr(t.size() - 3)) == "RPT";
}

// A text literal of a listing call: in single quotes, an inner quote doubled.
std::string literal(const std::string& t) {
    // The detail's lines go through here on their way into the call: O'Higgins comes out as
    // 'O''Higgins'. Left single, that quote would end the literal early and break the argument
    // list. An empty line still yields '', so it keeps its place.
    std::string r = "'";
    for (char c : t) r += c == '\'' ? std::string("''") : std::string(1, c);
    return r + "'";
}

}  // namespace

// An object already set in Reportes is used as it is. Otherwise the first call creates one that
// reportesPropios_ owns, and Reportes merely points at it, so the owner must not be reset while
// that pointer is in use.
reports::Reportes& IEMFRMAjustesIva::reportes() {
    if (!Reportes) {
        reportesPropios_ = std::make_unique<reports::Reportes>(s_);
        Reportes = reportesPropios_.get();
    }
    return *Reportes;
}

// GrabarForm calls this after a committed save. An adjustment that does not print leaves quietly,
// and a failure is shown here and goes no further, so the save still reports success.
void IEMFRMAjustesIva::Impresiones() {
    try {
        if (ItemElegido(McboAjustede) != ajustede::Ventas || !data::TieneFila(&RsCodComprobante)) return;
        if (os::Trim(texto(data::CampoSiHay(&RsCodComprobante, "TCC_IMPRIME"))) != "S") return;
        s_.GLO_DenominacionComprobante = texto(data::CampoSiHay(&RsCodComprobante, "TCC_DENOMINACION"));
        const std::optional<db::DateTime> emision = db::DateTime::parse(
            forms::CMObtieneValorControl(*this, FmskFechaEmision, false, false, "AAAAMMDD"));
        // The number box, TipoConcepto and CodigoConcepto must already hold the saved adjustment's
        // values, which GrabarForm sets before it calls. An emission date that cannot be parsed is
        // replaced by the session's GLO_FechaResto.
        reports::ImprimirComprobanteNumerado(
            reportes(), *this, true, false,
            static_cast<std::int16_t>(std::atoi(FintSucursal.value().c_str())),
            static_cast<std::int32_t>(std::atol(FintComprobante.value().c_str())), FtxtLetra.text(),
            TipoConcepto, CodigoConcepto, UenCuentaAjuste(), CuentaAjuste(),
            emision.value_or(s_.GLO_FechaResto), false);
    } catch (const std::exception& e) {
        // The adjustment is saved: only its printout failed.
        forms::MostrarError(host(), e);
    }
}

// Identifies the adjustment by UenComprobante and NumeroInterno, so it has to run after the save
// has put its internal number on the form.
void IEMFRMAjustesIva::Imprimir() {
    business::LineasObservaciones lineas;
    business::DividirDetalle(FmemDetalle.text(), lineas);
    const db::Value reporte = data::CampoSiHay(&RsCodComprobante, "TCC_REPORTE");
    // A voucher code without a report leaves the name the session already holds, and that one is
    // printed.
    if (!reporte.isNull()) s_.GLO_ReporteComprobante = reporte.toText();
    const db::Value copias = data::CampoSiHay(&RsCodComprobante, "TCC_COPIAS");
    s_.GLO_CopiasComprobante =
        copias.isNull() ? std::int16_t{1} : static_cast<std::int16_t>(copias.toInt32Or(1));
    // Null has become one copy just above; zero or a negative count is raised to one here.
    if (s_.GLO_CopiasComprobante <= 0) s_.GLO_CopiasComprobante = 1;
    const std::string nombre = os::Trim(s_.GLO_ReporteComprobante);
    reports::Reportes& r = reportes();
    if (!terminaEnRPT(nombre)) {
        reports::CargarConfiguracionReporte(r, nombre);
        // With branch 1 and internal number 250 the text begins "1, 250, 'first line'" and goes on
        // to the eighth line. The order is the same as that of the template's parameters below.
        std::string argumentos = std::to_string(UenComprobante) + ", " + std::to_string(NumeroInterno);
        for (int i = 1; i <= 8; ++i) argumentos += ", " + literal(os::Trim(lineas[i]));
        std::string archivo;
        if (!reports::GenerarReporteMatricial(r, nombre, argumentos, archivo)) return;
        reports::ImprimirArchivoMatricial(r, archivo, s_.GLO_CopiasComprobante, r.GLO_ConfigReporte.Puerto);
        return;
    }
    reports::ColeccionCampos& parametros = r.GLO_ParametrosReporte;
    // The collection belongs to the shared reports object, so what an earlier print left in it
    // must go before the new arguments are added.
    reports::VaciarColeccion(parametros);
    reports::AgregarParametroReporte(parametros, 1, "2", db::Value(UenComprobante));
    reports::AgregarParametroReporte(parametros, 2, "3", db::Value(NumeroInterno));
    for (int i = 1; i <= 8; ++i)
        reports::AgregarParametroReporte(parametros, i + 2, "1", db::Value(lineas[i]));
    reports::SolicitudReporte pedido;
    pedido.TextoSQL = reports::ArmarExecReporte("List_AjusteIva", parametros);
    // The same collection serves twice: first for the listing call's arguments, now already turned
    // into text, then for the template's own parameters. Emptying it before ArmarExecReporte would
    // lose the arguments.
    reports::VaciarColeccion(parametros);
    // Both conditions must hold for the template to receive its single "N" parameter; otherwise it
    // gets an empty collection.
    if (os::Trim(permisos::ObtenerParametroComportamiento(s_, s_.GLO_CodigoUEN, 15)) == "1" &&
        s_.GLO_TipoTalonario == 1)
        reports::AgregarParametroReporte(parametros, 1, "1", db::Value("N"));
    pedido.ArchivoReporte = r.RutaReporte(nombre);
    pedido.Destino = "I";
    pedido.Copias = s_.GLO_CopiasComprobante;
    pedido.Parametros = &parametros;
    pedido.DesasignarRecordSet = "S";
    pedido.OrigenDatos = "OLEDB";
    pedido.Titulo = caption();
    reports::ImprimirReporte(r, pedido);
}

}  // namespace accounts
