#pragma once
// The sizes the Qt host gives controls from what the model declares (internal to the host).
#include "platform/ui/Ui.h"

#include <string>

class QFontMetrics;

namespace qthost {

// How a control behaves in a layout of rows.
enum class RowRole {
    Label,   // starts a label/field pair
    Field,   // goes into the field cell of the pair it follows
    Button,  // a field, and the stuff of button bars
    Block,   // alone in its row it spans the width (grids, memos, lists, tabs, frames, pictures
             // without a resource: the program draws them)
};
RowRole rowRole(const ui::Control& control);
// Takes the spare width (in its cell) and the spare height (its row) of its container (a picture
// while it holds one the program drew).
bool takesSpareWidth(const ui::Control& control);
bool takesSpareHeight(const ui::Control& control);

// The width of an edit box in characters: the model's own width in characters when given, else a
// text box its maximum length (capped; boxes without one get a middle width), a mask its shown
// length, a number its digits with sign, separators and decimals, a date 10.
int editCharacters(const ui::Edit& edit);
// The widest of the texts in pixels.
int widestText(const QFontMetrics& metrics, const std::vector<std::string>& texts);
// The part of a list item the user reads: an item padded with a long run of blanks carries, after
// them, data the program reads back (a voucher's type and code), which a list keeps out of view.
std::string shownPart(const std::string& item);
// Pixels of `chars` characters of the font (digits and letters of a middle width).
int charactersWidth(const QFontMetrics& metrics, int chars);
// Whether a grid cell of this format shows an amount (numbers with decimals, and the text columns a
// form aligns to the right, which hold amounts it formats itself): such cells align right.
bool isAmountCell(const ui::CellFormat& format);
// The least width in pixels that shows every amount of a column of this format whole: its range
// when it has one, else 12 digits with their separators, sign and decimals.
int amountWidth(const QFontMetrics& metrics, const ui::CellFormat& format);
// The least width in pixels that shows a date or pattern cell whole ("29/10/2024" in a "99/99/9999"
// column); 0 for other cells.
int patternWidth(const QFontMetrics& metrics, const ui::CellFormat& format);

// The caption as rich text with its accelerator letter underlined ("&Usuario" -> "<u>U</u>suario"),
// or the plain caption when it has none.
std::string captionMarkup(const std::string& caption, bool& rich);

}  // namespace qthost
