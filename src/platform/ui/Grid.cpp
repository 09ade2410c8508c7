/*
 * Holds the cells of a spreadsheet-like control and handles its formulas, looks, layout, editor
 * and input. A write is normally brought to its cell's form by canonicalFor, stored, then followed
 * by recalculate and touchCells. A read takes the open editor's text first, then the stored value,
 * then the attached source. Rows sit in rows_ by index, with outlying ones in farRows_; row 0 and
 * column 0 are headers. Looks and flags resolve from cell to row, column and sheet. Clicks and
 * keys end in moveActive, which commits the editor before the cursor leaves a cell.
 */
#include "platform/ui/Grid.h"

#include "platform/ui/AmountText.h"
#include "platform/ui/Form.h"
#include "platform/ui/Host.h"
#include "platform/ui/NumberInput.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <type_traits>

namespace ui {

namespace {

bool isNumeric(CellType t) {
    return t == CellType::Number || t == CellType::Float || t == CellType::Integer ||
           t == CellType::Currency || t == CellType::Percent;
}

// The types whose cells open the text editor. Check and Button are left out because a click or a
// space acts on them directly, through toggleCheck and clickButton.
bool isTyped(CellType t) {
    return isNumeric(t) || t == CellType::Edit || t == CellType::Pic || t == CellType::Date ||
           t == CellType::Time;
}

// Fixed notation keeps exponents out of the cell: 2.5 is printed as 2.5000000000 and then reduced
// by canonicalNumber to the form in which number cells are stored. Digits past the tenth decimal
// are rounded away here.
std::string numberText(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.10f", v);
    return canonicalNumber(buf);
}

// Mask objects by pattern, built once. The one asked for last is kept at hand: a load writes a pattern
// column row after row.
const Mask& maskFor(const std::string& pattern) {
    // Map nodes do not move when others are added and nothing is erased here, so both the pointer
    // in last and the references handed out stay valid while new patterns arrive.
    static std::map<std::string, Mask> cache;
    static const std::pair<const std::string, Mask>* last = nullptr;
    if (last && last->first == pattern) return last->second;
    auto it = cache.find(pattern);
    if (it == cache.end()) it = cache.emplace(pattern, Mask(pattern)).first;
    last = &*it;
    return it->second;
}

bool plainAscii(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0; });
}

// The characters of `input` the mask's slots take, one a slot in order, a refused one as `blank`.
template <class Text>
Text acceptedByMask(const Mask& m, size_t slots, const Text& input, typename Text::value_type blank) {
    using Char = typename Text::value_type;
    // The length of out doubles as the slot index, which is why a refused character has to leave a
    // blank: without one, the characters after it would slide into the wrong slots. With three
    // digit slots, "1x3" gives "1 3".
    Text out;
    out.reserve(std::min(slots, input.size()));
    for (Char c : input) {
        if (out.size() >= slots) break;
        // Going through the unsigned type keeps a negative char from being sign-extended into a
        // huge code point on its way to the mask. A zero answer means the slot refuses the
        // character.
        const char32_t a = m.accept(static_cast<int>(out.size()), static_cast<std::make_unsigned_t<Char>>(c));
        out += a ? static_cast<Char>(a) : blank;
    }
    return out;
}

// Column letters: A = 1 ... Z = 26, AA = 27 ...
int columnNumber(const std::string& letters) {
    // Base 26 without a zero digit, in either letter case: "AB" is 1 * 26 + 2 = 28. Callers pass
    // at least one letter.
    int n = 0;
    for (char c : letters) n = n * 26 + (std::toupper(static_cast<unsigned char>(c)) - 'A' + 1);
    return n;
}

}  // namespace

// ---- Formulas ------------------------------------------------------------------------------

struct Grid::Formula {
    // The cell that receives the result. deleteRow and insertRow move row along with its cell but
    // leave text as written, so a '#' reference follows the formula while a numbered one keeps its
    // number.
    int row, col;
    std::string text;
};

namespace {

// Recursive-descent evaluation of one formula on the grid's current values. A syntax error or
// a division by zero leaves the cell empty.
class FormulaEval {
  public:
    // Only references to the grid and the text are kept, so an evaluator must not outlive either;
    // recalculate uses it as a temporary. The row is the one that '#' stands for.
    FormulaEval(const Grid& grid, const std::string& text, int row) : g_(grid), s_(text), row_(row) {}

    // The whole text has to be consumed: "1+2)" computes 3 but leaves the bracket unread, and so
    // gives no result rather than a partial one.
    std::optional<double> run() {
        double v = comparison();
        skip();
        if (failed_ || pos_ != s_.size()) return std::nullopt;
        return v;
    }

  private:
    void skip() {
        while (pos_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[pos_]))) ++pos_;
    }
    // Moves past the token only on a match; leading blanks are skipped either way. pos_ never
    // exceeds the text's length, which compare needs in order not to throw, and a token longer
    // than what is left simply does not match.
    bool eat(const char* token) {
        skip();
        size_t n = std::char_traits<char>::length(token);
        if (s_.compare(pos_, n, token) == 0) {
            pos_ += n;
            return true;
        }
        return false;
    }
    // Nothing resets failed_, so the parsers can go on with a harmless 0 and the failure is still
    // seen when run ends.
    double fail() {
        failed_ = true;
        return 0;
    }
    // Lowest precedence, giving 1 or 0 when an operator is found. It takes a single comparison: in
    // "1<2<3" the second "<" stays unread and run rejects the formula.
    double comparison() {
        double a = additive();
        // The two-character operators come first, because "<" would otherwise match the start of
        // "<=" or "<>" and leave the rest to break the right-hand side.
        for (const char* op : {"<>", ">=", "<=", "=", ">", "<"}) {
            if (eat(op)) {
                double b = additive();
                std::string o = op;
                if (o == "<>") return a != b;
                if (o == ">=") return a >= b;
                if (o == "<=") return a <= b;
                if (o == "=") return a == b;
                if (o == ">") return a > b;
                return a < b;
            }
        }
        return a;
    }
    // The loop makes the operators group from the left: 10-3-2 is (10-3)-2 = 5, where recursion on
    // the right-hand side would give 9.
    double additive() {
        double v = term();
        for (;;) {
            if (eat("+"))
                v += term();
            else if (eat("-"))
                v -= term();
            else
                return v;
        }
    }
    double term() {
        double v = unary();
        for (;;) {
            if (eat("*")) {
                v *= unary();
            } else if (eat("/")) {
                double d = unary();
                // An empty cell counts as 0, so dividing by one ends here as well and empties the
                // formula's cell.
                if (d == 0) return fail();
                v /= d;
            } else {
                return v;
            }
        }
    }
    // Signs bind tighter than the operators of term and may repeat: "--5" is 5 and "-2*3" is
    // (-2)*3.
    double unary() {
        if (eat("-")) return -unary();
        if (eat("+")) return unary();
        return primary();
    }
    // A cell reference at pos_: letters then digits or '#'.
    bool cellRef(int& row, int& col) {
        // Apart from skipped blanks, pos_ moves only on success. In row 7 "B#" gives row 7, column
        // 2, and "B12" gives row 12, column 2; "SUM(" fails at the bracket, which lets primary
        // read it as a function name.
        skip();
        size_t p = pos_;
        std::string letters;
        while (p < s_.size() && std::isalpha(static_cast<unsigned char>(s_[p]))) letters += s_[p++];
        if (letters.empty() || p >= s_.size()) return false;
        if (s_[p] == '#') {
            row = row_;
            ++p;
        } else if (std::isdigit(static_cast<unsigned char>(s_[p]))) {
            row = 0;
            while (p < s_.size() && std::isdigit(static_cast<unsigned char>(s_[p])))
                row = row * 10 + (s_[p++] - '0');
        } else {
            return false;
        }
        col = columnNumber(letters);
        pos_ = p;
        return true;
    }
    // Reads through value, so a cell open in the editor counts with what is typed so far. An empty
    // cell is 0, and so is a text that canonicalNumber reduces to nothing.
    double cell(int row, int col) {
        std::string v = g_.value(row, col);
        return v.empty() ? 0 : std::strtod(canonicalNumber(v).c_str(), nullptr);
    }
    // Function arguments; ranges expand to their cells.
    std::vector<double> args() {
        std::vector<double> out;
        // The comma operator marks the failure and still returns the empty list; primary checks
        // failed_ before it uses the arguments.
        if (!eat("(")) return fail(), out;
        if (eat(")")) return out;
        do {
            // A range is tried first, and a cell reference also begins an ordinary expression: for
            // "A1+1" the ":" is missing, so the position goes back to A1 and the argument is
            // parsed again as a whole.
            size_t save = pos_;
            int r1, c1, r2, c2;
            if (cellRef(r1, c1) && eat(":") && cellRef(r2, c2)) {
                // The corners may come in any order: "B3:A1" yields the six cells from A1 to B3,
                // row by row.
                for (int r = std::min(r1, r2); r <= std::max(r1, r2); ++r)
                    for (int c = std::min(c1, c2); c <= std::max(c1, c2); ++c) out.push_back(cell(r, c));
            } else {
                pos_ = save;
                out.push_back(comparison());
            }
        } while (eat(","));
        if (!eat(")")) fail();
        return out;
    }
    double primary() {
        skip();
        if (eat("(")) {
            double v = comparison();
            if (!eat(")")) return fail();
            return v;
        }
        if (pos_ < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '.')) {
            char* end = nullptr;
            // strtod also takes an exponent, so "1e3" is 1000. A lone "." converts nothing and
            // leaves pos_ where it was; the unread character then makes the formula fail.
            double v = std::strtod(s_.c_str() + pos_, &end);
            pos_ = static_cast<size_t>(end - s_.c_str());
            return v;
        }
        int row, col;
        size_t save = pos_;
        // Tried before function names: letters directly followed by a digit or '#' are a cell, so
        // a function name can consist of letters only.
        if (cellRef(row, col)) return cell(row, col);
        pos_ = save;
        std::string name;
        while (pos_ < s_.size() && std::isalpha(static_cast<unsigned char>(s_[pos_])))
            name += static_cast<char>(std::toupper(static_cast<unsigned char>(s_[pos_++])));
        if (name.empty()) return fail();
        std::vector<double> a = args();
        // After a failure the list may be incomplete, so no function gets to work on it.
        if (failed_) return 0;
        if (name == "SUM") {
            double t = 0;
            for (double x : a) t += x;
            return t;
        }
        if (name == "ROUND" && (a.size() == 1 || a.size() == 2)) {
            // Decimal rounding, half away from zero, on the shortest decimal text of the value.
            int d = a.size() == 2 ? static_cast<int>(a[1]) : 0;
            char buf[64];
            // Fifteen significant digits drop the binary noise: 1.005 is stored slightly below
            // that value but prints as "1.005", so rounding it to two decimals gives 1.01 and not
            // 1.00.
            std::snprintf(buf, sizeof buf, "%.15g", a[0]);
            if (std::strchr(buf, 'e')) {
                // Exponent notation: a value too large to have decimals to round, or one below 0.0001,
                // written out in fixed notation so that its digits are read.
                if (std::fabs(a[0]) >= 1) return a[0];
                std::snprintf(buf, sizeof buf, "%.20f", a[0]);
            }
            // The thousands argument is off because strtod would stop at a separator.
            return std::strtod(formatNumber(canonicalNumber(buf), d, false).c_str(), nullptr);
        }
        // The arguments are evaluated before the function is chosen, so both branches of IF are
        // computed, and a failure in either one empties the cell whatever the condition says.
        if (name == "IF" && a.size() == 3) return a[0] != 0 ? a[1] : a[2];
        if (name == "ABS" && a.size() == 1) return std::fabs(a[0]);
        // max_element on an empty list returns the end iterator, which must not be dereferenced;
        // MAX() therefore falls through to fail, and MIN() below does the same.
        if (name == "MAX" && !a.empty()) return *std::max_element(a.begin(), a.end());
        if (name == "MIN" && !a.empty()) return *std::min_element(a.begin(), a.end());
        return fail();
    }

    const Grid& g_;
    const std::string& s_;
    int row_;
    size_t pos_ = 0;
    bool failed_ = false;
};

}  // namespace

