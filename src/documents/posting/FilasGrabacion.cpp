/*
 * Reads grid rows into plain records, so that a save can work from cell texts taken once instead
 * of going back to the grid.
 */
#include "documents/posting/FilasGrabacion.h"

#include "forms/ValorControl.h"

namespace documents {

CeldasFila LeerCeldasFila(const GrillaLineas& g, int fila, int columnas) {
    CeldasFila c;
    c.celdas.reserve(static_cast<std::size_t>(columnas) + 1);
    // An empty cell fills index 0, so a cell's index equals its grid column, which starts at 1.
    c.celdas.emplace_back();
    for (int columna = 1; columna <= columnas; ++columna)
        c.celdas.push_back(forms::ObtenerCelda(g.form, g.grid, fila, columna, false, ""));
    return c;
}

const std::string& CeldasFila::operator()(int columna) const {
    // Static because a reference is returned: it must outlive the call. A column outside the row
    // reads as empty text.
    static const std::string vacia;
    return columna >= 0 && static_cast<std::size_t>(columna) < celdas.size()
               ? celdas[static_cast<std::size_t>(columna)]
               : vacia;
}

std::vector<CeldasFila> LeerFilasGrilla(const GrillaLineas& g, int columnas) {
    std::vector<CeldasFila> filas;
    const int n = FilasCopia(g);
    for (int fila = 1; fila <= n; ++fila) filas.push_back(LeerCeldasFila(g, fila, columnas));
    return filas;
}

std::vector<FilaContableAGrabar> LeerFilasContables(const GrillaLineas& g) {
    std::vector<FilaContableAGrabar> filas;
    const int n = FilasCopia(g);
    // Accounting rows are read to the grid's full width, each with its currency.
    for (int fila = 1; fila <= n; ++fila)
        filas.push_back({LeerCeldasFila(g, fila, g.grid.maxCols()), MonedaFilaContable(g, fila)});
    return filas;
}

}  // namespace documents
