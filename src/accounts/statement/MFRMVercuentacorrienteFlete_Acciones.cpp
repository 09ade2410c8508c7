// The freight statement's prints (the statement report in the chosen currency or discriminated, and
// the grid as it is shown), the journal entry of a movement and the movement actions it shares with
// the account statement. Each action prepares the document key and the other form's properties,
// opens it by name and rebuilds the freight statement where the account statement rebuilds its own.
#include "accounts/analyses/EncabezadoListado.h"
#include "accounts/statement/ListadosCuentaCorriente.h"
#include "accounts/statement/MFRMVercuentacorrienteFlete.h"
#include "database/procedures/ConsultaResumen.h"
#include "forms/Aperturas.h"
#include "platform/os/Text.h"
#include "reports/ImprimirReporte.h"
#include "reports/Reportes.h"
#include "security/Permisos.h"
#include "treasury/library/Asientos.h"
#include "treasury/library/Parametros.h"

#include <exception>

namespace accounts {

namespace {

using db::Value;

// Shown by MNUModificarfechavto_Click when the statement is in a mode other than "C", so the user
// learns why nothing opened.
constexpr const char* kSoloVisualizacion = "Servicio disponible solo desde la opción 'Visualización Resúmen'";
// Written into the description column of the total row that SCMDImprimirAmbasOpciones_Click adds
// for the print. The spaces are part of the printed layout, so trimming them moves the text.
constexpr const char* kSaldoTotal = "         S A L D O    T O T A L ";

}  // namespace

// Sets the captions and ties each menu entry and button to its handler; no action runs from here.
// The handlers share the session: the GLO_*Comprobante fields carry the voucher key, GLO_Respuesta
// brings back a form's answer and GLO_Modo tells an opened form its mode. That is why many
// handlers reset GLO_Respuesta before opening something and put GLO_Modo back to modo_ afterwards.
void MFRMVercuentacorrienteFlete::PrepararAcciones() {
    mnuNotasdeajustes.setCaption("Notas de Ajustes");
    mnuNotacreditoventa.setCaption("Nota &Crédito Venta");
    mnuNotadebitoventa.setCaption("Nota &Débito Venta");
    mnuSeparadorNotas.setCaption("-");
    mnuNotacreditocompra.setCaption("Nota C&rédito Compra");
    mnuNotadebitocompra.setCaption("Nota D&ébito Compra");
    MNUApertura.setCaption("Apertura");
    MNUAltaapertura.setCaption("&Alta");
    MNUBajaapertura.setCaption("&Baja");
    MNUModificacionapertura.setCaption("&Modificación");
    MNUConsultasvarias.setCaption("&Consultas Varias");
    mnu_Cuentacorrienteencereal.setCaption("C&uenta Corriente en Cereal");
    MNUCCCServicios.setCaption("&Servicios");
    MNUCCCAcopio.setCaption("&Acopio");
    MNUCCCOtros.setCaption("&Otros");
    MNUConsultasvariaspendientes.setCaption("&Pendientes");
    MNUPendientesderemitir.setCaption("&Remitir");
    MNUPendientesdefacturar.setCaption("&Facturar");
    MNUPendientesnc.setCaption("&Notas de Credito");
    // The sale and purchase entries repeat under Remitir, Facturar and Notas de Credito, so the
    // parent menu alone tells the user which listing will be printed.
    for (ui::MenuItem* m : {&MNUPendienteremitirventa, &MNUPendientefacturarventa, &MNUPendientencventa})
        m->setCaption("Venta");
    for (ui::MenuItem* m : {&MNUPendienteremitircompra, &MNUPendientefacturarcompra, &MNUPendientenccompra})
        m->setCaption("Compra");
    MNUPendientesdeservicios.setCaption("&Servicios");
    MNUObligaciones.setCaption("&Obligaciones");
    MNUImprimir.setCaption("&Imprimir");
    MNUImprimirenlamonedaseleccionada.setCaption("En la Moneda &Seleccionada");
    MNUImprimirdiscriminadopormonedas.setCaption("&Discriminado por Monedas");
    // These are the parents of popup menus, hidden so that they do not show as a menu bar.
    // SCMDAjustes, SCMDApertura and SCMDConsultasVarias bring up the first three through
    // popupMenu.
    for (ui::MenuItem* m : {&mnuNotasdeajustes, &MNUApertura, &MNUConsultasvarias, &MNUImprimir})
        m->setVisible(false);

    // The print buttons and the matching menu entries run the same handlers, so both routes pass
    // the same permission checks.
    SCMDImprimir.onClick = [this] { SCMDImprimir_Click(); };
    SCMDImprimirDiscriminado.onClick = [this] { SCMDImprimirDiscriminado_Click(); };
    SCMDImprimirAmbasOpciones.onClick = [this] { SCMDImprimirAmbasOpciones_Click(); };
    MNUImprimirenlamonedaseleccionada.onClick = [this] { SCMDImprimir_Click(); };
    MNUImprimirdiscriminadopormonedas.onClick = [this] { SCMDImprimirDiscriminado_Click(); };
    mnu_Asientocontable.onClick = [this] { mnu_Asientocontable_Click(); };
    mnuModificardescripcion.onClick = [this] { mnuModificardescripcion_Click(); };
    MNUVencimientosdelcomprobante.onClick = [this] { MNUVencimientosdelcomprobante_Click(); };
    MNUModificarfechavto.onClick = [this] { MNUModificarfechavto_Click(); };
    SCMDAjustes.onClick = [this] { SCMDAjustes_Click(); };
    // The first argument is the permission key, the second the form to open, the third the voucher
    // code; the final flag is true for sales and false for purchases. A mismatch between form and
    // flag would open one side's form with the other side's data.
    mnuNotacreditoventa.onClick = [this] {
        AbrirNota("mnuNotacreditoventa", "MFRMVentasAjustes", "NCRE", true);
    };
    mnuNotadebitoventa.onClick = [this] {
        AbrirNota("mnuNotadebitoventa", "MFRMVentasAjustes", "NDEB", true);
    };
    mnuNotacreditocompra.onClick = [this] {
        AbrirNota("mnuNotacreditocompra", "MFRMComprasAjustes", "NCRE", false);
    };
    mnuNotadebitocompra.onClick = [this] {
        AbrirNota("mnuNotadebitocompra", "MFRMComprasAjustes", "NDEB", false);
    };
    SCMDApertura.onClick = [this] { SCMDApertura_Click(); };
    // The letter is the mode handed to the opening-balance form and the suffix goes with it as
    // text, so the two must be changed together.
    MNUAltaapertura.onClick = [this] { AbrirApertura("A", " (Alta)"); };
    MNUBajaapertura.onClick = [this] { AbrirApertura("B", " (Baja)"); };
    MNUModificacionapertura.onClick = [this] { AbrirApertura("M", " (Modificación)"); };
    SCMDConsultasVarias.onClick = [this] { SCMDConsultasVarias_Click(); };
    // The number is the movement type: 1 for Acopio, 2 for Servicios, 3 for Otros. Otros passes no
    // key, so it relies on the SCMDConsultasVarias check made before the menu is shown.
    MNUCCCAcopio.onClick = [this] { AbrirCtaCteCereal("MNUCCCAcopio", 1); };
    MNUCCCServicios.onClick = [this] { AbrirCtaCteCereal("MNUCCCServicios", 2); };
    MNUCCCOtros.onClick = [this] { AbrirCtaCteCereal(nullptr, 3); };
    // The first letter follows the parent menu (R for Remitir, F for Facturar, C for Notas de
    // Credito) and the second code follows the side (NV for Venta, NP for Compra). Facturar under
    // Compra therefore calls with "F" and "NP".
    MNUPendienteremitirventa.onClick = [this] { ImprimirPendientes("R", "NV"); };
    MNUPendienteremitircompra.onClick = [this] { ImprimirPendientes("R", "NP"); };
    MNUPendientefacturarventa.onClick = [this] { ImprimirPendientes("F", "NV"); };
    MNUPendientefacturarcompra.onClick = [this] { ImprimirPendientes("F", "NP"); };
    MNUPendientencventa.onClick = [this] { ImprimirPendientes("C", "NV"); };
    MNUPendientenccompra.onClick = [this] { ImprimirPendientes("C", "NP"); };
    MNUPendientesdeservicios.onClick = [this] { MNUPendientesdeservicios_Click(); };
    MNUObligaciones.onClick = [this] { MNUObligaciones_Click(); };
}

// A check that cannot read refuses; the check shows its own message.
bool MFRMVercuentacorrienteFlete::Permitido(const char* clave) {
    // The key is looked up under this form's name(), so the same key in the account statement is a
    // separate permission. Denied and failed checks both come back as false, and callers only have
    // to stop.
    try {
        return permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), clave, 0);
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
        return false;
    }
}

