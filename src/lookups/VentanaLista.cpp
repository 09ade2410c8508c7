/*
 * Runs a list window from its first activation to the chosen row. PrepararLista has to register
 * the window before tabla() can give a definition, and loading and scrolling stop early without
 * one. Focus on the grid leads to LlenarSpread, which opens the result set through AbrirDetalle,
 * settles the top row and the cursor row and writes that page; later scrolls go through
 * PaginarSpread. The two share GR_Det with its current row, and the definition's PrimeraFila and
 * Desplazamiento, whose sum is the row where the cursor goes.
 */
#include "lookups/VentanaLista.h"

#include "data/config/ErrorEjecucion.h"
#include "forms/OrdenGrilla.h"
#include "forms/RegistroFormulario.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "platform/ui/AmountText.h"

#include <algorithm>
#include <cstdlib>

namespace lookups {

namespace {
// The date cells' pattern: the digits of "ddmmyyyy" shown as a date.
constexpr const char* kMascaraFecha = "##/##/####";
}  // namespace

// Values are bound by position, so conditions must be added in the order their markers appear in
// the final text, after any values the SELECT part itself needs. Returns the object so that calls
// can be chained.
ConsultaAyuda& ConsultaAyuda::Donde(std::string condicion, db::Params valores) {
    condiciones.push_back(std::move(condicion));
    for (db::Value& v : valores) parametros.push_back(std::move(v));
    return *this;
}

// The first condition opens the WHERE and the rest are joined by AND: conditions "A=?" and "B=?"
// give sql + " WHERE A=? AND B=?". For that reason sql must not bring a WHERE of its own when
// conditions are added. With no conditions it comes back unchanged.
std::string ConsultaAyuda::Texto() const {
    std::string texto = sql;
    for (size_t i = 0; i < condiciones.size(); ++i) texto += (i == 0 ? " WHERE " : " AND ") + condiciones[i];
    return texto;
}

// The typed pointer is taken before ownership passes to lista_; it stays valid because moving a
// unique_ptr does not move the object. Each constructor sets one of entera_ and paginada_ and
// leaves the other null, which Columnas uses to tell the two kinds apart.
ResultadoAyuda::ResultadoAyuda(db::RecordSet rs) {
    auto entera = std::make_unique<forms::ResultadoRecordSet>(std::move(rs));
    entera_ = entera.get();
    lista_ = std::move(entera);
}

ResultadoAyuda::ResultadoAyuda(std::unique_ptr<forms::ResultadoPaginado> paginas) {
    paginada_ = paginas.get();
    lista_ = std::move(paginas);
}

std::vector<std::string> ResultadoAyuda::Columnas() {
    std::vector<std::string> nombres;
    for (const db::Column& c : entera_ ? entera_->recordSet().columns() : paginada_->Columnas())
        nombres.push_back(c.name);
    return nombres;
}

// SFRMFondo is declared before grilla in the class, so the frame already exists when the grid is
// created inside it. The body reads diseno_, since the parameter has been moved from.
VentanaLista::VentanaLista(data::Session& s, const std::string& formulario, const std::string& nombreGrilla,
                           DisenoAyuda diseno)
    : forms::Formulario(s.host, formulario),
      grilla(addTo<ui::Grid>(SFRMFondo, nombreGrilla)),
      s_(s),
      diseno_(std::move(diseno)) {
    setCaption(diseno_.caption);
    setBorderStyle(BorderStyle::FixedDialog);
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);
    setShowInTaskbar(false);
    setStartPosition(StartPosition::CenterOwner);
    setKeyPreview(true);

