#pragma once
// The lookup dialogs as the registry opens them by name, in selection mode (Action 5 unless the
// caller gives another), with the caller's inputs as properties: the choice comes back in the
// opening's `resultado` ("selfila" and every column of the chosen row) and in the session's
// GLO_UenElegida, GLO_CodigoElegido and GLO_NombreElegido (Apertura.h). A read that fails inside a
// dialog shows the library's error box ("Mensaje de Error") and leaves the list as far as it got.
// Also the daily exchange-rate table (IEMFRMGrillaCambiosMonedas, exchange_rates/), opened with its
// Action and filters as properties; it gives nothing back.
#include "forms/Aperturas.h"

namespace lookups {

void RegistrarFormularios(forms::Aperturas& registro = forms::Aperturas::global());

}  // namespace lookups
