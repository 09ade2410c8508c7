// The grid: key order and its own moves, LeaveCell rules, editing, locks, formulas, paging.
#include "platform/ui/AmountText.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/TestHost.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Events = std::vector<std::string>;

class UiGridTest : public ::testing::Test {
  protected:
    UiGridTest() {
        grid.setMaxCols(5);
        grid.setMaxRows(4);
        ui::CellFormat number;
        number.type = ui::CellType::Number;
        number.decimals = 2;
        number.min = "0";
        number.max = "9999.99";
        grid.setColumnFormat(3, number);
        ui::CellFormat button;
        button.type = ui::CellType::Button;
        button.buttonText = "...";
        grid.setColumnFormat(4, button);
        ui::CellFormat check;
        check.type = ui::CellType::Check;
        grid.setColumnFormat(5, check);
        grid.onLeaveCell = [this](int col, int row, int newCol, int newRow, bool& cancel) {
            log.push_back("Leave " + std::to_string(row) + "," + std::to_string(col) + "->" +
                          std::to_string(newRow) + "," + std::to_string(newCol));
            if (leaveHook) leaveHook(cancel);
        };
        grid.onGridChange = [this](int col, int row) {
            log.push_back("Change " + std::to_string(row) + "," + std::to_string(col));
        };
        grid.onButtonClicked = [this](int col, int row, int) {
            log.push_back("Button " + std::to_string(row) + "," + std::to_string(col));
        };
        form.show();
        log.clear();
    }
    std::pair<int, int> cell() const { return {grid.activeRow(), grid.activeCol()}; }

    ui::TestHost host;
    ui::Form form{host, "MFRMGrilla"};
    ui::Grid& grid = form.add<ui::Grid>("FSPRDetalle");
    ui::TextBox& after = form.add<ui::TextBox>("FTXTDespues");
    Events log;
    std::function<void(bool&)> leaveHook;
};

TEST_F(UiGridTest, KeyDownRunsFirstThenTheGridMovesOneColumn) {
    // The handler places the cursor one column short; the grid's own move lands on the target.
    grid.onKeyDown = [this](int& key, int) {
        log.push_back("KeyDown " + std::to_string(key));
        if (key == ui::keys::Right) grid.setActiveCell(grid.activeRow(), 3);
    };
    form.pressKey(ui::keys::Right);
    EXPECT_EQ(cell(), std::make_pair(1, 4));
    EXPECT_EQ(log, (Events{"KeyDown 39", "Leave 1,1->1,3", "Leave 1,3->1,4"}));
    grid.onKeyDown = nullptr;
    form.pressKey(ui::keys::Return);  // Enter has no move of its own
    EXPECT_EQ(cell(), std::make_pair(1, 4));
    grid.setColHidden(3, true);
    form.pressKey(ui::keys::Left);  // hidden columns are skipped
    EXPECT_EQ(cell(), std::make_pair(1, 2));
    form.pressKey(ui::keys::Left);
    form.pressKey(ui::keys::Left);  // stops at column 1
    EXPECT_EQ(cell(), std::make_pair(1, 1));
    form.pressKey(ui::keys::Down);
    form.pressKey(ui::keys::End, ui::shiftmask::Ctrl);
    EXPECT_EQ(cell(), std::make_pair(4, 1));
}

// A row-mode grid marks one row: the row a click chose follows the cursor when a key or the form
// moves it, so the old row does not stay marked beside the new one.
TEST_F(UiGridTest, ARowModeGridKeepsOneChosenRowWhereverTheCursorGoes) {
    grid.setOperationMode(ui::Grid::OperationMode::RowMode);
    grid.setFocus();
    grid.userClickCell(3, 1);
    ASSERT_TRUE(grid.selection());
    EXPECT_EQ(grid.selection()->row, 3);
    form.pressKey(ui::keys::Down);
    EXPECT_EQ(grid.activeRow(), 4);
    EXPECT_EQ(grid.selection()->row, 4);
    EXPECT_EQ(grid.selection()->row2, 4);
    grid.setActiveCell(1, 1);
    EXPECT_EQ(grid.selection()->row, 1);
    EXPECT_EQ(grid.selection()->row2, 1);
}

// The user's block of rows in an extended-select grid: from the active row either way, SelChange
// once per new block with the active cell, none for the program's selections or while events are
// paused; a plain click clears the block; grids of other modes take no block.
TEST_F(UiGridTest, SelChangeReportsTheUsersBlockOfRows) {
    grid.setOperationMode(ui::Grid::OperationMode::ExtendedSelect);
    grid.onSelChange = [this](int col, int row, int col2, int row2, int curCol, int curRow) {
        log.push_back("SelChange " + std::to_string(col) + "," + std::to_string(row) + "," +
                      std::to_string(col2) + "," + std::to_string(row2) + " at " + std::to_string(curRow) +
                      "," + std::to_string(curCol));
    };
    grid.userClickCell(3, 2);
    log.clear();
    grid.userSelectRows(4);
    grid.userSelectRows(4);  // a drag that stays on the row
    grid.userSelectRows(1);  // back above the row pressed
    EXPECT_EQ(log, (Events{"SelChange -1,3,-1,4 at 3,2", "SelChange -1,1,-1,3 at 3,2"}));
    ASSERT_TRUE(grid.selection());
    EXPECT_EQ(grid.selection()->row, 1);
    EXPECT_EQ(grid.selection()->row2, 3);
    EXPECT_EQ(grid.selection()->col, -1);

    log.clear();
    grid.setSelection(ui::Block::rows(2, 2));
    grid.setEventsPaused(true);
    grid.userSelectRows(1);
    grid.setEventsPaused(false);
    EXPECT_EQ(log, Events{});
    grid.userClickCell(2, 1);
    EXPECT_FALSE(grid.selection());

    // A handler may drop the block it is told of.
    grid.onSelChange = [this](int, int, int, int, int, int) { grid.clearSelection(); };
    grid.userSelectRows(4);
    EXPECT_FALSE(grid.selection());
    EXPECT_EQ(cell(), std::make_pair(2, 1));

    grid.setOperationMode(ui::Grid::OperationMode::Normal);
    grid.userSelectRows(4);
    EXPECT_FALSE(grid.selection());
}

TEST_F(UiGridTest, LeaveCellCancelKeepsTheCellAndAHandlersOwnMoveWins) {
    leaveHook = [](bool& cancel) { cancel = true; };
    EXPECT_FALSE(grid.setActiveCell(2, 2));
    form.pressKey(ui::keys::Down);
    EXPECT_EQ(cell(), std::make_pair(1, 1));

    // Moving inside LeaveCell raises no nested LeaveCell, and the handler's target wins.
    leaveHook = [this](bool&) { grid.setActiveCell(3, 1); };
    log.clear();
    form.pressKey(ui::keys::Down);
    EXPECT_EQ(cell(), std::make_pair(3, 1));
    EXPECT_EQ(log, (Events{"Leave 1,1->2,1"}));

    leaveHook = nullptr;
    grid.setEventsPaused(true);
    log.clear();
    grid.setActiveCell(4, 2);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(cell(), std::make_pair(4, 2));
    grid.setEventsPaused(false);
    EXPECT_FALSE(grid.setActiveCell(0, 1));  // out of range: nothing happens
    EXPECT_FALSE(grid.setActiveCell(5, 1));
}

