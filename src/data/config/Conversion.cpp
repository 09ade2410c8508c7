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

// How a text reads: a number, no number, or a number beyond what a Double holds (which the original
// refuses as an overflow: never an infinity, whose sign a text like "-1e309" would not even keep).
struct Lectura {
    enum class Forma { Numero, NoNumero, FueraDeRango } forma = Forma::NoNumero;
    double valor = 0;
};

// The number a text stands for, or why not.
Lectura leer(std::string_view texto) {
    using F = Lectura::Forma;
    const Lectura ninguno;
    std::string_view s = os::trimSpaces(texto);
    if (s.empty()) return ninguno;
    if (s.size() > 2 && s[0] == '&' && (s[1] == 'H' || s[1] == 'h' || s[1] == 'O' || s[1] == 'o')) {
        int base = (s[1] == 'H' || s[1] == 'h') ? 16 : 8;
        unsigned long long v = 0;
        auto [end, ec] = std::from_chars(s.data() + 2, s.data() + s.size(), v, base);
        if (ec != std::errc() || end != s.data() + s.size()) return ninguno;
        // Up to four hex digits (16 bits) read as a signed 16-bit pattern, as the original does.
        if (v <= 0xFFFF)
            return {F::Numero, static_cast<double>(static_cast<std::int16_t>(static_cast<std::uint16_t>(v)))};
        return {F::Numero, static_cast<double>(v)};
    }
    std::size_t i = 0;
    if (s[i] == '+' || s[i] == '-') ++i;
    std::size_t digits = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
    }
    if (digits == 0) return ninguno;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        std::size_t expDigits = 0;
        while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) ++j, ++expDigits;
        if (expDigits == 0) return ninguno;
        i = j;
    }
    if (i != s.size()) return ninguno;
    std::string text(s.front() == '+' ? s.substr(1) : s);
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // So small that it is 0, or too large for a Double: strtod tells them apart by its result.
        const double aproximado = std::strtod(text.c_str(), nullptr);
        if (std::fabs(aproximado) < 1) return {F::Numero, 0.0};
        return {F::FueraDeRango, 0};
    }
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return ninguno;
    return {F::Numero, value};
}

std::optional<double> leerNumero(std::string_view texto) {
    const Lectura l = leer(texto);
    if (l.forma != Lectura::Forma::Numero) return std::nullopt;
    return l.valor;
}

}  // namespace

bool EsNumerico(std::string_view texto) {
    return leerNumero(texto).has_value();
}

std::optional<double> NumeroTexto(std::string_view texto) {
    return leerNumero(texto);
}

bool NumeroFueraDeRango(std::string_view texto) {
    return leer(texto).forma == Lectura::Forma::FueraDeRango;
}

namespace {

// The number of a text, or the original's error: 6 for one beyond a Double, 13 for none.
double numeroOError(std::string_view texto) {
    const Lectura l = leer(texto);
    if (l.forma == Lectura::Forma::FueraDeRango) throw ErrorEjecucion(kErrorDesbordamiento, kDesbordamiento);
    if (l.forma == Lectura::Forma::NoNumero) throw ErrorEjecucion(kErrorTiposNoCoinciden, kTiposNoCoinciden);
    return l.valor;
}

}  // namespace

std::int16_t CIntTexto(std::string_view texto) {
    double rounded = std::nearbyint(numeroOError(texto));  // the default rounding mode is half to even
    if (!(rounded >= -32768.0 && rounded <= 32767.0))
        throw ErrorEjecucion(kErrorDesbordamiento, kDesbordamiento);
    return static_cast<std::int16_t>(rounded);
}

bool CBoolTexto(std::string_view texto) {
    std::string_view s = os::trimSpaces(texto);
    if (os::equalsNoCase(s, "True") || os::equalsNoCase(s, "Verdadero")) return true;
    if (os::equalsNoCase(s, "False") || os::equalsNoCase(s, "Falso")) return false;
    return numeroOError(s) != 0;
}

}  // namespace config
