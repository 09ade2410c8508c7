/*
 * Runs the screen that lists pending exchange-rate differences and lets the user choose which ones
 * to settle. The combo sets the mode, the sale or purchase option shows one of two grids and gives
 * it the focus, and that focus triggers the read of the rows. Moving from a grid to a control
 * other than its buttons or a grid empties both again. Cells, many of them hidden, keep each row's
 * key as text, and later steps rebuild the key from them. The session globals carry the mode and
 * the selected difference to other forms, so the mode saved on first activation is put back on
 * exit.
 */
#include "vouchers/exchange_difference/MFRMGrillaDiferenciaCambio.h"

#include "business/ValidarControlesGeneral.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"
#include "vouchers/exchange_difference/LecturaDiferencias.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace vouchers {
namespace {

constexpr const char* kAtencion = "Atención";
constexpr const char* kSinRegistros = "No Hay Registros para Visualizar";
constexpr const char* kMayorPendiente = "No se puede aplicar un importe mayor a lo pendiente.";
// These three texts are for display only: the mode is worked out from the position in the combo
// and from option 138, so rewording them changes nothing, while reordering the items does.
constexpr const char* kVentaItem = "Operaciones de venta";
constexpr const char* kCompraMultipleItem = "Operaciones de compra con múltimple aplicación";
constexpr const char* kTradicionalItem = "Operaciones de venta o compras en modalidad tradicional";

// Gives plain digits with no thousands separator, for example 1234.5 with n = 2 becomes 1234.50.
// NumeroCelda can read that form back, which matters because amounts travel through the cells as
// text.
std::string decimales(double v, int n) {
    char b[48];
    std::snprintf(b, sizeof b, "%.*f", n, v);
    return b;
}

// Describes one grid column. Its position in the array is its column number less one, so the
// tables in the constructor must stay in the order of the column constants used to write the
// cells.
struct Columna {
    const char* titulo;
    bool visible;
    // A negative count means the column gets no number format. Zero would still make it numeric,
    // with no decimals.
    int decimales = -1;
};

// Grid columns count from 1 and the array from 0, hence the c - 1 below. The array must hold at
// least cantidad entries, since nothing here checks its length.
void prepararGrilla(ui::Grid& g, const Columna* columnas, int cantidad) {
    g.setMaxCols(cantidad);
    for (int c = 1; c <= cantidad; ++c) {
        const Columna& col = columnas[c - 1];
        g.setColumnHeader(c, col.titulo);
        // The shown columns take the width of their titles and contents: all of them in view.
        if (!col.visible) g.setColHidden(c, true);
        if (col.decimales >= 0) {
            ui::CellFormat f;
            f.type = ui::CellType::Number;
            f.decimals = col.decimales;
            f.min = "-9999999.9999";
            f.max = "9999999.9999";
            f.thousands = true;
            f.alignment = ui::Alignment::Right;
            g.setColumnFormat(c, f);
        }
    }
    g.setMaxRows(0);
    // Everything starts locked. LeerAplicacionMultiple later opens a single column, the amount to
    // apply, and does so only when an account is fixed.
    g.setLock(ui::Block::all(), true);
}

}  // namespace

// Accepts three pairs: CA with FP, CA with CP, and TL with CP. TL with FP is not one of them. Both
// codes are trimmed first, so padded values such as "CA " still match.
bool EsCuentaYOrden(std::string_view tipo, std::string_view codigo) {
    const std::string t = os::Trim(std::string(tipo)), c = os::Trim(std::string(codigo));
    return (t == "CA" && (c == "FP" || c == "CP")) || (t == "TL" && c == "CP");
}

// Chooses the note code and its side from who issues the note and whether the two sides match. The
// side depends on mismoLado alone, whereas the issuer can swap debit for credit in the code.
CodigoNotaDiferencia CodigoNotaDC(EmisorNotaDiferencia emisor, bool cuentaYOrden, bool mismoLado,
                                  bool agrupado) {
    // A received purchase note swaps the codes whatever cuentaYOrden says; an own purchase note
    // swaps them only for cuenta y orden. Any other issuer leaves them as they are.
    const bool invertido = emisor == EmisorNotaDiferencia::CompraRecibida ||
                           (emisor == EmisorNotaDiferencia::CompraPropia && cuentaYOrden);
    CodigoNotaDiferencia c;
    // With mismoLado true and no swap the result is NDDC on side D. For a received purchase with
    // mismoLado true the comparison is true != true, so the code becomes NCDC while the side stays
    // D; grouped, it reads NCDCA.
    c.Codigo = mismoLado != invertido ? "NDDC" : "NCDC";
    if (agrupado) c.Codigo += "A";
    c.Afectacion = mismoLado ? "D" : "H";
    return c;
}

double RedondearImporte(double v, int decimales) {
    const double f = std::pow(10.0, decimales);
    // The amounts come from decimal columns: a tiny nudge keeps 0.005 from rounding down as binary.
    const double x = v * f;
    return (x < 0 ? -std::floor(-x + 0.5 + 1e-9) : std::floor(x + 0.5 + 1e-9)) / f;
}

// Reads a cell as a number, with blank text counting as 0. The whole trimmed text must be numeric:
// "12x" gives 0 and not 12, because strtod stops before the end.
double NumeroCelda(const std::string& t) {
    const std::string v = os::Trim(t);
    if (v.empty()) return 0;
    char* fin = nullptr;
    const double d = std::strtod(v.c_str(), &fin);
    return fin && *fin == '\0' ? d : 0;
}

