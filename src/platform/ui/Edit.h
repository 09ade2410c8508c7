#pragma once
// Edit controls: text, integer, decimal, date, masked, memo and currency boxes, and the mask
// rules shared with the grid's pattern cells.
#include "platform/ui/Control.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ui {

// An input mask. Mask characters:
//   '#' or '9'  a digit
//   '?'         a letter
//   'A' or 'N'  a letter or a digit
//   'U'         a letter (shown upper case) or a digit
//   '&'         any character
//   '\x'        the literal x
// Any other character is a literal shown as is; a literal written twice in a row stands for one
// ("99//99//9999" is shown as "dd/mm/yyyy"). A mask of "" takes any text.
class Mask {
  public:
    Mask() = default;
    explicit Mask(const std::string& pattern);
    const std::string& pattern() const { return pattern_; }
    bool empty() const { return slots_.empty(); }
    // Positions that take a character (literals excluded).
    int slotCount() const;
    // Whether ch (a code point) fits input position `slot`; returns the character to store
    // (upper-cased for 'U') or 0 when it does not fit.
    char32_t accept(int slot, char32_t ch) const;
    // The text shown for these unformatted characters: every position, unfilled ones as the
    // prompt character; "" when nothing is filled.
    std::string format(const std::u32string& chars, char32_t prompt = U' ') const;
    // The unformatted characters of a text: a text laid out as the mask (literals in place) is
    // read position by position; any other text is taken character by character, skipping
    // what does not fit. Prompt characters count as unfilled.
    std::u32string parse(const std::string& text, char32_t prompt = U' ') const;

  private:
    struct Slot {
        char kind;         // 0 = literal, else the mask character
        char32_t literal;  // for literals
    };
    std::string pattern_;
    std::vector<Slot> slots_;
    // The mask character of each input position, in order: a pattern cell checks every character it
    // takes against its position.
    std::string inputKinds_;
};

std::u32string toU32(const std::string& utf8);
std::string toUtf8(const std::u32string& text);
std::string toUtf8(char32_t ch);

// Number text helpers shared by edit boxes and grid cells (decimal point '.', thousands ',').
// Canonical form: optional '-', digits, optional '.' and digits; "" for no value.
std::string canonicalNumber(const std::string& text);
// Whether `text` holds a number (canonicalNumber gives one), without building it.
bool isNumber(std::string_view text);
// Whether `text` is already canonical (canonicalNumber gives it back unchanged): numbers read from the
// database nearly always are, so a caller may take them as they are.
bool isCanonicalNumber(std::string_view text);
// Formats a canonical number with exactly `decimals` decimals (half away from zero on the
// decimal digits, never through binary floating point), with thousands separators on request.
std::string formatNumber(const std::string& canonical, int decimals, bool thousands);
// Compares two canonical numbers: -1, 0, 1.
int compareNumbers(const std::string& a, const std::string& b);

class Edit : public Control {
  public:
    // What the user sees and what `Text` returns.
    std::string text() const;
    // Sets the text as if typed at once (filtered by the kind's rules; numbers are read as
    // numbers, masks as described in Mask). Raises Change when the text changes.
    void setText(const std::string& text);
    // Masked boxes: the characters in input positions. Other kinds: the text without
    // thousands separators.
    std::string unFmtText() const;
    void setUnFmtText(const std::string& text);
    // Number boxes: the canonical number, "" when empty (null). Others: the text.
    std::string value() const;
    void setValue(const std::string& value);
    bool isEmpty() const;

