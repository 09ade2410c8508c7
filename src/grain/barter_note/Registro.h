#pragma once
// The barter note, a library of its own: MFRMNotaCanjeRenglon, opened by name by the order-line
// selection (MFRMSeleccionRenglonPedido's "&Generar" with the code "NK" on a sales order).
#include "forms/Aperturas.h"

namespace grain::barter_note {

void RegistrarFormularios(forms::Aperturas& registro = forms::Aperturas::global());

}  // namespace grain::barter_note
