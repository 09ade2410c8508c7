/*
 * Holds the text logic of the entry boxes: UTF-8 conversion, input masks, number texts handled as
 * decimal strings, and the editing itself. An Edit keeps the entered characters in chars_, without
 * mask literals or thousands commas of its own making, and text() builds the display form from
 * them. Keys and setters prepare a new character string and pass it to store(), which announces a
 * change just when the characters differ. Numbers are read into one canonical form first, then
 * compared, stored or formatted from it, so no floating point is involved.
 */
#include "platform/ui/Edit.h"

#include "platform/ui/AmountText.h"
#include "platform/ui/Form.h"
#include "platform/ui/NumberInput.h"

#include <algorithm>
#include <cctype>

namespace ui {

// ---- UTF-8 ---------------------------------------------------------------------------------

std::u32string toU32(const std::string& s) {
    // The lead byte gives the top bits and the count of bytes to follow, and each following byte
    // adds six bits. For C3 A9 the lead leaves 3, and 3 << 6 | 0x29 gives 0xE9.
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        char32_t cp = c;
        int extra = 0;
        if (c >= 0xF0)
            cp = c & 0x07, extra = 3;
        else if (c >= 0xE0)
            cp = c & 0x0F, extra = 2;
        else if (c >= 0xC0)
            cp = c & 0x1F, extra = 1;
        ++i;
        // The size test ends a sequence that the text cuts short, so the loop never reads past the
        // end.
        for (int k = 0; k < extra && i < s.size(); ++k, ++i)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
        out += cp;
    }
    return out;
}

// Each range takes the shortest encoding that holds the value: 0xE9 is below 0x800 and becomes the
// two bytes C3 A9.
std::string toUtf8(char32_t cp) {
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

std::string toUtf8(const std::u32string& text) {
    std::string out;
    for (char32_t c : text) out += toUtf8(c);
    return out;
}

namespace {

bool isDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}
// Letters of the languages the program is used in: ASCII and Latin-1 letters.
bool isLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') ||
           (c >= 0xC0 && c <= 0xFF && c != 0xD7 && c != 0xF7);
}
// Subtracting 32 works for ASCII and for the Latin-1 letters alike, 0xE9 becoming 0xC9. 0xFF stays
// as it is because its capital lies outside Latin-1, and 0xF7 is a sign, not a letter.
char32_t upper(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 32;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    return c;
}

}  // namespace

// ---- Mask ----------------------------------------------------------------------------------

Mask::Mask(const std::string& pattern) : pattern_(pattern) {
    // Builds two views of the pattern: slots_ has one entry per shown position, with kind 0 for a
    // literal, while inputKinds_ lists just the positions that take input. "##/##/####" gives ten
    // slots and eight input kinds.
    std::u32string p = toU32(pattern);
    for (size_t i = 0; i < p.size(); ++i) {
        char32_t c = p[i];
        // A backslash makes the next character a literal even when it is a mask symbol. A
        // backslash at the very end has nothing to escape and falls through as a literal itself.
        if (c == U'\\' && i + 1 < p.size()) {
            slots_.push_back({0, p[++i]});
        } else if (c == U'#' || c == U'9' || c == U'?' || c == U'A' || c == U'N' || c == U'U' || c == U'&') {
            slots_.push_back({static_cast<char>(c), 0});
            inputKinds_ += static_cast<char>(c);
        } else {
            if (i + 1 < p.size() && p[i + 1] == c) ++i;  // a doubled literal stands for one
            slots_.push_back({0, c});
        }
    }
}

int Mask::slotCount() const {
    return static_cast<int>(inputKinds_.size());
}

// Returns the character to store, which may differ from the one typed, or 0 for a refusal. The
// slot counts input positions only, so in "##/##/####" slot 2 is the first digit after the first
// slash.
char32_t Mask::accept(int slot, char32_t ch) const {
    if (slot < 0 || static_cast<size_t>(slot) >= inputKinds_.size()) return 0;
    switch (inputKinds_[static_cast<size_t>(slot)]) {
        case '#':
        case '9':
            return isDigit(ch) ? ch : 0;
        case '?':
            return isLetter(ch) ? ch : 0;
        case 'A':
        case 'N':
            return isLetter(ch) || isDigit(ch) ? ch : 0;
        case 'U':
            return isLetter(ch) || isDigit(ch) ? upper(ch) : 0;
        case '&':
            return ch >= 32 ? ch : 0;
    }
    return 0;
}

