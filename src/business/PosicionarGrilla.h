#pragma once
// PosicionarGrilla: the catalogue grids call it after a search with the grid and up to seven key and
// column pairs; it leaves the grid where the search put it (the list opens at its first row).
#include "platform/ui/Grid.h"

#include <string>
#include <utility>
#include <vector>

namespace business {

void PosicionarGrilla(ui::Grid& grilla, const std::vector<std::pair<std::string, int>>& claves = {});

}  // namespace business
