#include "data/config/Conversion.h"

#include "data/config/ErrorEjecucion.h"
#include "platform/os/Text.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

namespace config {
namespace {

const char* const kTiposNoCoinciden = "No coinciden los tipos";
const char* const kDesbordamiento = "Desbordamiento";

// The number a text stands for, or nothing when it is not one.
std::optional<double> leerNumero(std::string_view texto) {
    std::string_view s = os::trimSpaces(texto);
    if (s.empty()) return std::nullopt;
    if (s.size() > 2 && s[0] == '&' && (s[1] == 'H' || s[1] == 'h' || s[1] == 'O' || s[1] == 'o')) {
        int base = (s[1] == 'H' || s[1] == 'h') ? 16 : 8;
        unsigned long long v = 0;
        auto [end, ec] = std::from_chars(s.data() + 2, s.data() + s.size(), v, base);
        if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
        // Up to four hex digits (16 bits) read as a signed 16-bit pattern, as the original does.
        if (v <= 0xFFFF) return static_cast<double>(static_cast<std::int16_t>(static_cast<std::uint16_t>(v)));
        return static_cast<double>(v);
    }
    std::size_t i = 0;
    if (s[i] == '+' || s[i] == '-') ++i;
    std::size_t digits = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
    }
    if (digits == 0) return std::nullopt;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        std::size_t expDigits = 0;
        while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) ++j, ++expDigits;
        if (expDigits == 0) return std::nullopt;
        i = j;
    }
    if (i != s.size()) return std::nullopt;
    std::string text(s.front() == '+' ? s.substr(1) : s);
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc::result_out_of_range)  // too large, or so small that it is 0
        return text.find("e-") != std::string::npos || text.find("E-") != std::string::npos ? 0.0 : HUGE_VAL;
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

bool EsNumerico(std::string_view texto) {
    return leerNumero(texto).has_value();
}

std::optional<double> NumeroTexto(std::string_view texto) {
    return leerNumero(texto);
}

std::int16_t CIntTexto(std::string_view texto) {
    std::optional<double> value = leerNumero(texto);
    if (!value) throw ErrorEjecucion(kErrorTiposNoCoinciden, kTiposNoCoinciden);
    double rounded = std::nearbyint(*value);  // the default rounding mode is half to even
    if (!(rounded >= -32768.0 && rounded <= 32767.0))
        throw ErrorEjecucion(kErrorDesbordamiento, kDesbordamiento);
    return static_cast<std::int16_t>(rounded);
}

bool CBoolTexto(std::string_view texto) {
    std::string_view s = os::trimSpaces(texto);
    if (os::equalsNoCase(s, "True") || os::equalsNoCase(s, "Verdadero")) return true;
    if (os::equalsNoCase(s, "False") || os::equalsNoCase(s, "Falso")) return false;
    std::optional<double> value = leerNumero(s);
    if (!value) throw ErrorEjecucion(kErrorTiposNoCoinciden, kTiposNoCoinciden);
    return *value != 0;
}

}  // namespace config
