/*
 * Holds the conversion core of the database layer: parsing and printing of numbers, exact
 * four-decimal amounts and dates, and the rules by which a Value of one type becomes another. Two
 * paths bring outside data in: ofAdo for a value given with an ADO type code, and fromText for a
 * text of known type; both try quick exact readings and then fall back on convert, which
 * dispatches to the toX methods. Those methods lean on Currency::parse, DateTime::parse and
 * parseDouble, which answer nullopt for unreadable text, and turn that into a ConversionError.
 * compare uses the same conversions to order values of different types.
 */
#include "platform/db/Value.h"

#include "platform/db/Collation.h"
#include "platform/db/Rounding.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>

namespace db {

namespace {

// The blanks a number or date text may carry: spaces and tabs at either end, and a line end (CR,
// LF) after it too; a rule of its own, so not one of the os trims.
std::string_view trimNumberText(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    // Line ends are dropped at the back only, so a text that starts with CR or LF keeps it and
    // then fails to parse.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

// Folds ASCII letters only; any other byte, such as one of an accented letter, has to match
// exactly.
bool iequals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// The common end of the toX methods: they break out of their switch on an unreadable value and
// fall through to here. It prints the value with toText, which handles Null and does not convert,
// so refusing cannot lead to a second refusal.
[[noreturn]] void refuse(const Value& v, Type target) {
    std::string shown = v.isNull() ? std::string("Null") : "\"" + v.toText() + "\"";
    throw ConversionError(std::string("cannot convert ") + typeName(v.type()) + " " + shown + " to " +
                          typeName(target));
}

// Days from 1970-01-01 of a civil date (proleptic Gregorian).
long long daysFromCivil(int y, int m, int d) {
    // The year is counted from March, so January and February belong to the year before and the
    // leap day comes last, where it shifts no other month.
    y -= m <= 2;
    // Rounds towards minus infinity for negative years too, which keeps yoe within 0 to 399.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the March-based year: 1 March gives 0, and 30 December gives (153 * 9 + 2) / 5 + 29 =
    // 304.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 146097 is the number of days in 400 years, and 719468 moves day 0 from 0000-03-01 to
    // 1970-01-01. For 1899-12-30: 4 * 146097 + 109511 - 719468 = -25569.
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

// The inverse of daysFromCivil, with the same March-based years and 400-year eras; a change to one
// must be mirrored in the other or fromSerial and toSerial stop agreeing.
void civilFromDays(long long z, int& y, int& m, int& d) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days passed so far before dividing by 365; without these corrections the
    // last days of an era would fall into a 401st year.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long yy = static_cast<long long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Month counted from March as 0, so 0 to 9 are March to December and 10 and 11 are January and
    // February, which the last line puts back into the following civil year.
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yy + (m <= 2));
}

// Serial day 0 is 1899-12-30, which makes 1970-01-01 serial 25569.
const long long kSerialEpoch = daysFromCivil(1899, 12, 30);

// The month indexes the table directly, so it must already be 1 to 12.
int daysInMonth(int y, int m) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (m == 2 && ((y % 4 == 0 && y % 100 != 0) || y % 400 == 0)) return 29;
    return kDays[m - 1];
}

// Reads between minDigits and maxDigits digits off the front of s. On failure s and out are left
// as they were. Digits beyond maxDigits stay in s, where the caller's next check meets them. The
// callers ask for at most 9 digits, which an int always holds.
bool readInt(std::string_view& s, size_t minDigits, size_t maxDigits, int& out) {
    size_t n = 0;
    int v = 0;
    while (n < s.size() && n < maxDigits && s[n] >= '0' && s[n] <= '9') v = v * 10 + (s[n++] - '0');
    if (n < minDigits) return false;
    s.remove_prefix(n);
    out = v;
    return true;
}

bool expect(std::string_view& s, char c) {
    if (s.empty() || s.front() != c) return false;
    s.remove_prefix(1);
    return true;
}

std::int32_t roundToInt32(double d, const Value& from, Type target) {
    // A NaN would pass both range comparisons below, as each is false for it, and the cast would
    // then be undefined.
    if (!std::isfinite(d)) refuse(from, target);
    double r = std::nearbyint(d);  // default rounding mode: half to even, as the original
    // The range is tested after rounding: 2147483647.4 becomes 2147483647 and is accepted, while
    // 2147483647.5 rounds to 2147483648 and is refused.
    if (r < std::numeric_limits<std::int32_t>::min() || r > std::numeric_limits<std::int32_t>::max())
        throw ConversionError(std::string("overflow converting ") + formatDouble(d) + " to " +
                              typeName(target));
    return static_cast<std::int32_t>(r);
}

}  // namespace