std::string Mask::format(const std::u32string& chars, char32_t prompt) const {
    // With nothing entered the result is empty, not a row of prompts and literals.
    if (chars.empty()) return "";
    std::u32string out;
    size_t n = 0;
    // Input positions beyond the given characters show the prompt: "12" in "##/##/####" with
    // prompt '_' gives "12/__/____".
    for (const Slot& s : slots_) out += s.kind == 0 ? s.literal : (n < chars.size() ? chars[n++] : prompt);
    return toUtf8(out);
}

// Reads text in two ways. Text that matches the mask position by position keeps its gaps; other
// text is taken as a plain run of characters to pour into the input positions.
std::u32string Mask::parse(const std::string& text, char32_t prompt) const {
    std::u32string t = toU32(text);
    std::u32string out;
    // Laid out as the mask: same length with every literal in place.
    bool laidOut = t.size() == slots_.size();
    for (size_t i = 0; laidOut && i < t.size(); ++i)
        if (slots_[i].kind == 0 && slots_[i].literal != t[i]) laidOut = false;
    if (laidOut) {
        int slot = 0;
        std::u32string filled;
        for (size_t i = 0; i < t.size(); ++i) {
            if (slots_[i].kind == 0) continue;
            // A refused character counts as an unfilled position, so the characters after it keep
            // their places. With prompt '_', "12/__/2024" yields "12__2024".
            char32_t c = t[i] == prompt ? 0 : accept(slot, t[i]);
            ++slot;
            filled += c ? c : prompt;
        }
        // Unfilled positions at the end are dropped; inside, they stay as prompts.
        while (!filled.empty() && filled.back() == prompt) filled.pop_back();
        return filled;
    }
    const auto slots = static_cast<size_t>(slotCount());
    // Here a refused character is skipped without using up a position, so separators that differ
    // from the mask drop out: "1-2-2024" in a digit mask yields "122024".
    for (char32_t c : t) {
        if (out.size() >= slots) break;
        if (char32_t a = accept(static_cast<int>(out.size()), c)) out += a;
    }
    return out;
}

// ---- Numbers -------------------------------------------------------------------------------

namespace {

// Walks a number text; its whole and decimal digits go to `digits` and `frac` when given. False when
// the text holds no number.
bool scanNumber(std::string_view text, std::string* digits, std::string* frac, bool& negative) {
    bool point = false, any = false;
    negative = false;
    for (char c : text) {
        if (c == '-' && !any && !negative)
            negative = true;
        else if (c == '.' && !point)
            point = true;
        else if (c >= '0' && c <= '9') {
            any = true;
            if (std::string* to = point ? frac : digits) *to += c;
        } else if (c == ',' || c == ' ' || c == '$' || c == '+') {
            continue;
        } else {
            return false;
        }
    }
    return any;
}

}  // namespace

// Both output strings are null because only the verdict matters; scanNumber then checks the
// characters without collecting digits.
bool isNumber(std::string_view text) {
    bool negative = false;
    return isCanonicalNumber(text) || scanNumber(text, nullptr, nullptr, negative);
}

// An optional minus, the whole digits without leading zeros ("0" alone), and a fraction without
// trailing zeros; never "-0".
bool isCanonicalNumber(std::string_view text) {
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) ++i;
    const auto digit = [&](std::size_t at) { return at < text.size() && text[at] >= '0' && text[at] <= '9'; };
    if (!digit(i)) return false;
    // A leading zero must be the whole integer part, so "007" stops at its second digit and fails
    // the test for a point below.
    const bool zero = text[i] == '0';
    if (zero) {
        ++i;
    } else {
        while (digit(i)) ++i;
    }
    if (i == text.size()) return !(zero && negative);
    if (text[i] != '.' || !digit(i + 1)) return false;
    for (++i; digit(i); ++i) {
    }
    // The text must end right after the decimals, and the last of them may not be zero: "1.5"
    // passes, "1.50" and "1.5x" do not.
    return i == text.size() && text.back() != '0';
}

