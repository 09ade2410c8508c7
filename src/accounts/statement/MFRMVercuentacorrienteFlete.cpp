/*
 * Runs the window of a freight current-account statement, from taking the account to reading a
 * chosen row back for the movement actions. A valid account number fills UenCuenta, CodigoCuenta
 * and RDO_Maestrocuentas; when the field then loses focus, the period is set, the account's data
 * is shown and RefrescarResumen loads the rows. The rows live in renglones_ and the grid holds a
 * formatted copy in the same order, so both are cleared and filled together. The mode, copied from
 * the session on load, decides which of these steps apply. LeerClaveFilaFlete goes the other way
 * and parses the active row's text into the session's document globals.
 */
#include "accounts/statement/MFRMVercuentacorrienteFlete.h"

#include "accounts/statement/LectorResumenCuenta.h"
#include "business/Monedas.h"
#include "business/ValidadoresCodigo.h"
#include "data/FuncionesAPIs.h"
#include "database/procedures/ConsultaResumen.h"
#include "forms/Aperturas.h"
#include "forms/RegistroFormulario.h"
#include "platform/db/Rounding.h"
#include "platform/os/Regional.h"
#include "platform/os/Text.h"
#include "reports/Reportes.h"
#include "security/Permisos.h"
#include "treasury/library/CuotasCtaCte.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/Parametros.h"

#include <algorithm>
#include <exception>