const char* typeName(Type type) {
    switch (type) {
        case Type::Null:
            return "Null";
        case Type::Text:
            return "Text";
        case Type::Int16:
            return "Int16";
        case Type::Int32:
            return "Int32";
        case Type::Double:
            return "Double";
        case Type::Currency:
            return "Currency";
        case Type::Bool:
            return "Boolean";
        case Type::Date:
            return "Date";
        case Type::Byte:
            return "Byte";
    }
    return "?";
}

// An unlisted code throws rather than passing as text, so a new column type has to be added here
// before its values can be converted.
Type typeOfAdo(int adoCode) {
    switch (adoCode) {
        case adSmallInt:
            return Type::Int16;
        case adInteger:
            return Type::Int32;
        case adDouble:
            return Type::Double;
        case adBoolean:
            return Type::Bool;
        case adTinyInt:
            return Type::Byte;
        case adVarChar:
        case adLongVarChar:
            return Type::Text;
        case 6:
            return Type::Currency;  // adCurrency
        case 7:
        case 133:
        case 135:
            return Type::Date;  // adDate, adDBDate, adDBTimeStamp
    }
    throw ConversionError("unknown ADO type code " + std::to_string(adoCode));
}

// Not an exact inverse of typeOfAdo: an amount is announced as adDouble and a date as adVarChar,
// so taking the code back through typeOfAdo gives Double and Text.
int adoOfType(Type type) {
    switch (type) {
        case Type::Int16:
            return adSmallInt;
        case Type::Int32:
            return adInteger;
        case Type::Double:
        case Type::Currency:
            return adDouble;
        case Type::Bool:
            return adBoolean;
        case Type::Byte:
            return adTinyInt;
        case Type::Null:
        case Type::Text:
        case Type::Date:
            return adVarChar;
    }
    return adVarChar;
}

std::string formatDouble(double d) {
    // Also catches negative zero, which would otherwise print as "-0".
    if (d == 0) return "0";
    char buf[40];
    // Fifteen significant digits hide binary residue, so 0.1 + 0.2 prints as "0.3"; the price is
    // that two doubles differing only beyond that print alike. From 1e15 upwards the result has an
    // exponent, "1e+15".
    std::snprintf(buf, sizeof buf, "%.15g", d);
    return buf;
}

std::optional<double> parseDouble(std::string_view text) {
    std::string_view s = trimNumberText(text);
    if (s.empty()) return std::nullopt;
    // std::from_chars takes a minus sign but not a plus sign, so the plus is removed first.
    if (s.front() == '+') s.remove_prefix(1);
    double d = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), d);
    // The whole text must be used up: "12a" and "12 3" are refused, not read as 12. A magnitude
    // beyond double is refused as well.
    if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return d;
}

// ---- Currency ---------------------------------------------------------------------------------

Currency Currency::fromDouble(double d) {
    double r = roundHalfEven(d, 4);
    // The stored integer is the amount times 10000, so this bound keeps it at 9.2e18 or less, just
    // under the int64 limit, and llround below cannot overflow.
    if (!std::isfinite(r) || std::fabs(r) > 9.2e14)
        throw ConversionError("overflow converting " + formatDouble(d) + " to Currency");
    // Rounds instead of truncating because r * kScale may land just below the whole number it
    // stands for, which would lose one unit.
    return Currency{std::llround(r * kScale)};
}