// The walk of scanNumber written straight into the result, without leading zeros: every number a grid
// cell takes passes here, thousands of them in a document's load.
std::string canonicalNumber(const std::string& text) {
    // Text already in canonical form is returned unchanged, which skips the rebuild. Otherwise the
    // result is canonical, or empty when the text holds no number.
    if (isCanonicalNumber(text)) return text;
    std::string out;
    out.reserve(text.size() + 2);
    bool point = false, any = false, negative = false;
    std::size_t dot = std::string::npos;
    for (char c : text) {
        if (c == '-' && !any && !negative) {
            negative = true;
        } else if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            any = true;
            if (point) {
                // The point is written only once a decimal follows it, so "5." ends up as "5"
                // without later repair.
                if (dot == std::string::npos) {
                    dot = out.size();
                    out += '.';
                }
                out += c;
            } else if (c != '0' || !out.empty()) {
                // Zeros are dropped until the first other digit is written. "-007.50" gives "7.50"
                // here, then "7.5", and the sign is put in front at the end.
                out += c;
            }
        } else if (c != ',' && c != ' ' && c != '$' && c != '+') {
            return "";
        }
    }
    if (!any) return "";
    if (dot != std::string::npos) {
        while (out.size() > dot + 1 && out.back() == '0') out.pop_back();
        // If all decimals were zeros, the point goes too: "3.00" shrinks to "3." and then to "3".
        if (out.size() == dot + 1) out.pop_back();
    }
    // Skipped zeros can leave nothing or a bare fraction; "000" becomes "0" and ".5" becomes
    // "0.5". This must come before the sign, which tests for "0" so that "-0.00" yields "0".
    if (out.empty() || out.front() == '.') out.insert(out.begin(), '0');
    if (negative && out != "0") out.insert(out.begin(), '-');
    return out;
}

namespace {

// Commas of a text with a point at `point`: each one after a digit and before exactly three digits,
// all of them before the point.
bool groupedByThrees(const std::string& text, std::size_t point) {
    for (std::size_t c = text.find(','); c != std::string::npos; c = text.find(',', c + 1)) {
        if (c > point || c == 0 || text[c - 1] < '0' || text[c - 1] > '9') return false;
        std::size_t end = c + 1;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
        // The digit run after a comma must end at the point or at another comma. In "1,234.5" the
        // run is 234 and ends at the point; "1,23.5" fails on its length.
        if (end - c - 1 != 3 || (end != point && (end >= text.size() || text[end] != ','))) return false;
    }
    return true;
}

}  // namespace

// Decides what a comma means before canonicalNumber, which would simply skip it. The result is
// canonical, or empty when the text is no number or its commas fit neither reading.
std::string numberInput(const std::string& text) {
    if (isCanonicalNumber(text)) return text;  // the usual input: a number as the database gives it
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos) return canonicalNumber(text);
    const std::size_t point = text.find('.');
    if (point == std::string::npos) {
        // Without a point a single comma is the decimal sign, so "1,5" reads as 1.5 and "1,234" as
        // 1.234. Two or more commas and no point are refused as ambiguous.
        if (text.find(',', comma + 1) != std::string::npos) return "";
        std::string decimal = text;
        decimal[comma] = '.';
        return canonicalNumber(decimal);
    }
    // With a point present the commas can only group: "1,234.5" gives "1234.5", while "1.234,5"
    // has its comma after the point and gives an empty result.
    return groupedByThrees(text, point) ? canonicalNumber(text) : "";
}

// Works on the digits as text, so length and precision are not limited by a numeric type. The
// input must be canonical; empty input stays empty, and negative decimals count as 0.
std::string formatNumber(const std::string& canonical, int decimals, bool thousands) {
    if (canonical.empty()) return "";
    bool negative = canonical[0] == '-';
    std::string body = negative ? canonical.substr(1) : canonical;
    size_t dot = body.find('.');
    std::string whole = body.substr(0, dot);
    std::string frac = dot == std::string::npos ? "" : body.substr(dot + 1);
    if (decimals < 0) decimals = 0;
    if (static_cast<int>(frac.size()) > decimals) {
        // Only the first dropped digit decides. For "2.675" at two decimals it is 5, so 267
        // becomes 268 and the result is "2.68".
        bool roundUp = frac[static_cast<size_t>(decimals)] >= '5';  // half away from zero
        frac.resize(static_cast<size_t>(decimals));
        if (roundUp) {
            std::string all = whole + frac;
            int i = static_cast<int>(all.size()) - 1;
            for (; i >= 0; --i) {
                if (all[static_cast<size_t>(i)] == '9') {
                    all[static_cast<size_t>(i)] = '0';
                } else {
                    ++all[static_cast<size_t>(i)];
                    break;
                }
            }
            // The carry ran through all the digits. "9.995" at two decimals turns 999 into 000,
            // then into 1000, which splits into "10" and "00".
            if (i < 0) all = "1" + all;
            // The fraction keeps its length through the rounding, so the split is counted from the
            // right; a longer whole part after a carry does no harm.
            whole = all.substr(0, all.size() - frac.size());
            frac = all.substr(all.size() - frac.size());
        }
    }
    while (static_cast<int>(frac.size()) < decimals) frac += '0';
    if (thousands) {
        std::string grouped;
        int count = 0;
        for (int i = static_cast<int>(whole.size()) - 1; i >= 0; --i) {
            grouped.insert(grouped.begin(), whole[static_cast<size_t>(i)]);
            // The test on i keeps a comma from landing in front of the first digit: "123456"
            // becomes "123,456", not ",123,456".
            if (++count % 3 == 0 && i > 0) grouped.insert(grouped.begin(), ',');
        }
        whole = grouped;
    }
    std::string out = whole + (decimals > 0 ? "." + frac : "");
    // A value that rounds to zero loses its minus: "-0.004" at two decimals shows as "0.00".
    bool zero = out.find_first_not_of("0.,") == std::string::npos;
    return negative && !zero ? "-" + out : out;
}

