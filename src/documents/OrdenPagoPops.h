#pragma once
// What the payment-order request selection (IEMFRMSelCtaCtePops, mode 3) reads of the payment order
// being entered. The payment-order form implements it and opens the selection by name with itself as
// the caller; the selection finds it on its caller. Here, below both, so that neither includes the other.
#include "platform/db/Value.h"
#include "platform/ui/Grid.h"

#include <cstdint>

namespace documents {

class OrdenPagoPops {
  public:
    virtual ~OrdenPagoPops() = default;
    // The current-account grid (POP UEN in column 35, number in 36) and the sundry grid (23, 24).
    virtual const ui::Grid& SsprCtaCte() const = 0;
    virtual const ui::Grid& SsprVarios() const = 0;
    // FdblPagoAnticipado, and the POP applied "a saldo" (0 = none).
    virtual db::Currency PagoAnticipado() const = 0;
    virtual std::int16_t CodigoUenPopASaldo() const = 0;
    virtual std::int32_t NumeroCaratulaPopASaldo() const = 0;
};

}  // namespace documents
