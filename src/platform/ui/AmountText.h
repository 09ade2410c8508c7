#pragma once
// How an amount box shows its number: as the grids and the totals beside it show amounts ("1,234.50",
// to the right) while the user is not editing it, the plain number typed while he is. The box keeps its
// text either way; the host asks which to show.
#include <string>

namespace ui {

class Edit;

// Whether the box shows `amountText`: an amount box (decimal, currency) holding a number while it is
// not being edited (read-only, or without the focus). Otherwise the host shows its `text()`.
bool showsAmount(const Edit& e);
// The box's number with its decimals and thousands separators.
std::string amountText(const Edit& e);

}  // namespace ui
