#pragma once
// Text helpers of the vouchers: observation memos cleaned for storage and cut into the eight
// printed lines, and fixed-width fields of the files that leave for other systems.
#include "platform/db/Value.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace ui {
class Control;
}

namespace business {

// `GLO_LineasObservaciones`: the observation lines of the voucher being printed, entries 1 to 8
// (entry 0 is never used).
using LineasObservaciones = std::array<std::string, 9>;

inline constexpr std::int16_t kLongitudLineaObservaciones = 42;

// The memo's text without tabs, line breaks, double quotes and apostrophes; Null gives "".
std::string LimpiarTextoObservaciones(const db::Value& memo);

// Entries 1 to 8 from the first eight lines of the text: each cut to `longitud` characters and
// before a line feed or a "ÿ" (code 255); a blank line becomes a single blank. A `longitud` of 0
// or less becomes 42, and is returned so.
void DividirObservaciones(std::string_view texto, std::int16_t& longitud, LineasObservaciones& lineas);
// The same for a memo control; any other control leaves everything unchanged.
void DividirObservaciones(const ui::Control& memo, std::int16_t& longitud, LineasObservaciones& lineas);

// Entries 1 to 8 from the text laid into lines of at most 42 characters: a line ends when it is full
// or at a line break (a run of CR and LF is one break; a break at a line's start leaves it empty); a
// full line followed by a letter gives back what follows its last space, which begins the next line
// (a word of more than 42 characters is cut at 42). What does not fit in eight lines is left out; a
// blank line becomes a single blank, as in DividirObservaciones.
void DividirDetalle(std::string_view texto, LineasObservaciones& lineas);

// A value as a fixed-width field. The format's first character says how:
//   "!xxxx"   width = length - 1, left-aligned, blanks after
//   "@@@@@"   width = length, right-aligned, blanks before
//   "00000"   width = length, right-aligned, zeros before
//   "ddmmyyyy", "yyyymmdd" (any case)  the value as that date, zeros after up to the length
// Other values are cut to the width and trimmed; an empty value (Null, "", blanks) gives only the
// padding. A format beginning with any other character has width 0 and gives "".
std::string FormatearCampoFijo(const db::Value& valor, std::string_view formato);

}  // namespace business