// Shows at least two decimals when more are kept. With four kept, "1234.5" is formatted as
// "1,234.5000" and trimmed to "1,234.50", while "1.2345" keeps all four.
std::string amountNumber(const std::string& canonical, int keptDecimals) {
    constexpr int kShown = 2;
    if (keptDecimals <= kShown) return formatNumber(canonical, keptDecimals, true);
    std::string out = formatNumber(canonical, keptDecimals, true);
    // The kept decimals past the second that are zero say nothing: they go.
    const std::size_t point = out.find('.');
    // With more than two decimals asked for, only an empty number comes back without a point.
    if (point == std::string::npos) return out;
    std::size_t keep = out.size();
    while (keep > point + 1 + kShown && out[keep - 1] == '0') --keep;
    out.resize(keep);
    return out;
}

// Stricter about form than isNumber: commas must group by threes, and a point needs decimals after
// it. "1,234.50" and ".5" pass; "12,34", "5." and "$5" do not.
bool isNumberText(std::string_view text) {
    std::size_t i = 0, n = text.size();
    while (i < n && text[i] == ' ') ++i;
    while (n > i && text[n - 1] == ' ') --n;
    if (i < n && text[i] == '-') ++i;
    const std::size_t wholeFrom = i;
    int group = -1;  // digits since the last comma; -1 before any comma
    bool digits = false;
    for (; i < n && text[i] != '.'; ++i) {
        if (text[i] == ',') {
            // The first comma needs one to three digits before it, and each later comma exactly
            // three since the one before.
            if (!digits || (group >= 0 && group != 3) || (group < 0 && i - wholeFrom > 3)) return false;
            group = 0;
        } else if (text[i] >= '0' && text[i] <= '9') {
            digits = true;
            if (group >= 0) ++group;
        } else {
            return false;
        }
    }
    // The last group has no comma after it to check it, so its length is tested here.
    if (group >= 0 && group != 3) return false;
    if (i < n) {  // the point and the decimals
        if (++i == n) return false;
        for (; i < n; ++i)
            if (text[i] < '0' || text[i] > '9') return false;
        digits = true;
    }
    return digits;
}

// Returns -1, 0 or 1 by value. Text that holds no number counts as zero, so callers that must tell
// the two apart have to check first.
int compareNumbers(const std::string& a, const std::string& b) {
    std::string x = canonicalNumber(a), y = canonicalNumber(b);
    if (x.empty()) x = "0";
    if (y.empty()) y = "0";
    bool nx = x[0] == '-', ny = y[0] == '-';
    // Canonical text has no "-0", so different signs alone settle the order.
    if (nx != ny) return nx ? -1 : 1;
    auto magnitude = [](const std::string& s) {
        std::string body = s[0] == '-' ? s.substr(1) : s;
        size_t dot = body.find('.');
        return std::make_pair(body.substr(0, dot),
                              dot == std::string::npos ? std::string() : body.substr(dot + 1));
    };
    auto [wx, fx] = magnitude(x);
    auto [wy, fy] = magnitude(y);
    int cmp = 0;
    if (wx.size() != wy.size())
        cmp = wx.size() < wy.size() ? -1 : 1;
    else if (wx != wy)
        cmp = wx < wy ? -1 : 1;
    else {
        // Whole parts have no leading zeros, so the longer one is larger and equal lengths compare
        // as text. Fractions must be padded first: 1.5 against 1.25 compares "50" with "25".
        size_t n = std::max(fx.size(), fy.size());
        fx.resize(n, '0');
        fy.resize(n, '0');
        cmp = fx == fy ? 0 : (fx < fy ? -1 : 1);
    }
    // Only magnitudes were compared, so the order turns round for two negative numbers.
    return nx ? -cmp : cmp;
}

// ---- Edit ----------------------------------------------------------------------------------

Edit::Edit(Form& form, std::string name, Kind kind) : Control(form, std::move(name), kind) {}

bool Edit::isNumber() const {
    return kind() == Kind::Integer || kind() == Kind::Decimal || kind() == Kind::Currency;
}