namespace accounts {

namespace {

constexpr std::int16_t kUsoMonedasResumen = 1;
// Text colours of the running balance column: MostrarRenglones picks one per row from the row's
// vencido flag.
constexpr ui::Color kSaldoVencido = ui::colors::Blue;
constexpr ui::Color kSaldoDiferido = ui::colors::Black;
// Text colours of the account's total, chosen by sign: green below zero, red for zero and above.
constexpr ui::Color kNegativo = ui::rgb(0, 128, 0);
constexpr ui::Color kNoNegativo = ui::rgb(255, 0, 0);

// A null value counts as 0, so a caller's empty property leaves the field at its default instead
// of failing.
std::int16_t entero16(const db::Value& v) {
    return v.isNull() ? std::int16_t{0} : static_cast<std::int16_t>(v.toInt32());
}

std::string importe(db::Currency c) {
    return os::formatearNumero(c.toFixed(), 2, true);
}

// An invalid date gives an empty cell, not a made-up day. LeerClaveFilaFlete depends on this: it
// refuses a row whose voucher date cell is empty.
std::string fecha(const db::DateTime& d) {
    return d.valid() ? d.ddmmyyyy() : std::string();
}

}  // namespace

// Lays out the controls and connects the events; no account data is read here. The mode is not
// known yet, so whatever depends on it waits for Form_Load and Form_Activate.
MFRMVercuentacorrienteFlete::MFRMVercuentacorrienteFlete(data::Session& s)
    : forms::Formulario(s.host, "MFRMVercuentacorrienteFlete"), s_(s) {
    setCaption("Visualización de Cuenta Corriente Fletes");
    // Lets the form see keys before the focused control does, which the onKeyPress handler below
    // needs to turn Enter into Tab from any field.
    setKeyPreview(true);
    setStartPosition(StartPosition::CenterScreen);

    SFRMCuenta.setCaption(" Cuenta ");
    MLBLUen.setCaption("Uen");
    FPLIUen.setRange("0", "999");
    MLBLCuenta.setCaption("Cuenta");
    FPLICuenta.setRange("0", "99999999");
    MLBLNombre.setCaption("Razón Social");
    // These boxes only show what MostrarDatosCuenta reads, so they refuse typing and are skipped
    // by Tab, and so by Enter too.
    for (ui::TextBox* t : {&FTXTNombre, &FTXTCondicioniva, &FTXTDireccion, &FTXTCiudad}) {
        t->setReadOnly(true);
        t->setTabStop(false);
    }
    FMSKDnicuit.setReadOnly(true);
    FMSKDnicuit.setTabStop(false);
    FTXTNombre.setWidthChars(32);
    FTXTDireccion.setWidthChars(36);
    FTXTCiudad.setWidthChars(24);
    MLBLDnicuit.setCaption("DNI/CUIT");
    MLBLCondicioniva.setCaption("Situación IVA");
    MLBLDireccion.setCaption("Dirección");
    MLBLCiudad.setCaption("Ciudad");
    MLBLMoneda.setCaption("Moneda");
    MCBXMoneda.setStyle(ui::ComboBox::Style::DropDownList);
    MLBLDesde.setCaption("Desde");
    MLBLHasta.setCaption("Hasta");
    MCHKExcluirValesCancelados.setCaption("Excluir movimientos de vales cancelados");
    putInRow({&MLBLUen, &FPLIUen, &MLBLCuenta, &FPLICuenta, &MLBLNombre, &FTXTNombre});
    putInRow({&MLBLDnicuit, &FMSKDnicuit, &MLBLCondicioniva, &FTXTCondicioniva});
    putInRow({&MLBLDireccion, &FTXTDireccion, &MLBLCiudad, &FTXTCiudad});
    putInRow({&MLBLMoneda, &MCBXMoneda, &MLBLDesde, &FPDTDesde, &MLBLHasta, &FPDTHasta,
              &MCHKExcluirValesCancelados});

    ui::Grid& g = FSPRCuentascorrientes;
    g.setMaxCols(CantidadColumnasFlete);
    g.setMaxRows(0);
    g.setOperationMode(ui::Grid::OperationMode::RowMode);
    // The order must follow ColumnaFlete, because the loop below takes the title of column c from
    // position c - 1. A new column needs its title at the matching place.
    const char* titulos[] = {
        "Venci miento", "Vale Flete", "Comprobante/Cuota", "Descripción",   "Importe",  "Saldo Vale/Cbte",
        "Saldo",        "TipoCbte",   "FechaCbte",         "Cod.Cta.Cte",   "Sucursal", "Caratula",
        "VtoReal",      "CuentaUen",  "CuentaMae",         "Identificacion"};
    // Widths exist only for the seven visible columns. The test against ColFleSaldo in the loop
    // keeps the index inside this array, so showing one more column means adding a width here.
    const double anchos[] = {10, 9, 23, 19, 11, 12, 12};
    for (int c = 1; c <= CantidadColumnasFlete; ++c) {
        g.setColumnHeader(c, titulos[c - 1]);
        if (c <= ColFleSaldo) g.setColWidthChars(c, anchos[c - 1]);
        // Columns after ColFleSaldo are hidden but still filled. LeerClaveFilaFlete reads the
        // voucher type, its date, the current-account code, the branch and ColFleCaratula back
        // from them.
        g.setColHidden(c, c > ColFleSaldo);
    }
    for (int c : {ColFleImporte, ColFleSaldoVale, ColFleSaldo}) {
        ui::CellFormat f;
        f.alignment = ui::Alignment::Right;
        g.setColumnFormat(c, f);
    }

    MLBLSaldoCUenta.setCaption("Saldo de la Cuenta");
    FPDSSaldo.setReadOnly(true);
    FPDSSaldo.setTabStop(false);
    FPDSSaldo.setThousandsSeparator(true);
    putInRow({&MLBLSaldoCUenta, &FPDSSaldo});

    MLBLBuscar.setCaption("Buscar:");
    MOPTComprobante.setCaption("Comprobante/Cta");
    MOPTDescripcion.setCaption("Descripcion");
    MOPTDebe.setCaption("Importe");
    SCMDBuscar.setCaption("B&uscar");
    // Starts disabled; HabilitarBuscar enables it once there is both a text and a chosen column.
    SCMDBuscar.setEnabled(false);
    putInRow({&MLBLBuscar, &FTXTBuscar, &MOPTComprobante, &MOPTDescripcion, &MOPTDebe, &SCMDBuscar});

    SCMDSalir.setCaption("&Salir");
    // Leaving must not trigger the validation of the field that has the focus, or an account
    // number that is refused would keep the user in the window.
    SCMDSalir.setCausesValidation(false);
    SCMDAjustes.setCaption("&Ajustes");
    SCMDApertura.setCaption("A&pertura");
    SCMDConsultasVarias.setCaption("&Consultas Vs.");
    SCMDImprimir.setCaption("&Imprimir en la moneda seleccionada");
    SCMDImprimirDiscriminado.setCaption("&Imprimir discriminado por moneda");
    SCMDImprimirAmbasOpciones.setCaption("&Imprimir");
    putInRow({&SCMDImprimirAmbasOpciones, &SCMDImprimir, &SCMDImprimirDiscriminado, &SCMDAjustes,
              &SCMDApertura, &SCMDConsultasVarias, &SCMDSalir});
    MFRMImprimiendo.setVisible(false);

    mnu_popupcuentacorriente.setCaption("PopUp");
    mnu_popupcuentacorriente.setVisible(false);
    mnu_Asientocontable.setCaption("Asien&to Contable");
    mnuModificardescripcion.setCaption("&Modificar Descripción");
    MNUVencimientosdelcomprobante.setCaption("&Vencimientos del Comprobante");
    MNUModificarfechavto.setCaption("Modificar Fec&ha de Vencimiento");

    onLoad = [this] { Form_Load(); };
    onActivate = [this] { Form_Activate(); };
    onKeyPress = [this](int& k) { data::ConvertirEnterEnTab(*this, k); };
    FPLIUen.onValidate = [this](bool& cancel) { FPLIUen_Validate(cancel); };
    FPLICuenta.onValidate = [this](bool& cancel) { FPLICuenta_Validate(cancel); };
    // Loading waits for the loss of focus, after the validation has accepted the account. The flag
    // is used up here, so passing through the field again reloads only after another successful
    // validation.
    FPLICuenta.onLostFocus = [this] {
        if (!cuentaValidada_) return;
        cuentaValidada_ = false;
        PrepararPeriodoCuenta();
    };
    MCBXMoneda.onClick = [this] { MCBXMoneda_Click(); };
    FPDTHasta.onLostFocus = [this] { RefrescarResumen(); };
    MCHKExcluirValesCancelados.onClick = [this] { RefrescarResumen(); };
    g.onRightClick = [this](int, int, int fila, int, int) { FSPRCuentascorrientes_RightClick(fila); };
    FTXTBuscar.onChange = [this] { HabilitarBuscar(); };
    for (ui::OptionButton* o : {&MOPTComprobante, &MOPTDescripcion, &MOPTDebe})
        o->onClick = [this] { HabilitarBuscar(); };
    SCMDBuscar.onClick = [this] { SCMDBuscar_Click(); };
    SCMDSalir.onClick = [this] { SCMDSalir_Click(); };
    PrepararAcciones();
}

MFRMVercuentacorrienteFlete::~MFRMVercuentacorrienteFlete() = default;

// Names are compared exactly, including case. Dates are cut to the day, and a value that cannot be
// read as a boolean falls back to false for PrimeraActivacion but to true for LOC_Pesos. Nothing
// is reloaded here: the values count from the next step that reads them.
bool MFRMVercuentacorrienteFlete::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (nombre == "PrimeraActivacion")
        PrimeraActivacion = valor.toBoolOr(false);
    else if (nombre == "UenCuenta")
        UenCuenta = entero16(valor);
    else if (nombre == "CodigoCuenta")
        CodigoCuenta = valor.toInt32Or(0);
    else if (nombre == "LOC_FechaDesde")
        LOC_FechaDesde = valor.toDate().dateOnly();
    else if (nombre == "LOC_FechaHasta")
        LOC_FechaHasta = valor.toDate().dateOnly();
    else if (nombre == "LOC_FechaTopeCbte")
        LOC_FechaTopeCbte = valor.toDate().dateOnly();
    else if (nombre == "LOC_Agrupacion")
        LOC_Agrupacion = entero16(valor);
    else if (nombre == "LOC_Pesos")
        LOC_Pesos = valor.toBoolOr(true);
    else if (nombre == "LOC_DescripcionMoneda")
        LOC_DescripcionMoneda = valor.toText();
    else
        return false;
    return true;
}

