/*
 * Two keys edit the rows of an items grid here, and the vector of accepted codes follows each
 * edit, with index fila - 1 belonging to row fila. Deleting ends by totalling again, while
 * inserting leaves the totals alone. Both pause the grid's events around the cursor or row changes
 * that must not trigger handlers.
 */
#include "documents/RenglonesItems.h"

#include "documents/EventosGrilla.h"
#include "platform/os/Text.h"
#include "platform/ui/Host.h"

namespace documents {

db::Currency ImporteCelda(const ui::Grid& g, int fila, int col) {
    return db::Currency::parse(g.value(fila, col)).value_or(db::Currency{});
}

bool CeldaVacia(const ui::Grid& g, int fila, int col) {
    return os::Trim(g.value(fila, col)).empty();
}

namespace {

void suprimir(const RenglonesItems& r) {
    ui::Grid& g = r.grilla;
    if (g.maxRows() < 2) {
        r.inicializar(g.maxRows());
    } else {
        const int fila = g.activeRow();
        g.setReDraw(false);
        {
            EventosPausados pausa(g);
            g.deleteRow(fila);
            // The vector may be shorter than the grid, hence the bound: deleting row 3 erases
            // index 2, and a row past the vector erases nothing.
            if (fila >= 1 && fila <= static_cast<int>(r.cargados.size()))
                r.cargados.erase(r.cargados.begin() + (fila - 1));
            g.setMaxRows(g.maxRows() - 1);
            if (g.activeRow() > g.maxRows()) g.setActiveCell(g.maxRows(), r.colItem);
        }
        g.setReDraw(true);
        r.form.postKey(ui::keys::Return);
    }
    r.totales();
}

void insertar(const RenglonesItems& r) {
    ui::Grid& g = r.grilla;
    if (g.activeRow() != g.maxRows()) return;
    if (g.maxRows() > r.capacidad) {
        r.form.host().msgBox("Se ha completado la capacidad de renglones del Comprobante",
                             ui::msg::Exclamation, "Atención");
        return;
    }
    if (ImporteCelda(g, g.maxRows(), r.colImporte) != db::Currency{}) {
        g.setMaxRows(g.maxRows() + 1);
        // The new line gets an empty accepted code before inicializar runs on it.
        r.cargados.resize(g.maxRows());
        r.inicializar(g.maxRows());
        r.form.postKey(ui::keys::Return);
    } else {
        EventosPausados pausa(g);
        g.setActiveCell(g.maxRows(), r.colSinImporte);
    }
}

}  // namespace

void TeclaRenglones(const RenglonesItems& r, int clave) {
    if (clave == ui::keys::Delete)
        suprimir(r);
    else if (clave == ui::keys::Insert)
        insertar(r);
}

}  // namespace documents