std::string Edit::text() const {
    if (isMasked()) return mask_.format(chars_);
    if (isNumber() && thousands_) {
        std::string raw = toUtf8(chars_);
        std::string canon = canonicalNumber(raw);
        // A half-typed entry such as "-" is no number yet and is shown as it stands.
        if (canon.empty()) return raw;
        size_t dot = raw.find('.');
        // Uses the decimals present in the entry, not decimals_, so a typed "1234.50" shows as
        // "1,234.50" and its last zero doesn't vanish while typing.
        int shownDecimals = dot == std::string::npos ? 0 : static_cast<int>(raw.size() - dot - 1);
        std::string out = formatNumber(canon, shownDecimals, true);
        // Formatting with no decimals drops a point just typed; it is put back so that "1234."
        // shows as "1,234.".
        if (dot != std::string::npos && shownDecimals == 0) out += ".";
        return out;
    }
    return toUtf8(chars_);
}

// The common way to replace chars_. The caret goes to the end and the selection by anchor is
// cleared even when the characters are equal, but onChange runs only on a real difference.
// replacePending_ is left to the callers.
void Edit::store(std::u32string chars) {
    caret_ = anchor_ = -1;
    if (chars == chars_) return;
    chars_ = std::move(chars);
    changed();
    if (onChange) onChange();
}

void Edit::selectAll() {
    replacePending_ = true;
    caret_ = anchor_ = -1;
    changed();
}

// Gives the selection as an ordered half-open range. replacePending_ means everything is selected
// and outranks the anchor; a negative anchor means no selection, so both ends equal the caret.
std::pair<int, int> Edit::selected() const {
    int n = static_cast<int>(chars_.size());
    if (replacePending_) return {0, n};
    if (anchor_ < 0) return {caret(), caret()};
    return {std::min(anchor_, caret()), std::max(anchor_, caret())};
}

void Edit::setCaret(int position, bool extend) {
    int n = static_cast<int>(chars_.size());
    position = std::clamp(position, 0, n);
    int anchor = -1;
    // Extending keeps an existing anchor or drops one at the old caret. When everything was
    // selected there is no anchor, so the end opposite the new position is used: moving to 4 in
    // five characters leaves 0 to 4 selected.
    if (extend) anchor = replacePending_ ? (position == 0 ? n : 0) : (anchor_ >= 0 ? anchor_ : caret());
    replacePending_ = false;
    // -1 stands for the end of the text, so the caret stays at the end when the text grows.
    caret_ = position == n ? -1 : position;
    anchor_ = anchor == position ? -1 : anchor;
    changed();
}

void Edit::replaceSelection(const std::u32string& with) {
    auto [from, to] = selected();
    std::u32string next = chars_;
    next.replace(static_cast<size_t>(from), static_cast<size_t>(to - from), with);
    replacePending_ = false;
    store(std::move(next));
    // The caret is set after store(), which has just moved it to the end. While onChange runs, the
    // caret is therefore still at the end.
    int caret = from + static_cast<int>(with.size());
    caret_ = caret >= static_cast<int>(chars_.size()) ? -1 : caret;
    changed();
}

int Edit::caretPosition() const {
    return showsCharacters() ? caret() : static_cast<int>(toU32(text()).size());
}

int Edit::selectionStart() const {
    if (showsCharacters()) return selected().first;
    return replacePending_ ? 0 : caretPosition();
}

// When the shown text differs from the characters, positions count the shown text, literals and
// commas included, and the selection is all or nothing.
int Edit::selectionLength() const {
    if (showsCharacters()) {
        auto [from, to] = selected();
        return to - from;
    }
    return replacePending_ ? static_cast<int>(toU32(text()).size()) : 0;
}

bool Edit::acceptsNumberText(const std::u32string& candidate) const {
    std::string s = toUtf8(candidate);
    // An empty entry is fine, and a lone minus is allowed as a beginning only if the minimum
    // permits negative numbers or is not set.
    if (s.empty() || s == "-") return s.empty() || min_.empty() || compareNumbers(min_, "0") < 0;
    size_t dot = s.find('.');
    if (dot != std::string::npos && (decimals_ == 0 || static_cast<int>(s.size() - dot - 1) > decimals_))
        return false;
    std::string canon = canonicalNumber(s);
    if (canon.empty()) return false;
    // Out of range only when no further typing can bring it back: above the maximum while
    // positive, below the minimum while negative.
    if (!max_.empty() && canon[0] != '-' && compareNumbers(canon, max_) > 0) return false;
    if (!min_.empty() && canon[0] == '-' && compareNumbers(canon, min_) < 0) return false;
    return true;
}

