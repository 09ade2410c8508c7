#pragma once
// The plant scale's closing: after the user confirms, Nove_CierrePlanillasPlanta gives the own
// weighings of the installation's UEN still without a sheet the next entries and exits sheet numbers,
// and the sheet form opens for each sheet to print, entries first.
#include "data/Session.h"
#include "forms/Aperturas.h"

#include <cstdint>

namespace grain::weighing_sheets {

// Nothing happens when the user declines; a failed closing is told by the save protocol and prints
// nothing.
void CerrarBalanza(data::Session& s, forms::Aperturas& registro = forms::Aperturas::global());

// For each sheet number above 0 the user is told, and the sheet form opens on it in closing mode; a
// number below 1 says there is nothing of that direction to list.
void ImprimirPlanillasCierre(data::Session& s, std::int16_t planillaEntradas, std::int16_t planillaSalidas,
                             forms::Aperturas& registro = forms::Aperturas::global());

// The two sheet numbers of the closing's answer (the number of its right nine characters): its
// decimal text of ten digits, characters 3 to 6 the entries sheet and 7 to 10 the exits sheet.
struct PlanillasCierre {
    std::int16_t entradas = 0;
    std::int16_t salidas = 0;
};
PlanillasCierre LeerPlanillasCierre(const db::Value& resultado);

}  // namespace grain::weighing_sheets
