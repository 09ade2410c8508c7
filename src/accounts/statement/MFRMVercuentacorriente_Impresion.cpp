// The statement's printout (the report of its currency mode over our statement listings), its mail
// to the account's statement recipients, the batch run over RDO_Maestrocuentas with the mailing
// label of each account, and the journal entry of a movement.
#include "accounts/email/CarpetaTrabajoMail.h"
#include "accounts/statement/MFRMVercuentacorriente.h"
#include "business/ValidarControlesGeneral.h"
#include "data/Grabacion.h"
#include "data/rdoQuery.h"
#include "documents/ServicioEmailCuenta.h"
#include "forms/Aperturas.h"
#include "platform/os/Text.h"
#include "reports/CampoVB.h"
#include "reports/ImprimirReporte.h"
#include "reports/Reportes.h"
#include "security/Permisos.h"
#include "treasury/library/Asientos.h"
#include "treasury/library/Parametros.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <system_error>

namespace accounts {

namespace {

const std::string kCR = "\r";
// ProcesarLote asks for this account mark in every mode but "H" and skips the accounts that lack
// it.
constexpr std::int32_t kMarcaResumen = 5;

std::string yyyymmdd(const db::DateTime& d) {
    return d.yyyymmdd();
}

// The result goes into the name of the PDF, where a slash would be taken as a folder separator:
// 05/03/2024 becomes 05-03-2024.
std::string guiones(const db::DateTime& d) {
    std::string t = d.ddmmyyyy();
    for (char& c : t)
        if (c == '/') c = '-';
    return t;
}

}  // namespace

// The permission is checked only when a user is at the form; the batch calls ImprimirResumen
// directly. A check that throws is shown and nothing is printed.
void MFRMVercuentacorriente::SCMDImprimir_Click() {
    if (EsModoInteractivo()) {
        try {
            if (!permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), "SCMDImprimir", 0))
                return;
        } catch (const std::exception& e) {
            forms::MostrarError(host(), e);
            return;
        }
    }
    ImprimirResumen();
}

// Both reads run in their checking form (argument true), which can raise hayParaImprimir_ but
// never lowers it, so the caller must clear the flag first. An opening balance other than zero
// settles the answer and spares the movements query. An undefined date basis gives false, and a
// failed read throws on to ImprimirResumen.
bool MFRMVercuentacorriente::TieneMovimientosOSaldo() {
    if (!CalcularSaldoInicial(true)) return false;
    if (hayParaImprimir_) return true;
    CargarMovimientosCuenta(true);
    return hayParaImprimir_;
}

// The mode letters are case-sensitive, and a mode not named here gets the last title. The suffix
// follows VencEmi, where any value but "V" counts as by issue: mode "H" with "E" gives "RESUMEN
// HISTORICO (x E M I S I O N)".
std::string MFRMVercuentacorriente::TituloImpresion() const {
    std::string t;
    if (modo_ == "C" || modo_ == "I")
        t = "RESUMEN DE CUENTA AL " + LOC_FechaTopeCbte.ddmmyyyy();
    else if (modo_ == "h" || modo_ == "H")
        t = "RESUMEN HISTORICO";
    else if (modo_ == "DC")
        t = "RESUMEN DISCRIMINADO POR MONEDAS + CONTABLE ";
    else
        t = "RESUMEN DISCRIMINADO POR MONEDAS ";
    return t + (VencEmi == "V" ? " (x V T O)" : " (x E M I S I O N)");
}

// LOC_FechaDesde holds the day before the first day of the period, so one day is added back for
// the reader: a stored 29/02/2024 prints as 01/03/2024.
std::string MFRMVercuentacorriente::PeriodoImpresion() const {
    std::string t = (VencEmi == "V" ? "Vencimientos desde el " : "Emitidos desde el ") +
                    resumen::SumarDias(LOC_FechaDesde, 1).ddmmyyyy();
    // An open period carries the kFinAbierto date internally; the text leaves the end out rather
    // than print it.
    if (LOC_FechaHasta.dateOnly() != resumen::kFinAbierto) t += " hasta el " + LOC_FechaHasta.ddmmyyyy();
    if (VencEmi == "V") t += "  -  Emitidos hasta el " + LOC_FechaTopeCbte.ddmmyyyy();
    return t;
}

