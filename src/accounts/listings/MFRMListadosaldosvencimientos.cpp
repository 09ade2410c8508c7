/*
 * Lists or exports the obligations falling due in a period for a range of accounts, from the
 * current accounts or from pending orders. InicializarObligaciones loads the choices once per
 * showing and may lock the form into export mode. SCMDImprimir_Click validates the selection and
 * then either calls ExportarCobranzas or Imprimir. SeleccionObligaciones is the one reading of the
 * controls that the export, the procedure arguments and the report heading share. For pending
 * orders, PrepararObligacionesPorPedido must first fill LST_OBLIGACIONESPORPEDIDO for this
 * subsystem and PC, and the report is run after that.
 */
#include "accounts/listings/MFRMListadosaldosvencimientos.h"

#include "business/CuentasAlertas.h"
#include "business/Monedas.h"
#include "business/ValidadoresCodigo.h"
#include "data/FuncionesAPIs.h"
#include "data/config/SistemaIni.h"
#include "forms/Aperturas.h"
#include "forms/Validacion.h"
#include "platform/db/Catalogue.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <map>
#include <optional>
#include <string>

namespace accounts {

namespace {

using db::Value;

// Blank text, text without a leading number and a number too large for an int all give 0, so
// callers need no error path of their own.
std::int32_t enteroDe(const ui::Edit& e) {
    try {
        return e.value().empty() ? 0 : std::stoi(e.value());
    } catch (const std::exception&) {
        return 0;
    }
}

// UEN as "0000" followed by the account as "000000": the order the range is compared in.
std::string claveCuenta(std::int32_t uen, std::int32_t cuenta) {
    char b[16];
    // The fixed width makes text order equal numeric order: UEN 12, account 345 gives
    // "0012000345". This holds for the ranges the boxes are set to, 0 to 99 and 0 to 999999.
    std::snprintf(b, sizeof b, "%04d%06d", uen, cuenta);
    return b;
}

// The same day `meses` months later, or the month's last day when it is shorter.
db::DateTime sumarMeses(const db::DateTime& d, int meses) {
    // Months are counted from zero here so that division gives the years to carry. 30 November
    // plus 3 months gives m = 13, so one year is added and m becomes 2, February, where the day is
    // cut to 28 or 29. `meses` must not be negative, since division and remainder truncate towards
    // zero.
    int m = d.month - 1 + meses;
    const int y = d.year + m / 12;
    m = m % 12 + 1;
    static const int kDias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool bisiesto = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    const int ultimo = m == 2 && bisiesto ? 29 : kDias[m - 1];
    return db::DateTime::date(y, m, d.day < ultimo ? d.day : ultimo);
}

// Halves go to the even digit: 0.125 gives 0.12 and 0.375 gives 0.38.
double redondeo2(double x) {
    return db::roundHalfEven(x, 2);
}

// A date of the pending lines, as a date or as the text of one.
db::Value fechaPendiente(const db::Value& v) {
    // A null passes through, and the group it belongs to is later dropped for lack of a first due
    // date. A text that is no date throws, which ends the whole preparation before its commit.
    if (v.isNull() || v.type() == db::Type::Date) return v;
    std::optional<db::DateTime> d = db::DateTime::parse(v.toText());
    if (!d) throw db::ConversionError("fecha inválida en los pendientes: " + v.toText());
    return db::Value(d->dateOnly());
}

// What the listing covers, for its heading: its due dates, its accounts, its side, its grouping and
// classifier.
std::string alcanceObligaciones(const MFRMListadosaldosvencimientos& f) {
    // Reading the selection through SeleccionObligaciones keeps the heading in step with the
    // arguments sent to the procedure.
    const PedidoCobranzas p = f.SeleccionObligaciones();
    const std::string cuentas = std::to_string(p.uenDesde) + "-" + std::to_string(p.cuentaDesde) + " a " +
                                std::to_string(p.uenHasta) + "-" + std::to_string(p.cuentaHasta);
    // "Todas" stands for mode 0; a positive mode prints "Solo" and a negative one "Menos" before
    // the grouping's name. For pending orders the text is left empty, since ArgumentosObligaciones
    // sends no grouping there.
    std::string agrupacion = "Todas";
    if (p.agrupacionModo != 0)
        agrupacion = (p.agrupacionModo > 0 ? "Solo " : "Menos ") + TextoElegido(f.MDBCAgrupaciones);
    return AlcanceListado({{"Vencimientos", FechasImpresas(f.FPDTDesde, f.FPDTHasta)},
                           {"Cuentas", cuentas},
                           {"Emitir por", f.SOPTCompra.value()  ? "Compra"
                                          : f.SOPTVenta.value() ? "Venta"
                                                                : "Ambos"},
                           {"Agrupación", f.MOPTPedidosPendientes.value() ? std::string() : agrupacion},
                           {"Clasificador", TextoElegido(f.MCBXClasificador)}});
}

}  // namespace

MFRMListadosaldosvencimientos::MFRMListadosaldosvencimientos(data::Session& s)
    : forms::Formulario(s.host, "MFRMListadosaldosvencimientos"), s_(s) {
    setKeyPreview(true);
    setStartPosition(StartPosition::CenterScreen);
    setCaption("Listado de Obligaciones a Cobrar");
    MLBLDesde.setCaption("Entre el");
    MLBLHasta.setCaption("y el");
    putInRow({&MLBLDesde, &FPDTDesde, &MLBLHasta, &FPDTHasta});
    MOPTVencimientos.setCaption("Vencimientos Cta.Cte.");
    MOPTPedidosPendientes.setCaption("Pedidos Pendientes");
    putInRow({&MOPTVencimientos, &MOPTPedidosPendientes});
    SFRATipo.setCaption("Tipo de Listado");
    MLBLEmitirPor.setCaption("Emitir por");
    SOPTAmbos.setCaption("Ambos");
    SOPTVenta.setCaption("Venta");
    SOPTCompra.setCaption("Compra");
    putInRow({&MLBLEmitirPor, &SOPTAmbos, &SOPTVenta, &SOPTCompra});
    MLBLMoneda.setCaption("Moneda exigible de la obligación");
    MCBXMoneda.setStyle(ui::ComboBox::Style::DropDownList);
    putInRow({&MLBLMoneda, &MCBXMoneda});
    MCHKSepararCuentasEnPaginaNueva.setCaption("Separar cuentas en página nueva");
    SFRMCuentas.setCaption("Cuentas (Todas       )");
    SCHKTodosCuenta.setCaption("");
    MLBLCuentaDesde.setCaption("Desde");
    MLBLCuentaHasta.setCaption("Hasta");
    for (ui::IntegerBox* u : {&FPLIUenDesde, &FPLIUenHasta}) u->setRange("0", "99");
    for (ui::IntegerBox* c : {&FPLICodigoDesde, &FPLICodigoHasta}) c->setRange("0", "999999");
    // The names are filled in by CodigoLostFocus from the account found or picked, so they cannot
    // be typed and the Tab key skips them.
    for (ui::TextBox* t : {&FTXTRazonSocialDesde, &FTXTRazonSocialHasta}) {
        t->setReadOnly(true);
        t->setTabStop(false);
    }
    putInRow({&SCHKTodosCuenta});
    putInRow({&MLBLCuentaDesde, &FPLIUenDesde, &FPLICodigoDesde, &FTXTRazonSocialDesde});
    putInRow({&MLBLCuentaHasta, &FPLIUenHasta, &FPLICodigoHasta, &FTXTRazonSocialHasta});
    MLBLClasificador.setCaption("Clasificador");
    MCBXClasificador.setStyle(ui::ComboBox::Style::DropDownList);
    putInRow({&MLBLClasificador, &MCBXClasificador});
    MOPTAgpTodas.setCaption("Todas las agrupaciones");
    MOPTAgpSolo.setCaption("Solo de la Agrupación");
    MOPTAgpMenos.setCaption("Menos de la Agrupación");
    MDBCAgrupaciones.setStyle(ui::ComboBox::Style::DropDownList);
    putInRow({&MOPTAgpTodas, &MOPTAgpSolo, &MOPTAgpMenos, &MDBCAgrupaciones});
    // Stays hidden until InicializarObligaciones finds the grouping filter turned on and has
    // loaded the combo.
    SFRMAgrupacion.setVisible(false);
    putInRow({&MPBRProgreso, &MLBLProgreso});
    MPBRProgreso.setVisible(false);
    MLBLProgreso.setVisible(false);
    SCMDImprimir.setCaption("&Imprimir");
    SCMDCancelar.setCaption("&Cancelar");
    SCMDCancelar.setCausesValidation(false);
    putInRow({&SCMDImprimir, &SCMDCancelar});
    // These first choices are made before the click handlers below are attached, so
    // ElegirAgrupacion does not run for them.
    SOPTAmbos.setValue(true);
    MOPTAgpTodas.setValue(true);

    onActivate = [this] { Form_Activate(); };
    onKeyPress = [this](int& k) { data::ConvertirEnterEnTab(*this, k); };
    MOPTVencimientos.onClick = [this] { MOPTVencimientos_Click(); };
    MOPTPedidosPendientes.onClick = [this] { MOPTPedidosPendientes_Click(); };
    MOPTAgpTodas.onClick = [this] { ElegirAgrupacion(true); };
    MOPTAgpSolo.onClick = [this] { ElegirAgrupacion(false); };
    MOPTAgpMenos.onClick = [this] { ElegirAgrupacion(false); };
    SCHKTodosCuenta.onClick = [this] { SCHKTodosCuenta_Click(); };
    FPLIUenDesde.onLostFocus = [this] { UenLostFocus(FPLIUenDesde, FPLICodigoDesde); };
    FPLIUenHasta.onLostFocus = [this] { UenLostFocus(FPLIUenHasta, FPLICodigoHasta); };
    FPLICodigoDesde.onLostFocus = [this] {
        CodigoLostFocus(FPLIUenDesde, FPLICodigoDesde, FTXTRazonSocialDesde);
    };
    FPLICodigoHasta.onLostFocus = [this] {
        CodigoLostFocus(FPLIUenHasta, FPLICodigoHasta, FTXTRazonSocialHasta);
    };
    SCMDImprimir.onClick = [this] { SCMDImprimir_Click(); };
    SCMDCancelar.onClick = [this] { hide(); };
}

// Returns false for a name it does not know. The values have to be set before the form is
// activated, because InicializarObligaciones reads them once.
bool MFRMListadosaldosvencimientos::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (nombre == "PrimeraActivacion")
        PrimeraActivacion = valor.toBoolOr(false);
    else if (nombre == "FiltroAgrupacionObligaciones")
        FiltroAgrupacionObligaciones = valor.toBoolOr(false);
    else if (nombre == "ExportacionObligaciones")
        ExportacionObligaciones = valor.toBoolOr(false);
    else
        return false;
    return true;
}