Grid::Grid(Form& form, std::string name) : Control(form, std::move(name), Kind::Grid) {}
Grid::~Grid() = default;

const CellFormat Grid::defaultFormat_;
// The one format cellFormat gives for row 0 and column 0. Static is not a typed type, so a header
// can never open the editor.
const CellFormat Grid::headerFormat_ = [] {
    CellFormat h;
    h.type = CellType::Static;
    return h;
}();

// ---- Rows of cells ------------------------------------------------------------------------

Grid::Cell& Grid::Row::grow(int col, int maxCols) {
    // A load writes a row's columns one after another, each once: a new row holds them from the start,
    // from its first column (or the row header's) up to the last one or kRoom of them, in the room
    // it would take anyway.
    constexpr int kRoom = 32;
    // Adds a column the row does not hold yet; for a held one the resize at the end would cut off
    // the cells to its right. The reference returned lasts until the row's cells move again.
    if (cells.empty()) {
        const int from = col == 0 ? 0 : 1;
        if (col >= from && col - from < kRoom) {
            first = from;
            // Writing column 1 of 10 makes ten cells at once; with 100 columns it makes 32. The
            // outer max guarantees that the asked column is among them even when maxCols is
            // smaller.
            cells.resize(static_cast<size_t>(std::max(col - from + 1, std::min(maxCols - from + 1, kRoom))));
            return cells[static_cast<size_t>(col - from)];
        }
        // A row first written far to the right starts there, so the columns before it take no
        // room: column 40 of 100 sets first to 40 and reserves min(61, 32) = 32 cells.
        first = col;
        cells.reserve(col <= maxCols ? static_cast<size_t>(std::min(maxCols - col + 1, kRoom)) : 1);
        return cells.emplace_back();
    }
    // A write left of the first held column makes the row start there. With first at 40, writing
    // column 38 puts two new cells in front and moves the old ones to index 2 onwards, so column
    // 40 is still found at 40 - 38.
    if (col < first) {
        auto shift = static_cast<size_t>(first - col);
        std::vector<Cell> grown(shift + cells.size());
        std::move(cells.begin(), cells.end(), grown.begin() + static_cast<std::ptrdiff_t>(shift));
        cells = std::move(grown);
        first = col;
        return cells.front();
    }
    auto at = static_cast<size_t>(col - first);
    if (at == cells.size()) return cells.emplace_back();  // the next column, the row grown
    // Past the end, the columns skipped over become empty cells, since a column's index must
    // remain col - first.
    cells.resize(at + 1);
    return cells[at];
}

// Keeps maxCol itself: with first at 1 and ten cells, truncate(3) leaves three. A row that starts
// beyond maxCol loses all its cells, and grow sets first afresh on the next write.
void Grid::Row::truncate(int maxCol) {
    if (cells.empty()) return;
    if (maxCol < first)
        cells.clear();
    else if (static_cast<size_t>(maxCol - first) + 1 < cells.size())
        cells.resize(static_cast<size_t>(maxCol - first) + 1);
}

const Grid::Row* Grid::findFarRow(int row) const {
    auto r = farRows_.find(row);
    return r == farRows_.end() ? nullptr : &r->second;
}

// A load writes row after row: the next row, or one a few rows further, joins the rows held by index
// (taking in the far rows it reaches); a row further past them is kept apart, so that paging through
// a browse grid, each page's marked row written, makes no room for the rows between.
Grid::Row& Grid::newRowRef(int row) {
    // Meant for a row not held by index yet, since resizing to a held one would drop the rows
    // after it. With 10 rows held, rows 10 to 25 extend rows_, while 26 and negative rows go to
    // farRows_.
    constexpr int kNear = 16;
    const auto held = static_cast<long long>(rows_.size());
    if (row < 0 || row >= held + kNear) return farRows_[row];
    // This may move the held rows, so references to rows taken earlier are invalid afterwards.
    rows_.resize(static_cast<size_t>(row) + 1);
    // Rows now covered by the index leave farRows_, so that a row is never stored in both places.
    // Lookups and the ordered walks rely on every non-negative far row lying past the end of
    // rows_.
    for (auto it = farRows_.lower_bound(static_cast<int>(held)); it != farRows_.end() && it->first <= row;) {
        rows_[static_cast<size_t>(it->first)] = std::move(it->second);
        it = farRows_.erase(it);
    }
    return rows_[static_cast<size_t>(row)];
}

template <class Self, class F>
void Grid::forEachRow(Self& self, int from, int to, F f) {
    // Visits rows in ascending order: negative far rows, then the indexed ones, then the remaining
    // far rows, with one iterator serving both far loops. The function called may change a row's
    // cells but must not add or remove rows, which could invalidate what the walk holds.
    auto far = self.farRows_.lower_bound(from);
    for (; far != self.farRows_.end() && far->first < 0 && far->first <= to; ++far)
        f(far->first, far->second);
    // Done in 64 bits so that the size converts without loss before the minimum is taken. With no
    // indexed rows, last is -1 and the loop does not run.
    const long long last = std::min<long long>(to, static_cast<long long>(self.rows_.size()) - 1);
    for (long long r = std::max(from, 0); r <= last; ++r)
        f(static_cast<int>(r), self.rows_[static_cast<size_t>(r)]);
    for (; far != self.farRows_.end() && far->first <= to; ++far) f(far->first, far->second);
}