// Sets captions, columns, layout rows and event handlers, then fills the mode combo. The combo
// depends on an option read through the session, so s_ has to be usable already at this point.
MFRMGrillaDiferenciaCambio::MFRMGrillaDiferenciaCambio(data::Session& s)
    : ui::Form(s.host, std::string(kGrillaDiferenciaCambio)), s_(s) {
    setCaption("Diferencias de Cambio");
    setKeyPreview(true);
    SPNLCartaPorte.setCaption("Diferencias de Cambio Pendientes de Emitir");
    SPNLCartaPorte.setFontBold(true);
    SFRMGeneral.setCaption("");
    SFRMOperacion.setCaption("Operación:");
    SOPTOperacionVenta.setCaption("Venta");
    SOPTOperacionCompra.setCaption("Compra");
    MLBLCuenta.setCaption("Cuenta:");
    FPLIUENCuenta.setWidthChars(3);
    FPLICodigoCuenta.setWidthChars(6);
    FPLIUENCuenta.setRange("0", "99");
    FPLICodigoCuenta.setRange("0", "99999");
    FTXTRazonSocialCuenta.setWidthChars(36);
    FTXTRazonSocialCuenta.setReadOnly(true);
    SCMDAyudaCuenta.setCaption("...");
    SFRMDebeHaber.setCaption("Ajuste a realizar (D/H)");
    SOPTAjusteDebito.setCaption("Debito");
    SOPTAjusteCredito.setCaption("Credito");
    SFRMComprobantes.setCaption("Comprobante Aplicado de...");
    SOPTComprobanteDebito.setCaption("Debe");
    SOPTComprobanteCredito.setCaption("Haber");
    MLBLSeleccione.setCaption("Seleccione:");
    MCBXSeleccione.setStyle(ui::ComboBox::Style::DropDownList);
    MCBXSeleccione.setWidthChars(46);
    MLBLMasInformacion.setCaption("");
    MLBLFijarCuenta.setCaption("Presione <F4> sobre el rengón seleccionado para fijar la cuenta");
    MLBLTotal.setCaption("Total");
    MLBLAplicado.setCaption("Aplicado");
    // Both totals are computed by the form and cannot be typed. The range is signed because rows
    // on side H subtract and may take the sum below zero.
    for (ui::DecimalBox* d : {&FPDSTotal, &FPDSAplicado}) {
        d->setDecimals(2);
        d->setRange("-9000000000", "9000000000");
        d->setThousandsSeparator(true);
        d->setReadOnly(true);
        d->setWidthChars(14);
    }
    Label2.setCaption(
        "<F9> ND/NC emitidas      <Botón Secundario Mouse> Selecciona con el importe total a aplicar");
    SCMDAjustes.setCaption("&Emitir Dif.Cambio Pendientes");
    SCMDAjustesManuales.setCaption("Emitir Dif. Cambio &Manual");
    SCMDSelTodo.setCaption("Selecc. Todo");
    SCMDDesSeleccionar.setCaption("DeSelecc.");
    SCMDSalir.setCaption("&Salir");
    MFRAEspere.setCaption("Espere un momento por favor...");
    MFRAEspere.setVisible(false);
    MFRAManual.setCaption("Diferencia de Cambio  M A N U A L");
    MLBLManualNoCancelado.setCaption("Comprobante NO cancelado que NO aplica a pendientes");
    MLBLManualComprobante.setCaption("Comprobante");
    MFRAManualOrigen.setCaption("");
    MFRAManualNota.setCaption("");
    MOPTRecibido.setCaption("Cargar un comprobante RECIBIDO");
    MOPTPropio.setCaption("Generar un comprobante PROPIO");
    MCHKCuentaYOrden.setCaption("operación CUENTA y ORDEN");
    MOPTNC.setCaption("Nota de CREDITO");
    MOPTND.setCaption("Nota de DEBITO");
    SCMDContinuar.setCaption("&Continuar");
    SCMDCancelar.setCaption("&Cancelar");
    MFRAManual.setVisible(false);
    mnuAjustesdecompras.setCaption("Ajustes de Compras");
    mnuComprasRecibi.setCaption("Cargar un comprobante &recibido");
    mnuComprasGenero.setCaption("Emitir un comprobante &Propio");
    MNUEliminar.setCaption("Eliminar de Pendientes");
    MNUEliminarPendientes.setCaption("Eliminar De Pendientes");
    // These menus stay hidden as such; MNUEliminar is brought up through popupMenu on a right
    // click in the pending grid.
    mnuAjustesdecompras.setVisible(false);
    MNUEliminar.setVisible(false);

    // The titles shortened where the full ones would not let every column be seen at once.
    const Columna pendientes[PCantidad] = {
        {"Fecha Carát.", true},
        {"Suc Carát.", true},
        {"Nro. Carát.", true},
        {"Cbte. Aplicado", true},
        {"Cbte. Cancelatorio", true},
        {"Cambio Aplic.", true, 4},
        {"Cambio Canc.", true, 4},
        {"DH", true},
        {"Imp. Dif.Cambio", true, 2},
        {"UEN Cuenta", false},
        {"Código Cuenta", false},
        {"Cuenta", false},
        {"Tipo", false},
        {"Codigo", false},
        {"Letra", false},
        {"Sucursal", false},
        {"Numero", false},
        {"Fecha", false},
        {"Suc.Caratula", false},
        {"Num.Caratula", false},
        {"Moneda", false},
        {"T.Entidad", false},
        {"Cod.CC", false},
        {"Afectacion CtaCte", false},
    };
    // PCantidad fixes the array size. An entry left out at the end would still compile and become
    // a hidden column with a null title, so a new column constant needs its own row in the table.
    prepararGrilla(FSPRDiferenciaCambio, pendientes, PCantidad);
    FSPRDiferenciaCambio.setOperationMode(ui::Grid::OperationMode::RowMode);
    const Columna manual[MCantidad] = {
        {"Fecha Car.", true},
        {"Suc Carát.", false},
        {"Número Carátula", false},
        {"Cbte. Aplicado/Cuota-Nro.", true},
        {"Cancelado por", true},
        {"Cambio Aplic.", true, 4},
        {"Cambio Canc.", true, 4},
        {"DH", true},
        {"Imp. Dif.", true, 4},
        {"UEN Cuenta", false},
        {"Código Cuenta", false},
        {"Cuenta", false},
        {"Tipo", false},
        {"Codigo", false},
        {"Letra", false},
        {"Sucursal", false},
        {"Numero", false},
        {"Fecha", false},
        {"Cuota", false},
        {"NumeroDC", false},
        {"Suc.Caratula", false},
        {"Num.Caratula", false},
        {"Moneda", false},
        {"T.Entidad", false},
        {"Cod.CC", false},
        {"Afectacion CtaCte", false},
        {"Aplicado", true, 4},
        {"Pendiente", true, 4},
        {"Aplicar...", true, 4},
    };
    // This table differs from the pending one in the middle, with extra columns for Cuota and
    // NumeroDC, and ends with applied, pending and to-apply amounts. A column constant of one grid
    // must therefore not be used on the other.
    prepararGrilla(FSPRDiferenciaCambioMA, manual, MCantidad);
    FSPRDiferenciaCambioMA.setOperationMode(ui::Grid::OperationMode::RowMode);
    FSPRDiferenciaCambioMA.setVisible(false);

    // Controls in the same inner list share a layout row, and the order of the lists gives the row
    // numbers from 1. Moving a list moves its controls on the screen.
    int fila = 0;
    for (auto grupo : std::initializer_list<std::initializer_list<ui::Control*>>{
             {&SPNLCartaPorte},
             {&SFRMGeneral},
             {&MLBLFijarCuenta},
             {&FSPRDiferenciaCambio},
             {&FSPRDiferenciaCambioMA},
             {&MLBLMasInformacion, &MLBLAplicado, &FPDSAplicado, &MLBLTotal, &FPDSTotal},
             {&Label2},
             {&MFRAEspere},
             {&MFRAManual},
             {&SFRMBotones}}) {
        ++fila;
        for (ui::Control* c : grupo) c->setLayoutRow(fila);
    }
    fila = 0;
    for (auto grupo : std::initializer_list<std::initializer_list<ui::Control*>>{
             {&MLBLSeleccione, &MCBXSeleccione, &SFRMOperacion},
             {&MLBLCuenta, &FPLIUENCuenta, &FPLICodigoCuenta, &FTXTRazonSocialCuenta, &SCMDAyudaCuenta},
             {&SFRMDebeHaber, &SFRMComprobantes}}) {
        ++fila;
        for (ui::Control* c : grupo) c->setLayoutRow(fila);
    }
    for (ui::Control* c :
         {static_cast<ui::Control*>(&SCMDAjustes), static_cast<ui::Control*>(&SCMDAjustesManuales),
          static_cast<ui::Control*>(&SCMDSelTodo), static_cast<ui::Control*>(&SCMDDesSeleccionar),
          static_cast<ui::Control*>(&SCMDSalir)})
        c->setLayoutRow(1);
    MLBLManualNoCancelado.setLayoutRow(1);
    MFRAManualOrigen.setLayoutRow(2);
    MLBLManualComprobante.setLayoutRow(2);
    MFRAManualNota.setLayoutRow(2);
    SCMDContinuar.setLayoutRow(3);
    SCMDCancelar.setLayoutRow(3);
    MOPTRecibido.setLayoutRow(1);
    MOPTPropio.setLayoutRow(2);
    MCHKCuentaYOrden.setLayoutRow(2);
    SOPTOperacionVenta.setLayoutRow(1);
    SOPTOperacionCompra.setLayoutRow(1);

    // The first focus goes through it to the combo; it is never drawn.
    Auxiliar.setFocusStop(true);
    // The handlers from here on capture this, so the form must not be moved or copied while events
    // can reach it. RegistrarGrillaDiferenciaCambio keeps it as one local object for as long as it
    // is shown.
    Auxiliar.onGotFocus = [this] { MCBXSeleccione.setFocus(); };
    onActivate = [this] { Form_Activate(); };
    onKeyPress = [this](int& key) {
        // Enter moves on, except inside the grids.
        ui::Control* c = activeControl();
        if (c == &FSPRDiferenciaCambio || c == &FSPRDiferenciaCambioMA) return;
        enterAsTab(key);
    };
    MCBXSeleccione.onClick = [this] { MCBXSeleccione_Click(); };
    // The mode must be chosen before anything else.
    MCBXSeleccione.onValidate = [this](bool& cancel) { cancel = MCBXSeleccione.listIndex() < 0; };
    SOPTOperacionVenta.onClick = [this] { SOPTOperacionVenta_Click(); };
    SOPTOperacionCompra.onClick = [this] { SOPTOperacionCompra_Click(); };
    FPLICodigoCuenta.onGotFocus = [this] { FPLICodigoCuenta_GotFocus(); };
    FPLICodigoCuenta.onLostFocus = [this] { FPLICodigoCuenta_LostFocus(); };
    FPLICodigoCuenta.onKeyDown = [this](int& k, int sh) { FPLICodigoCuenta_KeyDown(k, sh); };
    SCMDAyudaCuenta.onClick = [this] { SCMDAyudaCuenta_Click(); };
    // The pending grid is read again each time it gets the focus, which is how a change of account
    // or of the D/H options takes effect.
    FSPRDiferenciaCambio.onGotFocus = [this] { LeerPendientes(); };
    FSPRDiferenciaCambioMA.onGotFocus = [this] {
        // With an account fixed, SCMDSelTodo is enabled and the grid is not read again until
        // RecargarGrilla asks for it. Otherwise a trip to a button and back would reset the typed
        // amounts to 0. With no account there is nothing typed to lose, so each focus reads.
        if (RecargarGrilla || !SCMDSelTodo.enabled()) LeerAplicacionMultiple();
    };
    FSPRDiferenciaCambio.onLostFocus = [this] { salirDeGrilla(); };
    FSPRDiferenciaCambioMA.onLostFocus = [this] { salirDeGrilla(); };
    FSPRDiferenciaCambio.onLeaveCell = [this](int, int, int, int nuevaFila, bool&) {
        if (nuevaFila > 0) mostrarCuenta(FSPRDiferenciaCambio, nuevaFila, PCuenta);
    };
    FSPRDiferenciaCambioMA.onLeaveCell = [this](int col, int row, int, int nuevaFila, bool& cancel) {
        // An amount over the pending one sets cancel, which keeps the user in the cell; the
        // account caption must then stay on the current row as well, hence the second test.
        if (col == MAplicar) validarAplicar(row, cancel);
        if (!cancel && nuevaFila > 0) mostrarCuenta(FSPRDiferenciaCambioMA, nuevaFila, MCuenta);
    };
    FSPRDiferenciaCambio.onKeyDown = [this](int& k, int) {
        if (k == ui::keys::F4) FijarCuenta(FSPRDiferenciaCambio);
    };
    FSPRDiferenciaCambioMA.onKeyDown = [this](int& k, int) {
        if (k == ui::keys::F4) {
            FijarCuenta(FSPRDiferenciaCambioMA);
        } else if (k == ui::keys::F9) {
            PrepararConsultaAplicaciones();
        } else if (k == ui::keys::F12 && SCMDAjustes.isEffectivelyEnabled()) {
            SCMDAjustes.setFocus();
        }
    };
    FSPRDiferenciaCambio.onRightClick = [this](int, int, int, int, int) {
        // The removal menu is offered in grouped mode alone, which is also the mode where the grid
        // accepts several selected rows.
        if (!AjusteAgrupado) return;
        popupMenu(MNUEliminar);
    };
    FSPRDiferenciaCambioMA.onRightClick = [this](int, int, int fila, int, int) {
        ui::Grid& g = FSPRDiferenciaCambioMA;
        // A click outside the data rows, such as on the headers, falls back to the active row. An
        // empty grid has no valid row at all, so the second check ends the handler.
        if (fila < 1 || fila > g.maxRows()) fila = g.activeRow();
        if (fila < 1 || fila > g.maxRows()) return;
        // Takes the whole pending amount for this row. An empty pending cell is written as 0 so
        // that the cell keeps a number.
        g.setValue(fila, MAplicar, g.value(fila, MPendiente).empty() ? "0" : g.value(fila, MPendiente));
        CalcularAplicado();
    };
    FSPRDiferenciaCambioMA.onGridChange = [this](int col, int) {
        if (col == MAplicar) CalcularAplicado();
    };
    SCMDSelTodo.onClick = [this] { SCMDSelTodo_Click(); };
    SCMDDesSeleccionar.onClick = [this] { SCMDDesSeleccionar_Click(); };
    SCMDSalir.onClick = [this] { SCMDSalir_Click(); };
    SCMDAjustes.onClick = [this] { SCMDAjustes_Click(); };
    SCMDAjustesManuales.onClick = [this] { SCMDAjustesManuales_Click(); };
    SCMDContinuar.onClick = [this] { SCMDContinuar_Click(); };
    SCMDCancelar.onClick = [this] { SCMDCancelar_Click(); };
    MOPTRecibido.onClick = [this] {
        // A received note gets the same code with or without this mark, as CodigoNotaDC shows, so
        // the box is cleared and locked. Choosing an own note unlocks it again.
        MCHKCuentaYOrden.setValue(false);
        MCHKCuentaYOrden.setEnabled(false);
    };
    MOPTPropio.onClick = [this] { MCHKCuentaYOrden.setEnabled(true); };
    mnuComprasRecibi.onClick = [this] { mnuComprasRecibi_Click(); };
    mnuComprasGenero.onClick = [this] { mnuComprasGenero_Click(); };
    MNUEliminarPendientes.onClick = [this] { EliminarDePendientes(); };

    // Load: the frames wait for the first activation; the combo by option 138.
    SFRMGeneral.setVisible(false);
    SFRMBotones.setVisible(false);
    AplicacionMultipleHabilitada =
        os::Trim(permisos::ObtenerParametroComportamiento(s_, s_.GLO_UenProceso, 138)) == "1";
    // The order of the items matters: MCBXSeleccione_Click takes index 1 as purchases with
    // multiple application. With the option off there is a single item, at index 0, which covers
    // both sales and purchases.
    if (AplicacionMultipleHabilitada) {
        MCBXSeleccione.addItem(kVentaItem);
        MCBXSeleccione.addItem(kCompraMultipleItem);
    } else {
        MCBXSeleccione.addItem(kTradicionalItem);
    }
    modoAgrupado(false);
    SCMDSelTodo.setVisible(false);
    SCMDDesSeleccionar.setVisible(false);
    MLBLAplicado.setVisible(false);
    FPDSAplicado.setVisible(false);
}