// Runs once for each time PrimeraActivacion is set; coming back to the form later keeps what the
// user entered. A failed load shows the error and hides the form.
void MFRMListadosaldosvencimientos::Form_Activate() {
    if (!PrimeraActivacion) return;
    PrimeraActivacion = false;
    try {
        InicializarObligaciones();
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
        hide();
    }
}

// The steps depend on their order: the combos are filled before a default is chosen from them, and
// the export mode comes last because it overrides the defaults set before it.
void MFRMListadosaldosvencimientos::InicializarObligaciones() {
    // The installation options, off unless Sistema.ini turns them on.
    if (config::OpcionInstalacion(s_.ArchivoSistemaIni, "ObligacionesPorAgrupacion"))
        FiltroAgrupacionObligaciones = true;
    // Sistema.ini can turn an option on but not off: a true value received through
    // AsignarPropiedad stays true.
    if (config::OpcionInstalacion(s_.ArchivoSistemaIni, "ObligacionesExportacion"))
        ExportacionObligaciones = true;
    business::LlenarComboMonedas(business::ContextoMonedas{.conexion = *s_.conexion, .cotizacion = {}}, 0, 1,
                                 false, MCBXMoneda);
    if (FiltroAgrupacionObligaciones) {
        MDBCAgrupaciones.clear();
        db::RecordSet g;
        s_.GLO_SQLADO.GetRS(g, s_.GLO_ConexionADO,
                            "SELECT AGP_CODIGO, AGP_DESCRIPCION FROM AGRUPACIONES ORDER BY AGP_CODIGO",
                            db::Params{});
        for (g.moveFirst(); !g.eof(); g.moveNext())
            MDBCAgrupaciones.addItem(os::Trim(g["AGP_DESCRIPCION"].toText()), g["AGP_CODIGO"].toInt32Or(0));
        SFRMAgrupacion.setVisible(true);
    }
    business::LlenarComboClasificador(s_, MCBXClasificador);
    setCaption("Listado de Obligaciones");
    SFRATipo.setCaption("Tipo de Listado");
    MOPTVencimientos.setValue(true);
    // The handler is called directly, so the controls reach their state whether or not setValue
    // raises a click.
    MOPTVencimientos_Click();
    SCMDImprimir.setCaption("&Imprimir");
    // The period starts on the session date; the whole range of accounts is proposed.
    FPDTDesde.setText(s_.GLO_FechaResto.ddmmyyyy());
    FPDTHasta.setText(s_.GLO_FechaResto.ddmmyyyy());
    SCHKTodosCuenta.setValue(true);
    // Ticking the box and running its handler writes the range 1-1 to 99-999999 and locks the four
    // boxes.
    SCHKTodosCuenta_Click();
    if (ExportacionObligaciones) ModoExportacion();
}

