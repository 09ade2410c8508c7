#pragma once
// The main menu's tree as it is created: one row per item in menu order, with its nesting level
// (0 = the menu bar), control name, caption ("-" = separator line) and visibility at creation.
#include <span>
#include <string_view>

namespace menu {

struct ItemMenu {
    int nivel;
    std::string_view nombre;
    std::string_view caption;
    bool visible;
};

std::span<const ItemMenu> ArbolMenuPrincipal();

}  // namespace menu