// Case matters: "H" is a batch mode, while "h" is an interactive one that gets the focus and the
// refreshes. Comparing without regard to case would mix them up.
bool MFRMVercuentacorrienteFlete::EsModoLote() const {
    return modo_ == "I" || modo_ == "H" || modo_ == "R";
}

void MFRMVercuentacorrienteFlete::Form_Load() {
    // The mode is copied once, so a later change of the session's global by another form does not
    // alter how this window behaves.
    modo_ = s_.GLO_Modo;
    forms::MostrarControlesDatos(*this, false);
    // The statement always goes by due date and shows no period: the closing or nothing.
    for (ui::Control* c : {static_cast<ui::Control*>(&MLBLDesde), static_cast<ui::Control*>(&FPDTDesde),
                           static_cast<ui::Control*>(&MLBLHasta), static_cast<ui::Control*>(&FPDTHasta)})
        c->setVisible(false);
    MFRMImprimiendo.setVisible(false);
    if (EsModoLote()) {
        setCaption("Imprimiendo...");
        setSize(3930, 2115);
        // The frame takes the same size as the reduced window, so in batch modes the printing
        // notice fills it.
        MFRMImprimiendo.setGeometry(0, 0, 3930, 2115);
        MFRMImprimiendo.setVisible(true);
    }
}