// The export writes the open instalments by due date in the first currency of the list, with
// neither page breaks nor a grouping filter.
void MFRMListadosaldosvencimientos::ModoExportacion() {
    setCaption("Listado de Obligaciones  (EXPORTACION)");
    SFRATipo.setCaption("Tipo de Exportación");
    MOPTVencimientos.setValue(true);
    // Has to run before the controls are disabled below, because this handler enables the currency
    // and the grouping controls again.
    MOPTVencimientos_Click();
    MOPTPedidosPendientes.setEnabled(false);
    // The position in the list decides the currency here, not its code. An empty list is left
    // without a selection.
    if (MCBXMoneda.listCount() > 0) MCBXMoneda.setListIndex(0);
    MCBXMoneda.setEnabled(false);
    MCHKSepararCuentasEnPaginaNueva.setValue(false);
    MCHKSepararCuentasEnPaginaNueva.setEnabled(false);
    MOPTAgpTodas.setValue(true);
    ElegirAgrupacion(true);
    SFRMAgrupacion.setEnabled(false);
    SCMDImprimir.setCaption("&EXPORTAR...");
}

// Also runs when the user comes back from pending orders, so it undoes what
// MOPTPedidosPendientes_Click disabled.
void MFRMListadosaldosvencimientos::MOPTVencimientos_Click() {
    MCBXMoneda.setEnabled(true);
    // "Ambos" becomes available again but is not reselected: after a visit to pending orders the
    // side stays on the one chosen there.
    SOPTAmbos.setEnabled(true);
    for (ui::Control* c :
         {static_cast<ui::Control*>(&SFRMAgrupacion), static_cast<ui::Control*>(&MOPTAgpTodas),
          static_cast<ui::Control*>(&MOPTAgpSolo), static_cast<ui::Control*>(&MOPTAgpMenos)})
        c->setEnabled(true);
    MOPTAgpTodas.setValue(true);
    ElegirAgrupacion(true);
    MPBRProgreso.setVisible(false);
    MLBLProgreso.setVisible(false);
}

