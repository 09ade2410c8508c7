#pragma once
// The final-certificate settlement grid, a library of its own: MFRMGrillaCertificadoFinal, opened by
// name by the withdrawal check (grain::ValidarRetiroCertificado) and the settlements.
#include "forms/Aperturas.h"

namespace grain::certificate_settlement {

void RegistrarFormularios(forms::Aperturas& registro = forms::Aperturas::global());

}  // namespace grain::certificate_settlement
