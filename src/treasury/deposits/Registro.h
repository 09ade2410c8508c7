#pragma once
// The bank deposit (treasury document of movement class 15), a library of its own: IEMFRMDepositosBan,
// opened by name in view mode by the cheque view and the journal entry's source document.
#include "forms/Aperturas.h"

namespace treasury::deposits {

void RegistrarFormularios(forms::Aperturas& registro = forms::Aperturas::global());

}  // namespace treasury::deposits
