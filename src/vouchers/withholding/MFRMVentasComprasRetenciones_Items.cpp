// The voucher's two grids: the items (one concept of ITEMSCOMPROBANTES per row with its base, rate
// and amount, and the totals they make) and the grain settlement vouchers the voucher applies to.
#include "business/CuentaContable.h"
#include "business/RetencionesCanje.h"
#include "business/ValidadoresCodigo.h"
#include "business/journal/Comprobantes.h"
#include "documents/EventosGrilla.h"
#include "documents/RenglonesItems.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "vouchers/withholding/CodigosRetencion.h"
#include "vouchers/withholding/MFRMVentasComprasRetenciones.h"

#include <algorithm>
#include <cstdlib>

namespace vouchers {
namespace {

// Caption shared by the message boxes this grid raises.
constexpr const char* kAtencion = "Atención";
// These column numbers are repeated outside this list: the amount's formula names its columns by
// letter, so moving the base or the rate here means changing kFormulaImporte too.
constexpr int ColItem = 1, ColDescripcion = 2, ColBase = 3, ColTasa = 4, ColImporte = 5, ColAfectacion = 6,
              ColImputacion = 7;
constexpr const char* kFormulaImporte = "ROUND(C#*(D#/100),2)";

}  // namespace

// Sets up columns, limits and event handlers of both grids. The handlers capture the form, so they
// must not fire once the form is gone. The applied vouchers' rows are loaded separately, by
// CargarComprobantesAplicados.
void MFRMVentasComprasRetenciones::conectarGrillas() {
    ui::Grid& g = FSPRItemsParcial;
    g.setMaxCols(ColImputacion);
    // Tab moves from cell to cell; the grid is left with F12.
    g.setProcessTab(true);
    const std::pair<int, const char*> cabeceras[] = {{ColItem, "Item"},
                                                     {ColDescripcion, "Descripción"},
                                                     {ColBase, "Base Imponible"},
                                                     {ColTasa, "Tasa"},
                                                     {ColImporte, "Importe"},
                                                     {ColAfectacion, "D/H"},
                                                     {ColImputacion, "Imputación"}};
    for (const auto& [col, texto] : cabeceras) g.setColumnHeader(col, texto);
    ui::CellFormat item;
    item.type = ui::CellType::Integer;
    item.min = "0";
    // The largest 16-bit value: itemDeFila narrows the cell to 16 bits, so a wider limit here
    // would let a typed code turn into another one.
    item.max = "32767";
    g.setColumnFormat(ColItem, item);
    ui::CellFormat monto;
    monto.type = ui::CellType::Float;
    monto.decimals = 2;
    monto.min = "-99999999.99";
    monto.max = "99999999.99";
    g.setColumnFormat(ColBase, monto);
    g.setColumnFormat(ColImporte, monto);
    // Copied from the amounts' format for its type and two decimals; just the range differs, which
    // keeps a rate from being negative.
    ui::CellFormat tasa = monto;
    tasa.min = "0";
    tasa.max = "999.99";
    g.setColumnFormat(ColTasa, tasa);
    // The user cannot type in these three columns; CargoRenglon fills them from the item's record.
    for (int col : {ColDescripcion, ColAfectacion, ColImputacion})
        g.setLock(ui::Block{-1, col, -1, col}, true);
    MLBLTeclas.setCaption("< Ins> Insertar Renglón    <Supr> Borrar Renglón     <F12> Fin Ingreso");
    g.onLeaveCell = [this](int col, int fila, int, int, bool& cancel) {
        FSPRItemsParcial_LeaveCell(col, fila, cancel);
    };
    g.onGridChange = [this](int col, int fila) { FSPRItemsParcial_Change(col, fila); };
    g.onKeyDown = [this](int& tecla, int) { FSPRItemsParcial_KeyDown(tecla); };
    g.onGotFocus = [this] { FSPRItemsParcial_GotFocus(); };
    // Focus stays in the grid while the rows are not acceptable. The check is skipped when the
    // form is closing, so that an empty grid cannot hold the user in it.
    g.onValidate = [this](bool& cancel) {
        if (!saliendo() && VerificarRenglonesItems()) cancel = true;
    };

    ui::Grid& a = FSPRComprobantesAplicados;
    a.setMaxCols(9);
    const char* aplicados[] = {"", "Fecha", "Comprobante", "Kilos", "Tp.", "Có.", "L", "Suc.", "Pedido"};
    for (int col = 1; col <= 9; ++col) a.setColumnHeader(col, aplicados[col - 1]);
    ui::CellFormat tilde;
    tilde.type = ui::CellType::Check;
    a.setColumnFormat(1, tilde);
    // The whole grid is for reading, the tick column included: the rows show what is stored and
    // are not edited here.
    a.setLock(ui::Block{-1, -1, -1, -1}, true);
    a.onGotFocus = [this] {
        if (ModoFormulario == "A")
            FSPRComprobantesAplicados.setActiveCell(FSPRComprobantesAplicados.activeRow(),
                                                    FSPRComprobantesAplicados.activeCol());
    };
    a.onKeyDown = [this](int& tecla, int) {
        if (tecla != ui::keys::F12) return;
        // Zeroing the key consumes it, so the grid does not act on F12 after the focus has moved.
        tecla = 0;
        if (MDBCCategoriaGanancias.visible() && MDBCCategoriaGanancias.enabled())
            MDBCCategoriaGanancias.setFocus();
        else
            FPDTVencimiento.setFocus();
    };
}

std::int16_t MFRMVentasComprasRetenciones::itemDeFila(int fila) const {
    // A blank or non-numeric cell gives 0, which the callers take as "no item yet".
    return static_cast<std::int16_t>(std::atoi(FSPRItemsParcial.value(fila, ColItem).c_str()));
}

// Turns a row back into a fresh one: item 0, no texts, no formula, amount 0 in black. The totals
// are worked out again at the end, since the row may have held amounts.
void MFRMVentasComprasRetenciones::InicializoRenglon(int fila) {
    ui::Grid& g = FSPRItemsParcial;
    // While this is false FSPRItemsParcial_Change does nothing, so the half-cleared row does not
    // trigger the totals at each cell written below.
    LOC_RenglonCargado = false;
    // LOC_ItemsCargados holds, at index row - 1, the item code last loaded in that row. It is
    // grown to the row count before being indexed.
    if (static_cast<int>(LOC_ItemsCargados.size()) < g.maxRows()) LOC_ItemsCargados.resize(g.maxRows());
    {
        // With events live, moving the active cell could start FSPRItemsParcial_LeaveCell, which
        // would ask for an item in the row being cleared.
        documents::EventosPausados pausa(g);
        g.setValue(fila, ColItem, "0");
        g.setActiveCell(fila, ColItem);
    }
    // Without a remembered code, the next item typed in this row is validated and loaded even if
    // it equals the former one.
    if (fila >= 1 && fila <= static_cast<int>(LOC_ItemsCargados.size())) LOC_ItemsCargados[fila - 1].clear();
    for (int col : {ColDescripcion, ColBase, ColTasa, ColAfectacion, ColImputacion}) g.setText(fila, col, "");
    // The formula goes before the zero is written; otherwise the amount would still follow base
    // and rate instead of being a plain value.
    g.setFormula(fila, ColImporte, "");
    g.setValue(fila, ColImporte, "0");
    g.setForeColor(ui::Block{fila, ColImporte, fila, ColImporte}, ui::colors::Black);
    LOC_RenglonCargado = true;
    CalcularTotalesRetencion();
}

void MFRMVentasComprasRetenciones::CargoFormulas(int fila) {
    // Makes the amount follow base and rate again. It runs when an item is loaded and when the
    // base cell is left with a value in it.
    FSPRItemsParcial.setFormula(fila, ColImporte, kFormulaImporte);
    if (ModoFormulario == "A") CalcularTotalesRetencion();
}

// Fills a row from LOC_RsItem, which must stand on the item's record, as ValidarItemRetencion
// leaves it when it returns false. The row must be 1 or more, because its code is remembered at
// index row - 1.
void MFRMVentasComprasRetenciones::CargoRenglon(int fila) {
    ui::Grid& g = FSPRItemsParcial;
    db::RecordSet& it = LOC_RsItem;
    if (static_cast<int>(LOC_ItemsCargados.size()) < g.maxRows()) LOC_ItemsCargados.resize(g.maxRows());
    // FSPRItemsParcial_LeaveCell compares the cell with this text. Equal codes skip the reload,
    // which would otherwise put the base back to 0 and the rate back to the item's own.
    LOC_ItemsCargados[fila - 1] = it["ITC_CODIGO"].toText();
    g.setText(fila, ColDescripcion, it["ITC_DESCRIPCION"].toText());
    g.setValue(fila, ColBase, "0");
    g.setValue(fila, ColTasa,
               it["ITC_PORCENTAJE"].isNull() ? "0" : it["ITC_PORCENTAJE"].toCurrency().toString());
    g.setText(fila, ColImputacion,
              business::FormatearCuentaContable(business::FormatoCuenta::desdeParametros(s_.GLO_ParametrosIE),
                                                os::Trim(it["ITC_IMPUTACION"].toText()), true));
    g.setText(fila, ColAfectacion, it["ITC_AFECTACION"].toText());
    CargoFormulas(fila);
    const std::string& codigo = s_.GLO_CodigoComprobante;
    const bool ganancias = EsRG4325Venta(codigo), rg2459 = EsRG2459(codigo);
    // For these voucher codes base and rate are not left to the user: they are calculated from the
    // account, the contract and the reference voucher in the form's boxes, and replace the 0 and
    // the item's percentage written above.
    if (ganancias || rg2459) {
        business::ClaveCanje clave;
        clave.uenCuenta = std::atoi(FPLICodigoUENCta.value().c_str());
        clave.cuenta = std::atoi(FPLICodigoCuenta.value().c_str());
        clave.tipoContrato = os::Trim(FTXTCompraVenta.text());
        clave.uenContrato = std::atoi(FPLIUENContrato.value().c_str());
        clave.numeroContrato = std::atoi(FPLINumeroContrato.value().c_str());
        clave.secuenciaContrato = FPLISecuenciaContrato.value();
        clave.tipo = FTXTTipoComprobanteReferencia.text();
        clave.codigo = FTXTCodigoComprobanteReferencia.text();
        clave.letra = FTXTLetraComprobanteReferencia.text();
        clave.sucursal = std::atoi(FPLISucursalComprobanteReferencia.value().c_str());
        clave.numero = std::atoi(FPLINumeroComprobanteReferencia.value().c_str());
        double base = 0, alicuota = 0;
        if (ganancias) {
            std::int16_t categoria = 0;
            business::CalcularRetencionGananciasCanje(*s_.conexion, std::to_string(LOC_EstadoRG2300), clave,
                                                      base, alicuota, categoria);
            LOC_CategoriaGanancias = categoria;
            // Category 0 selects no concept, so the one already chosen in the form stays.
            if (categoria != 0) seleccionarConcepto(categoria, false);
        } else {
            const int i = MCBXRegistroProductores.listIndex();
            // With nothing selected the list index is negative and has no item data; the
            // calculation then gets registration 0.
            const auto inscripcion =
                static_cast<std::int16_t>(i < 0 ? 0 : MCBXRegistroProductores.itemData(i));
            business::CalcularRetencionRG2459Canje(*s_.conexion, inscripcion, clave, base, alicuota);
        }
        // Both go into two-decimal fields.
        const std::string b = db::Currency::fromDouble(db::roundHalfAwayFromZero(base, 2)).toString();
        const std::string a = db::Currency::fromDouble(db::roundHalfAwayFromZero(alicuota, 2)).toString();
        g.setValue(fila, ColBase, b);
        g.setValue(fila, ColTasa, a);
        // The boxes are written directly because the totals ran inside CargoFormulas, when the
        // row's base was still 0.
        FPDSTasa.setValue(a);
        FPDSBaseImponible.setValue(b);
    }
    LOC_RenglonCargado = true;
}

// Returns true when the item is refused, so the caller can cancel leaving the cell. On false,
// LOC_RsItem stands on the accepted item's record, ready for CargoRenglon. A code that does not
// fit opens the item lookup instead of an error message.
bool MFRMVentasComprasRetenciones::ValidarItemRetencion(int col, int fila, std::int16_t item) {
    const std::string compraVenta = s_.GLO_CompraVenta;
    bool elegido = false;
    // An item is posted on the side opposite to the voucher's total: a "D" voucher looks for "H"
    // items, any other value looks for "D" ones.
    const std::string opuesta = s_.GLO_AfectacionComprobante == "D" ? "H" : "D";
    db::RecordSet rs;
    s_.GLO_SQLADO.GetRS(
        rs, s_.GLO_ConexionADO,
        "SELECT ITC_UEN FROM ITEMSCOMPROBANTES WHERE ITC_CODIGO = ? AND ITC_CLASEMOVIMIENTO = ? "
        "AND ITC_AFECTACION = ?",
        {db::Value(item), db::Value(static_cast<std::int32_t>(s_.GLO_ClaseMovimiento)), db::Value(opuesta)});
    // A UEN of 0 or null marks an item open to any unit. With unit 3 in process, items of UEN 0
    // and 3 pass and one of UEN 5 does not.
    const auto deOtraUen = [&](const db::Value& uen) {
        const std::int32_t u = uen.toInt32Or(0);
        return u != 0 && u != s_.GLO_UenProceso;
    };
    if (rs.eof() || deOtraUen(rs["ITC_UEN"])) {
        // The lookup runs with the process type in GLO_CompraVenta. That value and GLO_Modo are
        // session state shared between forms, so both are set again once it closes.
        s_.GLO_CompraVenta = s_.GLO_TipoProceso;
        // The lookup tells its choice in GLO_ItemElegido; none chosen leaves 0.
        s_.GLO_ItemElegido = 0;
        const auto clase = static_cast<std::int32_t>(s_.GLO_ClaseMovimiento);
        business::AbrirAyudaSeleccion(s_, "MFRMGrillaItemsComprobantes",
                                      {{"LOC_ClaseMovimientoInicial", db::Value(clase)},
                                       {"LOC_ClaseMovimientoFinal", db::Value(clase)},
                                       {"LOC_Carga", db::Value(std::int32_t{0})},
                                       {"afectacion", db::Value(s_.GLO_AfectacionComprobante)},
                                       {"VienedelMenu", db::Value(std::string())}});
        s_.GLO_Modo = ModoFormulario;
        s_.GLO_CompraVenta = compraVenta;
        elegido = s_.GLO_ItemElegido != 0;
    } else {
        s_.GLO_ItemElegido = item;
        elegido = true;
    }
    // Closing the lookup without a choice keeps the user in the item cell.
    if (!elegido) return true;
    {
        // Writing the code must not raise the grid's own events, since the row still shows the
        // former item's data.
        documents::EventosPausados pausa(FSPRItemsParcial);
        FSPRItemsParcial.setValue(fila, col, std::to_string(s_.GLO_ItemElegido));
    }
    // The full record is read by the code finally chosen, which may differ from the typed one;
    // unit and movement class are therefore checked on it again.
    s_.GLO_SQLADO.GetRS(LOC_RsItem, s_.GLO_ConexionADO,
                        "SELECT * FROM ITEMSCOMPROBANTES WHERE ITC_CODIGO = ?",
                        {db::Value(s_.GLO_ItemElegido)});
    if (LOC_RsItem.eof() || deOtraUen(LOC_RsItem["ITC_UEN"]) ||
        LOC_RsItem["ITC_CLASEMOVIMIENTO"].toInt32Or(0) != static_cast<std::int32_t>(s_.GLO_ClaseMovimiento))
        return true;
    // An item with no account cannot make a journal line. It is accepted when the voucher has no
    // accounting document.
    if (os::Trim(LOC_RsItem["ITC_IMPUTACION"].toText()).empty() && !os::Trim(s_.GLO_DocContable).empty()) {
        host().msgBox("Falta definir Imputacion Contable en el Item", ui::msg::Exclamation, kAtencion);
        return true;
    }
    return false;
}

// Checks the cell being left, in add mode. The columns depend on each other from left to right: a
// missing earlier value moves the cursor back to it, while a missing value in the cell itself
// shows a message and cancels the move.
void MFRMVentasComprasRetenciones::FSPRItemsParcial_LeaveCell(int col, int fila, bool& cancel) {
    if (ModoFormulario != "A" || saliendo() || !LOC_ValidarCelda) return;
    ui::Grid& g = FSPRItemsParcial;
    if (fila < 1 || fila > g.maxRows()) return;
    // Guards against re-entry: a message box or a change of active cell in here can raise the
    // event again. The destructor of Restaurar sets the flag back on every return path, after the
    // grid's events have resumed.
    LOC_ValidarCelda = false;
    struct Restaurar {
        bool& v;
        ~Restaurar() { v = true; }
    } restaurar{LOC_ValidarCelda};
    documents::EventosPausados pausa(g);
    const auto valor = [&] { host().msgBox("Se debe Ingresar un Valor", ui::msg::Exclamation, kAtencion); };
    switch (col) {
        case ColItem: {
            const std::string tag = fila <= static_cast<int>(LOC_ItemsCargados.size())
                                        ? LOC_ItemsCargados[fila - 1]
                                        : std::string();
            const std::int16_t item = itemDeFila(fila);
            // A row loaded with item 12 that still reads 12 is left alone. A changed code, or 0,
            // goes through validation, and the row is loaded only if that accepts it.
            if (std::to_string(item) != tag || item == 0) {
                if (ValidarItemRetencion(col, fila, item)) {
                    cancel = true;
                    return;
                }
                CargoRenglon(fila);
            }
            break;
        }
        case ColBase:
            if (itemDeFila(fila) <= 0) {
                g.setActiveCell(fila, ColItem);
            } else if (documents::CeldaVacia(g, fila, ColBase)) {
                valor();
                cancel = true;
            } else {
                // Leaving the base puts the formula back in the amount cell, so the amount is base
                // by rate from here on.
                CargoFormulas(fila);
            }
            break;
        case ColTasa:
            // A base of zero or less sends the cursor back to the base before the rate is looked
            // at.
            if (documents::ImporteCelda(g, fila, ColBase) <= db::Currency{}) {
                g.setActiveCell(fila, ColBase);
            } else if (documents::CeldaVacia(g, fila, ColTasa) ||
                       documents::ImporteCelda(g, fila, ColTasa) == db::Currency{}) {
                valor();
                cancel = true;
            }
            break;
        case ColImporte:
            // The same order one column further: no amount is asked for until the rate is above
            // zero.
            if (documents::ImporteCelda(g, fila, ColTasa) <= db::Currency{}) {
                g.setActiveCell(fila, ColTasa);
            } else if (documents::CeldaVacia(g, fila, ColImporte) ||
                       documents::ImporteCelda(g, fila, ColImporte) == db::Currency{}) {
                valor();
                cancel = true;
            }
            break;
        default:
            break;
    }
}

// Fills the base, rate and total boxes from the rows. Rows of 1000 and 500, both at 2%, show base
// 1500, rate 2 and total 30. With 1000 at 2% and 500 at 3% the amounts are 20 and 15, so base 35,
// rate 100 and total 35 are shown.
void MFRMVentasComprasRetenciones::CalcularTotalesRetencion() {
    const ui::Grid& g = FSPRItemsParcial;
    db::Currency bases, importes, tasa;
    bool hayTasa = false, mixtas = false;
    for (int r = 1; r <= g.maxRows(); ++r) {
        bases = bases + documents::ImporteCelda(g, r, ColBase);
        importes = importes + documents::ImporteCelda(g, r, ColImporte);
        const db::Currency t = documents::ImporteCelda(g, r, ColTasa);
        // The first rate other than zero is the one to compare with. Zero rates before it are
        // passed over, but a zero after it counts as a different rate.
        if (!hayTasa) {
            if (t != db::Currency{}) {
                tasa = t;
                hayTasa = true;
            }
        } else if (t != tasa) {
            mixtas = true;
        }
    }
    // Mixed rates: the base shown is what was withheld, at 100%.
    FPDSBaseImponible.setValue(mixtas ? importes.toString() : bases.toString());
    FPDSTasa.setValue(mixtas ? "100" : tasa.toString());
    FPDSTotal.setValue(importes.toString());
}

void MFRMVentasComprasRetenciones::FSPRItemsParcial_Change(int, int fila) {
    // InicializoRenglon lowers this flag while it clears a row and calls the totals itself when
    // done.
    if (!LOC_RenglonCargado) return;
    CalcularTotalesRetencion();
    ui::Grid& g = FSPRItemsParcial;
    g.setForeColor(
        ui::Block{fila, ColImporte, fila, ColImporte},
        documents::ImporteCelda(g, fila, ColImporte) < db::Currency{} ? ui::colors::Red : ui::colors::Black);
}

void MFRMVentasComprasRetenciones::FSPRItemsParcial_GotFocus() {
    if (ModoFormulario != "A") return;
    ui::Grid& g = FSPRItemsParcial;
    // A grid with one untouched row gets its starting values when the user enters it, so the item
    // cell reads 0 and not blank.
    if (g.maxRows() == 1 && documents::CeldaVacia(g, 1, ColItem)) InicializoRenglon(1);
    documents::EventosPausados pausa(g);
    // The active cell may be 0 before the first visit; rows and columns of data start at 1.
    g.setActiveCell(std::max(1, g.activeRow()), std::max(1, g.activeCol()));
}

// F12 works in any mode and leaves the grid if its rows are acceptable. Insert and Delete are
// handled in add mode alone.
void MFRMVentasComprasRetenciones::FSPRItemsParcial_KeyDown(int& tecla) {
    ui::Grid& g = FSPRItemsParcial;
    if (tecla == ui::keys::F12) {
        tecla = 0;
        if (!VerificarRenglonesItems()) focoFinItems();
        return;
    }
    if (ModoFormulario != "A" || (tecla != ui::keys::Delete && tecla != ui::keys::Insert)) return;
    // The key is kept in a copy because the event's own is zeroed to stop the grid from handling
    // it too.
    const int clave = tecla;
    tecla = 0;
    documents::TeclaRenglones(
        {*this, g, LOC_ItemsCargados, ColItem, ColImporte, ColImporte, s_.GLO_CantidadRenglones,
         [this](int fila) { InicializoRenglon(fila); }, [this] { CalcularTotalesRetencion(); }},
        clave);
}

void MFRMVentasComprasRetenciones::focoFinItems() {
    if (MDBCCategoriaGanancias.visible() && MDBCCategoriaGanancias.enabled())
        MDBCCategoriaGanancias.setFocus();
    else if (SFRMComprobanteReferencia.enabled())
        FPLIUENContrato.setFocus();
    else
        FPDTVencimiento.setFocus();
}

// Returns true when the grid may not be left. Looks at the last row alone: one without an amount
// is taken as a line started and not used, and is dropped. With three rows and the third at 0, two
// remain and the answer is false.
bool MFRMVentasComprasRetenciones::VerificarRenglonesItems() {
    if (ModoFormulario != "A") return false;
    ui::Grid& g = FSPRItemsParcial;
    const int ultima = g.maxRows();
    if (ultima >= 1 && !documents::CeldaVacia(g, ultima, ColImporte) &&
        documents::ImporteCelda(g, ultima, ColImporte) != db::Currency{})
        return false;
    // The only row is not dropped: a voucher needs at least one item, so the user is told and
    // stays.
    if (ultima < 2) {
        host().msgBox("Al menos se debe Ingresar un Item", ui::msg::Exclamation, kAtencion);
        return true;
    }
    documents::EventosPausados pausa(g);
    g.deleteRow(ultima);
    // The remembered codes lose the same row, or a line added later would inherit the dropped
    // line's code.
    if (ultima <= static_cast<int>(LOC_ItemsCargados.size())) LOC_ItemsCargados.resize(ultima - 1);
    g.setMaxRows(ultima - 1);
    g.setActiveCell(std::min(g.activeRow(), g.maxRows()), std::max(1, g.activeCol()));
    // The dropped row had a say in the totals: its rate of 0 after a rated row counts as mixed
    // rates, which shows the withheld amount as the base and 100 as the rate.
    CalcularTotalesRetencion();
    return false;
}

// Shows the settlement vouchers stored for the voucher in the session's key. The query's column
// order matters, as the fields are read by position below.
void MFRMVentasComprasRetenciones::CargarComprobantesAplicados() {
    const business::ClaveDocumento k = business::ClaveDeSesion(s_);
    db::RecordSet rs;
    s_.GLO_SQLADO.GetRS(
        rs, s_.GLO_ConexionADO,
        "SELECT CYF_FECHAOPERACION, CYF_CODIGOCOMPROBANTEPARCIAL, CYF_SUCURSALCOMPROBANTEPARCIAL, "
        "CYF_NUMEROCOMPROBANTEPARCIAL, CYF_KILOSOPERACION, CYF_TIPOCOMPROBANTEFINAL, "
        "CYF_CODIGOCOMPROBANTEFINAL, "
        "CYF_LETRACOMPROBANTEFINAL, CYF_SUCURSALCOMPROBANTEFINAL, CYF_NUMEROCOMPROBANTEFINAL FROM "
        "CERTIFICADOSFINAL "
        "WHERE CYF_UENPRODUCTOR = ? AND CYF_CODIGOPRODUCTOR = ? AND CYF_TIPOCOMPROBANTEFINAL = ? AND "
        "CYF_CODIGOCOMPROBANTEFINAL = ? AND CYF_LETRACOMPROBANTEFINAL = ? AND CYF_SUCURSALCOMPROBANTEFINAL = "
        "? AND "
        "CYF_NUMEROCOMPROBANTEFINAL = ?",
        {db::Value(k.UenCuenta), db::Value(k.CodigoCuenta), db::Value(k.Tipo), db::Value(k.Codigo),
         db::Value(k.Letra), db::Value(k.Sucursal), db::Value(k.Numero)});
    struct Fila {
        db::DateTime fecha;
        std::string comprobante;
        std::vector<std::string> resto;
    };
    std::vector<Fila> filas;
    const auto ceros = [](std::int32_t n, int ancho) {
        std::string t = std::to_string(n);
        // Pads on the left and does not cut: 12 with width 4 gives "0012", and a number longer
        // than the width stays whole.
        if (static_cast<int>(t.size()) < ancho) t.insert(0, ancho - t.size(), '0');
        return t;
    };
    for (; !rs.eof(); rs.moveNext()) {
        Fila f;
        f.fecha = rs[0].isNull() ? db::DateTime() : rs[0].toDate();
        // Reads as code, a space, and "0003/00001234" for point of sale 3 and number 1234. The
        // padding makes text order equal number order within a code.
        f.comprobante =
            rs[1].toText() + " " + ceros(rs[2].toInt32Or(0), 4) + "/" + ceros(rs[3].toInt32Or(0), 8);
        // Fields 4 to 9 land in grid columns 4 to 9, from the kilos to the final voucher's number.
        for (int c = 4; c <= 9; ++c) f.resto.push_back(rs[c].toText());
        filas.push_back(std::move(f));
    }
    // Newest first, then by the voucher text, both descending.
    std::stable_sort(filas.begin(), filas.end(), [](const Fila& a, const Fila& b) {
        if (a.fecha.toSerial() != b.fecha.toSerial()) return a.fecha.toSerial() > b.fecha.toSerial();
        return a.comprobante > b.comprobante;
    });
    ui::Grid& g = FSPRComprobantesAplicados;
    // Going through zero rows discards what an earlier voucher left in the grid.
    g.setMaxRows(0);
    g.setMaxRows(static_cast<int>(filas.size()));
    for (int r = 1; r <= static_cast<int>(filas.size()); ++r) {
        const Fila& f = filas[r - 1];
        g.setValue(r, 1, "1");
        g.setText(r, 2, f.fecha.ddmmyyyy());
        g.setText(r, 3, f.comprobante);
        for (int c = 0; c < static_cast<int>(f.resto.size()); ++c) g.setText(r, 4 + c, f.resto[c]);
    }
    // The tab is shown when there is something in it; this method does not hide it.
    if (!filas.empty()) Stabsolapas.setTabVisible(1, true);
}

}  // namespace vouchers
