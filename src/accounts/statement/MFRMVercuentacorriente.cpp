/*
 * Runs the account statement window from load to exit: its controls and handlers, the mode, the
 * account, the grouping, the currency and the period. Form_Load takes the mode from the session,
 * and the first activation then either hands over to the batch run or prepares the fields for
 * typing. In interactive use an accepted account number leads, when its field loses the focus, to
 * PrepararPeriodoCuenta and MostrarDatosCuenta. The combo and date handlers store the user's
 * choices in the LOC_ members and call ActualizarResumenCuenta, which rebuilds the statement. The
 * caller's inputs must therefore be set before the window loads.
 */
#include "accounts/statement/MFRMVercuentacorriente.h"

#include "accounts/statement/LectorResumenCuenta.h"
#include "business/Monedas.h"
#include "business/ValidadoresCodigo.h"
#include "data/FuncionesAPIs.h"
#include "forms/Aperturas.h"
#include "forms/RegistroFormulario.h"
#include "platform/os/Text.h"
#include "reports/Reportes.h"
#include "security/Permisos.h"
#include "treasury/library/CuotasCtaCte.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/Parametros.h"

#include <exception>

namespace accounts {

namespace {

constexpr std::int16_t kUsoMonedasResumen = 1;

// Reads a nullable number into the 16-bit members: null gives 0. The cast does not check the
// range, so a column read through it must hold values between -32768 and 32767.
std::int16_t entero16(const db::Value& v) {
    return v.isNull() ? std::int16_t{0} : static_cast<std::int16_t>(v.toInt32());
}

}  // namespace

// The mode is not known yet here, so whatever depends on it is settled in Form_Load and
// Form_Activate. The session is kept by reference and must outlive the form; the handlers capture
// this, so they hold only while the form stays at its address.
MFRMVercuentacorriente::MFRMVercuentacorriente(data::Session& s)
    : forms::Formulario(s.host, "MFRMVercuentacorriente"), s_(s) {
    setCaption("Visualización de Cuenta Corriente");
    // The form gets the keys before the focused control does, which lets onKeyPress below turn
    // Enter into Tab for the whole window.
    setKeyPreview(true);
    setStartPosition(StartPosition::CenterScreen);

    SFRMCuenta.setCaption(" Cuenta ");
    MLBLUen.setCaption("Uen");
    FPLIUen.setRange("0", "999");
    MLBLCuenta.setCaption("Cuenta");
    FPLICuenta.setRange("0", "99999999");
    // These boxes are filled from the account record, not typed; without a tab stop, Enter and Tab
    // go past them to the next field the user can fill.
    for (ui::TextBox* t :
         {&FTXTNombre, &FTXTCondicioniva, &FTXTDireccion, &FTXTResponsable, &FTXTClasificador}) {
        t->setReadOnly(true);
        t->setTabStop(false);
    }
    FMSKDnicuit.setReadOnly(true);
    FMSKDnicuit.setTabStop(false);
    FTXTNombre.setWidthChars(32);
    FTXTDireccion.setWidthChars(36);
    FTXTResponsable.setWidthChars(28);
    MLBLDnicuit.setCaption("DNI/CUIT");
    MLBLCondicioniva.setCaption("Situación IVA");
    MLBLDireccion.setCaption("Dirección");
    MLBLResponsable.setCaption("Resp.Cta.");
    MLBLClasificador.setCaption("Clasificador");
    MLBLAgrupacion.setCaption("Agrupación");
    MLBLMoneda.setCaption("Moneda");
    MDBCAgrupacion.setStyle(ui::ComboBox::Style::DropDownList);
    MCBXMoneda.setStyle(ui::ComboBox::Style::DropDownList);
    MLBLDesde.setCaption("Desde");
    MLBLHasta.setCaption("Hasta");
    putInRow({&MLBLUen, &FPLIUen, &MLBLCuenta, &FPLICuenta, &FTXTNombre});
    putInRow({&MLBLDnicuit, &FMSKDnicuit, &MLBLCondicioniva, &FTXTCondicioniva, &MLBLClasificador,
              &FTXTClasificador});
    putInRow({&MLBLDireccion, &FTXTDireccion, &MLBLResponsable, &FTXTResponsable});
    putInRow({&MLBLAgrupacion, &MDBCAgrupacion, &MLBLMoneda, &MCBXMoneda, &MLBLDesde, &FPDTDesde, &MLBLHasta,
              &FPDTHasta});

    ui::Grid& g = FSPRCuentascorrientes;
    g.setMaxCols(CantidadColumnasResumen);
    g.setMaxRows(0);
    g.setOperationMode(ui::Grid::OperationMode::RowMode);
    const char* titulos[] = {"Fecha",    "Comprobante/Cuota", "Descripción", "Debe ",       "Haber",
                             "Saldo",    "TipoCbte",          "FechaCbte",   "Cod.Cta.Cte", "Sucursal",
                             "Caratula", "CodCbte",           "LetraCbte",   "SucCbte",     "NumCbte",
                             "Cuota",    "DOLAR Debe",        "DOLAR Haber", "DOLAR Saldo"};
    // A whole date and voucher with its instalment ("FAC-A 0001-00000125/01"); the description gives way.
    const double anchos[] = {10, 23, 21, 11, 11, 12};
    // Grid columns count from 1 and the arrays from 0, hence c - 1. A new column needs its enum
    // value and its title at the same position. The widths array stops at ColSaldo, so the test on
    // c also keeps its index in range.
    for (int c = 1; c <= CantidadColumnasResumen; ++c) {
        g.setColumnHeader(c, titulos[c - 1]);
        if (c <= ColSaldo)
            g.setColWidthChars(c, anchos[c - 1]);
        else if (c >= ColDolarDebe)
            g.setColWidthChars(c, 11);
        // Columns 1 to 6 are shown and 7 to 19 hidden. The hidden ones hold the voucher's key and
        // the dollar amounts; Form_Activate shows the last three, 17 to 19, in mode "d".
        g.setColHidden(c, c > ColSaldo);
    }
    for (int c : {ColDebe, ColHaber, ColSaldo, ColDolarDebe, ColDolarHaber, ColDolarSaldo}) {
        ui::CellFormat f;
        f.alignment = ui::Alignment::Right;
        g.setColumnFormat(c, f);
    }
    MLBLVencimientosPosteriores.setCaption("<F9> Vencimientos posteriores a Fecha General");
    MLBLVencimientosPosteriores.setVisible(false);

    MLBLVencido.setCaption("Vencido al");
    MLBLDiferido.setCaption("Saldo diferido");
    MLBLSaldoCUenta.setCaption("Saldo de la Cuenta");
    for (ui::DecimalBox* d : {&FPDSVencido, &FPDSDiferido, &FPDSSaldo}) {
        d->setReadOnly(true);
        d->setTabStop(false);
        d->setThousandsSeparator(true);
    }
    putInRow({&MLBLVencido, &FPDSVencido, &MLBLDiferido, &FPDSDiferido, &MLBLSaldoCUenta, &FPDSSaldo});

    MLBLBuscar.setCaption("Buscar:");
    MOPTComprobante.setCaption("Comprobante/Cta");
    MOPTDescripcion.setCaption("Descripcion");
    MOPTDebe.setCaption("Debe");
    MOPTHaber.setCaption("Haber");
    SCMDBuscar.setCaption("B&uscar");
    // Stays off until there is something to look for: HabilitarBuscar decides again at each change
    // of the text or of the column option.
    SCMDBuscar.setEnabled(false);
    putInRow(
        {&MLBLBuscar, &FTXTBuscar, &MOPTComprobante, &MOPTDescripcion, &MOPTDebe, &MOPTHaber, &SCMDBuscar});

    SCMDSalir.setCaption("&Salir");
    // Lets the user leave the window even when the account field holds a number that its
    // validation refuses.
    SCMDSalir.setCausesValidation(false);
    SCMDAjustes.setCaption("&Ajustes");
    SCMDApertura.setCaption("A&pertura");
    SCMDConsultasVarias.setCaption("&Consultas Vs.");
    SCMDImprimir.setCaption("&Imprimir");
    putInRow({&SCMDImprimir, &SCMDAjustes, &SCMDApertura, &SCMDConsultasVarias, &SCMDSalir});

    MFRMImprimiendo.setVisible(false);
    SCMDCancelar.setCaption("&Cancelar");
    SCMDCancelar.setCausesValidation(false);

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
    // The statement is prepared when the focus leaves, and only after a validation that accepted
    // the account. The flag is cleared first, so going through the field again without a new
    // validation does not load everything twice.
    FPLICuenta.onLostFocus = [this] {
        if (!cuentaValidada_) return;
        cuentaValidada_ = false;
        PrepararPeriodoCuenta();
    };
    MDBCAgrupacion.onClick = [this] { MDBCAgrupacion_Click(); };
    MCBXMoneda.onClick = [this] { MCBXMoneda_Click(); };
    // In the historic modes the dates form a chain: leaving Desde moves to Hasta, and leaving
    // Hasta rebuilds the statement. The canTakeFocus test covers the moments when Hasta cannot
    // receive it.
    FPDTDesde.onLostFocus = [this] {
        if (FPDTHasta.canTakeFocus()) FPDTHasta.setFocus();
    };
    FPDTHasta.onLostFocus = [this] { ActualizarResumenCuenta(); };
    // The F9 hint is shown only for a statement by issue date, and only while the grid has the
    // focus.
    g.onGotFocus = [this] { MLBLVencimientosPosteriores.setVisible(VencEmi == "E"); };
    g.onLostFocus = [this] { MLBLVencimientosPosteriores.setVisible(false); };
    g.onKeyDown = [this](int& tecla, int) { FSPRCuentascorrientes_KeyDown(tecla); };
    g.onRightClick = [this](int, int, int fila, int, int) { FSPRCuentascorrientes_RightClick(fila); };
    FTXTBuscar.onChange = [this] { HabilitarBuscar(); };
    for (ui::OptionButton* o : {&MOPTComprobante, &MOPTDescripcion, &MOPTDebe, &MOPTHaber})
        o->onClick = [this] { HabilitarBuscar(); };
    SCMDBuscar.onClick = [this] { SCMDBuscar_Click(); };
    SCMDSalir.onClick = [this] { SCMDSalir_Click(); };
    SCMDImprimir.onClick = [this] { SCMDImprimir_Click(); };
    SCMDCancelar.onClick = [this] { SCMDCancelar_Click(); };
    mnu_Asientocontable.onClick = [this] { mnu_Asientocontable_Click(); };
    PrepararAcciones();
}

MFRMVercuentacorriente::~MFRMVercuentacorriente() = default;

// Names must match exactly, case included. The numbers take 0 as their fallback, while LOC_Pesos
// falls back to true, the local currency; the period's dates lose their time of day. The record
// set of accounts has no name here, so a caller that works by name gives UenCuenta and
// CodigoCuenta instead.
bool MFRMVercuentacorriente::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (nombre == "PrimeraActivacion")
        PrimeraActivacion = valor.toBoolOr(false);
    else if (nombre == "VencEmi")
        VencEmi = valor.toText();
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
    else if (nombre == "LOC_MONEDA")
        LOC_MONEDA = entero16(valor);
    else if (nombre == "LOC_DescripcionMoneda")
        LOC_DescripcionMoneda = valor.toText();
    else if (nombre == "LOC_ImpresoraMail")
        LOC_ImpresoraMail = valor.toText();
    else if (nombre == "FPLIUen")
        FPLIUen.setText(valor.toText());
    else if (nombre == "FPLICuenta")
        FPLICuenta.setText(valor.toText());
    else
        return false;
    return true;
}

