#pragma once
// Display masks shared by the report templates and the dot-matrix layouts. The language is the
// one the stored layouts are written in: "0" and "#" digit places, "." decimal point, ","
// thousands grouping, ";" a section for negative values (and a third for zero), "@" character
// places filled from the right, a leading "!" filling from the left, "<" / ">" case, and the date
// codes d dd ddd dddd m mm mmm mmmm yy yyyy h hh n nn s ss ("mm" after an hour means minutes).
// Numbers round half away from zero on their decimal value; "." and "," are the fixed separators.

#include "platform/print/Value.h"

#include <string>
#include <string_view>

namespace print {

// The value formatted with the mask; an empty mask gives Value::display(), null gives "".
std::string formatMask(const Value& value, std::string_view mask);

// The text cut a "@" mask imposes before formatting: a mask starting with "@" keeps as many
// characters as the mask is long, "!@" one fewer. Other masks leave the text alone.
std::string cutToMask(std::string_view text, std::string_view mask);

// What a bound field prints: texts are cut by the mask first, then everything is formatted.
std::string formatField(const Value& value, std::string_view mask);

}  // namespace print