void MFRMVercuentacorrienteFlete::Form_Activate() {
    // The caller has to set PrimeraActivacion before showing the form. It is false by default, and
    // without it the currency list, the unit and the initial focus are not set up.
    if (!PrimeraActivacion) return;
    // Cleared before the work, so that returning to the window, for instance after an error
    // message, does not run the set-up twice.
    PrimeraActivacion = false;
    try {
        const db::Value inicio = treasury::ParametroIE(s_, "PAR_FECHAINICIO_RESTO");
        std::optional<db::DateTime> desde = db::DateTime::parse(inicio.toText());
        // The opening-balance button is hidden once more than 365 days have passed since the start
        // date: on day 365 it still shows, on day 366 it does not. SUPERVISOR keeps it, and so
        // does everyone when the parameter is not a readable date.
        if (s_.GLO_Usuario != "SUPERVISOR" && desde &&
            s_.GLO_FechaResto.dateOnly() > resumen::SumarDias(*desde, 365))
            SCMDApertura.setVisible(false);
    } catch (const std::exception&) {
        // Without the parameter row the opening balance stays as the user's level allows it.
    }
    // Only mode "C" fills the currency list and proposes the session's unit. A failure is shown to
    // the user and the activation goes on, with the unit still proposed.
    if (modo_ == "C") {
        try {
            business::ContextoMonedas ctx = treasury::ContextoMonedasSesion(s_);
            business::LlenarComboMonedas(ctx, 0, kUsoMonedasResumen, false, MCBXMoneda);
            if (MCBXMoneda.listCount() > 0) MCBXMoneda.setListIndex(0);
        } catch (const std::exception& e) {
            forms::MostrarError(host(), e);
        }
        FPLIUen.setText(std::to_string(s_.GLO_UenProceso));
    }
    forms::MostrarControlesDatos(*this, true);
    MFRMImprimiendo.setVisible(EsModoLote());
    // The focus is set last, after the data controls hidden by Form_Load have been shown again.
    // Batch modes leave it alone.
    if (modo_ == "C" || modo_ == "h") FPLIUen.setFocus();
}

// The cancel argument is not used, so this handler never holds the user in the field.
void MFRMVercuentacorrienteFlete::FPLIUen_Validate(bool&) {
    TomarUenResumen(s_, *this, FPLIUen, modo_);
}

