#pragma once
// The sums a treasury document's tabs show under their grids and the numbers its header boxes hold,
// alike for the receipt and the payment order: amounts are added as fixed-point values, and a cell or
// box counts only when it holds a number.
#include "platform/db/Value.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Grid.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace documents {

// A text as a whole number; 0 when empty or not a number.
std::int32_t NumeroTexto(std::string_view texto);
// A box's value as an amount; 0 when empty or not a number.
db::Currency MontoCaja(const ui::Edit& caja);
// The sum of the cells of a column that hold a number.
db::Currency SumaColumna(const ui::Grid& g, int columna);

// The two sides of a grid's lines. A current-account line on "D" goes to the document's Haber and one
// on "H" to its Debe (`invertido`); an accounting line keeps its side. Any other side adds to neither.
struct LadosTotales {
    db::Currency debe, haber;
};
LadosTotales SumaLados(const ui::Grid& g, int columnaMonto, int columnaLado, bool invertido);

// The packed account key of a carátula (CAR_CODIGOENTIDAD, UEN in characters 1 to 5, account in 6 to
// 15): each part as a number, 0 when the key is empty or the part is not a number.
std::int16_t UenCodigoEntidad(const std::string& entidad);
std::int32_t CuentaCodigoEntidad(const std::string& entidad);

// A "Totales" tab placed as the table it is: the six column headings (Debe, Haber, Descuentos,
// Recargos, Pago Anticipado, Neto) above one row per section, its label on the left and its boxes
// under their columns (nullptr: none in that column); the frame sized to the table.
struct FilaTotales {
    ui::Label* etiqueta;
    const char* titulo;
    std::array<ui::DecimalBox*, 6> cajas;
};
void DisenarTablaTotales(ui::Frame& marco, const std::array<ui::Label*, 6>& columnas,
                         std::initializer_list<FilaTotales> filas);

}  // namespace documents