// Reads the digits straight into scaled integer units, so a plain decimal text never passes
// through a double. "1.25" gives 10000 + 2000 + 500 = 12500 units. Text that is unreadable or too
// large gives nullopt, never an exception.
std::optional<Currency> Currency::parse(std::string_view text) {
    std::string_view s = trimNumberText(text);
    bool negative = false;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) return std::nullopt;
    __int128 units = 0;
    size_t intDigits = 0, fracDigits = 0;
    size_t i = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, ++intDigits) {
        units = units * 10 + (s[i] - '0');
        // Stops long texts early: below 2^80, the multiplication by kScale that follows still fits
        // easily in 128 bits. The real limit is checked at the end.
        if (units > static_cast<__int128>(1) << 80) return std::nullopt;
    }
    units *= kScale;
    // Rounding state: the fourth decimal kept, the first one dropped (next, -1 while there is
    // none), and whether any non-zero digit follows that one (sticky).
    int lastKept = 0;
    bool roundUp = false, sticky = false;
    int next = -1;
    if (i < s.size() && s[i] == '.') {
        ++i;
        __int128 scale = kScale / 10;
        for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, ++fracDigits) {
            int digit = s[i] - '0';
            if (fracDigits < 4) {
                units += digit * scale;
                scale /= 10;
                lastKept = digit;
            } else if (next < 0) {
                next = digit;
            } else if (digit != 0) {
                sticky = true;
            }
        }
    }
    if (i != s.size() || intDigits + fracDigits == 0) {
        // Accept an exponent form through the double path ("1e3").
        auto d = parseDouble(text);
        // Parsing starts again from text, not s, because the sign has already been cut off s. A
        // lone sign or point has no digits, arrives here too and is refused.
        if (!d) return std::nullopt;
        try {
            return fromDouble(*d);
        } catch (const ConversionError&) {
            return std::nullopt;
        }
    }
    // Half to even on the decimal digits: "0.00025" stays 0.0002 since 2 is even, "0.00035"
    // becomes 0.0004, and "0.000251" becomes 0.0003 because sticky shows it is above the half. The
    // sign is applied afterwards, so negative amounts round symmetrically.
    if (next > 5 || (next == 5 && (sticky || (lastKept % 2) == 1))) roundUp = true;
    if (roundUp) units += 1;
    if (units > std::numeric_limits<std::int64_t>::max()) return std::nullopt;
    auto u = static_cast<std::int64_t>(units);
    return Currency{negative ? -u : u};
}

// The magnitude is taken in unsigned arithmetic because negating the smallest int64 would
// overflow. The sign is written separately, since the whole part alone loses it: -5000 units gives
// "-", "0" and ".5000".
std::string Currency::toFixed() const {
    // Written by hand: amounts are formatted for every cell a document loads or copies.
    const std::uint64_t u =
        units < 0 ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
    std::string out = units < 0 ? "-" : "";
    out += std::to_string(u / kScale);
    auto frac = static_cast<unsigned>(u % kScale);
    char decimales[5] = {'.', '0', '0', '0', '0'};
    for (int i = 4; i >= 1; --i, frac /= 10) decimales[i] = static_cast<char>('0' + frac % 10);
    out.append(decimales, sizeof decimales);
    return out;
}

std::string Currency::toString() const {
    // toFixed always writes a point and four decimals, so stripping zeros stops at the point at
    // the latest: "100.0000" becomes "100." and then "100", keeping the zeros of the whole part.
    std::string s = toFixed();
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    if (s == "-0") s = "0";
    return s;
}

// ---- DateTime ---------------------------------------------------------------------------------

bool DateTime::valid() const {
    // The month is tested before daysInMonth is called, and that order matters because daysInMonth
    // indexes its table with it.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= daysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 &&
           second >= 0 && second < 60;
}