void MFRMVercuentacorrienteFlete::FPLICuenta_Validate(bool& cancel) {
    // Reset first, so that a refused number typed after an accepted one does not let the loss of
    // focus load a statement.
    cuentaValidada_ = false;
    try {
        // Passes the record, unit and code members that MostrarDatosCuenta and RefrescarResumen
        // use afterwards. The secure-account check goes along as a callback, so the permission is
        // asked only if the routine calls it.
        if (!TomarCuentaResumen(s_, modo_, FPLIUen, FPLICuenta, RDO_Maestrocuentas, UenCuenta, CodigoCuenta,
                                [this] { return AutorizadoCuentaSegura(); })) {
            cancel = true;
            return;
        }
        cuentaValidada_ = true;
    } catch (const std::exception&) {
        // The gateway reported the failed read: the account is not taken.
        cancel = true;
    }
}

// Only the general secure-account authorisation opens a secure account here; the check says why it
// refuses. Authorisations for single accounts are not asked.
bool MFRMVercuentacorrienteFlete::AutorizadoCuentaSegura() {
    try {
        return permisos::VerificarAutorizacionEntidad(s_, s_.GLO_CodigoUEN, s_.GLO_Usuario, "8", "", "", "",
                                                      "", "I");
    } catch (const std::exception& e) {
        // A check that cannot read refuses.
        forms::MostrarError(host(), e);
        return false;
    }
}

void MFRMVercuentacorrienteFlete::PrepararPeriodoCuenta() {
    try {
        // Only mode "C" works out its own period. In the other modes the dates and the grouping
        // stay as the caller assigned them.
        if (modo_ == "C") {
            std::optional<db::DateTime> cierre = treasury::LeerCierreCtasCtes(s_);
            // With no closing on record, the day before kInicioHistorico takes the place of the
            // closing date, so the lower limit is always a real date.
            LOC_FechaDesde = cierre ? *cierre : resumen::SumarDias(resumen::kInicioHistorico, -1);
            LOC_FechaHasta = resumen::kFinAbierto;
            LOC_FechaTopeCbte = s_.GLO_FechaResto.dateOnly();
            LOC_Agrupacion = 0;
        }
        // Account 0 means none chosen: the period is already set, but no data is shown and no
        // statement is built.
        if (EnteroCampoResumen(FPLICuenta) == 0) return;
        MostrarDatosCuenta();
    } catch (const std::exception&) {
        // The gateway reported the failed read; the statement is not built.
        return;
    }
    // Reached only when the closing and the account's data were read, so the rows never appear
    // under a heading that failed to load.
    RefrescarResumen();
}

// Needs RDO_Maestrocuentas to hold the account's row. Unit and code are written back from the
// members, so the fields show the account actually taken; LeerClaveFilaFlete later reads them from
// there.
void MFRMVercuentacorrienteFlete::MostrarDatosCuenta() {
    const db::RecordSet& c = RDO_Maestrocuentas;
    FPLIUen.setText(std::to_string(UenCuenta));
    FPLICuenta.setText(std::to_string(CodigoCuenta));
    FTXTNombre.setText(os::Trim(c["MAE_RAZONSOCIAL"].toText()));
    const CabeceraCuenta cab = LeerCabeceraCuenta(s_, c);
    if (!cab.identificacion.empty()) MLBLDnicuit.setCaption(cab.identificacion);
    // The mask goes in before the number, because the unformatted digits are laid out according to
    // the mask in force.
    FMSKDnicuit.setMask(cab.mascaraDocumento);
    FMSKDnicuit.setUnFmtText(os::Trim(c["MAE_DNICUIT"].toText()));
    FTXTCondicioniva.setText(cab.condicionIva);
    std::string direccion;
    // Joins the parts that are not blank with single spaces: "Calle Sur", "120", "", "2", "B"
    // gives "Calle Sur 120 2 B", with no double space for the missing block.
    for (const char* col : {"MAE_CALLE", "MAE_NUMERO", "MAE_BLOQUE", "MAE_PISO", "MAE_DEPTO"}) {
        const std::string parte = os::Trim(c[col].toText());
        if (!parte.empty()) direccion += (direccion.empty() ? "" : " ") + parte;
    }
    FTXTDireccion.setText(direccion);
    FTXTCiudad.setText(LeerCiudad(s_, c["MAE_CODIGOPOSTAL"]));
}