// Empty text gives 0, the value the form uses when no account is set.
std::int16_t MFRMGrillaDiferenciaCambio::uenCuenta() const {
    return static_cast<std::int16_t>(std::atoi(FPLIUENCuenta.value().c_str()));
}

std::int32_t MFRMGrillaDiferenciaCambio::codigoCuenta() const {
    return static_cast<std::int32_t>(std::atol(FPLICodigoCuenta.value().c_str()));
}

// Relies on the option handlers showing one grid and hiding the other. Were both visible, the
// multiple-application grid would win.
ui::Grid& MFRMGrillaDiferenciaCambio::grillaVisible() {
    return FSPRDiferenciaCambioMA.visible() ? FSPRDiferenciaCambioMA : FSPRDiferenciaCambio;
}

// The first activation saves the session mode and reveals the frames that the constructor hid;
// later ones merely ask for a new read.
void MFRMGrillaDiferenciaCambio::Form_Activate() {
    if (!PrimeraActivacion) {
        // Back from a note: the settled differences leave the grid on its next read.
        RecargarGrilla = true;
        return;
    }
    PrimeraActivacion = false;
    // Must run once only. PrepararConsultaAplicaciones sets GLO_Modo to "C", so saving it again on
    // return would lose the mode that SCMDSalir_Click has to restore.
    ModoAnterior = s_.GLO_Modo;
    modoAgrupado(false);
    SFRMGeneral.setVisible(true);
    SFRMBotones.setVisible(true);
    ValidarAplicar = true;
    MCBXSeleccione.setFocus();
}

