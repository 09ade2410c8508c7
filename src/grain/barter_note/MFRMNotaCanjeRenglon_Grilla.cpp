// The barter note's lines: copied from the order-line selection's marked rows, the kilos to return by
// the grid's formula, the checks of a cell and of the whole grid, Ins (modify mode: the selection
// opened for the free lines), Del and F12.
#include "documents/order_lines/ColumnasRenglonPedido.h"
#include "documents/order_lines/RenglonesMarcados.h"
#include "grain/barter_note/MFRMNotaCanjeRenglon.h"
#include "platform/os/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace grain::barter_note {

namespace {

using namespace documents::colpedido;

// Letters name grid columns by position and # stands for the row, so a column moved in the grid
// needs this text changed too. The product of the three cells is rounded to whole kilos; if one of
// them is 0 the result is 0.
constexpr const char* kFormulaDevolver = "ROUND(G#*I#*J#,0)";

// A cell's number; nullopt when it holds none.
std::optional<double> numeroCelda(const ui::Grid& g, int fila, int col) {
    // Spaces alone count as an empty cell, so they never reach the parser.
    const std::string t = os::Trim(g.value(fila, col));
    if (t.empty()) return std::nullopt;
    return db::parseDouble(t);
}

// Blank, unreadable text and 0 all come out as 0, so the tests against 0 below also catch a cell
// nobody filled in.
double numero(const ui::Grid& g, int fila, int col) {
    return numeroCelda(g, fila, col).value_or(0);
}

}  // namespace

// The formula belongs to a row, not to the whole column, so a row that is added calculates nothing
// until this has run for it.
void MFRMNotaCanjeRenglon::FormulaDevolver(int fila) {
    FSPRCanjeRenglon.setFormula(fila, ColDevolver, kFormulaDevolver);
}

// One marked row of the selection into grid row `fila` (the selection's columns by number).
void MFRMNotaCanjeRenglon::CopiarMarcada(int fila, const std::vector<std::string>& v) {
    ui::Grid& g = FSPRCanjeRenglon;
    // Column numbers start at 1 and the vector at 0, so column 3 is v[2]. A row shorter than the
    // column asked for gives an empty text instead of reading past its end.
    auto de = [&](int col) {
        return col >= 1 && col <= static_cast<int>(v.size()) ? v[col - 1] : std::string();
    };
    // Left is this grid's column, right the selection's. Several names exist in both; the bare one
    // resolves to this form's, so the selection's has to be written with its full namespace.
    const std::pair<int, int> copias[] = {
        {ColPedido, documents::colpedido::ColPedido},
        {ColRemito, ColComprobante},
        {ColRubro, documents::colpedido::ColRubro},
        {ColArticulo, documents::colpedido::ColArticulo},
        {ColDescripcion, documents::colpedido::ColDescripcion},
        {ColEntregado, ColCantidad},
        {ColUnidad, documents::colpedido::ColUnidad},
        {ColFecha, ColFechaComprobante},
        {ColRemitoTipo, ColTipoRM},
        {ColRemitoCodigo, ColCodigoRM},
        {ColRemitoLetra, ColLetraRM},
        {ColRemitoSucursal, ColSucursalRM},
        {ColRemitoNumero, ColNumeroRM},
        {ColRemitoRenglon, ColRenglonRM},
        {ColEntradaSalida, documents::colpedido::ColEntradaSalida},
        {ColUenVendedor, documents::colpedido::ColUenVendedor},
        {ColVendedor, documents::colpedido::ColVendedor},
        {ColPedidoTipo, documents::colpedido::ColPedidoTipo},
        {ColPedidoCodigo, documents::colpedido::ColPedidoCodigo},
        {ColPedidoLetra, documents::colpedido::ColPedidoLetra},
        {ColPedidoSucursal, documents::colpedido::ColPedidoSucursal},
        {ColPedidoNumero, documents::colpedido::ColPedidoNumero},
        {ColPedidoRenglon, documents::colpedido::ColPedidoRenglon},
        {ColFechaPedido, documents::colpedido::ColFechaPedido},
        {ColIdentificacion, documents::colpedido::ColIdentificacion},
    };
    for (const auto& [propia, seleccion] : copias) g.setValue(fila, propia, de(seleccion));
    // The selection gives the article's package content in its barter column (1 for a unit).
    const std::string contenido = os::Trim(de(ColRelacionCanje));
    // Empty, unreadable or 0 becomes "1", and any other content is copied as its own text: "50"
    // stays "50", "0" turns into "1".
    const std::optional<double> c = contenido.empty() ? std::nullopt : db::parseDouble(contenido);
    g.setValue(fila, ColCantidadEnvase, !c || *c == 0 ? "1" : contenido);
    // The whole delivered quantity is proposed for exchange. It is read back from the grid, so the
    // copy loop must have filled ColEntregado first.
    g.setValue(fila, ColCanje, g.value(fila, ColEntregado));
    // The relation starts at a value that ControlarCelda and Controlo_RelacionCanje refuse, which
    // forces the user to enter one.
    g.setValue(fila, ColRelacion, "0");
    // "A" marks a line still to be inserted: the save writes and applies it, and BorrarRenglon
    // lets it go.
    g.setValue(fila, ColAccion, "A");
    FormulaDevolver(fila);
    g.setLock(ui::Block::cell(fila, ColCanje), false);
    g.setLock(ui::Block::cell(fila, ColRelacion), false);
}