// All affected nodes are taken out before any goes back, so a shifted key cannot meet a neighbour
// that has yet to move. The rows themselves are not copied. The target keys must be free, which is
// why deleteRow removes its row first.
void Grid::shiftFarRows(int from, int by) {
    std::vector<decltype(farRows_)::node_type> moved;
    for (auto it = farRows_.lower_bound(from); it != farRows_.end();) moved.push_back(farRows_.extract(it++));
    for (auto& node : moved) {
        node.key() += by;
        // The moved keys ascend and are the largest in the map, so the end is the right hint for
        // each insertion.
        farRows_.insert(farRows_.end(), std::move(node));
    }
}

// ---- Grid ----------------------------------------------------------------------------------

void Grid::touchCells() {
    ++cellsRevision_;
    changed();
}

void Grid::setMaxRows(int rows) {
    rows = std::max(0, rows);
    if (rows == maxRows_) return;
    maxRows_ = rows;
    // One more than the row count, since index 0 holds the column headers. The contents of dropped
    // rows are gone; raising the limit again brings back empty rows.
    if (rows_.size() > static_cast<size_t>(rows) + 1) rows_.resize(static_cast<size_t>(rows) + 1);
    // upper_bound keeps the row numbered exactly rows, which is still inside the grid.
    farRows_.erase(farRows_.upper_bound(rows), farRows_.end());
    touchCells();
}

void Grid::setMaxCols(int cols) {
    cols = std::max(0, cols);
    if (cols == maxCols_) return;
    maxCols_ = cols;
    forEachRow(*this, INT_MIN, INT_MAX, [cols](int, Row& row) { row.truncate(cols); });
    touchCells();
}

// The last row with a value in a data column, but never less than the source's rows that fit the
// grid. With 5 source rows and a value stored in row 8 the answer is 8; values in row 0 or column
// 0 do not count.
int Grid::dataRowCnt() const {
    const int fromSource = source_ ? std::min(source_->rowCount(), maxRows_) : 0;
    auto holdsData = [this](int r, const Row& row) {
        if (r < 1 || r > maxRows_) return false;
        for (size_t i = 0; i < row.cells.size(); ++i)
            if (row.cells[i].hasValue() && row.colAt(i) >= 1) return true;
        return false;
    };
    // The far rows are past every row held by index.
    for (auto it = farRows_.rbegin(); it != farRows_.rend() && it->first > fromSource; ++it)
        if (holdsData(it->first, it->second)) return it->first;
    // Runs from the end and stops at the first row with data, so trailing empty rows are all it
    // has to pass. Rows up to fromSource count anyway and need no look.
    for (int r = static_cast<int>(rows_.size()) - 1; r > fromSource; --r)
        if (holdsData(r, rows_[static_cast<size_t>(r)])) return r;
    return fromSource;
}

const CellFormat& Grid::cellFormat(int row, int col) const {
    if (row == 0 || col == 0) return headerFormat_;
    return formatOf(findCell(row, col), row, col);
}

// Gives the form in which a cell keeps its content. fromText tells shown text from a raw value,
// which matters for two types: a Pic text is parsed by the mask while a value fills the slots in
// order, and an Edit is cut to its length only when it comes from text.
std::string Grid::canonicalFor(const CellFormat& f, const std::string& input, bool fromText) const {
    if (isNumeric(f.type)) {
        std::string number = numberInput(input);
        // A text that holds no number ("abc", "1e15") stays as given, as a number box keeps it: a save's
        // check then names it, where an emptied cell would pass for zero. A blank one is empty.
        if (number.empty() && !std::all_of(input.begin(), input.end(), [](char c) { return c == ' '; }))
            return input;
        return number;
    }
    switch (f.type) {
        case CellType::Pic: {
            const Mask& m = maskFor(f.mask);
            if (m.empty()) return input;
            if (fromText) return toUtf8(m.parse(input));
            const auto slots = static_cast<size_t>(m.slotCount());  // counted once, not per character
            // Plain ASCII (codes, dates as digits) is one character a byte, and the mask keeps it ASCII.
            if (plainAscii(input)) return acceptedByMask(m, slots, input, ' ');
            return toUtf8(acceptedByMask(m, slots, toU32(input), U' '));
        }
        case CellType::Check:
            // Empty stays empty, so an unset box can be told from one that is off. "True" and "-1"
            // become "1"; anything else, such as "yes", becomes "0".
            if (input.empty()) return "";
            return (input == "1" || input == "-1" || input == "True" || input == "true" || input == "TRUE")
                       ? "1"
                       : "0";
        case CellType::Edit:
            if (fromText && f.maxLength > 0) {
                // Plain ASCII is one character a byte: cut it as it is.
                if (plainAscii(input)) return input.substr(0, static_cast<size_t>(f.maxLength));
                // The length counts characters, so the text is cut as UTF-32; cutting the bytes
                // could split a character in two.
                std::u32string t = toU32(input);
                if (t.size() > static_cast<size_t>(f.maxLength)) t.resize(static_cast<size_t>(f.maxLength));
                return toUtf8(t);
            }
            return input;
        default:
            return input;
    }
}

// Whether canonicalFor gives `input` back as it is, told without building it: most writes bring a
// value already in the cell's form (a number as the database gives it, a code, a text within its
// length), which then goes straight into the cell.
inline bool Grid::isCanonicalFor(const CellFormat& f, const std::string& input, bool fromText) {
    // Has to agree with canonicalFor case by case. Answering false merely costs a rebuild, whereas
    // a wrong true would store a value that is not in the cell's form: a Check given "-1" must be
    // refused here so that it becomes "1".
    if (isNumeric(f.type)) return input.empty() || isCanonicalNumber(input);
    switch (f.type) {
        case CellType::Pic:
            return f.mask.empty();  // a mask's slots are checked as canonicalFor places them
        case CellType::Check:
            return input.empty() || input == "1" || input == "0";
        case CellType::Edit:
            // A text of no more bytes than the length has no more characters either.
            return !fromText || f.maxLength <= 0 || input.size() <= static_cast<size_t>(f.maxLength);
        default:
            return true;
    }
}

std::string Grid::formatFor(const CellFormat& f, const std::string& value) const {
    if (isNumeric(f.type)) {
        if (value.empty()) return "";
        std::string canon = canonicalNumber(value);
        // Content that is no number, kept by canonicalFor as it was given, is shown unchanged
        // instead of vanishing.
        if (canon.empty()) return value;
        return f.decimals > 0 ? amountNumber(canon, f.decimals) : formatNumber(canon, 0, f.thousands);
    }
    if (f.type == CellType::Pic && !f.mask.empty()) {
        // A pattern cell with nothing but blanks shows as empty, not as the mask's fixed
        // characters with gaps between them.
        bool blank = std::all_of(value.begin(), value.end(), [](char c) { return c == ' '; });
        return blank ? "" : maskFor(f.mask).format(toU32(value));
    }
    return value;
}

std::string Grid::value(int row, int col) const {
    const Cell* c = findCell(row, col);
    // A stored value outside the editor needs no format.
    if (c && c->hasValue() && !(editMode_ && row == activeRow_ && col == activeCol_)) return c->value;
    // Reached for an open editor, or for a cell with no stored value, where the source may supply
    // one; only these need the format.
    return value(Located(c, formatOf(c, row, col), row, col));
}

std::string Grid::value(const Located& at) const {
    const Cell* c = at.cell_;
    const int row = at.row_, col = at.col_;
    // While the editor is open its text is the cell's value. For Pic the buffer holds slot
    // characters without the pattern's fixed ones, so it is treated as a value and not as text to
    // parse.
    if (editMode_ && row == activeRow_ && col == activeCol_)
        return canonicalFor(*at.format_, toUtf8(editBuffer_), at.format_->type != CellType::Pic);
    if (c && c->hasValue()) return c->value;
    // The source is asked only when the cell stores nothing, so a written value hides the source's
    // text, and clearing that cell lets the source show again.
    if (source_ && row >= 1 && col >= 1 && row <= source_->rowCount())
        return canonicalFor(*at.format_, source_->text(row, col), true);
    return "";
}

std::string Grid::text(int row, int col) const {
    return text(locate(row, col));
}

std::string Grid::text(const Located& at) const {
    const Cell* c = at.cell_;
    const CellFormat& f = *at.format_;
    const int row = at.row_, col = at.col_;
    // The open editor shows numbers just as typed, without separators or padding, while a pattern
    // is laid out around the characters entered so far.
    if (editMode_ && row == activeRow_ && col == activeCol_) {
        if (f.type == CellType::Pic && !f.mask.empty()) return maskFor(f.mask).format(editBuffer_);
        return toUtf8(editBuffer_);
    }
    // As value() outside the editor, without copying the stored value first.
    if (c && c->hasValue()) return formatFor(f, c->value);
    if (source_ && row >= 1 && col >= 1 && row <= source_->rowCount())
        return formatFor(f, canonicalFor(f, source_->text(row, col), true));
    return "";
}