    // The grid: no row headers, read-only cells, a cursor row painted by the grid routines; a
    // row that loses the cursor goes back to white.
    grilla.setDisplayRowHeaders(false);
    grilla.setOperationMode(ui::Grid::OperationMode::ReadOnly);
    grilla.setGrayAreaBackColor(ui::colors::White);
    grilla.setMaxCols(static_cast<int>(diseno_.columnas.size()));
    grilla.setMaxRows(0);
    grilla.setVisibleRows(diseno_.filasPagina);
    // Grid columns count from 1 and the design's vector from 0, hence c - 1. A date format code
    // takes precedence over the type code when the cell kind is chosen.
    for (int c = 1; c <= grilla.maxCols(); ++c) {
        const ColumnaAyuda& col = diseno_.columnas[static_cast<size_t>(c - 1)];
        grilla.setColumnHeader(c, col.titulo);
        ui::CellFormat formato;
        formato.type = ui::CellType::Static;
        if (!col.formato.empty()) {
            formato.type = ui::CellType::Pic;
            formato.mask = kMascaraFecha;
        } else if (col.tipo == "DBL") {
            // Prices, rates and quantities as amounts read: their four decimals kept, two shown.
            formato = ui::amountFormat(4);
        } else if (col.tipo != "TXT") {
            // Types other than DBL and TXT stay plain text cells, aligned to the right.
            formato.alignment = ui::Alignment::Right;
        }
        grilla.setColumnFormat(c, formato);
        // A negative width falls through both branches and keeps the grid's default.
        if (col.ancho == 0)
            grilla.setColHidden(c, true);
        else if (col.ancho > 0)
            grilla.setColWidth(c, col.ancho);
    }
    grilla.setTabIndex(kTabGrilla);
    grilla.setLayoutRow(10);

    onActivate = [this] { Form_Activate(); };
    onKeyDown = [this](int& k, int shift) { Form_KeyDown(k, shift); };
    grilla.onGotFocus = [this] { Grilla_GotFocus(); };
    grilla.onKeyDown = [this](int& k, int shift) { Grilla_KeyDown(k, shift); };
    grilla.onTopLeftChange = [this](int ol, int ot, int nl, int nt) { Grilla_TopLeftChange(ol, ot, nl, nt); };
    grilla.onCellClick = [this](int c, int f) { Grilla_Click(c, f); };
    grilla.onCellDblClick = [this](int c, int f) { Grilla_DblClick(c, f); };
    grilla.onMouseMove = [this](int x, int y) { Grilla_MouseMove(x, y); };
    // Off the grid, the header's hint goes.
    SFRMFondo.onMouseMove = [this](int, int) { forms::MostrarMensajeEstado(host()); };
}

// A derived window that overrides this to add its own inputs has to pass other names on to this
// version, or Action and the activation flag would no longer be set. The flag is accepted in two
// spellings, and a value that gives no boolean counts as false.
bool VentanaLista::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (nombre == "Action") {
        Action = valor.toByte();
        return true;
    }
    if (nombre == "primeractivacion" || nombre == "PrimeraActivacion") {
        primeractivacion = valor.toBoolOr(false);
        return true;
    }
    return false;
}

// Gives nullptr before registration too, while fare is still 0 or less. Handlers can run at either
// moment, so callers test the result before using it.
forms::DefinicionTabla* VentanaLista::tabla() const {
    if (fare <= 0 || !forms::EntradaFormulario(*this)) return nullptr;
    return &forms::TablaSubArea(*this, 1);
}

// Throws when there is no connection, so callers never hold a null one. During a load the
// exception ends in LlenarSpread's catch and is shown there.
db::Connection& VentanaLista::conexion() const {
    if (!s_.conexion) throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "conexion");
    return *s_.conexion;
}

std::string VentanaLista::Orden() {
    forms::DefinicionTabla* t = tabla();
    return t ? forms::ArmarOrderBy(*this, *t) : std::string();
}

// ---- first activation

void VentanaLista::Form_Activate() {
    // Later activations, such as the return from another window, stop here. The flag is cleared
    // before PrimeraActivacion runs, so an activation that arrives meanwhile does not start it
    // again, and one that fails is not repeated.
    if (!primeractivacion) return;
    forms::ConManejoError(host(), false, [&] {
        primeractivacion = false;
        PrimeraActivacion();
        return true;
    });
}

// The order matters: the sub-area is added under the number that registration returns, and
// InicializarSpread looks up area 1, which must exist by then. The list is dropped and the rows
// set to 0 so that nothing can be scrolled or chosen before the first load.
void VentanaLista::PrepararLista() {
    fare = forms::RegistrarFormulario(*this);
    forms::AgregarSubArea(*this, fare, diseno_.area);
    InicializarSpread();
    forms::ArmarOrdenTabulacion(*this);
    GR_Det.reset();
    grilla.setMaxRows(0);
}

