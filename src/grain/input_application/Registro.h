#pragma once
// The input-application voucher, a grain document of its own: MFRMAplicacionInsumos, opened by name
// by the order-line selection's "&Generar" for the codes "AIVEN" and "AICOM".
#include "forms/Aperturas.h"

namespace grain::input_application {

void RegistrarFormularios(forms::Aperturas& registro = forms::Aperturas::global());

}  // namespace grain::input_application