// A cell of nothing but spaces counts as empty. The stored value is tested in place to avoid a
// copy; the editor and the source go through value.
bool Grid::isCellEmpty(int row, int col) const {
    auto blank = [](const std::string& v) {
        return std::all_of(v.begin(), v.end(), [](char c) { return c == ' '; });
    };
    if (!(editMode_ && row == activeRow_ && col == activeCol_))
        if (const Cell* c = findCell(row, col); c && c->hasValue()) return blank(c->value);
    return blank(value(row, col));
}

// Gives null for a position outside the grid, which callers take as nothing to write. Row 0 and
// column 0 are allowed, so headers can be written.
Grid::Cell* Grid::cellToWrite(int row, int col, const Cell* found) {
    if (row < 0 || col < 0 || row > maxRows_ || col > maxCols_) return nullptr;
    // An open edit of this very cell is dropped, because its buffer would go on hiding the new
    // value and a later commit could overwrite it.
    if (editMode_ && row == activeRow_ && col == activeCol_) cancelEdit();
    return found ? const_cast<Cell*>(found) : &cellRef(row, col);
}

void Grid::valueWritten() {
    // Formulas run before the notification, so whoever reacts to the change reads their fresh
    // results.
    if (!formulas_.empty()) recalculate();
    touchCells();
}

void Grid::writeValue(int row, int col, std::string canonical) {
    Cell* c = cellToWrite(row, col, nullptr);
    if (!c) return;
    // Tested before the move, which leaves canonical with unspecified contents. An empty string is
    // stored as no value at all.
    c->setHasValue(!canonical.empty());
    c->value = std::move(canonical);
    valueWritten();
}

// The cell a located write names is the one found there (nothing changed the grid since), so it is
// written without a second look; a canonical input goes into the cell as it is: moved there when the
// caller gives it up, else copied into the cell's own room.
template <class Input>
void Grid::writeInput(const Located& at, Input&& input, bool fromText) {
    // A value that needs conversion becomes a new string, so the caller's one is neither moved nor
    // changed on this path.
    if (!isCanonicalFor(*at.format_, input, fromText)) {
        writeValue(at.row_, at.col_, canonicalFor(*at.format_, input, fromText));
        return;
    }
    writeCanonical(at, std::forward<Input>(input));
}

template <class Input>
void Grid::writeCanonical(const Located& at, Input&& canonical) {
    Cell* c = cellToWrite(at.row_, at.col_, at.cell_);
    if (!c) return;
    c->setHasValue(!canonical.empty());
    c->value = std::forward<Input>(canonical);
    valueWritten();
}

void Grid::setValue(int row, int col, const std::string& value) {
    setValue(locate(row, col), value);
}

void Grid::setValue(const Located& at, const std::string& value) {
    writeInput(at, value, false);
}

void Grid::setValue(const Located& at, std::string&& value) {
    writeInput(at, std::move(value), false);
}

// Skips the form check: the caller vouches that the value is what canonicalFor would give for this
// cell. Anything else would be stored, read and compared as it came.
void Grid::setCanonicalValue(const Located& at, const std::string& value) {
    writeCanonical(at, value);
}

void Grid::setCanonicalValue(const Located& at, std::string&& value) {
    writeCanonical(at, std::move(value));
}

void Grid::setText(int row, int col, const std::string& text) {
    setText(locate(row, col), text);
}

void Grid::setText(const Located& at, const std::string& text) {
    writeInput(at, text, true);
}

void Grid::setText(const Located& at, std::string&& text) {
    writeInput(at, std::move(text), true);
}

void Grid::clear(const Block& b) {
    // Dropped, not committed, since a commit would put the typed text into a cell about to be
    // emptied.
    if (editMode_) cancelEdit();
    // A negative row stands for all rows, and a negative row2 for a block of the single row b.row.
    // The column test in the loop reads col and col2 the same way.
    const int from = b.row < 0 ? INT_MIN : b.row, to = b.row < 0 ? INT_MAX : (b.row2 < 0 ? b.row : b.row2);
    forEachRow(*this, from, to, [&](int r, Row& cells) {
        if (b.row < 0 && r == 0) return;  // "all rows" keeps the headers
        for (size_t i = 0; i < cells.cells.size(); ++i) {
            int col = cells.colAt(i);
            Cell& cell = cells.cells[i];
            if (b.col >= 0 && (col < b.col || col > (b.col2 < 0 ? b.col : b.col2))) continue;
            // With all columns chosen the row header in column 0 keeps its text, just as row 0
            // does when all rows are chosen.
            if (b.col < 0 && col == 0) continue;
            cell.value.clear();
            cell.setHasValue(false);
        }
    });
    // Formulas survive a clear, so one whose cell was just emptied writes its result again, now
    // computed from the cleared cells.
    recalculate();
    touchCells();
}

// The rows below move up by one, with their formulas, while maxRows_ stays as it is; insertRow, by
// contrast, raises it.
void Grid::deleteRow(int row) {
    if (row < 1 || row > maxRows_) return;
    if (editMode_) cancelEdit();
    if (static_cast<size_t>(row) < rows_.size())
        rows_.erase(rows_.begin() + row);
    else
        farRows_.erase(row);
    // Needed wherever the row was stored: taking one out of rows_ shortens the index, and the far
    // rows must stay aligned with it. It follows the erase so that the slot at row is free.
    shiftFarRows(row + 1, -1);
    formulas_.erase(
        std::remove_if(formulas_.begin(), formulas_.end(), [row](auto& f) { return f->row == row; }),
        formulas_.end());
    for (auto& f : formulas_)
        if (f->row > row) --f->row;
    recalculate();
    touchCells();
}

void Grid::insertRow(int row) {
    // maxRows_ + 1 is accepted and appends a row at the end.
    if (row < 1 || row > maxRows_ + 1) return;
    if (editMode_) cancelEdit();
    shiftFarRows(row, 1);
    // Past the indexed rows nothing has to be inserted, since a row that is not stored already
    // reads as empty; shifting the far rows has opened the gap.
    if (static_cast<size_t>(row) < rows_.size()) rows_.emplace(rows_.begin() + row);
    for (auto& f : formulas_)
        if (f->row >= row) ++f->row;
    ++maxRows_;
    recalculate();
    touchCells();
}

void Grid::setSource(std::shared_ptr<GridSource> source) {
    // Stored cells are not dropped here and still win over the new source's text when read. A null
    // source detaches the old one and leaves the row count alone.
    source_ = std::move(source);
    if (source_) maxRows_ = source_->rowCount();
    touchCells();
}

void Grid::setFormula(int row, int col, const std::string& text) {
    // The old formula goes first so that the cell has just one. An empty text ends there: the
    // formula is removed and the value it last wrote remains.
    formulas_.erase(std::remove_if(formulas_.begin(), formulas_.end(),
                                   [&](auto& f) { return f->row == row && f->col == col; }),
                    formulas_.end());
    if (!text.empty()) formulas_.push_back(std::make_unique<Formula>(Formula{row, col, text}));
    recalculate();
    touchCells();
}

void Grid::setFormulas(const std::vector<CellFormula>& formulas) {
    // Collecting the target cells lets the old formulas be removed in one pass, and the whole
    // batch is recalculated once instead of once per formula. An entry with an empty text only
    // removes.
    std::set<std::pair<int, int>> cells;
    for (const CellFormula& f : formulas) cells.emplace(f.row, f.col);
    formulas_.erase(std::remove_if(formulas_.begin(), formulas_.end(),
                                   [&](auto& f) {
                                       return cells.count({f->row, f->col}) > 0;
                                   }),
                    formulas_.end());
    for (const CellFormula& f : formulas)
        if (!f.formula.empty())
            formulas_.push_back(std::make_unique<Formula>(Formula{f.row, f.col, f.formula}));
    recalculate();
    touchCells();
}

std::string Grid::formula(int row, int col) const {
    for (auto& f : formulas_)
        if (f->row == row && f->col == col) return f->text;
    return "";
}

void Grid::recalculate() {
    // The flag stops a recalculation from starting another one inside itself.
    if (formulas_.empty() || recalculating_) return;
    recalculating_ = true;
    // Two passes let a formula read another formula's fresh result.
    for (int pass = 0; pass < 2; ++pass) {
        // Formulas run in list order. One that reads a formula later in the list gets that cell's
        // old result in the first pass and its fresh result in the second.
        for (auto& f : formulas_) {
            std::optional<double> v = FormulaEval(*this, f->text, f->row).run();
            // Fetched only after evaluation and written directly. writeValue would cancel an open
            // edit and send a notification per formula; here the callers notify once, after the
            // last pass.
            Cell& c = cellRef(f->row, f->col);
            c.value = v ? numberText(*v) : "";
            c.setHasValue(v.has_value());
        }
    }
    recalculating_ = false;
}

// ---- Attributes ----------------------------------------------------------------------------