// Changing the mode drops the account and the rows, since both belong to the earlier choice. It
// does not read anything: the user still has to pick sale or purchase, which gives a grid the
// focus.
void MFRMGrillaDiferenciaCambio::MCBXSeleccione_Click() {
    FPLIUENCuenta.setText("0");
    FPLICodigoCuenta.setText("0");
    FTXTRazonSocialCuenta.setText("");
    const int i = MCBXSeleccione.listIndex();
    if (AplicacionMultipleHabilitada) {
        // With the option on, each item allows one operation: index 1 enables purchase and
        // disables sale, and index 0 does the reverse.
        ModoAplicacionMultiple = i == 1;
        SOPTOperacionCompra.setEnabled(ModoAplicacionMultiple);
        SOPTOperacionVenta.setEnabled(!ModoAplicacionMultiple);
        SCMDSelTodo.setVisible(ModoAplicacionMultiple);
        SCMDDesSeleccionar.setVisible(ModoAplicacionMultiple);
    } else {
        ModoAplicacionMultiple = false;
        SOPTOperacionCompra.setEnabled(true);
        SOPTOperacionVenta.setEnabled(true);
        SCMDSelTodo.setVisible(false);
        SCMDDesSeleccionar.setVisible(false);
    }
    LimpiarGrillas();
}

void MFRMGrillaDiferenciaCambio::SOPTOperacionVenta_Click() {
    FSPRDiferenciaCambioMA.setVisible(false);
    FSPRDiferenciaCambio.setVisible(true);
    // Setting the focus is what loads the rows, through the grid's onGotFocus. The grid is made
    // visible first so that it can take the focus.
    FSPRDiferenciaCambio.setFocus();
}

// Purchases use the multiple-application grid or the traditional one depending on the mode. The
// visibility must be set before grillaVisible is asked, because that is what it looks at.
void MFRMGrillaDiferenciaCambio::SOPTOperacionCompra_Click() {
    const bool manual = ModoAplicacionMultiple;
    FSPRDiferenciaCambioMA.setVisible(manual);
    FSPRDiferenciaCambio.setVisible(!manual);
    grillaVisible().setFocus();
}

