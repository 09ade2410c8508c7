#include "platform/db/Rounding.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <string>

namespace db {

namespace {

enum class Mode { HalfEven, HalfAwayFromZero };

// Rounds on the shortest decimal text that reads back as value, so 2.675 rounds as the digits
// "2675" and not as the binary 2.67499999999999982236431605997495353221893310546875.
// True when value reads back from a text of at most `decimals` decimals: then the shortest text has no
// more, and rounding leaves value as it is. Most amounts arrive so; this spares them the text work.
bool yaRedondeado(double value, int decimals) {
    static constexpr double kPotencias[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
    if (decimals < 0 || decimals > 8) return false;
    const double p = kPotencias[decimals];
    const double escalado = value * p;
    if (!(std::fabs(escalado) < 9e15)) return false;  // the integer must be exact in a double
    // n / p is the double nearest to the decimal n * 10^-decimals (both exact, division correctly rounded).
    return std::nearbyint(escalado) / p == value;
}

double roundDecimal(double value, int decimals, Mode mode) {
    if (!std::isfinite(value) || value == 0) return value;
    if (yaRedondeado(value, decimals)) return value;
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    std::string_view text(buf, static_cast<size_t>(res.ptr - buf));
    bool negative = text.front() == '-';
    if (negative) text.remove_prefix(1);
    size_t e = text.find('e');
    std::string digits;
    for (char c : text.substr(0, e))
        if (c != '.') digits += c;
    int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    // value = 0.digits * 10^(exponent + 1)
    int keep = exponent + 1 + decimals;
    if (keep >= static_cast<int>(digits.size())) return value;
    if (keep < 0) return negative ? -0.0 : 0.0;
    int next = digits[static_cast<size_t>(keep)] - '0';
    bool rest = digits.find_first_not_of('0', static_cast<size_t>(keep) + 1) != std::string::npos;
    std::string kept = digits.substr(0, static_cast<size_t>(keep));
    int last = kept.empty() ? 0 : kept.back() - '0';
    bool up = next > 5 || (next == 5 && (rest || mode == Mode::HalfAwayFromZero || last % 2 == 1));
    if (up) {
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0 && kept[static_cast<size_t>(i)] == '9') kept[static_cast<size_t>(i--)] = '0';
        if (i < 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[static_cast<size_t>(i)];
    }
    if (kept.empty()) return negative ? -0.0 : 0.0;
    std::string out = (negative ? "-" : "") + kept + "e" + std::to_string(-decimals);
    return std::strtod(out.c_str(), nullptr);
}

Currency roundUnits(Currency value, int decimals, Mode mode) {
    if (decimals >= 4) return value;
    if (decimals < 0) decimals = 0;
    std::int64_t factor = 1;
    for (int i = decimals; i < 4; ++i) factor *= 10;
    std::int64_t u = value.units < 0 ? -value.units : value.units;
    std::int64_t q = u / factor, r = u % factor;
    bool up = 2 * r > factor || (2 * r == factor && (mode == Mode::HalfAwayFromZero || q % 2 == 1));
    if (up) ++q;
    std::int64_t out = q * factor;
    return Currency{value.units < 0 ? -out : out};
}

}  // namespace

double roundHalfEven(double value, int decimals) {
    return roundDecimal(value, decimals, Mode::HalfEven);
}
double roundHalfAwayFromZero(double value, int decimals) {
    return roundDecimal(value, decimals, Mode::HalfAwayFromZero);
}
Currency roundHalfEven(Currency value, int decimals) {
    return roundUnits(value, decimals, Mode::HalfEven);
}
Currency roundHalfAwayFromZero(Currency value, int decimals) {
    return roundUnits(value, decimals, Mode::HalfAwayFromZero);
}

namespace {
// n / d of two non-negative numbers, half to even, with the sign given.
Currency cocienteMitadPar(__int128 n, __int128 d, bool negative) {
    __int128 q = n / d, r = n % d;
    if (2 * r > d || (2 * r == d && q % 2 == 1)) ++q;
    if (negative) q = -q;
    if (q > std::numeric_limits<std::int64_t>::max() || q < std::numeric_limits<std::int64_t>::min())
        throw std::overflow_error("Desbordamiento");
    return Currency{static_cast<std::int64_t>(q)};
}
}  // namespace

Currency divideHalfEven(Currency dividend, Currency divisor) {
    if (divisor.units == 0) throw std::domain_error("División por cero");
    // units(q) = dividend.units * kScale / divisor.units, exactly, in 128 bits.
    __int128 n = static_cast<__int128>(dividend.units) * Currency::kScale;
    __int128 d = divisor.units;
    bool negative = (n < 0) != (d < 0);
    if (n < 0) n = -n;
    if (d < 0) d = -d;
    return cocienteMitadPar(n, d, negative);
}

Currency multiplyHalfEven(Currency a, Currency b) {
    __int128 n = static_cast<__int128>(a.units) * b.units;
    const bool negative = n < 0;
    if (n < 0) n = -n;
    return cocienteMitadPar(n, Currency::kScale, negative);
}

}  // namespace db