void VentanaLista::InicializarSpread() {
    forms::DefinicionTabla& t = forms::TablaSubArea(*this, 1);
    forms::InicializarDefinicionTabla(t, grilla, diseno_.tipoGrilla, diseno_.ordenPorDefecto);
    // Copies the design's type and order list into each column definition. The definition must not
    // have more columns than the design, because its count drives the index into diseno_.columnas.
    for (int c = 1; c <= t.CantidadColumnas(); ++c) {
        const ColumnaAyuda& col = diseno_.columnas[static_cast<size_t>(c - 1)];
        forms::DefinicionColumna& def = t.Columna(c);
        def.TipoDato = col.tipo;
        def.Ordenable = !col.orden.empty();
        def.Orden = col.orden;
    }
    grilla.setVisibleRows(diseno_.filasPagina);
}

// ---- loading

void VentanaLista::Grilla_GotFocus() {
    forms::ConManejoError(host(), false, [&] {
        forms::DefinicionTabla* t = tabla();
        if (!t) return false;
        // With cargaCondicionada, a cleared load flag leaves the previous rows as they are and
        // skips DespuesDeCargar as well.
        if (diseno_.cargaCondicionada && !t->RecargaHabilitada) return false;
        // LlenarSpread shows its own errors and returns normally, so DespuesDeCargar also runs
        // after a load that failed and must cope with a null GR_Det.
        LlenarSpread(true);
        DespuesDeCargar();
        return true;
    });
}

void VentanaLista::EnfocarGrilla() {
    // Nothing is reloaded when the grid already has the focus. Code that needs a fresh list in
    // that case calls Grilla_GotFocus itself, as the header double click does.
    if (activeControl() != &grilla) grilla.setFocus();
}

void VentanaLista::AbrirDetalle() {
    // The old list goes first. If the query then throws, GR_Det stays null and the scroll, click
    // and key routines that test it do nothing, instead of working on rows that are no longer
    // shown.
    GR_Det.reset();
    ConsultaAyuda c = Consulta();
    // The paged result takes the order as a separate argument, while the whole read appends it
    // directly to the statement, so the text from Orden() has to bring its own leading separator.
    if (diseno_.filasPorLectura > 0)
        GR_Det = std::make_unique<ResultadoAyuda>(std::make_unique<forms::ResultadoPaginado>(
            conexion(), c.Texto(), c.parametros, Orden(), diseno_.filasPorLectura));
    else
        GR_Det = std::make_unique<ResultadoAyuda>(conexion().query(c.Texto() + Orden(), c.parametros));
}

void VentanaLista::LlenarSpread(bool) {
    forms::DefinicionTabla* pt = tabla();
    if (!pt) return;
    forms::DefinicionTabla& t = *pt;
    const int V = grilla.visibleRows();
    setMousePointer(ui::MousePointer::Hourglass);
    grilla.setReDraw(false);
    // Read before the grid is cleared and resized, so that the comparison at the end is with the
    // top row the user was looking at.
    const int topAntes = grilla.topRow();
    try {
        forms::LimpiarGrilla(*this, grilla, t);
        AbrirDetalle();
        int n = 0;
        if (GR_Det && !GR_Det->EsFin()) n = GR_Det->CantidadFilas();
        grilla.setMaxRows(n);
        if (n <= 0) {
            t.PrimeraFila = 1;
            t.Desplazamiento = 0;
            t.CantidadFilas = 0;
        } else {
            const int F = t.PrimeraFila;
            int e = F, d = t.Desplazamiento;
            // A remembered row (the one an entry window worked on) opens the page.
            if (forms::ExisteClaveGuardada(*this, t)) {
                // A key that is not found gives a position below 1 at worst, and max turns it into
                // the first row. With d = 0 the cursor falls on the page's top row.
                e = std::max(1, forms::BuscarPosicionClave(*this, t, n, *GR_Det));
                d = 0;
            }
            // The list may have shrunk since the last load. With n = 20, a top row of 18 and an
            // offset of 5, the cursor row would be 23, so the page opens at row 20 with the cursor
            // on it.
            if (n < d + e) {
                d = 0;
                e = n;
            }
            if (V >= n) {  // the whole list fits in the grid
                // Moves the top to row 1 without changing the cursor row: with e = 3 and d = 2 the
                // cursor is on row 5, and d = 4 with e = 1 still gives 5.
                d = d + e - 1;
                e = 1;
            }
            GR_Det->MoveFirst();
            if (e > 1) GR_Det->MoverA(e);
            // One row more than the grid shows.
            for (int fila = e; fila < e + V + 1 && !GR_Det->EsFin(); ++fila) {
                LlenarFila(fila);
                GR_Det->MoveNext();
            }
            // Stored before the top row is set, because that change runs PaginarSpread, which
            // reads Desplazamiento to place the cursor. With e = 90 and d = 5 the cursor goes to
            // row 95.
            t.PrimeraFila = e;
            t.Desplazamiento = d;
            t.CantidadFilas = n;
            GR_Det->MoveFirst();
            // A change of the top row loads the page and places the cursor (Grilla_TopLeftChange);
            // where the top row stays, the cursor is placed here.
            const int R = e + d;
            if (e < 2 && topAntes >= 2)
                grilla.setTopRow(1);
            else if (e >= 2 && topAntes != e)
                grilla.setTopRow(e);
            else
                ColocarCursor(R);
        }
    } catch (const std::exception& ex) {
        forms::MostrarError(host(), ex);
    }
    // Also after a failure half-way: the grid paints again and the pointer is back.
    grilla.setReDraw(true);
    setMousePointer(ui::MousePointer::Default);
}

