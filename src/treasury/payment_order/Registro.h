#pragma once
// The payment order (treasury document of movement class 18), a library of its own:
// IEMFRMOrdenesPago, opened by name in view mode by the analytic query's drill-down, the journal
// entry's source document and the cheque record. A failed read inside the form shows the library's
// error box and the form stays as far as it got.
#include "forms/Aperturas.h"

namespace treasury::payment_order {

void RegistrarFormularios(forms::Aperturas& registro = forms::Aperturas::global());

}  // namespace treasury::payment_order
