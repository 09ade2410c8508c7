#pragma once
// The spreadsheet grid: every browse and edit grid of the program.
//
// Addressing: rows 1..maxRows, columns 1..maxCols; row 0 holds the column headers, column 0 the
// row headers. A Block uses -1 for "every row" / "every column". Attributes (lock, colours, bold,
// cell format) resolve cell > row > column > sheet, so that locking or colouring a whole sheet
// or column costs nothing per row, whatever the row count.
//
// Values: `value` is unformatted (numbers canonical "-1234.5", a text given to a number cell that holds
// no number kept as given, so that a check can name it; pattern cells the characters in
// input positions, check cells "1"/"0"), `text` is what is shown (numbers with their decimals
// and separators, pattern cells with the mask literals).
//
// Events, and what raises them:
// - KeyDown(KeyCode&, Shift) runs before the grid's own handling; then the grid applies its own
//   move: Left/Right one column (skipping hidden columns), Up/Down one row, PageUp/PageDown a
//   page, Ctrl+Home/Ctrl+End first/last row, Home/End first/last column. Enter has no own move;
//   while the cell editor is open (editMode) Left/Right stay inside the text. Tab leaves the grid
//   (Shift+Tab backwards) unless processTab is set, then it moves to the next/previous cell.
// - LeaveCell(Col, Row, NewCol, NewRow, Cancel): before every move of the active cell, by the
//   user or by the program (setActiveCell), except while a LeaveCell of this grid runs (no
//   nested LeaveCell: a handler that moves the cursor wins over the pending target) and while
//   events are paused. Cancel keeps the cell. NewCol = NewRow = -1 when the focus leaves the grid
//   (Cancel then keeps the focus in the grid).
// - Change(Col, Row): when the user's edit of a cell ends with a different value (typing, check
//   toggles). Values written by the program raise no Change.
// - ButtonClicked(Col, Row, ButtonDown): a click or Space on a button cell that is not locked.
// - CellClick(Col, Row) / CellDblClick(Col, Row): user clicks, headers included (row or col 0).
// - RightClick(ClickType, Col, Row, X, Y), MouseMove(X, Y): coordinates in twips from the grid's
//   top left corner, in the same unit as colWidth and rowHeight.
// - TopLeftChange(OldLeft, OldTop, NewLeft, NewTop): whenever topRow or leftCol changes, by the
//   user (scrolling, moves that bring a cell into view) or by the program.
// - SelChange(BlockCol, BlockRow, BlockCol2, BlockRow2, CurCol, CurRow): when the user's selection
//   of a block changes (a drag or a Shift+click over the rows of an ExtendedSelect or MultiSelect
//   grid), with the block (whole rows: BlockCol = BlockCol2 = -1) and the active cell. Selections
//   set by the program raise no SelChange. A plain click in those grids clears the block.
// - GotFocus, LostFocus, Validate(Cancel): as for every control.
// eventsPaused() silences LeaveCell, Change, ButtonClicked, TopLeftChange and SelChange.
//
// Locked cells take no typing, no check toggles and no button clicks; KeyDown still arrives.
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {

enum class CellType {
    Date = 0,
    Edit = 1,
    Float = 2,
    Integer = 3,
    Pic = 4,
    Static = 5,
    Time = 6,
    Button = 7,
    Combo = 8,
    Picture = 9,
    Check = 10,
    Owner = 11,
    Currency = 12,
    Number = 13,
    Percent = 14
};

// How a cell takes and shows its value.
struct CellFormat {
    CellType type = CellType::Edit;
    int decimals = 0;        // number, float, currency, percent
    std::string min, max;    // number range, canonical text; "" = unbounded
    bool thousands = false;  // thousands separators in the shown text
    int maxLength = 0;       // edit cells; 0 = unlimited
    std::string mask;        // pattern cells (see Mask)
    std::string buttonText;  // button cells ("...")
    Alignment alignment = Alignment::Left;
    bool operator==(const CellFormat&) const = default;
};

struct Block {
    int row = -1, col = -1, row2 = -1, col2 = -1;  // -1 = all rows / all columns
    static Block cell(int row, int col) { return {row, col, row, col}; }
    static Block rows(int row, int row2) { return {row, -1, row2, -1}; }
    static Block cols(int col, int col2) { return {-1, col, -1, col2}; }
    static Block all() { return {}; }
};

// Rows read on demand from a result set (bound and virtual browse grids): a cell without a
// written value shows the source's text. Only the rows asked for are read.
class GridSource {
  public:
    virtual ~GridSource() = default;
    virtual int rowCount() const = 0;
    virtual std::string text(int row, int col) const = 0;  // row 1..rowCount, col 1..maxCols
};

// What a grid hands to the printer when it prints itself: page header and footer in the
// grid's print codes ("/fn" font name, "/fz" size, "/fb1" bold, "/n" new line, "/c" centre,
// "/r" right, "/l" left, "/p" page number) and the shown texts of the visible columns.
struct GridPrintJob {
    std::string gridName;
    std::string header, footer;
    std::vector<std::string> columnHeaders;
    std::vector<std::vector<std::string>> rows;
    std::vector<int> columnWidths;  // twips
    bool colHeaders = true, rowHeaders = false, gridLines = true;
};

class Grid : public Control {
    struct Cell;

  public:
    enum class OperationMode {
        Normal = 0,
        ReadOnly = 1,
        RowMode = 2,
        SingleSelect = 3,
        MultiSelect = 4,
        ExtendedSelect = 5
    };

    Grid(Form& form, std::string name);
    ~Grid() override;

    // Shape.
    int maxRows() const { return maxRows_; }
    void setMaxRows(int rows);
    int maxCols() const { return maxCols_; }
    void setMaxCols(int cols);
    // The last row holding a value (written or from the source); 0 when none.
    int dataRowCnt() const;

    // Values.
    std::string value(int row, int col) const;
    void setValue(int row, int col, const std::string& value);
    std::string text(int row, int col) const;
    void setText(int row, int col, const std::string& text);
    bool isCellEmpty(int row, int col) const;
    // A cell of this grid found once, with its format, for a caller that reads or writes it by its
    // type: the reads and writes through it skip the lookup each of the calls above makes on its own
    // (a form's load writes thousands of cells). It stands for the cell until the grid's rows, formats
    // or values change; a write through it is its last use.
    class Located {
      public:
        const CellFormat& format() const { return *format_; }
        CellType type() const { return format_->type; }

      private:
        friend class Grid;
        Located(const Cell* cell, const CellFormat& format, int row, int col)
            : cell_(cell), format_(&format), row_(row), col_(col) {}
        const Cell* cell_;
        const CellFormat* format_;
        int row_, col_;
    };
    // Inline, as the two below: a load writes and a copy reads thousands of cells through them.
    Located locate(int row, int col) const {
        const Cell* c = findCell(row, col);
        return Located(c, formatOf(c, row, col), row, col);
    }
    std::string value(const Located& at) const;
    // The value a located cell holds of its own, where it stands: value(at) without its copy. Null
    // when value(at) makes its text (a cell with no value, a source's row, the cell being edited).
    const std::string* storedValue(const Located& at) const {
        if (!at.cell_ || !at.cell_->hasValue() ||
            (editMode_ && at.row_ == activeRow_ && at.col_ == activeCol_))
            return nullptr;
        return &at.cell_->value;
    }
    // value(at) where it stands, as storedValue, and an empty text for a cell that holds no value of its
    // own when no source fills it (most cells a copy reads back stay empty). Null when value(at) makes
    // its text (a source's row, the cell being edited).
    const std::string* plainValue(const Located& at) const {
        if (editMode_ && at.row_ == activeRow_ && at.col_ == activeCol_) return nullptr;
        if (at.cell_ && at.cell_->hasValue()) return &at.cell_->value;
        if (source_ && at.row_ >= 1 && at.col_ >= 1 && at.row_ <= source_->rowCount()) return nullptr;
        static const std::string empty;
        return &empty;
    }
    std::string text(const Located& at) const;
    // locate() for a write that follows at once: a cell in range is made there if it has none, so the
    // write needs no second look (an empty cell reads as no cell at all).
    Located locateToWrite(int row, int col) {
        if (row < 0 || col < 0 || row > maxRows_ || col > maxCols_) return locate(row, col);
        const Cell* c = &cellRef(row, col);
        return Located(c, formatOf(c, row, col), row, col);
    }
    // A value given up by the caller goes into the cell as it is when setValue or setText would keep
    // it unchanged.
    void setValue(const Located& at, const std::string& value);
    void setValue(const Located& at, std::string&& value);
    void setText(const Located& at, const std::string& text);
    void setText(const Located& at, std::string&& text);
    // setValue(at, value) of a value the caller has found to be the cell's canonical form already (for
    // a number cell: empty or as isCanonicalNumber says), which goes in without a second check.
    void setCanonicalValue(const Located& at, const std::string& value);
    void setCanonicalValue(const Located& at, std::string&& value);
    // Clears the values of a block (the platform's Action 3); formats, locks and colours stay.
    void clear(const Block& block);
    // Shifts rows below `row` up by one (the row's cells, values and attributes go); the last row
    // becomes empty. maxRows is unchanged.
    void deleteRow(int row);
    // Shifts `row` and the rows below it down by one, leaving `row` empty; maxRows grows by one.
    void insertRow(int row);
    void setSource(std::shared_ptr<GridSource> source);  // also sets maxRows to its count
    const std::shared_ptr<GridSource>& source() const { return source_; }

    // Formulas ("ROUND(C#/H#,4)", "SUM(C1:C4)", "if(E#>F#,D#*2,0)"): column letters A.., "#" the
    // cell's own row; recalculated after every write, so a read right after a write sees the
    // new result. "" removes the formula.
    void setFormula(int row, int col, const std::string& formula);
    std::string formula(int row, int col) const;
    // Several formulas written at once and evaluated once, after the last: a load that gives every
    // row its formula would otherwise evaluate all of them again at each one.
    struct CellFormula {
        int row = 0, col = 0;
        std::string formula;
    };
    void setFormulas(const std::vector<CellFormula>& formulas);

    // Column headers (row 0) and row headers (column 0).
    std::string columnHeader(int col) const { return text(0, col); }
    void setColumnHeader(int col, const std::string& text) { setText(0, col, text); }

    // Formats and attributes.
    void setColumnFormat(int col, const CellFormat& format);  // col -1: every column
    void setCellFormat(const Block& block, const CellFormat& format);
    const CellFormat& cellFormat(int row, int col) const;
    CellType cellType(int row, int col) const { return cellFormat(row, col).type; }
    bool locked(int row, int col) const;
    void setLock(const Block& block, bool on);
    Color backColor(int row, int col) const;
    void setBackColor(const Block& block, Color color);
    Color foreColor(int row, int col) const;
    void setForeColor(const Block& block, Color color);
    Color lockForeColor(int row, int col) const;
    void setLockForeColor(const Block& block, Color color);
    bool bold(int row, int col) const;
    void setBold(const Block& block, bool on);
    using Control::backColor;
    using Control::foreColor;

    // Columns and rows on screen (widths and heights in twips).
    bool colHidden(int col) const;
    void setColHidden(int col, bool on);
    int colWidth(int col) const;           // 0 for a hidden column
    void setColWidth(int col, int twips);  // col -1: every column
    // Whether the form gave the column's width (otherwise a host may size it from its content).
    bool colWidthGiven(int col) const;
    // Widths some forms give in characters of the grid's font.
    static constexpr int TwipsPerChar = 120;
    void setColWidthChars(int col, double chars) {
        setColWidth(col, static_cast<int>(chars * TwipsPerChar + 0.5));
    }
    int rowHeight(int row) const;
    void setRowHeight(int row, int twips);  // row -1: every row
    bool displayRowHeaders() const { return displayRowHeaders_; }
    void setDisplayRowHeaders(bool on);
    bool displayColHeaders() const { return displayColHeaders_; }
    void setDisplayColHeaders(bool on);
    int visibleRows() const { return visibleRows_; }
    void setVisibleRows(int rows);
    // A list its form reads again as the user changes its filters (a query's rows): its window opens
    // with the room such a list takes whatever rows it holds when shown, so that it has one size.
    bool refilled() const { return refilled_; }
    void setRefilled(bool on) { refilled_ = on; }
    int topRow() const { return topRow_; }
    void setTopRow(int row);  // raises TopLeftChange when it changes
    int leftCol() const { return leftCol_; }
    void setLeftCol(int col);
    int colsFrozen() const { return colsFrozen_; }
    void setColsFrozen(int cols);
    Color grayAreaBackColor() const { return grayArea_; }
    void setGrayAreaBackColor(Color c);
    // Painting off during loads and row shifts; hosts repaint when it is switched back on.
    bool reDraw() const { return reDraw_; }
    void setReDraw(bool on);

    // Active cell and editing.
    int activeRow() const { return activeRow_; }
    int activeCol() const { return activeCol_; }
    // The platform's Action 0: makes the cell active (LeaveCell first, see above) and scrolls it
    // into view. False when refused (Cancel, a handler's own move) or out of range.
    bool setActiveCell(int row, int col);
    OperationMode operationMode() const { return mode_; }
    void setOperationMode(OperationMode mode);
    // The cell editor is open (typing goes into the active cell's text).
    bool editMode() const { return editMode_; }
    // The open editor's text is selected: the next character typed replaces it.
    bool editSelected() const { return editMode_ && editSelected_; }
    void setEditMode(bool on);  // closing it commits the edit
    bool editModePermanent() const { return editModePermanent_; }
    void setEditModePermanent(bool on) { editModePermanent_ = on; }
    // The platform's EditModeReplace, kept as forms set it. Every grid follows one rule whatever it
    // holds: typing into a cell entered (by a move, by the program, or by typing at once) replaces
    // its text, since the editor opens with the text selected; F2 and a double click edit in place
    // (typing goes after the text); Ctrl+A selects the text again, Backspace and Delete erase the
    // selection (Backspace else the last character).
    bool editModeReplace() const { return editModeReplace_; }
    void setEditModeReplace(bool on) { editModeReplace_ = on; }
    int selectBlockOptions() const { return selectBlockOptions_; }
    void setSelectBlockOptions(int options) { selectBlockOptions_ = options; }
    // Tab moves to the next cell instead of leaving the grid.
    bool processTab() const { return processTab_; }
    void setProcessTab(bool on) { processTab_ = on; }
    // Whether the user may type into the cell now (mode, lock, cell type).
    bool isCellEditable(int row, int col) const;

    // Selection (row-selection modes and clipboard copies).
    const std::optional<Block>& selection() const { return selection_; }
    void setSelection(const Block& block);
    void clearSelection();
    // The block as text: cells separated by tabs, rows by CR LF (row 0 = headers).
    std::string clipText(const Block& block) const;

    // Self-printing.
    const std::string& printHeader() const { return printHeader_; }
    void setPrintHeader(std::string codes) { printHeader_ = std::move(codes); }
    const std::string& printFooter() const { return printFooter_; }
    void setPrintFooter(std::string codes) { printFooter_ = std::move(codes); }
    // Rows 1..dataRowCnt (or row..row2) of the visible columns.
    GridPrintJob printJob(int row = -1, int row2 = -1) const;
    // Sends printJob() to the host's printer.
    void print();

    bool eventsPaused() const { return eventsPaused_; }
    void setEventsPaused(bool on) { eventsPaused_ = on; }

    // The cell under a point (twips from the grid's top left), {-1,-1} when none; headers are
    // row 0 / column 0.
    std::pair<int, int> cellAt(int x, int y) const;

    // Events (see the top of this file).
    std::function<void(int col, int row, int newCol, int newRow, bool& cancel)> onLeaveCell;
    std::function<void(int col, int row)> onGridChange;
    std::function<void(int col, int row, int buttonDown)> onButtonClicked;
    std::function<void(int col, int row)> onCellClick;
    std::function<void(int col, int row)> onCellDblClick;
    std::function<void(int clickType, int col, int row, int x, int y)> onRightClick;
    std::function<void(int oldLeft, int oldTop, int newLeft, int newTop)> onTopLeftChange;
    std::function<void(int x, int y)> onMouseMove;
    std::function<void(int blockCol, int blockRow, int blockCol2, int blockRow2, int curCol, int curRow)>
        onSelChange;

    // User input, as a host feeds it (each is one user action with its whole event sequence).
    void userClickCell(int row, int col);
    void userDblClickCell(int row, int col);
    void userRightClick(int row, int col, int x, int y);
    void userMouseMove(int x, int y);
    void userScroll(int topRow, int leftCol);
    // The user extends a block of whole rows from the active row to `row` (a drag that began on the
    // active row, or a Shift+click); only ExtendedSelect and MultiSelect grids take it.
    void userSelectRows(int row);
    bool selectsRowBlocks() const;

    // Host bookkeeping: bumped on every change of cells, shape or attributes.
    std::uint64_t cellsRevision() const { return cellsRevision_; }

  protected:
    bool handleKeyDown(int keyCode, int shift) override;
    void handleChar(int keyAscii) override;
    void focusArrived(bool byKeyboard) override;
    void focusLeft() override;
    bool allowFocusLeave() override;

  private:
    friend class Form;
    // Settings kept in every cell (locks and bold are set cell by cell on loads), and the ones a cell
    // holds only once given (colours, formats).
    struct Flags {
        std::optional<bool> lock, bold;
    };
    struct Looks {
        std::optional<Color> back, fore, lockFore;
        std::shared_ptr<const CellFormat> format;
    };
    struct Attrs {
        Flags flags;
        Looks looks;
    };
    // A cell's value and one word beside it (40 bytes a cell): whether it holds a value, its lock and
    // bold (two bits each: given, and on) and its looks, allocated when first set (most cells only ever
    // hold a value) on a boundary that leaves the word's low bits to the rest.
    class Cell {
      public:
        std::string value;

        Cell() = default;
        Cell(Cell&& o) noexcept : value(std::move(o.value)), word_(o.word_) { o.word_ = 0; }
        Cell& operator=(Cell&& o) noexcept {
            if (this == &o) return *this;
            value = std::move(o.value);
            delete ownLooks();
            word_ = o.word_;
            o.word_ = 0;
            return *this;
        }
        ~Cell() { delete ownLooks(); }
        bool hasValue() const { return (word_ & kHasValue) != 0; }
        void setHasValue(bool on) { word_ = on ? word_ | kHasValue : word_ & ~kHasValue; }
        std::optional<bool> flag(std::optional<bool> Flags::*setting) const {
            const unsigned at = flagShift(setting);
            if (((word_ >> at) & 1) == 0) return std::nullopt;
            return ((word_ >> (at + 1)) & 1) != 0;
        }
        void setFlag(std::optional<bool> Flags::*setting, std::optional<bool> on) {
            const unsigned at = flagShift(setting);
            word_ &= ~(std::uintptr_t{3} << at);
            if (on) word_ |= (std::uintptr_t{1} | (std::uintptr_t{*on} << 1)) << at;
        }
        const Looks* looks() const { return ownLooks(); }
        Looks& makeLooks() {
            if (!ownLooks()) word_ |= reinterpret_cast<std::uintptr_t>(new OwnLooks());
            return *ownLooks();
        }

      private:
        // Placed on its boundary within a plain allocation (an aligned one costs the allocator several
        // times more), the byte before it telling how far into the allocation it begins.
        struct alignas(32) OwnLooks : Looks {
            static void* operator new(std::size_t size) {
                auto* raw = static_cast<unsigned char*>(::operator new(size + alignof(OwnLooks)));
                unsigned char* at =
                    raw + (alignof(OwnLooks) - reinterpret_cast<std::uintptr_t>(raw) % alignof(OwnLooks));
                at[-1] = static_cast<unsigned char>(at - raw);
                return at;
            }
            static void operator delete(void* p) {
                auto* at = static_cast<unsigned char*>(p);
                ::operator delete(at - at[-1]);
            }
        };
        static constexpr std::uintptr_t kHasValue = 1, kBits = 31;
        static unsigned flagShift(std::optional<bool> Flags::*setting) {
            return setting == &Flags::lock ? 1 : 3;
        }
        OwnLooks* ownLooks() const { return reinterpret_cast<OwnLooks*>(word_ & ~kBits); }
        std::uintptr_t word_ = 0;
    };
    static_assert(sizeof(Cell) == sizeof(std::string) + sizeof(std::uintptr_t));
    // A row's cells by column, from its first column to its last; a column between them never
    // written holds an empty cell, which reads as no cell at all. A load writes each row from its
    // first column to its last, so a new cell nearly always goes at the end.
    struct Row {
        int first = 0;  // the column of cells[0]
        std::vector<Cell> cells;
        // The row's own settings: once given, even left empty, they make a later column setting win
        // over them (see applyAttr).
        std::unique_ptr<Attrs> attrs;
        const Cell* find(int col) const {
            auto at = static_cast<size_t>(static_cast<long long>(col) - first);  // before first: huge
            return at < cells.size() ? &cells[at] : nullptr;
        }
        Cell* find(int col) { return const_cast<Cell*>(static_cast<const Row&>(*this).find(col)); }
        // Makes room for the cell when it has none. A cell already there is the usual case (a new row
        // is given its columns at once) and needs no call.
        Cell& get(int col, int maxCols) {
            auto at = static_cast<size_t>(static_cast<long long>(col) - first);  // before first: huge
            return at < cells.size() ? cells[at] : grow(col, maxCols);
        }
        Cell& grow(int col, int maxCols);
        void truncate(int maxCol);  // drops the cells past maxCol
        int colAt(size_t i) const { return first + static_cast<int>(i); }
    };
    struct Formula;

    // Sets (or, with an empty value, erases) one setting over a block; T Part::* names it.
    template <class Part, class T>
    void applyAttr(const Block& block, T Part::*setting, const T& value);
    template <class Part, class T>
    T resolve(int row, int col, std::optional<T> Part::*setting, T fallback) const;
    // Each setting's bit in ownSettings_ and headerOwnSettings_.
    static std::uint8_t settingBit(std::optional<bool> Flags::*setting) {
        return setting == &Flags::lock ? 1 : 2;
    }
    static std::uint8_t settingBit(std::optional<Color> Looks::*setting) {
        return setting == &Looks::back ? 4 : setting == &Looks::fore ? 8 : 16;
    }
    static std::uint8_t settingBit(std::shared_ptr<const CellFormat> Looks::*) { return 32; }
    // Rows 0 up to the last one written near the ones before it are held by index; a row written far
    // past them (a browse grid's marked row, thousands of rows down) is kept apart, so that no room is
    // made for the rows between.
    const Row* findRow(int row) const {
        if (static_cast<unsigned>(row) < rows_.size()) return &rows_[static_cast<size_t>(row)];
        return farRows_.empty() ? nullptr : findFarRow(row);
    }
    const Row* findFarRow(int row) const;
    const Cell* findCell(int row, int col) const {
        const Row* r = findRow(row);
        return r ? r->find(col) : nullptr;
    }
    Row& rowRef(int row) {
        return static_cast<unsigned>(row) < rows_.size() ? rows_[static_cast<size_t>(row)] : newRowRef(row);
    }
    Row& newRowRef(int row);
    Cell& cellRef(int row, int col) { return rowRef(row).get(col, maxCols_); }
    // Every row held from `from` to `to`, in order, whatever holds it.
    template <class Self, class F>
    static void forEachRow(Self& self, int from, int to, F f);
    void shiftFarRows(int from, int by);  // the far rows from `from` on move by `by`
    // The format of the cell at (row, col), `c` being its stored cell (null when none).
    const CellFormat& formatOf(const Cell* c, int row, int col) const {
        if (row == 0 || col == 0) return headerFormat_;
        if (const Looks* l = c ? c->looks() : nullptr; l && l->format) return *l->format;
        if (const Attrs* a = colAttrs(col); a && a->looks.format) return *a->looks.format;
        if (sheetAttrs_.looks.format) return *sheetAttrs_.looks.format;
        return defaultFormat_;
    }
    static const CellFormat defaultFormat_, headerFormat_;
    const Attrs* colAttrs(int col) const {
        return col >= 0 && static_cast<size_t>(col) < colAttrs_.size() ? &colAttrs_[static_cast<size_t>(col)]
                                                                       : nullptr;
    }
    // The cell a write goes to (`found` when the caller found it, else made there); null out of range.
    Cell* cellToWrite(int row, int col, const Cell* found);
    void valueWritten();  // formulas and hosts learn of the write
    void writeValue(int row, int col, std::string canonical);
    template <class Input>
    void writeInput(const Located& at, Input&& input, bool fromText);
    template <class Input>
    void writeCanonical(const Located& at, Input&& canonical);
    static bool isCanonicalFor(const CellFormat& f, const std::string& input, bool fromText);
    std::string canonicalFor(const CellFormat& f, const std::string& input, bool fromText) const;
    std::string formatFor(const CellFormat& f, const std::string& value) const;
    void recalculate();
    void touchCells();
    bool moveActive(int row, int col);  // with LeaveCell
    void scrollIntoView(int row, int col);
    void setTopLeft(int top, int left);
    int nextVisibleCol(int col, int step) const;
    void beginEdit(bool inPlace);  // in place: the text not selected, typing goes after it
    void selectEditText();
    void eraseEditSelection();
    static std::optional<char32_t> typedChar(const CellFormat& f, const std::u32string& before, int keyAscii);
    void commitEdit();
    void cancelEdit();
    void toggleCheck(int row, int col);
    void clickButton(int row, int col);

    int maxRows_ = 0, maxCols_ = 0;
    std::vector<Row> rows_;       // by row, from row 0
    std::map<int, Row> farRows_;  // rows outside rows_, each past its end when written
    // Columns by index: an empty entry is the same as none.
    std::vector<Attrs> colAttrs_;
    Attrs sheetAttrs_;
    // The cell format given last, shared by the next one given when equal: a load gives one row's cell
    // after another the same format.
    std::shared_ptr<const CellFormat> lastFormat_;
    // The settings (settingBit) a row or a data cell may hold of its own, and those a header cell may:
    // a sheet-wide or column-wide setting walks the rows to erase them only when one may (saying "may"
    // is never wrong). A row given settings of its own makes every column setting walk the rows.
    std::uint8_t ownSettings_ = 0, headerOwnSettings_ = 0;
    bool rowSettingsGiven_ = false;
    std::map<int, int> colWidths_, rowHeights_;
    std::map<int, bool> colHidden_;
    int defaultColWidth_ = 1200, defaultRowHeight_ = 240, rowHeaderWidth_ = 500;
    std::vector<std::unique_ptr<Formula>> formulas_;
    std::shared_ptr<GridSource> source_;
    std::optional<Block> selection_;
    int activeRow_ = 1, activeCol_ = 1, topRow_ = 1, leftCol_ = 1, visibleRows_ = 10, colsFrozen_ = 0;
    OperationMode mode_ = OperationMode::Normal;
    bool editMode_ = false, editModePermanent_ = false, editModeReplace_ = false, processTab_ = false;
    bool editSelected_ = false;
    bool displayRowHeaders_ = true, displayColHeaders_ = true, reDraw_ = true, eventsPaused_ = false;
    bool inLeaveCell_ = false, recalculating_ = false, defaultWidthGiven_ = false, refilled_ = false;
    int selectBlockOptions_ = 15;
    Color grayArea_ = rgb(128, 128, 128);
    std::u32string editBuffer_;
    std::string editOriginal_, printHeader_, printFooter_;
    std::uint64_t cellsRevision_ = 0;
};

}  // namespace ui