// Add mode: one new row per marked line. Modify mode: the row Ins added takes the first marked line
// and each further one a row of its own, up to the lines the voucher code allows.
void MFRMNotaCanjeRenglon::InicializarControlesFSPRCanjeRenglon(
    const std::vector<std::vector<std::string>>& marcadas) {
    ui::Grid& g = FSPRCanjeRenglon;
    // With ingreso_ off, the Change and LeaveCell handlers ignore the cells written here. The
    // former value is put back at the end, not a plain true, because the caller may have had it
    // off already.
    const bool entrada = ingreso_;
    ingreso_ = false;
    // In modify mode the start is the last row, the one just added. With 3 stored lines and that
    // row 4, two marked lines fill row 4 and a new row 5.
    int fila = modo_ == "M" ? g.maxRows() : 0;
    bool primera = modo_ == "M" && fila > 0;
    for (const std::vector<std::string>& v : marcadas) {
        if (!primera) {
            // A limit of 0 means none. With a limit of 5 and 5 rows in the grid the loop ends and
            // the marked lines that remain are not taken. Add mode does not test it.
            if (modo_ == "M" && s_.GLO_CantidadRenglones > 0 && g.maxRows() >= s_.GLO_CantidadRenglones)
                break;
            g.setMaxRows(g.maxRows() + 1);
            fila = g.maxRows();
        }
        primera = false;
        CopiarMarcada(fila, v);
    }
    ingreso_ = entrada;
    // The Change handler was silenced during the copy, so the total has to be brought up to date
    // here.
    CalcularTotal();
}

// Adds up the calculated cells and writes a whole number: 1200, a blank and 350 give "1550".
// Whatever changes rows with ingreso_ off must call it.
void MFRMNotaCanjeRenglon::CalcularTotal() {
    const ui::Grid& g = FSPRCanjeRenglon;
    double total = 0;
    for (int i = 1; i <= g.maxRows(); ++i) total += numero(g, i, ColDevolver);
    FPDSTotal.setText(std::to_string(static_cast<long long>(std::llround(total))));
}

bool MFRMNotaCanjeRenglon::ControlarCelda(int fila, int col) {
    const ui::Grid& g = FSPRCanjeRenglon;
    if (fila < 1 || fila > g.maxRows()) return true;
    if (col == ColCanje) {
        const double d = numero(g, fila, ColEntregado), c = numero(g, fila, ColCanje);
        // The sign of the delivered quantity sets the range. Delivered 100 takes 0.5 or 100 but
        // not 0 or 120; a return of -40 takes -40 or -1 but not 0 or -50.
        const bool mal = (d > 0 && !(c > 0 && c <= d)) || (d < 0 && !(c >= d && c < 0));
        if (mal) return Avisar("Cantidad a Canjear debe ser Mayor que 0 y Menor o Igual a Entregado");
    } else if (col == ColRelacion) {
        if (numero(g, fila, ColRelacion) == 0) return Avisar("Se debe Ingresar un Valor");
    }
    return true;
}

void MFRMNotaCanjeRenglon::FSPRCanjeRenglon_LeaveCell(int col, int row, int, int, bool& cancel) {
    // Nothing is checked while code fills the grid, nor when the focus is going to SCMDSalir, so a
    // wrong cell cannot keep the user from leaving the form.
    if (!ingreso_ || (modo_ != "A" && modo_ != "M") || focusTarget() == &SCMDSalir) return;
    // cancel is raised on a refusal and otherwise left as it came.
    if (!ControlarCelda(row, col)) cancel = true;
}