void MFRMVercuentacorrienteFlete::MCBXMoneda_Click() {
    // With nothing selected there is no item data to read, so the currency stays as it was.
    if (MCBXMoneda.listIndex() < 0) return;
    const long codigo = MCBXMoneda.itemData(MCBXMoneda.listIndex());
    std::int16_t pesos = 1;
    try {
        pesos = treasury::ParametroIE(s_, "PAR_GEN_MONEDAPESOS").toInt16();
    } catch (const std::exception&) {
        // Without the parameter row the local currency is the first one.
    }
    // The code of the local currency is a parameter, but moneda_ holds it as kMonedaLocal. If the
    // parameter is 1, choosing code 1 sets LOC_Pesos and kMonedaLocal, while choosing code 2
    // clears LOC_Pesos and stores 2.
    LOC_Pesos = codigo == pesos;
    moneda_ = LOC_Pesos ? resumen::kMonedaLocal : static_cast<std::int16_t>(codigo);
    LOC_DescripcionMoneda = MCBXMoneda.text();
    if (modo_ == "C" || modo_ == "h") RefrescarResumen();
}

// The form is hidden, not destroyed, so the account and its rows are dropped here to keep them out
// of a later showing. That showing repeats the first-activation work only if PrimeraActivacion is
// set again.
void MFRMVercuentacorrienteFlete::SCMDSalir_Click() {
    RDO_Maestrocuentas = db::RecordSet();
    FSPRCuentascorrientes.setMaxRows(0);
    renglones_.clear();
    UenCuenta = 0;
    CodigoCuenta = 0;
    hide();
}

void MFRMVercuentacorrienteFlete::HabilitarBotones(bool habilitar) {
    for (ui::Button* b : {&SCMDSalir, &SCMDImprimir, &SCMDImprimirDiscriminado}) b->setEnabled(habilitar);
    // Mode "h" keeps adjustments and opening balance disabled even when the other buttons come
    // back.
    const bool acciones = habilitar && modo_ != "h";
    SCMDAjustes.setEnabled(acciones);
    SCMDApertura.setEnabled(acciones);
}

void MFRMVercuentacorrienteFlete::RefrescarResumen() {
    // Several events call this before an account exists, such as choosing a currency, and they
    // must do nothing. The text serves only for this test: the filter uses UenCuenta and
    // CodigoCuenta as the validation left them.
    if (FPLICuenta.value().empty() || FPLICuenta.value() == "0") return;
    // Printing, the actions and leaving are blocked while the rows are replaced. The read error is
    // caught below, so the call that enables the buttons again is still reached.
    HabilitarBotones(false);
    ui::Grid& g = FSPRCuentascorrientes;
    g.setMaxRows(0);
    renglones_.clear();
    FiltroFlete f;
    f.uen = UenCuenta;
    f.cuenta = CodigoCuenta;
    f.desde = LOC_FechaDesde;
    f.hasta = LOC_FechaHasta;
    f.excluirCancelados = MCHKExcluirValesCancelados.value();
    try {
        renglones_ = CargarMovimientosCuentaFlete(s_, f);
    } catch (const std::exception&) {
        // The gateway reported the failed read: the statement shows nothing.
        renglones_.clear();
    }
    // Also runs after a failed read: with no rows it empties the grid and sets the balance to
    // zero, so no figures of the previous account remain.
    MostrarRenglones();
    HabilitarBotones(true);
    if (SFRMCuenta.isEffectivelyVisible() && g.canTakeFocus()) g.setFocus();
}

