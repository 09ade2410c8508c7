#pragma once
// The customer-grain agreements, a grain document of its own: the browser
// MFRMGrillaConveniosClienteCereal (GLO_Modo "S" to choose one) and the agreement form
// MFRMNovedadesConveniosClienteCereal it opens by name. No menu item opens the browser yet.
#include "forms/Aperturas.h"

namespace grain::customer_agreements {

void RegistrarFormularios(forms::Aperturas& registro = forms::Aperturas::global());

}  // namespace grain::customer_agreements
