/*
 * Grid row r is written from result row r, so moving the result set and then calling llenarFila
 * fills that row. The remembered place is a pair in the table definition, the first row in view
 * and an offset, and their sum is the current row. Llenar corrects that pair after a reload, while
 * CambiarPagina reapplies the offset under a new first row. The free functions prepare the
 * definition and turn navigation keys into moves.
 */
#include "accounts/analytic/PaginaGrilla.h"

#include "forms/OrdenGrilla.h"

#include <algorithm>
#include <cstdlib>

namespace accounts {

void PaginaGrilla::Llenar(forms::ResultadoGrilla& resultado, int arriba, bool reposicionar) {
    forms::DefinicionTabla& t = tabla;
    const int n = resultado.CantidadFilas(), p = filasPagina;
    if (n == 0) {
        t.PrimeraFila = 1;
        t.Desplazamiento = 0;
        t.CantidadFilas = 0;
        return;
    }
    const int recordada = t.PrimeraFila;
    int f = std::max(1, t.PrimeraFila), e = std::max(0, t.Desplazamiento);
    // The kept row f + e no longer exists, so the last row becomes both the top and the current
    // one.
    if (n < e + f) {
        e = 0;
        f = n;
    }
    // Everything fits in one page, so the top returns to 1 and the offset absorbs the difference:
    // f = 4, e = 2 becomes f = 1, e = 5, still row 6.
    if (p >= n) {
        e = e + f - 1;
        f = 1;
    }
    for (int r = f; r <= n && r <= f + p; ++r) {
        resultado.MoverA(r);
        llenarFila(r);
    }
    t.PrimeraFila = f;
    t.Desplazamiento = e;
    t.CantidadFilas = n;
    resultado.MoveFirst();
    if (!reposicionar) return;
    const int h = std::min(f + e, n);
    if (f == 1) {
        if (arriba < 2)
            Seleccionar(resultado, h);
        else
            grid.setTopRow(1);
    } else if (arriba != 0 && arriba != f) {
        grid.setTopRow(f);
    } else if (f == recordada && n - f + 1 < p && grid.topRow() != f) {
        // `arriba` predates the reload, so its matching f does not prove the grid still stands
        // there; a tail shorter than a page is checked against the live top row.
        grid.setTopRow(f);
    } else {
        Seleccionar(resultado, h);
    }
}

void PaginaGrilla::CambiarPagina(forms::ResultadoGrilla& resultado, int anterior, int nueva) {
    forms::DesactivarFilaActiva(form, grid, tabla);
    const int k = tabla.Desplazamiento, p = filasPagina, n = resultado.CantidadFilas();
    const int salto = std::abs(nueva - anterior);
    auto llenar = [&](int desde, int cuantas) {
        for (int r = desde; r < desde + cuantas && r <= n; ++r) {
            resultado.MoverA(r);
            llenarFila(r);
        }
    };
    // The two pages overlap, so just the uncovered rows are written: with p = 10, going from 5 to
    // 8 writes 15 to 17, and from 8 to 5 writes 5 to 7.
    if (salto < p) {
        if (nueva < anterior)
            llenar(nueva, salto);
        else
            llenar(nueva + p - salto, salto);
    } else {
        forms::LimpiarBloque(form, grid, tabla, nueva, 1, nueva + p - 1, grid.maxCols());
        llenar(nueva, p);
    }
    int h = (k >= 0 && k < p) ? nueva + k : nueva;
    if (h > n) h = n;
    resultado.MoverA(h);
    grid.setActiveCell(h, 1);
    tabla.PrimeraFila = nueva;
    forms::PosicionarCelda(form, grid, tabla, h);
}

void PaginaGrilla::Seleccionar(forms::ResultadoGrilla& resultado, int fila) {
    resultado.MoverA(fila);
    grid.setActiveCell(fila, 1);
    forms::PosicionarCelda(form, grid, tabla, fila);
}

void DefinirTablaPaginada(forms::DefinicionTabla& t, ui::Grid& grid, int filasPagina, bool recarga) {
    forms::InicializarDefinicionTabla(t, grid, forms::kGrillaConsulta);
    t.ColumnaOrden = -1;
    t.PrimeraFila = 1;
    t.Desplazamiento = 0;
    t.CantidadFilas = 0;
    t.FilaMarcada = -1;
    t.FilaEnEdicion = -1;
    t.PrimerIngreso = true;
    t.Modificada = false;
    t.RecargaHabilitada = recarga;
    t.MaximoFilas = -1;
    for (int c = 1; c <= t.CantidadColumnas(); ++c) t.Columna(c).Ordenable = false;
    grid.setVisibleRows(filasPagina);
}

bool TeclaNavegacion(ui::Form& form, ui::Grid& grid, forms::DefinicionTabla* tabla,
                     forms::ResultadoGrilla* resultado, int& keyCode) {
    switch (keyCode) {
        case ui::keys::PageUp:
        case ui::keys::PageDown:
        case ui::keys::End:
        case ui::keys::Home:
        case ui::keys::Up:
        case ui::keys::Down:
            if (tabla && resultado) {
                // Read before NavegarGrilla runs, since it may move the grid.
                const int top = grid.topRow(), visibles = grid.visibleRows(), maximo = grid.maxRows();
                forms::NavegarGrilla(form, grid, *tabla, *resultado, keyCode);
                // The grid's own cursor move would leave the result set and the highlight behind.
                forms::DesplazarEntreExtremos(grid, keyCode, top, visibles, maximo);
            }
            keyCode = 0;
            return true;
        default:
            return false;
    }
}

}  // namespace accounts