// ---- prints

std::string MFRMVercuentacorrienteFlete::TituloImpresion() const {
    // Only mode "C" has a cut-off date in its title. The text serves twice in SCMDImprimir_Click,
    // as the report's first parameter and as the request's title.
    return modo_ == "C" ? "RESUMEN DE CUENTA AL " + LOC_FechaTopeCbte.ddmmyyyy() : "RESUMEN HISTORICO";
}

// Builds the due-date line under the title. The printed start is the day after LOC_FechaDesde:
// with 31 March stored, the line reads from 1 April. Without a valid start the line is empty, even
// if an end date is set.
std::string MFRMVercuentacorrienteFlete::PeriodoImpresion() const {
    if (!LOC_FechaDesde.valid()) return {};
    std::string t = "Vencimientos desde el " + resumen::SumarDias(LOC_FechaDesde, 1).ddmmyyyy();
    // kFinAbierto stands for no end date, so it is left out of the text instead of being printed
    // as a real day. The comparison uses dateOnly() so that a time of day cannot hide the match.
    if (LOC_FechaHasta.valid() && LOC_FechaHasta.dateOnly() != resumen::kFinAbierto)
        t += " hasta el " + LOC_FechaHasta.ddmmyyyy();
    return t;
}

// The account's statement report by due date, in the currency mode of the moment; the freight
// vouchers are not part of it. There is no mail and no check for movements.
void MFRMVercuentacorrienteFlete::SCMDImprimir_Click() {
    // The key is asked for in modes "C" and "h", the same two modes that get destination "P"
    // below. SCMDImprimirDiscriminado_Click also passes through here, so in those modes its user
    // needs both keys.
    if ((modo_ == "C" || modo_ == "h") && !Permitido("SCMDImprimir")) return;
    // Set after the permission check, so a refusal returns with the normal pointer. The catch
    // below swallows the exception, which lets the last line restore the pointer after a failed
    // print too.
    host().setScreenPointer(ui::MousePointer::Hourglass);
    try {
        reports::Reportes& r = reportes();
        // The layout follows moneda_: discriminated, local currency, or one other currency. The
        // same moneda_ goes into the listing's arguments, so the layout and the rows it receives
        // stay matched.
        const std::string archivo = moneda_ == resumen::kDiscriminada  ? "ResumenCuentaPorMoneda.rpt"
                                    : moneda_ == resumen::kMonedaLocal ? "ResumenCuentaP.rpt"
                                                                       : "ResumenCuenta.rpt";
        // The inner try keeps a failed parameter read from cancelling the report: pesos then stays
        // at 1.
        std::int16_t pesos = 1;
        try {
            pesos = treasury::ParametroIE(s_, "PAR_GEN_MONEDAPESOS").toInt16();
        } catch (const std::exception&) {
            // Without the parameter row the local currency is the first one.
        }
        // Dates that are not set become the widest range, from kInicioHistorico to kFinAbierto,
        // and a missing cut-off becomes the session's date. The listing gets LOC_FechaDesde
        // itself, not the following day that the heading shows.
        const db::DateTime desde = LOC_FechaDesde.valid() ? LOC_FechaDesde : resumen::kInicioHistorico;
        const db::DateTime hasta = LOC_FechaHasta.valid() ? LOC_FechaHasta : resumen::kFinAbierto;
        const db::DateTime tope =
            LOC_FechaTopeCbte.valid() ? LOC_FechaTopeCbte : s_.GLO_FechaResto.dateOnly();
        const ListadoResumen listado = ArgumentosResumenCuenta(UenCuenta, CodigoCuenta, desde, hasta,
                                                               LOC_Agrupacion, tope, moneda_, pesos, "V");
        // Title and period are parameters 1 and 2 of the report. They must be in the collection
        // before ImprimirReporte runs, because the request below holds only a pointer to it.
        reports::AgregarParametroReporte(r.GLO_ParametrosReporte, 1, "1", Value(TituloImpresion()));
        reports::AgregarParametroReporte(r.GLO_ParametrosReporte, 2, "1", Value(PeriodoImpresion()));
        reports::SolicitudReporte p;
        p.ArchivoReporte = r.RutaReporte(archivo);
        p.Destino = modo_ == "C" || modo_ == "h" ? "P" : "I";
        p.Copias = 1;
        p.Parametros = &r.GLO_ParametrosReporte;
        p.OrigenDatos = "OLEDB";
        // The listing's arguments are typed values: the catalogue runs the call with them, never as SQL.
        p.TextoSQL = reports::ArmarExecReporte(listado.procedimiento, listado.valores);
        p.Titulo = TituloImpresion();
        reports::ImprimirReporte(r, p);
    } catch (const std::exception&) {
        // The report window said why.
    }
    host().setScreenPointer(ui::MousePointer::Default);
}