// Case matters: "h" shows the historic statement on screen and "H" prints it. A mode in neither
// this list nor the batch one opens the window through the same path as "C", but the grouping and
// currency clicks then do not rebuild anything.
bool MFRMVercuentacorriente::EsModoInteractivo() const {
    return modo_ == "C" || modo_ == "h" || modo_ == "d";
}

bool MFRMVercuentacorriente::EsModoLote() const {
    return modo_ == "I" || modo_ == "H" || modo_ == "D" || modo_ == "DC";
}

// Pairs each interactive letter with its batch counterpart; "DC" exists only in batch. An unknown
// mode keeps the caption the form already has.
std::string MFRMVercuentacorriente::TituloModo() const {
    if (modo_ == "C" || modo_ == "I") return "Resumen de Cuenta";
    if (modo_ == "h" || modo_ == "H") return "Resumen de Cuenta Histórico";
    if (modo_ == "d" || modo_ == "D") return "Resumen de Cuenta Histórico Discriminado por Monedas";
    if (modo_ == "DC") return "Resumen de Cuenta Histórico Discriminado por Monedas + Contable";
    return caption();
}

// Only "E" means by issue date; every other value, an empty one included, is titled as by due
// date.
std::string MFRMVercuentacorriente::SufijoBase() const {
    return VencEmi == "E" ? "    (x  E M I S I O N)" : "    (x  V E N C I M I E N T O)";
}

