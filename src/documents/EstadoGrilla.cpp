/*
 * Copies a grid's cells, its table's row fields and the active cell into memory, and writes them
 * back when a change of the rows raises. CambiarFilas takes the copy before it runs the change and
 * restores it only in the catch, so a change that succeeds costs just the copy.
 */
#include "documents/EstadoGrilla.h"

#include "documents/EventosGrilla.h"

namespace documents {

EstadoGrilla::EstadoGrilla(ui::Grid& g, forms::DefinicionTabla& t)
    : g_(g),
      t_(t),
      filas_(g.maxRows()),
      columnas_(g.maxCols()),
      filaActiva_(g.activeRow()),
      columnaActiva_(g.activeCol()),
      filaMarcada_(t.FilaMarcada),
      filaEnEdicion_(t.FilaEnEdicion),
      modificada_(t.Modificada) {
    celdas_.reserve(static_cast<std::size_t>(filas_) * static_cast<std::size_t>(columnas_));
    for (int f = 1; f <= filas_; ++f)
        for (int c = 1; c <= columnas_; ++c)
            celdas_.push_back({g.value(f, c), g.locked(f, c), g.backColor(f, c), g.foreColor(f, c)});
}

void EstadoGrilla::Restaurar() {
    EventosPausados pausa(g_);
    g_.setMaxRows(filas_);
    // The cells were stored row by row, so one running index reads them back in the same order:
    // with 4 columns, cell (2, 1) is at index 4.
    std::size_t i = 0;
    for (int f = 1; f <= filas_; ++f)
        for (int c = 1; c <= columnas_; ++c, ++i) {
            const Celda& celda = celdas_[i];
            g_.setValue(f, c, celda.valor);
            const ui::Block b = ui::Block::cell(f, c);
            g_.setLock(b, celda.bloqueada);
            g_.setBackColor(b, celda.fondo);
            g_.setForeColor(b, celda.letra);
        }
    t_.FilaMarcada = filaMarcada_;
    t_.FilaEnEdicion = filaEnEdicion_;
    t_.Modificada = modificada_;
    if (filaActiva_ >= 1 && filaActiva_ <= filas_) g_.setActiveCell(filaActiva_, columnaActiva_);
    g_.setReDraw(true);
}

void CambiarFilas(ui::Grid& g, forms::DefinicionTabla& t, const std::function<void()>& cambio) {
    EstadoGrilla antes(g, t);
    try {
        cambio();
    } catch (...) {
        antes.Restaurar();
        throw;
    }
}

}  // namespace documents
