/*
 * Reads the cells and answers that a payment order's row selections work on, turning what is
 * missing or unreadable into an empty text, a null or 0, and warns about a row that came from a
 * request.
 */
#include "treasury/payment_order/imputation/TextosSeleccion.h"

#include "forms/ValorControl.h"
#include "platform/db/Value.h"

#include <optional>

namespace treasury::payment_order {

std::string FechaCelda(ui::Form& form, ui::Grid& grid, int fila) {
    // Asking for the cell as AAAAMMDD gives the parser one fixed order of year, month and day.
    const std::optional<db::DateTime> d =
        db::DateTime::parse(forms::ObtenerCelda(form, grid, fila, 13, false, "AAAAMMDD"));
    return d ? d->ddmmyyyy() : "";
}

db::Value CampoElegido(const documents::RespuestaSeleccion& r, int fila, const char* nombre) {
    // Answer keys join row and column with a dot, so column X of row 2 is found under "2.X".
    const auto it = r.find(std::to_string(fila) + "." + nombre);
    return it == r.end() ? db::Value() : it->second;
}

std::string TextoColumna(const db::RecordSet& rs, const char* columna) {
    const db::Value& v = rs[columna];
    return v.toText();
}

db::Currency ImporteColumna(const db::RecordSet& rs, const char* columna) {
    const db::Value& v = rs[columna];
    return v.isNull() ? db::Currency{} : v.toCurrency();
}

std::int64_t NumeroCelda(const std::string& texto) {
    const std::optional<db::Currency> n = db::Currency::parse(texto);
    // Integer division drops the decimals: an amount of 12.75 gives 12.
    return n ? n->units / db::Currency::kScale : 0;
}

bool AvisoFilaPop(ui::Form& form, ui::Grid& grid, int fila, ColumnasPop columnas) {
    const auto celda = [&](int col) { return forms::ObtenerCelda(form, grid, fila, col, false, ""); };
    if (NumeroCelda(celda(columnas.uen)) < 1 || NumeroCelda(celda(columnas.caratula)) < 1) return false;
    form.host().msgBox("Aplicación de Pop\r\n\r\nUen Pop=" + celda(columnas.uen) + "\r\nNúmero POP=" +
                           celda(columnas.numero) + "\r\nCaratula POP=" + celda(columnas.caratula),
                       ui::msg::Exclamation, "Mensaje de Validación");
    return true;
}

}  // namespace treasury::payment_order