void MFRMVercuentacorriente::Form_Load() {
    forms::MostrarControlesDatos(*this, false);
    // The form keeps its own copy, so another window that changes GLO_Modo later does not alter
    // the mode of this one.
    modo_ = s_.GLO_Modo;
    captionAyuda_ = MLBLVencimientosPosteriores.caption();
    setCaption(TituloModo() + SufijoBase());
    // By issue date a row is a whole voucher and not an instalment, and the two actions that edit
    // a description or a due date are off.
    if (VencEmi == "E") {
        mnuModificardescripcion.setEnabled(false);
        MNUModificarfechavto.setEnabled(false);
    }
    for (ui::Control* c : {static_cast<ui::Control*>(&MLBLDesde), static_cast<ui::Control*>(&FPDTDesde),
                           static_cast<ui::Control*>(&MLBLHasta), static_cast<ui::Control*>(&FPDTHasta)})
        c->setVisible(false);
    MFRMImprimiendo.setVisible(false);
    // A batch window shrinks to the progress frame with its cancel button; the grid and the hint
    // stay out of sight.
    if (EsModoLote()) {
        setCaption("Imprimiendo...");
        setSize(3930, 2115);
        MFRMImprimiendo.setGeometry(0, 0, 3930, 2115);
        MFRMImprimiendo.setVisible(true);
        FSPRCuentascorrientes.setVisible(false);
        MLBLVencimientosPosteriores.setVisible(false);
    }
}

