/*
 * Tests one behaviour option through the caller's reader and computes the menu's gradient bands.
 */
#include "business/Opciones.h"

#include <algorithm>

namespace business {

bool TieneOpcion68(const LeerOpcionComportamiento& leer, std::int16_t uenPropia) {
    return leer(uenPropia, 68) == "1";
}

std::vector<BandaSombreada> SombrearMenuPrincipal(int alto) {
    std::vector<BandaSombreada> bandas;
    bandas.reserve(255);
    for (int i = 1; i <= 255; ++i) {
        // Widened so that the products cannot overflow int. Neighbouring bands share an edge: 1000
        // twips give 0-3, then 3-7.
        long long a = alto;
        bandas.push_back({static_cast<int>(a * (i - 1) / 255), static_cast<int>(a * i / 255),
                          ui::rgb(std::max(145 - i, 0), std::max(36 - i, 0), std::max(39 - i, 0))});
    }
    return bandas;
}

}  // namespace business