// Reuses the normal print by switching moneda_ to the discriminated value for one call.
// SCMDImprimir_Click catches its report errors itself, so the line that restores the chosen
// currency is still reached after a failed print.
void MFRMVercuentacorrienteFlete::SCMDImprimirDiscriminado_Click() {
    if (!Permitido("SCMDImprimirDiscriminado")) return;
    // One discriminated print: the chosen currency stays for the next one.
    const std::int16_t elegida = moneda_;
    moneda_ = resumen::kDiscriminada;
    SCMDImprimir_Click();
    moneda_ = elegida;
}

// The grid as it is shown, under the company's heading, with its total; the total rows go with the
// print: the statement is read again after it.
void MFRMVercuentacorrienteFlete::SCMDImprimirAmbasOpciones_Click() {
    if (!Permitido("SCMDImprimirAmbasOpciones")) return;
    ui::Grid& g = FSPRCuentascorrientes;
    // An empty DatosListado is handed over as the fallback, so a failed read of the company data
    // need not stop the print.
    const DatosListado datos =
        forms::ConManejoError(host(), DatosListado{}, [this] { return LeerDatosListado(s_); });
    // The slash sequences and the results of CodigoFuente are print codes inside the text, so
    // their order decides which font applies to which part: the 14-point title first, then Arial 8
    // for what follows.
    g.setPrintHeader(EncabezadoEmpresa(datos, s_.GLO_FechaResto.ddmmyyyy()) + "/n/n" +
                     CodigoFuente("Times New Roman", 14, true) + "/cRESUMEN DE CUENTA/n/n/n" +
                     CodigoFuente("Arial", 8));
    g.setPrintFooter("/n/n" + CodigoFuente("Arial", 10, false, true) + "/rPágina /p");
    // The closing balance is the balance cell of the last row, so it must be read before rows are
    // added. An empty grid gives an empty text.
    const std::string saldo = g.maxRows() > 0 ? g.text(g.maxRows(), ColFleSaldo) : std::string();
    g.setBold(ui::Block::rows(0, 0), true);
    const int filas = g.maxRows();
    // Three rows are added and the total goes in the second, leaving a blank row on either side.
    // With 10 movements the grid grows to 13 rows, the total is in row 12, and rows 11 and 13 stay
    // empty.
    g.setMaxRows(filas + 3);
    const int total = filas + 2;
    g.setText(total, ColFleDescripcion, kSaldoTotal);
    g.setText(total, ColFleSaldo, saldo);
    g.setBold(ui::Block::rows(total, total), true);
    g.print();
    // The added rows match no movement, so the grid is emptied completely and RefrescarResumen
    // fills it again. Leaving them would let the user pick a total row as if it were a voucher.
    g.setBold(ui::Block::all(), false);
    g.clear(ui::Block::all());
    g.setMaxRows(0);
    RefrescarResumen();
    VolverAGrilla();
}

