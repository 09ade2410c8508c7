#pragma once
// The items grid of a voucher typed by hand (withholdings, livestock settlements): its amount cells and
// the Ins and Supr keys of its entry mode.
#include "platform/db/Value.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace documents {

// A cell's amount, 0 when empty or not a number; whether a cell is blank.
db::Currency ImporteCelda(const ui::Grid& g, int fila, int col);
bool CeldaVacia(const ui::Grid& g, int fila, int col);

// The lines of the grid and what the form does with them.
struct RenglonesItems {
    ui::Form& form;
    ui::Grid& grilla;
    std::vector<std::string>& cargados;  // the accepted item code of each line, beside the grid
    int colItem, colImporte;
    int colSinImporte;       // where Ins puts the cursor when the last line has no amount yet
    std::int32_t capacidad;  // the voucher's most lines
    std::function<void(int)> inicializar;
    std::function<void()> totales;
};

// Supr takes the active line out (a single line is emptied instead) and totals again; Ins, on the last
// line, adds one after it when that line has an amount, up to the voucher's capacity.
void TeclaRenglones(const RenglonesItems& r, int clave);

}  // namespace documents