// Turns grouped settlement on or off and keeps the flag, the two option frames and the grid's
// selection mode in step. Change AjusteAgrupado through here, or the frames and the filter will
// disagree.
void MFRMGrillaDiferenciaCambio::modoAgrupado(bool on) {
    AjusteAgrupado = on;
    SFRMDebeHaber.setVisible(on);
    SFRMComprobantes.setVisible(on);
    SFRMOperacion.setEnabled(true);
    FSPRDiferenciaCambio.setOperationMode(on ? ui::Grid::OperationMode::ExtendedSelect
                                             : ui::Grid::OperationMode::RowMode);
    if (on) {
        // Neither option may be chosen yet the first time. The read passes on only whether the
        // debit option is set, so a default makes the screen show the same side as the filter
        // uses. An earlier choice is kept.
        if (!SOPTAjusteDebito.value() && !SOPTAjusteCredito.value()) SOPTAjusteDebito.setValue(true);
        if (!SOPTComprobanteDebito.value() && !SOPTComprobanteCredito.value())
            SOPTComprobanteDebito.setValue(true);
    } else {
        FSPRDiferenciaCambio.clearSelection();
    }
}

void MFRMGrillaDiferenciaCambio::FPLICodigoCuenta_GotFocus() {
    // Going back to the account code ends grouped mode, since the group was built for the account
    // that was there before. Shift+F12 starts it again.
    modoAgrupado(false);
}

// Checks the typed account and replaces it with the values read from the record. A code of 0 means
// no account: the boxes are cleared without a lookup and the grids then list every account the
// filter lets through.
void MFRMGrillaDiferenciaCambio::FPLICodigoCuenta_LostFocus() {
    if (codigoCuenta() == 0) {
        FPLIUENCuenta.setText("0");
        FPLICodigoCuenta.setText("0");
        FTXTRazonSocialCuenta.setText("");
        return;
    }
    db::RecordSet rs;
    bool valida = false;
    try {
        // eof is asked only when the check succeeds, thanks to the short circuit. An exception
        // leaves valida false, so after the message it follows the same path as an unknown
        // account.
        valida = business::ValidarCuenta(s_, uenCuenta(), codigoCuenta(), "V", ModoAnterior, rs) && !rs.eof();
    } catch (const std::exception& e) {
        host().msgBox(std::string("Numero: ") + e.what(), ui::msg::Critical, "Mensaje de Error");
    }
    if (!valida) {
        // The typed numbers are left in place for correction, and the focus goes to the first of
        // the two account boxes.
        FPLIUENCuenta.setFocus();
        return;
    }
    FPLIUENCuenta.setText(rs["MAE_CODIGOUEN"].toText());
    FPLICodigoCuenta.setText(rs["MAE_CODIGO"].toText());
    FTXTRazonSocialCuenta.setText(os::Trim(rs["MAE_RAZONSOCIAL"].toText()));
}

// Shift+F12 starts grouped mode for a valid account; nearly any other key ends it, because the
// code may be about to change.
void MFRMGrillaDiferenciaCambio::FPLICodigoCuenta_KeyDown(int& tecla, int shift) {
    if (tecla == ui::keys::F12 && (shift & ui::shiftmask::Shift)) {
        // Grouping needs both parts of the account and is not available with multiple application.
        // In those cases the key does nothing here.
        if (uenCuenta() == 0 || codigoCuenta() == 0 || ModoAplicacionMultiple) return;
        db::RecordSet rs;
        bool valida = false;
        try {
            valida =
                business::ValidarCuenta(s_, uenCuenta(), codigoCuenta(), "V", ModoAnterior, rs) && !rs.eof();
        } catch (const std::exception&) {
            valida = false;
        }
        if (!valida) return;
        FTXTRazonSocialCuenta.setText(os::Trim(rs["MAE_RAZONSOCIAL"].toText()));
        modoAgrupado(true);
        // Moving the focus also fires the lost-focus check of this box. That check does not touch
        // grouped mode, so the order used here, mode first and focus second, leaves it on.
        SOPTComprobanteDebito.setFocus();
        // Zeroing the key marks it as used, so that it gets no further handling.
        tecla = 0;
        return;
    }
    if (tecla == ui::keys::Shift) return;  // the Shift of Shift+F12 arrives first
    modoAgrupado(false);
}

void MFRMGrillaDiferenciaCambio::SCMDAyudaCuenta_Click() {
    db::RecordSet rs;
    bool valida = false;
    try {
        // Passing 0 and 0 names no particular account; the one that comes back in the record fills
        // the boxes. If none comes back, or the call throws, all three boxes are cleared, unlike
        // the lost-focus check, which keeps what was typed.
        valida = business::ValidarCuenta(s_, 0, 0, "V", ModoAnterior, rs) && !rs.eof();
    } catch (const std::exception&) {
        valida = false;
    }
    if (!valida) {
        FPLIUENCuenta.setText("0");
        FPLICodigoCuenta.setText("0");
        FTXTRazonSocialCuenta.setText("");
        return;
    }
    FPLIUENCuenta.setText(rs["MAE_CODIGOUEN"].toText());
    FPLICodigoCuenta.setText(rs["MAE_CODIGO"].toText());
    FTXTRazonSocialCuenta.setText(os::Trim(rs["MAE_RAZONSOCIAL"].toText()));
}

// The callers pass row 1 right after a read. On an empty grid that row does not exist, so the
// caption is blanked instead of keeping the account of an earlier list.
void MFRMGrillaDiferenciaCambio::mostrarCuenta(ui::Grid& g, int fila, int colCuenta) {
    if (fila < 1 || fila > g.maxRows()) {
        MLBLMasInformacion.setCaption("");
        return;
    }
    MLBLMasInformacion.setCaption("Cuenta: " + os::Trim(g.text(fila, colCuenta)));
}

