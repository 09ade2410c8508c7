/*
 * Drives a grid's rows, columns and cells from the DefinicionTabla that describes it: finding
 * columns the cursor may enter, activating cells, painting rows, clearing and locking blocks. A
 * table has to be initialised against its grid first, because its column list is sized from it.
 * Cursor moves run from PosicionarCursorGrilla through PosicionarCelda, which ends in painting for
 * a browse grid and in activarCeldaEdicion for an edit grid. DesactivarFilaActiva is the
 * counterpart that leaves a row; FilaResaltada and FilaMarcada remember painted rows between
 * calls. The operations that take the form, except BloquearColumnasFila, run inside
 * ConManejoError, so a failure shows a message and returns a fixed result.
 */
#include "forms/DefinicionTabla.h"

#include "forms/Libreria.h"

#include <stdexcept>

namespace forms {

DefinicionColumna& DefinicionTabla::Columna(int n) {
    if (n < 1 || n > static_cast<int>(Columnas.size()))
        throw std::out_of_range("Subindice fuera del intervalo");
    return Columnas[static_cast<size_t>(n - 1)];
}
const DefinicionColumna& DefinicionTabla::Columna(int n) const {
    // Shares the range check of the other overload; the cast is harmless because that overload
    // changes nothing.
    return const_cast<DefinicionTabla*>(this)->Columna(n);
}

void LimpiarDefinicionTabla(DefinicionTabla& tabla) {
    tabla = DefinicionTabla{};
}

void InicializarDefinicionTabla(DefinicionTabla& tabla, const ui::Grid& grid, std::uint8_t tipoGrilla,
                                const std::string& ordenPorDefecto) {
    tabla = DefinicionTabla{};
    tabla.TipoGrilla = tipoGrilla;
    // The -1 values mean "none": DesmarcarFila, for one, ignores any FilaMarcada of 0 or below.
    tabla.ColumnaOrden = -1;
    tabla.PrimeraFila = 1;
    tabla.FilaMarcada = -1;
    tabla.FilaEnEdicion = -1;
    tabla.PrimerIngreso = true;
    tabla.RecargaHabilitada = true;
    tabla.OrdenPorDefecto = ordenPorDefecto;
    tabla.MaximoFilas = -1;
    // The list is sized once, from the grid's columns at this moment. A visible column added to
    // the grid later has no entry, and asking Columna for it throws. A negative count is taken as
    // 0 before the cast, which would otherwise turn it into a huge size.
    tabla.Columnas.assign(static_cast<size_t>(grid.maxCols() > 0 ? grid.maxCols() : 0), DefinicionColumna{});
}

namespace {

// Visible and editable by the definition; `columna` inside 1..CantidadColumnas.
bool recibeCursor(const ui::Grid& grid, const DefinicionTabla& tabla, int columna) {
    return !grid.colHidden(columna) && tabla.Columna(columna).Editable;
}

void pintarFila(ui::Grid& grid, const ui::Block& bloque, ui::Color fondo, ui::Color texto) {
    grid.setBackColor(bloque, fondo);
    grid.setForeColor(bloque, texto);
}

// The row block a browse grid paints: the whole row, or from column 2 for kind 3.
ui::Block bloqueFilaConsulta(const ui::Grid& grid, const DefinicionTabla& tabla, int fila) {
    if (tabla.TipoGrilla == kGrillaConsultaDesde2) return ui::Block{fila, 2, fila, grid.maxCols()};
    return ui::Block{fila, -1, fila, -1};
}

// Steps 2 to 4 of activating a cell of an edit grid.
void activarCeldaEdicion(ui::Grid& grid, DefinicionTabla& tabla, int fila, int columna,
                         bool editModePermanent) {
    // Texts are remembered before the cell is activated, so ValorGuardado holds what the row had
    // on entry, for every flagged column and not just the target one.
    for (int c = 1; c <= tabla.CantidadColumnas(); ++c) {
        DefinicionColumna& def = tabla.Columna(c);
        if (def.Editable && def.RecordarAlIngresar) def.ValorGuardado = grid.text(fila, c);
    }
    // Undoes the ReadOnly mode that DesactivarFilaActiva leaves on an edit grid.
    grid.setOperationMode(ui::Grid::OperationMode::Normal);
    grid.setEditModePermanent(editModePermanent);
    if (!editModePermanent) grid.setEditMode(false);
    grid.setSelectBlockOptions(0);
    // Replacing is the default; an editable target column then overrides it with its own
    // ReemplazarAlEditar.
    grid.setEditModeReplace(true);
    if (columna > 0 && columna <= tabla.CantidadColumnas() && tabla.Columna(columna).Editable)
        grid.setEditModeReplace(tabla.Columna(columna).ReemplazarAlEditar);
    grid.setActiveCell(fila, columna);
}

}  // namespace

bool EsColumnaEditable(ui::Form& form, ui::Grid& grid, DefinicionTabla& tabla, int columna) {
    return ConManejoError(form.host(), false, [&] {
        // The range test comes first, so neither the grid nor Columna is asked about a column
        // outside the grid.
        return columna > 0 && columna <= grid.maxCols() && !grid.colHidden(columna) &&
               tabla.Columna(columna).Editable;
    });
}

int BuscarPrimeraColumna(ui::Form& form, ui::Grid& grid, DefinicionTabla& tabla) {
    return ConManejoError(form.host(), 1, [&] {
        for (int c = 1; c <= tabla.CantidadColumnas(); ++c)
            if (recibeCursor(grid, tabla, c)) return c;
        // A result of 1 is ambiguous: column 1 may be editable, or no column may be. Callers that
        // care must check with EsColumnaEditable.
        return 1;
    });
}

int BuscarUltimaColumna(ui::Form& form, ui::Grid& grid, DefinicionTabla& tabla) {
    return ConManejoError(form.host(), grid.maxCols(), [&] {
        for (int c = tabla.CantidadColumnas(); c >= 1; --c)
            if (recibeCursor(grid, tabla, c)) return c;
        return grid.maxCols();
    });
}

int BuscarColumnaSiguiente(ui::Form& form, ui::Grid& grid, DefinicionTabla& tabla, int columna) {
    return ConManejoError(form.host(), 1, [&] {
        // The search excludes `columna` itself and does not wrap; with nothing to the right it
        // answers 1, whatever column 1 is.
        for (int c = columna + 1; c <= grid.maxCols(); ++c)
            if (c >= 1 && recibeCursor(grid, tabla, c)) return c;
        return 1;
    });
}

int BuscarColumnaAnterior(ui::Form& form, ui::Grid& grid, DefinicionTabla& tabla, int columna) {
    return ConManejoError(form.host(), 0, [&] {
        for (int c = columna - 1; c >= 1; --c)
            if (c <= grid.maxCols() && recibeCursor(grid, tabla, c)) return c;
        // Unlike the search to the right, 0 is no column at all, so the caller can tell that
        // nothing was found.
        return 0;
    });
}

bool DesactivarFilaActiva(ui::Form& form, ui::Grid& grid, DefinicionTabla& tabla) {
    return ConManejoError(form.host(), false, [&] {
        const bool hayFila = grid.dataRowCnt() > 0 && grid.activeRow() <= grid.dataRowCnt();
        if (tabla.TipoGrilla == kGrillaConsulta || tabla.TipoGrilla == kGrillaConsultaDesde2) {
            if (hayFila)
                pintarFila(grid, bloqueFilaConsulta(grid, tabla, grid.activeRow()), grid.grayAreaBackColor(),
                           ui::colors::Black);
            const int resaltada = tabla.FilaResaltada;
            // The remembered row is repainted only if it still exists in the grid and was not the
            // active row handled above.
            if (resaltada >= 1 && resaltada <= grid.maxRows() && resaltada != grid.activeRow())
                pintarFila(grid, bloqueFilaConsulta(grid, tabla, resaltada), grid.grayAreaBackColor(),
                           ui::colors::Black);
            tabla.FilaResaltada = 0;
        } else {
            grid.setOperationMode(ui::Grid::OperationMode::ReadOnly);
        }
        return true;
    });
}

// Painting a new browse row does not restore the earlier one: FilaResaltada is simply overwritten,
// so DesactivarFilaActiva has to run before this. A row outside the grid changes nothing and still
// returns true.
bool PosicionarCelda(ui::Form& form, ui::Grid& grid, DefinicionTabla& tabla, int fila, bool editModePermanent,
                     std::optional<int> columna, const std::string& direccion) {
    return ConManejoError(form.host(), false, [&] {
        if (fila <= 0 || fila > grid.maxRows()) return true;
        if (tabla.TipoGrilla == kGrillaConsulta || tabla.TipoGrilla == kGrillaConsultaDesde2) {
            pintarFila(grid, bloqueFilaConsulta(grid, tabla, fila), colores::FilaActiva,
                       colores::TextoFilaActiva);
            tabla.FilaResaltada = fila;
            grid.setActiveCell(fila, 1);
            return true;
        }
        if (tabla.TipoGrilla != kGrillaEdicion) return true;
        int col;
        if (!columna) {
            col = BuscarPrimeraColumna(form, grid, tabla);
        } else {
            const bool izquierda = direccion == "IZQ";
            col = *columna;
            // Walks from the requested column, itself included, until an editable one or an edge.
            // With 5 columns, 2 and 4 editable, starting at row 3: "DER" from column 5 runs to 6
            // and lands on row 4, column 2; "IZQ" from column 1 runs to 0 and lands on row 2,
            // column 4.
            while (col >= 1 && col <= grid.maxCols() && !EsColumnaEditable(form, grid, tabla, col))
                col += izquierda ? -1 : 1;
            if (col < 1 || col > grid.maxCols()) {
                if (!izquierda) {
                    if (fila < grid.maxRows()) {
                        ++fila;
                        col = BuscarPrimeraColumna(form, grid, tabla);
                    } else {
                        // There is no row below the last, so the cursor stays in it, on its last
                        // editable column.
                        col = BuscarUltimaColumna(form, grid, tabla);
                    }
                } else if (fila < 2) {
                    // Likewise, moving left out of the first row stays there, on its first
                    // editable column.
                    fila = 1;
                    col = BuscarPrimeraColumna(form, grid, tabla);
                } else {
                    --fila;
                    col = BuscarUltimaColumna(form, grid, tabla);
                }
            }
        }
        activarCeldaEdicion(grid, tabla, fila, col, editModePermanent);
        return true;
    });
}

// Activates exactly the given cell, with no search for an editable column and no row check. Grids
// of another kind are left alone and true is returned.
bool PosicionarCeldaEdicion(ui::Form& form, ui::Grid& grid, DefinicionTabla& tabla, int fila, int columna,
                            bool editModePermanent) {
    return ConManejoError(form.host(), false, [&] {
        if (tabla.TipoGrilla == kGrillaEdicion)
            activarCeldaEdicion(grid, tabla, fila, columna, editModePermanent);
        return true;
    });
}

void PosicionarCursorGrilla(ui::Form& form, ui::Grid& grid, DefinicionTabla& tabla) {
    ConManejoError(form.host(), false, [&] {
        int fila, columna;
        if (tabla.PrimerIngreso) {
            tabla.PrimerIngreso = false;
            // The first entry goes to the grid's last row; PrimerIngreso is cleared so that later
            // entries return to where the cursor was.
            fila = grid.maxRows();
            columna = BuscarPrimeraColumna(form, grid, tabla);
        } else if (grid.activeRow() == grid.maxRows()) {
            fila = grid.maxRows();
            // An empty last row is started from its first editable column; one already holding
            // data keeps the current column.
            columna = EsFilaVacia(form, grid, tabla, fila) ? BuscarPrimeraColumna(form, grid, tabla)
                                                           : grid.activeCol();
        } else {
            fila = grid.activeRow();
            columna = grid.activeCol();
        }
        return PosicionarCelda(form, grid, tabla, fila, false, columna);
    });
}

void MarcarFila(ui::Form& form, ui::Grid& grid, DefinicionTabla& tabla, int fila) {
    ConManejoError(form.host(), false, [&] {
        // Starting at column 0 includes the row header in the mark. Only one row is remembered, so
        // an earlier mark must be removed with DesmarcarFila before another row is marked.
        const ui::Block bloque{fila, 0, fila, grid.maxCols()};
        grid.setReDraw(false);
        grid.setBackColor(bloque, colores::FilaMarcada);
        grid.setForeColor(bloque, colores::TextoFilaMarcada);
        grid.setLockForeColor(bloque, colores::TextoFilaMarcada);
        grid.setReDraw(true);
        tabla.FilaMarcada = fila;
        return true;
    });
}

void DesmarcarFila(ui::Form& form, ui::Grid& grid, DefinicionTabla& tabla) {
    ConManejoError(form.host(), false, [&] {
        // Nothing is repainted when no row is marked or the marked row lies beyond the data rows.
        if (tabla.FilaMarcada <= 0 || tabla.FilaMarcada > grid.dataRowCnt()) return false;
        const ui::Block bloque{tabla.FilaMarcada, 0, tabla.FilaMarcada, grid.maxCols()};
        grid.setReDraw(false);
        grid.setBackColor(bloque, colores::FilaNoMarcada);
        grid.setForeColor(bloque, colores::TextoFilaNoMarcada);
        grid.setLockForeColor(bloque, colores::TextoFilaNoMarcada);
        grid.setReDraw(true);
        tabla.FilaMarcada = 0;
        return true;
    });
}

bool LimpiarGrilla(ui::Form& form, ui::Grid& grid, DefinicionTabla& tabla) {
    return ConManejoError(form.host(), false, [&] {
        // The highlight is removed first, while the active row still counts as a data row. An edit
        // grid stays ReadOnly after this until a cell is activated again.
        DesactivarFilaActiva(form, grid, tabla);
        if (grid.dataRowCnt() > 0) grid.clear(ui::Block::rows(1, grid.dataRowCnt()));
        return true;
    });
}

// An invalid range widens the block instead of emptying it. (2, 0, 4, 0) gives rows 2 to 4 in
// every column, while (5, 1, 3, 2) gives columns 1 to 2 in every row, since 3 is below 5.
ui::Block BloqueDeRango(int fila, int columna, int fila2, int columna2) {
    ui::Block b;
    if (fila > 0 && fila2 >= fila) {
        b.row = fila;
        b.row2 = fila2;
    }
    if (columna > 0 && columna2 >= columna) {
        b.col = columna;
        b.col2 = columna2;
    }
    return b;
}

void LimpiarBloque(ui::Form& form, ui::Grid& grid, DefinicionTabla& tabla, int fila, int columna, int fila2,
                   int columna2) {
    ConManejoError(form.host(), false, [&] {
        DesactivarFilaActiva(form, grid, tabla);
        grid.clear(BloqueDeRango(fila, columna, fila2, columna2));
        return true;
    });
}

void BloquearCeldas(ui::Form& form, ui::Grid& grid, int fila, int columna, int fila2, int columna2) {
    ConManejoError(form.host(), false, [&] {
        grid.setLock(BloqueDeRango(fila, columna, fila2, columna2), true);
        return true;
    });
}

void DesbloquearCeldas(ui::Form& form, ui::Grid& grid, int fila, int columna, int fila2, int columna2) {
    ConManejoError(form.host(), false, [&] {
        grid.setLock(BloqueDeRango(fila, columna, fila2, columna2), false);
        return true;
    });
}

void BloquearColumnasFila(ui::Form&, ui::Grid& grid, int fila, const std::string& columnas) {
    if (fila > grid.maxRows()) return;
    // Columns are written as three digits each with one separator between them ("001,004").
    for (size_t posicion = 1; posicion < columnas.size(); posicion += 4) {
        // For "001,004", position 1 reads "001" and position 5 reads "004". A group that is not a
        // number makes std::stoi throw to the caller, as there is no ConManejoError here; numbers
        // outside the grid are skipped.
        const int columna = std::stoi(columnas.substr(posicion - 1, 3));
        if (columna >= 1 && columna <= grid.maxCols()) grid.setLock(ui::Block::cell(fila, columna), true);
    }
}

bool EsFilaVacia(ui::Form& form, ui::Grid& grid, DefinicionTabla& tabla, int fila) {
    // An error answers false, so a row that could not be read is treated as holding data.
    return ConManejoError(form.host(), false, [&] {
        if (fila > grid.maxRows()) return true;
        for (int c = 1; c <= tabla.CantidadColumnas(); ++c) {
            if (c > grid.maxCols() || !recibeCursor(grid, tabla, c)) continue;
            switch (grid.cellType(fila, c)) {
                // An amount or a percentage alone is data: a row holding only one is not empty.
                case ui::CellType::Number:
                case ui::CellType::Currency:
                case ui::CellType::Percent:
                    if (!grid.value(fila, c).empty()) return false;
                    break;
                case ui::CellType::Pic:
                    // A picture cell holding only spaces counts as blank.
                    if (grid.value(fila, c).find_first_not_of(' ') != std::string::npos) return false;
                    break;
                case ui::CellType::Edit:
                    if (!grid.text(fila, c).empty()) return false;
                    break;
                case ui::CellType::Check:
                    if (grid.value(fila, c) == "1") return false;
                    break;
                // Other cell types never make a row count as filled.
                default:
                    break;
            }
        }
        return true;
    });
}

}  // namespace forms