void VentanaLista::ColocarCursor(int fila) {
    forms::DefinicionTabla* t = tabla();
    if (!t || !GR_Det) return;
    // The list's current row and the grid's active cell are set to the same number; a choice reads
    // the first while the user sees the second.
    GR_Det->MoveFirst();
    GR_Det->MoverA(fila);
    grilla.setActiveCell(fila, 1);
    forms::PosicionarCelda(*this, grilla, *t, fila);
}

void VentanaLista::LlenarFila(int fila) {
    for (int c = 1; c <= grilla.maxCols(); ++c) LlenarCelda(fila, c);
}

std::string VentanaLista::TextoCelda(int, const ColumnaAyuda& col) {
    // Past the end there is no row to read, so the cell gets an empty text. A null date also gives
    // "", since it has no date to convert.
    if (!GR_Det || GR_Det->EsFin()) return {};
    const db::Value v = GR_Det->Campo(col.campo);
    if (col.formato == "AAAAMMDD") return v.isNull() ? std::string() : v.toDate().yyyymmdd();
    return v.toText();
}

void VentanaLista::LlenarCelda(int fila, int columna) {
    forms::DefinicionTabla* t = tabla();
    if (!t || columna < 1 || columna > static_cast<int>(diseno_.columnas.size())) return;
    const ColumnaAyuda& col = diseno_.columnas[static_cast<size_t>(columna - 1)];
    if (col.campo.empty()) return;
    std::string valor = TextoCelda(columna, col);
    forms::AsignarCelda(*this, grilla, *t, fila, columna, false, col.formato, valor);
}

// ---- scrolling

void VentanaLista::Grilla_TopLeftChange(int izquierdaAnterior, int topAnterior, int izquierdaNueva,
                                        int topNuevo) {
    // Sideways scrolling leaves the top row unchanged and needs no rows written. A previous top of
    // 0 means there was no earlier page to scroll from.
    if (topNuevo == topAnterior || topAnterior == 0) return;
    if (izquierdaNueva != izquierdaAnterior && izquierdaAnterior != 0) return;
    forms::ConManejoError(host(), false, [&] {
        PaginarSpread(topAnterior, topNuevo);
        return true;
    });
}

void VentanaLista::PaginarSpread(int a, int b) {
    forms::DefinicionTabla* pt = tabla();
    if (!pt || !GR_Det) return;
    forms::DefinicionTabla& t = *pt;
    const int V = grilla.visibleRows();
    forms::DesactivarFilaActiva(*this, grilla, t);
    const int D = t.Desplazamiento;
    GR_Det->MoverA(b);
    // With V = 14, going from top 1 to 4 gives k = 3 and writes rows 15 to 17; going back from 4
    // to 1 writes rows 1 to 3. From 1 to 40, k = 39 is not below V, so the block from 40 to 53 is
    // cleared and written whole.
    const int k = std::abs(b - a);
    int desde = b, hasta = b + V - 1;
    if (k < V) {
        // Only the rows the scroll uncovers.
        if (b < a) {
            hasta = b + k - 1;
        } else {
            desde = b + V - k;
            GR_Det->MoverA(desde);
        }
    } else {
        forms::LimpiarBloque(*this, grilla, t, b, 0, b + V - 1, 0);
    }
    for (int fila = desde; fila <= hasta && !GR_Det->EsFin(); ++fila) {
        LlenarFila(fila);
        GR_Det->MoveNext();
    }
    // The cursor keeps its place on the screen (on the last row when the page runs past it).
    int R = D >= 0 && D < V ? b + D : b;
    // Keeps the cursor inside the list: with 50 rows, top 45 and D = 8, R would be 53 and becomes
    // 50. The inner max keeps the upper bound at 1 when the grid has no rows.
    R = std::clamp(R, 1, std::max(1, grilla.maxRows()));
    GR_Det->MoveFirst();
    GR_Det->MoverA(R);
    grilla.setActiveCell(R, 1);
    t.PrimeraFila = b;
    forms::PosicionarCelda(*this, grilla, t, R);
}

