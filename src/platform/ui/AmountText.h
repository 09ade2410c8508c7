#pragma once
// How numbers show wherever the user reads them: one rule for the grids' number cells, the amount boxes
// and the grids printed, kept apart from the precision a value is kept and written with.
//
// An amount reads with two decimals and thousands separators ("1,912.50"). A value kept to more
// decimals (a unit price or a rate kept to four) shows the ones past the second only when they are not
// zero ("1,500.00", "1,500.1234"): the user never sees four zeros, and what is stored is never hidden
// nor rounded by showing it. Whole numbers show as they are, kilos with separators ("12,500"), codes and
// document numbers without. Numbers align right.
//
// A number cell with decimals (its CellFormat::decimals are the ones kept: what the user types is
// rounded to them, values written keep theirs) shows as an amount; one without decimals shows the whole
// number, with separators when its format's `thousands` says so. An amount box shows its number as an
// amount while the user is not editing it, the plain number typed while he is; the box keeps its text
// either way and the host asks which to show.
#include "platform/ui/Grid.h"

#include <string>
#include <string_view>

namespace ui {

// The canonical number as an amount kept to `keptDecimals` reads (see above).
std::string amountNumber(const std::string& canonical, int keptDecimals);
// Whether a shown text is a plain number ("-1,234.50", "0012").
bool isNumberText(std::string_view text);

// A column of amounts of money kept to `kept` decimals, to the right.
CellFormat amountFormat(int kept = 2);
// A column of kilos: whole numbers with thousands separators, to the right.
CellFormat kilosFormat();
// How a cell's text lines up on screen: as its format says when it centres or right-aligns it;
// otherwise a number to the right (a number cell, or a text cell showing a plain number: a code, a
// weigh-ticket number read from a list), any other text to the left.
Alignment shownAlignment(const Grid& grid, int row, int col);

// Whether the box shows `amountText`: an amount box (decimal, currency) holding a number while it is
// not being edited (read-only, or without the focus). Otherwise the host shows its `text()`.
bool showsAmount(const Edit& e);
// The box's number as an amount kept to the box's decimals reads.
std::string amountText(const Edit& e);
// What the box shows the user: amountText when it shows an amount, else its text.
std::string shownText(const Edit& e);

}  // namespace ui
