#pragma once
// The treasury area's forms that others open by name (value_lines/): the bank-voucher line dialog
// MFRMCompBancario, which the accounting grids open on a bank line, and the value dialogs the values
// grids open by a line's class (MFRMValorEfectivo, IEMFRMValorDeposito, IEMFRMValorInterdeposito;
// LineaValorGrilla.h).
#include "forms/Aperturas.h"

namespace treasury {

void RegistrarFormularios(forms::Aperturas& registro = forms::Aperturas::global());

}  // namespace treasury