// ActualizarSaldosFlete's balances into the grid: the running balance blue when its VtoReal is due
// at the general date, black otherwise; rows are not in that date's order, so colours may alternate.
void MFRMVercuentacorrienteFlete::MostrarRenglones() {
    // Has to come before the loop and the total, since both take the running balance from the rows
    // it updates.
    ActualizarSaldosFlete(renglones_, s_.GLO_FechaResto);
    ui::Grid& g = FSPRCuentascorrientes;
    // Grid rows count from 1 and renglones_ from 0, so grid row n shows renglones_[n - 1].
    g.setMaxRows(static_cast<int>(renglones_.size()));
    int fila = 0;
    for (const RenglonFlete& r : renglones_) {
        ++fila;
        g.setText(fila, ColFleVencimiento, fecha(r.vencimiento));
        g.setText(fila, ColFleVale, r.vale);
        g.setText(fila, ColFleComprobante, r.comprobante);
        g.setText(fila, ColFleDescripcion, r.detalle);
        g.setText(fila, ColFleImporte, importe(r.importe));
        g.setText(fila, ColFleSaldoVale, r.saldoVale);
        g.setText(fila, ColFleSaldo, importe(r.saldo));
        g.setText(fila, ColFleTipoCbte, r.tipo);
        g.setText(fila, ColFleFechaCbte, fecha(r.fechaCbte));
        g.setText(fila, ColFleCodCtaCte, std::to_string(r.codigoCtaCte));
        g.setText(fila, ColFleSucursal, std::to_string(r.sucursal));
        g.setText(fila, ColFleCaratula, std::to_string(r.caratula));
        g.setText(fila, ColFleVtoReal, fecha(r.vtoReal));
        g.setText(fila, ColFleCuentaUen, std::to_string(r.cuentaUen));
        g.setText(fila, ColFleCuentaMae, std::to_string(r.cuentaMae));
        g.setText(fila, ColFleIdentificacion, std::to_string(r.identificacion));
        g.setForeColor(ui::Block::cell(fila, ColFleSaldo), r.vencido ? kSaldoVencido : kSaldoDiferido);
    }
    // The account's balance is the running balance of the last row, so it depends on the row
    // order; with no rows it is zero. Halves round to the even cent: 10.125 becomes 10.12 and
    // 10.135 becomes 10.14.
    const db::Currency saldo =
        renglones_.empty() ? db::Currency{} : db::roundHalfEven(renglones_.back().saldo, 2);
    FPDSSaldo.setValue(saldo.toFixed());
    // The sign is tested after rounding: a balance of -0.004 has become zero by now and gets the
    // colour for non-negative amounts.
    FPDSSaldo.setForeColor(saldo.units < 0 ? kNegativo : kNoNegativo);
}

