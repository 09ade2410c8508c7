/*
 * Formats numbers, amounts and dates by fixed rules and reads dates back, doing its rounding on
 * decimal digits held as text and not on binary floating point. A double is first written out as
 * decimal text and then takes the same path as text input: it is parsed into sign, integer part
 * and fraction, rounded, and put together with separators and prefix. The Verificar functions run
 * the formatters or ask ObtenerDatoRegional, so they test the same constants that the formatting
 * uses. No state changes between calls, so the public functions may be called in any order.
 */
#include "platform/os/Regional.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace os {
namespace {

// Digits stay as text, so a number of any length keeps its exact value: "-007.50" becomes
// negative, "7" and "50".
struct Decimal {
    bool negative = false;
    std::string integer;   // digits, no leading zeros except a single "0"
    std::string fraction;  // digits
};

Decimal parseDecimal(std::string_view text) {
    Decimal d;
    std::string_view s = text;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        d.negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // Without a dot, find gives npos and the whole text becomes the integer part. A second dot
    // ends up in the fraction, where the digit test rejects it.
    std::size_t dot = s.find('.');
    std::string_view intPart = s.substr(0, dot);
    std::string_view fracPart = dot == s.npos ? std::string_view() : s.substr(dot + 1);
    // An empty part passes this test, so ".5" and "5." are accepted; "", "-" and "." fail because
    // both parts are empty.
    auto digits = [](std::string_view p) { return p.find_first_not_of("0123456789") == p.npos; };
    if ((intPart.empty() && fracPart.empty()) || !digits(intPart) || !digits(fracPart))
        throw std::invalid_argument("not a decimal number: " + std::string(text));
    std::size_t firstNonZero = intPart.find_first_not_of('0');
    // An empty or all-zero integer part becomes "0", which compose relies on to recognise zero and
    // to print ".5" as "0.50".
    d.integer = firstNonZero == intPart.npos ? "0" : std::string(intPart.substr(firstNonZero));
    d.fraction = fracPart;
    return d;
}

// Rounds to `decimals` digits, half away from zero, on the digits themselves.
void roundHalfAway(Decimal& d, int decimals) {
    // The cast needs a count that is not negative; compose checks that before calling.
    std::size_t keep = static_cast<std::size_t>(decimals);
    if (d.fraction.size() <= keep) {
        d.fraction.append(keep - d.fraction.size(), '0');
        return;
    }
    // The first dropped digit alone decides. The sign is held apart, so a 5 moves away from zero
    // for both signs: 2.675 and -2.675 give 2.68 and -2.68.
    bool up = d.fraction[keep] >= '5';
    d.fraction.resize(keep);
    if (!up) return;
    // Both parts are joined so that a carry can cross the decimal point. With 9.995 and two
    // decimals, "999" turns into "000", i ends at -1 and the inserted 1 makes "1000", split into
    // "10" and "00".
    std::string all = d.integer + d.fraction;
    int i = static_cast<int>(all.size()) - 1;
    for (; i >= 0; --i) {
        if (all[static_cast<std::size_t>(i)] == '9') {
            all[static_cast<std::size_t>(i)] = '0';
        } else {
            ++all[static_cast<std::size_t>(i)];
            break;
        }
    }
    if (i < 0) all.insert(all.begin(), '1');
    // The split counts from the right, because the carry may have added a digit on the left.
    d.integer = all.substr(0, all.size() - keep);
    d.fraction = all.substr(all.size() - keep);
}

std::string group(const std::string& digits) {
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    // A separator before every digit that has a multiple of three digits after it.
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // For "1234567" the separator falls at i = 1 (six digits left) and i = 4 (three left),
        // giving "1,234,567". The test on i keeps "123" from starting with a separator.
        if (i != 0 && (digits.size() - i) % 3 == 0) out += kSeparadorMiles;
        out += digits[i];
    }
    return out;
}

std::string doubleToDecimalText(double value) {
    if (!std::isfinite(value)) throw std::invalid_argument("number is not finite");
    // Fixed notation avoids the exponent that parseDecimal would reject, at the price of long
    // texts: the largest doubles have 309 integer digits and the smallest need over 320 decimals,
    // and both fit here.
    char buffer[400];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (ec != std::errc()) throw std::invalid_argument("number cannot be written");
    // to_chars writes no terminating null, so the string is built from the range it filled.
    return std::string(buffer, end);
}

// Sign, integer part (grouped or not) and fraction, without the sign for a zero result.
std::string compose(std::string_view decimalText, int decimales, bool agrupar, std::string_view prefix) {
    if (decimales < 0) throw std::invalid_argument("negative number of decimals");
    Decimal d = parseDecimal(decimalText);
    roundHalfAway(d, decimales);
    // Zero is tested after rounding, so -0.004 with two decimals gives "0.00" and not "-0.00".
    bool zero = d.integer == "0" && d.fraction.find_first_not_of('0') == std::string::npos;
    std::string out;
    if (d.negative && !zero) out += '-';
    out += prefix;
    out += agrupar ? group(d.integer) : d.integer;
    // With zero decimals the separator is left out too: 2.5 gives "3".
    if (decimales > 0) {
        out += kSeparadorDecimal;
        out += d.fraction;
    }
    return out;
}

const std::string kPrefijoMoneda = std::string(kSimboloMoneda) + " ";

