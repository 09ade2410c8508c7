/*
 * Turns the active order list into an ORDER BY text, remembers the key values of one row and finds
 * that row again by binary search once the result set is re-read. The remembered values sit in the
 * table definition's columns (ValorGuardado), so the free functions share their state through
 * DefinicionTabla. GrillaConsulta strings them together: a sort clears the keys, saves those of
 * the selected row and reads again, and the read searches, clamps the position and activates the
 * row. GuardarClaves and CompararClave look at the current row, so the result set has to be
 * positioned before either is called.
 */
#include "forms/OrdenGrilla.h"

#include "forms/Cadenas.h"
#include "forms/Libreria.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Types.h"

#include <algorithm>
#include <stdexcept>

namespace forms {
namespace {

std::string rtrim(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// Column types whose keys compare as numbers; CompararClave handles "TXT" apart and skips the
// rest.
bool esTipoMonto(const std::string& t) {
    return t == "BYT" || t == "INT" || t == "LNG" || t == "SNG" || t == "DBL" || t == "BOO";
}

// Empty or not numeric counts as 0.
std::string monto(const std::string& s) {
    std::string c = ui::canonicalNumber(s);
    return c.empty() ? "0" : c;
}

// The order entries that name a field.
std::vector<EntradaOrden> entradasConCampo(const DefinicionTabla& tabla) {
    std::vector<EntradaOrden> e = EntradasOrden(OrdenActivo(tabla));
    e.erase(std::remove_if(e.begin(), e.end(), [](const EntradaOrden& x) { return x.campo.empty(); }),
            e.end());
    return e;
}

}  // namespace

// An entry is dropped when it is empty, has no numeric column or has a column of 0 or less. A
// missing field does not drop it: "2¶Nombre²0¶Saldo²3" gives {2, "Nombre"} and {3, ""}.
std::vector<EntradaOrden> EntradasOrden(const std::string& lista) {
    std::vector<EntradaOrden> out;
    if (lista.empty()) return out;
    // One separator more means one entry more, and CampoCadena counts its parts from 1.
    size_t cantidad = 1;
    for (size_t p = lista.find(kSeparadorSubcampo); p != std::string::npos;
         p = lista.find(kSeparadorSubcampo, p + 1))
        ++cantidad;
    for (size_t n = 1; n <= cantidad; ++n) {
        const std::string entrada = CampoCadena(lista, static_cast<int>(n), kSeparadorSubcampo);
        if (entrada.empty()) continue;
        const std::string numero = ui::canonicalNumber(rtrim(CampoCadena(entrada, 1, kSeparadorElemento)));
        if (numero.empty()) continue;
        // The cast cuts a fraction off, so 0.5 becomes 0 and the next check discards it.
        const int columna = static_cast<int>(std::stod(numero));
        if (columna <= 0) continue;
        out.push_back({columna, rtrim(CampoCadena(entrada, 2, kSeparadorElemento))});
    }
    return out;
}

const std::string& OrdenActivo(const DefinicionTabla& tabla) {
    if (tabla.ColumnaOrden <= 0) return tabla.OrdenPorDefecto;
    return tabla.Columna(tabla.ColumnaOrden).Orden;
}

// The text starts with a space so that it can be appended to a statement: fields A and B give "
// Order by A,B". With no field in the order it stays empty.
std::string ArmarOrderBy(ui::Form& form, DefinicionTabla& tabla) {
    return ConManejoError<std::string>(form.host(), "", [&] {
        std::string sql;
        for (const EntradaOrden& e : entradasConCampo(tabla))
            sql += (sql.empty() ? " Order by " : ",") + e.campo;
        return sql;
    });
}

bool LimpiarClaves(ui::Form& form, DefinicionTabla& tabla) {
    return ConManejoError(form.host(), false, [&] {
        tabla.PrimeraFila = 1;
        tabla.Desplazamiento = 0;
        // Uses the full list, entries without a field included, because ExisteClaveGuardada looks
        // at those columns too. Columns outside the active order keep their old values, which are
        // not consulted until an order names them.
        for (const EntradaOrden& e : EntradasOrden(OrdenActivo(tabla)))
            tabla.Columna(e.columna).ValorGuardado.clear();
        return true;
    });
}

bool GuardarClaves(ui::Form& form, DefinicionTabla& tabla, ResultadoGrilla* resultado) {
    return ConManejoError(form.host(), false, [&] {
        // With no result set, or past its end, the keys remembered earlier stay as they were and
        // the call still succeeds.
        if (!resultado || resultado->EsFin()) return true;
        for (const EntradaOrden& e : entradasConCampo(tabla))
            tabla.Columna(e.columna).ValorGuardado = resultado->Campo(e.campo).toText();
        return true;
    });
}

bool ExisteClaveGuardada(ui::Form& form, DefinicionTabla& tabla) {
    return ConManejoError(form.host(), false, [&] {
        for (const EntradaOrden& e : EntradasOrden(OrdenActivo(tabla)))
            if (!tabla.Columna(e.columna).ValorGuardado.empty()) return true;
        return false;
    });
}

// Compares the remembered keys with the current row, column by column in list order; the first
// difference decides. ">" means the remembered row belongs after the current one. The empty text
// is kept for a failed comparison, so callers must tell it from "=".
std::string CompararClave(ui::Form& form, DefinicionTabla& tabla, ResultadoGrilla& resultado) {
    return ConManejoError<std::string>(form.host(), "", [&]() -> std::string {
        if (resultado.EsFin()) return "=";
        for (const EntradaOrden& e : entradasConCampo(tabla)) {
            const DefinicionColumna& col = tabla.Columna(e.columna);
            const std::string& r = col.ValorGuardado;
            const std::string c = resultado.Campo(e.campo).toText();
            int cmp;
            if (col.TipoDato == "TXT")
                cmp = r.compare(c);  // character-code order
            else if (esTipoMonto(col.TipoDato))
                cmp = ui::compareNumbers(monto(r), monto(c));
            else
                continue;
            if (cmp > 0) return ">";
            if (cmp < 0) return "<";
        }
        return "=";
    });
}

// Binary search that returns a row number from 1. It relies on the rows being sorted ascending in
// the order CompararClave uses. When no row matches, it gives the place where the key would go,
// which is `cantidad` + 1 if the key is beyond the last row: with 5 rows it tries rows 3, 4 and 5
// and returns 6. The caller has to clamp that, and the -1 of a failure.
std::int32_t BuscarPosicionClave(ui::Form& form, DefinicionTabla& tabla, std::int32_t cantidad,
                                 ResultadoGrilla& resultado) {
    std::int32_t lo = 0, hi = cantidad - 1, respuesta = 0;
    while (lo <= hi) {
        const std::int32_t medio = (lo + hi) / 2;
        // `medio` counts from 0 and the rows of the result set from 1.
        resultado.MoverA(medio + 1);
        const std::string cmp = CompararClave(form, tabla, resultado);
        if (cmp.empty()) return -1;  // the comparison failed and said so
        if (cmp == ">") {
            lo = medio + 1;
            respuesta = lo;
        } else if (cmp == "<") {
            hi = medio - 1;
            respuesta = medio;
        } else {
            // With duplicate keys this is whichever equal row the halving meets, not necessarily
            // the first.
            respuesta = medio;
            break;
        }
    }
    return respuesta + 1;
}

namespace {
// The old row is deactivated while it is still the grid's active one, so this must come before
// setActiveCell. Desplazamiento keeps the distance from the top row.
void moverAFila(ui::Form& form, ui::Grid& grid, DefinicionTabla& tabla, int fila) {
    DesactivarFilaActiva(form, grid, tabla);
    grid.setActiveCell(fila, 1);
    tabla.Desplazamiento = fila - grid.topRow();
    PosicionarCelda(form, grid, tabla, fila);
}
}  // namespace

void SeleccionarFila(ui::Form& form, ui::Grid& grid, DefinicionTabla& tabla, ResultadoGrilla& resultado,
                     int fila) {
    ConManejoError(form.host(), false, [&] {
        // A row outside the grid changes nothing, neither the cursor nor the position in the
        // result set.
        if (fila <= 0 || fila > grid.maxRows()) return false;
        grid.setActiveCell(grid.activeRow(), 1);
        DesactivarFilaActiva(form, grid, tabla);
        resultado.MoverA(fila);
        tabla.Desplazamiento = fila - grid.topRow();
        grid.setActiveCell(fila, 1);
        PosicionarCelda(form, grid, tabla, fila);
        return true;
    });
}

// Each condition is the opposite of the one NavegarGrilla tests for the same key, so a key acts in
// only one of the two. Change them in pairs.
void DesplazarEntreExtremos(ui::Grid& grid, int keyCode, int top, int visibles, int maximo) {
    switch (keyCode) {
        case ui::keys::Up:
            if (top > 1) grid.setTopRow(top - 1);
            break;
        case ui::keys::Down:
            if (top + visibles - 1 < maximo) grid.setTopRow(top + 1);
            break;
        case ui::keys::PageUp:
            if (top > visibles) grid.setTopRow(top - visibles);
            break;
        case ui::keys::PageDown:
            // Scrolls only if a whole further page fits. With 10 visible rows of 35, top 16 moves
            // to 26 and shows 26 to 35; from top 17 the test gives 36, and NavegarGrilla sets the
            // top to 26 instead.
            if (top + 2 * visibles - 1 <= maximo) grid.setTopRow(top + visibles);
            break;
        default:
            break;
    }
}

void NavegarGrilla(ui::Form& form, ui::Grid& grid, DefinicionTabla& tabla, ResultadoGrilla& resultado,
                   int keyCode) {
    ConManejoError(form.host(), false, [&] {
        grid.setReDraw(false);
        const int top = grid.topRow(), visibles = grid.visibleRows(), maximo = grid.maxRows();
        const int activa = grid.activeRow(), conDatos = grid.dataRowCnt();
        // Moves the result set and the grid together. MovePrevious and MoveNext are relative, so
        // the result set must already stand on the active row or the two drift apart.
        auto ir = [&](int fila, void (ResultadoGrilla::*paso)()) {
            (resultado.*paso)();
            moverAFila(form, grid, tabla, fila);
        };
        switch (keyCode) {
            case ui::keys::PageUp:
                if (top <= visibles) {
                    if (top > 1)
                        grid.setTopRow(1);
                    else if (activa > 1)
                        ir(1, &ResultadoGrilla::MoveFirst);
                }
                break;
            case ui::keys::PageDown:
                // Less than a full page is left: first the last page is brought into view, and
                // only when it already shows does the cursor go to the last row with data.
                if (top + 2 * visibles - 1 > maximo) {
                    if (maximo > visibles && top != maximo - visibles + 1)
                        grid.setTopRow(maximo - visibles + 1);
                    else if (activa < maximo && activa < conDatos)
                        ir(conDatos, &ResultadoGrilla::MoveLast);
                }
                break;
            case ui::keys::End:
                // A list longer than the window is scrolled, with the offset set to 0 before the
                // top row changes; one that fits only moves the cursor.
                if (top != 0 && maximo > visibles && top != maximo) {
                    tabla.Desplazamiento = 0;
                    grid.setTopRow(maximo);
                } else if (top == 1 && maximo <= visibles && activa < maximo && activa < conDatos) {
                    ir(conDatos, &ResultadoGrilla::MoveLast);
                }
                break;
            case ui::keys::Home:
                if (top > 1) {
                    tabla.Desplazamiento = 0;
                    grid.setTopRow(1);
                } else if (activa > 1) {
                    ir(1, &ResultadoGrilla::MoveFirst);
                }
                break;
            case ui::keys::Up:
                if (top <= 1 && activa > 1) ir(activa - 1, &ResultadoGrilla::MovePrevious);
                break;
            case ui::keys::Down:
                if (top + visibles - 1 >= maximo && activa < maximo && activa < conDatos)
                    ir(activa + 1, &ResultadoGrilla::MoveNext);
                break;
            default:
                break;
        }
        grid.setReDraw(true);
        return true;
    });
}

void MostrarAyudaOrden(ui::Form& form, ui::Grid& grid, DefinicionTabla& tabla, float x, float y) {
    ConManejoError(form.host(), false, [&] {
        if (y >= 0 && y <= grid.rowHeight(0)) {
            const int inicio = grid.displayRowHeaders() ? grid.colWidth(0) : 0;
            int desplazado = 0;
            // Total width of the columns scrolled out of view between the frozen ones and the
            // first visible one.
            for (int c = grid.colsFrozen() + 1; c < grid.leftCol(); ++c) desplazado += grid.colWidth(c);
            int izquierda = inicio;
            for (int c = 1; c <= tabla.CantidadColumnas(); ++c) {
                const int ancho = grid.colWidth(c);
                int a = izquierda, b = izquierda + ancho;
                // Advanced before the sortable test, so that columns that cannot be sorted still
                // push the later ones to the right.
                izquierda += ancho;
                if (!tabla.Columna(c).Ordenable) continue;
                // Frozen columns stay in place and the others shift left. With columns 100 wide,
                // one frozen and leftCol 4, column 4 lies at 300 to 400 unscrolled and is tested
                // at 100 to 200.
                if (c > grid.colsFrozen() && grid.leftCol() > grid.colsFrozen() + 1) {
                    a -= desplazado;
                    b -= desplazado;
                }
                if (x >= a && x <= b) {
                    MostrarMensajeEstado(form.host(), "Pulse Doble Click para Ordenar");
                    return true;
                }
            }
        }
        MostrarMensajeEstado(form.host());
        return true;
    });
}

// The rows the grid shows, read from the result set only when the grid asks for them.
class GrillaConsulta::Fuente : public ui::GridSource {
  public:
    explicit Fuente(GrillaConsulta& g) : g_(g) {}
    int rowCount() const override { return g_.resultado_ ? g_.resultado_->CantidadFilas() : 0; }
    std::string text(int row, int col) const override {
        // Before the first read, or for a column without an entry in `campos_`, the cell is blank.
        if (!g_.resultado_ || col < 1 || col > static_cast<int>(g_.campos_.size())) return {};
        const std::string& campo = g_.campos_[static_cast<size_t>(col - 1)];
        if (campo.empty()) return {};
        try {
            return g_.resultado_->CampoEn(row, campo).toText();
        } catch (const std::exception&) {
            return {};  // painting goes on; the next read of the grid reports the failure
        }
    }

