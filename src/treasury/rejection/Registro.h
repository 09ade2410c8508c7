#pragma once
// The cheque rejection (treasury document of movement class 17), a library of its own:
// IEMFRMRechazosCheques, opened by name in view mode by the cheque view, the analytic query and the
// journal-entry forms. A failed read inside the form shows the library's error box and the form stays as
// far as it got.
#include "forms/Aperturas.h"

namespace treasury::rejection {

void RegistrarFormularios(forms::Aperturas& registro = forms::Aperturas::global());

}  // namespace treasury::rejection
