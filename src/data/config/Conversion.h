#pragma once
// The conversions of configuration texts to numbers and truth values, with the rules of the
// original's CInt, IsNumeric and CBool on a text:
//   - blanks around the text are ignored; an optional sign; decimal digits with an optional "."
//     fraction and an optional exponent ("1e2"); or "&H" hexadecimal / "&O" octal digits, which
//     give the 16-bit pattern ("&HFFFF" is -1);
//   - a fraction rounds half to even (12.5 -> 12, 13.5 -> 14);
//   - a text that is not a number is error 13 "No coinciden los tipos"; a number outside
//     -32768..32767 is error 6 "Desbordamiento";
//   - a number beyond what a Double holds ("1e309", "-1e309") is no value at all: never an infinity.
// The thousands separator is not accepted: configuration values are plain numbers.
#include <cstdint>
#include <optional>
#include <string_view>

namespace config {

bool EsNumerico(std::string_view texto);
// The number the text stands for by the rules above (before any rounding); nullopt when it is none,
// and when it is beyond a Double (EsNumerico is false for it too).
std::optional<double> NumeroTexto(std::string_view texto);
// True for a text written as a number whose value is beyond a Double ("1e309", "-1e400"): what a
// reader that writes texts that are no number as they are must refuse instead.
bool NumeroFueraDeRango(std::string_view texto);
std::int16_t CIntTexto(std::string_view texto);  // throws ErrorEjecucion
// "True"/"False" and "Verdadero"/"Falso" in any case, or a number (not 0 is true); throws ErrorEjecucion
// (6 for a number beyond a Double).
bool CBoolTexto(std::string_view texto);

}  // namespace config