TEST_F(UiGridTest, LeavingTheGridRaisesLeaveCellToMinusOneAndCancelKeepsTheFocus) {
    leaveHook = [](bool& cancel) { cancel = true; };
    form.pressKey(ui::keys::Tab);
    EXPECT_EQ(form.activeControl(), &grid);
    EXPECT_EQ(log, (Events{"Leave 1,1->-1,-1"}));
    leaveHook = nullptr;
    form.pressKey(ui::keys::Tab);  // Tab leaves the grid by default
    EXPECT_EQ(form.activeControl(), &after);
    grid.setFocus();
    grid.setProcessTab(true);
    form.pressKey(ui::keys::Tab);
    EXPECT_EQ(form.activeControl(), &grid);
    EXPECT_EQ(cell(), std::make_pair(1, 2));
}

TEST_F(UiGridTest, TypedNumbersCommitOnMoveWithChangeAndRangeCheck) {
    grid.setActiveCell(1, 3);
    log.clear();
    form.typeText("1234.5");
    EXPECT_TRUE(grid.editMode());
    EXPECT_EQ(grid.text(1, 3), "1234.5");
    form.pressKey(ui::keys::Down);
    EXPECT_EQ(grid.value(1, 3), "1234.5");
    EXPECT_EQ(grid.text(1, 3), "1,234.50");
    EXPECT_EQ(log, (Events{"Change 1,3", "Leave 1,3->2,3"}));
    form.typeText("99999");  // above the column's maximum: refused, the cell stays empty
    form.pressKey(ui::keys::Return);
    EXPECT_EQ(grid.value(2, 3), "");
    EXPECT_EQ(host.beeps(), 1);
    // Values written by the program raise no Change.
    log.clear();
    grid.setText(3, 3, "1,000.5");
    EXPECT_EQ(grid.value(3, 3), "1000.5");
    EXPECT_TRUE(log.empty());
}

// Typing into a filled cell replaces it in every grid, its editor kept open on arrival or not;
// F2 and a double click edit in place; Ctrl+A, Backspace and Delete work on the selected text.
TEST_F(UiGridTest, TypingOverAFilledCellReplacesItAndF2EditsInPlace) {
    struct Case {
        const char* name;
        bool permanent;
        std::function<void()> keys;
        std::string value;
    };
    auto type = [this](const char* text) { return [this, text] { form.typeText(text); }; };
    // The keys are copied: an initializer_list's array ends with the expression that made it.
    auto press = [this](std::initializer_list<std::pair<int, int>> lista, const char* text) {
        return [this, keys = std::vector<std::pair<int, int>>(lista), text] {
            for (auto [key, shift] : keys) form.pressKey(key, shift);
            form.typeText(text);
        };
    };
    const int ctrl = ui::shiftmask::Ctrl;
    for (const Case& c : std::vector<Case>{
             {"typed", false, type("1500"), "1500"},
             {"typed, editor kept open", true, type("1500"), "1500"},
             {"a letter is kept for the check to name it", true, type("x"), "x"},
             {"F2 goes after the text", false, press({{ui::keys::F2, 0}}, "7"), "12.57"},
             {"F2 in the open editor", true, press({{ui::keys::F2, 0}}, "7"), "12.57"},
             {"Ctrl+A, Backspace", true,
              press({{ui::keys::F2, 0}, {ui::keys::A, ctrl}, {ui::keys::Back, 0}}, "15"), "15"},
             {"Backspace erases the selected text", true, press({{ui::keys::Back, 0}}, "9"), "9"},
             {"Backspace in place", false, press({{ui::keys::F2, 0}, {ui::keys::Back, 0}}, ""), "12"},
             {"Delete erases the selected text", true, press({{ui::keys::Delete, 0}}, ""), ""},
             {"Delete on a closed cell is the form's", false, press({{ui::keys::Delete, 0}}, ""), "12.5"},
             {"Delete in place keeps the text", false, press({{ui::keys::F2, 0}, {ui::keys::Delete, 0}}, ""),
              "12.5"},
         }) {
        grid.setEditModePermanent(c.permanent);
        grid.setValue(1, 3, "12.5");
        grid.setActiveCell(2, 3);
        form.moveFocus(&grid, true);
        grid.setActiveCell(1, 3);
        c.keys();
        form.pressKey(ui::keys::Down);
        EXPECT_EQ(grid.value(1, 3), c.value) << c.name;
        form.moveFocus(&after, true);
    }
    // A double click edits in place too.
    grid.setEditModePermanent(false);
    grid.setValue(1, 3, "12.5");
    grid.userClickCell(1, 3);
    grid.userDblClickCell(1, 3);
    EXPECT_FALSE(grid.editSelected());
    form.typeText("1");
    EXPECT_EQ(grid.text(1, 3), "12.51");
}

TEST_F(UiGridTest, LockedCellsTakeNoTypingNoToggleNoButtonButStillGetKeyDown) {
    int keyDowns = 0;
    grid.onKeyDown = [&](int&, int) { ++keyDowns; };
    grid.setLock(ui::Block::rows(1, 1), true);
    form.typeText("7");
    EXPECT_EQ(grid.value(1, 1), "");
    EXPECT_EQ(keyDowns, 1);
    grid.userClickCell(1, 4);
    grid.userClickCell(1, 5);
    EXPECT_EQ(grid.value(1, 5), "");
    grid.userClickCell(2, 4);
    grid.userClickCell(2, 5);
    EXPECT_EQ(grid.value(2, 5), "1");
    EXPECT_EQ(log, (Events{"Leave 1,1->1,4", "Leave 1,4->1,5", "Leave 1,5->2,4", "Button 2,4",
                           "Leave 2,4->2,5", "Change 2,5"}));
    // A whole-sheet lock in view mode.
    grid.setLock(ui::Block::all(), true);
    EXPECT_TRUE(grid.locked(2, 2));
    EXPECT_FALSE(grid.isCellEditable(2, 2));
    grid.setOperationMode(ui::Grid::OperationMode::ReadOnly);
    grid.setLock(ui::Block::all(), false);
    EXPECT_FALSE(grid.isCellEditable(2, 2));
}

TEST_F(UiGridTest, DeletingARowMovesValuesAndLocksUp) {
    grid.setText(2, 1, "dos");
    grid.setText(3, 1, "tres");
    grid.setLock(ui::Block::cell(3, 4), true);
    grid.setBackColor(ui::Block::rows(3, 3), ui::colors::Navy);
    grid.deleteRow(2);
    EXPECT_EQ(grid.text(2, 1), "tres");
    EXPECT_TRUE(grid.locked(2, 4));
    EXPECT_FALSE(grid.locked(3, 4));
    EXPECT_EQ(grid.backColor(2, 2), ui::colors::Navy);
    EXPECT_EQ(grid.maxRows(), 4);
    EXPECT_EQ(grid.dataRowCnt(), 2);
    grid.insertRow(1);
    EXPECT_EQ(grid.text(3, 1), "tres");
    EXPECT_EQ(grid.maxRows(), 5);
}