// Accepts yyyymmdd, yyyy-m-d and d/m/yyyy, each with an optional time after a blank or a T. The
// length of the first run of digits and the character after it choose the form, so day and month
// are never guessed: "03/04/2024" is 3 April, and "1/2/24" is refused for its two-digit year.
std::optional<DateTime> DateTime::parse(std::string_view text) {
    std::string_view s = trimNumberText(text);
    DateTime dt;
    std::string_view probe = s;
    int first = 0;
    if (!readInt(probe, 1, 8, first)) return std::nullopt;
    size_t firstLen = s.size() - probe.size();
    if (firstLen == 8 && (probe.empty() || probe.front() == ' ' || probe.front() == 'T')) {
        // 20240315 splits into 2024, 3 and 15.
        dt = date(first / 10000, first / 100 % 100, first % 100);  // yyyymmdd
        s = probe;
    } else if (firstLen == 4 && !probe.empty() && probe.front() == '-') {
        s = probe;
        dt.year = first;
        if (!expect(s, '-') || !readInt(s, 1, 2, dt.month) || !expect(s, '-') || !readInt(s, 1, 2, dt.day))
            return std::nullopt;
    } else if (firstLen <= 2 && !probe.empty() && probe.front() == '/') {
        s = probe;
        dt.day = first;
        if (!expect(s, '/') || !readInt(s, 1, 2, dt.month) || !expect(s, '/') || !readInt(s, 4, 4, dt.year))
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    if (!s.empty()) {
        if (s.front() != ' ' && s.front() != 'T') return std::nullopt;
        s.remove_prefix(1);
        // Allows several blanks between date and time. Hour and minute are then both required.
        s = trimNumberText(s);
        if (!readInt(s, 1, 2, dt.hour) || !expect(s, ':') || !readInt(s, 2, 2, dt.minute))
            return std::nullopt;
        // The comma operator consumes the colon before the seconds are read; a colon without two
        // digits after it refuses the whole text.
        if (!s.empty() && s.front() == ':' && (s.remove_prefix(1), !readInt(s, 2, 2, dt.second)))
            return std::nullopt;
        // Fractions of a second are read and dropped, not rounded: "10:30:59.9" stays at 59
        // seconds.
        if (!s.empty() && s.front() == '.') {
            s.remove_prefix(1);
            int ignored;
            if (!readInt(s, 1, 9, ignored)) return std::nullopt;
        }
        // Anything left over refuses the text, a time zone such as "Z" or "+01" included, rather
        // than silently ignoring it.
        if (!s.empty()) return std::nullopt;
    }
    // The forms above check only the shape; a date such as 31/02/2024 is turned away here.
    if (!dt.valid()) return std::nullopt;
    return dt;
}

DateTime DateTime::fromSerial(double serial) {
    // floor, not truncation, keeps the time part positive before the epoch too: -0.25 is day -1
    // plus 0.75, that is 1899-12-29 18:00.
    double days = std::floor(serial);
    long long seconds = std::llround((serial - days) * 86400.0);
    // Rounding to seconds can reach a full day: 1.999999 gives 86399.91, rounded to 86400, which
    // must carry into day 2 at 00:00:00 instead of showing hour 24.
    if (seconds >= 86400) {
        days += 1;
        seconds -= 86400;
    }
    DateTime dt;
    civilFromDays(static_cast<long long>(days) + kSerialEpoch, dt.year, dt.month, dt.day);
    dt.hour = static_cast<int>(seconds / 3600);
    dt.minute = static_cast<int>(seconds / 60 % 60);
    dt.second = static_cast<int>(seconds % 60);
    return dt;
}

double DateTime::toSerial() const {
    double days = static_cast<double>(daysFromCivil(year, month, day) - kSerialEpoch);
    // The time is added on both sides of the epoch, matching the floor in fromSerial: 1899-12-29
    // 18:00 gives -1 + 0.75 = -0.25.
    return days + (hour * 3600 + minute * 60 + second) / 86400.0;
}

DateTime DateTime::now() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    // Local time of the machine, not UTC. tm counts years from 1900 and months from 0, hence the
    // corrections below.
    localtime_r(&t, &tm);
    return DateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

namespace {

// Dates are formatted for every bound parameter and every cell shown: the common case (year 0 to
// 9999, fields of two digits) is written digit by digit; anything else goes through snprintf.
bool enRango(const DateTime& d) {
    // Checks only that each field fits its digits, not that the date exists; month 99 passes.
    // digitos relies on it, as a negative value would produce characters that are not digits and a
    // longer one would lose its leading digits.
    return d.year >= 0 && d.year <= 9999 && d.month >= 0 && d.month <= 99 && d.day >= 0 && d.day <= 99 &&
           d.hour >= 0 && d.hour <= 99 && d.minute >= 0 && d.minute <= 99 && d.second >= 0 && d.second <= 99;
}

// Fills ancho places from the right, padding with zeros (7 in 2 places is "07"), and returns the
// position after them so calls can be chained. It writes no terminating null, so callers build
// their string from the pointer range.
char* digitos(char* p, int v, int ancho) {
    for (int i = ancho - 1; i >= 0; --i, v /= 10) p[i] = static_cast<char>('0' + v % 10);
    return p + ancho;
}

}  // namespace

std::string DateTime::iso() const {
    char buf[32];
    if (!enRango(*this)) {
        if (hasTime())
            std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute,
                          second);
        else
            std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", year, month, day);
        return buf;
    }
    char* p = digitos(buf, year, 4);
    *p++ = '-';
    p = digitos(p, month, 2);
    *p++ = '-';
    p = digitos(p, day, 2);
    // A value without a time is written as the date alone; DateTime::parse reads both forms back.
    if (hasTime()) {
        *p++ = ' ';
        p = digitos(p, hour, 2);
        *p++ = ':';
        p = digitos(p, minute, 2);
        *p++ = ':';
        p = digitos(p, second, 2);
    }
    return std::string(buf, p);
}