// Disables the currency and the grouping because the pending orders' arguments carry neither. The
// progress controls are shown here since PrepararObligacionesPorPedido reports each step through
// them.
void MFRMListadosaldosvencimientos::MOPTPedidosPendientes_Click() {
    MCBXMoneda.setEnabled(false);
    // "Ambos" cannot be listed by order: the side shown is the side listed.
    if (SOPTAmbos.value()) SOPTVenta.setValue(true);
    SOPTAmbos.setEnabled(false);
    MOPTAgpTodas.setValue(true);
    ElegirAgrupacion(true);
    for (ui::Control* c :
         {static_cast<ui::Control*>(&SFRMAgrupacion), static_cast<ui::Control*>(&MOPTAgpTodas),
          static_cast<ui::Control*>(&MOPTAgpSolo), static_cast<ui::Control*>(&MOPTAgpMenos)})
        c->setEnabled(false);
    MPBRProgreso.setVisible(true);
    MLBLProgreso.setVisible(true);
}

void MFRMListadosaldosvencimientos::ElegirAgrupacion(bool todas) {
    if (todas) {
        // Clearing the choice means that moving to "Solo" or "Menos" later needs a fresh pick,
        // which ValidarObligaciones insists on.
        MDBCAgrupaciones.setListIndex(-1);
        MDBCAgrupaciones.setEnabled(false);
        return;
    }
    MDBCAgrupaciones.setEnabled(true);
    // The frame is hidden while the grouping filter is off, so the focus moves only when the
    // combo's frame is on view.
    if (SFRMAgrupacion.visible()) MDBCAgrupaciones.setFocus();
}

void MFRMListadosaldosvencimientos::SCHKTodosCuenta_Click() {
    const bool todos = SCHKTodosCuenta.value();
    // Ticking overwrites whatever range was typed. Unticking leaves the full range in the boxes as
    // a starting point and only opens them for editing.
    if (todos) {
        FPLIUenDesde.setText("1");
        FPLICodigoDesde.setText("1");
        FTXTRazonSocialDesde.setText("");
        FPLIUenHasta.setText("99");
        FPLICodigoHasta.setText("999999");
        FTXTRazonSocialHasta.setText("");
    }
    for (ui::IntegerBox* c : {&FPLIUenDesde, &FPLICodigoDesde, &FPLIUenHasta, &FPLICodigoHasta})
        c->setEnabled(!todos);
    if (!todos) FPLIUenDesde.setFocus();
}

void MFRMListadosaldosvencimientos::UenLostFocus(ui::IntegerBox&, ui::IntegerBox& codigo) {
    if (enteroDe(codigo) != 0) codigo.setFocus();
}