// A row read just before rows are removed, inserted or cut off is read again where it is now.
TEST_F(UiGridTest, ARowReadJustBeforeRowsMoveIsReadWhereItIsNow) {
    grid.setText(2, 1, "dos");
    grid.setText(3, 1, "tres");
    EXPECT_EQ(grid.text(2, 1), "dos");
    grid.deleteRow(2);
    EXPECT_EQ(grid.text(2, 1), "tres");
    grid.insertRow(2);
    EXPECT_EQ(grid.text(2, 1), "");
    EXPECT_EQ(grid.text(3, 1), "tres");
    grid.setMaxRows(2);
    grid.setMaxRows(4);
    EXPECT_EQ(grid.text(3, 1), "");
}

// Cells written in any order, rows taken in turns, each read back at its own place.
TEST_F(UiGridTest, CellsWrittenInAnyOrderAreReadBackWhereTheyWereWritten) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> writes;  // (row, col)
    };
    grid.setCellFormat(ui::Block::all(), ui::CellFormat{});
    grid.setMaxCols(8);
    const std::vector<Case> cases{
        {"first to last", {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {1, 8}}},
        {"last to first", {{2, 8}, {2, 7}, {2, 6}, {2, 5}, {2, 4}, {2, 3}, {2, 2}, {2, 1}}},
        {"gaps filled later", {{3, 2}, {3, 4}, {3, 6}, {3, 8}, {3, 1}, {3, 3}, {3, 5}, {3, 7}}},
        {"a gap left", {{1, 1}, {1, 2}, {1, 5}, {1, 6}, {1, 3}}},
        {"rows in turns", {{2, 1}, {1, 1}, {2, 2}, {1, 2}, {4, 3}, {2, 3}, {1, 3}}},
        {"headers too", {{0, 2}, {1, 0}, {0, 1}, {1, 1}, {0, 0}}},
    };
    auto tag = [](int r, int c) { return "r" + std::to_string(r) + "c" + std::to_string(c); };
    for (const Case& k : cases) {
        grid.setMaxRows(0);
        grid.setMaxRows(4);
        for (int c = 0; c <= 8; ++c) grid.setText(0, c, "");
        int lastRow = 0;
        for (auto [r, c] : k.writes) {
            grid.setText(r, c, tag(r, c));
            lastRow = std::max(lastRow, r);
        }
        for (int r = 0; r <= 4; ++r)
            for (int c = 0; c <= 8; ++c) {
                bool written = std::count(k.writes.begin(), k.writes.end(), std::make_pair(r, c)) > 0;
                EXPECT_EQ(grid.text(r, c), written ? tag(r, c) : "") << k.name << " at " << tag(r, c);
            }
        EXPECT_EQ(grid.dataRowCnt(), lastRow) << k.name;
    }
}

// Cutting columns off drops their cells, values and cell settings; the column settings stay for when
// the columns come back.
TEST_F(UiGridTest, CuttingColumnsDropsTheirCellsButKeepsColumnSettings) {
    grid.setText(1, 1, "uno");
    grid.setText(1, 3, "12");
    grid.setText(1, 2, "dos");
    grid.setLock(ui::Block::cell(1, 3), true);
    grid.setBold(ui::Block::cell(1, 2), true);
    grid.setText(2, 5, "solo");  // a row whose every cell goes
    grid.setMaxCols(2);
    EXPECT_EQ(grid.text(1, 3), "");
    EXPECT_EQ(grid.dataRowCnt(), 1);
    grid.setMaxCols(5);
    EXPECT_EQ(grid.text(2, 5), "");
    grid.setText(2, 2, "otra");
    EXPECT_EQ(grid.text(2, 2), "otra");
    EXPECT_EQ(grid.text(2, 5), "");
    EXPECT_EQ(grid.dataRowCnt(), 2);
    EXPECT_EQ(grid.text(1, 1), "uno");
    EXPECT_EQ(grid.text(1, 2), "dos");
    EXPECT_TRUE(grid.bold(1, 2));
    EXPECT_EQ(grid.value(1, 3), "");
    EXPECT_FALSE(grid.locked(1, 3));
    EXPECT_EQ(grid.cellType(1, 3), ui::CellType::Number);
    grid.setText(1, 3, "7");
    EXPECT_EQ(grid.text(1, 3), "7.00");
}

// A column setting made after a row setting wins on that row, and keeps winning when rows are
// deleted and inserted around it; a later row setting wins again.
TEST_F(UiGridTest, AColumnSettingOverARowSettingMovesWithTheRow) {
    struct Probe {
        int row, col;
        ui::Color color;
    };
    auto check = [&](const char* step, std::vector<Probe> probes) {
        for (const Probe& p : probes)
            EXPECT_EQ(grid.backColor(p.row, p.col), p.color) << step << " at " << p.row << "," << p.col;
    };
    grid.setText(3, 2, "tres");
    grid.setBackColor(ui::Block::rows(3, 3), ui::colors::Navy);
    grid.setBackColor(ui::Block::cols(2, 2), ui::colors::Red);
    check("set", {{3, 2, ui::colors::Red},
                  {3, 1, ui::colors::Navy},
                  {2, 2, ui::colors::Red},
                  {2, 1, ui::colors::White}});
    grid.deleteRow(2);
    check("deleted", {{2, 2, ui::colors::Red},
                      {2, 1, ui::colors::Navy},
                      {3, 1, ui::colors::White},
                      {4, 2, ui::colors::Red}});
    EXPECT_EQ(grid.text(2, 2), "tres");
    grid.insertRow(1);
    check("inserted", {{3, 2, ui::colors::Red}, {3, 1, ui::colors::Navy}, {2, 1, ui::colors::White}});
    EXPECT_EQ(grid.text(3, 2), "tres");
    grid.setBackColor(ui::Block::rows(3, 3), ui::colors::Black);
    check("row again", {{3, 2, ui::colors::Black}, {3, 1, ui::colors::Black}, {2, 2, ui::colors::Red}});
}

// Cells that only carry settings hold no data, and clearing values leaves their settings.
TEST_F(UiGridTest, SettingsAloneMakeNoDataAndClearingValuesKeepsThem) {
    grid.setLock(ui::Block::cell(4, 1), true);
    grid.setBold(ui::Block::cell(3, 2), true);
    EXPECT_EQ(grid.dataRowCnt(), 0);
    EXPECT_TRUE(grid.isCellEmpty(4, 1));
    grid.setText(2, 2, "x");
    grid.setText(3, 2, "y");
    EXPECT_EQ(grid.dataRowCnt(), 3);
    grid.clear(ui::Block::rows(3, 4));
    EXPECT_EQ(grid.dataRowCnt(), 2);
    EXPECT_TRUE(grid.bold(3, 2));
    EXPECT_TRUE(grid.locked(4, 1));
    EXPECT_FALSE(grid.isCellEmpty(2, 2));
    grid.setBold(ui::Block::all(), false);
    grid.setLock(ui::Block::all(), false);
    EXPECT_FALSE(grid.bold(3, 2));
    EXPECT_FALSE(grid.locked(4, 1));
    EXPECT_EQ(grid.text(2, 2), "x");
}

// An edit cell's length counts characters, not bytes; only text is cut, a value is kept whole.
TEST_F(UiGridTest, EditCellsCutTextToTheirLengthInCharacters) {
    struct Case {
        std::string input, text, value;
    };
    ui::CellFormat edit;
    edit.maxLength = 5;
    grid.setColumnFormat(2, edit);
    for (const Case& c : std::vector<Case>{{"abc", "abc", "abc"},
                                           {"abcde", "abcde", "abcde"},
                                           {"abcdefg", "abcde", "abcdefg"},
                                           {"añoñoño", "añoño", "añoñoño"},
                                           {"ñññññ", "ñññññ", "ñññññ"},
                                           {"", "", ""}}) {
        grid.setText(1, 2, c.input);
        EXPECT_EQ(grid.text(1, 2), c.text) << c.input;
        grid.setValue(1, 2, c.input);
        EXPECT_EQ(grid.value(1, 2), c.value) << c.input;
    }
}

