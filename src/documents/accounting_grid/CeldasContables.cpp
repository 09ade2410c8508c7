/*
 * Wires the change event of an accounting grid and keeps distribution lines tied to their grid
 * rows through TEP_LINEA, which holds the row number.
 */
#include "documents/accounting_grid/CeldasContables.h"

#include "forms/ValorControl.h"

#include <algorithm>
#include <string>

namespace documents {

void ConectarCambioContable(ui::Grid& g, std::function<forms::DefinicionTabla&()> tabla,
                            std::function<bool()> edicion) {
    g.onGridChange = [tabla = std::move(tabla), edicion = std::move(edicion)](int, int) {
        // Both functions are asked when the event fires, so a change of edit state after wiring is
        // seen.
        if (edicion()) tabla().Modificada = true;
    };
}

bool MarcarDistribucionFila(ui::Form& form, ui::Grid& g, forms::DefinicionTabla& tabla,
                            const std::vector<data::DistribucionEP>& lineas, int fila, int columna) {
    const bool tiene = std::any_of(lineas.begin(), lineas.end(),
                                   [fila](const data::DistribucionEP& d) { return d.TEP_LINEA == fila; });
    if (tiene) {
        std::string marca = "Dist";
        forms::AsignarCelda(form, g, tabla, fila, columna, false, "", marca);
    }
    return tiene;
}

void SeguirFilaBorrada(std::vector<data::DistribucionEP>& lineas, int fila) {
    for (data::DistribucionEP& d : lineas) {
        // After deleting row 3, a line on row 3 goes to 0, one on row 5 goes to 4 and one on row 2
        // stays.
        if (d.TEP_LINEA == fila)
            d.TEP_LINEA = 0;
        else if (d.TEP_LINEA > fila)
            --d.TEP_LINEA;
    }
}

}  // namespace documents