void MFRMNotaCanjeRenglon::FSPRCanjeRenglon_Change(int col, int row) {
    if (!ingreso_) return;
    ui::Grid& g = FSPRCanjeRenglon;
    // A stored line ("C") turns into one to rewrite ("M") when its quantity or relation is edited.
    // A new line keeps its "A", since as "M" the save would try to update a line that is not in
    // the table yet.
    if (row >= 1 && row <= g.maxRows() && (col == ColCanje || col == ColRelacion) &&
        os::Trim(g.value(row, ColAccion)) == "C")
        g.setValue(row, ColAccion, "M");
    CalcularTotal();
}

bool MFRMNotaCanjeRenglon::ValidarGrilla() {
    ui::Grid& g = FSPRCanjeRenglon;
    const int n = g.maxRows();
    // A last row with no quantity, or 0, is taken as one the user left unfinished and is dropped,
    // unless that would leave the grid empty. Rows above it are not looked at here.
    const std::optional<double> ultima = n > 0 ? numeroCelda(g, n, ColCanje) : std::nullopt;
    if (!ultima || *ultima == 0) {
        if (n < 2) {
            Avisar("Al menos se debe ingresar un renglon");
            return false;
        }
        g.setMaxRows(n - 1);
        CalcularTotal();
    }
    // Each pair is compared once, by the identification of the application row, because one such
    // row can be settled by a single line. Four lines make six comparisons; the first match stops
    // the check.
    for (int i = 1; i <= g.maxRows(); ++i)
        for (int j = i + 1; j <= g.maxRows(); ++j)
            if (os::Trim(g.value(i, ColIdentificacion)) == os::Trim(g.value(j, ColIdentificacion))) {
                Avisar("Los renglones " + std::to_string(i) + " y " + std::to_string(j) +
                       " estan repetidos. El registro a aplicar debe ser elegido una sola vez");
                return false;
            }
    return true;
}

void MFRMNotaCanjeRenglon::FSPRCanjeRenglon_KeyDown(int& key, int) {
    if (modo_ != "A" && modo_ != "M") return;
    ui::Grid& g = FSPRCanjeRenglon;
    if (key == ui::keys::Delete) {
        // The key is cleared even when the action behind it then decides to do nothing.
        key = 0;
        BorrarRenglon();
    } else if (key == ui::keys::Insert) {
        key = 0;
        // Rows are added at the end, so Ins works from the last row and, in add mode, does
        // nothing.
        if (modo_ == "M" && g.activeRow() == g.maxRows()) InsertarRenglones();
    } else if (key == ui::keys::F12) {
        key = 0;
        FPMEObservaciones.setFocus();
    }
}

// Only a line not stored yet goes, and never the last one left.
void MFRMNotaCanjeRenglon::BorrarRenglon() {
    ui::Grid& g = FSPRCanjeRenglon;
    const int fila = g.activeRow();
    const std::string accion = os::Trim(g.value(fila, ColAccion));
    // "C" and "M" lines are already in the table, and removing them from the grid would not delete
    // them there. A blank action is a row that has not been filled yet, so it may go.
    if (fila < 1 || fila > g.maxRows() || g.maxRows() <= 1 || (accion != "A" && !accion.empty())) return;
    const bool entrada = ingreso_;
    ingreso_ = false;
    g.deleteRow(fila);
    // Lowering the row count is a step of its own after the delete; both run with ingreso_ off and
    // the total follows.
    g.setMaxRows(g.maxRows() - 1);
    ingreso_ = entrada;
    CalcularTotal();
}

void MFRMNotaCanjeRenglon::InsertarRenglones() {
    ui::Grid& g = FSPRCanjeRenglon;
    const int n = g.maxRows();
    if (s_.GLO_CantidadRenglones > 0 && n >= s_.GLO_CantidadRenglones) return;
    // While the last line gives no kilos to return, the cursor goes to its quantity and no further
    // row is opened.
    if (n > 0 && numero(g, n, ColDevolver) == 0) {
        g.setActiveCell(n, ColCanje);
        return;
    }
    const bool entrada = ingreso_;
    ingreso_ = false;
    // The empty row comes before the selection opens: InicializoRenglon counts on it being the
    // last one, and either fills it or takes it away.
    g.setMaxRows(n + 1);
    ingreso_ = entrada;
    InicializoRenglon(n + 1);
}

