#include "platform/ui/Grid.h"

#include "platform/ui/Form.h"
#include "platform/ui/Host.h"
#include "platform/ui/NumberInput.h"

#include <algorithm>
#include <cctype>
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

bool isTyped(CellType t) {
    return isNumeric(t) || t == CellType::Edit || t == CellType::Pic || t == CellType::Date ||
           t == CellType::Time;
}

const CellFormat& defaultFormat() {
    static const CellFormat f;
    return f;
}

const CellFormat& headerFormat() {
    static const CellFormat f = [] {
        CellFormat h;
        h.type = CellType::Static;
        return h;
    }();
    return f;
}

std::string numberText(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.10f", v);
    return canonicalNumber(buf);
}

// Mask objects by pattern, built once. The one asked for last is kept at hand: a load writes a pattern
// column row after row.
const Mask& maskFor(const std::string& pattern) {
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
    Text out;
    out.reserve(std::min(slots, input.size()));
    for (Char c : input) {
        if (out.size() >= slots) break;
        const char32_t a = m.accept(static_cast<int>(out.size()), static_cast<std::make_unsigned_t<Char>>(c));
        out += a ? static_cast<Char>(a) : blank;
    }
    return out;
}

// Column letters: A = 1 ... Z = 26, AA = 27 ...
int columnNumber(const std::string& letters) {
    int n = 0;
    for (char c : letters) n = n * 26 + (std::toupper(static_cast<unsigned char>(c)) - 'A' + 1);
    return n;
}

}  // namespace

// ---- Formulas ------------------------------------------------------------------------------

struct Grid::Formula {
    int row, col;
    std::string text;
};

