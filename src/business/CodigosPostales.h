#pragma once
// The postal code of an official code a user typed, as every address field takes it: the rows of
// CODIGOPOSTAL holding that official code (the trimmed text, bound); exactly one is taken without a
// lookup; none opens the postal-code lookup (MFRMGrillaCodigopostal, selection mode) unfiltered,
// several open it listing only those (CodPostal). The postal code taken is left in the chosen-row
// globals: GLO_CodigoPostalElegido, GLO_CodigoOficialElegido, GLO_DescripcionElegida,
// GLO_TelediscadoElegido and GLO_ProvinciaElegida.
#include "data/Session.h"

#include <string_view>

namespace business {

// True when a postal code was taken (directly or chosen in the lookup); False when the lookup closed
// without a choice or is not available (GLO_CodigoPostalElegido is then 0). A failed read raises.
bool ElegirCodigoPostalOficial(data::Session& s, std::string_view codigoOficial);

}  // namespace business