void Edit::setText(const std::string& text) {
    if (isMasked()) {
        store(mask_.parse(text));
        return;
    }
    if (isNumber()) {
        // Text set by the program goes through numberInput, so with two decimals "1,5" is stored
        // as "1.50". Blank text empties the box, and unreadable text is stored as given. The range
        // is not checked here.
        std::string canon = numberInput(text);
        const bool blank = std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
        store(toU32(!canon.empty() && !keepsAsTyped(canon) ? formatNumber(canon, decimals_, false)
                    : blank                                ? ""
                                                           : text));
        return;
    }
    std::u32string chars = toU32(text);
    if (maxLength_ > 0 && chars.size() > static_cast<size_t>(maxLength_))
        chars.resize(static_cast<size_t>(maxLength_));
    store(std::move(chars));
}

// For numbers this keeps the entry's own form, so "1.50" stays "1.50" where value() gives "1.5";
// an entry that is no number gives empty text.
std::string Edit::unFmtText() const {
    if (isMasked()) return toUtf8(chars_);
    if (isNumber()) return canonicalNumber(toUtf8(chars_)).empty() ? "" : toUtf8(chars_);
    return toUtf8(chars_);
}

void Edit::setUnFmtText(const std::string& text) {
    if (!isMasked()) {
        setText(text);
        return;
    }
    std::u32string out;
    for (char32_t c : toU32(text)) {
        if (out.size() >= static_cast<size_t>(mask_.slotCount())) break;
        char32_t a = mask_.accept(static_cast<int>(out.size()), c);
        // A refused character becomes a space rather than being skipped, so the following ones
        // stay in their own positions.
        out += a ? a : U' ';
    }
    store(std::move(out));
}

// Numbers come out canonical and dates with their literals, while other masked boxes give the bare
// characters.
std::string Edit::value() const {
    if (isNumber()) return canonicalNumber(toUtf8(chars_));
    if (isMasked()) return kind() == Kind::Date ? text() : unFmtText();
    return toUtf8(chars_);
}

void Edit::setValue(const std::string& value) {
    setText(value);
}

// Spaces count as unfilled, so a box holding only blanks is empty as well.
bool Edit::isEmpty() const {
    return std::all_of(chars_.begin(), chars_.end(), [](char32_t c) { return c == U' '; });
}

void Edit::setPassword(bool on) {
    password_ = on;
    changed();
}

void Edit::setReadOnly(bool on) {
    readOnly_ = on;
    changed();
}

void Edit::setAlignment(Alignment a) {
    alignment_ = a;
    changed();
}

// A bound that is no number turns into empty text, which the typing check takes as no limit. The
// current entry is not checked against the new range.
void Edit::setRange(const std::string& min, const std::string& max) {
    min_ = canonicalNumber(min);
    max_ = canonicalNumber(max);
}

// Affects later input and formatting; characters already stored are not rounded or padded here.
void Edit::setDecimals(int n) {
    decimals_ = std::max(0, n);
    changed();
}

void Edit::setThousandsSeparator(bool on) {
    thousands_ = on;
    changed();
}

void Edit::setMask(const std::string& pattern) {
    std::u32string old = chars_;
    mask_ = Mask(pattern);
    std::u32string kept;
    for (char32_t c : old) {
        if (kept.size() >= static_cast<size_t>(mask_.slotCount())) break;
        // The old characters are fed again into the new positions. One that the new mask refuses
        // is dropped, and the next tries the same position.
        if (char32_t a = mask_.accept(static_cast<int>(kept.size()), c)) kept += a;
    }
    changed();  // the shown literals change even when the characters stay
    store(std::move(kept));
}

// Returns true when the key was used up. Combinations with Alt are left to others.
bool Edit::handleKeyDown(int keyCode, int shift) {
    const bool ctrl = (shift & shiftmask::Ctrl) != 0, extend = (shift & shiftmask::Shift) != 0;
    if ((shift & shiftmask::Alt) != 0) return false;
    switch (keyCode) {
        case keys::Delete:
            if (readOnly_) return false;
            if (!showsCharacters()) {
                if (replacePending_) store({});
                replacePending_ = false;
            } else if (auto [from, to] = selected(); from != to) {
                replaceSelection({});
            } else if (from < static_cast<int>(chars_.size())) {
                // With nothing selected, the character after the caret is selected first, so
                // deletion takes the same path as for a selection.
                anchor_ = from + 1;
                replaceSelection({});
            }
            return true;
        case keys::A:
            if (!ctrl || extend) return false;
            selectAll();
            return true;
        case keys::Home:
        case keys::End:
            if (ctrl) return false;
            if (!showsCharacters()) {
                if (extend) {
                    selectAll();
                } else {
                    replacePending_ = false;
                    changed();
                }
            } else {
                setCaret(keyCode == keys::Home ? 0 : static_cast<int>(chars_.size()), extend);
            }
            return true;
        case keys::Left:
        case keys::Right: {
            if (ctrl || !showsCharacters()) return false;
            auto [from, to] = selected();
            bool left = keyCode == keys::Left;
            // Without Shift an arrow collapses a selection to its near edge instead of moving past
            // it. Otherwise it moves one step, and setCaret clamps steps beyond either end.
            int target = !extend && from != to ? (left ? from : to) : caret() + (left ? -1 : 1);
            if (extend && replacePending_) target = left ? static_cast<int>(chars_.size()) - 1 : 0;
            setCaret(target, extend);
            return true;
        }
        default:
            return false;
    }
}

