#pragma once
// The change of a grain voucher's official number, a library of its own:
// MFRMModificacionNumeroOficialCertificado, opened by name by the voucher reprint's "&Numero Oficial".
#include "forms/Aperturas.h"

namespace grain::official_number {

void RegistrarFormularios(forms::Aperturas& registro = forms::Aperturas::global());

}  // namespace grain::official_number
