#pragma once
// AFIP's id of a VAT condition (IVA_CODIGOAFIP of CONDICIONIVA), which every CAE request sends as
// the receiver's condition: 1 responsable inscripto, 4 exento, 5 consumidor final, 6 monotributo ...
#include "data/Session.h"

#include <cstdint>

namespace business {

// The AFIP id of our condition `condicionIva` (IVA_CODIGO, the account's MAE_SITUACIONIVA); 0
// when the condition is missing or has no id, or the read fails (after the gateway's box): the
// request is then refused before anything is sent.
std::int16_t ObtenerIdCondicionIvaAFIP(data::Session& s, std::int16_t condicionIva);

}  // namespace business
