// The settlement's lines: one item of ITEMSCOMPROBANTES per row (the livestock, and the taxes,
// perceptions and withholdings the issuer put on it), the amounts they make by accumulator code,
// and the VAT-withholding concept those amounts call for.
#include "business/ValidadoresCodigo.h"
#include "documents/EventosGrilla.h"
#include "documents/RenglonesItems.h"
#include "platform/os/Text.h"
#include "vouchers/livestock/MFRMVentasComprasHacienda.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <utility>

namespace vouchers {
namespace {

// Drives the item grid from a typed code to the form's totals. Leaving the item cell validates the
// code, and in mode "A" the item's record then fills the row, the amount formula is chosen and the
// totals are summed again; later edits reach the totals through the change event.
// LOC_ItemsCargados holds the validated code of each row and has to follow row insertions and
// deletions. LOC_RenglonCargado holds back change handling until a row is filled, and
// LOC_ValidarCelda stops cell validation from re-entering itself.
constexpr const char* kAtencion = "Atención";
// The save code reads the grid through its own copies of these positions, so a moved column has to
// be changed there as well.
constexpr int ColItem = 1, ColDescripcion = 2, ColCantidad = 3, ColPrecio = 4, ColPorcentaje = 5,
              ColImporte = 6, ColAfectacion = 7, ColAcumulador = 8, ColImputacion = 9, ColTasaIva = 10;
// C, D and E are columns 3, 4 and 5: quantity, price and percentage. With 10, 250 and 21 the
// amount is 525.00; without a quantity, 250 and 21 give 52.50. Moving one of those columns means
// rewriting both formulas.
constexpr const char* kFormulaConCantidad = "ROUND(C#*D#*(E#/100),2)";
constexpr const char* kFormulaSinCantidad = "ROUND(D#*(E#/100),2)";

// The total box an accumulator code feeds (the subtotal when none of the taxes').
enum class Destino { Subtotal, Iva, AcrecIva, PercIva, PercIibb, RetIva, RetIibb, RetGan };

// The match is exact and case-sensitive, so callers trim the code first. Unlisted codes, "N" and
// "O" among them, go to the subtotal.
Destino destinoAcumulador(const std::string& acumulador) {
    static const std::pair<const char*, Destino> tabla[] = {
        {"I", Destino::Iva},        {"ICER", Destino::Iva},       {"A", Destino::AcrecIva},
        {"P", Destino::PercIva},    {"PE", Destino::PercIva},     {"B", Destino::PercIibb},
        {"BE", Destino::PercIibb},  {"BCABA", Destino::PercIibb}, {"BECAB", Destino::PercIibb},
        {"RETIV", Destino::RetIva}, {"RETIB", Destino::RetIibb},  {"RETGA", Destino::RetGan}};
    for (const auto& [codigo, destino] : tabla)
        if (acumulador == codigo) return destino;
    return Destino::Subtotal;
}

std::string descripcionItem(const std::string& descripcion, const std::string& acumulador) {
    if (acumulador == "N") return descripcion + " (Gravado)";
    if (acumulador == "O") return descripcion + " (NO Gravado)";
    return descripcion;
}

}  // namespace

void MFRMVentasComprasHacienda::conectarGrilla() {
    ui::Grid& g = FSPRItemsParcial;
    g.setMaxCols(ColTasaIva);
    g.setProcessTab(true);
    const char* cabeceras[] = {"Item",    "Descripción", "Cantidad",   "Precio",     "%",
                               "Importe", "D/H",         "Acumulador", "Imputación", "Tasa IVA"};
    for (int col = ColItem; col <= ColTasaIva; ++col) g.setColumnHeader(col, cabeceras[col - 1]);
    ui::CellFormat item;
    item.type = ui::CellType::Integer;
    item.min = "0";
    item.max = "32767";
    g.setColumnFormat(ColItem, item);
    ui::CellFormat monto;
    monto.type = ui::CellType::Float;
    monto.decimals = 2;
    monto.min = "-9999999.99";
    monto.max = "9999999.99";
    for (int col : {ColCantidad, ColPrecio, ColPorcentaje, ColImporte}) g.setColumnFormat(col, monto);
    // Item, quantity and price stay open for typing. The locked columns are filled from the item's
    // record or, for the amount, by the formula.
    for (int col :
         {ColDescripcion, ColPorcentaje, ColImporte, ColAfectacion, ColAcumulador, ColImputacion, ColTasaIva})
        g.setLock(ui::Block{-1, col, -1, col}, true);
    // Every column has its width, so that the window keeps its size while the lines are typed.
    for (const auto& [col, ancho] : std::initializer_list<std::pair<int, double>>{{ColItem, 6},
                                                                                  {ColDescripcion, 26},
                                                                                  {ColCantidad, 10},
                                                                                  {ColPrecio, 12},
                                                                                  {ColPorcentaje, 7},
                                                                                  {ColImporte, 14},
                                                                                  {ColAfectacion, 4},
                                                                                  {ColAcumulador, 10},
                                                                                  {ColImputacion, 14},
                                                                                  {ColTasaIva, 8}})
        g.setColWidthChars(col, ancho);
    // The VAT-withholding concept shows once the lines carry such a withholding.
    MLBLCategoria.setVisible(false);
    MDBCCategoriaGanancias.setVisible(false);
    MLBLTeclas.setCaption("< Ins> Insertar Renglon    <Supr> Borrar Renglon     <F12> Fin Ingreso");
    g.onLeaveCell = [this](int col, int fila, int, int, bool& cancel) {
        FSPRItemsParcial_LeaveCell(col, fila, cancel);
    };
    g.onGridChange = [this](int col, int fila) { FSPRItemsParcial_Change(col, fila); };
    g.onKeyDown = [this](int& tecla, int) { FSPRItemsParcial_KeyDown(tecla); };
    g.onGotFocus = [this] { FSPRItemsParcial_GotFocus(); };
    // Leaving the grid in mode "A" is refused while it has no usable line. The check can also drop
    // a last row without an amount, so it is more than a test.
    g.onValidate = [this](bool& cancel) {
        if (!saliendo() && ModoFormulario == "A" && ErroresFSPRItemsParcial()) cancel = true;
    };
}

// A blank cell reads as 0, which the callers treat as no item.
std::int32_t MFRMVentasComprasHacienda::itemDeFila(int fila) const {
    return static_cast<std::int32_t>(std::atol(FSPRItemsParcial.value(fila, ColItem).c_str()));
}

void MFRMVentasComprasHacienda::colorImporte(int fila, bool negativo) {
    FSPRItemsParcial.setForeColor(ui::Block{fila, ColImporte, fila, ColImporte},
                                  negativo ? ui::colors::Red : ui::colors::Black);
}

// Returns a row to its empty state. The flag goes off first, so that changes in the row are
// ignored until CargoRenglon has filled it.
void MFRMVentasComprasHacienda::InicializoRenglon(int fila) {
    ui::Grid& g = FSPRItemsParcial;
    LOC_RenglonCargado = false;
    if (static_cast<int>(LOC_ItemsCargados.size()) < g.maxRows()) LOC_ItemsCargados.resize(g.maxRows());
    documents::EventosPausados pausa(g);
    g.setValue(fila, ColItem, "0");
    // Forgetting the old code makes LeaveCell validate the next one typed, even if it is the same.
    if (fila >= 1 && fila <= static_cast<int>(LOC_ItemsCargados.size())) LOC_ItemsCargados[fila - 1].clear();
    for (int col : {ColDescripcion, ColAfectacion, ColAcumulador, ColImputacion}) g.setText(fila, col, "");
    for (int col : {ColCantidad, ColPrecio, ColPorcentaje}) g.setValue(fila, col, "0");
    // The quantity has just been set to 0, so the formula without it is the one that applies.
    g.setFormula(fila, ColImporte, kFormulaSinCantidad);
    g.setText(fila, ColTasaIva, "0");
    colorImporte(fila, false);
}

// A zero quantity means the price alone is the base; multiplying by it would make the amount 0.
void MFRMVentasComprasHacienda::CargoFormulas(int fila) {
    ui::Grid& g = FSPRItemsParcial;
    g.setFormula(fila, ColImporte,
                 documents::ImporteCelda(g, fila, ColCantidad) != db::Currency{} ? kFormulaConCantidad
                                                                                 : kFormulaSinCantidad);
    // The colour follows the percentage here because a newly loaded row has price 0 and so an
    // amount without a sign. An item at -10 percent is red before its price is typed.
    colorImporte(fila, documents::ImporteCelda(g, fila, ColPorcentaje) < db::Currency{});
    if (ModoFormulario == "A") CalcularTotales();
}

// Needs LOC_RsItem standing on the item, as ValidarItem leaves it after accepting a code. Quantity
// and price go back to 0, so a changed item has to be priced again.
void MFRMVentasComprasHacienda::CargoRenglon(int fila) {
    ui::Grid& g = FSPRItemsParcial;
    db::RecordSet& it = LOC_RsItem;
    const std::string acumulador = os::Trim(it["ITC_ACUMULADOR"].toText());
    {
        // Events are paused while the cells are written, so that no handler sees a half-filled
        // row. The scope ends before CargoFormulas.
        documents::EventosPausados pausa(g);
        g.setText(fila, ColDescripcion, descripcionItem(it["ITC_DESCRIPCION"].toText(), acumulador));
        g.setValue(fila, ColCantidad, "0");
        g.setValue(fila, ColPrecio, "0");
        g.setValue(fila, ColPorcentaje,
                   it["ITC_PORCENTAJE"].isNull() ? "0" : it["ITC_PORCENTAJE"].toCurrency().toString());
        g.setText(fila, ColAcumulador, acumulador);
        g.setText(fila, ColImputacion, os::Trim(it["ITC_IMPUTACION"].toText()));
        g.setText(fila, ColAfectacion, it["ITC_AFECTACION"].toText());
        g.setText(fila, ColTasaIva, it["ITC_CODIGOIVA"].isNull() ? "0" : it["ITC_CODIGOIVA"].toText());
    }
    CargoFormulas(fila);
    // Set last: from here on, a change in the grid recolours the amount and sums the totals.
    LOC_RenglonCargado = true;
}

// Returns true when the code is refused, and LeaveCell then cancels the move. A failed read, an
// unknown item and a missing account all end that way, with the row and LOC_RsItem left as they
// were.
bool MFRMVentasComprasHacienda::ValidarItem(int col, int fila, const std::string& item) {
    db::RecordSet rs;
    bool valido = false;
    if (!leer([&] {
            valido = business::ValidarItemComprobante(
                s_, item, static_cast<std::int32_t>(s_.GLO_ClaseMovimiento), 0, "", "V", rs);
        }))
        return true;
    s_.GLO_Modo = ModoFormulario;
    if (!valido || rs.eof()) return true;
    // An account is demanded just when the session names an accounting document, since the item's
    // line could not be posted without one.
    if (!os::Trim(s_.GLO_DocContable).empty() &&
        (rs["ITC_IMPUTACION"].isNull() || os::Trim(rs["ITC_IMPUTACION"].toText()).empty())) {
        host().msgBox("Falta definir Imputacion Contable en el Item", ui::msg::Exclamation, kAtencion);
        return true;
    }
    LOC_RsItem = rs;
    ui::Grid& g = FSPRItemsParcial;
    const std::string codigo = os::Trim(rs["ITC_CODIGO"].toText());
    {
        documents::EventosPausados pausa(g);
        g.setValue(fila, col, codigo);
        g.setText(fila, ColDescripcion, rs["ITC_DESCRIPCION"].toText());
    }
    // Grown before the write below, because the grid may have gained rows since the list was last
    // sized.
    if (static_cast<int>(LOC_ItemsCargados.size()) < g.maxRows()) LOC_ItemsCargados.resize(g.maxRows());
    LOC_ItemsCargados[fila - 1] = codigo;
    return false;
}

// Validation can open a message box or move the active cell, and either may raise this event
// again. LOC_ValidarCelda is off meanwhile, and the Restaurar destructor turns it back on at every
// return.
void MFRMVentasComprasHacienda::FSPRItemsParcial_LeaveCell(int col, int fila, bool& cancel) {
    if (saliendo() || !LOC_ValidarCelda) return;
    ui::Grid& g = FSPRItemsParcial;
    if (fila < 1 || fila > g.maxRows()) return;
    LOC_ValidarCelda = false;
    struct Restaurar {
        bool& v;
        ~Restaurar() { v = true; }
    } restaurar{LOC_ValidarCelda};
    const auto valor = [&] { host().msgBox("Se debe Ingresar un Valor", ui::msg::Exclamation, kAtencion); };
    switch (col) {
        case ColItem: {
            const std::string tag = fila <= static_cast<int>(LOC_ItemsCargados.size())
                                        ? LOC_ItemsCargados[fila - 1]
                                        : std::string();
            const std::int32_t item = itemDeFila(fila);
            // An unchanged code is skipped, because loading it again would wipe the quantity and
            // price. With "25" remembered, 25 passes straight through and 30 is validated; 0 goes
            // to validation every time.
            if (item == 0 || std::to_string(item) != (tag.empty() ? "0" : tag)) {
                if (ValidarItem(col, fila, std::to_string(item))) {
                    cancel = true;
                    return;
                }
                // Outside mode "A" the row keeps its stored figures, and ValidarItem has refreshed
                // just the code and description.
                if (ModoFormulario == "A") CargoRenglon(fila);
            }
            break;
        }
        case ColCantidad:
            // Without an item the user is sent back to the item cell, with no message and no
            // cancel. With one, an empty quantity is refused but 0 is accepted.
            if (itemDeFila(fila) <= 0) {
                documents::EventosPausados pausa(g);
                g.setActiveCell(fila, ColItem);
            } else if (documents::CeldaVacia(g, fila, ColCantidad)) {
                valor();
                cancel = true;
            } else {
                // The formula is chosen again here because a quantity going to or from 0 changes
                // which one applies.
                g.setFormula(fila, ColImporte,
                             documents::ImporteCelda(g, fila, ColCantidad) != db::Currency{}
                                 ? kFormulaConCantidad
                                 : kFormulaSinCantidad);
            }
            break;
        case ColPrecio:
            if (itemDeFila(fila) <= 0) {
                documents::EventosPausados pausa(g);
                // Unlike the quantity, a price of 0 is refused, since both formulas would then
                // give an amount of 0.
                g.setActiveCell(fila, ColItem);
            } else if (documents::CeldaVacia(g, fila, ColPrecio) ||
                       documents::ImporteCelda(g, fila, ColPrecio) == db::Currency{}) {
                valor();
                cancel = true;
            }
            break;
        default:
            break;
    }
}

// Once figures are typed the colour follows the sign of the amount itself, not that of the
// percentage.
void MFRMVentasComprasHacienda::FSPRItemsParcial_Change(int, int fila) {
    if (!LOC_RenglonCargado) return;
    colorImporte(fila, documents::ImporteCelda(FSPRItemsParcial, fila, ColImporte) < db::Currency{});
    CalcularTotales();
}

void MFRMVentasComprasHacienda::FSPRItemsParcial_GotFocus() {
    ui::Grid& g = FSPRItemsParcial;
    if (ModoFormulario == "A") {
        // Only a single row not yet loaded is prepared. Coming back to a grid with lines leaves
        // them and the active cell alone.
        if (g.maxRows() != 1 || LOC_RenglonCargado) return;
        InicializoRenglon(1);
    }
    documents::EventosPausados pausa(g);
    g.setActiveCell(1, ColItem);
}

void MFRMVentasComprasHacienda::FSPRItemsParcial_KeyDown(int& tecla) {
    ui::Grid& g = FSPRItemsParcial;
    if (tecla == ui::keys::F12) {
        // Zeroing the key marks it as handled. F12 goes on to the due dates only if the lines
        // pass.
        tecla = 0;
        if (!ErroresFSPRItemsParcial()) SCMDVencimientos.setFocus();
        return;
    }
    if (ModoFormulario != "A" || (tecla != ui::keys::Delete && tecla != ui::keys::Insert)) return;
    // Kept aside because the key is zeroed before the row helper needs to know which one was
    // pressed.
    const int clave = tecla;
    tecla = 0;
    documents::TeclaRenglones(
        {*this, g, LOC_ItemsCargados, ColItem, ColImporte, ColCantidad, s_.GLO_CantidadRenglones,
         [this](int fila) { InicializoRenglon(fila); }, [this] { CalcularTotales(); }},
        clave);
}

// Returns true when there is an error. Just the last row is examined: with three rows and no
// amount in the third, that row is removed and the other two are accepted, while a lone row
// without an amount is refused with a message.
bool MFRMVentasComprasHacienda::ErroresFSPRItemsParcial() {
    ui::Grid& g = FSPRItemsParcial;
    const int ultima = g.maxRows();
    if (ultima >= 1 && documents::ImporteCelda(g, ultima, ColImporte) != db::Currency{}) return false;
    if (ultima < 2) {
        host().msgBox("Al menos se debe Ingresar un Item", ui::msg::Exclamation, kAtencion);
        return true;
    }
    documents::EventosPausados pausa(g);
    g.deleteRow(ultima);
    // The remembered codes shrink with the grid, or a row added later would inherit the code of
    // the removed one.
    if (ultima <= static_cast<int>(LOC_ItemsCargados.size())) LOC_ItemsCargados.resize(ultima - 1);
    g.setMaxRows(ultima - 1);
    g.setActiveCell(g.maxRows(), ColPrecio);
    // Called directly because grid events are still paused here.
    CalcularTotales();
    return false;
}

void MFRMVentasComprasHacienda::CalcularTotales() {
    const ui::Grid& g = FSPRItemsParcial;
    // Indexed by Destino, so the size must grow with that enumeration. Rows of N 1000, O 200, I
    // 105 and P 15 give a subtotal of 1200, VAT of 105, a VAT perception of 15 and a total of
    // 1320, with 1000 taxed and 200 untaxed.
    db::Currency sumas[8], gravado, noGravado;
    for (int r = 1; r <= g.maxRows(); ++r) {
        const std::string acumulador = os::Trim(g.text(r, ColAcumulador));
        const db::Currency monto = documents::ImporteCelda(g, r, ColImporte);
        db::Currency& suma = sumas[static_cast<int>(destinoAcumulador(acumulador))];
        suma = suma + monto;
        if (acumulador == "N") gravado = gravado + monto;
        if (acumulador == "O") noGravado = noGravado + monto;
    }
    FPDSMontoGravado.setValue(gravado.toString());
    FPDSMontoNOGravado.setValue(noGravado.toString());
    // In other modes the total boxes keep what they hold; just the taxed and untaxed amounts are
    // worked out from the rows.
    if (ModoFormulario != "A") return;
    const std::pair<ui::DecimalBox*, Destino> cajas[] = {
        {&FPDSSubtotal, Destino::Subtotal}, {&FPDSIVA, Destino::Iva},
        {&FPDSAcrecIVA, Destino::AcrecIva}, {&FPDSPercIVA, Destino::PercIva},
        {&FPDSPercIIBB, Destino::PercIibb}, {&FPDSRetIVA, Destino::RetIva},
        {&FPDSRetIIBB, Destino::RetIibb},   {&FPDSRetGan, Destino::RetGan}};
    db::Currency total;
    for (const auto& [caja, destino] : cajas) {
        // An account that does not itemise VAT keeps whatever the VAT box holds.
        if (destino != Destino::Iva || LOC_DiscriminaIva)
            caja->setValue(sumas[static_cast<int>(destino)].toString());
        // Read back from the box and not from the sums, so that a VAT amount kept there still
        // counts. A box that cannot be parsed adds 0.
        total = total + db::Currency::parse(caja->value()).value_or(db::Currency{});
    }
    FPDSTotal.setValue(total.toString());
    const bool conRetencionIva =
        db::Currency::parse(FPDSRetIVA.value()).value_or(db::Currency{}) != db::Currency{};
    MLBLCategoria.setVisible(conRetencionIva);
    MDBCCategoriaGanancias.setVisible(conRetencionIva);
    if (!conRetencionIva) {
        // Emptying the list also drops the chosen concept, so one picked for an earlier
        // withholding cannot linger.
        MDBCCategoriaGanancias.clear();
        return;
    }
    MDBCCategoriaGanancias.setEnabled(true);
    // Filled only while empty: this runs at each change in the lines, and refilling would reset
    // the user's choice.
    if (MDBCCategoriaGanancias.listCount() == 0) InicializoComboConceptoImpuesto();
}

// Entry 0 is selected at the end, and ValidarDatosComprobante refuses it in mode "A" while the
// combo is visible, so a concept has to be picked on purpose. The code kept with each entry is
// what datoCombo later returns.
void MFRMVentasComprasHacienda::InicializoComboConceptoImpuesto() {
    MDBCCategoriaGanancias.clear();
    MDBCCategoriaGanancias.addItem("0 - Ninguno ", 0);
    leer([&] {
        db::RecordSet rs;
        s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO,
                            "SELECT ITO_CODIGO, ITO_DESCRIPCION FROM IMPUESTOS WHERE ITO_CODIGOIMPUESTO = 3 "
                            "AND ITO_CODIGO > 2");
        for (; !rs.eof(); rs.moveNext())
            MDBCCategoriaGanancias.addItem(rs[0].toText() + " - " + rs[1].toText(),
                                           rs[0].isNull() ? 0 : rs[0].toInt32());
    });
    MDBCCategoriaGanancias.setListIndex(0);
}

}  // namespace vouchers
