#pragma once
// The period lengths of the ageing and projection analyses ("Intervalos de :"): each item is a
// calendar unit and a count, and the limits are the reference date moved by whole periods with
// calendar arithmetic (a day the target month lacks becomes that month's last day).
#include "platform/db/Value.h"

#include <string>
#include <vector>

namespace ui {
class ComboBox;
}

namespace accounts {

enum class UnidadPeriodo { Semana, Mes, Trimestre, Anio };

struct Intervalo {
    std::string nombre;
    UnidadPeriodo unidad = UnidadPeriodo::Mes;
    int cantidad = 1;
};

// "Mes", "Semana", "Trimestre", "Cuatrimestre", "Semestre", "Año", in the combo's order.
const std::vector<Intervalo>& Intervalos();
// The combo's items, "Mes" selected.
void LlenarComboIntervalos(ui::ComboBox& combo);
// The interval of the combo's selected item ("Mes" when none).
const Intervalo& IntervaloElegido(const ui::ComboBox& combo);

// The date `veces` periods after the given one (before it when negative), always computed from
// that date: 31/03 one month back is 28/02 (29/02 in a leap year), two months back 31/01.
db::DateTime SumarIntervalo(const db::DateTime& fecha, const Intervalo& intervalo, int veces);

}  // namespace accounts
