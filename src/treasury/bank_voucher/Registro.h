#pragma once
// The bank voucher (a received voucher of type "MB" on a company bank account), a library of its own:
// IEMFRMFacturaBancos, opened by name in view mode by the journal-entry forms. A failed read inside the
// form shows the library's error box and the form stays as far as it got.
#include "forms/Aperturas.h"

namespace treasury::bank_voucher {

void RegistrarFormularios(forms::Aperturas& registro = forms::Aperturas::global());

}  // namespace treasury::bank_voucher