// Looks the exact account up and shows its name; when there is none, it opens the account picker
// and takes the result from the session's GLO_ fields.
void MFRMListadosaldosvencimientos::CodigoLostFocus(ui::IntegerBox& uen, ui::IntegerBox& codigo,
                                                    ui::TextBox& nombre) {
    // With the whole range chosen the boxes hold bounds, such as 1 and 999999, which need not be
    // existing accounts, so no lookup is made.
    if (SCHKTodosCuenta.value()) return;
    const std::int16_t u = static_cast<std::int16_t>(enteroDe(uen));
    const std::int32_t c = enteroDe(codigo);
    db::RecordSet rs;
    s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO,
                        "SELECT MAE_CodigoUEN, MAE_Codigo, MAE_RazonSocial FROM MAESTROCUENTAS WHERE "
                        "MAE_CodigoUEN = ? AND MAE_Codigo = ?",
                        {Value(u), Value(c)});
    if (!rs.eof()) {
        nombre.setText(rs["MAE_RazonSocial"].toText());
        return;
    }
    business::AbrirAyudaSeleccion(s_, "MFRMGrillaMaestroCuentas", {{"FPLIUen", Value(u)}});
    // A zero code means that nothing was picked, and the boxes keep what they had.
    if (s_.GLO_CodigoElegido == 0) return;
    uen.setText(std::to_string(s_.GLO_UenElegida));
    codigo.setText(std::to_string(s_.GLO_CodigoElegido));
    nombre.setText(s_.GLO_NombreElegido);
}

// Stops at the first failure, shows its message and leaves the form open. SCMDImprimir_Click calls
// it before either path, so the later steps can rely on an ordered range and on dates that parse.
bool MFRMListadosaldosvencimientos::ValidarObligaciones() {
    auto rechazar = [this](const char* texto, ui::Control& foco) {
        host().msgBox(texto, ui::msg::Exclamation, "Atención");
        foco.setFocus();
        return false;
    };
    // UEN and account are compared as one key, not field by field: from 1-5 to 2-1 is accepted,
    // because "0001000005" comes before "0002000001". Equal bounds are accepted too and list a
    // single account.
    if (claveCuenta(enteroDe(FPLIUenDesde), enteroDe(FPLICodigoDesde)) >
        claveCuenta(enteroDe(FPLIUenHasta), enteroDe(FPLICodigoHasta)))
        return forms::RechazarRangoInvertido(*this, "Verifique el rango de cuentas solicitado", "Cuentas",
                                             FPLIUenDesde);
    const std::optional<db::DateTime> desde = FechaListado(FPDTDesde);
    if (!desde) return rechazar("Verifique la fecha ingresada", FPDTDesde);
    const std::optional<db::DateTime> hasta = FechaListado(FPDTHasta);
    if (!hasta) return rechazar("Verifique la fecha ingresada", FPDTHasta);
    if (*hasta < *desde)
        return forms::RechazarRangoInvertido(*this, "Verifique el rango de fechas solicitado", "Fechas",
                                             FPDTDesde, true);
    // Without this check a filtering mode would reach the listing with no grouping chosen.
    if ((MOPTAgpSolo.value() || MOPTAgpMenos.value()) && MDBCAgrupaciones.listIndex() < 0)
        return rechazar("Debe seleccionar una Agrupación", MDBCAgrupaciones);
    return true;
}

