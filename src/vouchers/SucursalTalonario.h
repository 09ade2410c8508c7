#pragma once
// The point of sale a new voucher is proposed before the user types one, from the voucher books of its
// type (IETCOMPROBSUC).
#include "data/Session.h"

#include <cstdint>
#include <string>

namespace vouchers {

// The point of sale of the only voucher book of `tipo` (point 0, no book of a point of sale, aside);
// with several, `preferida` when it is one of them. 0 when none is proposed: the user types it.
std::int16_t SucursalPropuestaTalonario(data::Session& s, const std::string& tipo,
                                        std::int16_t preferida = 0);

}  // namespace vouchers