TEST_F(UiGridTest, AttributesSetLaterWin) {
    grid.setBackColor(ui::Block::rows(2, 2), ui::colors::Navy);
    grid.setBackColor(ui::Block::cols(3, 3), ui::colors::Red);
    EXPECT_EQ(grid.backColor(2, 3), ui::colors::Red);
    EXPECT_EQ(grid.backColor(2, 2), ui::colors::Navy);
    grid.setBackColor(ui::Block{2, 0, 2, 5}, ui::colors::Black);
    EXPECT_EQ(grid.backColor(2, 0), ui::colors::Black);  // the row header, named explicitly
    EXPECT_EQ(grid.backColor(2, 3), ui::colors::Black);
    grid.setBackColor(ui::Block::all(), ui::colors::White);
    EXPECT_EQ(grid.backColor(2, 3), ui::colors::White);
}

// A sheet-wide or column-wide setting erases the rows' and cells' own values of it wherever they were
// given, whatever came between (other settings, a sheet setting before, clears, rows moved).
TEST_F(UiGridTest, AWideSettingErasesTheOwnValuesGivenBeforeIt) {
    using ui::Block;
    namespace c = ui::colors;
    struct Case {
        const char* name;
        std::function<void(ui::Grid&)> steps;
        int row, col;
        bool locked;
        ui::Color back;
    };
    const std::vector<Case> cases{
        {"cell lock, sheet unlock",
         [](ui::Grid& g) {
             g.setLock(Block::cell(2, 2), true);
             g.setLock(Block::all(), false);
         },
         2, 2, false, c::White},
        {"sheet lock, cell unlock, sheet lock",
         [](ui::Grid& g) {
             g.setLock(Block::all(), true);
             g.setLock(Block::cell(2, 2), false);
             g.setLock(Block::all(), true);
         },
         2, 2, true, c::White},
        {"cell lock, sheet bold, sheet unlock",
         [](ui::Grid& g) {
             g.setLock(Block::cell(2, 2), true);
             g.setBold(Block::all(), true);
             g.setLock(Block::all(), false);
         },
         2, 2, false, c::White},
        {"cell lock, sheet bold",
         [](ui::Grid& g) {
             g.setLock(Block::cell(2, 2), true);
             g.setBold(Block::all(), true);
         },
         2, 2, true, c::White},
        {"cell unlock, column lock",
         [](ui::Grid& g) {
             g.setLock(Block::cell(3, 2), false);
             g.setLock(Block::cols(2, 2), true);
         },
         3, 2, true, c::White},
        {"row colour, sheet colour, column colour",
         [](ui::Grid& g) {
             g.setBackColor(Block::rows(3, 3), c::Navy);
             g.setBackColor(Block::all(), c::Black);
             g.setBackColor(Block::cols(2, 2), c::Red);
         },
         3, 2, false, c::Red},
        {"row lock, column colour",
         [](ui::Grid& g) {
             g.setLock(Block::rows(3, 3), true);
             g.setBackColor(Block::cols(2, 2), c::Red);
             g.setBackColor(Block::rows(3, 3), c::Navy);
         },
         3, 2, true, c::Navy},
        {"row colour, sheet colour",
         [](ui::Grid& g) {
             g.setBackColor(Block::rows(3, 3), c::Navy);
             g.setBackColor(Block::all(), c::Black);
         },
         3, 1, false, c::Black},
        {"cell colour, clear, rows moved, sheet colour",
         [](ui::Grid& g) {
             g.setBackColor(Block::cell(4, 1), c::Navy);
             g.setText(4, 1, "x");
             g.clear(Block::all());
             g.deleteRow(2);
             g.insertRow(1);
             g.setBackColor(Block::all(), c::Black);
         },
         4, 1, false, c::Black},
        {"cell lock, rows moved, column unlock",
         [](ui::Grid& g) {
             g.setLock(Block::cell(4, 1), true);
             g.deleteRow(1);
             g.setLock(Block::cols(1, 1), false);
         },
         3, 1, false, c::White},
        {"row header colour, sheet colour",
         [](ui::Grid& g) {
             g.setBackColor(Block::cell(3, 0), c::Navy);
             g.setBackColor(Block::all(), c::Black);
         },
         3, 0, false, c::Navy},
        {"row header colour, sheet colour, header column colour",
         [](ui::Grid& g) {
             g.setBackColor(Block::cell(3, 0), c::Navy);
             g.setBackColor(Block::all(), c::Black);
             g.setBackColor(Block::cols(0, 0), c::Red);
         },
         3, 0, false, c::ButtonFace},
        {"cell format, sheet format",
         [](ui::Grid& g) {
             ui::CellFormat check;
             check.type = ui::CellType::Check;
             g.setCellFormat(Block::cell(2, 1), check);
             g.setCellFormat(Block::all(), ui::CellFormat{});
             g.setLock(Block::cell(2, 1), g.cellType(2, 1) == ui::CellType::Check);
         },
         2, 1, false, c::White},
    };
    for (const Case& k : cases) {
        ui::Form f{host, "MFRMCasos"};
        ui::Grid& g = f.add<ui::Grid>("FSPRCaso");
        g.setMaxCols(3);
        g.setMaxRows(5);
        k.steps(g);
        EXPECT_EQ(g.locked(k.row, k.col), k.locked) << k.name;
        EXPECT_EQ(g.backColor(k.row, k.col), k.back) << k.name;
    }
}

// A cell's own lock and bold (each not given, off or on), its value and its colour are kept apart from
// each other, over a sheet setting either way, and move with their row.
TEST_F(UiGridTest, ACellKeepsItsLockBoldValueAndColourApart) {
    const std::vector<std::optional<bool>> flags{std::nullopt, false, true};
    const std::vector<std::optional<ui::Color>> colours{std::nullopt, ui::colors::Navy};
    for (bool sheet : {false, true})
        for (const auto& lock : flags)
            for (const auto& bold : flags)
                for (const std::string value : {"", "x"})
                    for (const auto& colour : colours) {
                        ui::Form f{host, "MFRMCasos"};
                        ui::Grid& g = f.add<ui::Grid>("FSPRCaso");
                        g.setMaxCols(3);
                        g.setMaxRows(5);
                        g.setLock(ui::Block::all(), sheet);
                        g.setBold(ui::Block::all(), sheet);
                        if (colour) g.setBackColor(ui::Block::cell(2, 2), *colour);
                        if (lock) g.setLock(ui::Block::cell(2, 2), *lock);
                        g.setText(2, 2, value);
                        if (bold) g.setBold(ui::Block::cell(2, 2), *bold);
                        g.deleteRow(1);
                        g.insertRow(1);
                        const std::string at = "sheet " + std::to_string(sheet) + " lock " +
                                               std::to_string(lock.value_or(9)) + " bold " +
                                               std::to_string(bold.value_or(9)) + " value '" + value + "'";
                        EXPECT_EQ(g.locked(2, 2), lock.value_or(sheet)) << at;
                        EXPECT_EQ(g.bold(2, 2), bold.value_or(sheet)) << at;
                        EXPECT_EQ(g.backColor(2, 2), colour.value_or(ui::colors::White)) << at;
                        EXPECT_EQ(g.value(2, 2), value) << at;
                        EXPECT_EQ(g.dataRowCnt(), value.empty() ? 0 : 2) << at;
                        g.setText(2, 2, "");
                        EXPECT_EQ(g.locked(2, 2), lock.value_or(sheet)) << at;
                        EXPECT_EQ(g.bold(2, 2), bold.value_or(sheet)) << at;
                        EXPECT_EQ(g.dataRowCnt(), 0) << at;
                    }
}