namespace {

// Recursive-descent evaluation of one formula on the grid's current values. A syntax error or
// a division by zero leaves the cell empty.
class FormulaEval {
  public:
    FormulaEval(const Grid& grid, const std::string& text, int row) : g_(grid), s_(text), row_(row) {}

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
    bool eat(const char* token) {
        skip();
        size_t n = std::char_traits<char>::length(token);
        if (s_.compare(pos_, n, token) == 0) {
            pos_ += n;
            return true;
        }
        return false;
    }
    double fail() {
        failed_ = true;
        return 0;
    }
    double comparison() {
        double a = additive();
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
                if (d == 0) return fail();
                v /= d;
            } else {
                return v;
            }
        }
    }
    double unary() {
        if (eat("-")) return -unary();
        if (eat("+")) return unary();
        return primary();
    }
    // A cell reference at pos_: letters then digits or '#'.
    bool cellRef(int& row, int& col) {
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
    double cell(int row, int col) {
        std::string v = g_.value(row, col);
        return v.empty() ? 0 : std::strtod(canonicalNumber(v).c_str(), nullptr);
    }
    // Function arguments; ranges expand to their cells.
    std::vector<double> args() {
        std::vector<double> out;
        if (!eat("(")) return fail(), out;
        if (eat(")")) return out;
        do {
            size_t save = pos_;
            int r1, c1, r2, c2;
            if (cellRef(r1, c1) && eat(":") && cellRef(r2, c2)) {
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
            double v = std::strtod(s_.c_str() + pos_, &end);
            pos_ = static_cast<size_t>(end - s_.c_str());
            return v;
        }
        int row, col;
        size_t save = pos_;
        if (cellRef(row, col)) return cell(row, col);
        pos_ = save;
        std::string name;
        while (pos_ < s_.size() && std::isalpha(static_cast<unsigned char>(s_[pos_])))
            name += static_cast<char>(std::toupper(static_cast<unsigned char>(s_[pos_++])));
        if (name.empty()) return fail();
        std::vector<double> a = args();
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
            std::snprintf(buf, sizeof buf, "%.15g", a[0]);
            if (std::strchr(buf, 'e')) {
                // Exponent notation: a value too large to have decimals to round, or one below 0.0001,
                // written out in fixed notation so that its digits are read.
                if (std::fabs(a[0]) >= 1) return a[0];
                std::snprintf(buf, sizeof buf, "%.20f", a[0]);
            }
            return std::strtod(formatNumber(canonicalNumber(buf), d, false).c_str(), nullptr);
        }
        if (name == "IF" && a.size() == 3) return a[0] != 0 ? a[1] : a[2];
        if (name == "ABS" && a.size() == 1) return std::fabs(a[0]);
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

// ---- Rows of cells ------------------------------------------------------------------------

Grid::Cell& Grid::Row::grow(int col, int maxCols) {
    if (cells.empty()) {
        // A new row is about to be written up to its last column: room for them at once.
        first = col;
        cells.reserve(col <= maxCols ? static_cast<size_t>(std::min(maxCols - col + 1, 32)) : 1);
        return cells.emplace_back();
    }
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
    if (at > cells.size()) cells.resize(at + 1);
    return cells[at];
}

void Grid::Row::truncate(int maxCol) {
    if (cells.empty()) return;
    if (maxCol < first)
        cells.clear();
    else if (static_cast<size_t>(maxCol - first) + 1 < cells.size())
        cells.resize(static_cast<size_t>(maxCol - first) + 1);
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
    lastCells_ = nullptr;
    rows_.erase(rows_.upper_bound(rows), rows_.end());
    rowAttrs_.erase(rowAttrs_.upper_bound(rows), rowAttrs_.end());
    touchCells();
}

void Grid::setMaxCols(int cols) {
    cols = std::max(0, cols);
    if (cols == maxCols_) return;
    maxCols_ = cols;
    for (auto& [r, row] : rows_) row.truncate(cols);
    touchCells();
}

int Grid::dataRowCnt() const {
    int fromSource = source_ ? std::min(source_->rowCount(), maxRows_) : 0;
    for (auto it = rows_.rbegin(); it != rows_.rend(); ++it) {
        if (it->first <= fromSource) break;
        if (it->first < 1 || it->first > maxRows_) continue;
        const Row& cells = it->second;
        for (size_t i = 0; i < cells.cells.size(); ++i)
            if (cells.cells[i].hasValue && cells.colAt(i) >= 1) return it->first;
    }
    return fromSource;
}

const Grid::Cell* Grid::findCellInRows(int row, int col) const {
    auto r = rows_.find(row);
    if (r == rows_.end()) return nullptr;
    lastRow_ = row;
    lastCells_ = &r->second;
    return lastCells_->find(col);
}

// A load writes row after row, each from its first column to its last: the row found last is kept
// (as findCell does) and a cell past the row's last one goes in at its end.
Grid::Cell& Grid::cellRefInRows(int row, int col) {
    auto r = rows_.lower_bound(row);
    if (r == rows_.end() || r->first != row) r = rows_.emplace_hint(r, row, Row{});
    lastRow_ = row;
    lastCells_ = &r->second;
    return r->second.get(col, maxCols_);
}

// The format of the cell at (row, col), `c` being its stored cell (null when none).
const CellFormat& Grid::formatOf(const Cell* c, int row, int col) const {
    if (row == 0 || col == 0) return headerFormat();
    if (c && c->attrs && c->attrs->format) return *c->attrs->format;
    if (const Attrs* a = colAttrs(col); a && a->format) return *a->format;
    if (sheetAttrs_.format) return *sheetAttrs_.format;
    return defaultFormat();
}

const CellFormat& Grid::cellFormat(int row, int col) const {
    if (row == 0 || col == 0) return headerFormat();
    return formatOf(findCell(row, col), row, col);
}

std::string Grid::canonicalFor(const CellFormat& f, const std::string& input, bool fromText) const {
    if (isNumeric(f.type)) return numberInput(input);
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
            if (input.empty()) return "";
            return (input == "1" || input == "-1" || input == "True" || input == "true" || input == "TRUE")
                       ? "1"
                       : "0";
        case CellType::Edit:
            if (fromText && f.maxLength > 0) {
                // Plain ASCII is one character a byte: cut it as it is.
                if (plainAscii(input)) return input.substr(0, static_cast<size_t>(f.maxLength));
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
bool Grid::isCanonicalFor(const CellFormat& f, const std::string& input, bool fromText) {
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
        return canon.empty() ? value : formatNumber(canon, f.decimals, f.thousands);
    }
    if (f.type == CellType::Pic && !f.mask.empty()) {
        bool blank = std::all_of(value.begin(), value.end(), [](char c) { return c == ' '; });
        return blank ? "" : maskFor(f.mask).format(toU32(value));
    }
    return value;
}

Grid::Located Grid::locate(int row, int col) const {
    const Cell* c = findCell(row, col);
    return Located(c, formatOf(c, row, col), row, col);
}

std::string Grid::value(int row, int col) const {
    const Cell* c = findCell(row, col);
    // A stored value outside the editor needs no format.
    if (c && c->hasValue && !(editMode_ && row == activeRow_ && col == activeCol_)) return c->value;
    return value(Located(c, formatOf(c, row, col), row, col));
}

std::string Grid::value(const Located& at) const {
    const Cell* c = at.cell_;
    const int row = at.row_, col = at.col_;
    if (editMode_ && row == activeRow_ && col == activeCol_)
        return canonicalFor(*at.format_, toUtf8(editBuffer_), at.format_->type != CellType::Pic);
    if (c && c->hasValue) return c->value;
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
    if (editMode_ && row == activeRow_ && col == activeCol_) {
        if (f.type == CellType::Pic && !f.mask.empty()) return maskFor(f.mask).format(editBuffer_);
        return toUtf8(editBuffer_);
    }
    // As value() outside the editor, without copying the stored value first.
    if (c && c->hasValue) return formatFor(f, c->value);
    if (source_ && row >= 1 && col >= 1 && row <= source_->rowCount())
        return formatFor(f, canonicalFor(f, source_->text(row, col), true));
    return "";
}

bool Grid::isCellEmpty(int row, int col) const {
    auto blank = [](const std::string& v) {
        return std::all_of(v.begin(), v.end(), [](char c) { return c == ' '; });
    };
    if (!(editMode_ && row == activeRow_ && col == activeCol_))
        if (const Cell* c = findCell(row, col); c && c->hasValue) return blank(c->value);
    return blank(value(row, col));
}

Grid::Cell* Grid::cellToWrite(int row, int col, const Cell* found) {
    if (row < 0 || col < 0 || row > maxRows_ || col > maxCols_) return nullptr;
    if (editMode_ && row == activeRow_ && col == activeCol_) cancelEdit();
    return found ? const_cast<Cell*>(found) : &cellRef(row, col);
}

void Grid::valueWritten() {
    recalculate();
    touchCells();
}

void Grid::writeValue(int row, int col, std::string canonical) {
    Cell* c = cellToWrite(row, col, nullptr);
    if (!c) return;
    c->hasValue = !canonical.empty();
    c->value = std::move(canonical);
    valueWritten();
}

// The cell a located write names is the one found there (nothing changed the grid since), so it is
// written without a second look; a canonical input goes into the cell as it is: moved there when the
// caller gives it up, else copied into the cell's own room.
template <class Input>
void Grid::writeInput(const Located& at, Input&& input, bool fromText) {
    if (!isCanonicalFor(*at.format_, input, fromText)) {
        writeValue(at.row_, at.col_, canonicalFor(*at.format_, input, fromText));
        return;
    }
    Cell* c = cellToWrite(at.row_, at.col_, at.cell_);
    if (!c) return;
    c->hasValue = !input.empty();
    c->value = std::forward<Input>(input);
    valueWritten();
}

Grid::Located Grid::locateToWrite(int row, int col) {
    if (row < 0 || col < 0 || row > maxRows_ || col > maxCols_) return locate(row, col);
    const Cell* c = &cellRef(row, col);
    return Located(c, formatOf(c, row, col), row, col);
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
    if (editMode_) cancelEdit();
    auto from = b.row < 0 ? rows_.begin() : rows_.lower_bound(b.row);
    auto to = b.row < 0 ? rows_.end() : rows_.upper_bound(b.row2 < 0 ? b.row : b.row2);
    for (auto it = from; it != to; ++it) {
        if (b.row < 0 && it->first == 0) continue;  // "all rows" keeps the headers
        Row& cells = it->second;
        for (size_t i = 0; i < cells.cells.size(); ++i) {
            int col = cells.colAt(i);
            Cell& cell = cells.cells[i];
            if (b.col >= 0 && (col < b.col || col > (b.col2 < 0 ? b.col : b.col2))) continue;
            if (b.col < 0 && col == 0) continue;
            cell.value.clear();
            cell.hasValue = false;
        }
    }
    recalculate();
    touchCells();
}

void Grid::deleteRow(int row) {
    if (row < 1 || row > maxRows_) return;
    if (editMode_) cancelEdit();
    auto shiftUp = [row](auto& m) {
        m.erase(row);
        auto it = m.upper_bound(row);
        std::vector<std::pair<int, typename std::decay_t<decltype(m)>::mapped_type>> moved;
        while (it != m.end()) {
            moved.emplace_back(it->first - 1, std::move(it->second));
            it = m.erase(it);
        }
        for (auto& [k, v] : moved) m.emplace(k, std::move(v));
    };
    lastCells_ = nullptr;
    shiftUp(rows_);
    shiftUp(rowAttrs_);
    formulas_.erase(
        std::remove_if(formulas_.begin(), formulas_.end(), [row](auto& f) { return f->row == row; }),
        formulas_.end());
    for (auto& f : formulas_)
        if (f->row > row) --f->row;
    recalculate();
    touchCells();
}

void Grid::insertRow(int row) {
    if (row < 1 || row > maxRows_ + 1) return;
    if (editMode_) cancelEdit();
    auto shiftDown = [row](auto& m) {
        std::vector<std::pair<int, typename std::decay_t<decltype(m)>::mapped_type>> moved;
        for (auto it = m.lower_bound(row); it != m.end();) {
            moved.emplace_back(it->first + 1, std::move(it->second));
            it = m.erase(it);
        }
        for (auto& [k, v] : moved) m.emplace(k, std::move(v));
    };
    lastCells_ = nullptr;
    shiftDown(rows_);
    shiftDown(rowAttrs_);
    for (auto& f : formulas_)
        if (f->row >= row) ++f->row;
    ++maxRows_;
    recalculate();
    touchCells();
}

void Grid::setSource(std::shared_ptr<GridSource> source) {
    source_ = std::move(source);
    if (source_) maxRows_ = source_->rowCount();
    touchCells();
}

void Grid::setFormula(int row, int col, const std::string& text) {
    formulas_.erase(std::remove_if(formulas_.begin(), formulas_.end(),
                                   [&](auto& f) { return f->row == row && f->col == col; }),
                    formulas_.end());
    if (!text.empty()) formulas_.push_back(std::make_unique<Formula>(Formula{row, col, text}));
    recalculate();
    touchCells();
}

void Grid::setFormulas(const std::vector<CellFormula>& formulas) {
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
    if (formulas_.empty() || recalculating_) return;
    recalculating_ = true;
    // Two passes let a formula read another formula's fresh result.
    for (int pass = 0; pass < 2; ++pass) {
        for (auto& f : formulas_) {
            std::optional<double> v = FormulaEval(*this, f->text, f->row).run();
            Cell& c = cellRef(f->row, f->col);
            c.value = v ? numberText(*v) : "";
            c.hasValue = v.has_value();
        }
    }
    recalculating_ = false;
}

// ---- Attributes ----------------------------------------------------------------------------

template <class F>
void Grid::applyAttr(const Block& b, F set) {
    // set(attrs, on): on = true writes the attribute, false erases it.
    auto setCell = [&](Cell& cell, bool on) {
        if (!cell.attrs) {
            if (!on) return;  // nothing of its own to erase
            cell.attrs = std::make_unique<Attrs>();
        }
        set(*cell.attrs, on);
    };
    auto colRange = [&](auto fn) {
        int c2 = b.col2 < 0 ? b.col : b.col2;
        for (int c = b.col; c <= c2 && c <= maxCols_; ++c) fn(c);
    };
    if (b.row < 0 && b.col < 0) {
        set(sheetAttrs_, true);
        for (auto& [k, a] : rowAttrs_) set(a, false);
        for (Attrs& a : colAttrs_) set(a, false);
        for (auto& [r, row] : rows_)
            for (size_t i = 0; i < row.cells.size(); ++i)
                if (r > 0 && row.colAt(i) > 0) setCell(row.cells[i], false);
    } else if (b.row < 0) {
        colRange([&](int c) {
            if (colAttrs_.size() <= static_cast<size_t>(c)) colAttrs_.resize(static_cast<size_t>(c) + 1);
            set(colAttrs_[static_cast<size_t>(c)], true);
            for (auto& [r, row] : rows_)
                if (Cell* cell = row.find(c); cell && r > 0) setCell(*cell, false);
            // A row attribute set earlier must not win over this later column setting.
            for (auto& [r, a] : rowAttrs_) setCell(cellRef(r, c), true);
        });
    } else if (b.col < 0) {
        int r2 = b.row2 < 0 ? b.row : b.row2;
        for (int r = b.row; r <= r2 && r <= maxRows_; ++r) {
            set(rowAttrs_[r], true);
            if (auto it = rows_.find(r); it != rows_.end())
                for (size_t i = 0; i < it->second.cells.size(); ++i)
                    if (it->second.colAt(i) > 0) setCell(it->second.cells[i], false);
        }
    } else {
        int r2 = b.row2 < 0 ? b.row : b.row2;
        for (int r = b.row; r <= r2 && r <= maxRows_; ++r)
            colRange([&](int c) { setCell(cellRef(r, c), true); });
    }
    touchCells();
}

template <class T, class G>
T Grid::resolve(int row, int col, G get, T fallback) const {
    if (const Cell* c = findCell(row, col); c && c->attrs)
        if (auto v = get(*c->attrs)) return *v;
    if (row == 0 || col == 0) return fallback;  // headers keep their own look
    if (!rowAttrs_.empty())
        if (auto it = rowAttrs_.find(row); it != rowAttrs_.end())
            if (auto v = get(it->second)) return *v;
    if (const Attrs* a = colAttrs(col))
        if (auto v = get(*a)) return *v;
    if (auto v = get(sheetAttrs_)) return *v;
    return fallback;
}

void Grid::setColumnFormat(int col, const CellFormat& format) {
    setCellFormat(Block::cols(col, col), format);
}

void Grid::setCellFormat(const Block& block, const CellFormat& format) {
    auto shared = std::make_shared<const CellFormat>(format);
    applyAttr(block, [&](Attrs& a, bool on) { a.format = on ? shared : nullptr; });
}

bool Grid::locked(int row, int col) const {
    return resolve<bool>(
        row, col, [](const Attrs& a) { return a.lock; }, false);
}

void Grid::setLock(const Block& block, bool on) {
    applyAttr(block, [&](Attrs& a, bool set) { a.lock = set ? std::optional<bool>(on) : std::nullopt; });
}

Color Grid::backColor(int row, int col) const {
    return resolve<Color>(
        row, col, [](const Attrs& a) { return a.back; },
        row == 0 || col == 0 ? colors::ButtonFace : colors::White);
}

void Grid::setBackColor(const Block& block, Color color) {
    applyAttr(block, [&](Attrs& a, bool set) { a.back = set ? std::optional<Color>(color) : std::nullopt; });
}

Color Grid::foreColor(int row, int col) const {
    return resolve<Color>(
        row, col, [](const Attrs& a) { return a.fore; }, colors::Black);
}

void Grid::setForeColor(const Block& block, Color color) {
    applyAttr(block, [&](Attrs& a, bool set) { a.fore = set ? std::optional<Color>(color) : std::nullopt; });
}

Color Grid::lockForeColor(int row, int col) const {
    return resolve<Color>(
        row, col, [](const Attrs& a) { return a.lockFore; }, foreColor(row, col));
}

void Grid::setLockForeColor(const Block& block, Color color) {
    applyAttr(block,
              [&](Attrs& a, bool set) { a.lockFore = set ? std::optional<Color>(color) : std::nullopt; });
}

bool Grid::bold(int row, int col) const {
    return resolve<bool>(
        row, col, [](const Attrs& a) { return a.bold; }, false);
}

void Grid::setBold(const Block& block, bool on) {
    applyAttr(block, [&](Attrs& a, bool set) { a.bold = set ? std::optional<bool>(on) : std::nullopt; });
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
    visibleRows_ = std::max(1, rows);
    touchCells();
}

void Grid::setTopLeft(int top, int left) {
    top = std::clamp(top, 1, std::max(1, maxRows_));
    left = std::clamp(left, 1, std::max(1, maxCols_));
    if (top == topRow_ && left == leftCol_) return;
    int oldTop = topRow_, oldLeft = leftCol_;
    topRow_ = top;
    leftCol_ = left;
    touchCells();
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
    if (row < top)
        top = row;
    else if (row >= top + visibleRows_)
        top = row - visibleRows_ + 1;
    if (col > colsFrozen_ && col < left) left = col;
    setTopLeft(top, left);
}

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
            if (x >= left && x < left + w) col = c;
            left += w;
        };
        for (int c = 1; c <= std::min(colsFrozen_, maxCols_) && col < 0; ++c) probe(c);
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

void Grid::beginEdit(bool inPlace) {
    if (!isCellEditable(activeRow_, activeCol_)) return;
    std::string original = value(activeRow_, activeCol_);
    editOriginal_ = original;
    const CellFormat& f = cellFormat(activeRow_, activeCol_);
    // Numbers are edited as the plain number, pattern cells as their input characters.
    std::string start =
        f.type == CellType::Pic || isNumeric(f.type) ? original : text(activeRow_, activeCol_);
    editBuffer_ = toU32(start);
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
    editMode_ = false;
    editSelected_ = false;
    editBuffer_.clear();
    std::string canon = canonicalFor(f, typed, f.type != CellType::Pic);
    if (isNumeric(f.type) && !canon.empty()) {
        // A number outside the column's range is refused: the cell keeps its value.
        bool outside = (!f.min.empty() && compareNumbers(canon, f.min) < 0) ||
                       (!f.max.empty() && compareNumbers(canon, f.max) > 0);
        if (outside) {
            form().host().beep();
            touchCells();
            return;
        }
        canon = canonicalNumber(formatNumber(canon, f.decimals, false));
    }
    if (f.type == CellType::Pic) {
        while (!canon.empty() && canon.back() == ' ') canon.pop_back();
    }
    if (canon == editOriginal_) {
        touchCells();
        return;
    }
    // What the user typed replaces the cell's formula: the recalculation would discard it at once.
    setFormula(row, col, "");
    writeValue(row, col, canon);
    if (!eventsPaused_ && onGridChange) onGridChange(col, row);
}

void Grid::cancelEdit() {
    editMode_ = false;
    editSelected_ = false;
    editBuffer_.clear();
    touchCells();
}

bool Grid::moveActive(int row, int col) {
    if (row < 1 || row > maxRows_ || col < 1 || col > maxCols_) return false;
    if (row == activeRow_ && col == activeCol_) return true;
    commitEdit();
    if (!eventsPaused_ && !inLeaveCell_ && onLeaveCell) {
        int oldRow = activeRow_, oldCol = activeCol_;
        bool cancel = false;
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

int Grid::nextVisibleCol(int col, int step) const {
    for (int c = col + step; c >= 1 && c <= maxCols_; c += step)
        if (!colHidden(c)) return c;
    return 0;
}

void Grid::toggleCheck(int row, int col) {
    if (locked(row, col) || mode_ != OperationMode::Normal) return;
    writeValue(row, col, value(row, col) == "1" ? "0" : "1");
    if (!eventsPaused_ && onGridChange) onGridChange(col, row);
}

void Grid::clickButton(int row, int col) {
    if (locked(row, col)) return;
    if (!eventsPaused_ && onButtonClicked) onButtonClicked(col, row, 0);
}

bool Grid::handleKeyDown(int keyCode, int shift) {
    bool ctrl = (shift & shiftmask::Ctrl) != 0;
    bool back = (shift & shiftmask::Shift) != 0;
    switch (keyCode) {
        case keys::Tab: {
            int c = nextVisibleCol(activeCol_, back ? -1 : 1);
            if (c) {
                moveActive(activeRow_, c);
            } else if (!back && activeRow_ < maxRows_) {
                moveActive(activeRow_ + 1, nextVisibleCol(0, 1));
            } else if (back && activeRow_ > 1) {
                moveActive(activeRow_ - 1, nextVisibleCol(maxCols_ + 1, -1));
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
            setTopLeft(std::clamp(topRow_ + step, 1, std::max(1, maxRows_ - visibleRows_ + 1)), leftCol_);
            moveActive(std::clamp(activeRow_ + step, 1, std::max(1, maxRows_)), activeCol_);
            return true;
        }
        case keys::Home:
        case keys::End: {
            bool home = keyCode == keys::Home;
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
    if (keyAscii == 13 || keyAscii == 27 || keyAscii == 9) return;
    if (!isCellEditable(activeRow_, activeCol_)) return;  // locked cells take no typing
    // Typing into a cell entered replaces its text (the editor opens with it selected).
    if (!editMode_) beginEdit(false);
    if (!editMode_) return;
    if (keyAscii == 8) {
        if (editSelected_)
            eraseEditSelection();
        else if (!editBuffer_.empty())
            editBuffer_.pop_back();
        touchCells();
        return;
    }
    if (keyAscii < 32) return;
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
        if (ch == U',') ch = U'.';
        if (!((ch >= U'0' && ch <= U'9') || ch == U'.' || (ch == U'-' && before.empty())))
            return std::nullopt;
        if (ch == U'.' && (f.decimals == 0 || before.find(U'.') != std::u32string::npos)) return std::nullopt;
        return ch;
    }
    if (f.type == CellType::Pic && !f.mask.empty()) {
        const Mask& m = maskFor(f.mask);
        if (before.size() >= static_cast<size_t>(m.slotCount())) return std::nullopt;
        char32_t a = m.accept(static_cast<int>(before.size()), ch);
        if (!a) return std::nullopt;
        return a;
    }
    if (f.type == CellType::Edit && f.maxLength > 0 && before.size() >= static_cast<size_t>(f.maxLength))
        return std::nullopt;
    return ch;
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
    int first = row < 1 ? 1 : row,
        last = row < 1 ? dataRowCnt() : std::min(row2 < row ? row : row2, maxRows_);
    std::vector<int> cols;
    for (int c = 1; c <= maxCols_; ++c)
        if (!colHidden(c) && colWidth(c) > 0) cols.push_back(c);
    for (int c : cols) {
        job.columnHeaders.push_back(text(0, c));
        job.columnWidths.push_back(colWidth(c));
    }
    for (int r = first; r <= last; ++r) {
        std::vector<std::string> line;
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
        if (!hasFocus() && !form().moveFocus(this, false)) return;
        if (!hasFocus()) return;
        bool dataCell = row >= 1 && col >= 1 && row <= maxRows_ && col <= maxCols_;
        if (dataCell && !moveActive(row, col)) return;
        if (dataCell && (mode_ == OperationMode::RowMode || mode_ == OperationMode::SingleSelect))
            setSelection(Block::rows(row, row));
        // A plain click in a block-selecting grid starts over from the clicked cell.
        if (dataCell && selectsRowBlocks() && selection_) clearSelection();
        if (onCellClick) onCellClick(col, row);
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
        if (!hasFocus() && !form().moveFocus(this, false)) return;
        if (!hasFocus() || row < 1 || row > maxRows_) return;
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
        if (row != activeRow_ || col != activeCol_ || !hasFocus()) return;
        if (!editMode_) {
            beginEdit(true);
        } else {
            editSelected_ = false;
            touchCells();
        }
    });
}

void Grid::userRightClick(int row, int col, int x, int y) {
    form().runUserInput([&] {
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
    form().runUserInput([&] { setTopLeft(topRow, leftCol); });
}

}  // namespace ui