// Fills the pending grid from the account, operation and grouping options, and returns the number
// of rows. A failed read is handled as an empty list, so the old rows never remain under new
// conditions.
int MFRMGrillaDiferenciaCambio::LeerPendientes() {
    ui::Grid& g = FSPRDiferenciaCambio;
    MLBLFijarCuenta.setVisible(!hayCuenta());
    MFRAEspere.setVisible(true);
    setMousePointer(ui::MousePointer::Hourglass);
    FiltroDiferencias f;
    f.Venta = esVenta();
    f.Uen = uenCuenta();
    f.Cuenta = codigoCuenta();
    f.Agrupado = AjusteAgrupado;
    f.AjusteDebito = SOPTAjusteDebito.value();
    f.ComprobanteDebe = SOPTComprobanteDebito.value();
    std::vector<GrupoDiferencia> grupos;
    try {
        grupos = LeerDiferenciasPendientes(s_, f);
    } catch (const std::exception&) {
        grupos.clear();  // the gateway showed its box
    }
    // Drawing is off while the cells are written and must be turned on again on every path.
    // Nothing between the two calls returns early.
    g.setReDraw(false);
    g.clear(ui::Block::all());
    g.setMaxRows(static_cast<int>(grupos.size()));
    double total = 0;
    int fila = 0;
    for (const GrupoDiferencia& d : grupos) {
        ++fila;
        g.setText(fila, PFechaCaratula, d.FechaCaratula);
        g.setText(fila, PSucCaratula, std::to_string(d.SucCaratula));
        g.setText(fila, PNumeroCaratula, std::to_string(d.NumCaratula));
        g.setText(fila, PComprobanteAplicado, d.TextoAplicado);
        g.setText(fila, PComprobanteCancelatorio, d.TextoCancelatorio);
        g.setValue(fila, PCambioAplicado, decimales(d.CambioAplicado, 4));
        g.setValue(fila, PCambioCancelatorio, decimales(d.CambioCancelatorio, 4));
        g.setText(fila, PDH, d.Afectacion);
        g.setValue(fila, PImporte, decimales(d.Importe, 2));
        // From here the cells go to hidden columns. FijarCuenta reads the account back from them,
        // so the numbers are written as plain digits.
        g.setText(fila, PUenCuenta, std::to_string(d.Uen));
        g.setText(fila, PCodigoCuenta, std::to_string(d.Cuenta));
        g.setText(fila, PCuenta, d.TextoCuenta);
        g.setText(fila, PTipo, d.Tipo);
        g.setText(fila, PCodigo, d.Codigo);
        g.setText(fila, PLetra, d.Letra);
        g.setText(fila, PSucursal, std::to_string(d.PuntoVenta));
        g.setText(fila, PNumero, std::to_string(d.Numero));
        g.setText(fila, PFecha, d.Fecha);
        g.setText(fila, PSucursalCaratula, std::to_string(d.SucursalCaratula));
        g.setText(fila, PNumCaratula, std::to_string(d.NumeroCaratula));
        g.setText(fila, PMoneda, std::to_string(d.Moneda));
        g.setText(fila, PTipoEntidad, std::to_string(d.TipoEntidad));
        g.setText(fila, PCodigoCtaCte, std::to_string(d.CodigoCtaCte));
        g.setText(fila, PAfectacionCtaCte, d.AfectacionCtaCte);
        // Side D adds and any other side subtracts: 100.00 on D and 30.25 on H give 69.75. The sum
        // uses the amounts as read and is rounded once at the end, not row by row.
        total += d.Afectacion == "D" ? d.Importe : -d.Importe;
    }
    g.setReDraw(true);
    FPDSTotal.setValue(decimales(RedondearImporte(total, 2), 2));
    mostrarCuenta(g, 1, PCuenta);
    MFRAEspere.setVisible(false);
    setMousePointer(ui::MousePointer::Default);
    // Comes last on purpose: the wait frame is hidden and the pointer restored before a box stops
    // the form.
    if (grupos.empty()) host().msgBox(kSinRegistros, ui::msg::Exclamation, "Advertencia");
    return fila;
}

// Fills the multiple-application grid in two passes and works out the pending amount of each row.
// Whether an account is fixed decides if the grid is for viewing or for entering amounts.
int MFRMGrillaDiferenciaCambio::LeerAplicacionMultiple() {
    ui::Grid& g = FSPRDiferenciaCambioMA;
    const bool cuenta = hayCuenta();
    MLBLAplicado.setVisible(cuenta);
    FPDSAplicado.setVisible(cuenta);
    SCMDSelTodo.setEnabled(cuenta);
    SCMDDesSeleccionar.setEnabled(cuenta);
    MLBLFijarCuenta.setVisible(!cuenta);
    SCMDAjustes.setEnabled(cuenta);
    // With an account the grid works cell by cell so that an amount can be typed; without one,
    // whole rows are chosen, which suits F4 to fix the account of a row.
    g.setOperationMode(cuenta ? ui::Grid::OperationMode::Normal : ui::Grid::OperationMode::RowMode);
    MFRAEspere.setVisible(true);
    FiltroDiferencias f;
    f.Venta = esVenta();
    f.Uen = uenCuenta();
    f.Cuenta = codigoCuenta();
    f.Agrupado = AjusteAgrupado;
    f.AjusteDebito = SOPTAjusteDebito.value();
    f.ComprobanteDebe = SOPTComprobanteDebito.value();
    std::vector<DiferenciaAplicable> filas;
    try {
        filas = LeerDiferenciasAplicables(s_, f);
    } catch (const std::exception&) {
        filas.clear();
    }
    g.setReDraw(false);
    g.clear(ui::Block::all());
    g.setMaxRows(static_cast<int>(filas.size()));
    double total = 0;
    int fila = 0;
    for (const DiferenciaAplicable& d : filas) {
        ++fila;
        g.setText(fila, MFechaCaratula, d.FechaCaratula);
        g.setText(fila, MSucCaratula, std::to_string(d.SucCaratula));
        g.setText(fila, MNumeroCaratula, std::to_string(d.NumCaratula));
        g.setText(fila, MComprobanteAplicado, d.TextoAplicado);
        g.setText(fila, MComprobanteCancelatorio, d.TextoCancelatorio);
        g.setValue(fila, MCambioAplicado, decimales(d.CambioAplicado, 4));
        g.setValue(fila, MCambioCancelatorio, decimales(d.CambioCancelatorio, 4));
        g.setText(fila, MDH, d.Afectacion);
        g.setValue(fila, MImporte, decimales(RedondearImporte(d.Importe, 4), 4));
        g.setText(fila, MUenCuenta, std::to_string(d.Uen));
        g.setText(fila, MCodigoCuenta, std::to_string(d.Cuenta));
        g.setText(fila, MCuenta, d.TextoCuenta);
        g.setText(fila, MTipo, d.Tipo);
        g.setText(fila, MCodigo, d.Codigo);
        g.setText(fila, MLetra, d.Letra);
        g.setText(fila, MSucursal, std::to_string(d.PuntoVenta));
        g.setText(fila, MNumero, std::to_string(d.Numero));
        g.setText(fila, MFecha, d.Fecha);
        g.setText(fila, MCuota, std::to_string(d.Cuota));
        g.setText(fila, MNumeroDC, std::to_string(d.NumeroDC));
        g.setText(fila, MSucursalCaratula, std::to_string(d.SucursalCaratula));
        g.setText(fila, MNumCaratula, std::to_string(d.NumeroCaratula));
        g.setText(fila, MMoneda, std::to_string(d.Moneda));
        g.setText(fila, MTipoEntidad, std::to_string(d.TipoEntidad));
        g.setText(fila, MCodigoCtaCte, std::to_string(d.CodigoCtaCte));
        g.setText(fila, MAfectacionCtaCte, d.AfectacionCtaCte);
        // Every read starts with nothing to apply, so amounts typed before it are lost. That is
        // why the reload is held back by RecargarGrilla.
        g.setValue(fila, MAplicar, "0");
    }
    // A second pass is needed because ObtenerAplicadoDiferencia and ObtenerLadoDiferencia take
    // their data from the cells written above. An amount of 150 with 50 already applied leaves 100
    // pending, yet the total counts the full 150.
    for (int r = 1; r <= fila; ++r) {
        const double aplicado = ObtenerAplicadoDiferencia(r);
        const double importe = RedondearImporte(NumeroCelda(g.value(r, MImporte)), 4);
        g.setValue(r, MAplicado, decimales(aplicado, 4));
        g.setValue(r, MPendiente, decimales(RedondearImporte(importe - aplicado, 4), 4));
        total += ObtenerLadoDiferencia(r) == "D" ? importe : -importe;
    }
    g.setLock(ui::Block::all(), true);
    // The order counts: the lock on the whole grid would close this column again if it came
    // second.
    if (cuenta) g.setLock(ui::Block::cols(MAplicar, MAplicar), false);
    g.setReDraw(true);
    FPDSTotal.setValue(decimales(RedondearImporte(total, 2), 2));
    // Marks the rows as current, so that coming back from a button keeps the typed amounts.
    RecargarGrilla = false;
    mostrarCuenta(g, 1, MCuenta);
    MFRAEspere.setVisible(false);
    if (filas.empty()) host().msgBox(kSinRegistros, ui::msg::Exclamation, "Advertencia");
    return fila;
}