std::string DateTime::yyyymmdd() const {
    char buf[16];
    if (!enRango(*this)) {
        std::snprintf(buf, sizeof buf, "%04d%02d%02d", year, month, day);
        return buf;
    }
    // The innermost call runs first, so the order written is year, month, day.
    char* p = digitos(digitos(digitos(buf, year, 4), month, 2), day, 2);
    return std::string(buf, p);
}

std::string DateTime::ddmmyyyy() const {
    char buf[16];
    if (!enRango(*this)) {
        std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", day, month, year);
        return buf;
    }
    char* p = digitos(buf, day, 2);
    *p++ = '/';
    p = digitos(p, month, 2);
    *p++ = '/';
    p = digitos(p, year, 4);
    return std::string(buf, p);
}

// ---- Value ------------------------------------------------------------------------------------

Value::Value(long long i) {
    // A whole number beyond 32 bits is kept as a double, exact up to 2^53; larger ones may lose
    // their last digits.
    if (i >= std::numeric_limits<std::int32_t>::min() && i <= std::numeric_limits<std::int32_t>::max())
        v_ = static_cast<std::int32_t>(i);
    else
        v_ = static_cast<double>(i);
}

bool Value::isEmpty() const {
    // A text of blanks is not empty here, although ofAdo and fromText treat it as blank for types
    // other than Text.
    return isNull() || (type() == Type::Text && text().empty());
}

bool Value::isNumeric() const {
    switch (type()) {
        case Type::Int16:
        case Type::Int32:
        case Type::Double:
        case Type::Currency:
        case Type::Bool:
        case Type::Byte:
            return true;
        case Type::Text:
            return parseDouble(text()).has_value();
        default:
            return false;
    }
}

// The form for display and messages, which also serves convert to Text and the last resort of
// compare. Null becomes an empty text, so the two can no longer be told apart afterwards; amounts
// lose their trailing zeros.
std::string Value::toText() const {
    switch (type()) {
        case Type::Null:
            return {};
        case Type::Text:
            return std::get<std::string>(v_);
        case Type::Int16:
            return std::to_string(std::get<std::int16_t>(v_));
        case Type::Int32:
            return std::to_string(std::get<std::int32_t>(v_));
        case Type::Double:
            return formatDouble(std::get<double>(v_));
        case Type::Currency:
            return std::get<Currency>(v_).toString();
        case Type::Bool:
            return std::get<bool>(v_) ? "True" : "False";
        case Type::Date: {
            const DateTime& d = std::get<DateTime>(v_);
            // Day first, with the time only when there is one: "05/03/2024" or "05/03/2024
            // 09:30:00".
            if (!d.hasTime()) return d.ddmmyyyy();
            char buf[16];
            std::snprintf(buf, sizeof buf, " %02d:%02d:%02d", d.hour, d.minute, d.second);
            return d.ddmmyyyy() + buf;
        }
        case Type::Byte:
            return std::to_string(std::get<std::uint8_t>(v_));
    }
    return {};
}