// Cell formats given one after another, each differing from the one before in one field, stay each
// the cell's own.
TEST_F(UiGridTest, EachCellKeepsTheFormatItWasGiven) {
    std::vector<ui::CellFormat> formats(1);
    formats[0].type = ui::CellType::Number;
    formats[0].decimals = 2;
    auto next = [&](auto change) {
        formats.push_back(formats.back());
        change(formats.back());
    };
    next([](ui::CellFormat& f) { f.decimals = 4; });
    next([](ui::CellFormat& f) { f.decimals = 2; });
    next([](ui::CellFormat& f) { f.thousands = true; });
    next([](ui::CellFormat& f) { f.min = "0"; });
    next([](ui::CellFormat& f) { f.max = "10"; });
    next([](ui::CellFormat& f) { f.alignment = ui::Alignment::Right; });
    next([](ui::CellFormat& f) { f.maxLength = 3; });
    next([](ui::CellFormat& f) { f.type = ui::CellType::Currency; });
    next([](ui::CellFormat& f) { f.buttonText = "..."; });
    next([](ui::CellFormat& f) { f.mask = "99"; });
    next([](ui::CellFormat&) {});
    grid.setMaxRows(static_cast<int>(formats.size()));
    for (size_t i = 0; i < formats.size(); ++i) {
        grid.setCellFormat(ui::Block::cell(static_cast<int>(i) + 1, 1), formats[i]);
        grid.setValue(static_cast<int>(i) + 1, 1, "1234.5");
    }
    for (size_t i = 0; i < formats.size(); ++i)
        EXPECT_TRUE(grid.cellFormat(static_cast<int>(i) + 1, 1) == formats[i]) << i;
    EXPECT_EQ(grid.text(1, 1), "1,234.50");
    EXPECT_EQ(grid.text(2, 1), "1,234.50") << "four decimals kept, the two that are not zero shown";
    EXPECT_EQ(grid.text(4, 1), "1,234.50");
}

// A number cell keeps its decimals apart from what it shows: with decimals it reads as amounts read
// (two, with separators; the kept ones past the second only when not zero), without them the whole
// number, with separators where the column says so (kilos). Typing rounds to the kept decimals, never to
// the shown ones: a price typed to four keeps its four.
TEST_F(UiGridTest, ANumberCellShowsAsAmountsReadAndKeepsItsOwnDecimals) {
    struct Caso {
        ui::CellFormat formato;
        std::string valor, mostrado;
    };
    ui::CellFormat codigo;
    codigo.type = ui::CellType::Integer;
    ui::CellFormat tasa;
    tasa.type = ui::CellType::Float;
    tasa.decimals = 3;
    ui::CellFormat humedad = tasa;
    humedad.decimals = 1;
    const std::vector<Caso> casos = {
        {ui::amountFormat(), "1912.5", "1,912.50"},
        {ui::amountFormat(4), "1912.5", "1,912.50"},
        {ui::amountFormat(4), "1500.1234", "1,500.1234"},
        {ui::amountFormat(4), "1500.12", "1,500.12"},
        {ui::amountFormat(4), "0.0001", "0.0001"},
        {ui::amountFormat(4), "-1234567.8", "-1,234,567.80"},
        {tasa, "1", "1.00"},
        {tasa, "12.125", "12.125"},
        {humedad, "14.5", "14.5"},
        {ui::kilosFormat(), "1250000", "1,250,000"},
        {codigo, "12500", "12500"},
        {ui::amountFormat(), "abc", "abc"},
    };
    grid.setMaxRows(static_cast<int>(casos.size()));
    for (std::size_t i = 0; i < casos.size(); ++i) {
        const int fila = static_cast<int>(i) + 1;
        grid.setCellFormat(ui::Block::cell(fila, 1), casos[i].formato);
        grid.setValue(fila, 1, casos[i].valor);
        EXPECT_EQ(grid.text(fila, 1), casos[i].mostrado) << casos[i].valor;
        EXPECT_EQ(grid.value(fila, 1), casos[i].valor) << "kept as written";
    }
    grid.setColumnFormat(2, ui::amountFormat(4));
    for (auto [tipeado, valor, mostrado] :
         {std::tuple{"1500.12345", "1500.1235", "1,500.1235"}, std::tuple{"1500", "1500", "1,500.00"}}) {
        grid.setActiveCell(1, 2);
        form.typeText(tipeado);
        form.pressKey(ui::keys::Down);
        EXPECT_EQ(grid.value(1, 2), valor) << tipeado;
        EXPECT_EQ(grid.text(1, 2), mostrado) << tipeado;
    }
}

// Numbers align right in every grid: a number cell, and a text cell showing a plain number (a code or a
// weigh-ticket number read from a list); other texts, dates and headers keep their own side, and a
// column the form centres stays centred.
TEST_F(UiGridTest, NumbersAlignRightWhateverCellHoldsThem) {
    grid.setMaxRows(9);
    ui::CellFormat centrado;
    centrado.alignment = ui::Alignment::Center;
    grid.setCellFormat(ui::Block::cell(9, 1), centrado);
    ui::CellFormat fecha;
    fecha.type = ui::CellType::Pic;
    fecha.mask = "99/99/9999";
    grid.setCellFormat(ui::Block::cell(8, 1), fecha);
    const std::vector<std::pair<std::string, ui::Alignment>> textos = {
        {"0012", ui::Alignment::Right},   {"-1,234.50", ui::Alignment::Right},
        {"3150.5", ui::Alignment::Right}, {"NV 0001-00000502", ui::Alignment::Left},
        {"1,2", ui::Alignment::Left},     {"Detalle", ui::Alignment::Left},
        {"", ui::Alignment::Left},        {"01022026", ui::Alignment::Left},
        {"12", ui::Alignment::Center}};
    for (std::size_t i = 0; i < textos.size(); ++i) {
        grid.setText(static_cast<int>(i) + 1, 1, textos[i].first);
        EXPECT_EQ(ui::shownAlignment(grid, static_cast<int>(i) + 1, 1), textos[i].second) << textos[i].first;
    }
    EXPECT_EQ(ui::shownAlignment(grid, 1, 3), ui::Alignment::Right) << "an empty number cell";
    grid.setColumnHeader(3, "Importe");
    EXPECT_EQ(ui::shownAlignment(grid, 0, 3), ui::Alignment::Left) << "headers keep theirs";
}