// ---- journal entry

void MFRMVercuentacorrienteFlete::mnu_Asientocontable_Click() {
    try {
        if (!Permitido("mnu_Asientocontable")) return;
        // The journal-entry view belongs to the manual journal entries: until it is there, say so.
        if (!forms::EstaRegistrado("MFRMNovedadesasientos")) {
            forms::AvisarFuncionNoDisponible(host());
            return;
        }
        // Fills the session's GLO_*Comprobante fields as well as sucursalElegida_ and
        // caratulaElegida_, which the lookup below reads. It must come first, or the search would
        // use the key of an earlier row.
        if (!LeerClaveFilaFlete()) return;
        std::int16_t sucursalAsiento = 0;
        const std::int32_t asiento = treasury::ObtenerAsientoComprobante(
            s_, sucursalElegida_, caratulaElegida_, s_.GLO_TipoComprobante, s_.GLO_CodigoComprobante,
            s_.GLO_LetraComprobante, s_.GLO_SucursalComprobante, s_.GLO_NumeroComprobante,
            s_.GLO_FechaComprobante, s_.GLO_UenCuentaComprobante, s_.GLO_CodigoCuentaComprobante,
            sucursalAsiento);
        // When the voucher has no journal entry the number is not positive; no form opens and the
        // focus just goes back to the grid.
        if (asiento > 0) {
            forms::Apertura a{s_, "MFRMNovedadesasientos"};
            a.llamador = this;
            // The entry opens with its accept button disabled. The branch travels as a 16-bit
            // number and the entry number as text, under the property names the form is given.
            a.propiedades = {{"Action", Value(std::int16_t{4})},
                             {"PrimeraActivacion", Value(true)},
                             {"GS_Cla_ASE_SUCURSAL", Value(sucursalAsiento)},
                             {"GS_Cla_ASE_NUMEROASIENTOINT", Value(std::to_string(asiento))},
                             {"SCMDAceptarEnabled", Value(false)}};
            forms::AbrirFormularioOAvisar(a);
        }
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
    VolverAGrilla();
}

// ---- actions on one movement

void MFRMVercuentacorrienteFlete::mnuModificardescripcion_Click() {
    ui::Grid& g = FSPRCuentascorrientes;
    // The row is taken once, before the form opens, so the new text goes back to the row whose key
    // was read even if the active row changes meanwhile.
    const int fila = g.activeRow();
    // The permission comes first, so a refused user does not change the voucher key held in the
    // session.
    if (Permitido("mnuModificardescripcion") && LeerClaveFilaFlete()) {
        forms::Apertura a{s_, "MFRMModificacionDescripcionVtos"};
        a.llamador = this;
        a.propiedades = {{"MLBLVencimiento", Value(g.text(fila, ColFleComprobante))},
                         {"MLBLDescripcion", Value(g.text(fila, ColFleDescripcion))},
                         {"LOC_CodigoCtaCte", Value(codigoCtaCteElegido_)},
                         {"LOC_Cuota", Value(std::int32_t{cuotaElegida_})},
                         {"PrimeraActivacion", Value(true)}};
        // Cleared before opening, because a true left by an earlier action would look like an
        // accepted change.
        s_.GLO_Respuesta = Value(false);
        if (forms::AbrirFormularioOAvisar(a) && s_.GLO_Respuesta.toBoolOr(false)) {
            // The row shows the new text at once; the statement is not read again.
            auto it = a.resultado.find("FTXTDescripcion");
            if (it != a.resultado.end()) {
                g.setText(fila, ColFleDescripcion, it->second.toText());
                // Grid row 1 is renglones_[0], hence the minus one: row 5 updates renglones_[4].
                // The cell and the stored line are changed together so that they keep the same
                // text.
                renglones_[static_cast<std::size_t>(fila - 1)].detalle = it->second.toText();
            }
        }
    }
    VolverAGrilla();
}

void MFRMVercuentacorrienteFlete::MNUVencimientosdelcomprobante_Click() {
    if (Permitido("MNUVencimientosdelcomprobante") && LeerClaveFilaFlete()) {
        forms::Apertura a{s_, "MFRMVervtosdeuncomprobante"};
        a.llamador = this;
        // The caption suffix is GLO_Respuesta as it stands after LeerClaveFilaFlete, so the key
        // has to be read before this list is built.
        a.propiedades = {{"PrimeraActivacion", Value(true)},
                         {"SufijoCaption", Value("   " + s_.GLO_Respuesta.toText())}};
        forms::AbrirFormularioOAvisar(a);
    }
    VolverAGrilla();
}

// Carriers' due dates are changed by their own staff: no permission key and no supervisor here.
void MFRMVercuentacorrienteFlete::MNUModificarfechavto_Click() {
    if (!LeerClaveFilaFlete()) return;
    if (modo_ != "C") {
        host().msgBox(kSoloVisualizacion, ui::msg::Exclamation, "Atención");
        return;
    }
    forms::Apertura a{s_, "MFRMModificacionFechaVto"};
    a.llamador = this;
    // The form is opened with GLO_Modo at "M", and the statement's own mode is put back straight
    // afterwards. Without that, later actions would see "M" as the mode.
    s_.GLO_Modo = "M";
    a.propiedades = {{"PrimeraActivacion", Value(true)},
                     {"LOC_ClaveCuotaComprobante", Value(cuotaElegida_)},
                     {"LOC_CodigoCtaCte", Value(static_cast<std::int16_t>(codigoCtaCteElegido_))}};
    forms::AbrirFormularioOAvisar(a);
    s_.GLO_Modo = modo_;
    // The form's result is not examined: the statement is read again whether or not a date was
    // changed.
    RefrescarResumen();
}

void MFRMVercuentacorrienteFlete::SCMDAjustes_Click() {
    if (!Permitido("SCMDAjustes")) return;
    // The note forms report through GLO_Respuesta, read as soon as popupMenu returns. Starting
    // from false means that closing the menu without a choice only returns the focus.
    s_.GLO_Respuesta = Value(false);
    popupMenu(mnuNotasdeajustes);
    if (s_.GLO_Respuesta.toBoolOr(false))
        RefrescarResumen();
    else
        VolverAGrilla();
}

void MFRMVercuentacorrienteFlete::AbrirNota(const char* clave, const char* formulario, const char* codigo,
                                            bool venta) {
    // Second check, for the single note, after the SCMDAjustes one that allowed the menu. A user
    // can therefore see the menu and still be refused one of its entries.
    if (!Permitido(clave)) return;
    // GLO_Modo goes back to the statement's mode only when AbrirNotaAjuste returns true. The
    // statement is not rebuilt here; SCMDAjustes_Click does that once the menu is done.
    if (AbrirNotaAjuste(CuentaActual(), formulario, codigo, venta)) s_.GLO_Modo = modo_;
}

void MFRMVercuentacorrienteFlete::SCMDApertura_Click() {
    if (!Permitido("SCMDApertura")) return;
    // Cleared so that a code left by an earlier voucher cannot decide the branch below. The result
    // of the key read is ignored on purpose of the flow: with no readable row the code stays empty
    // and the action goes on to Alta.
    s_.GLO_CodigoComprobante.clear();
    LeerClaveFilaFlete();
    // A row with code "SA" offers Alta, Baja and Modificación; on other rows there is nothing to
    // remove or modify, so Alta opens directly.
    if (os::Trim(s_.GLO_CodigoComprobante) == "SA") {
        popupMenu(MNUApertura);
        return;
    }
    AbrirApertura("A", " (Alta)");
}

// Common end of the three opening-balance entries and of the direct Alta. It restores GLO_Modo
// without looking at a result, and rebuilds the statement only in mode "C".
void MFRMVercuentacorrienteFlete::AbrirApertura(const char* modo, const char* sufijo) {
    AbrirSaldoApertura(CuentaActual(), modo, sufijo, cuotaElegida_);
    s_.GLO_Modo = modo_;
    if (modo_ == "C") RefrescarResumen();
}

void MFRMVercuentacorrienteFlete::SCMDConsultasVarias_Click() {
    if (!Permitido("SCMDConsultasVarias")) return;
    popupMenu(MNUConsultasvarias);
    VolverAGrilla();
}

void MFRMVercuentacorrienteFlete::AbrirCtaCteCereal(const char* clave, std::int16_t tipoMovimiento) {
    // A null key means that the entry has no permission of its own, and the check is skipped.
    if (clave && !Permitido(clave)) return;
    // The accounts:: prefix is required: inside the class the plain name finds this member, which
    // hides the free function of the same name.
    if (accounts::AbrirCtaCteCereal(CuentaActual(), tipoMovimiento)) s_.GLO_Modo = modo_;
}

void MFRMVercuentacorrienteFlete::ImprimirListado(const char* listado, const std::string& archivo,
                                                  const reports::ColeccionCampos& valores) {
    ImprimirListadoCuenta(s_, host(), reportes(), caption(), listado, archivo, valores);
}

void MFRMVercuentacorrienteFlete::ImprimirPendientes(const char* tipo, const char* lado) {
    // The final "A" is fixed for the freight statement; the account statement passes "B" in the
    // same place.
    ImprimirPendientesCuenta(CuentaActual(), reportes(), caption(), tipo, lado, "A");
}

void MFRMVercuentacorrienteFlete::MNUPendientesdeservicios_Click() {
    AbrirServiciosPendientes(CuentaActual());
}

CuentaMostrada MFRMVercuentacorrienteFlete::CuentaActual() {
    // Built anew on each call, so an action gets the selectors' values of that moment, next to the
    // UenCuenta and CodigoCuenta held by the form. The values are matched by position, so their
    // order must follow the members of CuentaMostrada.
    return {s_, *this, FPLIUen.value(), FPLICuenta.value(), FTXTNombre.text(), UenCuenta, CodigoCuenta};
}

// The chosen currency entry's code as it is, in the listing and in the report's first parameter.
void MFRMVercuentacorrienteFlete::MNUObligaciones_Click() {
    // With nothing selected the index is negative, and itemData is not asked; the code is then 0.
    // Both arguments below carry the same number, so an entry of -1 is passed as -1 twice.
    const long elegida = MCBXMoneda.listIndex() < 0 ? 0 : MCBXMoneda.itemData(MCBXMoneda.listIndex());
    ImprimirObligacionesCuenta(CuentaActual(), reportes(), caption(), elegida,
                               static_cast<std::int32_t>(elegida));
}

}  // namespace accounts