double Value::toDouble() const {
    switch (type()) {
        case Type::Int16:
            return std::get<std::int16_t>(v_);
        case Type::Int32:
            return std::get<std::int32_t>(v_);
        case Type::Double:
            return std::get<double>(v_);
        case Type::Currency:
            return std::get<Currency>(v_).toDouble();
        case Type::Bool:
            // True is -1, not 1, and the same holds in toInt32 and toCurrency; code that sums or
            // compares booleans depends on it.
            return std::get<bool>(v_) ? -1.0 : 0.0;
        case Type::Date:
            return std::get<DateTime>(v_).toSerial();
        case Type::Byte:
            return std::get<std::uint8_t>(v_);
        case Type::Text:
            if (auto d = parseDouble(text())) return *d;
            break;
        case Type::Null:
            break;
    }
    refuse(*this, Type::Double);
}

std::int32_t Value::toInt32() const {
    switch (type()) {
        case Type::Int16:
            return std::get<std::int16_t>(v_);
        case Type::Int32:
            return std::get<std::int32_t>(v_);
        case Type::Byte:
            return std::get<std::uint8_t>(v_);
        case Type::Bool:
            return std::get<bool>(v_) ? -1 : 0;
        case Type::Currency: {
            // Rounded to whole units while still an exact amount; dividing alone would truncate
            // 2.7 to 2.
            Currency r = roundHalfEven(std::get<Currency>(v_), 0);
            return roundToInt32(static_cast<double>(r.units / Currency::kScale), *this, Type::Int32);
        }
        case Type::Text: {
            std::string_view s = trimNumberText(text());
            std::int32_t i = 0;
            auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), i);
            if (ec == std::errc() && p == s.data() + s.size() && !s.empty()) return i;
            // Takes the texts the integer reading rejects: "+5", "1e3", or "12.5", which rounds to
            // 12. "3000000000" also gets here and ends in the overflow error of roundToInt32.
            if (auto d = parseDouble(s)) return roundToInt32(*d, *this, Type::Int32);
            break;
        }
        case Type::Double:
        case Type::Date:
            // A date becomes its serial rounded half to even, so the time can move the day: noon
            // on 2024-03-15 is 45366.5 and gives 45366, but noon a day later is 45367.5 and gives
            // 45368.
            return roundToInt32(toDouble(), *this, Type::Int32);
        case Type::Null:
            break;
    }
    refuse(*this, Type::Int32);
}

std::int16_t Value::toInt16() const {
    // Null is refused here so that the message names Int16 and not Int32. refuse does not return;
    // the 0 after the comma only gives the expression an integer type.
    std::int32_t i = type() == Type::Null ? (refuse(*this, Type::Int16), 0) : toInt32();
    if (i < std::numeric_limits<std::int16_t>::min() || i > std::numeric_limits<std::int16_t>::max())
        throw ConversionError("overflow converting " + toText() + " to Int16");
    return static_cast<std::int16_t>(i);
}

std::uint8_t Value::toByte() const {
    std::int32_t i = type() == Type::Null ? (refuse(*this, Type::Byte), 0) : toInt32();
    // True is refused as well, since toInt32 makes it -1.
    if (i < 0 || i > 255) throw ConversionError("overflow converting " + toText() + " to Byte");
    return static_cast<std::uint8_t>(i);
}

