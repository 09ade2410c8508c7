/*
 * Decides how much room controls and grid cells need when a layout has to be worked out from their
 * contents. One group of functions sorts controls by kind into row roles and tells which of them
 * stretch when space is left over. Another turns limits, masks and cell formats into a count of
 * characters or, through the caller's font metrics, a width in pixels. The last prepares a caption
 * with its accelerator underlined. The functions keep no state between calls, so each answer
 * depends on the arguments and on what the control holds at that moment.
 */
#include "platform/qt/Sizing.h"

#include <QFontMetrics>
#include <QString>
#include <algorithm>

namespace qthost {

namespace {

// Text boxes whose maximum length would make them wider than a field of a dialog.
constexpr int kMaxTextChars = 40;
// Text boxes without a maximum length.
constexpr int kFreeTextChars = 20;

// Counts the digits before the decimal point; a sign is skipped, so "-1250.50" gives 4. Empty text
// gives 0, which editCharacters takes as no limit set.
int digitsOf(const std::string& canonical) {
    int n = 0;
    for (char c : canonical) {
        if (c == '.') break;
        if (c >= '0' && c <= '9') ++n;
    }
    return n;
}

}  // namespace

// The casts here and below rely on kind() matching the real class, so a new kind must be added to
// a case only with the class that the case casts to.
RowRole rowRole(const ui::Control& c) {
    switch (c.kind()) {
        case ui::Kind::Label:
            return RowRole::Label;
        case ui::Kind::Button:
            return RowRole::Button;
        case ui::Kind::Grid:
        case ui::Kind::Memo:
        case ui::Kind::List:
        case ui::Kind::FileList:
        case ui::Kind::DirList:
        case ui::Kind::DriveList:
        case ui::Kind::TabControl:
        case ui::Kind::Frame:
        case ui::Kind::Panel:
        case ui::Kind::Line:
        case ui::Kind::Progress:
            return RowRole::Block;
        case ui::Kind::Image:
            // An image with no picture takes a block of its own; one with a picture sits in the
            // row like a field.
            return static_cast<const ui::Image&>(c).picture().empty() ? RowRole::Block : RowRole::Field;
        default:
            return RowRole::Field;
    }
}

bool takesSpareWidth(const ui::Control& c) {
    switch (c.kind()) {
        case ui::Kind::Grid:
        case ui::Kind::Memo:
        case ui::Kind::List:
        case ui::Kind::FileList:
        case ui::Kind::DirList:
        case ui::Kind::DriveList:
        case ui::Kind::TabControl:
        case ui::Kind::Frame:
        case ui::Kind::Panel:
        case ui::Kind::Line:
        case ui::Kind::Progress:
            return true;
        case ui::Kind::Image:
            return !static_cast<const ui::Image&>(c).pixels().empty();  // a picture the program drew
        default:
            return false;
    }
}

// Unlike the width, where a frame or panel stretches whatever it holds, the height of a container
// depends on its visible children, looked up recursively. An empty container, or one whose
// stretching children are all hidden, keeps its height.
bool takesSpareHeight(const ui::Control& c) {
    switch (c.kind()) {
        case ui::Kind::Grid:
        case ui::Kind::Memo:
        case ui::Kind::List:
        case ui::Kind::FileList:
        case ui::Kind::DirList:
        case ui::Kind::DriveList:
        case ui::Kind::TabControl:
            return true;
        case ui::Kind::Image:
            return !static_cast<const ui::Image&>(c).pixels().empty();
        case ui::Kind::Frame:
        case ui::Kind::Panel:
        case ui::Kind::TabPage: {
            // A container stretches when something inside it does.
            for (const ui::Control* child : static_cast<const ui::Container&>(c).children())
                if (child->visible() && takesSpareHeight(*child)) return true;
            return false;
        }
        default:
            return false;
    }
}

// An explicit width in characters wins over anything derived from the kind.
int editCharacters(const ui::Edit& e) {
    if (e.widthChars() > 0) return e.widthChars();
    switch (e.kind()) {
        case ui::Kind::Date:
            return 10;
        case ui::Kind::Mask: {
            const ui::Mask& m = e.mask();
            if (m.empty()) return kFreeTextChars;
            // Every slot is filled with a zero so that the mask's literals are counted too, and
            // the length is taken after toU32 so that it counts characters, not bytes.
            return static_cast<int>(
                ui::toU32(m.format(std::u32string(static_cast<size_t>(m.slotCount()), U'0'))).size());
        }
        case ui::Kind::Integer:
        case ui::Kind::Decimal:
        case ui::Kind::Currency: {
            // With a minimum of -999, a maximum of 99999.99, two decimals and a thousands
            // separator: 5 digits, 1 for the sign, 3 for the point and decimals, 1 separator, 10
            // in all, as in "-99,999.99".
            int digits = std::max(digitsOf(e.maxValue()), digitsOf(e.minValue()));
            if (digits == 0) digits = 12;
            int chars = digits + (!e.minValue().empty() && e.minValue()[0] == '-' ? 1 : 0);
            if (e.decimals() > 0) chars += e.decimals() + 1;
            if (e.thousandsSeparator()) chars += (digits - 1) / 3;
            return chars;
        }
        default:
            // A maximum length of 60 is cut to 40 characters; with no maximum the box gets 20.
            return e.maxLength() > 0 ? std::min(e.maxLength(), kMaxTextChars) : kFreeTextChars;
    }
}

int widestText(const QFontMetrics& metrics, const std::vector<std::string>& texts) {
    int widest = 0;
    for (const std::string& t : texts)
        widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(t)));
    return widest;
}