void MFRMListadosaldosvencimientos::SCMDImprimir_Click() {
    // Disabled for the length of the run because Progreso lets the form process events, and a
    // second click would otherwise start another run inside this one.
    SCMDImprimir.setEnabled(false);
    setMousePointer(ui::MousePointer::Hourglass);
    try {
        if (ValidarObligaciones()) {
            if (ExportacionObligaciones) {
                // The form closes after a finished export; when the file fails it stays open, so
                // the user can try again.
                if (ExportarCobranzas()) hide();
            } else {
                Imprimir();
            }
        }
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
    // Errors derived from std::exception are caught above, so the button and the pointer are
    // restored after them as well.
    SCMDImprimir.setEnabled(true);
    setMousePointer(ui::MousePointer::Default);
}

// Reads the controls without validating them: a date that does not parse becomes an empty text and
// a blank code becomes 0. With "Ambos" the side fields keep the defaults of PedidoCobranzas;
// "Venta" sets both ends to 1 and "Compra" sets both to 2.
PedidoCobranzas MFRMListadosaldosvencimientos::SeleccionObligaciones() const {
    PedidoCobranzas p;
    p.uenDesde = enteroDe(FPLIUenDesde);
    p.cuentaDesde = enteroDe(FPLICodigoDesde);
    p.uenHasta = enteroDe(FPLIUenHasta);
    p.cuentaHasta = enteroDe(FPLICodigoHasta);
    const std::optional<db::DateTime> desde = FechaListado(FPDTDesde), hasta = FechaListado(FPDTHasta);
    p.fechaDesde = desde ? desde->yyyymmdd() : std::string();
    p.fechaHasta = hasta ? hasta->yyyymmdd() : std::string();
    if (SOPTCompra.value())
        p.ladoDesde = p.ladoHasta = 2;
    else if (SOPTVenta.value())
        p.ladoDesde = p.ladoHasta = 1;
    p.moneda = DatoElegido(MCBXMoneda, 1);
    if (MOPTAgpSolo.value() || MOPTAgpMenos.value()) {
        // 1 restricts the listing to the grouping and -1 leaves it out; with "Todas" neither field
        // is touched.
        p.agrupacionModo = MOPTAgpSolo.value() ? 1 : -1;
        p.agrupacion = DatoElegido(MDBCAgrupaciones);
    }
    p.clasificador = DatoElegido(MCBXClasificador);
    return p;
}

// The arguments are positional, so the order of these calls has to match the procedure's
// parameters. Both listings share the first six, accounts and dates, and differ from there on.
ArgumentosListado MFRMListadosaldosvencimientos::ArgumentosObligaciones() const {
    const PedidoCobranzas p = SeleccionObligaciones();
    ArgumentosListado a;
    a.entero(p.uenDesde).entero(p.cuentaDesde).entero(p.uenHasta).entero(p.cuentaHasta);
    a.texto(p.fechaDesde).texto(p.fechaHasta);
    if (MOPTPedidosPendientes.value()) {
        // The side goes as the same "NP" or "NV" that PrepararObligacionesPorPedido uses for its
        // query, and the subsystem and PC that follow identify the working rows.
        a.texto(SOPTCompra.value() ? "NP" : "NV");
        a.texto(s_.GLO_Subsistema).texto(s_.GLO_NombrePC);
        a.entero(p.clasificador);
        return a;
    }
    // The printout lists every currency: the chosen one reaches the report as its first parameter.
    a.entero(p.ladoDesde).entero(p.ladoHasta).entero(1).entero(9999).entero(1);
    a.entero(p.agrupacionModo).entero(p.agrupacion).entero(p.clasificador);
    return a;
}

bool MFRMListadosaldosvencimientos::ExportarCobranzas() {
    MPBRProgreso.setVisible(true);
    MLBLProgreso.setVisible(true);
    ResultadoCobranzas r;
    try {
        // The namespace is needed: inside this method the bare name would find the member itself.
        // The lambda passes the export's progress texts on to the label.
        r = accounts::ExportarCobranzas(s_, SeleccionObligaciones(),
                                        [this](const std::string& t) { Progreso(t); });
    } catch (const ErrorArchivoCobranzas& e) {
        MPBRProgreso.setVisible(false);
        MLBLProgreso.setVisible(false);
        host().msgBox(e.what(), ui::msg::Critical, "Atención");
        return false;
    }
    MPBRProgreso.setVisible(false);
    MLBLProgreso.setVisible(false);
    host().msgBox("Exportación finalizada. El archivo generado es: \r\r" + r.archivo.string() + "\r con " +
                      std::to_string(r.registros) + " registros.",
                  ui::msg::Information, "Atención");
    return true;
}

void MFRMListadosaldosvencimientos::Imprimir() {
    reports::Reportes& r = Salida.reportes(s_);
    if (MOPTPedidosPendientes.value()) {
        // The working rows must be complete and committed before the report's procedure runs.
        // False means the function is not available, which the user has already been told.
        if (!PrepararObligacionesPorPedido()) return;
        // This report takes no numbered parameters, so whatever the collection holds is emptied
        // before the heading is added.
        reports::VaciarColeccion(r.GLO_ParametrosReporte);
        AgregarAlcanceListado(r.GLO_ParametrosReporte, alcanceObligaciones(*this));
        Progreso("Generando listado...");
        ImprimirListadoVistaPrevia(r, "saldosvencimientospedidos.rpt", "List_SaldosVencimientosPedidos",
                                   ArgumentosObligaciones().valores, caption());
        Progreso("");
        return;
    }
    // Parameter 1 is the name of the currency and parameter 2 the page break per account, "1" or
    // "0".
    reports::AgregarParametroReporte(r.GLO_ParametrosReporte, 1, "1", Value(TextoElegido(MCBXMoneda)));
    reports::AgregarParametroReporte(r.GLO_ParametrosReporte, 2, "1",
                                     Value(MCHKSepararCuentasEnPaginaNueva.value() ? "1" : "0"));
    AgregarAlcanceListado(r.GLO_ParametrosReporte, alcanceObligaciones(*this));
    ImprimirListadoVistaPrevia(r, "saldosvencimientos.rpt", "List_SaldosVencimientos",
                               ArgumentosObligaciones().valores, caption());
}

void MFRMListadosaldosvencimientos::Progreso(const std::string& texto) {
    MLBLProgreso.setCaption(texto);
    // Lets the label repaint and the window respond during the long loops that call this method.
    s_.host.doEvents();
}

namespace {

// One order of the pending lines being summed: the values its first counted line keeps.
struct GrupoPendiente {
    // Tells an order with a pending line already counted from one still waiting for its first;
    // cerrar ignores the second kind.
    bool abierto = false;
    db::RecordSet::Row clave;  // the order line's key, order date, account, first due date, currency
    // `cantidad` is what the order's instalments will share. `acumulado` sums the absolute
    // quantities read so far and is used in the invoicing pass alone.
    double precio = 0, cantidad = 0, acumulado = 0;
    // Kept as read, so it can be 0; cerrar then writes a single instalment but still stores the 0.
    int cuotas = 0;
};

// The order matters because cerrar uses positions: 0 to 5 identify the order line, 6 is its date,
// 7 and 8 the account. The first due date and the currency are appended after these as 9 and 10.
const char* const kClavePendiente[] = {"RPE_TIPOCOMPROBANTE",
                                       "RPE_CODIGOCOMPROBANTE",
                                       "RPE_LETRACOMPROBANTE",
                                       "RPE_SUCURSALCOMPROBANTE",
                                       "RPE_NUMEROCOMPROBANTE",
                                       "RPE_RENGLON",
                                       "PEDIDOFECHA",
                                       "CodigoUenMae",
                                       "CodigoMae"};

}  // namespace

// Rebuilds this subsystem and PC's rows of LST_OBLIGACIONESPORPEDIDO, one per instalment, from two
// passes over List_Pendientes. Returns false, with nothing deleted, when that procedure is not in
// the catalogue.
bool MFRMListadosaldosvencimientos::PrepararObligacionesPorPedido() {
    const db::Catalogue& catalogo = s_.Catalogo ? *s_.Catalogo : db::Catalogue::global();
    // The pending order lines are the invoicing area's listing; without it there is nothing to list.
    if (!catalogo.find("List_Pendientes")) {
        forms::AvisarFuncionNoDisponible(host());
        return false;
    }
    // The session's Graba_conexion is preferred for the writes when there is one; the pending
    // lines are read through the same connection.
    db::Connection& cn = s_.Graba_conexion ? *s_.Graba_conexion : *s_.conexion;
    const std::string subsistema = os::Trim(s_.GLO_Subsistema), pc = os::Trim(s_.GLO_NombrePC);
    const std::string lado = SOPTCompra.value() ? "NP" : "NV";
    MPBRProgreso.setMax(100);
    MPBRProgreso.setValue(0);
    db::Transaction t(cn);
    Progreso("Eliminando información obsoleta...");
    // Limited to this subsystem and PC, so the rows prepared by other workstations stay in place.
    cn.execute("DELETE FROM LST_OBLIGACIONESPORPEDIDO WHERE LST_SUBSISTEMA = ? AND LST_NOMBREPC = ?",
               {Value(subsistema), Value(pc)});
    Progreso("Generando archivo transitorio...");
    auto inserta = cn.prepare(
        "INSERT INTO LST_OBLIGACIONESPORPEDIDO (LST_SUBSISTEMA, LST_NOMBREPC, LST_TIPO, LST_CODIGO, "
        "LST_LETRA, "
        "LST_SUCURSAL, LST_NUMERO, LST_RENGLON, LST_FECHA, LST_UENCUENTA, LST_CODIGOMAE, LST_CUOTA, "
        "LST_FECHAVTO, LST_FCNC, LST_PRECIO, LST_CANTIDAD, LST_CANTIDADVTO, LST_IMPORTE, LST_MONEDA) VALUES "
        "(?, "
        "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // The rows of one order line are numbered on across both passes: an order line pending both
    // invoicing and a credit note keeps its rows apart.
    std::map<std::string, std::int16_t> numeradas;
    for (const char* fcnc : {"F", "C"}) {
        const bool facturar = *fcnc == 'F';
        Progreso(facturar ? "Obteniendo pendientes de facturar..."
                          : "Obteniendo pendientes de notas de crédito...");
        // Positional arguments. Only the pass and the side vary; the rest are fixed, with wide
        // account and date bounds. The accounts and dates chosen on the form are applied later,
        // through ArgumentosObligaciones.
        std::vector<Value> args = {Value(fcnc),
                                   Value(lado),
                                   Value("T"),
                                   Value(" "),
                                   Value(std::int32_t{1}),
                                   Value("ZZ"),
                                   Value(std::int32_t{999999}),
                                   Value(std::int16_t{1}),
                                   Value(std::int32_t{1}),
                                   Value(std::int16_t{99}),
                                   Value(std::int32_t{999999}),
                                   Value("19000101"),
                                   Value("21001231"),
                                   Value(std::int16_t{0}),
                                   Value(std::int32_t{0}),
                                   Value(std::int16_t{99}),
                                   Value(std::int32_t{9999}),
                                   Value(std::int32_t{0}),
                                   Value("A"),
                                   Value(std::int32_t{0})};
        db::RecordSet p = catalogo.call(cn, "List_Pendientes", std::move(args)).firstResult();
        // An empty result still gets a maximum of 1, so the bar is not left with a range of zero.
        MPBRProgreso.setMax(p.recordCount() > 0 ? p.recordCount() : 1);
        const std::string textoPaso = facturar ? "Pte.Facturar de " : "Pte.N/Credito de ";
        GrupoPendiente g;
        // The group's instalments: its quantity spread over CantidadVto months from the first due date.
        auto cerrar = [&] {
            // The first call finds no open group and writes nothing, and a group whose quantity is
            // not above zero is dropped. In each case the group is reset for the next order.
            if (g.abierto && g.cantidad > 0) {
                // An order without instalments is one instalment: it is still pending.
                const int cuotas = std::max(1, g.cuotas);
                const db::Value& vto = g.clave[9];
                if (vto.isNull()) {  // nothing to spread without a first due date
                    g = GrupoPendiente{};
                    return;
                }
                std::string linea;
                for (int i = 0; i < 6; ++i) linea += g.clave[static_cast<std::size_t>(i)].toText() + '\x1f';
                // A new key starts at 0 and the number is raised before use. If the invoicing pass
                // wrote instalments 1 to 3 of an order line, its credit note rows go on from 4.
                std::int16_t& numero = numeradas[linea];
                for (int k = 1; k <= cuotas; ++k) {
                    // Each date is counted from the first one, not from the previous one, so a
                    // short month does not shift the rest: 31 January, 29 February (2024), 31
                    // March.
                    const db::Value fechaVto(sumarMeses(vto.toDate().dateOnly(), k - 1));
                    // The values follow the column list of the INSERT. The amount is price by
                    // quantity over the instalments: 10 by 30 in 3 instalments gives 100 each,
                    // while the quantity column repeats the full 30 in each row.
                    inserta->execute({Value(subsistema), Value(pc), g.clave[0], g.clave[1], g.clave[2],
                                      g.clave[3], g.clave[4], g.clave[5], g.clave[6], g.clave[7], g.clave[8],
                                      Value(++numero), fechaVto, Value(facturar ? "F" : "N"), Value(g.precio),
                                      Value(g.cantidad), Value(static_cast<std::int16_t>(g.cuotas)),
                                      Value(redondeo2(g.precio * g.cantidad / cuotas)), g.clave[10]});
                }
            }
            g = GrupoPendiente{};
        };
        std::string cuenta, pedido;
        int n = 0;
        for (p.moveFirst(); !p.eof(); p.moveNext()) {
            MPBRProgreso.setValue(++n);
            const std::string c = p["cuenta"].toText(), o = p["Pedido"].toText();
            // A change of account or order closes the group, so the rows of one order have to
            // arrive together. The test on n starts a group on the first row even if both texts
            // are empty.
            if (n == 1 || c != cuenta || o != pedido) {
                cerrar();
                cuenta = c;
                pedido = o;
            }
            Progreso(textoPaso + o + " de Cuenta " + c);
            // Credited units count as not invoiced: 10 ordered, 4 invoiced and 1 credited leave 10
            // - (4 - 1) = 7 pending.
            const double pendiente = p["RPE_CANTIDADPEDIDA"].toDoubleOr(0) -
                                     (p["CANTIDADFACTURADA"].toDoubleOr(0) - p["CANTIDADNC"].toDoubleOr(0));
            // Skipped before a group is opened, so the key, price and instalments come from the
            // first line that still has something pending.
            if (pendiente <= 0) continue;
            const double cantidad = p["Cantidad"].toDoubleOr(0);
            if (!g.abierto) {
                g.abierto = true;
                for (const char* col : kClavePendiente) g.clave.push_back(p[col]);
                g.clave[6] = fechaPendiente(g.clave[6]);
                g.clave.push_back(fechaPendiente(p["Fecha1erVto"]));
                g.clave.push_back(p["RPE_MONEDA"]);
                g.precio = p["RPE_PRECIOARTICULO"].toDoubleOr(0);
                g.cuotas = p["CantidadVto"].toInt32Or(0);
                if (facturar) g.acumulado = std::fabs(cantidad);
            } else if (facturar) {
                g.acumulado = redondeo2(g.acumulado + std::fabs(cantidad));
            }
            // A row with a quantity adds it as it stands. In the invoicing pass, a row with none
            // adds what is pending beyond the quantities already seen: with 7 pending and an
            // earlier row of 2, it adds 5 and the order reaches 7.
            if (cantidad != 0)
                g.cantidad += cantidad;
            else if (facturar)
                g.cantidad += pendiente - std::fabs(g.acumulado);
        }
        // The last order has no following row to close it; without this call its instalments would
        // be lost.
        cerrar();
    }
    Progreso("Generando listado...");
    // Reached after both passes have ended without an exception, so the deletion and the new rows
    // take effect together, before Imprimir runs the report.
    t.commit();
    return true;
}

}  // namespace accounts