Currency Value::toCurrency() const {
    switch (type()) {
        case Type::Currency:
            return std::get<Currency>(v_);
        case Type::Int16:
        case Type::Int32:
        case Type::Byte:
            // Integers are scaled without passing through double; the largest int32 times 10000 is
            // about 2.1e13, well inside int64.
            return Currency{static_cast<std::int64_t>(toInt32()) * Currency::kScale};
        case Type::Bool:
            return Currency{std::get<bool>(v_) ? -Currency::kScale : 0};
        case Type::Text:
            if (auto c = Currency::parse(text())) return *c;
            break;
        case Type::Double:
        case Type::Date:
            return Currency::fromDouble(toDouble());
        case Type::Null:
            break;
    }
    refuse(*this, Type::Currency);
}

// Texts are matched against the accepted words first, ignoring case, and then read as numbers,
// where anything but zero is true. Any other text, a blank one included, is an error and not
// false.
bool Value::toBool() const {
    switch (type()) {
        case Type::Bool:
            return std::get<bool>(v_);
        case Type::Text: {
            std::string_view s = trimNumberText(text());
            if (iequals(s, "true") || iequals(s, "verdadero") || iequals(s, "s") || iequals(s, "t"))
                return true;
            if (iequals(s, "false") || iequals(s, "falso") || iequals(s, "n") || iequals(s, "f"))
                return false;
            if (auto d = parseDouble(s)) return *d != 0;
            break;
        }
        case Type::Null:
            break;
        default:
            return toDouble() != 0;
    }
    refuse(*this, Type::Bool);
}

// Numbers are read as serials, so 45366 is 2024-03-15, but the text "45366" is refused, because
// texts go only through DateTime::parse. A boolean is refused instead of becoming the day before
// the epoch.
DateTime Value::toDate() const {
    switch (type()) {
        case Type::Date:
            return std::get<DateTime>(v_);
        case Type::Text:
            if (auto d = DateTime::parse(text())) return *d;
            break;
        case Type::Null:
        case Type::Bool:
            break;
        default:
            return DateTime::fromSerial(toDouble());
    }
    refuse(*this, Type::Date);
}

Value Value::convert(Type target) const {
    // Null stays Null whatever the target, whereas calling a toX method on it directly (other than
    // toText) throws.
    if (isNull() || type() == target) return *this;
    switch (target) {
        case Type::Null:
            return Value();
        case Type::Text:
            return Value(toText());
        case Type::Int16:
            return Value(toInt16());
        case Type::Int32:
            return Value(toInt32());
        case Type::Double:
            return Value(toDouble());
        case Type::Currency:
            return Value(toCurrency());
        case Type::Bool:
            return Value(toBool());
        case Type::Date:
            return Value(toDate());
        case Type::Byte:
            return Value::byte(toByte());
    }
    return *this;
}

namespace {

// A text of 1 to 9 plain digits (no sign, blank or point) given for an integer, amount or double: the
// number every rule of ofAdo reads it as (most of a save's codes and counts come as such texts);
// nullopt for any other text or type, and for a number too large for its type.
std::optional<Value> plainNumber(int adoCode, std::string_view s) {
    const bool number = adoCode == adInteger || adoCode == adSmallInt || adoCode == adTinyInt ||
                        adoCode == adDouble || adoCode == 6;
    // Nine digits are at most 999999999, which fits int32, so the loop below cannot overflow.
    if (!number || s.empty() || s.size() > 9) return std::nullopt;
    std::int32_t n = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    switch (adoCode) {
        case adInteger:
            return Value(n);
        case adSmallInt:
            // A number too large for the column leaves as nullopt, and ofAdo's ordinary route then
            // raises the overflow error: "40000" for adSmallInt fails in toInt16.
            if (n > std::numeric_limits<std::int16_t>::max()) break;
            return Value(static_cast<std::int16_t>(n));
        case adTinyInt:
            if (n > 255) break;
            return Value::byte(static_cast<std::uint8_t>(n));
        case adDouble:
            return Value(static_cast<double>(n));
        case 6:  // adCurrency
            return Value(Currency{static_cast<std::int64_t>(n) * Currency::kScale});
        default:
            break;
    }
    return std::nullopt;
}

}  // namespace

