#pragma once
// What the accounting grids of the journal entries and of the received vouchers do alike on their
// cells: a change marks the table modified while the form edits, and a row that has own-farm
// distribution lines shows "Dist". Each form keeps its own list of lines.
#include "data/Session.h"
#include "forms/DefinicionTabla.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"

#include <functional>
#include <vector>

namespace documents {

// The grid's change event: `tabla` is marked modified while `edicion` answers true.
void ConectarCambioContable(ui::Grid& g, std::function<forms::DefinicionTabla&()> tabla,
                            std::function<bool()> edicion);

// "Dist" into `columna` of row `fila` when a line of `lineas` hangs on that row (once, however many
// do); true when it did.
bool MarcarDistribucionFila(ui::Form& form, ui::Grid& g, forms::DefinicionTabla& tabla,
                            const std::vector<data::DistribucionEP>& lineas, int fila, int columna);

// The lines of `lineas` follow the deletion of grid row `fila`: those of the row are released (row 0),
// those of the rows below move up with their rows.
void SeguirFilaBorrada(std::vector<data::DistribucionEP>& lineas, int fila);

}  // namespace documents