// A number cell keeps every key typed, as a text set or pasted: a letter, an exponent or a sign after a
// digit is not dropped (which turned "1e15" into 115), so that the text holds no number and the save's
// check names it. The comma still types the decimal point; a number typed whole is range-checked.
TEST_F(UiGridTest, ANumberCellKeepsEveryKeyTypedSoTheSavesCheckNamesIt) {
    for (auto [tipeado, valor, mostrado] :
         {std::tuple{"1e15", "1e15", "1e15"}, std::tuple{"abc", "abc", "abc"}, std::tuple{"5-", "5-", "5-"},
          std::tuple{"1.2.3", "1.2.3", "1.2.3"}, std::tuple{"12,5", "12.5", "12.50"},
          std::tuple{"-1500", "", ""}}) {
        grid.setActiveCell(1, 3);
        grid.setValue(1, 3, "");
        log.clear();
        form.typeText(tipeado);
        form.pressKey(ui::keys::Down);
        EXPECT_EQ(grid.value(1, 3), valor) << tipeado;
        EXPECT_EQ(grid.text(1, 3), mostrado) << tipeado;
        if (*valor) {
            ASSERT_FALSE(log.empty()) << tipeado;
            EXPECT_EQ(log.front(), "Change 1,3") << tipeado;
        }
    }
    EXPECT_EQ(host.beeps(), 1) << "-1500 is below the column's minimum";
}

TEST_F(UiGridTest, FormulasAreRecalculatedAtOnceAfterAWrite) {
    struct Case {
        std::string formula;
        std::string expected;
    };
    grid.setMaxCols(8);
    grid.setText(1, 1, "10");
    grid.setText(1, 2, "3");
    grid.setText(2, 1, "5");
    grid.setText(3, 1, "2.5");
    for (const Case& c : std::vector<Case>{{"ROUND(A#/B#,4)", "3.3333"},
                                           {"ROUND(A#/B#*100,2)", "333.33"},
                                           {"if(A#>B#,ROUND(A#*B#/100,2),0)", "0.3"},
                                           {"ROUND((A#-SUM(A2:A3)),2)", "2.5"},
                                           {"SUM(A1:A3)", "17.5"},
                                           {"A#/0", ""},
                                           {"ROUND(1.005,2)", "1.01"},
                                           {"ROUND(0.00005,4)", "0.0001"},
                                           {"ROUND(-0.00005,4)", "-0.0001"},
                                           {"ROUND(0.00004,4)", "0"},
                                           {"SUM(A1:", ""}}) {
        grid.setFormula(1, 8, c.formula);
        EXPECT_EQ(grid.value(1, 8), c.expected) << c.formula;
    }
    grid.setFormula(1, 8, "ROUND(A#*B#,2)");
    grid.setText(1, 2, "4");
    EXPECT_EQ(grid.value(1, 8), "40");
    grid.setFormula(1, 8, "");
    grid.setText(1, 2, "5");
    EXPECT_EQ(grid.value(1, 8), "40");
}

// A value the user types over a computed cell is the cell's value from then on.
TEST_F(UiGridTest, ATypedValueReplacesTheCellsFormula) {
    grid.setText(1, 1, "10");
    grid.setFormula(1, 3, "ROUND(A#*2,2)");
    EXPECT_EQ(grid.value(1, 3), "20");
    grid.setEditModeReplace(true);
    grid.setActiveCell(1, 3);
    log.clear();
    form.typeText("7");
    form.pressKey(ui::keys::Down);
    EXPECT_EQ(grid.value(1, 3), "7");
    EXPECT_EQ(grid.formula(1, 3), "");
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "Change 1,3");
}

TEST_F(UiGridTest, TopLeftChangeFiresForProgramAndScrollsAndActiveCellScrollsIntoView) {
    grid.setMaxRows(100);
    grid.setVisibleRows(10);
    Events tl;
    grid.onTopLeftChange = [&](int oldLeft, int oldTop, int newLeft, int newTop) {
        tl.push_back(std::to_string(oldLeft) + "," + std::to_string(oldTop) + "->" + std::to_string(newLeft) +
                     "," + std::to_string(newTop));
    };
    grid.setTopRow(50);
    grid.userScroll(60, 1);
    grid.setActiveCell(75, 1);
    form.pressKey(ui::keys::PageDown);
    EXPECT_EQ(tl, (Events{"1,1->1,50", "1,50->1,60", "1,60->1,66", "1,66->1,76"}));
    EXPECT_EQ(grid.activeRow(), 85);
}

TEST_F(UiGridTest, ClipTextIsTabSeparatedWithCrLfRows) {
    grid.setColumnHeader(1, "Código");
    grid.setColumnHeader(2, "Nombre");
    grid.setText(1, 1, "1");
    grid.setText(1, 2, "Trigo");
    grid.setText(2, 1, "2");
    grid.setText(2, 2, "Maíz");
    EXPECT_EQ(grid.clipText(ui::Block{0, 1, 2, 2}), "Código\tNombre\r\n1\tTrigo\r\n2\tMaíz\r\n");
}

TEST_F(UiGridTest, CellAtUsesTheModelWidthsAndHeights) {
    grid.setColWidth(0, 300);
    grid.setColWidth(1, 1000);
    grid.setColWidth(2, 500);
    grid.setRowHeight(-1, 240);
    EXPECT_EQ(grid.cellAt(100, 100), std::make_pair(0, 0));
    EXPECT_EQ(grid.cellAt(1350, 100), std::make_pair(0, 2));
    EXPECT_EQ(grid.cellAt(400, 250), std::make_pair(1, 1));
    grid.setLeftCol(2);
    EXPECT_EQ(grid.cellAt(400, 250), std::make_pair(1, 2));
}

TEST_F(UiGridTest, PatternCellsHoldTheUnformattedCharacters) {
    ui::CellFormat date;
    date.type = ui::CellType::Pic;
    date.mask = "99//99//9999";
    grid.setColumnFormat(2, date);
    grid.setValue(1, 2, "31122024");
    EXPECT_EQ(grid.text(1, 2), "31/12/2024");
    grid.setText(2, 2, "01/02/2025");
    EXPECT_EQ(grid.value(2, 2), "01022025");
    grid.setActiveCell(3, 2);
    form.typeText("0a3");
    form.pressKey(ui::keys::Return);
    EXPECT_EQ(grid.value(3, 2), "03");
    EXPECT_EQ(grid.text(3, 2), "03/  /    ");
}

// A value set on a pattern cell keeps, slot by slot, what each slot takes (a refused character as a
// blank) up to the mask's last slot; plain ASCII and accented letters alike.
TEST_F(UiGridTest, PatternCellsTakeASetValueSlotBySlot) {
    struct Caso {
        const char* mascara;
        const char* valor;
        const char* guardado;
    };
    grid.setMaxRows(20);
    int fila = 0;
    for (const Caso& c : std::vector<Caso>{{"UU-999", "ab123", "AB123"},
                                           {"UU-999", "a1x23", "A1 23"},
                                           {"UU-999", "ab1234567", "AB123"},
                                           {"UU-999", "ab", "AB"},
                                           {"UU-999", "", ""},
                                           {"??", "ñu", "ñu"},
                                           {"UU", "ñu", "ÑU"},
                                           {"99", "1é2", "1 "},
                                           {"99", "\t5", " 5"},
                                           {"&&&", "a b", "a b"},
                                           {"&&&", "añb", "añb"}}) {
        ui::CellFormat f;
        f.type = ui::CellType::Pic;
        f.mask = c.mascara;
        grid.setCellFormat(ui::Block::cell(++fila, 1), f);
        grid.setValue(fila, 1, c.valor);
        EXPECT_EQ(grid.value(fila, 1), c.guardado) << c.mascara << " \"" << c.valor << '"';
    }
}

