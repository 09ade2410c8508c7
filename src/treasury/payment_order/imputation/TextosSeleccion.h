#pragma once
// What the payment order's selections say when they refuse a row, and how they read a grid cell, a
// selection's answer and a read row.
#include "documents/SeleccionCuotas.h"
#include "platform/db/RecordSet.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Host.h"

#include <cstdint>
#include <string>

namespace treasury::payment_order {

using documents::AvisoSeleccion;
using documents::BloqueCuota;
// A row's voucher date (column 13) as "dd/mm/yyyy"; "" when it has none.
std::string FechaCelda(ui::Form& form, ui::Grid& grid, int fila);
// Column `nombre` of the chosen row `fila` of a selection's answer; null when the answer lacks it.
db::Value CampoElegido(const documents::RespuestaSeleccion& r, int fila, const char* nombre);
// A column of the current row: a null text is empty, a null amount 0.
std::string TextoColumna(const db::RecordSet& rs, const char* columna);
db::Currency ImporteColumna(const db::RecordSet& rs, const char* columna);
// A cell as a whole number; 0 when empty or not a number.
std::int64_t NumeroCelda(const std::string& texto);
// The columns of a grid's row that name the request (POP) it came from.
struct ColumnasPop {
    int uen, caratula, numero;
};
// Whether row `fila` came from a request (its UEN and carátula both above 0); if so the user is told
// that it leaves only with its request ("Aplicación de Pop" and its key).
bool AvisoFilaPop(ui::Form& form, ui::Grid& grid, int fila, ColumnasPop columnas);

}  // namespace treasury::payment_order