    bool allowNull() const { return allowNull_; }
    void setAllowNull(bool on) { allowNull_ = on; }
    int maxLength() const { return maxLength_; }
    void setMaxLength(int n) { maxLength_ = n; }
    // Characters the user may type (text boxes); "" allows any.
    const std::string& allowedChars() const { return allowedChars_; }
    void setAllowedChars(std::string chars) { allowedChars_ = std::move(chars); }
    bool password() const { return password_; }
    void setPassword(bool on);
    // Read-only: shown, focusable, but takes no typing (the platform's `Locked`).
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool on);
    bool multiLine() const { return kind() == Kind::Memo; }
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment a);

    // Number boxes: range and decimals (integer boxes: 0 decimals).
    const std::string& minValue() const { return min_; }
    const std::string& maxValue() const { return max_; }
    void setRange(const std::string& min, const std::string& max);
    int decimals() const { return decimals_; }
    void setDecimals(int n);
    bool thousandsSeparator() const { return thousands_; }
    void setThousandsSeparator(bool on);
    // Number boxes whose form checks what was typed at its save: every typed character is kept (no key
    // dropped, no range or width applied while typing) and a number with more decimals than the box
    // shows is not rounded, so that the check names what the user typed rather than the box changing it.
    bool freeTyping() const { return freeTyping_; }
    void setFreeTyping(bool on) { freeTyping_ = on; }

    // Masked and date boxes.
    const Mask& mask() const { return mask_; }
    void setMask(const std::string& pattern);  // keeps the unformatted characters that still fit

    // Selects the whole text so that the next typed character replaces it (as when the focus
    // arrives by keyboard, or on Ctrl+A).
    void selectAll();
    // The caret and the selection in the shown text (code points): typing replaces the selection
    // or goes in at the caret. Home, End, Left and Right move the caret (with Shift they select)
    // in boxes that show their characters as typed; masked and formatted boxes keep the caret at
    // the end and select all or nothing.
    int caretPosition() const;
    int selectionStart() const;
    int selectionLength() const;

  protected:
    Edit(Form& form, std::string name, Kind kind);
    bool handleKeyDown(int keyCode, int shift) override;
    void handleChar(int keyAscii) override;
    void focusArrived(bool byKeyboard) override;
    void focusLeft() override;
    void inputEnds() override;
    // A memo read-only still scrolls by keyboard: it stays a stop.
    bool onlyShows() const override { return readOnly_ && kind() != Kind::Memo; }

  private:
    bool isNumber() const;
    bool isMasked() const { return (kind() == Kind::Mask || kind() == Kind::Date) && !mask_.empty(); }
    // The shown text is the typed characters themselves (caret and partial selections apply).
    bool showsCharacters() const { return !isMasked() && !(isNumber() && thousands_); }
    void store(std::u32string chars);  // sets the raw characters, raises Change
    bool acceptsNumberText(const std::u32string& candidate) const;
    bool acceptsCandidate(const std::u32string& candidate) const;
    // A free-typing box keeps a number with more decimals than it shows as it was typed.
    bool keepsAsTyped(const std::string& canonical) const;
    int caret() const { return caret_ < 0 ? static_cast<int>(chars_.size()) : caret_; }
    // The selected characters [from, to); from == to when none.
    std::pair<int, int> selected() const;
    void setCaret(int position, bool extend);
    void replaceSelection(const std::u32string& with);
    std::u32string chars_;  // typed characters (masked: the unformatted ones)
    int caret_ = -1;        // -1: after the last character
    int anchor_ = -1;       // the other end of a partial selection; -1: none
    bool allowNull_ = true, password_ = false, readOnly_ = false, thousands_ = false;
    bool replacePending_ = false, freeTyping_ = false;
    int maxLength_ = 0, decimals_ = 0;
    std::string allowedChars_, min_, max_;
    Alignment alignment_ = Alignment::Left;
    Mask mask_;
};

class TextBox : public Edit {
  public:
    TextBox(Form& form, std::string name) : Edit(form, std::move(name), Kind::Text) {}
};
class IntegerBox : public Edit {
  public:
    IntegerBox(Form& form, std::string name);
};
class DecimalBox : public Edit {
  public:
    DecimalBox(Form& form, std::string name, int decimals = 2);
};
class CurrencyBox : public Edit {
  public:
    CurrencyBox(Form& form, std::string name);
};
// Date box: text "dd/mm/yyyy"; empty allowed. Every date box takes a date typed as digits: eight
// (ddmmyyyy) fill it, and a digit typed into a full box starts a new date (a click into it selects
// nothing); six (ddmmyy) become the date when the typing ends, the year 20yy up to 49, else 19yy.
class DateBox : public Edit {
  public:
    DateBox(Form& form, std::string name);
    // True for an empty box or a real calendar date not after 31/12/2100.
    bool isValidDate() const;
};
class MaskBox : public Edit {
  public:
    MaskBox(Form& form, std::string name, const std::string& mask = "");
};
// Memo: multi-line; keeps Enter for itself (a new line).
class MemoBox : public Edit {
  public:
    MemoBox(Form& form, std::string name) : Edit(form, std::move(name), Kind::Memo) {}
};

}  // namespace ui