// Judges the whole text as it would be after the key, not the key alone, because a second point or
// one decimal too many shows only in context. Length limits apply to boxes that are not numeric.
bool Edit::acceptsCandidate(const std::u32string& candidate) const {
    if (isNumber()) {
        if (freeTyping_) return true;
        for (size_t i = 0; i < candidate.size(); ++i) {
            char32_t c = candidate[i];
            if (!isDigit(c) && c != U'.' && !(c == U'-' && i == 0)) return false;
        }
        return acceptsNumberText(candidate);
    }
    return maxLength_ <= 0 || candidate.size() <= static_cast<size_t>(maxLength_);
}

// Takes character codes, with 8 as backspace and 13 as Enter; other codes below 32 are ignored.
// Where the characters are shown directly, editing happens at the caret; otherwise it happens at
// the end of the text.
void Edit::handleChar(int keyAscii) {
    if (readOnly_ || !isEffectivelyEnabled()) return;
    char32_t ch = static_cast<char32_t>(keyAscii);
    if (showsCharacters()) {
        // Typing replaces the selection or goes in at the caret.
        auto [from, to] = selected();
        if (ch == 8) {
            if (from == to && from == 0) return;
            // Selects the character before the caret so that replaceSelection removes it: a caret
            // at 3 gives the range 2 to 3.
            if (from == to) anchor_ = from - 1;
            replaceSelection({});
            return;
        }
        if (ch == 13) {
            if (kind() == Kind::Memo) replaceSelection(U"\r\n");
            return;
        }
        if (ch < 32) return;
        if (isNumber() && ch == U',') ch = U'.';  // either key types the decimal point
        if (!isNumber() && !allowedChars_.empty() && toU32(allowedChars_).find(ch) == std::u32string::npos)
            return;
        std::u32string candidate = chars_;
        candidate.replace(static_cast<size_t>(from), static_cast<size_t>(to - from), 1, ch);
        // The test runs before anything changes, so a refused key leaves text, caret and selection
        // as they were.
        if (!acceptsCandidate(candidate)) return;
        replaceSelection(std::u32string(1, ch));
        return;
    }
    // With everything selected the new text starts from nothing, which makes the next key replace
    // the old entry.
    std::u32string next = replacePending_ ? std::u32string() : chars_;
    if (ch == 8) {  // backspace: deletes the selection or the last character
        if (!replacePending_ && !next.empty()) next.pop_back();
        while (isMasked() && !next.empty() && next.back() == U' ') next.pop_back();
        replacePending_ = false;
        store(std::move(next));
        return;
    }
    if (ch == 13) {
        if (kind() == Kind::Memo) {
            replacePending_ = false;
            store(next + U"\r\n");
        }
        return;
    }
    if (ch < 32) return;
    if (isMasked()) {
        // A digit typed into a complete date starts a new one, while other full masks ignore
        // further keys.
        if (kind() == Kind::Date && isDigit(ch) && next.size() >= static_cast<size_t>(mask_.slotCount()))
            next.clear();
        if (next.size() >= static_cast<size_t>(mask_.slotCount())) return;
        // The next free position is the current length, so literals need no typing; a '/' typed in
        // a date is refused by the digit position and changes nothing.
        char32_t a = mask_.accept(static_cast<int>(next.size()), ch);
        if (!a) return;
        next += a;
    } else if (isNumber()) {
        if (ch == U',') ch = U'.';  // either key types the decimal point
        next += ch;
        if (!freeTyping_ && !acceptsCandidate(next)) return;
    } else {
        if (!allowedChars_.empty() && toU32(allowedChars_).find(ch) == std::u32string::npos) return;
        if (maxLength_ > 0 && next.size() >= static_cast<size_t>(maxLength_)) return;
        next += ch;
    }
    // Cleared only once the key is accepted, and before store(), so that onChange no longer sees
    // the old text as selected.
    replacePending_ = false;
    store(std::move(next));
}

