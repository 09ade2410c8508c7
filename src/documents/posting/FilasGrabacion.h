#pragma once
// A grid's rows as records, read once when the form hands its document to the save: each row's cells as
// the grid shows them, so that a writer fed by records writes what the writer fed by the grid writes.
// The D/C accounting rows keep their currency beside their cells.
//
//   std::vector<documents::CeldasFila> filas = documents::LeerFilasGrilla({form, grid, tabla, s}, 25);
//   documents::GrabarValoresTransito(s, filas, d);
#include "documents/CopiaCaratula.h"
#include "documents/LineasCaratula.h"

#include <string>
#include <vector>

namespace documents {

// One row's cells 1 to n as text (the empty text past the last one read).
struct CeldasFila {
    std::vector<std::string> celdas;
    const std::string& operator()(int columna) const;
};

// Row `fila`'s cells 1 to `columnas`.
CeldasFila LeerCeldasFila(const GrillaLineas& g, int fila, int columnas);
// Rows 1 to FilasCopia, each of its cells 1 to `columnas`.
std::vector<CeldasFila> LeerFilasGrilla(const GrillaLineas& g, int columnas);

// A D/C accounting row: its cells (all the grid has) and its currency (MonedaFilaContable).
struct FilaContableAGrabar {
    CeldasFila celdas;
    MonedaContable moneda;
};
std::vector<FilaContableAGrabar> LeerFilasContables(const GrillaLineas& g);

}  // namespace documents