TEST_F(UiGridTest, PrintingHandsTheShownTextsOfTheVisibleColumnsToTheHost) {
    grid.setColumnHeader(1, "Código");
    grid.setColumnHeader(3, "Importe");
    grid.setColHidden(2, true);
    grid.setText(1, 1, "7");
    grid.setText(1, 3, "12.5");
    grid.setValue(1, 5, "1");
    grid.setText(2, 1, "8");
    grid.setPrintHeader("/c/fb1Listado/n/rPágina /p");
    grid.print();
    ASSERT_EQ(host.printedGrids().size(), 1u);
    const ui::GridPrintJob& job = host.printedGrids()[0];
    EXPECT_EQ(job.header, "/c/fb1Listado/n/rPágina /p");
    EXPECT_EQ(job.columnHeaders, (std::vector<std::string>{"Código", "Importe", "", ""}));
    ASSERT_EQ(job.rows.size(), 2u);
    EXPECT_EQ(job.rows[0],
              (std::vector<std::string>{"7", "12.50", "", "X"}));  // button captions do not print
    EXPECT_EQ(grid.printJob(2, 2).rows.size(), 1u);
}

// A result set of a million rows: only the rows asked for are read, and reading any page costs
// the same whatever the row count.
class CountingSource : public ui::GridSource {
  public:
    explicit CountingSource(int rows) : rows_(rows) {}
    int rowCount() const override { return rows_; }
    std::string text(int row, int col) const override {
        ++reads;
        return std::to_string(row * 10 + col);
    }
    mutable long reads = 0;

  private:
    int rows_;
};

TEST_F(UiGridTest, BrowseGridOverAMillionRowsReadsOnlyWhatIsAskedFor) {
    auto source = std::make_shared<CountingSource>(1000000);
    grid.setSource(source);
    grid.setLock(ui::Block::all(), true);
    EXPECT_EQ(grid.maxRows(), 1000000);
    EXPECT_EQ(grid.dataRowCnt(), 1000000);
    grid.setTopRow(grid.maxRows() - grid.visibleRows() + 1);
    EXPECT_EQ(grid.text(999999, 2), "9999992");
    grid.setText(5, 1, "propio");  // a written value wins over the source
    EXPECT_EQ(grid.text(5, 1), "propio");
    EXPECT_LT(source->reads, 10);
    EXPECT_TRUE(grid.locked(999999, 3));
}

// A cell found once reads what its row and column read, wherever the value comes from (written, the
// source, the open editor, the headers), and a write through it goes by the cell's own format.
TEST_F(UiGridTest, ACellFoundOnceReadsAndWritesAsByItsRowAndColumn) {
    grid.setSource(std::make_shared<CountingSource>(4));
    ui::CellFormat pattern;
    pattern.type = ui::CellType::Pic;
    pattern.mask = "99//99";
    grid.setCellFormat(ui::Block::cell(2, 1), pattern);
    grid.setText(1, 3, "1,234.5");
    grid.setValue(2, 1, "3112");
    grid.setColumnHeader(3, "Importe");
    grid.setActiveCell(4, 3);
    form.moveFocus(&grid, true);
    form.typeText("7,5");  // the editor stays open on (4, 3)
    struct Caso {
        int row, col;
        const char* value;
        const char* text;
        bool own;  // the value is the cell's own, read where it stands
    };
    for (const Caso& c : std::vector<Caso>{{1, 3, "1234.5", "1,234.50", true},
                                           {2, 1, "3112", "31/12", true},
                                           {3, 2, "32", "32", false},    // from the source
                                           {4, 3, "7.5", "7.5", false},  // the comma types the point
                                           {0, 3, "Importe", "Importe", true},
                                           {1, 4, "14", "14", false}}) {
        const ui::Grid::Located at = grid.locate(c.row, c.col);
        const std::string* stored = grid.storedValue(at);
        EXPECT_EQ(stored != nullptr, c.own) << c.row << "," << c.col;
        if (stored) {
            EXPECT_EQ(*stored, c.value) << c.row << "," << c.col;
        }
        EXPECT_EQ(grid.value(at), c.value) << c.row << "," << c.col;
        EXPECT_EQ(grid.text(at), c.text) << c.row << "," << c.col;
        EXPECT_EQ(grid.value(c.row, c.col), c.value) << c.row << "," << c.col;
        EXPECT_EQ(grid.text(c.row, c.col), c.text) << c.row << "," << c.col;
    }
    EXPECT_EQ(grid.locate(2, 1).type(), ui::CellType::Pic);
    EXPECT_EQ(grid.locate(0, 1).type(), ui::CellType::Static);
    grid.setValue(grid.locate(3, 1), "0105");
    EXPECT_EQ(grid.value(3, 1), "0105");
    grid.setValue(grid.locate(2, 1), "0a05");  // the pattern refuses the letter
    EXPECT_EQ(grid.value(2, 1), "0 05");
    grid.setText(grid.locate(1, 3), "012,50");
    EXPECT_EQ(grid.value(1, 3), "12.5");
    grid.setValue(grid.locate(4, 3), "3");  // a write closes the editor on its cell
    EXPECT_FALSE(grid.editMode());
    EXPECT_EQ(grid.text(4, 3), "3.00");
    grid.setValue(grid.locate(5, 3), "9");  // past the last row: nothing is written
    EXPECT_EQ(grid.value(5, 3), "");
}

// Formulas set at once: a running sum down a column resolves in one evaluation, a cell named again
// takes its new formula, an empty text removes one, and later writes recalculate them as any other.
TEST_F(UiGridTest, FormulasSetAtOnceRunAsWhenSetOneByOne) {
    grid.setMaxCols(3);
    grid.setMaxRows(4);
    for (int r = 1; r <= 4; ++r) grid.setText(r, 2, std::to_string(r * 10));
    grid.setFormula(4, 3, "B# * 2");
    std::vector<ui::Grid::CellFormula> formulas{{1, 3, "B#"}};
    for (int r = 2; r <= 4; ++r) formulas.push_back({r, 3, "C" + std::to_string(r - 1) + " + B#"});
    grid.setFormulas(formulas);
    EXPECT_EQ(grid.value(4, 3), "100");
    EXPECT_EQ(grid.formula(4, 3), "C3 + B#");
    grid.setText(1, 2, "15");
    EXPECT_EQ(grid.value(4, 3), "105");
    grid.setFormulas({{4, 3, ""}});
    EXPECT_EQ(grid.formula(4, 3), "");
    EXPECT_EQ(grid.value(3, 3), "65");
}

// A source's text is taken into its cell's form by the grid's full conversion, whatever it is. A text
// or a value written at once, which goes into the cell as it is when it already is in that form, must
// be stored and shown exactly as that same text read from a source, for every cell type at the edges
// of each.
class TextSource : public ui::GridSource {
  public:
    int rowCount() const override { return 1; }
    std::string text(int, int) const override { return input; }
    std::string input;
};

