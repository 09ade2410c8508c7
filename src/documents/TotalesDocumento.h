#pragma once
// The amounts a treasury document's totals add, as fixed-point currency amounts (four decimals):
// an amount box's value, a grid column's sum and the two sides of a grid's lines. A cell or box that is
// empty or holds no number counts as nothing.
#include "platform/db/Value.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Grid.h"

namespace documents {

// An amount box's value; 0 when empty.
db::Currency MontoCaja(const ui::Edit& caja);

// The sum of the cells of a column that hold a number.
db::Currency SumaColumna(const ui::Grid& g, int columna);

// The two sides of a grid's lines: a line on "D" adds to Debe and one on "H" to Haber, or the other way
// round (`invertido`: a current-account line on "D" is the document's Haber). Any other side, or an
// amount that is no number, adds to neither.
struct LadosTotales {
    db::Currency debe, haber;
};
LadosTotales SumaLados(const ui::Grid& g, int columnaMonto, int columnaLado, bool invertido);

}  // namespace documents
