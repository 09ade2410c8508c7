#pragma once
// Plugs the main menu into the program: after a good login the background window shows
// MFRMMenuPrincipal modally, filling its work area, and unloads it when it closes.
#include "app/Programa.h"
#include "app/menu/MFRMMenuPrincipal.h"

#include <functional>

namespace menu {

// `alCrear` lets the program (or a test) wire more target forms before the menu is shown.
void InstalarMenuPrincipal(app::Programa& programa, std::function<void(MFRMMenuPrincipal&)> alCrear = {});

}  // namespace menu