// The first currency of the list becomes the choice; an empty list is left without a selection.
// Form_Activate adds "Discriminada" afterwards, so that item is never the default when there are
// currencies.
void MFRMVercuentacorriente::LlenarMonedas() {
    business::ContextoMonedas ctx = treasury::ContextoMonedasSesion(s_);
    business::LlenarComboMonedas(ctx, 0, kUsoMonedasResumen, false, MCBXMoneda);
    if (MCBXMoneda.listCount() > 0) MCBXMoneda.setListIndex(0);
}

void MFRMVercuentacorriente::Form_Activate() {
    // The flag starts false, so the caller must set it for the window to prepare itself. It is
    // cleared before the work starts: an activation that comes later, as on the return from
    // another window, must not run the batch or reset the fields again.
    if (!PrimeraActivacion) return;
    PrimeraActivacion = false;
    try {
        const db::Value inicio = treasury::ParametroIE(s_, "PAR_FECHAINICIO_RESTO");
        std::optional<db::DateTime> fecha = db::DateTime::parse(inicio.toText());
        // The opening-balance button is available for 365 days after the configured start: on day
        // 365 it is still there, on day 366 it is hidden. SUPERVISOR keeps it at all times, and a
        // date that cannot be parsed hides nothing.
        if (s_.GLO_Usuario != "SUPERVISOR" && fecha &&
            s_.GLO_FechaResto.dateOnly() > resumen::SumarDias(*fecha, 365))
            SCMDApertura.setVisible(false);
    } catch (const std::exception&) {
        // Without the parameter row the opening balance stays as the user's level allows it.
    }
    // The batch ends here: none of the preparation of the interactive fields below applies to it.
    if (EsModoLote()) {
        // A caller that opens the batch by name (the numerals' print item) names one account by its
        // key, as a record set cannot travel as a property: the batch reads that account.
        if (RDO_Maestrocuentas.recordCount() == 0 && UenCuenta != 0)
            RDO_Maestrocuentas = LeerCuentaResumen(s_, UenCuenta, CodigoCuenta);
        ProcesarLote();
        return;
    }
    if (modo_ == "h" || modo_ == "d") {
        for (ui::Control* c : {static_cast<ui::Control*>(&MLBLDesde), static_cast<ui::Control*>(&FPDTDesde),
                               static_cast<ui::Control*>(&MLBLHasta), static_cast<ui::Control*>(&FPDTHasta)})
            c->setVisible(true);
        // An account given by the caller fixes the query: its number and the dates become
        // read-only, and PrepararPeriodoCuenta leaves read-only dates as they are. With UenCuenta
        // 0 the user types the account, starting from the session's UEN.
        if (UenCuenta != 0) {
            FPLIUen.setText(std::to_string(UenCuenta));
            FPLICuenta.setText(std::to_string(CodigoCuenta));
            if (LOC_FechaDesde.valid()) FPDTDesde.setText(LOC_FechaDesde.ddmmyyyy());
            for (ui::Edit* e : {static_cast<ui::Edit*>(&FPLIUen), static_cast<ui::Edit*>(&FPLICuenta),
                                static_cast<ui::Edit*>(&FPDTDesde), static_cast<ui::Edit*>(&FPDTHasta)})
                e->setReadOnly(true);
        } else {
            FPLIUen.setText(std::to_string(s_.GLO_UenProceso));
        }
        // Mode "h" gets its voucher limit only here; PrepararPeriodoCuenta sets it again for "d"
        // and is the one that sets it for "C".
        LOC_FechaTopeCbte = s_.GLO_FechaResto.dateOnly();
    } else {
        FPLIUen.setText(std::to_string(s_.GLO_UenProceso));
    }
    forms::MostrarControlesDatos(*this, true);
    MFRMImprimiendo.setVisible(false);
    FSPRCuentascorrientes.setColHidden(ColDolarDebe, modo_ != "d");
    FSPRCuentascorrientes.setColHidden(ColDolarHaber, modo_ != "d");
    FSPRCuentascorrientes.setColHidden(ColDolarSaldo, modo_ != "d");
    // The two column sets share the width of one statement.
    if (modo_ == "d") {
        FSPRCuentascorrientes.setColWidthChars(ColComprobante, 23);
        FSPRCuentascorrientes.setColWidthChars(ColDescripcion, 13);
    }
    // A failure to read the currencies is shown, and the window still opens with the focus on the
    // UEN.
    try {
        LlenarMonedas();
        // The discriminated statement is one choice more, after the currencies.
        if (modo_ == "d") MCBXMoneda.addItem("Discriminada", resumen::kDiscriminada);
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
    FPLIUen.setFocus();
}

void MFRMVercuentacorriente::FPLIUen_Validate(bool&) {
    TomarUenResumen(s_, *this, FPLIUen, modo_);
}

// The flag drops before the check, so a refusal or a failed read cannot leave an earlier
// acceptance standing. The lambda passes no arguments: AutorizadoCuentaSegura reads UenCuenta and
// CodigoCuenta, which must hold the account under test when it is called.
void MFRMVercuentacorriente::FPLICuenta_Validate(bool& cancel) {
    cuentaValidada_ = false;
    try {
        if (!TomarCuentaResumen(s_, modo_, FPLIUen, FPLICuenta, RDO_Maestrocuentas, UenCuenta, CodigoCuenta,
                                [this] { return AutorizadoCuentaSegura(); })) {
            cancel = true;
            return;
        }
        FTXTClasificador.setText(TextoClasificador(s_, RDO_Maestrocuentas["MAE_CLASIFICADOR"].toInt32Or(0)));
        cuentaValidada_ = true;
    } catch (const std::exception&) {
        // The gateway reported the failed read: the account is not taken.
        cancel = true;
    }
}

// The general authorisation first, without a message; then the one for this account, which says
// why it refuses.
bool MFRMVercuentacorriente::AutorizadoCuentaSegura() {
    try {
        if (permisos::VerificarAutorizacionEntidad(s_, s_.GLO_CodigoUEN, s_.GLO_Usuario, "8", "", "", "", "",
                                                   "B"))
            return true;
        return permisos::VerificarAutorizacionEntidad(s_, s_.GLO_CodigoUEN, s_.GLO_Usuario, "8",
                                                      std::to_string(UenCuenta), std::to_string(CodigoCuenta),
                                                      "", "", "I");
    } catch (const std::exception& e) {
        // A check that cannot read refuses.
        forms::MostrarError(host(), e);
        return false;
    }
}

// Sets the period by mode and then shows the account. Mode "d" goes through both blocks: the first
// computes the dates and the second copies them to the fields.
void MFRMVercuentacorriente::PrepararPeriodoCuenta() {
    try {
        const std::string vencidoAl = "Vencido al " + s_.GLO_FechaResto.ddmmyyyy();
        if (modo_ == "C" || modo_ == "d") {
            std::optional<db::DateTime> cierre = treasury::LeerCierreCtasCtes(s_);
            // The day kept is the last one already closed, one before the statement's first day.
            // Without a closing it is the day before kInicioHistorico, so adding one day gives
            // that start exactly.
            LOC_FechaDesde = cierre ? *cierre : resumen::SumarDias(resumen::kInicioHistorico, -1);
            LOC_FechaHasta = resumen::kFinAbierto;
            LOC_FechaTopeCbte = s_.GLO_FechaResto.dateOnly();
            LOC_Agrupacion = 0;
            MLBLVencido.setCaption(vencidoAl);
        }
        if (modo_ == "h") {
            // The historic view has no split between due and deferred, so those boxes go away and
            // only the balance stays; adjustments are off and the opening balance is on.
            setCaption("Visualización Histórica de Vencimientos de Cuenta Corriente" + SufijoBase());
            SCMDAjustes.setEnabled(false);
            SCMDApertura.setEnabled(true);
            for (ui::Control* c :
                 {static_cast<ui::Control*>(&MLBLVencido), static_cast<ui::Control*>(&FPDSVencido),
                  static_cast<ui::Control*>(&MLBLDiferido), static_cast<ui::Control*>(&FPDSDiferido)})
                c->setVisible(false);
            MLBLSaldoCUenta.setCaption("Saldo Vtos.");
            LOC_FechaDesde = resumen::kInicioHistorico;
            LOC_FechaHasta = resumen::kFinAbierto;
            LOC_Agrupacion = 0;
        } else if (modo_ == "d") {
            setCaption("Visualización Histórica de Vencimientos Discriminado por Monedas" + SufijoBase());
            // One day after the closing: a closing on the 30th of a 31-day month shows the 31st as
            // Desde. A read-only field keeps the date the caller gave.
            if (!FPDTDesde.readOnly()) FPDTDesde.setText(resumen::SumarDias(LOC_FechaDesde, 1).ddmmyyyy());
            MLBLSaldoCUenta.setCaption("Saldo Vtos.");
            if (!FPDTHasta.readOnly()) FPDTHasta.setText(LOC_FechaHasta.ddmmyyyy());
        }
        // Account 0 means that none was typed, and there is no record to show.
        if (EnteroCampoResumen(FPLICuenta) != 0) MostrarDatosCuenta();
    } catch (const std::exception&) {
        // The gateway reported the failed read; the statement is not built.
    }
}

// Needs RDO_Maestrocuentas placed on the account. UEN and number are written back from the record,
// so the fields show the stored key and not what was typed.
void MFRMVercuentacorriente::MostrarDatosCuenta() {
    const db::RecordSet& c = RDO_Maestrocuentas;
    FPLIUen.setText(c["MAE_CODIGOUEN"].toText());
    FPLICuenta.setText(c["MAE_CODIGO"].toText());
    FTXTNombre.setText(os::Trim(c["MAE_RAZONSOCIAL"].toText()));
    CabeceraCuenta cab = LeerCabeceraCuenta(s_, c);
    // Without an identification name the label keeps the caption it had.
    if (!cab.identificacion.empty()) MLBLDnicuit.setCaption(cab.identificacion);
    // The mask goes in before the number, because the unformatted digits are laid out by the mask
    // in force.
    FMSKDnicuit.setMask(cab.mascaraDocumento);
    FMSKDnicuit.setUnFmtText(os::Trim(c["MAE_DNICUIT"].toText()));
    FTXTCondicioniva.setText(cab.condicionIva);
    FTXTDireccion.setText(cab.direccion);
    FTXTResponsable.setText(cab.responsable);
    MDBCAgrupacion.clear();
    // Code 0 stands for the whole account, the same value LOC_Agrupacion takes when the period is
    // prepared. The account's own groupings follow it, and only in interactive modes.
    MDBCAgrupacion.addItem("Todas", 0);
    if (EsModoInteractivo())
        for (const auto& [codigo, descripcion] : LeerAgrupacionesCuenta(s_, UenCuenta, CodigoCuenta))
            MDBCAgrupacion.addItem(descripcion, codigo);
    MDBCAgrupacion.setListIndex(0);
}

void MFRMVercuentacorriente::MDBCAgrupacion_Click() {
    // A list without a selection gives a negative index, which itemData must not receive.
    if (!EsModoInteractivo() || MDBCAgrupacion.listIndex() < 0) return;
    LOC_Agrupacion = static_cast<std::int16_t>(MDBCAgrupacion.itemData(MDBCAgrupacion.listIndex()));
    // A statement of one grouping is not the account's: it is never printed in this window again.
    if (LOC_Agrupacion != 0) imprimirDeshabilitado_ = true;
    if (imprimirDeshabilitado_) SCMDImprimir.setEnabled(false);
    // The historic modes still need their period, so the focus goes to Desde and the statement is
    // rebuilt on leaving Hasta. Mode "C" has no dates to type and rebuilds at once.
    if (modo_ == "h" || modo_ == "d") {
        if (FPDTDesde.canTakeFocus()) FPDTDesde.setFocus();
    } else {
        ActualizarResumenCuenta();
    }
}

// Turns the chosen item into the three currency members. With a peso code of 1, choosing 1 gives
// LOC_Pesos true and LOC_MONEDA kMonedaLocal; choosing 2 gives false and 2. "Discriminada" takes
// the second path, with kDiscriminada as its code.
void MFRMVercuentacorriente::MCBXMoneda_Click() {
    if (MCBXMoneda.listIndex() < 0) return;
    const long codigo = MCBXMoneda.itemData(MCBXMoneda.listIndex());
    std::int16_t pesos = 0;
    try {
        pesos = treasury::ParametroIE(s_, "PAR_GEN_MONEDAPESOS").toInt16();
    } catch (const std::exception&) {
        // When the parameter cannot be read, code 1 is taken as the peso, so the choice still
        // works.
        pesos = 1;
    }
    LOC_Pesos = codigo == pesos;
    LOC_MONEDA = LOC_Pesos ? resumen::kMonedaLocal : static_cast<std::int16_t>(codigo);
    LOC_DescripcionMoneda = MCBXMoneda.text();
    if (EsModoInteractivo()) ActualizarResumenCuenta();
}

// The window is hidden, not destroyed, so the account, the grid and the statement are emptied by
// hand. With UenCuenta back at 0, a new first activation starts from the session's UEN and not
// from the last account.
void MFRMVercuentacorriente::SCMDSalir_Click() {
    RDO_Maestrocuentas = db::RecordSet();
    FSPRCuentascorrientes.setSource(nullptr);
    FSPRCuentascorrientes.setMaxRows(0);
    resumen_ = resumen::Resumen();
    UenCuenta = 0;
    CodigoCuenta = 0;
    hide();
}

reports::Reportes& MFRMVercuentacorriente::reportes() {
    return reportesPropios_.obtener(s_, Reportes);
}

}  // namespace accounts