namespace {

// The part of a row's, column's or the sheet's settings that holds a setting of that part.
template <class Part, class Attrs>
auto& partOf(Attrs& a) {
    // The type that owns the member pointer picks the half to use. remove_cv_t lets the test hold
    // for const settings too, as resolve passes them.
    if constexpr (std::is_same_v<Part, std::remove_cv_t<decltype(a.flags)>>)
        return a.flags;
    else
        return a.looks;
}

}  // namespace

template <class Part, class T>
void Grid::applyAttr(const Block& b, T Part::*setting, const T& value) {
    // The latest setting wins: it is written at the level the block names, and narrower or
    // competing values in its area are erased or overridden. Without that, resolve would go on
    // finding an older cell value before a newer sheet one.
    constexpr bool inCell = std::is_same_v<Part, Flags>;
    // on = true writes the setting, false erases it.
    auto set = [&](Attrs& a, bool on) { partOf<Part>(a).*setting = on ? value : T{}; };
    auto setCell = [&](Cell& cell, bool on) {
        if constexpr (inCell) {
            cell.setFlag(setting, on ? value : T{});
        } else {
            // Looks are held apart from the cell and made on demand, so erasing must not create
            // them for a cell that never had any.
            if (!on && !cell.looks()) return;  // nothing of its own to erase
            cell.makeLooks().*setting = on ? value : T{};
        }
    };
    auto colRange = [&](auto fn) {
        int c2 = b.col2 < 0 ? b.col : b.col2;
        for (int c = b.col; c <= c2 && c <= maxCols_; ++c) fn(c);
    };
    // A cell given its own value of the setting is marked as one that may hold it.
    const std::uint8_t bit = settingBit(setting);
    auto giveCell = [&](int r, int c, Cell& cell) {
        setCell(cell, true);
        (r > 0 && c > 0 ? ownSettings_ : headerOwnSettings_) |= bit;
    };
    if (b.row < 0 && b.col < 0) {
        set(sheetAttrs_, true);
        // Columns are tested before the sheet in resolve, so their values have to go for the new
        // sheet value to show.
        for (Attrs& a : colAttrs_) set(a, false);
        // The walk erases every row's and data cell's own value: none is left to erase next time.
        if (ownSettings_ & bit) {
            forEachRow(*this, INT_MIN, INT_MAX, [&](int r, Row& row) {
                if (row.attrs) set(*row.attrs, false);
                for (size_t i = 0; i < row.cells.size(); ++i)
                    if (r > 0 && row.colAt(i) > 0) setCell(row.cells[i], false);
            });
            // Only the data bit is cleared: the walk spared the header cells, and
            // headerOwnSettings_ goes on telling of them.
            ownSettings_ &= static_cast<std::uint8_t>(~bit);
        }
    } else if (b.row < 0) {
        // In a grid where no row was given settings and no cell can hold this one, a column
        // setting touches no rows, however many are stored.
        const bool walk = rowSettingsGiven_ || ((ownSettings_ | headerOwnSettings_) & bit);
        colRange([&](int c) {
            if (colAttrs_.size() <= static_cast<size_t>(c)) colAttrs_.resize(static_cast<size_t>(c) + 1);
            set(colAttrs_[static_cast<size_t>(c)], true);
            if (!walk) return;
            // Erases the column's own cell values, then handles rows that have settings. If row 5
            // was made red and column 2 is now made blue, cell (5, 2) gets blue itself, because
            // resolve would meet the row's red before the column's blue.
            forEachRow(*this, INT_MIN, INT_MAX, [&](int r, Row& row) {
                if (Cell* cell = row.find(c); cell && r > 0) setCell(*cell, false);
                // A row setting made earlier must not win over this later column setting.
                if (row.attrs) giveCell(r, c, row.get(c, maxCols_));
            });
        });
    } else if (b.col < 0) {
        int r2 = b.row2 < 0 ? b.row : b.row2;
        for (int r = b.row; r <= r2 && r <= maxRows_; ++r) {
            Row& row = rowRef(r);
            if (!row.attrs) row.attrs = std::make_unique<Attrs>();
            set(*row.attrs, true);
            rowSettingsGiven_ = true;
            // A row's value counts as an own setting too, so that a later setting of the whole
            // sheet walks the rows and erases it.
            ownSettings_ |= bit;
            for (size_t i = 0; i < row.cells.size(); ++i)
                if (row.colAt(i) > 0) setCell(row.cells[i], false);
        }
    } else {
        int r2 = b.row2 < 0 ? b.row : b.row2;
        for (int r = b.row; r <= r2 && r <= maxRows_; ++r) {
            Row& row = rowRef(r);  // found once for the row's cells
            colRange([&](int c) { giveCell(r, c, row.get(c, maxCols_)); });
        }
    }
    touchCells();
}

template <class Part, class T>
T Grid::resolve(int row, int col, std::optional<T> Part::*setting, T fallback) const {
    // The first level holding a value decides: cell, row, column, sheet, then fallback. With a red
    // sheet and a blue column 3, cell (4, 3) is blue unless row 4 or the cell itself says
    // otherwise.
    const Row* r = findRow(row);
    if (const Cell* c = r ? r->find(col) : nullptr) {
        if constexpr (std::is_same_v<Part, Flags>) {
            if (auto v = c->flag(setting)) return *v;
        } else if (const Looks* l = c->looks()) {
            if (auto v = l->*setting) return *v;
        }
    }
    if (row == 0 || col == 0) return fallback;  // headers keep their own look
    if (r && r->attrs)
        if (auto v = partOf<Part>(*r->attrs).*setting) return *v;
    if (const Attrs* a = colAttrs(col))
        if (auto v = partOf<Part>(*a).*setting) return *v;
    if (auto v = partOf<Part>(sheetAttrs_).*setting) return *v;
    return fallback;
}

void Grid::setColumnFormat(int col, const CellFormat& format) {
    setCellFormat(Block::cols(col, col), format);
}

void Grid::setCellFormat(const Block& block, const CellFormat& format) {
    // Equal formats set one after another share a single object, so formatting many blocks alike
    // stores a pointer per place instead of a full copy.
    if (!lastFormat_ || !(*lastFormat_ == format)) lastFormat_ = std::make_shared<const CellFormat>(format);
    applyAttr(block, &Looks::format, lastFormat_);
}

bool Grid::locked(int row, int col) const {
    return resolve(row, col, &Flags::lock, false);
}

void Grid::setLock(const Block& block, bool on) {
    applyAttr(block, &Flags::lock, std::optional<bool>(on));
}

Color Grid::backColor(int row, int col) const {
    return resolve(row, col, &Looks::back, row == 0 || col == 0 ? colors::ButtonFace : colors::White);
}

void Grid::setBackColor(const Block& block, Color color) {
    applyAttr(block, &Looks::back, std::optional<Color>(color));
}

Color Grid::foreColor(int row, int col) const {
    return resolve(row, col, &Looks::fore, colors::Black);
}

void Grid::setForeColor(const Block& block, Color color) {
    applyAttr(block, &Looks::fore, std::optional<Color>(color));
}

Color Grid::lockForeColor(int row, int col) const {
    // With no colour of its own for locking, a locked cell looks like any other, so the fallback
    // is the resolved text colour and not a fixed one.
    return resolve(row, col, &Looks::lockFore, foreColor(row, col));
}

void Grid::setLockForeColor(const Block& block, Color color) {
    applyAttr(block, &Looks::lockFore, std::optional<Color>(color));
}

bool Grid::bold(int row, int col) const {
    return resolve(row, col, &Flags::bold, false);
}

void Grid::setBold(const Block& block, bool on) {
    applyAttr(block, &Flags::bold, std::optional<bool>(on));
}

// ---- Geometry ------------------------------------------------------------------------------

bool Grid::colHidden(int col) const {
    auto it = colHidden_.find(col);
    return it != colHidden_.end() && it->second;
}

void Grid::setColHidden(int col, bool on) {
    colHidden_[col] = on;
    touchCells();
}

// A hidden column, or the row header when switched off, has width 0. cellAt and printJob depend on
// that to pass over such columns.
int Grid::colWidth(int col) const {
    if (col == 0 && !displayRowHeaders_) return 0;
    if (colHidden(col)) return 0;
    auto it = colWidths_.find(col);
    if (it != colWidths_.end()) return it->second;
    return col == 0 ? rowHeaderWidth_ : defaultColWidth_;
}

bool Grid::colWidthGiven(int col) const {
    return colWidths_.count(col) > 0 || defaultWidthGiven_;
}

void Grid::setColWidth(int col, int twips) {
    // A negative column sets the default for all and forgets the single widths, so it has to come
    // before any column's own width. Widths below zero become 0.
    if (col < 0) {
        defaultColWidth_ = std::max(0, twips);
        defaultWidthGiven_ = true;
        colWidths_.clear();
    } else {
        colWidths_[col] = std::max(0, twips);
    }
    touchCells();
}

int Grid::rowHeight(int row) const {
    if (row == 0 && !displayColHeaders_) return 0;
    auto it = rowHeights_.find(row);
    return it != rowHeights_.end() ? it->second : defaultRowHeight_;
}

