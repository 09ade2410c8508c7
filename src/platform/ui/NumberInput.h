#pragma once
// How a number box or a number cell reads a text given as input (typed at once, pasted, set by a
// caller): a comma is the decimal point, as its key types it ("12,50" is 12.5); next to a point, commas
// may only group the whole digits by threes as the program shows them ("1,234.50"). Any other comma
// ("1,2,3", "12,50.1") makes the text not a number. A number box keeps a text that is not a number as
// given (its value is empty), so that a check can name what was refused.
#include <string>

namespace ui {

// The canonical number of the input (see Edit.h's canonicalNumber); "" when it holds none.
std::string numberInput(const std::string& text);

}  // namespace ui
