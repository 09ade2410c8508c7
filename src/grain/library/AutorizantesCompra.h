#pragma once
// Whether a user may authorise a quality purchase order now, and at which level: the purchase type
// (given, or 4: the type whose amount range holds the order's net total) says whether the
// administration supervisor or else the area manager authorises first; a final authoriser (type 1)
// authorises once that is done. A refusal is a warning box and False with the three outputs "N".
#include "data/Session.h"

#include <cstdint>
#include <string>

namespace grain {

// Outputs "S"/"N": as administration supervisor, as area manager, as final authoriser; exactly one is
// "S" when the result is True. Read errors reach the caller.
bool ValidarAutorizanteCompra(data::Session& s, std::int16_t uenUsuario, const std::string& usuario,
                              std::int16_t uenOrden, std::int32_t numeroOrden, std::int16_t tipoCompra,
                              std::string& autorizaSupervisor, std::string& autorizaGerenteArea,
                              std::string& autorizaFinal);

}  // namespace grain