void Grid::setRowHeight(int row, int twips) {
    // As with columns, a negative row replaces the default and discards the heights set one by
    // one.
    if (row < 0) {
        defaultRowHeight_ = std::max(0, twips);
        rowHeights_.clear();
    } else {
        rowHeights_[row] = std::max(0, twips);
    }
    touchCells();
}

void Grid::setDisplayRowHeaders(bool on) {
    displayRowHeaders_ = on;
    touchCells();
}

void Grid::setDisplayColHeaders(bool on) {
    displayColHeaders_ = on;
    touchCells();
}

void Grid::setVisibleRows(int rows) {
    // At least one row, because the page keys step by this number and scrollIntoView subtracts it.
    visibleRows_ = std::max(1, rows);
    touchCells();
}

void Grid::setTopLeft(int top, int left) {
    // The inner max keeps the upper bound from falling below 1 in an empty grid, since clamp
    // requires its bounds in order.
    top = std::clamp(top, 1, std::max(1, maxRows_));
    left = std::clamp(left, 1, std::max(1, maxCols_));
    if (top == topRow_ && left == leftCol_) return;
    int oldTop = topRow_, oldLeft = leftCol_;
    topRow_ = top;
    leftCol_ = left;
    touchCells();
    // Raised last and only on a real move, so the handler finds the new position already in place.
    // Columns come before rows in the arguments.
    if (!eventsPaused_ && onTopLeftChange) onTopLeftChange(oldLeft, oldTop, leftCol_, topRow_);
}

void Grid::setTopRow(int row) {
    setTopLeft(row, leftCol_);
}
void Grid::setLeftCol(int col) {
    setTopLeft(topRow_, col);
}

void Grid::setColsFrozen(int cols) {
    colsFrozen_ = std::max(0, cols);
    touchCells();
}

void Grid::setGrayAreaBackColor(Color c) {
    grayArea_ = c;
    touchCells();
}

void Grid::setReDraw(bool on) {
    if (reDraw_ == on) return;
    reDraw_ = on;
    touchCells();
}

void Grid::scrollIntoView(int row, int col) {
    int top = topRow_, left = leftCol_;
    // Scrolls no further than needed: with top 1 and 10 visible rows, row 12 gives 12 - 10 + 1 =
    // 3, which makes it the last row in view.
    if (row < top)
        top = row;
    else if (row >= top + visibleRows_)
        top = row - visibleRows_ + 1;
    // Frozen columns stay in view wherever leftCol_ stands, so moving onto one must not scroll.
    if (col > colsFrozen_ && col < left) left = col;
    setTopLeft(top, left);
}

// Walks the heights and widths from the headers outwards, starting at the scrolled position, and
// gives {-1, -1} when either coordinate meets no cell.
std::pair<int, int> Grid::cellAt(int x, int y) const {
    int row = -1, col = -1;
    int headerHeight = rowHeight(0);
    if (y >= 0 && y < headerHeight) {
        row = 0;
    } else if (y >= headerHeight) {
        int top = headerHeight;
        for (int r = topRow_; r <= maxRows_; ++r) {
            int h = rowHeight(r);
            if (y < top + h) {
                row = r;
                break;
            }
            top += h;
            if (top > y) break;
        }
    }
    int rowHeader = colWidth(0);
    if (x >= 0 && x < rowHeader) {
        col = 0;
    } else if (x >= rowHeader) {
        int left = rowHeader;
        auto probe = [&](int c) {
            int w = colWidth(c);
            // A column of width 0 can never match, as x cannot be both at or after left and before
            // it; hidden columns are thus passed without a test of their own.
            if (x >= left && x < left + w) col = c;
            left += w;
        };
        for (int c = 1; c <= std::min(colsFrozen_, maxCols_) && col < 0; ++c) probe(c);
        // Starting past the frozen columns keeps them from being laid out twice. With 2 frozen and
        // leftCol_ 5, the order across is 1, 2, 5, 6 and on.
        for (int c = std::max(leftCol_, colsFrozen_ + 1); c <= maxCols_ && col < 0; ++c) probe(c);
    }
    if (row < 0 || col < 0) return {-1, -1};
    return {row, col};
}

// ---- Active cell and editing ---------------------------------------------------------------

bool Grid::isCellEditable(int row, int col) const {
    if (row < 1 || col < 1 || row > maxRows_ || col > maxCols_ || colHidden(col)) return false;
    if (mode_ != OperationMode::Normal || !isEffectivelyEnabled() || locked(row, col)) return false;
    return isTyped(cellType(row, col));
}

void Grid::setOperationMode(OperationMode mode) {
    // Outside Normal mode no cell is editable, so an open edit is finished while switching instead
    // of being left behind.
    if (mode != OperationMode::Normal && editMode_) commitEdit();
    mode_ = mode;
    touchCells();
}

void Grid::setEditMode(bool on) {
    if (on == editMode_) return;
    if (on)
        beginEdit(false);
    else
        commitEdit();
}

// Does nothing when the active cell is not editable, so callers that need the editor test
// editMode_ afterwards. inPlace keeps the text for the next key to add to; otherwise it opens
// selected and the first character replaces it.
void Grid::beginEdit(bool inPlace) {
    if (!isCellEditable(activeRow_, activeCol_)) return;
    std::string original = value(activeRow_, activeCol_);
    // Kept for commitEdit, which writes nothing if the content comes out the same.
    editOriginal_ = original;
    const CellFormat& f = cellFormat(activeRow_, activeCol_);
    // Numbers are edited as the plain number, pattern cells as their input characters.
    std::string start =
        f.type == CellType::Pic || isNumeric(f.type) ? original : text(activeRow_, activeCol_);
    editBuffer_ = toU32(start);
    // Switched on only after the cell was read: with the flag set, value and text would answer
    // from the buffer being filled.
    editMode_ = true;
    editSelected_ = !inPlace;
    touchCells();
}

void Grid::selectEditText() {
    if (!editMode_) beginEdit(false);
    if (!editMode_) return;
    editSelected_ = true;
    touchCells();
}

void Grid::eraseEditSelection() {
    if (!editMode_ || !editSelected_) return;
    editBuffer_.clear();
    editSelected_ = false;
    touchCells();
}

void Grid::commitEdit() {
    if (!editMode_) return;
    int row = activeRow_, col = activeCol_;
    const CellFormat& f = cellFormat(row, col);
    std::string typed = toUtf8(editBuffer_);
    // The editor is closed before anything is written. Otherwise the write below would cancel it,
    // and handlers reading the cell would get the buffer instead of the stored value.
    editMode_ = false;
    editSelected_ = false;
    editBuffer_.clear();
    std::string canon = canonicalFor(f, typed, f.type != CellType::Pic);
    // Text that is no number passes without a range check or rounding and is stored as typed. An
    // empty min or max means no limit on that side.
    if (isNumeric(f.type) && isCanonicalNumber(canon)) {
        // A number outside the column's range is refused: the cell keeps its value.
        bool outside = (!f.min.empty() && compareNumbers(canon, f.min) < 0) ||
                       (!f.max.empty() && compareNumbers(canon, f.max) > 0);
        if (outside) {
            form().host().beep();
            touchCells();
            return;
        }
        // Rounds to the column's decimals and returns to stored form: 12.346 with two decimals is
        // kept as 12.35. The range was tested on the number as typed.
        canon = canonicalNumber(formatNumber(canon, f.decimals, false));
    }
    if (f.type == CellType::Pic) {
        while (!canon.empty() && canon.back() == ' ') canon.pop_back();
    }
    // Nothing changed, so there is no write and no event, and a formula in the cell survives
    // having its editor opened and closed.
    if (canon == editOriginal_) {
        touchCells();
        return;
    }
    // What the user typed replaces the cell's formula: the recalculation would discard it at once.
    setFormula(row, col, "");
    writeValue(row, col, canon);
    if (!eventsPaused_ && onGridChange) onGridChange(col, row);
}

// Throws the typed text away. The cell was not written during the edit, so its earlier value shows
// again with nothing to restore.
void Grid::cancelEdit() {
    editMode_ = false;
    editSelected_ = false;
    editBuffer_.clear();
    touchCells();
}

