// The small controls: edit kinds and masks, combos, lists, options, checks, tabs, menus, status
// bar, file lists, tree views, control lookup.
#include "platform/ui/AmountText.h"
#include "platform/ui/TestHost.h"
#include "tests/platform/ui/SampleForm.h"
#include "tests/support/Scratch.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <tuple>

namespace {

using Events = std::vector<std::string>;

// Fixture for the tests that need the sample form. GoogleTest builds a new instance for each test,
// so texts, masks, handlers and focus set in one test never reach the next. Input goes through the
// form (typeText, pressKey, clickControl), which routes it to the control that has the focus or is
// named, and the expectations then read the control itself.
class UiControlsTest : public ::testing::Test {
  protected:
    // Showing the form first gives it an active control, so a test may type straight away; the
    // text box limits test does so without calling setFocus.
    void SetUp() override { form.show(); }
    ui::TestHost host;
    // Built from host, so it must stay declared after it: members are constructed in this order
    // and destroyed in reverse, which also lets the form go before its host.
    uitest::SampleForm form{host};
};

// Every mask the forms use, with what the user types and what Text and UnFmtText give.
TEST(UiMaskTest, EveryMaskOfTheFormsTakesAndShowsItsCharacters) {
    struct Case {
        std::string mask, typed, text, unformatted;
    };
    // Characters a place refuses are dropped and typing goes on: "12a345678" loses its 'a' and
    // still fills eight places. Unfilled places show as blanks, so "3112" gives "31/12/    ",
    // while the unformatted text leaves out blanks and separators. A typed separator is not
    // doubled ("30-71234567-1"), 'U' places turn letters to capitals, a backslash makes the next
    // mask character a literal, and lengths count characters rather than bytes, as "ñand" shows.
    const std::vector<Case> cases = {
        {"##/##/####", "31122024", "31/12/2024", "31122024"},
        {"##-########-#", "20123456786", "20-12345678-6", "20123456786"},
        {"AA.AAAAA", "CTab123", "CT.ab123", "CTab123"},
        {"##.###.###", "12a345678", "12.345.678", "12345678"},
        {"99//99//9999", "01022025", "01/02/2025", "01022025"},
        {"99-99999", "1234567", "12-34567", "1234567"},
        {"9.99.99.99.99", "123456789", "1.23.45.67.89", "123456789"},
        {"NN-NNNNNN", "CL000123", "CL-000123", "CL000123"},
        {"#.##.##.##.##", "1020304", "1.02.03.04.  ", "1020304"},
        {"AA-AAAAA", "FA00001", "FA-00001", "FA00001"},
        {"##/####", "122024", "12/2024", "122024"},
        {"UU-UUUUU", "fa0001x", "FA-0001X", "FA0001X"},
        {"###.###.###", "123456789", "123.456.789", "123456789"},
        {"99/99/9999", "3112", "31/12/    ", "3112"},
        {"####-####-####-####", "1234567812345678", "1234-5678-1234-5678", "1234567812345678"},
        {"99-99999999-9", "30-71234567-1", "30-71234567-1", "30712345671"},
        {"99/9999", "x0", "0 /    ", "0"},
        {"##/##", "3104", "31/04", "3104"},
        {"AAAA", "ñandú", "ñand", "ñand"},
        {"?\\#&", "a!", "a#!", "a!"},
    };
    for (const Case& c : cases) {
        // A new host and form for each row, so no mask or text carries over. The box is the form's
        // only control, so it receives the typing once the form is shown.
        ui::TestHost host;
        ui::Form f(host, "MFRMMascara");
        auto& box = f.add<ui::MaskBox>("FMSKDato", c.mask);
        f.show();
        f.typeText(c.typed);
        EXPECT_EQ(box.text(), c.text) << c.mask;
        EXPECT_EQ(box.unFmtText(), c.unformatted) << c.mask;
        // Setting the shown text back gives the same characters.
        box.setText(box.text());
        // The shown text carries separators and perhaps blanks, and setText must take them as
        // such: "1.02.03.04.  " has to come back as "1020304".
        EXPECT_EQ(box.unFmtText(), c.unformatted) << c.mask;
    }
}

TEST_F(UiControlsTest, MaskChangedAtRunTimeKeepsWhatStillFits) {
    form.FMSKCuit.setUnFmtText("20123456786");
    // The new mask has eight places for the eleven digits held, so the first eight are laid out
    // again and the last three, "786", are lost.
    form.FMSKCuit.setMask("##.###.###");
    EXPECT_EQ(form.FMSKCuit.text(), "20.123.456");
    form.FMSKCuit.setText("");
    EXPECT_TRUE(form.FMSKCuit.isEmpty());
    // An emptied box reads as "" and not as its bare separators; a partly filled one still shows
    // them, as "31/12/    " does in the mask table.
    EXPECT_EQ(form.FMSKCuit.text(), "");
}

TEST_F(UiControlsTest, NumberBoxesFilterTypingAndKeepTheirRange) {
    form.FPLICantidad.setFocus();
    // The whole-number box drops the letter and the point one by one and keeps taking the digits
    // after them, so the result is "1234" and not "12".
    form.typeText("12a3.4");
    EXPECT_EQ(form.FPLICantidad.text(), "1234");
    form.typeText("5");  // 12345 is above 9999
    // The digit that would pass the maximum is refused; the value is not pulled to 9999.
    EXPECT_EQ(form.FPLICantidad.value(), "1234");
    form.FPDSImporte.setFocus();
    form.typeText("-12,5");  // either key types the decimal point
    EXPECT_EQ(form.FPDSImporte.text(), "-12.5");
    // The 6 fills the second decimal, then 7 and 8 are refused. Typing past the limit does not
    // round: the result is "-12.56", not "-12.57".
    form.typeText("678");  // two decimals at most
    EXPECT_EQ(form.FPDSImporte.text(), "-12.56");
    form.FPLICantidad.setFocus();
    EXPECT_EQ(form.FPDSImporte.text(), "-12.56");
    // A value set by the program is filled out to the box's two decimals, so "3" reads "3.00".
    form.FPDSImporte.setValue("3");
    EXPECT_EQ(form.FPDSImporte.text(), "3.00");
    form.FPCULimitecredito.setValue("1234567.891");
    EXPECT_EQ(form.FPCULimitecredito.text(), "1,234,567.89");
    // Only the text carries the thousands separators; value() stays a plain number that can be
    // stored or calculated with.
    EXPECT_EQ(form.FPCULimitecredito.value(), "1234567.89");
    form.FPDSImporte.setText("");
    EXPECT_EQ(form.FPDSImporte.value(), "");  // null
}

// An amount box shows its number as the totals beside it do ("1,234.50") unless it is being edited,
// when it shows the plain number typed; the model's text stays as typed either way.
TEST_F(UiControlsTest, AmountBoxesShowSeparatorsWhenNotEdited) {
    // One box state and what it should show: the first four fields set it up, formateado is the
    // expected answer of showsAmount, and mostrado is the text expected on screen.
    struct Caso {
        ui::Edit& box;
        const char* valor;
        bool enFoco, soloLectura;
        bool formateado;
        const char* mostrado;
    };
    // Having the focus is not enough to hide the separators, since a focused read-only box keeps
    // them: "181500" shows as "181500.00" when it can be edited and as "181,500.00" when it
    // cannot. An empty box and a whole-number box show no amount even without the focus.
    const Caso casos[] = {
        {form.FPDSImporte, "181500", false, false, true, "181,500.00"},
        {form.FPDSImporte, "-1234567.5", false, false, true, "-1,234,567.50"},
        {form.FPDSImporte, "12.5", false, false, true, "12.50"},
        {form.FPDSImporte, "181500", true, false, false, "181500.00"},  // edited: the plain number
        {form.FPDSImporte, "181500", true, true, true, "181,500.00"},   // a total, focused
        {form.FPDSImporte, "", false, false, false, ""},                // empty: nothing to format
        {form.FPCULimitecredito, "1234567.891", false, false, true, "1,234,567.89"},
        {form.FPLICantidad, "1234", false, false, false, "1234"},  // whole numbers are codes too
    };
    for (const Caso& c : casos) {
        // The rows share the same few boxes, so the read-only state left by the row before is
        // cleared before the new value goes in; the row's own state is set only afterwards.
        c.box.setReadOnly(false);
        c.box.setValue(c.valor);
        c.box.setReadOnly(c.soloLectura);
        (c.enFoco ? c.box : static_cast<ui::Edit&>(form.FTXTCodigo)).setFocus();
        // What is shown depends on the focus, so a box in the wrong state ends the test here
        // instead of giving misleading failures below.
        ASSERT_EQ(c.box.hasFocus(), c.enFoco) << c.box.name();
        EXPECT_EQ(ui::showsAmount(c.box), c.formateado) << c.box.name() << " " << c.valor;
        EXPECT_EQ(ui::showsAmount(c.box) ? ui::amountText(c.box) : c.box.text(), c.mostrado)
            << c.box.name() << " " << c.valor;
    }
    // A box kept to more decimals (a rate, a price per unit, a percentage to three) reads as the others:
    // two decimals, the kept ones past the second only when they are not zero; it keeps its own text.
    ui::Form otro(host, "MFRMCotizacion");
    // The second argument is the number of decimals kept: with 4, "1072.5" is held as "1072.5000".
    auto& cotizacion = otro.add<ui::DecimalBox>("FPDSCotizacion", 4);
    auto& comision = otro.add<ui::DecimalBox>("FPDSComision", 3);
    // Gives the focus somewhere to go, so that neither decimal box counts as being edited when its
    // shown text is read.
    auto& fuera = otro.add<ui::TextBox>("FTXTFuera");
    otro.show();
    // Each row holds the value set, the text shown and the text kept. "1072.5" shows two decimals
    // because the last two kept are zeros, while "1072.1234" shows all four.
    for (auto [box, valor, mostrado, texto] :
         {std::tuple{&cotizacion, "1072.5", "1,072.50", "1072.5000"},
          std::tuple{&cotizacion, "1072.1234", "1,072.1234", "1072.1234"},
          std::tuple{&comision, "1", "1.00", "1.000"}, std::tuple{&comision, "0.125", "0.125", "0.125"}}) {
        box->setValue(valor);
        fuera.setFocus();
        EXPECT_EQ(ui::shownText(*box), mostrado) << box->name() << " " << valor;
        EXPECT_EQ(box->text(), texto) << box->name() << " " << valor;
    }
}

TEST_F(UiControlsTest, NumberFormattingRoundsOnTheDecimalDigits) {
    // As a binary double 2.675 lies slightly below that value and would round to 2.67; working on
    // the written digits gives 2.68.
    EXPECT_EQ(ui::formatNumber("2.675", 2, false), "2.68");
    // A negative number that rounds to zero must lose its sign too.
    EXPECT_EQ(ui::formatNumber("-0.004", 2, false), "0.00");
    // The carry runs through every nine and adds a digit, so the separators have to be placed
    // after rounding: 999.995 becomes 1000.00 and then "1,000.00".
    EXPECT_EQ(ui::formatNumber("999.995", 2, true), "1,000.00");
    // Leading zeros and the fraction's trailing ones dropped, separators skipped, no "-0".
    for (const auto& [texto, canonico] :
         std::vector<std::pair<const char*, const char*>>{{"007.50", "7.5"},
                                                          {"1a", ""},
                                                          {"100.00", "100"},
                                                          {"-0.50", "-0.5"},
                                                          {".5", "0.5"},
                                                          {"-.5", "-0.5"},
                                                          {".-5", "-0.5"},
                                                          {"-0", "0"},
                                                          {"-.0", "0"},
                                                          {"000", "0"},
                                                          {"0.000", "0"},
                                                          {"$ 1,234.500", "1234.5"},
                                                          {"+5", "5"},
                                                          {"10.05", "10.05"},
                                                          {"1.2.3", ""},
                                                          {"--1", ""},
                                                          {"5-", ""},
                                                          {"-", ""},
                                                          {".", ""},
                                                          // canonical already, or one character off it
                                                          {"0", "0"},
                                                          {"-7", "-7"},
                                                          {"120", "120"},
                                                          {"-12.05", "-12.05"},
                                                          {"-0.05", "-0.05"},
                                                          {"0.50", "0.5"},
                                                          {"00.5", "0.5"},
                                                          {"05", "5"},
                                                          {"-00", "0"},
                                                          {"-0.0", "0"},
                                                          {"12.", "12"},
                                                          {"12.-5", ""},
                                                          {"1,5", "15"},
                                                          {" 5", "5"},
                                                          {"5 ", "5"},
                                                          {"1.5e3", ""}})
        EXPECT_EQ(ui::canonicalNumber(texto), canonico) << '"' << texto << '"';
    // isNumber has to agree with canonicalNumber on what is a number, including the odd forms: "$
    // 1,234.50" and ".5" count, "-" and "1..2" do not.
    for (const char* t : {"", " ", "-", ".", "1a", "--1", "1-", "1..2", "$ 1,234.50", "+7", "-0", ".5", "0"})
        EXPECT_EQ(ui::isNumber(t), !ui::canonicalNumber(t).empty()) << '"' << t << '"';
    // Compared by value: as plain text "10" would sort before "9".
    EXPECT_EQ(ui::compareNumbers("10", "9"), 1);
    // With negatives the order turns round, so the number with more digits is the smaller one.
    EXPECT_EQ(ui::compareNumbers("-10", "-9"), -1);
}

TEST_F(UiControlsTest, TextBoxLimitsAndChangeOnEveryChange) {
    int changes = 0;
    form.FTXTCodigo.onChange = [&] { ++changes; };
    // This filter applies to typing only: the setText("xyz") below succeeds although none of its
    // letters are in the list.
    form.FTXTCodigo.setAllowedChars("ABCabc0123456789");
    form.typeText("Ab-1234567");
    EXPECT_EQ(form.FTXTCodigo.text(), "Ab1234");  // '-' refused, at most 6 characters
    // One Change for each character accepted: 'A', 'b', 1, 2, 3 and 4. The refused '-' and the
    // digits beyond the maximum length raise none.
    EXPECT_EQ(changes, 6);
    form.FTXTCodigo.setText("xyz");  // the program's changes raise Change too
    EXPECT_EQ(changes, 7);
    form.FTXTCodigo.setReadOnly(true);
    form.typeText("9");
    EXPECT_EQ(form.FTXTCodigo.text(), "xyz");
    // Read-only has to stop deleting as well as typing, and Backspace takes a different path from
    // typed characters.
    form.pressKey(ui::keys::Back);
    EXPECT_EQ(form.FTXTCodigo.text(), "xyz");
}

// The caret and the selection of a box: Ctrl+A and Shift+End select, typing replaces the
// selection or goes in at the caret; masked boxes select all or nothing.
TEST_F(UiControlsTest, BoxesSelectWithTheKeyboardAndTypeAtTheCaret) {
    ui::TextBox& t = form.FTXTCodigo;
    t.setText("ABCD");
    t.setFocus();  // by code: the caret at the end, nothing selected
    EXPECT_EQ(t.caretPosition(), 4);
    EXPECT_EQ(t.selectionLength(), 0);
    form.pressKey(ui::keys::A, ui::shiftmask::Ctrl);
    EXPECT_EQ(t.selectionStart(), 0);
    EXPECT_EQ(t.selectionLength(), 4);
    EXPECT_EQ(t.text(), "ABCD");  // Ctrl+A types nothing
    form.typeText("x");
    EXPECT_EQ(t.text(), "x");

    t.setText("ABCD");
    form.pressKey(ui::keys::Home);
    form.pressKey(ui::keys::Right);
    // Shift+End extends from the caret, which Home and Right left at 1, to the end at 4: start 1,
    // length 3. Typing "z" then replaces "BCD" and leaves "Az".
    form.pressKey(ui::keys::End, ui::shiftmask::Shift);
    EXPECT_EQ(t.selectionStart(), 1);
    EXPECT_EQ(t.selectionLength(), 3);
    form.typeText("z");
    EXPECT_EQ(t.text(), "Az");
    form.pressKey(ui::keys::Home);
    form.typeText("1");
    EXPECT_EQ(t.text(), "1Az");
    // Typed text leaves the caret after it. The next two keys depend on that: with the caret at 1
    // in "1Az", Delete removes the 'A' ahead of it and Backspace the '1' behind it.
    EXPECT_EQ(t.caretPosition(), 1);
    form.pressKey(ui::keys::Delete);
    EXPECT_EQ(t.text(), "1z");
    form.pressKey(ui::keys::Back);
    EXPECT_EQ(t.text(), "z");
    // The caret is at 0 after the Backspace, so Shift+Right takes in the one remaining letter.
    form.pressKey(ui::keys::Right, ui::shiftmask::Shift);
    form.pressKey(ui::keys::Back);
    EXPECT_EQ(t.text(), "");
    t.setText("ABCDEF");
    form.pressKey(ui::keys::Home);
    // In a full box the new character is refused; it does not push the last one out.
    form.typeText("Q");  // the maximum length holds at the caret too
    EXPECT_EQ(t.text(), "ABCDEF");

    ui::Edit& cuit = form.FMSKCuit;
    cuit.setText("20123456789");
    cuit.setFocus();
    form.pressKey(ui::keys::Home, ui::shiftmask::Shift);
    // Shift+Home would select nothing or only a part in a plain box; here it takes the whole text,
    // separators included. toU32 makes the count one of characters, not bytes.
    EXPECT_EQ(cuit.selectionLength(), static_cast<int>(ui::toU32(cuit.text()).size()));
    form.typeText("3");
    EXPECT_EQ(cuit.unFmtText(), "3");
}

TEST_F(UiControlsTest, DateBoxValidity) {
    struct Case {
        std::string text;
        bool valid;
    };
    // An empty box is valid, so a form that needs a date must check for that itself. An incomplete
    // date ("3112") is not valid, 29 February needs a leap year, and the last day accepted is
    // 31/12/2100.
    for (const Case& c : std::vector<Case>{{"", true},
                                           {"29/02/2024", true},
                                           {"29/02/2023", false},
                                           {"31/04/2024", false},
                                           {"31/12/2100", true},
                                           {"01/01/2101", false},
                                           {"3112", false}}) {
        form.FPDTFecha.setText(c.text);
        EXPECT_EQ(form.FPDTFecha.isValidDate(), c.valid) << c.text;
    }
}

// A date typed as digits becomes the date in every date box: eight fill it (into a full box too,
// as after a click into it), six take their century when the typing ends (leaving, or the form's
// validation), seen by the box's Validate already.
TEST_F(UiControlsTest, DatesTypedAsEightOrSixDigitsBecomeTheDate) {
    struct Case {
        // before is the text already in the box, typed the keys pressed, and text what must remain
        // after leaving.
        std::string before, typed, text;
        bool byClick;
    };
    std::string seen;
    // Records what the box holds while its Validate runs, which shows whether the date was
    // completed before the handler or only after it.
    form.FPDTFecha.onValidate = [&](bool&) { seen = form.FPDTFecha.text(); };
    // Two-digit years up to 49 belong to the 2000s and those from 50 to the 1900s: "150349"
    // becomes 15/03/2049 and "150350" becomes 15/03/1950. Four digits cannot make a date and stay
    // as a partial text.
    for (const Case& c : std::vector<Case>{{"", "30122026", "30/12/2026", false},
                                           {"01/01/2025", "30122026", "30/12/2026", true},
                                           {"01/01/2025", "30122026", "30/12/2026", false},
                                           {"", "301226", "30/12/2026", false},
                                           {"01/01/2025", "150349", "15/03/2049", true},
                                           {"", "150350", "15/03/1950", false},
                                           {"", "3012", "30/12/    ", false}}) {
        form.FPDTFecha.setText(c.before);
        // A click and a keyboard move can leave the caret and selection in different states, and
        // in both cases the digits must replace the date already there.
        if (c.byClick)
            form.clickControl(form.FPDTFecha);
        else
            form.moveFocus(&form.FPDTFecha, true);
        form.typeText(c.typed);
        form.pressKey(ui::keys::Tab);
        // The focus must move on even from the incomplete "30/12/    ": a partial date does not
        // hold the user in the box.
        EXPECT_NE(form.activeControl(), &form.FPDTFecha) << c.typed;
        EXPECT_EQ(form.FPDTFecha.text(), c.text) << c.before << " " << c.typed;
        EXPECT_EQ(seen, c.text) << c.typed;
    }
    // No key leaves the box this time, so validateControls has to end the typing itself and supply
    // the century.
    form.moveFocus(&form.FPDTFecha, true);
    form.typeText("010226");
    EXPECT_TRUE(form.validateControls());
    EXPECT_EQ(form.FPDTFecha.text(), "01/02/2026");
}

TEST_F(UiControlsTest, ComboItemDataListIndexAndClickOnProgramSelection) {
    int clicks = 0;
    form.MCBXTipo.onClick = [&] { ++clicks; };
    EXPECT_EQ(form.MCBXTipo.listIndex(), -1);
    EXPECT_EQ(form.MCBXTipo.text(), "");
    // findItemData turns an item's data value into its list index; the two are different numbers,
    // and setListIndex takes the index.
    form.MCBXTipo.setListIndex(form.MCBXTipo.findItemData(3));
    EXPECT_EQ(form.MCBXTipo.text(), "Nota de Crédito");
    EXPECT_EQ(clicks, 1);
    form.MCBXTipo.setFocus();
    form.pressKey(ui::keys::Down);
    EXPECT_EQ(form.MCBXTipo.itemData(form.MCBXTipo.listIndex()), 5);
    form.typeText("f");  // a list style selects by the first letter
    EXPECT_EQ(form.MCBXTipo.text(), "Factura");
    // One Click each for the selection by program, the Down key and the typed letter.
    EXPECT_EQ(clicks, 3);
    form.MCBXTipo.setListIndex(-1);
    EXPECT_EQ(form.MCBXTipo.text(), "");
    EXPECT_THROW(form.MCBXTipo.setListIndex(7), std::out_of_range);

    // An editable combo: typed text, no selection until it matches an item.
    form.MCBXTipo.setStyle(ui::ComboBox::Style::DropDownCombo);
    // The text is matched against the items' texts and not their data: an item with data 3 exists,
    // yet "3" selects nothing.
    form.MCBXTipo.setText("3");
    EXPECT_EQ(form.MCBXTipo.listIndex(), -1);
    EXPECT_EQ(form.MCBXTipo.text(), "3");
    form.MCBXTipo.setText("Recibo");
    EXPECT_EQ(form.MCBXTipo.listIndex(), 2);
}

TEST_F(UiControlsTest, OptionGroupsChecksAndListChecks) {
    // One shared log for the three controls, so the comparison below checks the order of the
    // events as well as their number.
    Events seen;
    form.SOPTOrden1.onClick = [&] { seen.push_back("SOPTOrden1.Click"); };
    form.SCHKActivo.onClick = [&] {
        seen.push_back("SCHKActivo.Click " + std::to_string(form.SCHKActivo.value()));
    };
    form.MLBXItems.onItemCheck = [&](int i) { seen.push_back("ItemCheck " + std::to_string(i)); };
    form.clickControl(form.SOPTOrden1);
    EXPECT_TRUE(form.SOPTOrden1.value());
    EXPECT_FALSE(form.SOPTOrden0.value());
    form.SCHKActivo.setValue(true);  // by program
    // The click toggles the box the program has just set, so the handler sees 1 first and then 0.
    form.clickControl(form.SCHKActivo);
    form.MLBXItems.setSelected(1, true);  // by program
    form.MLBXItems.userClickItem(0);
    // Setting a check box or a list item by program raises the same event as the user's click, so
    // handlers run in both cases.
    EXPECT_EQ(seen, (Events{"SOPTOrden1.Click", "SCHKActivo.Click 1", "SCHKActivo.Click 0", "ItemCheck 1",
                            "ItemCheck 0"}));
    EXPECT_EQ(form.MLBXItems.selCount(), 2);
    form.SOPTOrden1.setFocus();
    // An arrow key inside an option group moves the selection together with the focus, and
    // choosing one option clears the other.
    form.pressKey(ui::keys::Up);
    EXPECT_TRUE(form.SOPTOrden0.value());
    EXPECT_EQ(form.activeControl(), &form.SOPTOrden0);
}

TEST_F(UiControlsTest, TabControlClickFiresAlsoWhenTheProgramSetsTheTab) {
    std::vector<int> previous;
    // The handler receives the tab being left; the new one is read from tab().
    form.StabSolapas.onTabClick = [&](int prev) { previous.push_back(prev); };
    form.StabSolapas.setTab(1);
    form.StabSolapas.setTab(1);  // no change, no Click
    form.StabSolapas.setTabEnabled(0, false);
    form.StabSolapas.userSelectTab(0);  // a disabled tab refuses the user
    EXPECT_EQ(form.StabSolapas.tab(), 1);
    form.StabSolapas.setTab(0);  // the program may still show it
    // Two entries for five attempts to select or disable a tab: leaving 0 for 1, then 1 for 0. The
    // repeated setTab, the disabling and the refused user selection add nothing.
    EXPECT_EQ(previous, (std::vector<int>{0, 1}));
    EXPECT_THROW(form.StabSolapas.setTab(2), std::out_of_range);
    form.StabSolapas.setTabCaption(1, "Remisión");
    EXPECT_EQ(form.StabSolapas.tabCaption(1), "Remisión");
}

TEST_F(UiControlsTest, MenusHideSubtreesAndStatusBarPanelsCountFromOne) {
    form.MNUArchivo.setVisible(false);
    // Only the parent was hidden, so availability has to take the menus above an item into
    // account.
    EXPECT_FALSE(form.MNUSalir.isAvailable());
    form.clickControl(form.MNUSalir);
    // back() needs at least one entry, so this relies on the form having logged an event before
    // the click.
    EXPECT_TRUE(form.events.back() != "MNUSalir.Click");
    form.MNUArchivo.setVisible(true);
    form.clickControl(form.MNUSalir);
    EXPECT_EQ(form.events.back(), "MNUSalir.Click");
    // The bar lists top-level menus only; MNUSalir is reached through its parent.
    EXPECT_EQ(form.menuBar(), (std::vector<ui::MenuItem*>{&form.MNUArchivo}));

    form.sb.setPanelText(3, "Pulse Doble Click para Ordenar");
    EXPECT_EQ(form.sb.panelText(3), "Pulse Doble Click para Ordenar");
    EXPECT_THROW(form.sb.setPanelText(9, "x"), std::out_of_range);
    // The bar cuts a value above its maximum down to 10, where a number box refuses the keystroke
    // instead.
    form.MPGBAvance.setValue(15);
    EXPECT_EQ(form.MPGBAvance.value(), 10);

    // The keyboard panels are lit by the key states the host reports.
    form.sb.setPanelStyle(6, ui::StatusBar::PanelStyle::Caps);
    form.sb.setPanelStyle(7, ui::StatusBar::PanelStyle::Num);
    form.sb.setPanelStyle(8, ui::StatusBar::PanelStyle::Ins);
    // The three states are caps, num and ins in that order, so panels 6 and 8 light and 7 stays
    // dark. Panel 3 has no key style and counts as lit whatever the keyboard does.
    host.setKeyboardState({true, false, true});
    EXPECT_EQ((std::vector<bool>{form.sb.panelLit(3), form.sb.panelLit(6), form.sb.panelLit(7),
                                 form.sb.panelLit(8)}),
              (std::vector<bool>{true, true, false, true}));
    host.setKeyboardState({});
    EXPECT_FALSE(form.sb.panelLit(6));
}

TEST_F(UiControlsTest, ControlsAreFoundByNameIndexAndClass) {
    EXPECT_EQ(form.findControl("FTXTCodigo"), &form.FTXTCodigo);
    EXPECT_EQ(form.findControl("SOPTOrden", 1), &form.SOPTOrden1);
    // A control array has no single control for its bare name, so an index is needed; controlArray
    // returns the whole set in index order.
    EXPECT_EQ(form.findControl("SOPTOrden"), nullptr);
    EXPECT_EQ(form.controlArray("SOPTOrden"),
              (std::vector<ui::Control*>{&form.SOPTOrden0, &form.SOPTOrden1}));
    EXPECT_EQ(form.FSPRDetalle.className(), "vaSpread");
    EXPECT_EQ(form.FPLICantidad.className(), "fpLongInteger");
    EXPECT_EQ(&form.get<ui::Grid>("FSPRDetalle"), &form.FSPRDetalle);
    // get throws both its own exception and never null, here for a control that exists but has
    // another class; findControl returns null instead.
    EXPECT_THROW(form.get<ui::Grid>("FTXTCodigo"), ui::NoSuchControl);
    EXPECT_EQ(ui::accelerator("Se&leccionar"), 'L');
    // A doubled ampersand stands for a literal one and marks no key, so the result is 0. A real
    // mark gives the capital letter, whatever its case in the caption.
    EXPECT_EQ(ui::accelerator("A && B"), 0);
    EXPECT_EQ(ui::stripAccelerator("B&uscar :"), "Buscar :");
}

TEST(UiTreeViewTest, ATreeViewIsFoundByNameAndClassAndTakesTheFocus) {
    ui::TestHost host;
    ui::Form f(host, "MFRMArbol");
    auto& codigo = f.add<ui::TextBox>("FTXTCodigo");
    auto& arbol = f.add<ui::TreeView>("TVWCuentas");
    f.show();
    EXPECT_EQ(arbol.kind(), ui::Kind::TreeView);
    EXPECT_EQ(arbol.className(), "TreeView");
    EXPECT_EQ(&f.get<ui::TreeView>("TVWCuentas"), &arbol);
    EXPECT_EQ(f.findControl("TVWCuentas"), &arbol);
    // The first control added takes the focus when the form is shown, and Tab then goes to the
    // next one added.
    EXPECT_EQ(f.activeControl(), &codigo);
    f.pressKey(ui::keys::Tab);
    EXPECT_EQ(f.activeControl(), &arbol);
}

TEST_F(UiControlsTest, PutInRowSharesTheFirstControlsRow) {
    form.putInRow({&form.MLBLTitulo, &form.FPMEObservaciones, &form.SCMDSalir});
    EXPECT_EQ(form.FPMEObservaciones.layoutRow(), form.MLBLTitulo.layoutRow());
    EXPECT_EQ(form.SCMDSalir.layoutRow(), form.MLBLTitulo.layoutRow());
    // A control left out of the list keeps a row of its own.
    EXPECT_NE(form.SCMDAceptar.layoutRow(), form.MLBLTitulo.layoutRow());
    // The row follows its first control when the form numbers its rows afterwards; a row set on
    // another of them takes that one out.
    form.MLBLTitulo.setLayoutRow(1);
    EXPECT_EQ(form.FPMEObservaciones.layoutRow(), 1);
    EXPECT_EQ(form.SCMDSalir.layoutRow(), 1);
    form.SCMDSalir.setLayoutRow(7);
    form.MLBLTitulo.setLayoutRow(2);
    EXPECT_EQ(form.FPMEObservaciones.layoutRow(), 2);
    // Once given its own row the button stays out of the group: the title's later move to 2
    // carries the text box along but leaves the button at 7.
    EXPECT_EQ(form.SCMDSalir.layoutRow(), 7);
}

TEST_F(UiControlsTest, FileListShowsTheFilesMatchingItsPattern) {
    std::filesystem::path dir = prueba::scratchFolder("ui-filelist");
    std::filesystem::create_directories(dir / "sub");
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete before the list reads the folder.
    for (const char* name : {"b.txt", "A.LST", "c.doc"}) std::ofstream(dir / name) << "x";
    // Patterns are separated by semicolons and ignore case: "*.lst" must find "A.LST", while
    // "c.doc" matches neither.
    form.MFILArchivos.setPattern("*.txt;*.lst");
    form.MFILArchivos.setPath(dir.string());
    ASSERT_EQ(form.MFILArchivos.listCount(), 2);
    // The list is ordered by name, not by creation: "b.txt" was written first but comes second.
    EXPECT_EQ(form.MFILArchivos.list(0), "A.LST");
    form.MFILArchivos.setListIndex(1);
    EXPECT_EQ(form.MFILArchivos.fileName(), "b.txt");
    // A missing folder raises no exception. The old entries are dropped and readable() turns
    // false, which tells this case from a folder with no matching files.
    form.MFILArchivos.setPath((dir / "missing").string());
    EXPECT_FALSE(form.MFILArchivos.readable());
    EXPECT_EQ(form.MFILArchivos.listCount(), 0);
}

}  // namespace
