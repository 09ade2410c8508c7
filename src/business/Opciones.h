#pragma once
// Behaviour options of the installation's own UEN that the shared library asks about, and the
// shading of the main menu's background.
#include "platform/ui/Types.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace business {

// `ObtenerParametroComportamiento` (UEN, option) -> PAR_VALOR, "" when there is none.
using LeerOpcionComportamiento = std::function<std::string(std::int16_t uen, std::int32_t opcion)>;

// True when option 68 of the installation's UEN is "1".
bool TieneOpcion68(const LeerOpcionComportamiento& leer, std::int16_t uenPropia);

// One horizontal band of the main menu's background, in twips, from `desde` to `hasta`.
struct BandaSombreada {
    int desde = 0;
    int hasta = 0;
    ui::Color color = 0;
};
// The 255 bands of the vertical gradient painted behind MFRMMenuPrincipal, top to bottom, for a
// window of `alto` twips: band i (1..255) from alto x (i-1)/255 to alto x i/255, in red
// max(145-i, 0), green max(36-i, 0), blue max(39-i, 0).
std::vector<BandaSombreada> SombrearMenuPrincipal(int alto);

}  // namespace business
