/*
 * Turns report values into the text shown under a display mask such as "#,##0.00", "dd/mm/yyyy" or
 * "@@@@". formatMask looks at the mask to decide its kind and then sends the value to the text,
 * number or date formatter; a value that does not suit the mask comes back as its own display
 * text. Numbers travel as strings of decimal digits, so rounding and percent shifts never touch
 * binary fractions. formatField adds one step in front: text under a mask that begins with places
 * is first cut to the mask's length. The helpers keep no state between calls.
 */
#include "platform/print/Mask.h"

#include "platform/os/Text.h"

#include <array>
#include <cstdint>
#include <vector>

namespace print {

namespace {

// The pieces are views into the argument, so the caller must keep that text alive and unchanged
// while using them. A byte of the form 10xxxxxx belongs to the character before it: "é" is two
// bytes but one piece. The byte at i is taken whatever it is, so malformed text still moves the
// loop forward.
std::vector<std::string_view> codePoints(std::string_view s) {
    std::vector<std::string_view> out;
    for (std::size_t i = 0; i < s.size();) {
        std::size_t j = i + 1;
        while (j < s.size() && (static_cast<unsigned char>(s[j]) & 0xC0) == 0x80) ++j;
        out.push_back(s.substr(i, j - i));
        i = j;
    }
    return out;
}

// Splits on ";" outside quotes and escapes.
std::vector<std::string_view> sections(std::string_view mask) {
    // Quotes and backslashes stay in the pieces, because items() reads them again to tell literals
    // from codes.
    std::vector<std::string_view> out;
    std::size_t start = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < mask.size(); ++i) {
        char c = mask[i];
        if (c == '"')
            quoted = !quoted;
        else if (c == '\\' && !quoted)
            ++i;
        else if (c == ';' && !quoted) {
            out.push_back(mask.substr(start, i - start));
            start = i + 1;
        }
    }
    // The tail is added even when empty, so the result has at least one section and formatNumber
    // can use secs[0] unchecked.
    out.push_back(mask.substr(start));
    return out;
}

// A mask item: a placeholder or a literal text.
struct Item {
    char code;  // '0', '#', '.', ',', or 0 for a literal
    std::string literal;
    // Keeps a quoted "%" a plain character: formatNumberSection multiplies by 100 only for an
    // unquoted one.
    bool quoted = false;  // written in quotes or after "\": never a code
};

std::vector<Item> items(std::string_view section) {
    std::vector<Item> out;
    for (std::size_t i = 0; i < section.size(); ++i) {
        char c = section[i];
        if (c == '"') {
            std::size_t end = section.find('"', i + 1);
            // An unclosed quote takes the rest of the section as literal text.
            if (end == std::string_view::npos) end = section.size();
            out.push_back({0, std::string(section.substr(i + 1, end - i - 1)), true});
            i = end;
        } else if (c == '\\' && i + 1 < section.size()) {
            out.push_back({0, std::string(1, section[++i]), true});
        } else if (c == '0' || c == '#' || c == '.' || c == ',') {
            out.push_back({c, {}});
        } else {
            out.push_back({0, std::string(1, c)});
        }
    }
    return out;
}

// Absolute value of a number as plain decimal digits "123.456" and its sign.
struct Decimal {
    bool negative = false;
    std::string intPart;   // no leading zeros except a lone "0"
    std::string fracPart;  // as many digits as known
};

// Brings the value to text first, then cuts off the sign and splits at the point: -12.5 becomes
// negative, "12" and "5". The magnitude and the sign stay apart from here on, so formatNumber
// alone decides how a negative looks.
Decimal decimalOf(const Value& v) {
    std::string s;
    switch (v.type()) {
        case ValueType::Integer:
            s = std::to_string(v.asInteger());
            break;
        case ValueType::Currency:
            s = currencyText(v.asCurrency());
            break;
        case ValueType::Double:
            s = doubleText(v.asDouble());
            break;
        case ValueType::Bool:
            // True counts as -1, so it follows the negative path of a numeric mask.
            s = v.asBool() ? "-1" : "0";
            break;
        default:
            s = doubleText(v.toDouble());
            break;
    }
    Decimal d;
    std::size_t i = 0;
    if (!s.empty() && s[0] == '-') {
        d.negative = true;
        i = 1;
    }
    std::size_t dot = s.find('.', i);
    d.intPart = s.substr(i, dot == std::string::npos ? std::string::npos : dot - i);
    if (dot != std::string::npos) d.fracPart = s.substr(dot + 1);
    if (d.intPart.empty()) d.intPart = "0";
    return d;
}

// Rounds to `places` decimals, half away from zero, on the decimal digits.
void roundDecimal(Decimal& d, std::size_t places) {
    // Padding with zeros means that on both paths fracPart ends with exactly `places` digits,
    // which the trimming in formatNumberSection starts from.
    if (d.fracPart.size() <= places) {
        d.fracPart.append(places - d.fracPart.size(), '0');
        return;
    }
    bool up = d.fracPart[places] >= '5';
    d.fracPart.resize(places);
    if (!up) return;
    // Joining both parts lets a carry run through the point. 9.995 to 2 places: "9" and "99" give
    // "999", the carry turns it into "000", and a leading "1" makes "1000", split again as "10"
    // and "00".
    std::string digits = d.intPart + d.fracPart;
    // Signed on purpose: k reaches -1 when every digit was a 9, and that is the sign that a new
    // leading "1" is needed.
    int k = static_cast<int>(digits.size()) - 1;
    for (; k >= 0; --k) {
        if (digits[k] == '9')
            digits[k] = '0';
        else {
            ++digits[k];
            break;
        }
    }
    if (k < 0) digits.insert(digits.begin(), '1');
    d.intPart = digits.substr(0, digits.size() - places);
    d.fracPart = digits.substr(digits.size() - places);
}

bool allZero(const Decimal& d) {
    for (char c : d.intPart)
        if (c != '0') return false;
    for (char c : d.fracPart)
        if (c != '0') return false;
    return true;
}

// A "%" in the mask shows the value times 100, shifted exactly on its digits.
void timesHundred(Decimal& d) {
    // Two zeros are added so there are always two digits to move. 0.125 gives "12500": "12" joins
    // the integer part as "012", "500" remains, and the leading zero is then dropped, leaving
    // 12.500.
    std::string frac = d.fracPart + "00";
    d.intPart += frac.substr(0, 2);
    d.fracPart = frac.substr(2);
    std::size_t nz = d.intPart.find_first_not_of('0');
    d.intPart = nz == std::string::npos ? "0" : d.intPart.substr(nz);
}

// Takes a magnitude without its sign. The outermost digit places split the section in three:
// literals before `first`, the number itself, and literals after it. The percent shift must come
// before rounding, or 0.125 under "0.0%" would lose its digits instead of giving "12.5%".
std::string formatNumberSection(Decimal d, std::string_view section) {
    std::vector<Item> it = items(section);
    for (const Item& x : it)
        if (x.code == 0 && !x.quoted && x.literal == "%") {
            timesHundred(d);
            break;
        }
    int first = -1, last = -1, dot = -1;
    for (int i = 0; i < static_cast<int>(it.size()); ++i) {
        char c = it[i].code;
        if (c == '0' || c == '#') {
            if (first < 0) first = i;
            last = i;
        } else if (c == '.' && dot < 0) {
            dot = i;
        }
    }
    if (first < 0) {  // no digit places: the literals alone
        std::string out;
        for (auto& x : it) out += x.code ? std::string(1, x.code) : x.literal;
        return out;
    }
    int intEnd = dot >= 0 ? dot : last + 1;  // items [first, intEnd) are the integer portion
    // Each "0" in the integer portion forces a digit, while "#" forces none: 7 under "000" gives
    // "007", under "###" just "7".
    std::size_t minInt = 0;
    bool grouping = false;
    for (int i = first; i < intEnd; ++i) {
        if (it[i].code == '0') ++minInt;
        if (it[i].code == ',') grouping = true;
    }
    // `places` is the most decimals shown and minFrac the fewest, set by the last "0" after the
    // point. Under "0.0#", 2.5 stays "2.5" and 2 becomes "2.0".
    std::size_t places = 0, minFrac = 0;
    if (dot >= 0)
        for (int i = dot + 1; i <= last; ++i) {
            if (it[i].code == '0' || it[i].code == '#') ++places;
            if (it[i].code == '0') minFrac = places;
        }
    roundDecimal(d, places);
    while (d.fracPart.size() > minFrac && d.fracPart.back() == '0') d.fracPart.pop_back();
    std::string digits = d.intPart;
    // Without a "0" before the point a zero integer part disappears: 0.5 under "#.00" gives ".50".
    if (digits == "0" && minInt == 0) digits.clear();
    if (digits.size() < minInt) digits.insert(0, minInt - digits.size(), '0');

    std::string intText;
    bool innerLiterals = false;
    for (int i = first; i < intEnd; ++i)
        if (it[i].code == 0) innerLiterals = true;
    if (grouping || !innerLiterals) {
        if (grouping) {
            // One comma anywhere in the integer portion turns on grouping by threes; its position
            // does not matter. In "1234567" a comma goes in where 6 and 3 digits remain, giving
            // "1,234,567".
            for (std::size_t i = 0; i < digits.size(); ++i) {
                if (i > 0 && (digits.size() - i) % 3 == 0) intText += ',';
                intText += digits[i];
            }
        } else {
            intText = digits;
        }
    } else {
        // Literals among the digit places ("000-0000") stay where they stand, counted from the right.
        std::string rev;
        int k = static_cast<int>(digits.size()) - 1;
        // Walks right to left, using one digit per place. 5551234 under "000-0000" gives
        // "555-1234". A literal is written only while digits remain, so 1234 under "###-####" is
        // "1234" with no stray dash.
        for (int i = intEnd - 1; i >= first; --i) {
            const Item& x = it[i];
            if (x.code == '0' || x.code == '#') {
                if (k >= 0) rev.insert(0, 1, digits[k--]);
            } else if (x.code == 0 && k >= 0) {
                rev.insert(0, x.literal);
            }
        }
        // Digits beyond the places are never lost: 15551234 under "000-0000" gives "1555-1234".
        if (k >= 0) rev.insert(0, digits.substr(0, k + 1));
        intText = rev;
    }

    std::string out;
    for (int i = 0; i < first; ++i) out += it[i].code ? std::string(1, it[i].code) : it[i].literal;
    out += intText;
    if (dot >= 0) {
        // The point appears whenever the mask has one, even with no decimals left: 5 under "0.##"
        // gives "5.".
        out += '.';
        out += d.fracPart;
        for (int i = dot + 1; i <= last; ++i)
            if (it[i].code == 0) out += it[i].literal;
    }
    // Starts after the later of the two, since in "0." the point stands after the last digit place
    // and would otherwise be written twice.
    for (int i = std::max(last, dot) + 1; i < static_cast<int>(it.size()); ++i)
        out += it[i].code ? std::string(1, it[i].code) : it[i].literal;
    return out;
}

std::string formatNumber(const Value& v, std::string_view mask) {
    std::vector<std::string_view> secs = sections(mask);
    Decimal d = decimalOf(v);
    // A minus sign on a zero value is ignored, so it takes the zero section or prints unsigned.
    bool negative = d.negative && !allZero(d);
    d.negative = false;
    // The second section must write its own sign, as none is added here: -5 under "0;(0)" gives
    // "(5)".
    if (negative && secs.size() >= 2) return formatNumberSection(d, secs[1]);
    // The test is on the value before rounding: 0.001 under a three-section mask still uses the
    // first section, however few decimals that shows.
    if (!negative && secs.size() >= 3 && allZero(d)) return formatNumberSection(d, secs[2]);
    std::string out = formatNumberSection(d, secs[0]);
    if (negative) {
        // The sign goes only in front of a result that still shows a non-zero digit.
        bool nonZero = false;
        for (char c : out)
            if (c >= '1' && c <= '9') nonZero = true;
        if (nonZero) out.insert(0, "-");
    }
    return out;
}

// Fills the "@" places from the right by default and from the left with "!": "ab" under "@@@@"
// gives two spaces and "ab", under "!@@@@" "ab" and two spaces. The marks "!", "<" and ">" act
// wherever they stand in the mask and are not printed.
std::string formatText(std::string_view text, std::string_view mask) {
    bool leftFill = false;
    int caseMode = 0;
    std::vector<std::string> pattern;  // "@" placeholders or literals
    for (std::string_view cp : codePoints(mask)) {
        if (cp == "!")
            leftFill = true;
        else if (cp == "<")
            caseMode = -1;
        else if (cp == ">")
            caseMode = 1;
        else
            pattern.emplace_back(cp);
    }
    std::string t(text);
    if (caseMode != 0)
        for (char& c : t) {
            if (caseMode > 0 && c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
            if (caseMode < 0 && c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
        }
    std::vector<std::string_view> chars = codePoints(t);
    std::size_t slots = 0;
    for (auto& p : pattern)
        if (p == "@") ++slots;
    if (slots == 0) return t;
    std::vector<std::string> fill(slots, " ");
    std::string overflow;  // characters beyond the places: before them, or after them with "!"
    // Surplus characters are kept, not cut. "12345" under "@@-@@" has one extra: it goes before
    // the first place, giving "123-45", or after the last with "!", giving "12-345".
    std::size_t extra = chars.size() > slots ? chars.size() - slots : 0;
    std::size_t used = chars.size() - extra;
    if (leftFill) {
        for (std::size_t i = 0; i < used; ++i) fill[i] = std::string(chars[i]);
        for (std::size_t i = used; i < chars.size(); ++i) overflow += chars[i];
    } else {
        for (std::size_t i = 0; i < extra; ++i) overflow += chars[i];
        for (std::size_t i = 0; i < used; ++i) fill[slots - used + i] = std::string(chars[extra + i]);
    }
    std::string out;
    std::size_t k = 0;
    for (auto& p : pattern) {
        if (p != "@") {
            out += p;
            continue;
        }
        if (k == 0 && !leftFill) out += overflow;
        out += fill[k++];
        if (k == slots && leftFill) out += overflow;
    }
    return out;
}

// Date parts from ISO text; false when the text is not a date.
struct DateParts {
    int y = 0, m = 0, d = 0, hh = 0, nn = 0, ss = 0;
};

// Accepts eight plain digits, or yyyy-mm-dd with an optional time after a space or "T". Callers
// should use p only on true, since parts read before a failure stay in it.
bool parseIso(std::string_view s, DateParts& p) {
    auto num = [&](std::size_t pos, std::size_t len, int& out) {
        if (pos + len > s.size()) return false;
        int v = 0;
        for (std::size_t i = pos; i < pos + len; ++i) {
            if (s[i] < '0' || s[i] > '9') return false;
            v = v * 10 + (s[i] - '0');
        }
        // Written only once all the digits have passed, so an unreadable hour, minute or second
        // stays 0 and the date is still accepted.
        out = v;
        return true;
    };
    if (s.size() == 8 && num(0, 4, p.y) && num(4, 2, p.m) && num(6, 2, p.d)) return true;  // yyyymmdd
    if (!num(0, 4, p.y) || s.size() < 10 || s[4] != '-' || !num(5, 2, p.m) || s[7] != '-' || !num(8, 2, p.d))
        return false;
    if (s.size() >= 16 && (s[10] == ' ' || s[10] == 'T')) {
        num(11, 2, p.hh);
        num(14, 2, p.nn);
        if (s.size() >= 19) num(17, 2, p.ss);
    }
    return p.m >= 1 && p.m <= 12 && p.d >= 1 && p.d <= 31;
}

// The month indexes the table, so it must be 1 to 12. January and February count in the previous
// year, which puts the leap day at the year's end. For 2024-03-15: 2024 + 506 - 20 + 5 + 2 + 15 =
// 2532, and 2532 % 7 = 5, Friday.
int weekday(int y, int m, int d) {  // 0 = Sunday
    static const int t[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    if (m < 3) y -= 1;
    return (y + y / 4 - y / 100 + y / 400 + t[m - 1] + d) % 7;
}

constexpr std::array<const char*, 12> kMonths = {"enero",      "febrero", "marzo",     "abril",
                                                 "mayo",       "junio",   "julio",     "agosto",
                                                 "septiembre", "octubre", "noviembre", "diciembre"};
constexpr std::array<const char*, 7> kDays = {"domingo", "lunes",   "martes", "miércoles",
                                              "jueves",  "viernes", "sábado"};

std::string two(int v) {
    return (v < 10 ? "0" : "") + std::to_string(v);
}

std::string formatDate(const DateParts& p, std::string_view mask) {
    std::string out;
    // Lets "m" mean minutes after an hour: in "dd/mm/yyyy hh:mm" the first "mm" is the month, the
    // second the minutes. Separators leave it set; the next "m" run clears it.
    bool afterHour = false;
    for (std::size_t i = 0; i < mask.size();) {
        char c = mask[i];
        char lc = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
        // Counts equal letters, ignoring case; the length of the run picks the form, from a bare
        // number to a padded one or a name.
        std::size_t run = 1;
        while (i + run < mask.size()) {
            char n = mask[i + run];
            if ((n >= 'A' && n <= 'Z' ? n + 32 : n) != lc) break;
            ++run;
        }
        if (c == '"') {
            std::size_t end = mask.find('"', i + 1);
            if (end == std::string_view::npos) end = mask.size();
            out += mask.substr(i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        if (c == '\\' && i + 1 < mask.size()) {
            out += mask[i + 1];
            i += 2;
            continue;
        }
        switch (lc) {
            case 'd':
                if (run == 1)
                    out += std::to_string(p.d);
                else if (run == 2)
                    out += two(p.d);
                else if (run == 3)
                    out += std::string(kDays[weekday(p.y, p.m, p.d)]).substr(0, 3);
                else
                    out += kDays[weekday(p.y, p.m, p.d)];
                break;
            case 'm':
                if (afterHour && run <= 2)
                    out += run == 1 ? std::to_string(p.nn) : two(p.nn);
                else if (run == 1)
                    out += std::to_string(p.m);
                else if (run == 2)
                    out += two(p.m);
                else if (run == 3)
                    out += std::string(kMonths[p.m - 1]).substr(0, 3);
                else
                    out += kMonths[p.m - 1];
                afterHour = false;
                break;
            case 'y':
                if (run <= 2)
                    out += two(p.y % 100);
                else
                    out += std::to_string(p.y);
                break;
            case 'h':
                out += run == 1 ? std::to_string(p.hh) : two(p.hh);
                afterHour = true;
                break;
            case 'n':
                out += run == 1 ? std::to_string(p.nn) : two(p.nn);
                break;
            case 's':
                out += run == 1 ? std::to_string(p.ss) : two(p.ss);
                break;
            default:
                out.append(mask.substr(i, run));
                break;
        }
        i += run;
    }
    return out;
}

enum class MaskKind { Text, Number, Date, Literal };

// An "@" decides at once; otherwise a digit place outranks date letters, because plain words
// contain them: "0 unidades" has d, n and s but is a numeric mask. Quoted and escaped characters
// do not count.
MaskKind kindOf(std::string_view mask) {
    bool quoted = false;
    bool number = false, date = false;
    for (std::size_t i = 0; i < mask.size(); ++i) {
        char c = mask[i];
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (c == '\\') {
            ++i;
            continue;
        }
        if (c == '@') return MaskKind::Text;
        if (c == '0' || c == '#') number = true;
        char lc = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
        if (lc == 'd' || lc == 'm' || lc == 'y' || lc == 'h' || lc == 'n' || lc == 's') date = true;
    }
    if (number) return MaskKind::Number;
    if (date) return MaskKind::Date;
    return MaskKind::Literal;
}

}  // namespace

std::string formatMask(const Value& value, std::string_view mask) {
    if (value.isNull()) return {};
    if (mask.empty()) return value.display();
    switch (kindOf(mask)) {
        case MaskKind::Text:
            return formatText(value.display(), mask);
        case MaskKind::Number: {
            if (value.type() == ValueType::Text) {
                Currency c;
                // parseCurrency serves only as a test that the text is a number; its result is not
                // used. Other text is returned unchanged, with no mask applied.
                if (!parseCurrency(value.asText(), c)) return value.asText();
                return formatNumber(Value::real(value.toDouble()), mask);
            }
            if (value.type() == ValueType::Date) return value.display();
            return formatNumber(value, mask);
        }
        case MaskKind::Date: {
            DateParts p;
            std::string_view iso;
            if (value.type() == ValueType::Date)
                iso = value.asDate().iso;
            else if (value.type() == ValueType::Text)
                iso = value.asText();
            // Values that are neither dates nor text leave iso empty and so fall back to their
            // display text here.
            if (iso.empty() || !parseIso(iso, p)) return value.display();
            return formatDate(p, mask);
        }
        case MaskKind::Literal:
            break;
    }
    return value.display();
}

std::string cutToMask(std::string_view text, std::string_view mask) {
    std::size_t keep;
    // The length counts the whole mask, literals included, and leaves out only a leading "!".
    // Under "@@@", "abcdef" is cut to "abc".
    if (!mask.empty() && mask[0] == '@')
        keep = os::utf8Length(mask);
    else if (mask.size() >= 2 && mask[0] == '!' && mask[1] == '@')
        keep = os::utf8Length(mask) - 1;
    else
        return std::string(text);
    std::vector<std::string_view> cps = codePoints(text);
    std::string out;
    for (std::size_t i = 0; i < cps.size() && i < keep; ++i) out += cps[i];
    return out;
}

// Cuts Text values only. A number such as 12345 under "@@@" goes straight to formatMask, where the
// surplus characters are kept and it prints whole.
std::string formatField(const Value& value, std::string_view mask) {
    if (value.type() == ValueType::Text && !mask.empty() &&
        (mask[0] == '@' || (mask[0] == '!' && mask.size() > 1 && mask[1] == '@')))
        return formatMask(Value::text(cutToMask(value.asText(), mask)), mask);
    return formatMask(value, mask);
}

}  // namespace print
