#pragma once
// The currency list of the exchange-rate windows: one item per currency of IEMONEDAS by code, the
// code without leading zeros padded to 3 characters, " - ", and the name in capitals padded to 40;
// the item's data is the code. Refilled, it chooses again the currency chosen before.
#include "platform/db/Connection.h"
#include "platform/ui/Lists.h"

#include <cstdint>
#include <string>

namespace lookups {

void LlenarMonedasCambios(db::Connection& conexion, ui::ComboBox& combo);
// The text of one item.
std::string TextoMonedaCambios(const std::string& codigo, const std::string& nombre);
// The chosen currency's code ("" when none is chosen).
std::string CodigoMonedaElegida(const ui::ComboBox& combo);
// The chosen currency (0 when none is chosen).
std::int16_t MonedaElegida(const ui::ComboBox& combo);

}  // namespace lookups