Value Value::ofAdo(int adoCode, const Value& given) {
    if (given.type() == Type::Text)
        if (std::optional<Value> n = plainNumber(adoCode, given.text())) return std::move(*n);
    // Looked up before the Null test, so an unknown type code throws even when the value is Null.
    Type target = typeOfAdo(adoCode);
    if (given.isNull()) return Value();
    // A blank text given for a number becomes 0, for a boolean False, and for a date Null.
    // fromText differs: there a blank gives Null for all of these.
    if (given.type() == Type::Text && trimNumberText(given.text()).empty() && target != Type::Text) {
        switch (target) {
            case Type::Int16:
                return Value(std::int16_t{0});
            case Type::Int32:
                return Value(std::int32_t{0});
            case Type::Double:
                return Value(0.0);
            case Type::Currency:
                return Value(Currency{});
            case Type::Bool:
                return Value(false);
            case Type::Byte:
                return Value::byte(0);
            default:
                return Value();
        }
    }
    return given.convert(target);
}

// Text is kept exactly as it is, blanks included; for other types a blank means Null. The cases
// below are shortcuts for the usual spellings, and whatever they do not match goes on to convert,
// which accepts more forms or throws.
Value Value::fromText(Type target, std::string_view s) {
    if (target == Type::Text) return Value(s);
    if (target == Type::Null) return Value();
    if (trimNumberText(s).empty()) return Value();
    switch (target) {
        case Type::Int32: {
            std::int32_t i = 0;
            // s is not trimmed here, so " 5" fails this shortcut and is read by toInt32, which
            // trims.
            auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), i);
            if (ec == std::errc() && p == s.data() + s.size()) return Value(i);
            break;
        }
        case Type::Double: {
            if (auto d = parseDouble(s)) return Value(*d);
            break;
        }
        case Type::Currency: {
            if (auto c = Currency::parse(s)) return Value(*c);
            break;
        }
        case Type::Bool:
            if (s == "t" || s == "1") return Value(true);
            if (s == "f" || s == "0") return Value(false);
            break;
        case Type::Date:
            if (auto d = DateTime::parse(s)) return Value(*d);
            break;
        default:
            break;
    }
    return Value(s).convert(target);
}

int Value::compare(const Value& a, const Value& b) {
    // Null sorts before every other value and equals another Null, so sorting needs no special
    // case for it.
    if (a.isNull() || b.isNull()) return a.isNull() == b.isNull() ? 0 : (a.isNull() ? -1 : 1);
    Type ta = a.type(), tb = b.type();
    // Booleans count as numbers, so True, being -1, sorts before False.
    auto numeric = [](Type t) { return t != Type::Text && t != Type::Date && t != Type::Null; };
    if (ta == Type::Text && tb == Type::Text) return compareSpanish(a.text(), b.text());
    if (ta == Type::Date && tb == Type::Date) {
        auto c = std::get<DateTime>(a.v_) <=> std::get<DateTime>(b.v_);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    if (ta == Type::Currency && tb == Type::Currency) {
        // Amounts are compared by their integer units, so large ones differing by a single unit
        // are not merged by rounding to double.
        auto x = std::get<Currency>(a.v_).units, y = std::get<Currency>(b.v_).units;
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (numeric(ta) && numeric(tb)) {
        double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    // A number against a numeric text, a date against a date text: compare as the typed side.
    try {
        // The text takes the type of the other side, so the inner call has two values of the same
        // kind and recurses no further. The conversion rounds as usual: against the Int32 12, the
        // text "12.4" becomes 12 and compares equal.
        if (ta != Type::Text && tb == Type::Text) return compare(a, b.convert(ta));
        if (ta == Type::Text && tb != Type::Text) return compare(a.convert(tb), b);
    } catch (const ConversionError&) {
    }
    // Reached when the text could not be converted, or for a date against a number: both are
    // compared in display form, where dates begin with the day and so do not sort by time.
    return compareSpanish(a.toText(), b.toText());
}

}  // namespace db