// Rebuilds the key of the row's difference from its cells and asks for the sum already applied to
// it. All the key columns must be filled before the call, and the date cell must hold text that
// DateTime::parse accepts.
double MFRMGrillaDiferenciaCambio::ObtenerAplicadoDiferencia(int fila) {
    const ui::Grid& g = FSPRDiferenciaCambioMA;
    auto entero = [&](int col) { return std::atol(g.text(fila, col).c_str()); };
    ClaveDiferencia k;
    k.TipoEntidad = static_cast<std::int16_t>(entero(MTipoEntidad));
    k.Uen = static_cast<std::int16_t>(entero(MUenCuenta));
    k.Cuenta = static_cast<std::int32_t>(entero(MCodigoCuenta));
    k.CodigoCtaCte = static_cast<std::int32_t>(entero(MCodigoCtaCte));
    k.Tipo = g.text(fila, MTipo);
    k.Codigo = g.text(fila, MCodigo);
    k.Letra = g.text(fila, MLetra);
    k.PuntoVenta = static_cast<std::int16_t>(entero(MSucursal));
    k.Numero = static_cast<std::int32_t>(entero(MNumero));
    k.Fecha = db::DateTime::parse(g.text(fila, MFecha)).value_or(db::DateTime());
    k.Cuota = static_cast<std::int16_t>(entero(MCuota));
    k.NumeroDC = static_cast<std::int16_t>(entero(MNumeroDC));
    try {
        return SumarAplicadoDiferencia(s_, k);
    } catch (const std::exception&) {
        return 0;
    }
}

// Compares the side of the difference with the side of the current-account entry: equal gives D,
// different gives H. Thus H against H gives D, so the result is not simply what the DH column
// shows. CodigoNotaDC maps matching sides in the same way.
std::string MFRMGrillaDiferenciaCambio::ObtenerLadoDiferencia(int fila) const {
    const ui::Grid& g = FSPRDiferenciaCambioMA;
    return os::Trim(g.text(fila, MDH)) == os::Trim(g.text(fila, MAfectacionCtaCte)) ? "D" : "H";
}

void MFRMGrillaDiferenciaCambio::validarAplicar(int fila, bool& cancel) {
    ui::Grid& g = FSPRDiferenciaCambioMA;
    if (!ValidarAplicar || fila < 1 || fila > g.maxRows()) return;
    // Someone leaving the form must not be held in the cell by a wrong amount, so the check is
    // skipped when the focus is on, or heading for, the exit button.
    if (focusTarget() == &SCMDSalir || activeControl() == &SCMDSalir) return;
    const double aplicar = RedondearImporte(NumeroCelda(g.value(fila, MAplicar)), 4);
    const double pendiente = RedondearImporte(NumeroCelda(g.value(fila, MPendiente)), 4);
    // Both sides are rounded to 4 decimals first. Against 100 pending, 100.00004 becomes 100.0000
    // and passes, while 100.0001 is refused. The small margin absorbs binary noise in the
    // comparison.
    if (aplicar > pendiente + 1e-9) {
        host().msgBox(kMayorPendiente, ui::msg::Exclamation, kAtencion);
        cancel = true;
        return;
    }
    CalcularAplicado();
}

// Sums the amounts to apply by side over all rows: 40 on a D row and 15 on an H row show 25.00. It
// starts from zero each time, so calling it more often than needed does no harm.
void MFRMGrillaDiferenciaCambio::CalcularAplicado() {
    const ui::Grid& g = FSPRDiferenciaCambioMA;
    double total = 0;
    for (int r = 1; r <= g.maxRows(); ++r) {
        const double v = NumeroCelda(g.value(r, MAplicar));
        total += ObtenerLadoDiferencia(r) == "D" ? v : -v;
    }
    FPDSAplicado.setValue(decimales(RedondearImporte(total, 2), 2));
}

void MFRMGrillaDiferenciaCambio::SCMDSelTodo_Click() {
    ui::Grid& g = FSPRDiferenciaCambioMA;
    for (int r = 1; r <= g.maxRows(); ++r)
        g.setValue(r, MAplicar, g.value(r, MPendiente).empty() ? "0" : g.value(r, MPendiente));
    CalcularAplicado();
}

void MFRMGrillaDiferenciaCambio::SCMDDesSeleccionar_Click() {
    ui::Grid& g = FSPRDiferenciaCambioMA;
    for (int r = 1; r <= g.maxRows(); ++r) g.setValue(r, MAplicar, "0");
    // With every row at 0 the total is known, so no new sum is needed.
    FPDSAplicado.setValue("0");
}