// True when free typing gave more decimals than the box shows, which formatting would round away.
// With two decimals "1.234" is kept, but "1.200" is canonically "1.2" and gets formatted.
bool Edit::keepsAsTyped(const std::string& canonical) const {
    if (!freeTyping_) return false;
    const std::size_t point = canonical.find('.');
    return point != std::string::npos && static_cast<int>(canonical.size() - point - 1) > decimals_;
}

void Edit::focusArrived(bool byKeyboard) {
    // Arriving by keyboard selects everything, so the first key typed replaces the entry.
    replacePending_ = byKeyboard;
    caret_ = anchor_ = -1;
    changed();
}

// The selection is dropped for every kind of box. The formatting can itself fire onChange, since
// turning "1.5" into "1.50" changes the characters although the value is equal.
void Edit::focusLeft() {
    replacePending_ = false;
    caret_ = anchor_ = -1;
    changed();
    // Decimal boxes show their fixed decimals once the user leaves them; a text that is no number stays
    // as given, for the save's check to name it (blanks empty the box).
    if ((kind() == Kind::Decimal || kind() == Kind::Currency)) {
        std::string canon = canonicalNumber(toUtf8(chars_));
        if (!canon.empty() && !keepsAsTyped(canon))
            store(toU32(formatNumber(canon, decimals_, false)));
        else if (!canon.empty())
            return;
        else if (std::all_of(chars_.begin(), chars_.end(), [](char32_t c) { return c == U' '; }))
            store({});
    }
}

void Edit::inputEnds() {
    // ddmmyy: the century completes the year.
    if (kind() != Kind::Date || mask_.slotCount() != 8 || chars_.size() != 6 ||
        !std::all_of(chars_.begin(), chars_.end(), isDigit))
        return;
    // The fifth digit is the tens of the year: 00 to 49 go to 20xx and 50 to 99 to 19xx, so
    // "010249" becomes "01022049" and "010250" becomes "01021950".
    const bool thisCentury = chars_[4] < U'5';
    store(chars_.substr(0, 4) + (thisCentury ? U"20" : U"19") + chars_.substr(4));
}

IntegerBox::IntegerBox(Form& form, std::string name) : Edit(form, std::move(name), Kind::Integer) {
    setAlignment(Alignment::Right);
    // These are the limits of a signed 32-bit integer.
    setRange("-2147483648", "2147483647");
}

DecimalBox::DecimalBox(Form& form, std::string name, int decimals)
    : Edit(form, std::move(name), Kind::Decimal) {
    setAlignment(Alignment::Right);
    setDecimals(decimals);
}

CurrencyBox::CurrencyBox(Form& form, std::string name) : Edit(form, std::move(name), Kind::Currency) {
    setAlignment(Alignment::Right);
    setDecimals(2);
    setThousandsSeparator(true);
}

DateBox::DateBox(Form& form, std::string name) : Edit(form, std::move(name), Kind::Date) {
    setMask("##/##/####");
}

// Day, month and year are read from the eight digits in that order. An empty box counts as valid,
// so a required date needs its own check.
bool DateBox::isValidDate() const {
    std::string digits = unFmtText();
    if (isEmpty()) return true;
    // Incomplete dates and gaps are refused before the conversion, because std::stoi would accept
    // a part such as "1 " as 1.
    if (digits.size() != 8 || digits.find(' ') != std::string::npos) return false;
    int d = std::stoi(digits.substr(0, 2)), m = std::stoi(digits.substr(2, 2)),
        y = std::stoi(digits.substr(4, 4));
    // The month must be checked before it is used as an index into the table of days.
    if (y < 1 || y > 2100 || m < 1 || m > 12 || d < 1) return false;
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Centuries are leap years only when divisible by 400: 2000 has a 29 February, 1900 has not.
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    int limit = days[m - 1] + (m == 2 && leap ? 1 : 0);
    return d <= limit;
}

MaskBox::MaskBox(Form& form, std::string name, const std::string& mask)
    : Edit(form, std::move(name), Kind::Mask) {
    setMask(mask);
}

// True while the box is not being edited: grouped amounts appear when it lacks the focus or is
// read-only. Passwords and entries without a valid number are left out.
bool showsAmount(const Edit& e) {
    return (e.kind() == Kind::Decimal || e.kind() == Kind::Currency) && !e.password() &&
           (e.readOnly() || !e.hasFocus()) && !e.value().empty();
}

std::string amountText(const Edit& e) {
    return amountNumber(e.value(), e.decimals());
}

// While the user edits, the entry's own text is shown, so a decimal box switches from "1,234.50"
// to its stored characters when it gains the focus.
std::string shownText(const Edit& e) {
    return showsAmount(e) ? amountText(e) : e.text();
}

}  // namespace ui
