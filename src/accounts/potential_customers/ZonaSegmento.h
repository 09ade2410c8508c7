#pragma once
// The segment (activity) and zone fields of the zone-and-segment layout, as the potential-customer
// browse and edit forms take them when they are left: a code that exists shows its description
// beside it; any other opens its lookup, whose choice (0 for none) goes into both boxes. A failed read
// raises to the form's handler.
#include "data/Session.h"
#include "platform/ui/Edit.h"

#include <cstdint>

namespace accounts {

void TomarActividad(data::Session& s, std::int32_t codigo, ui::IntegerBox& campo, ui::TextBox& descripcion);
// `titulo`: the zone lookup's caption.
void TomarZona(data::Session& s, std::int32_t codigo, ui::IntegerBox& campo, ui::TextBox& descripcion,
               const char* titulo);

}  // namespace accounts