// Gathers the report file, the listing call and the three heading texts into one request. It only
// builds: ImprimirResumen prints the result, and EnviarResumenPorEmail exports a copy of it.
reports::SolicitudReporte MFRMVercuentacorriente::SolicitudResumen() {
    reports::Reportes& r = reportes();
    // The order of the tests matters: "DC" picks its own layout whatever the currency, and only
    // then does LOC_MONEDA choose among the other three.
    std::string archivo = modo_ == "DC"                          ? "ResumenCuentaPorMonedaMasContable.rpt"
                          : LOC_MONEDA == resumen::kDiscriminada ? "ResumenCuentaPorMoneda.rpt"
                          : LOC_MONEDA == resumen::kMonedaLocal  ? "ResumenCuentaP.rpt"
                                                                 : "ResumenCuenta.rpt";
    // The listing's arguments, typed: the catalogue runs the call with them, never as SQL text.
    reports::ColeccionCampos valores;
    // Group 0 stands for all groups. The listing takes a range, so arguments 5 and 6 are the two
    // limits: the kAgrupacion constants for all groups, or the same number twice for a single one,
    // such as 3 and 3.
    const bool todas = LOC_Agrupacion == 0;
    reports::AgregarParametroReporte(valores, 1, "2", db::Value(UenCuenta));
    reports::AgregarParametroReporte(valores, 2, "3", db::Value(CodigoCuenta));
    // The stored date goes as it is, without the day that the printed texts add: the listing
    // receives the day before the period starts, the same value FiltroActual gives the screen
    // queries.
    reports::AgregarParametroReporte(valores, 3, "1", db::Value(yyyymmdd(LOC_FechaDesde)));
    reports::AgregarParametroReporte(valores, 4, "1", db::Value(yyyymmdd(LOC_FechaHasta)));
    reports::AgregarParametroReporte(
        valores, 5, "3", db::Value(todas ? resumen::kAgrupacionDesdeTodas : std::int32_t{LOC_Agrupacion}));
    reports::AgregarParametroReporte(
        valores, 6, "3", db::Value(todas ? resumen::kAgrupacionHastaTodas : std::int32_t{LOC_Agrupacion}));
    reports::AgregarParametroReporte(valores, 7, "1", db::Value(yyyymmdd(LOC_FechaTopeCbte)));
    std::string listado = "List_ResumenCuentaPorMonedas";
    // Only the single-currency listing takes a currency. For the discriminated one argument 8 is
    // left out and the numbering goes from 7 to 9, so the date basis is 9 in both.
    if (LOC_MONEDA != resumen::kDiscriminada) {
        listado = "List_ResumenCuenta";
        std::int16_t moneda = LOC_MONEDA;
        // kMonedaLocal is a choice on the form, not the currency code the listing needs, so the
        // code is looked up in the parameters. If that lookup throws, currency 1 is used and the
        // printout goes on.
        if (moneda == resumen::kMonedaLocal) {
            try {
                moneda = treasury::ParametroIE(s_, "PAR_GEN_MONEDAPESOS").toInt16();
            } catch (const std::exception&) {
                moneda = 1;
            }
        }
        reports::AgregarParametroReporte(valores, 8, "2", db::Value(moneda));
    }
    reports::AgregarParametroReporte(valores, 9, "1", db::Value(VencEmi));

    // These three are the texts of the layout, numbered apart from the listing's arguments: title,
    // period and currency description.
    reports::AgregarParametroReporte(r.GLO_ParametrosReporte, 1, "1", db::Value(TituloImpresion()));
    reports::AgregarParametroReporte(r.GLO_ParametrosReporte, 2, "1", db::Value(PeriodoImpresion()));
    reports::AgregarParametroReporte(r.GLO_ParametrosReporte, 3, "1", db::Value(LOC_DescripcionMoneda));

    reports::SolicitudReporte p;
    p.ArchivoReporte = r.RutaReporte(archivo);
    // The batch statements of "I", "H" and "D" go to the printer; the rest to the preview.
    p.Destino = modo_ == "I" || modo_ == "H" || modo_ == "D" ? "I" : "P";
    p.Copias = 1;
    // The request points to the shared parameter collection and does not own it, so that
    // collection must stay as filled until the report has run.
    p.Parametros = &r.GLO_ParametrosReporte;
    p.OrigenDatos = "OLEDB";
    p.TextoSQL = reports::ArmarExecReporte(listado, valores);
    p.Titulo = caption();
    return p;
}

