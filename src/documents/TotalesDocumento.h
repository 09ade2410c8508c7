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
#include <utility>
#include <vector>

namespace documents {

// A text as a whole number; 0 when empty or not a number.
std::int32_t NumeroTexto(std::string_view texto);
// A box's value as an amount; 0 when empty or not a number.
db::Currency MontoCaja(const ui::Edit& caja);
// An amount cell that counts: a number other than 0.
bool MontoCargado(const std::string& texto);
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

// A "Totales" tab laid out by twips as the table it is: the column headings over their columns, then one
// row per section with its label and its boxes under their columns (nullptr: none in that column); the
// frame takes the table's size. `anchoEtiqueta`, `ancho`: the widths of the labels' and the boxes' columns.
struct FilaTotales {
    ui::Label* etiqueta;
    const char* titulo;
    std::vector<ui::DecimalBox*> cajas;
};
void DisenarTablaTotales(ui::Frame& marco, const std::vector<std::pair<ui::Label*, const char*>>& columnas,
                         const std::vector<FilaTotales>& filas, int anchoEtiqueta, int ancho);
// The receipt's and the payment order's table: the six columns Debe, Haber, Descuentos, Recargos, Pago
// Anticipado and Neto.
void DisenarTablaTotales(ui::Frame& marco, const std::array<ui::Label*, 6>& columnas,
                         std::initializer_list<FilaTotales> filas);

}  // namespace documents