// The order-line selection in mode "S" for this account's sales orders ("NV"; the type stays the
// note's), with the lines still free; what it hands back fills the added row (and rows after it), or
// the row goes. The note's key is put back after it.
void MFRMNotaCanjeRenglon::InicializoRenglon(int fila) {
    ui::Grid& g = FSPRCanjeRenglon;
    // The selection reads its key from the same session fields that hold the note's, so the note's
    // values are kept in locals while those are overwritten.
    const std::string codigo = s_.GLO_CodigoComprobante, letra = s_.GLO_LetraComprobante;
    const std::int16_t sucursal = s_.GLO_SucursalComprobante;
    const std::int32_t numeroNota = s_.GLO_NumeroComprobante;
    const db::DateTime fechaNota = s_.GLO_FechaComprobante;
    s_.GLO_Modo = "S";
    s_.GLO_CodigoComprobanteEmitir = "NK";
    s_.GLO_CodigoComprobante = "NV";
    s_.GLO_LetraComprobante = FTXTLetracomprobante.text();
    s_.GLO_SucursalComprobante = 0;
    s_.GLO_NumeroComprobante = 0;
    s_.GLO_FechaComprobante = s_.GLO_FechaResto;
    s_.GLO_UenCuentaComprobante = static_cast<std::int16_t>(std::atoi(FPLICodigoUENCta.value().c_str()));
    s_.GLO_CodigoCuentaComprobante = std::atoi(FPLICodigoCuenta.value().c_str());
    s_.GLO_DescripcionElegida = FTXTNombre.text();
    forms::Apertura a{s_, "MFRMSeleccionRenglonPedido"};
    a.llamador = this;
    // The room left is the limit less the lines already there, without the empty row just added:
    // limit 10 and 4 rows give 10 - 3 = 7. With no limit (0) the result is 0, never a negative.
    a.propiedades = {
        {"PrimeraActivacion", db::Value(true)},
        {"RmCantRenglones",
         db::Value(static_cast<std::int16_t>(std::max(0, s_.GLO_CantidadRenglones - (g.maxRows() - 1))))}};
    const bool abierta = forms::AbrirFormularioOAvisar(a);
    const bool elegida = abierta && a.resultado["GLO_Respuesta"].toBoolOr(false);
    // The key goes back before the result is looked at, so both ways out of the method leave the
    // session on the note.
    s_.GLO_Modo = modo_;
    s_.GLO_CodigoComprobante = codigo;
    s_.GLO_LetraComprobante = letra;
    s_.GLO_SucursalComprobante = sucursal;
    s_.GLO_NumeroComprobante = numeroNota;
    s_.GLO_FechaComprobante = fechaNota;
    const std::vector<std::vector<std::string>> marcadas =
        elegida ? documents::FilasDeTexto(a.resultado["FSPRPedidosRenglon"].toText())
                : std::vector<std::vector<std::string>>{};
    // A form that did not open, an answer of no and an empty selection all end here, and the grid
    // returns to the rows it had.
    if (marcadas.empty()) {
        const bool entrada = ingreso_;
        ingreso_ = false;
        g.setMaxRows(fila - 1);
        ingreso_ = entrada;
        CalcularTotal();
        return;
    }
    // It starts writing at the grid's last row, which is `fila` as long as nothing was added
    // since.
    InicializarControlesFSPRCanjeRenglon(marcadas);
    g.setLock(ui::Block::cell(fila, ColCanje), false);
    g.setActiveCell(fila, ColCanje);
}

// Covers the lines whose relation cell the cursor never visited, which the check on leaving a cell
// cannot see.
bool MFRMNotaCanjeRenglon::Controlo_RelacionCanje() const {
    const ui::Grid& g = FSPRCanjeRenglon;
    for (int i = 1; i <= g.maxRows(); ++i)
        if (numero(g, i, ColRelacion) == 0) return false;
    return true;
}

// The note can be deleted when every line's order type equals the session's voucher type; a single
// different line is enough to refuse, and an empty grid passes.
bool MFRMNotaCanjeRenglon::Controlo_FactibilidadBaja() const {
    const ui::Grid& g = FSPRCanjeRenglon;
    const std::string tipo = os::Trim(s_.GLO_TipoComprobante);
    for (int i = 1; i <= g.maxRows(); ++i)
        if (os::Trim(g.value(i, ColPedidoTipo)) != tipo) return false;
    return true;
}

bool MFRMNotaCanjeRenglon::ValidarNotaCanje() {
    // The total box is tested further down, so it is recalculated first. The tests run in order,
    // and the first that fails puts the focus on its control.
    CalcularTotal();
    if (!db::DateTime::parse(FPDTFecha.text())) {
        FPDTFecha.setFocus();
        return false;
    }
    if (std::atof(FPDSTotal.value().c_str()) < 1) {
        FSPRCanjeRenglon.setFocus();
        return false;
    }
    if (carga() == 0) {
        FPLICodigoCarga.setFocus();
        return false;
    }
    if (!Controlo_RelacionCanje()) {
        FSPRCanjeRenglon.setFocus();
        return false;
    }
    return true;
}

}  // namespace grain::barter_note
