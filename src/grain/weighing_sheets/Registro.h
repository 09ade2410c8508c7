#pragma once
// The plant scale's closing and its weighing sheets, a library of its own: the sheet form
// MFRMDatosListadoPlanillaPesadas, opened by name by the closing's ImprimirPlanillasCierre.
#include "forms/Aperturas.h"

namespace grain::weighing_sheets {

void RegistrarFormularios(forms::Aperturas& registro = forms::Aperturas::global());

}  // namespace grain::weighing_sheets