// Gives true when the cursor is on the cell or gets there, and false when the move is out of range
// or refused. Callers such as userClickCell stop on false.
bool Grid::moveActive(int row, int col) {
    if (row < 1 || row > maxRows_ || col < 1 || col > maxCols_) return false;
    if (row == activeRow_ && col == activeCol_) return true;
    // Committed first, so that the leave handler sees the finished value and can judge it.
    commitEdit();
    if (!eventsPaused_ && !inLeaveCell_ && onLeaveCell) {
        int oldRow = activeRow_, oldCol = activeCol_;
        bool cancel = false;
        // Keeps a handler that moves the cursor from raising the same event again. The flag must
        // come down on an exception too, or no further leave event would be raised.
        inLeaveCell_ = true;
        try {
            onLeaveCell(oldCol, oldRow, col, row, cancel);
        } catch (...) {
            inLeaveCell_ = false;
            throw;
        }
        inLeaveCell_ = false;
        if (cancel) return false;
        // The handler placed the cursor itself: its move wins over this one.
        if (activeRow_ != oldRow || activeCol_ != oldCol) return false;
    }
    // A row-mode or single-select grid has one chosen row: a selection made by a click follows the
    // cursor (by key or by code), or the old row would stay marked beside the new one.
    if (selection_ && row != activeRow_ &&
        (mode_ == OperationMode::RowMode || mode_ == OperationMode::SingleSelect))
        selection_ = Block::rows(row, row);
    activeRow_ = row;
    activeCol_ = col;
    scrollIntoView(row, col);
    // Comes after the new position is set, since beginEdit opens whichever cell is active.
    if (editModePermanent_ && hasFocus()) beginEdit(false);
    touchCells();
    return true;
}

bool Grid::setActiveCell(int row, int col) {
    return moveActive(row, col);
}

bool Grid::allowFocusLeave() {
    commitEdit();
    if (eventsPaused_ || inLeaveCell_ || !onLeaveCell) return true;
    bool cancel = false;
    inLeaveCell_ = true;
    try {
        // The -1, -1 in place of a target cell tells the handler that the cursor is leaving the
        // grid, not moving inside it. A cancel makes the answer false.
        onLeaveCell(activeCol_, activeRow_, -1, -1, cancel);
    } catch (...) {
        inLeaveCell_ = false;
        throw;
    }
    inLeaveCell_ = false;
    return !cancel;
}

void Grid::focusArrived(bool) {
    if (editModePermanent_) beginEdit(false);
}

void Grid::focusLeft() {
    commitEdit();
    touchCells();
}

// Returns 0 when no visible column is left. The start itself is not tested, so 0 with step 1 finds
// the first visible column and maxCols_ + 1 with step -1 the last. step must not be 0.
int Grid::nextVisibleCol(int col, int step) const {
    for (int c = col + step; c >= 1 && c <= maxCols_; c += step)
        if (!colHidden(c)) return c;
    return 0;
}

void Grid::toggleCheck(int row, int col) {
    if (locked(row, col) || mode_ != OperationMode::Normal) return;
    // Only "1" counts as on, so an empty box becomes "1" at the first toggle.
    writeValue(row, col, value(row, col) == "1" ? "0" : "1");
    if (!eventsPaused_ && onGridChange) onGridChange(col, row);
}

void Grid::clickButton(int row, int col) {
    // A lock blocks the button, but the operation mode does not, unlike toggleCheck: buttons still
    // work in a grid that only selects rows.
    if (locked(row, col)) return;
    if (!eventsPaused_ && onButtonClicked) onButtonClicked(col, row, 0);
}

// True means the grid has used the key. False, as for Escape with no editor open, leaves it to the
// caller.
bool Grid::handleKeyDown(int keyCode, int shift) {
    bool ctrl = (shift & shiftmask::Ctrl) != 0;
    bool back = (shift & shiftmask::Shift) != 0;
    switch (keyCode) {
        case keys::Tab: {
            // Tab (and the Enter a form turns into Tab) stops only on cells the user can type in or
            // press: a label cell (Static) is passed over, so what is typed after an Enter lands in a
            // cell that takes it. A row whose remaining cells are all labels goes on as before.
            const int paso = back ? -1 : 1;
            const auto parada = [&](int fila, int desde) {
                for (int c = nextVisibleCol(desde, paso); c; c = nextVisibleCol(c, paso))
                    if (cellType(fila, c) != CellType::Static) return c;
                return 0;
            };
            // With columns Edit, Static, Edit, Static, Static, Tab goes from 1 to 3 and from 3 to
            // column 1 of the next row. In the last row there is nowhere further down, so the
            // final branch steps from 3 to 4.
            if (int c = parada(activeRow_, activeCol_)) {
                moveActive(activeRow_, c);
            } else if (int c = nextVisibleCol(activeCol_, paso);
                       c && !parada(activeRow_, back ? maxCols_ + 1 : 0)) {
                // The row has no stop at all, so the cursor walks its labels one by one.
                moveActive(activeRow_, c);
            } else if (!back && activeRow_ < maxRows_) {
                const int primera = parada(activeRow_ + 1, 0);
                moveActive(activeRow_ + 1, primera ? primera : nextVisibleCol(0, 1));
            } else if (back && activeRow_ > 1) {
                const int ultima = parada(activeRow_ - 1, maxCols_ + 1);
                moveActive(activeRow_ - 1, ultima ? ultima : nextVisibleCol(maxCols_ + 1, -1));
            } else if (int c = nextVisibleCol(activeCol_, paso)) {
                moveActive(activeRow_, c);
            }
            return true;
        }
        case keys::Left:
        case keys::Right: {
            if (editMode_) {  // the caret moves inside the text: typing goes in, no longer replaces
                editSelected_ = false;
                touchCells();
                return true;
            }
            int c = nextVisibleCol(activeCol_, keyCode == keys::Left ? -1 : 1);
            if (c) moveActive(activeRow_, c);
            return true;
        }
        case keys::Up:
            if (activeRow_ > 1) moveActive(activeRow_ - 1, activeCol_);
            return true;
        case keys::Down:
            if (activeRow_ < maxRows_) moveActive(activeRow_ + 1, activeCol_);
            return true;
        case keys::PageUp:
        case keys::PageDown: {
            int step = keyCode == keys::PageUp ? -visibleRows_ : visibleRows_;
            // The page scrolls first, and never so far that blank rows follow the last one: with
            // 25 rows, 10 visible and the top at 11, a page down gives 16 and not 21. moveActive
            // then scrolls only if the cursor is out of view.
            setTopLeft(std::clamp(topRow_ + step, 1, std::max(1, maxRows_ - visibleRows_ + 1)), leftCol_);
            moveActive(std::clamp(activeRow_ + step, 1, std::max(1, maxRows_)), activeCol_);
            return true;
        }
        case keys::Home:
        case keys::End: {
            bool home = keyCode == keys::Home;
            // With Ctrl the cursor goes to the first or last row and keeps its column; without it,
            // to the first or last visible column of the row.
            if (ctrl)
                moveActive(home ? 1 : maxRows_, activeCol_);
            else if (int c = home ? nextVisibleCol(0, 1) : nextVisibleCol(maxCols_ + 1, -1))
                moveActive(activeRow_, c);
            return true;
        }
        case keys::Return:
            if (editMode_) commitEdit();
            return true;
        case keys::Escape:
            if (!editMode_) return false;
            cancelEdit();
            return true;
        case keys::F2:
            if (editMode_) {
                editSelected_ = false;
                touchCells();
            } else {
                beginEdit(true);
            }
            return true;
        case keys::A:
            if (!ctrl || back || !isCellEditable(activeRow_, activeCol_)) return false;
            selectEditText();
            return true;
        case keys::Delete:
            // Only in an open editor: on a cell Delete is the forms' (Supr deletes the row).
            if (!editMode_) return false;
            eraseEditSelection();
            return true;
        default:
            return false;
    }
}

void Grid::handleChar(int keyAscii) {
    if (activeRow_ < 1 || activeRow_ > maxRows_ || activeCol_ < 1 || activeCol_ > maxCols_) return;
    CellType type = cellType(activeRow_, activeCol_);
    if (keyAscii == ' ' && type == CellType::Check) return toggleCheck(activeRow_, activeCol_);
    if (keyAscii == ' ' && type == CellType::Button) return clickButton(activeRow_, activeCol_);
    // Enter, Escape and Tab do their work in handleKeyDown; as characters they must not open the
    // editor or enter the text.
    if (keyAscii == 13 || keyAscii == 27 || keyAscii == 9) return;
    if (!isCellEditable(activeRow_, activeCol_)) return;  // locked cells take no typing
    // Typing into a cell entered replaces its text (the editor opens with it selected).
    if (!editMode_) beginEdit(false);
    if (!editMode_) return;
    if (keyAscii == 8) {
        // On a cell not yet in edit the editor has just opened with its text selected, so one
        // backspace empties it. Otherwise pop_back removes one whole character, as the buffer is
        // UTF-32.
        if (editSelected_)
            eraseEditSelection();
        else if (!editBuffer_.empty())
            editBuffer_.pop_back();
        touchCells();
        return;
    }
    if (keyAscii < 32) return;
    // The conditional yields a copy in both cases, which the reference keeps alive, so base does
    // not change when editBuffer_ is assigned below.
    const std::u32string& base = editSelected_ ? std::u32string() : editBuffer_;
    if (std::optional<char32_t> ch = typedChar(cellFormat(activeRow_, activeCol_), base, keyAscii)) {
        editBuffer_ = base + *ch;
        editSelected_ = false;
        touchCells();
    }
}

