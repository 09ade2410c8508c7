#pragma once
// The postal code of an official code a user typed, as every address field takes it: the rows of
// CODIGOPOSTAL the typed code matches (CondicionOficial); exactly one is taken without a
// lookup; none opens the postal-code lookup (MFRMGrillaCodigopostal, selection mode) unfiltered,
// several open it listing only those (CodPostal). The postal code taken is left in the chosen-row
// globals: GLO_CodigoPostalElegido, GLO_CodigoOficialElegido, GLO_DescripcionElegida,
// GLO_TelediscadoElegido and GLO_ProvinciaElegida.
#include "data/Session.h"
#include "platform/db/Connection.h"

#include <string>
#include <string_view>

namespace business {

// The condition on `columna` (an official code) that a typed official code matches, to add to a
// statement's WHERE: the code itself (trimmed, its letters as stored, in capitals); four digits also
// match a CPA-style code with those digits after its province letter ("2600" finds "S2600" and
// "S2600AAB"), as users type the number they know.
struct CondicionCodigoOficial {
    std::string sql;
    db::Params valores;
};
CondicionCodigoOficial CondicionOficial(std::string_view codigoOficial,
                                        const char* columna = "CPT_CODIGOOFICIAL");

// True when a postal code was taken (directly or chosen in the lookup); False when the lookup closed
// without a choice or is not available (GLO_CodigoPostalElegido is then 0). A failed read raises.
bool ElegirCodigoPostalOficial(data::Session& s, std::string_view codigoOficial);

}  // namespace business