// Checks that there is something to print, tries the mail, and prints if the mail did not take the
// statement. Exceptions end here, so in a batch one failing account does not stop the following
// ones.
void MFRMVercuentacorriente::ImprimirResumen() {
    // TieneMovimientosOSaldo only raises this flag; without the reset, the answer for the previous
    // account would carry over to this one.
    hayParaImprimir_ = false;
    // Becomes true only once ImprimirReporte has returned without throwing, so neither a mailed
    // statement nor a failed one sets the mailing label.
    bool impreso = false;
    try {
        if (!TieneMovimientosOSaldo()) {
            if (EsModoInteractivo())
                host().msgBox("La cuenta no posee movimientos ni saldo", ui::msg::Information, "Atención");
            return;
        }
        reports::SolicitudReporte pedido = SolicitudResumen();
        host().setScreenPointer(ui::MousePointer::Hourglass);
        if (EnviarResumenPorEmail(pedido) == SalidaResumen::Imprimir) {
            reports::ImprimirReporte(reportes(), pedido);
            impreso = true;
        }
    } catch (const std::exception&) {
        // The report window or the gateway said why. A statement that did not come out leaves its
        // label as it was: the label says the statement was issued on paper.
    }
    // Placed after the try block so that the hourglass is also removed when the report or the mail
    // throws.
    host().setScreenPointer(ui::MousePointer::Default);
    // The mailing label is for the statements that go by post: a mailed one gets none.
    if (impreso && modo_ == "I") MarcarEtiquetaMailing(true);
}

std::string MFRMVercuentacorriente::CuerpoEmailResumen() const {
    const std::string crlf = "\r\n";
    return "Estimado(a):  " + crlf + "Se adjunta Resumen de Cuenta del período " +
           resumen::SumarDias(LOC_FechaDesde, 1).ddmmyyyy() + " al " + LOC_FechaHasta.ddmmyyyy() +
           " en formato PDF." + crlf + crlf + "Por favor no responder a este correo." + crlf + crlf +
           "Atentamente" + crlf + crlf + s_.GLO_Empresa;
}

// Imprimir tells the caller to print the statement. Nada tells it that nothing is left to do,
// either because the mail went out or because a batch in "M" found no recipient.
MFRMVercuentacorriente::SalidaResumen MFRMVercuentacorriente::EnviarResumenPorEmail(
    const reports::SolicitudReporte& pedido) {
    // In a batch, "M" and "A" both try the mail and differ when the account has no recipients: "M"
    // leaves the statement out, "A" prints it. A mail that fails after that point is printed under
    // both.
    const documents::ServicioEmailCuenta& correo = documents::ServicioEmail();
    // Without the e-mail service every statement is printed; a batch mails only when asked to.
    if (!correo || s_.GLO_EnvioEmail != "S" ||
        (EsModoLote() && LOC_ImpresoraMail != "M" && LOC_ImpresoraMail != "A"))
        return SalidaResumen::Imprimir;
    std::string carpeta;
    if (!correo.CargarDestinatariosEmail(s_, UenCuenta, CodigoCuenta, "F", "RESUMEN_CUENTA", carpeta))
        return EsModoLote() && LOC_ImpresoraMail == "M" ? SalidaResumen::Nada : SalidaResumen::Imprimir;
    if (EsModoInteractivo()) {
        // The pointer goes back to normal while the question waits for an answer, and to the
        // hourglass again for the export and the sending.
        host().setScreenPointer(ui::MousePointer::Default);
        if (host().msgBox("La cuenta tiene posibilidad de recibir este Resumen de Cuenta vía email. Desea "
                          "enviarlo por este medio..?" +
                              kCR + kCR + "Si elije No, será visualizado normalmente por pantalla.",
                          ui::msg::YesNo + ui::msg::Question, "Atención") != ui::MsgResult::Yes)
            return SalidaResumen::Imprimir;
        host().setScreenPointer(ui::MousePointer::Hourglass);
    }
    documents::EnvioEmailCuenta envio;
    envio.uen = UenCuenta;
    envio.cuenta = CodigoCuenta;
    envio.idContacto = "RESUMEN_CUENTA";
    // The period the statement shows, from its first day.
    envio.archivo = "ResumenCuenta_" + guiones(resumen::SumarDias(LOC_FechaDesde, 1)) + "_al_" +
                    guiones(LOC_FechaHasta) + ".pdf";
    envio.asunto = "Envío de Resumen de Cuenta";
    // The body is also left in the session, and the envelope takes its text from there.
    s_.GLO_CuerpoEmail = CuerpoEmailResumen();
    envio.cuerpo = s_.GLO_CuerpoEmail;
    try {
        // Declared inside the try so that the work folder object lives through both the export and
        // the sending, which needs the exported file. It is destroyed on leaving the block, by
        // return or by exception.
        CarpetaTrabajoMail trabajo(os::localPath(carpeta), s_.GLO_NombrePC, "ResumenCuenta_");
        envio.carpeta = trabajo.ruta().string();
        // A copy is changed, not the request itself: if the mail fails, the caller still prints
        // with the original destination. Both share the parameter collection through the pointer.
        reports::SolicitudReporte pdf = pedido;
        pdf.Destino = "E";
        pdf.FormatoExportacion = reports::kFormatoPDF;
        pdf.DestinoExportacion = reports::kDestinoArchivo;
        pdf.ArchivoExportacion = (trabajo.ruta() / envio.archivo).string();
        reports::ImprimirReporte(reportes(), pdf);
        // A false result falls through to the final return, so a mail that was not sent ends as a
        // printed statement, just as an exception does.
        if (correo.EnviarEmailCuenta(s_, envio)) return SalidaResumen::Nada;
    } catch (const std::exception&) {
        // The export or the mail failed after saying why: the statement is printed instead.
    }
    return SalidaResumen::Imprimir;
}

