#pragma once
// The treasury area's forms that others open by name: the bank-voucher line dialog MFRMCompBancario
// (value_lines/), which the accounting grids open on a bank line.
#include "forms/Aperturas.h"

namespace treasury {

void RegistrarFormularios(forms::Aperturas& registro = forms::Aperturas::global());

}  // namespace treasury