// The character a cell of this format takes after `before` (a comma typed as the decimal point,
// a pattern's letters as the mask stores them); none when the cell refuses it there.
std::optional<char32_t> Grid::typedChar(const CellFormat& f, const std::u32string& before, int keyAscii) {
    char32_t ch = static_cast<char32_t>(keyAscii);
    if (isNumeric(f.type)) {
        // Either key types the decimal point. Every other key is kept as typed, as a text set or pasted
        // is: a cell that dropped a letter, a second sign or an exponent would turn "1e15" into 115 or
        // "-5" typed after a digit into 5 without a word; kept, the text is no number and the save's
        // check names it (a number typed whole is rounded to the kept decimals when the edit ends).
        return ch == U',' ? U'.' : ch;
    }
    if (f.type == CellType::Pic && !f.mask.empty()) {
        const Mask& m = maskFor(f.mask);
        // The number of characters already entered is the index of the next slot; once all slots
        // are filled, further typing is refused.
        if (before.size() >= static_cast<size_t>(m.slotCount())) return std::nullopt;
        char32_t a = m.accept(static_cast<int>(before.size()), ch);
        if (!a) return std::nullopt;
        return a;
    }
    if (f.type == CellType::Edit && f.maxLength > 0 && before.size() >= static_cast<size_t>(f.maxLength))
        return std::nullopt;
    return ch;
}

// ---- How numbers show ---------------------------------------------------------------------

CellFormat amountFormat(int kept) {
    CellFormat f;
    f.type = CellType::Number;
    // Used twice over: formatFor shows this many decimals, and commitEdit rounds a typed number to
    // them.
    f.decimals = kept;
    f.thousands = true;
    f.alignment = Alignment::Right;
    return f;
}

CellFormat kilosFormat() {
    return amountFormat(0);
}

Alignment shownAlignment(const Grid& grid, int row, int col) {
    const Grid::Located at = grid.locate(row, col);
    const CellFormat& f = at.format();
    // An alignment other than Left is taken as set, and headers keep theirs. Left on a data cell
    // is open to change: numeric types go right, and text types go right when the text they show
    // reads as a number.
    if (f.alignment != Alignment::Left || row == 0 || col == 0) return f.alignment;
    if (isNumeric(f.type)) return Alignment::Right;
    if (f.type != CellType::Edit && f.type != CellType::Static && f.type != CellType::Pic) return f.alignment;
    return isNumberText(grid.text(at)) ? Alignment::Right : Alignment::Left;
}

// ---- Selection and clipboard ---------------------------------------------------------------

void Grid::setSelection(const Block& block) {
    selection_ = block;
    touchCells();
}

void Grid::clearSelection() {
    selection_.reset();
    touchCells();
}

std::string Grid::clipText(const Block& b) const {
    // All rows means from 1 to the last one with data, so neither headers nor the empty tail are
    // copied. The cells give their displayed text, separated by tabs, and each row ends in a line
    // break, the last one included.
    int r1 = b.row < 0 ? 1 : b.row, r2 = b.row < 0 ? dataRowCnt() : (b.row2 < 0 ? b.row : b.row2);
    int c1 = b.col < 0 ? 1 : b.col, c2 = b.col < 0 ? maxCols_ : (b.col2 < 0 ? b.col : b.col2);
    std::string out;
    for (int r = r1; r <= r2; ++r) {
        for (int c = c1; c <= c2; ++c) {
            if (c > c1) out += '\t';
            out += text(r, c);
        }
        out += "\r\n";
    }
    return out;
}

GridPrintJob Grid::printJob(int row, int row2) const {
    GridPrintJob job;
    job.gridName = name();
    job.header = printHeader_;
    job.footer = printFooter_;
    job.rowHeaders = displayRowHeaders_;
    job.colHeaders = displayColHeaders_;
    // A row below 1 asks for all rows with data, and a row2 below row for that single row. The end
    // is capped at the grid's last row.
    int first = row < 1 ? 1 : row,
        last = row < 1 ? dataRowCnt() : std::min(row2 < row ? row : row2, maxRows_);
    // Headers, widths and the cells of each line are all taken through this list, so their
    // positions match and a column that takes no width is missing from all three.
    std::vector<int> cols;
    for (int c = 1; c <= maxCols_; ++c)
        if (!colHidden(c) && colWidth(c) > 0) cols.push_back(c);
    for (int c : cols) {
        job.columnHeaders.push_back(text(0, c));
        job.columnWidths.push_back(colWidth(c));
    }
    for (int r = first; r <= last; ++r) {
        std::vector<std::string> line;
        // A Check cell prints an X when on and nothing otherwise, because its text would be the
        // stored 1 or 0.
        for (int c : cols)
            line.push_back(cellType(r, c) == CellType::Check ? (value(r, c) == "1" ? "X" : "") : text(r, c));
        job.rows.push_back(std::move(line));
    }
    return job;
}

void Grid::print() {
    form().host().printGrid(printJob());
}

// ---- User input ----------------------------------------------------------------------------

void Grid::userClickCell(int row, int col) {
    form().runUserInput([&] {
        if (!isEffectivelyEnabled() || !isEffectivelyVisible()) return;
        if (!hasFocus() && !form().moveFocusByClick(this)) return;
        // Moving the focus can run handlers that send it elsewhere, so it is checked again before
        // the click does anything.
        if (!hasFocus()) return;
        bool dataCell = row >= 1 && col >= 1 && row <= maxRows_ && col <= maxCols_;
        // A refused move ends the click here: no selection, no event and no toggle on a cell the
        // cursor did not reach.
        if (dataCell && !moveActive(row, col)) return;
        if (dataCell && (mode_ == OperationMode::RowMode || mode_ == OperationMode::SingleSelect))
            setSelection(Block::rows(row, row));
        // A plain click in a block-selecting grid starts over from the clicked cell.
        if (dataCell && selectsRowBlocks() && selection_) clearSelection();
        if (onCellClick) onCellClick(col, row);
        // The click handler may have moved the cursor, so the box or button acts only if its cell
        // is still the active one.
        if (dataCell && row == activeRow_ && col == activeCol_) {
            CellType type = cellType(row, col);
            if (type == CellType::Check)
                toggleCheck(row, col);
            else if (type == CellType::Button)
                clickButton(row, col);
        }
    });
}

bool Grid::selectsRowBlocks() const {
    return mode_ == OperationMode::ExtendedSelect || mode_ == OperationMode::MultiSelect;
}

void Grid::userSelectRows(int row) {
    form().runUserInput([&] {
        if (!isEffectivelyEnabled() || !isEffectivelyVisible() || !selectsRowBlocks()) return;
        if (!hasFocus() && !form().moveFocusByClick(this)) return;
        if (!hasFocus() || row < 1 || row > maxRows_) return;
        // The active row is the fixed end of the block and does not move: with the cursor on row
        // 5, dragging up to row 3 selects 3 to 5, and dragging on to row 7 selects 5 to 7.
        const int first = std::min(activeRow_, row), last = std::max(activeRow_, row);
        const Block block = Block::rows(first, last);
        if (selection_ && selection_->row == block.row && selection_->row2 == block.row2 &&
            selection_->col == block.col && selection_->col2 == block.col2)
            return;  // a drag that stays on the same rows changes nothing
        setSelection(block);
        if (onSelChange && !eventsPaused_)
            onSelChange(block.col, block.row, block.col2, block.row2, activeCol_, activeRow_);
    });
}

void Grid::userDblClickCell(int row, int col) {
    form().runUserInput([&] {
        if (!isEffectivelyEnabled() || !isEffectivelyVisible()) return;
        if (onCellDblClick) onCellDblClick(col, row);
        // Read after the handler has run: if it moved the cursor or the focus, the editor does not
        // open in another cell.
        if (row != activeRow_ || col != activeCol_ || !hasFocus()) return;
        if (!editMode_) {
            beginEdit(true);
        } else {
            // The first click may already have opened the editor with its text selected; the
            // double click drops that selection so that typing adds to the text.
            editSelected_ = false;
            touchCells();
        }
    });
}

void Grid::userRightClick(int row, int col, int x, int y) {
    form().runUserInput([&] {
        // The active cell and the focus stay where they are, so the handler gets the clicked cell
        // from its arguments and not from the cursor.
        if (!isEffectivelyEnabled()) return;
        if (onRightClick) onRightClick(1, col, row, x, y);
    });
}

void Grid::userMouseMove(int x, int y) {
    form().runUserInput([&] {
        if (onMouseMove) onMouseMove(x, y);
    });
}

void Grid::userScroll(int topRow, int leftCol) {
    // Positions past either end are brought into range by setTopLeft, which also raises the event
    // when the view really moves.
    form().runUserInput([&] { setTopLeft(topRow, leftCol); });
}

}  // namespace ui