// Walks the selected accounts and prints each through the form's own members, as if it had been
// opened for that account. MostrarCuentaImprimiendo and MarcarEtiquetaMailing read the current row
// of RDO_Maestrocuentas, so nothing called inside the loop may move that cursor. The form is left
// through SCMDSalir_Click, with or without accounts.
void MFRMVercuentacorriente::ProcesarLote() {
    MFRMImprimiendo.refresh();
    if (modo_ != "H") MLBLVencido.setCaption("Vencido al " + s_.GLO_FechaResto.ddmmyyyy());
    if (RDO_Maestrocuentas.recordCount() == 0) {
        SPANImprimiendo.setCaption("No existe ninguna cuenta con los parámetros seleccionados");
        MFRMImprimiendo.refresh();
        SCMDSalir_Click();
        return;
    }
    for (RDO_Maestrocuentas.moveFirst(); !RDO_Maestrocuentas.eof(); RDO_Maestrocuentas.moveNext()) {
        const db::Value uen = RDO_Maestrocuentas["MAE_CODIGOUEN"];
        const db::Value cuenta = RDO_Maestrocuentas["MAE_CODIGO"];
        if (modo_ != "H") {
            // The label is cleared before the mark is tested, so a skipped account ends without
            // one too. Only a statement that is printed in mode "I" sets it again.
            MarcarEtiquetaMailing(false);
            if (!business::TieneMarcaCuenta(s_, uen.isNull() ? std::int16_t{0} : uen.toInt16(),
                                            cuenta.toInt32Or(0), kMarcaResumen))
                continue;
        }
        // FiltroActual, the listing arguments and the mail recipients all take the account from
        // these two members, so they must be set before ImprimirResumen. A null unit or account
        // counts as 0.
        UenCuenta = uen.isNull() ? std::int16_t{0} : uen.toInt16();
        CodigoCuenta = cuenta.toInt32Or(0);
        MostrarCuentaImprimiendo();
        hayParaImprimir_ = true;
        ImprimirResumen();
    }
    SCMDSalir_Click();
}

void MFRMVercuentacorriente::MostrarCuentaImprimiendo() {
    SPANImprimiendo.setCaption("     Uen: " + RDO_Maestrocuentas["MAE_CODIGOUEN"].toText() + kCR + kCR +
                               "     Cuenta: " + RDO_Maestrocuentas["MAE_CODIGO"].toText() + kCR + kCR +
                               "     " + RDO_Maestrocuentas["MAE_RAZONSOCIAL"].toText());
    MFRMImprimiendo.refresh();
}

