/*
 * Converts typed values to numbers, truth values and display text, and currency to and from
 * decimal text. Each conversion switches on the stored type, so a new ValueType needs a case in
 * each switch. Currency text is read and written with integer units alone, never through a double,
 * which keeps its four decimals exact.
 */
#include "platform/print/Value.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace print {

bool Value::isNumber() const {
    auto t = type();
    return t == ValueType::Integer || t == ValueType::Double || t == ValueType::Currency;
}

double Value::toDouble() const {
    switch (type()) {
        case ValueType::Null:
            return 0;
        case ValueType::Integer:
            return static_cast<double>(asInteger());
        case ValueType::Double:
            return asDouble();
        case ValueType::Currency:
            return static_cast<double>(asCurrency().units) / Currency::kScale;
        case ValueType::Bool:
            return asBool() ? 1 : 0;
        case ValueType::Text: {
            const std::string& s = asText();
            double d = 0;
            const char* b = s.data();
            while (b < s.data() + s.size() && *b == ' ') ++b;
            // from_chars rejects a leading "+", so it is skipped here. Parsing stops at the first
            // character that does not fit: "12.5 kg" gives 12.5 and "1,5" gives 1. When nothing
            // parses, d stays 0.
            if (b < s.data() + s.size() && *b == '+') ++b;
            std::from_chars(b, s.data() + s.size(), d);
            return d;
        }
        case ValueType::Date:
            return 0;
    }
    return 0;
}

bool Value::truthy() const {
    switch (type()) {
        case ValueType::Null:
            return false;
        case ValueType::Bool:
            return asBool();
        case ValueType::Text: {
            const std::string& s = asText();
            // Only these exact spellings count, and the text is not read as a number: "2" is false
            // while the integer 2 is true.
            return s == "S" || s == "s" || s == "1" || s == "true" || s == "True" || s == "-1";
        }
        case ValueType::Date:
            return !asDate().iso.empty();
        default:
            return toDouble() != 0;
    }
}

static std::string dateDisplay(const std::string& iso) {
    // Fields are cut by position, so a shorter text is returned as it is. A time after the tenth
    // character is dropped.
    if (iso.size() < 10) return iso;
    std::string s = iso.substr(8, 2) + "/" + iso.substr(5, 2) + "/" + iso.substr(0, 4);
    return s;
}

std::string Value::display() const {
    switch (type()) {
        case ValueType::Null:
            return {};
        case ValueType::Text:
            return asText();
        case ValueType::Integer:
            return std::to_string(asInteger());
        case ValueType::Double: {
            // As the original showed a double: at most 15 significant digits (0.1 + 0.2 is 0.3).
            char buf[64];
            std::snprintf(buf, sizeof buf, "%.15g", asDouble());
            // %.15g turns to an exponent for large or tiny values: 1e15 prints as "1e+15", which
            // doubleText writes out as "1000000000000000".
            if (std::strpbrk(buf, "eni")) return doubleText(asDouble());  // exponents, inf, nan
            return std::string(buf) == "-0" ? "0" : buf;
        }
        case ValueType::Currency:
            return currencyText(asCurrency());
        case ValueType::Bool:
            return asBool() ? "Verdadero" : "Falso";
        case ValueType::Date:
            return dateDisplay(asDate().iso);
    }
    return {};
}

bool parseCurrency(std::string_view text, Currency& out) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool neg = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) neg = text[i++] == '-';
    std::int64_t whole = 0;
    int digits = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++digits)
        whole = whole * 10 + (text[i] - '0');
    std::int64_t frac = 0;
    int fracDigits = 0;
    bool roundUp = false;
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++digits) {
            // Four decimals are kept, the fifth alone decides the rounding, and later digits are
            // only checked to be digits.
            if (fracDigits < 4) {
                frac = frac * 10 + (text[i] - '0');
                ++fracDigits;
            } else if (fracDigits == 4) {
                roundUp = text[i] >= '5';
                ++fracDigits;
            }
        }
    }
    while (i < text.size() && text[i] == ' ') ++i;
    // Digits on either side of the point count, so ".5" and "5." pass while "-" and "." fail. On
    // failure out is left untouched.
    if (digits == 0 || i != text.size()) return false;
    // Pads to ten-thousandths: "2.5" has frac 5, which becomes 5000.
    for (int k = std::min(fracDigits, 4); k < 4; ++k) frac *= 10;
    // Rounding works on the magnitude, before the sign, and carries into the whole part: "0.99995"
    // gives 9999 + 1 = 10000 units, which is 1.
    std::int64_t units = whole * Currency::kScale + frac + (roundUp ? 1 : 0);
    out.units = neg ? -units : units;
    return true;
}

std::string currencyText(Currency c) {
    std::int64_t u = c.units;
    bool neg = u < 0;
    // Negated as unsigned because the lowest int64 has no positive counterpart.
    std::uint64_t a = neg ? 0 - static_cast<std::uint64_t>(u) : static_cast<std::uint64_t>(u);
    std::string s = std::to_string(a / Currency::kScale);
    std::uint64_t frac = a % Currency::kScale;
    if (frac != 0) {
        // Adding the scale keeps leading zeros: 50 becomes "10050", then "0050", then "005", so
        // 10050 units print as "1.005".
        std::string f = std::to_string(frac + Currency::kScale).substr(1);
        while (!f.empty() && f.back() == '0') f.pop_back();
        s += "." + f;
    }
    return neg ? "-" + s : s;
}

std::string doubleText(double d) {
    if (!std::isfinite(d)) return d != d ? "NaN" : (d < 0 ? "-Inf" : "Inf");
    char buf[400];
    // Fixed notation can run past 300 characters at either end of the double range, hence the
    // large buffer.
    auto r = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed);
    std::string s(buf, r.ptr);
    if (s == "-0") s = "0";
    return s;
}

}  // namespace print