// The voucher parts are parsed from the "Comprobante/Cuota" text: "FT-A 0001-00001234/01". A freight
// voucher without current-account voucher ("VALE 0001-00000123") is too short and has no key.
bool MFRMVercuentacorrienteFlete::LeerClaveFilaFlete() {
    ui::Grid& g = FSPRCuentascorrientes;
    const int fila = g.activeRow();
    if (fila < 1 || fila > g.maxRows()) return false;
    const std::string texto = g.text(fila, ColFleComprobante);
    const std::string recortado = os::Trim(texto);
    const std::string tipo = os::Trim(g.text(fila, ColFleTipoCbte));
    const std::string fechaCbte = g.text(fila, ColFleFechaCbte);
    const std::string codigoCtaCte = g.text(fila, ColFleCodCtaCte);
    // The positions below count back from the end, so at least 19 characters are needed; with
    // fewer, n - 19 would wrap round as an unsigned number. The hidden cells must be filled too,
    // as they complete the key.
    if (recortado.size() < 19 || tipo.empty() || fechaCbte.empty() || codigoCtaCte.empty()) return false;
    const std::size_t n = recortado.size();
    // The date is parsed before any global is written, so a row with an unreadable date leaves the
    // session's document key as it was.
    const std::optional<db::DateTime> fechaComprobante = db::DateTime::parse(fechaCbte);
    if (!fechaComprobante) return false;
    try {
        // Counting from the end lets the voucher code vary in length. In "FT-A 0001-00001234/01",
        // n is 21: the code is the first 2 characters, "FT"; the letter is at 3, "A"; the branch
        // at 5, "0001"; the number at 10, "00001234"; and the instalment at 19, "01".
        s_.GLO_CodigoComprobante = recortado.substr(0, n - 19);
        s_.GLO_LetraComprobante = recortado.substr(n - 18, 1);
        s_.GLO_SucursalComprobante = static_cast<std::int16_t>(std::stoi(recortado.substr(n - 16, 4)));
        s_.GLO_NumeroComprobante = std::stoi(recortado.substr(n - 11, 8));
        cuotaElegida_ = static_cast<std::int16_t>(std::stoi(recortado.substr(n - 2)));
        codigoCtaCteElegido_ = std::stoi(codigoCtaCte);
        sucursalElegida_ = static_cast<std::int16_t>(std::stoi(g.text(fila, ColFleSucursal)));
        caratulaElegida_ = std::stoi(g.text(fila, ColFleCaratula));
    } catch (const std::exception&) {
        return false;
    }
    // Taken from the untrimmed cell. In the same example the first 18 characters are "FT-A
    // 0001-00001234", the voucher without its instalment.
    s_.GLO_Respuesta = db::Value(texto.substr(0, std::min<std::size_t>(18, texto.size())));
    s_.GLO_TipoComprobante = tipo;
    s_.GLO_FechaComprobante = *fechaComprobante;
    // The account comes from the fields at the top of the window, not from the row's hidden
    // account columns.
    s_.GLO_UenCuentaComprobante = static_cast<std::int16_t>(EnteroCampoResumen(FPLIUen));
    s_.GLO_CodigoCuentaComprobante = EnteroCampoResumen(FPLICuenta);
    return true;
}

void MFRMVercuentacorrienteFlete::HabilitarBuscar() {
    // Both a chosen column and a text that is not blank are needed. The text box and the three
    // options share this check, so the order in which the user fills them does not matter.
    const bool opcion = MOPTComprobante.value() || MOPTDescripcion.value() || MOPTDebe.value();
    SCMDBuscar.setEnabled(opcion && !os::Trim(FTXTBuscar.text()).empty());
}

void MFRMVercuentacorrienteFlete::SCMDBuscar_Click() {
    // The amount column is the remaining case and needs no test of its own, because the button is
    // enabled only with one of the three options chosen.
    const int columna = MOPTComprobante.value()   ? ColFleComprobante
                        : MOPTDescripcion.value() ? ColFleDescripcion
                                                  : ColFleImporte;
    // filaBuscada_ is a member, so its value lasts from one click to the next. The focus moves to
    // the grid only when the search reports a match.
    if (BuscarFilaResumen(FSPRCuentascorrientes, columna, FTXTBuscar.text(), filaBuscada_)) VolverAGrilla();
}

void MFRMVercuentacorrienteFlete::FSPRCuentascorrientes_RightClick(int fila) {
    ui::Grid& g = FSPRCuentascorrientes;
    // Clicks on the headings or outside the rows open no menu.
    if (fila < 1 || fila > g.maxRows()) return;
    // The clicked row becomes the active one before the menu opens, because LeerClaveFilaFlete
    // reads the active row. Without this, an action could work on the row selected earlier.
    g.setActiveCell(fila, 1);
    g.setSelection(ui::Block::rows(fila, fila));
    popupMenu(mnu_popupcuentacorriente);
}

void MFRMVercuentacorrienteFlete::VolverAGrilla() {
    if (FSPRCuentascorrientes.canTakeFocus()) FSPRCuentascorrientes.setFocus();
}

// Reportes is passed on as it stands at each call, null included, so an output the caller assigns
// after construction is still taken into account.
reports::Reportes& MFRMVercuentacorrienteFlete::reportes() {
    return reportesPropios_.obtener(s_, Reportes);
}

}  // namespace accounts