// Takes the account of the active row into the account boxes and reads the grid again for that
// account alone. All cells are copied out before the read, which clears them.
void MFRMGrillaDiferenciaCambio::FijarCuenta(ui::Grid& g) {
    const int fila = g.activeRow();
    if (fila < 1 || fila > g.maxRows()) return;
    const bool manual = &g == &FSPRDiferenciaCambioMA;
    // The two grids number their columns apart.
    const int colUen = manual ? int{MUenCuenta} : int{PUenCuenta},
              colCod = manual ? int{MCodigoCuenta} : int{PCodigoCuenta},
              colCta = manual ? int{MCuenta} : int{PCuenta};
    FPLIUENCuenta.setText(g.text(fila, colUen));
    FPLICodigoCuenta.setText(g.text(fila, colCod));
    const std::string texto = g.text(fila, colCta);
    // The first ten characters of the account text are skipped and the rest is taken as the name.
    // The length test matters because substr throws when the start lies beyond the end of the
    // text.
    FTXTRazonSocialCuenta.setText(texto.size() > 10 ? os::Trim(texto.substr(10)) : "");
    MLBLFijarCuenta.setVisible(false);
    if (manual) {
        LeerAplicacionMultiple();
        SCMDAjustes.setEnabled(true);
        // The list for one account may be shorter than the one the row was picked from, so the old
        // row number may no longer exist.
        if (fila <= g.maxRows()) g.setActiveCell(fila, MAplicar);
    } else {
        LeerPendientes();
    }
}

// Decides by the control that now has the focus whether the rows are still needed. The action
// buttons work on the rows, so going to them must not empty the grids.
void MFRMGrillaDiferenciaCambio::salirDeGrilla() {
    ui::Control* destino = activeControl();
    for (ui::Control* c :
         {static_cast<ui::Control*>(&SCMDAjustes), static_cast<ui::Control*>(&SCMDAjustesManuales),
          static_cast<ui::Control*>(&SCMDSalir), static_cast<ui::Control*>(&SCMDSelTodo),
          static_cast<ui::Control*>(&SCMDDesSeleccionar)})
        if (destino == c) return;
    // A grid's pop-up keeps the grid (the forced removal, its pending rows).
    if (destino == &FSPRDiferenciaCambio || destino == &FSPRDiferenciaCambioMA) return;
    LimpiarGrillas();
}

// Empties both grids whichever is visible, and resets the totals and buttons that depend on their
// rows.
void MFRMGrillaDiferenciaCambio::LimpiarGrillas() {
    for (ui::Grid* g : {&FSPRDiferenciaCambio, &FSPRDiferenciaCambioMA}) {
        g->clear(ui::Block::all());
        g->setMaxRows(0);
    }
    FPDSTotal.setValue("0");
    FPDSAplicado.setValue("0");
    MLBLMasInformacion.setCaption("");
    MLBLAplicado.setVisible(false);
    FPDSAplicado.setVisible(false);
    SCMDSelTodo.setEnabled(false);
    SCMDDesSeleccionar.setEnabled(false);
    // The multiple-application grid skips its read when it believes its rows are current; this
    // makes the next focus load them.
    RecargarGrilla = true;
}

// Puts the key of the active row in the session and opens the applications form in query mode.
// Without a valid active row nothing in the session changes.
void MFRMGrillaDiferenciaCambio::PrepararConsultaAplicaciones() {
    const ui::Grid& g = FSPRDiferenciaCambioMA;
    const int fila = g.activeRow();
    if (fila < 1 || fila > g.maxRows()) return;
    auto entero = [&](int col) { return std::atol(g.text(fila, col).c_str()); };
    // Replaces any earlier selection with a single blank entry, so no field of a previous
    // difference can remain. The reference taken next is valid as long as the list is not resized.
    s_.GLO_DifCambioSeleccionadas.assign(1, data::DiferenciaCambioSeleccionada{});
    data::DiferenciaCambioSeleccionada& d = s_.GLO_DifCambioSeleccionadas[0];
    d.TipoEntidad = static_cast<std::int16_t>(entero(MTipoEntidad));
    d.CodigoCtaCte = static_cast<std::int32_t>(entero(MCodigoCtaCte));
    d.TipoComprobante = g.text(fila, MTipo);
    d.CodigoComprobante = g.text(fila, MCodigo);
    d.LetraComprobante = g.text(fila, MLetra);
    d.PuntoVenta = static_cast<std::int16_t>(entero(MSucursal));
    d.Numero = static_cast<std::int32_t>(entero(MNumero));
    d.Fecha = db::DateTime::parse(g.text(fila, MFecha)).value_or(db::DateTime());
    d.Cuota = static_cast<std::int16_t>(entero(MCuota));
    d.NumeroDC = static_cast<std::int16_t>(entero(MNumeroDC));
    s_.GLO_UenCuentaComprobante = uenCuenta();
    s_.GLO_CodigoCuentaComprobante = codigoCuenta();
    // The mode stays at "C" after the query; SCMDSalir_Click restores the one saved on first
    // activation.
    s_.GLO_Modo = "C";
    forms::Apertura a{s_, "MFRMAplicacionDifCambio"};
    a.llamador = this;
    a.propiedades = {{"Consulta", db::Value(std::int16_t{1})}, {"PrimeraActivacion", db::Value(true)}};
    forms::AbrirFormularioOAvisar(a);
}

// Leaves the shared voucher and account globals blank, so that the next form does not pick up data
// from this one, and gives back the earlier mode.
void MFRMGrillaDiferenciaCambio::SCMDSalir_Click() {
    s_.GLO_TipoComprobante.clear();
    s_.GLO_CodigoComprobante.clear();
    s_.GLO_LetraComprobante.clear();
    s_.GLO_SucursalComprobante = 0;
    s_.GLO_NumeroComprobante = 0;
    s_.GLO_FechaComprobante = db::DateTime::date(1980, 1, 1);
    s_.GLO_UenElegida = 0;
    s_.GLO_CodigoElegido = 0;
    s_.GLO_CuentaYOrden.clear();
    s_.GLO_Modo = ModoAnterior;
    // The form is hidden, not destroyed. The function that opened it unloads it once showModal
    // returns.
    hide();
}

// Registers how to open this form by name. Each opening builds a new form, so no rows, account or
// mode carry over from the last one.
void RegistrarGrillaDiferenciaCambio(forms::Aperturas& registro) {
    registro.Registrar(std::string(kGrillaDiferenciaCambio), [](forms::Apertura& a) {
        MFRMGrillaDiferenciaCambio f(a.sesion);
        // Has to be set before showModal, because Form_Activate reads it on the first activation.
        // If the caller passes false, the frames hidden by the constructor are not revealed and
        // the session mode is not saved.
        f.PrimeraActivacion = a.propiedadBool("PrimeraActivacion", true);
        f.showModal();
        f.unload();
    });
}

}  // namespace vouchers