// Sets or clears the label of the account on the current row. A failure does not reach the caller:
// a false result and an exception both end in the message below, and the batch goes on.
void MFRMVercuentacorriente::MarcarEtiquetaMailing(bool marca) {
    const db::Value uen = RDO_Maestrocuentas["MAE_CODIGOUEN"];
    const db::Value cuenta = RDO_Maestrocuentas["MAE_CODIGO"];
    bool hecho = false;
    try {
        // The leading ? in the call is the procedure's return value, so the five arguments are
        // numbered from 1 to 5.
        s_.ElQuery =
            data::rdoQuery(*s_.Graba_conexion, "{?=CALL Modi_MaestroEtiquetas(?,?,?,?,?)}", *s_.Catalogo);
        s_.ElQuery(1).Value = db::Value(uen.isNull() ? std::int16_t{0} : uen.toInt16());
        s_.ElQuery(2).Value = db::Value(cuenta.toInt32Or(0));
        s_.ElQuery(3).Value = db::Value(marca);
        s_.ElQuery(4).Value = db::Value("R");
        s_.ElQuery(5).Value = db::Value(std::int16_t{0});
        s_.ProcesoGrabacion = "Modi_MaestroEtiquetas";
        db::Value resultado;
        hecho = data::GrabarSP(s_, resultado, true);
    } catch (const std::exception&) {
        hecho = false;
    }
    if (hecho) return;
    const std::string cuentaTexto = "(" + os::Trim(uen.toText()) + "-" + os::Trim(cuenta.toText()) + ") " +
                                    os::Trim(RDO_Maestrocuentas["MAE_RAZONSOCIAL"].toText());
    // The two texts follow from when each call is made: the label is set after the statement has
    // been printed, so it asks for a mark by hand, and cleared before printing, so it warns that
    // the statement may be missing.
    const std::string texto =
        marca ? "No se pudo generar la etiqueta para el mailing en la cuenta :" + kCR + cuentaTexto + kCR +
                    kCR +
                    "Como el resumen de cuenta se ha generado de todas maneras, marque esta cuenta a mano al "
                    "momento de generar el mailing."
              : "Es posible que por el error producido, no se genere el resumen para la cuenta " + kCR +
                    cuentaTexto + kCR + kCR + "Verifique al emitir el mailing.";
    host().msgBox(texto, ui::msg::Exclamation, "Atención");
}

void MFRMVercuentacorriente::mnu_Asientocontable_Click() {
    try {
        if (!permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), "mnu_Asientocontable", 0))
            return;
        // The journal-entry view belongs to the manual journal entries: until it is there, say so.
        if (!forms::EstaRegistrado("MFRMNovedadesasientos")) {
            forms::AvisarFuncionNoDisponible(host());
            return;
        }
        // Must come before the lookup below: it copies the key of the row into the session and
        // into sucursalElegida_ and caratulaElegida_, which are the arguments of that call. The
        // opening row has no voucher and ends the action here.
        if (!LeerClaveFila(FSPRCuentascorrientes.activeRow())) return;
        std::int16_t sucursalAsiento = 0;
        const std::int32_t asiento = treasury::ObtenerAsientoComprobante(
            s_, sucursalElegida_, caratulaElegida_, s_.GLO_TipoComprobante, s_.GLO_CodigoComprobante,
            s_.GLO_LetraComprobante, s_.GLO_SucursalComprobante, s_.GLO_NumeroComprobante,
            s_.GLO_FechaComprobante, UenCuenta, CodigoCuenta, sucursalAsiento, true);
        // sucursalAsiento is filled by the lookup and identifies the entry together with its
        // number. When the number is not positive, no form is opened.
        if (asiento > 0) {
            forms::Apertura a{s_, "MFRMNovedadesasientos"};
            a.llamador = this;
            a.propiedades = {{"Action", db::Value(std::int16_t{4})},
                             {"PrimeraActivacion", db::Value(true)},
                             {"GS_Cla_ASE_SUCURSAL", db::Value(sucursalAsiento)},
                             {"GS_Cla_ASE_NUMEROASIENTOINT", db::Value(std::to_string(asiento))},
                             {"ScmdAceptar.Enabled", db::Value(false)}};
            forms::AbrirFormularioOAvisar(a);
        }
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
    // Reached after an error as well, so the keyboard returns to the grid; the early returns above
    // skip it.
    if (FSPRCuentascorrientes.canTakeFocus()) FSPRCuentascorrientes.setFocus();
}

void MFRMVercuentacorriente::SCMDCancelar_Click() {
    hide();
}

}  // namespace accounts