TEST_F(UiGridTest, AWrittenCellIsStoredAndShownAsTheSameTextReadFromASource) {
    // Each format, and whether a value (not a text) is taken as a text would be: not so for masks,
    // nor for cut texts.
    const auto format = [](ui::CellType type, int decimals = 0, int maxLength = 0, std::string mask = "",
                           bool thousands = false) {
        ui::CellFormat f;
        f.type = type;
        f.decimals = decimals;
        f.maxLength = maxLength;
        f.mask = std::move(mask);
        f.thousands = thousands;
        return f;
    };
    const std::vector<std::pair<ui::CellFormat, bool>> formats{
        {format(ui::CellType::Number, 2, 0, "", true), true},
        {format(ui::CellType::Currency, 2), true},
        {format(ui::CellType::Percent, 1), true},
        {format(ui::CellType::Float, 3), true},
        {format(ui::CellType::Integer), true},
        {format(ui::CellType::Edit, 0, 3), false},
        {format(ui::CellType::Edit), true},
        {format(ui::CellType::Static), true},
        {format(ui::CellType::Pic, 0, 0, "##/##/####"), false},
        {format(ui::CellType::Pic, 0, 0, "UU-##"), false},
        {format(ui::CellType::Pic), true},
        {format(ui::CellType::Check), true},
        {format(ui::CellType::Date), true},
        {format(ui::CellType::Button), true}};
    const std::vector<std::string> inputs{"",        " ",     "0",        "-0",        "007",   "1.50",
                                          "-12.345", "0.125", "1,5",      "1,234.5",   "1,2,3", "abc",
                                          "abcd",    "ñandú", "ñá",       "True",      "-1",    "1",
                                          "2",       "x1",    "31122021", "3a1220219", "ab-12", "  12"};
    auto source = std::make_shared<TextSource>();
    ui::Grid& sourced = form.add<ui::Grid>("FSPRFuente");
    sourced.setMaxCols(1);
    sourced.setSource(source);
    for (const auto& [f, valueAsText] : formats) {
        grid.setColumnFormat(1, f);
        sourced.setColumnFormat(1, f);
        for (const std::string& input : inputs) {
            SCOPED_TRACE(std::to_string(static_cast<int>(f.type)) + " " + f.mask + " '" + input + "'");
            source->input = input;
            const std::string value = sourced.value(1, 1), text = sourced.text(1, 1);
            grid.setText(1, 1, input);
            EXPECT_EQ(grid.value(1, 1), value);
            EXPECT_EQ(grid.text(1, 1), text);
            grid.setText(grid.locateToWrite(2, 1), std::string(input));  // a new cell, the input given up
            EXPECT_EQ(grid.value(2, 1), value);
            EXPECT_EQ(grid.text(2, 1), text);
            if (!valueAsText) continue;
            grid.setValue(3, 1, input);
            EXPECT_EQ(grid.value(3, 1), value);
            grid.setValue(grid.locateToWrite(4, 1), std::string(input));
            EXPECT_EQ(grid.value(4, 1), value);
            EXPECT_EQ(grid.text(4, 1), text);
        }
        grid.clear(ui::Block::all());
    }
}

// A pattern cell's value keeps each character its position takes, a refused one as a blank, and no
// more characters than the positions.
TEST_F(UiGridTest, APatternValueKeepsWhatEachPositionTakes) {
    ui::CellFormat pic;
    pic.type = ui::CellType::Pic;
    pic.mask = "UU-##";
    grid.setColumnFormat(1, pic);
    for (const auto& [input, value, text] :
         std::vector<std::tuple<std::string, std::string, std::string>>{{"ab12", "AB12", "AB-12"},
                                                                        {"a-12", "A 12", "A -12"},
                                                                        {"ab123", "AB12", "AB-12"},
                                                                        {"1b", "1B", "1B-  "}}) {
        grid.setValue(grid.locateToWrite(1, 1), std::string(input));
        EXPECT_EQ(grid.value(1, 1), value) << input;
        EXPECT_EQ(grid.text(1, 1), text) << input;
        grid.setValue(2, 1, input);
        EXPECT_EQ(grid.value(2, 1), value) << input;
    }
}

// A cell made for a write that writes nothing reads as no cell at all.
TEST_F(UiGridTest, ACellLocatedForAWriteHoldsNothingUntilWritten) {
    grid.locateToWrite(4, 2);
    EXPECT_EQ(grid.dataRowCnt(), 0);
    EXPECT_TRUE(grid.isCellEmpty(4, 2));
    EXPECT_EQ(grid.text(4, 2), "");
    grid.locateToWrite(9, 9);  // out of range: nothing made, nothing written
    grid.setValue(grid.locateToWrite(9, 9), std::string("x"));
    EXPECT_EQ(grid.dataRowCnt(), 0);
    grid.setValue(grid.locateToWrite(3, 2), std::string("x"));
    EXPECT_EQ(grid.dataRowCnt(), 3);
}

// Rows written far apart (a browse grid's marked row thousands of rows down) and the rows filled in
// between later keep their values and settings where they are through row moves, cuts and clears.
TEST_F(UiGridTest, RowsWrittenFarApartKeepTheirPlaceAsRowsMove) {
    grid.setMaxRows(200000);
    const std::vector<int> written{150000, 1, 5000, 3, 300, 299, 100};
    for (int r : written) grid.setText(r, 1, std::to_string(r));
    grid.setBackColor(ui::Block::rows(5000, 5000), ui::colors::Navy);
    grid.setLock(ui::Block::cell(300, 2), true);
    for (int r = 4; r <= 316; r += 8) grid.setText(r, 2, "f");
    // Each written row's value at its row moved by `by` (rows past `from` only).
    auto expectWritten = [&](const char* step, int from, int by) {
        for (int r : written) {
            const int now = r > from ? r + by : r;
            EXPECT_EQ(grid.text(now, 1), std::to_string(r)) << step << " " << r;
        }
        EXPECT_EQ(grid.backColor(5000 + by, 1), ui::colors::Navy) << step;
        EXPECT_TRUE(grid.locked(300 + by, 2)) << step;
        EXPECT_FALSE(grid.locked(300 + by + 1, 2)) << step;
        EXPECT_EQ(grid.dataRowCnt(), 150000 + by) << step;
    };
    expectWritten("written", 0, 0);
    grid.deleteRow(2);
    expectWritten("deleted", 2, -1);
    EXPECT_EQ(grid.backColor(5000, 1), ui::colors::White);
    grid.insertRow(2);
    expectWritten("inserted", 2, 0);
    EXPECT_EQ(grid.text(2, 1), "");
    EXPECT_EQ(grid.text(4, 2), "f");
    grid.setMaxRows(10000);
    EXPECT_EQ(grid.dataRowCnt(), 5000);
    grid.setMaxRows(200000);
    EXPECT_EQ(grid.text(150000, 1), "");
    grid.clear(ui::Block::rows(4000, 6000));
    EXPECT_EQ(grid.dataRowCnt(), 316);
    grid.setBackColor(ui::Block::cols(1, 1), ui::colors::Red);  // later than the row's: it wins there
    EXPECT_EQ(grid.backColor(5000, 1), ui::colors::Red);
    EXPECT_EQ(grid.backColor(5000, 2), ui::colors::Navy);
    grid.insertRow(10);
    EXPECT_EQ(grid.backColor(5001, 1), ui::colors::Red);
    EXPECT_EQ(grid.backColor(5001, 2), ui::colors::Navy);
    EXPECT_EQ(grid.backColor(5000, 2), ui::colors::White);
}

}  // namespace