// ---- keys

void MoverFocoConTeclas(ui::Form& form, int& keyCode) {
    forms::ConManejoError(form.host(), false, [&] {
        // Remembered so that the key is taken only if the focus really ends up on another control.
        // Otherwise Enter in a field before the grid would also reach the grid, where it chooses a
        // row.
        ui::Control* antes = form.activeControl();
        if (keyCode == ui::keys::Return) {
            forms::EnfocarControlSiguiente(keyCode, form);
        } else if (keyCode == ui::keys::Escape) {
            forms::EnfocarControlAnterior(form, nullptr, forms::SolapasVacias);
            // A control without a leave check (the grid, a button) leaves the escape flag set: it
            // must not skip the next field's check.
            if (forms::EsEstadoEsc(form)) forms::DesactivarEstadoEsc(form);
        } else {
            return true;
        }
        // The key was a move of the focus: the control it reached does not take it.
        if (form.activeControl() != antes) keyCode = 0;
        return true;
    });
}

void VentanaLista::Form_KeyDown(int& keyCode, int) {
    MoverFocoConTeclas(*this, keyCode);
}

void VentanaLista::Grilla_KeyDown(int& keyCode, int shift) {
    forms::ConManejoError(host(), false, [&] {
        switch (keyCode) {
            case ui::keys::Return:
                // Cleared before ElegirFila, which may close the window or open another one.
                keyCode = 0;
                ElegirFila();
                return true;
            case ui::keys::Up:
            case ui::keys::Down:
            case ui::keys::PageUp:
            case ui::keys::PageDown:
            case ui::keys::Home:
            case ui::keys::End:
                break;
            default:
                return true;
        }
        const int tecla = keyCode;
        keyCode = 0;  // the grid's own cursor move would leave the list's row behind
        forms::DefinicionTabla* t = tabla();
        if (!t || !GR_Det) return true;
        // Taken before NavegarGrilla, which can move the top row; DesplazarEntreExtremos needs the
        // position from which the key was pressed.
        const int top = grilla.topRow(), V = grilla.visibleRows(), maximo = grilla.maxRows();
        (void)shift;
        forms::NavegarGrilla(*this, grilla, *t, *GR_Det, tecla);
        forms::DesplazarEntreExtremos(grilla, tecla, top, V, maximo);
        return true;
    });
}

// ---- mouse

void VentanaLista::Grilla_Click(int, int fila) {
    forms::DefinicionTabla* t = tabla();
    // Row 0 is the header, which is handled by the double click.
    if (!t || !GR_Det || fila <= 0) return;
    forms::SeleccionarFila(*this, grilla, *t, *GR_Det, fila);
}

void VentanaLista::Grilla_DblClick(int columna, int fila) {
    forms::ConManejoError(host(), false, [&] {
        forms::DefinicionTabla* t = tabla();
        if (!t) return false;
        if (fila == 0) {
            if (columna < 1 || columna > t->CantidadColumnas() || !t->Columna(columna).Ordenable)
                return false;
            t->ColumnaOrden = static_cast<std::int16_t>(columna);
            // Remembered keys would make the load open at their row, so they are dropped before
            // sorting by the new column. The grid may already hold the focus, so the reload is
            // called directly.
            forms::LimpiarClaves(*this, *t);
            Grilla_GotFocus();
            return true;
        }
        ElegirFila();
        return true;
    });
}

void VentanaLista::Grilla_MouseMove(int x, int y) {
    forms::DefinicionTabla* t = tabla();
    // Gets the mouse position and leaves it to the library to find the header and its hint; the
    // frame's own mouse handler removes the hint.
    if (t) forms::MostrarAyudaOrden(*this, grilla, *t, static_cast<float>(x), static_cast<float>(y));
}

}  // namespace lookups