  private:
    GrillaConsulta& g_;
};

// Form, grid and table are held by reference and must outlive this object. The row source keeps a
// reference back to it, so the object must also stay at the same address while the grid uses the
// source.
GrillaConsulta::GrillaConsulta(ui::Form& form, ui::Grid& grid, DefinicionTabla& tabla,
                               std::vector<std::string> campos, Abrir abrir)
    : form_(form), grid_(grid), tabla_(tabla), campos_(std::move(campos)), abrir_(std::move(abrir)) {
    fuente_ = std::make_shared<Fuente>(*this);
}

void GrillaConsulta::Leer() {
    const std::string orderBy = ArmarOrderBy(form_, tabla_);
    // The result is used at once, so `abrir_` must return a result set or throw.
    resultado_ = abrir_(orderBy);
    const int cantidad = resultado_->CantidadFilas();
    tabla_.CantidadFilas = cantidad;
    if (cantidad > 0 && ExisteClaveGuardada(form_, tabla_)) {
        tabla_.PrimeraFila = BuscarPosicionClave(form_, tabla_, cantidad, *resultado_);
        // The row found becomes the top row as well as the selected one.
        tabla_.Desplazamiento = 0;
    }
    // Catches both the -1 of a failed search and a position past the last row. The upper limit is
    // at least 1 because std::clamp needs its limits in order.
    tabla_.PrimeraFila = std::clamp(tabla_.PrimeraFila, 1, std::max(1, cantidad));
    grid_.setSource(fuente_);
    if (cantidad == 0) {
        seleccionada_ = 0;
        return;
    }
    // Without remembered keys the former place is rebuilt: first row 40 and offset 3 give 43, cut
    // to 41 if only 41 rows remain.
    seleccionada_ = std::clamp(tabla_.PrimeraFila + tabla_.Desplazamiento, 1, cantidad);
    grid_.setTopRow(tabla_.PrimeraFila);
    resultado_->MoverA(seleccionada_);
    PosicionarCelda(form_, grid_, tabla_, seleccionada_);
}

void GrillaConsulta::RecordarFilaSeleccionada() {
    if (!resultado_ || seleccionada_ <= 0) return;
    // GuardarClaves reads the current row, which painting or paging may have left elsewhere.
    resultado_->MoverA(seleccionada_);
    GuardarClaves(form_, tabla_, resultado_.get());
}

void GrillaConsulta::OrdenarPorColumna(int columna) {
    if (columna < 1 || columna > tabla_.CantidadColumnas() || !tabla_.Columna(columna).Ordenable) return;
    // Set before the keys are cleared and saved, since both steps follow the active order. They
    // also have to finish before Leer replaces the result set that still holds the selected row.
    tabla_.ColumnaOrden = static_cast<std::int16_t>(columna);
    LimpiarClaves(form_, tabla_);
    // The selected row's keys under the new order find it again once the set is re-read.
    RecordarFilaSeleccionada();
    DesactivarFilaActiva(form_, grid_, tabla_);
    Leer();
}

// Each handler captures `this`, so the object must live as long as the grid can raise events. Call
// it once: a second call would wrap the first call's handlers and a click would be handled twice.
void GrillaConsulta::EnlazarEventos() {
    // The form's own handlers, set before, run first (a lookup's Enter chooses the row).
    grid_.onCellDblClick = [this, previo = grid_.onCellDblClick](int col, int row) {
        if (previo) previo(col, row);
        if (row == 0) OrdenarPorColumna(col);
    };
    grid_.onCellClick = [this, previo = grid_.onCellClick](int col, int row) {
        if (previo) previo(col, row);
        if (row <= 0 || !resultado_) return;
        SeleccionarFila(form_, grid_, tabla_, *resultado_, row);
        seleccionada_ = row;
    };
    grid_.onMouseMove = [this, previo = grid_.onMouseMove](int x, int y) {
        if (previo) previo(x, y);
        MostrarAyudaOrden(form_, grid_, tabla_, static_cast<float>(x), static_cast<float>(y));
    };
    grid_.onKeyDown = [this, previo = grid_.onKeyDown](int& keyCode, int shift) {
        if (previo) previo(keyCode, shift);
        if (!resultado_ || seleccionada_ <= 0) return;
        // A page is at least one row, so the paging keys still move when the grid reports no
        // visible rows.
        const int visibles = std::max(1, grid_.visibleRows()), ultima = resultado_->CantidadFilas();
        int destino;
        switch (keyCode) {
            case ui::keys::Up:
                destino = seleccionada_ - 1;
                break;
            case ui::keys::Down:
                destino = seleccionada_ + 1;
                break;
            case ui::keys::PageUp:
                destino = seleccionada_ - visibles;
                break;
            case ui::keys::PageDown:
                destino = seleccionada_ + visibles;
                break;
            case ui::keys::Home:
                destino = 1;
                break;
            case ui::keys::End:
                destino = ultima;
                break;
            default:
                return;
        }
        keyCode = 0;  // the move is ours: the result set and the painted row go together
        destino = std::clamp(destino, 1, ultima);
        // Scrolls just enough to show the target, and before SeleccionarFila, which computes the
        // offset from the top row. With 41 rows, 10 visible and top 30, Page Down from 38 aims at
        // 48, is cut to 41 and sets the top to 32.
        if (destino < grid_.topRow()) grid_.setTopRow(destino);
        if (destino >= grid_.topRow() + visibles) grid_.setTopRow(destino - visibles + 1);
        SeleccionarFila(form_, grid_, tabla_, *resultado_, destino);
        seleccionada_ = destino;
    };
}

}  // namespace forms