// Keeps the text before the first run of ten or more spaces. Shorter gaps stay, and an item that
// begins with such a run gives an empty string.
std::string shownPart(const std::string& item) {
    constexpr std::size_t kRelleno = 10;
    const std::size_t blancos = item.find(std::string(kRelleno, ' '));
    if (blancos == std::string::npos) return item;
    std::size_t fin = blancos;
    while (fin > 0 && item[fin - 1] == ' ') --fin;
    return item.substr(0, fin);
}

int charactersWidth(const QFontMetrics& metrics, int chars) {
    // Upper-case codes and digits are wider than the average letter: take the wider of the two.
    int each = std::max(metrics.averageCharWidth(), metrics.horizontalAdvance(QLatin1Char('0')));
    return each * chars;
}

// Edit and static cells are judged by their right alignment alone; the plain numeric types count
// only when they show decimals.
bool isAmountCell(const ui::CellFormat& f) {
    switch (f.type) {
        case ui::CellType::Float:
        case ui::CellType::Number:
        case ui::CellType::Percent:
            return f.decimals > 0;
        case ui::CellType::Currency:
            return true;
        case ui::CellType::Edit:
        case ui::CellType::Static:
            return f.alignment == ui::Alignment::Right;
        default:
            return false;
    }
}

// With both bounds set, the longer of the two as formatted gives the width. With either one
// missing, or in an edit or static cell, a ten-digit negative number stands in.
int amountWidth(const QFontMetrics& metrics, const ui::CellFormat& f) {
    const int decimals = f.type == ui::CellType::Edit || f.type == ui::CellType::Static ? 2 : f.decimals;
    std::string widest;
    if (!f.min.empty() && !f.max.empty() && f.type != ui::CellType::Edit && f.type != ui::CellType::Static) {
        for (const std::string& bound : {f.min, f.max}) {
            std::string shown =
                ui::formatNumber(ui::canonicalNumber(bound), decimals, f.thousands || decimals > 0);
            if (shown.size() > widest.size()) widest = shown;
        }
    } else {
        widest = ui::formatNumber("-9999999999", decimals, true);  // 12 digits with the decimals
    }
    return metrics.horizontalAdvance(QString::fromStdString(widest));
}

// Returns 0 when the format has no fixed pattern, so the caller must take the width from
// elsewhere.
int patternWidth(const QFontMetrics& metrics, const ui::CellFormat& f) {
    std::string widest;
    if (f.type == ui::CellType::Date) {
        widest = "00/00/0000";
    } else if (f.type == ui::CellType::Pic && !f.mask.empty()) {
        const ui::Mask mask(f.mask);
        widest = mask.format(std::u32string(static_cast<std::size_t>(mask.slotCount()), U'0'));
    }
    return widest.empty() ? 0 : metrics.horizontalAdvance(QString::fromStdString(widest));
}

// Sets `rich` on every call, whatever it held before. It is true only when an accelerator was
// marked, and the caller must then show the result as rich text.
std::string captionMarkup(const std::string& caption, bool& rich) {
    rich = false;
    std::string out;
    auto escape = [&out](char c) {
        switch (c) {
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '&':
                out += "&amp;";
                break;
            default:
                out += c;
        }
    };
    bool marked = false;
    for (size_t i = 0; i < caption.size(); ++i) {
        char c = caption[i];
        // A doubled ampersand gives one literal ampersand. Only the first accelerator is
        // underlined; later marks are dropped and their letters kept. An ampersand at the very end
        // has nothing to mark and is shown as it is.
        if (c == '&' && i + 1 < caption.size()) {
            char next = caption[++i];
            if (next == '&' || marked) {
                escape(next);
                continue;
            }
            // The accelerator may be the first byte of a multi-byte character.
            size_t len = 1;
            unsigned char lead = static_cast<unsigned char>(next);
            if (lead >= 0xF0)
                len = 4;
            else if (lead >= 0xE0)
                len = 3;
            else if (lead >= 0xC0)
                len = 2;
            out += "<u>";
            out += caption.substr(i, len);
            out += "</u>";
            // The loop's own increment steps over the last byte: for a two-byte letter such as Ñ,
            // i moves by 1 here and by 1 there.
            i += len - 1;
            marked = rich = true;
            continue;
        }
        if (c == '\r' || c == '\n') {  // CR, LF or CR LF: one line break
            if (c == '\r' && i + 1 < caption.size() && caption[i + 1] == '\n') ++i;
            out += "<br>";
            continue;
        }
        escape(c);
    }
    // Without an accelerator the markup built so far is thrown away and the plain caption
    // returned, since escapes would show literally in plain text. The pre-wrap style keeps runs of
    // spaces that rich text would otherwise collapse.
    return rich ? "<span style=\"white-space:pre-wrap\">" + out + "</span>" : ui::stripAccelerator(caption);
}

}  // namespace qthost
