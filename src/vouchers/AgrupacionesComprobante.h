#pragma once
// The groupings of an account that a voucher code admits, as the voucher forms list them.
#include "data/Session.h"
#include "platform/ui/Lists.h"

#include <cstdint>
#include <string>

namespace vouchers {

// Fills the combo with the account's enabled groupings that the voucher type and code admit
// (IECTACTEAGRCCOD), item data the grouping code, the first one chosen. None: the message
// " Agrupaciones No Existentes para este Comprobante " and false.
bool LlenarAgrupacionesComprobante(data::Session& s, ui::ComboBox& combo, std::int16_t uen,
                                   std::int32_t cuenta, const std::string& tipo, const std::string& codigo);

}  // namespace vouchers
