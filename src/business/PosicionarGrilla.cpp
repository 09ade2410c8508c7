/*
 * Leaves the grid untouched, whatever keys the caller passes.
 */
#include "business/PosicionarGrilla.h"

namespace business {

void PosicionarGrilla(ui::Grid&, const std::vector<std::pair<std::string, int>>&) {}

}  // namespace business
