#pragma once
// The value transfer (treasury document of movement class 36), a library of its own:
// IEMFRMTransfValores, opened by name in view mode by the cheque view's transits, the journal entry's
// source document and the analytic query's drill-down. A failed read inside the form shows the
// library's error box and the form stays as far as it got.
#include "forms/Aperturas.h"

namespace treasury::transfer {

void RegistrarFormularios(forms::Aperturas& registro = forms::Aperturas::global());

}  // namespace treasury::transfer
