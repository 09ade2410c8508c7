#pragma once
// The paging of a read-only browse grid over one result set, written once for the current-account
// grids and the applied-payments dialog: a reload writes the page the table definition keeps (its
// first row and offset) and at most one row more, a scroll writes only the rows that came into view
// (a jump of a page or more clears and rewrites one page), and the cursor goes back to the row it was
// on. The form says how one grid row is written from the current row of the result set.
#include "forms/DefinicionTabla.h"
#include "forms/ResultadoGrilla.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"

#include <functional>

namespace accounts {

struct PaginaGrilla {
    ui::Form& form;
    ui::Grid& grid;
    forms::DefinicionTabla& tabla;
    int filasPagina;
    // Writes grid row `fila` from the current row of the result set.
    std::function<void(int fila)> llenarFila;

    // After the grid was cleared and `resultado` read again with maxRows set to its count: writes the
    // kept page; `arriba` is the grid's top row before the reload. With `reposicionar` the cursor goes
    // back to the kept row (a change of the top row writes through CambiarPagina).
    void Llenar(forms::ResultadoGrilla& resultado, int arriba, bool reposicionar);
    // The grid's top row went from `anterior` to `nueva`.
    void CambiarPagina(forms::ResultadoGrilla& resultado, int anterior, int nueva);
    // Stands the result set and the grid's cursor on `fila`, highlighted.
    void Seleccionar(forms::ResultadoGrilla& resultado, int fila);
};

// The definition of a paged browse grid by rows: no sort column and none sortable, the first page,
// no row marked or under edit, no row limit, reloading on focus when `recarga`; `filasPagina` rows
// in view.
void DefinirTablaPaginada(forms::DefinicionTabla& tabla, ui::Grid& grid, int filasPagina, bool recarga);

// The browse grids' paging keys (page up and down, end, home, up, down) move the cursor through
// forms::NavegarGrilla at the ends and scroll the page under it between them, when there are rows, and
// are spent (the key becomes 0); false for any other key.
bool TeclaNavegacion(ui::Form& form, ui::Grid& grid, forms::DefinicionTabla* tabla,
                     forms::ResultadoGrilla* resultado, int& keyCode);

}  // namespace accounts
