#pragma once
// The state of a payment-order request a payment order pays or gives back, inside the order's save or
// deletion: 5 paid, with the paying order's key; 3 payable again, with none. A request already in the
// new state is not written again.
#include "data/Session.h"

#include <cstdint>

namespace treasury::payment_order {

inline constexpr std::uint8_t kPopPagado = 5, kPopPagable = 3;

// `sucursalOrden` and `caratulaOrden`: the paying order's key, stored with state 5 only. Raises what
// fails (the save rolls back).
void CambiarEstadoPop(data::Session& s, std::int16_t sucursal, std::int32_t caratula, std::uint8_t estado,
                      std::int16_t sucursalOrden, std::int32_t caratulaOrden);

}  // namespace treasury::payment_order