std::string dato(DatoRegional item) {
    return ObtenerDatoRegional(0, static_cast<unsigned>(item));
}

}  // namespace

std::string formatearNumero(double value, int decimales, bool agrupar) {
    return compose(doubleToDecimalText(value), decimales, agrupar, "");
}

std::string formatearNumero(std::string_view decimalText, int decimales, bool agrupar) {
    return compose(decimalText, decimales, agrupar, "");
}

std::string formatearMoneda(double value) {
    return compose(doubleToDecimalText(value), kDecimales, true, kPrefijoMoneda);
}

std::string formatearMoneda(std::string_view decimalText) {
    return compose(decimalText, kDecimales, true, kPrefijoMoneda);
}

std::string formatearFecha(std::chrono::year_month_day date) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02u/%02u/%04d", static_cast<unsigned>(date.day()),
                  static_cast<unsigned>(date.month()), static_cast<int>(date.year()));
    return buffer;
}

std::optional<std::chrono::year_month_day> leerFecha(std::string_view text) {
    // The length is checked first, which keeps the fixed positions read below within the text.
    if (text.size() != 10 || text[2] != '/' || text[5] != '/') return std::nullopt;
    auto number = [&](std::size_t pos, std::size_t len) -> std::optional<int> {
        int v = 0;
        // from_chars stops at the first character that is not a digit, so the end must be compared
        // as well: "1a" yields 1 but stops early and is refused.
        auto [ptr, ec] = std::from_chars(text.data() + pos, text.data() + pos + len, v);
        if (ec != std::errc() || ptr != text.data() + pos + len) return std::nullopt;
        return v;
    };
    auto d = number(0, 2), m = number(3, 2), y = number(6, 4);
    // from_chars accepts a leading minus, so "-123" would otherwise pass as a four-character year.
    if (!d || !m || !y || text[0] == '-' || text[3] == '-' || text[6] == '-') return std::nullopt;
    std::chrono::year_month_day date{std::chrono::year(*y), std::chrono::month(static_cast<unsigned>(*m)),
                                     std::chrono::day(static_cast<unsigned>(*d))};
    // Rejects numbers that fit the pattern but name no real day, such as 31/02/2000 or month 13.
    if (!date.ok()) return std::nullopt;
    return date;
}

// Type "U" checks the symbol and blank in front and carries a warning on failure. Any other type
// checks only that the third character from the end is the decimal point: "$ 5.32" has it at index
// 3.
VerificacionRegional VerificarFormatoMoneda(std::string_view tipo) {
    std::string texto = formatearMoneda(5.32);
    if (tipo == "U") {
        if (texto.starts_with("$ ")) return {};
        return {false,
                "Seleccione el símbolo $+espacio antepuesto al valor moneda en la configuración regional de "
                "su sistema"};
    }
    return {texto.size() >= 3 && texto[texto.size() - 3] == '.', {}};
}

// Type "S" checks the two separators and gives no warning text. Any other type checks grouping,
// then decimals, and reports the first that fails.
VerificacionRegional VerificarFormatoNumerico(std::string_view tipo) {
    if (tipo == "S")
        return {dato(DatoRegional::SeparadorDecimal) == "." && dato(DatoRegional::SeparadorMiles) == ",", {}};
    if (dato(DatoRegional::Agrupamiento) != "3;0")
        return {false,
                "Seleccione 3 dígitos para el grupo en el formato numérico en la configuración regional de "
                "su sistema"};
    if (dato(DatoRegional::Decimales) != "2")
        return {false,
                "Seleccione 2 dígitos decimales para el formato numérico en la configuración regional de "
                "su sistema"};
    return {};
}

bool VerificarFormatoFecha(std::string_view tipo) {
    if (tipo != "S") return false;
    // Day, month and year all differ in this date, so a swapped order would show.
    std::string texto = formatearFecha(
        std::chrono::year_month_day{std::chrono::year(2000), std::chrono::December, std::chrono::day(31)});
    return texto.substr(0, 2) == "31" && texto.substr(3, 2) == "12" && texto.substr(6, 4) == "2000";
}

bool EstablecerConfiguracionRegional() {
    return true;
}

std::string ObtenerDatoRegional(unsigned long /*localeId*/, unsigned item) {
    // The enum has a fixed underlying type, so casting an unlisted number is well defined; it
    // matches no case and reaches the empty result at the end.
    switch (static_cast<DatoRegional>(item)) {
        case DatoRegional::SeparadorLista:
            return std::string(1, kSeparadorLista);
        case DatoRegional::SeparadorDecimal:
        case DatoRegional::SeparadorDecimalMoneda:
            return std::string(1, kSeparadorDecimal);
        case DatoRegional::SeparadorMiles:
        case DatoRegional::SeparadorMilesMoneda:
            return std::string(1, kSeparadorMiles);
        case DatoRegional::Agrupamiento:
        case DatoRegional::AgrupamientoMoneda:
            return std::string(kAgrupamiento);
        case DatoRegional::Decimales:
        case DatoRegional::DecimalesMoneda:
            return std::to_string(kDecimales);
        case DatoRegional::SimboloMoneda:
            return std::string(kSimboloMoneda);
        case DatoRegional::PosicionMoneda:
            return "2";
        case DatoRegional::FechaCorta:
            return std::string(kFormatoFechaCorta);
    }
    return {};
}

}  // namespace os
