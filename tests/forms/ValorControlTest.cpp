/*
 * Checks the binding between stored values, kept as text, and the controls and grid cells that
 * show them. One form holds a control of each kind and a grid whose seven columns each have
 * another cell type. The tests write a value, look at what the control or cell holds and shows,
 * and read it back with its type tag, under different date codes, zero handling and quoting.
 * Writing may change the caller's own text, so many tests check that text as well. The plain reads
 * into a kept text are held against the general cell read, which serves as the reference.
 */
#include "forms/Libreria.h"
#include "forms/ValorControl.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Lists.h"
#include "platform/ui/TestHost.h"

#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace forms {
namespace {

class FormaDatos : public Formulario {
  public:
    explicit FormaDatos(ui::Host& host) : Formulario(host, "MFRMDatos") {
        // Lets the box be empty, which blanking a zero needs; NumberControls turns it off again to
        // show that the zero then stays.
        FPLINumero.setAllowNull(true);
        // The item data 1, 3 and 5 differ from the positions 0, 1 and 2, so a mix-up between the
        // two shows in the combo tests.
        MCBXTipo.addItem("Factura", 1);
        MCBXTipo.addItem("Nota de Crédito", 3);
        MCBXTipo.addItem("Recibo", 5);
        // These limits decide what lies outside the grid in the tests below: column 8 and, unless
        // more rows are set, row 4.
        FSPRDetalle.setMaxCols(7);
        FSPRDetalle.setMaxRows(3);
        formato(1, ui::CellType::Pic, "##/##/####");
        formato(2, ui::CellType::Pic, "##/####");
        formato(3, ui::CellType::Number, "", 2);
        formato(4, ui::CellType::Currency, "", 2);
        formato(5, ui::CellType::Edit);
        formato(6, ui::CellType::Check);
        formato(7, ui::CellType::Float);  // not a type the binding knows
    }
    // Sets the format for a whole column. The cell type chosen here decides how the binding writes
    // and reads each cell of it.
    void formato(int col, ui::CellType tipo, std::string mascara = "", int decimales = 0) {
        ui::CellFormat f;
        f.type = tipo;
        f.mask = std::move(mascara);
        f.decimals = decimales;
        FSPRDetalle.setColumnFormat(col, f);
    }
    ui::IntegerBox& FPLINumero = add<ui::IntegerBox>("FPLINumero");
    ui::DecimalBox& FPDDImporte = add<ui::DecimalBox>("FPDDImporte", 2);
    ui::TextBox& FTXTNombre = add<ui::TextBox>("FTXTNombre");
    ui::MaskBox& FMSKFecha = add<ui::MaskBox>("FMSKFecha", "##/##/####");
    ui::MaskBox& FMSKPeriodo = add<ui::MaskBox>("FMSKPeriodo", "##/####");
    ui::ComboBox& MCBXTipo = add<ui::ComboBox>("MCBXTipo");
    // Both buttons share one name and differ by index. The binding treats them as one group whose
    // value is the index of the button that is set.
    ui::OptionButton& SOPTOrden0 = addIndexed<ui::OptionButton>(nullptr, "SOPTOrden", 0);
    ui::OptionButton& SOPTOrden1 = addIndexed<ui::OptionButton>(nullptr, "SOPTOrden", 1);
    ui::CheckBox& SCHKActivo = add<ui::CheckBox>("SCHKActivo");
    ui::Grid& FSPRDetalle = add<ui::Grid>("FSPRDetalle");
    ui::TreeView& TVWCuentas = add<ui::TreeView>("TVWCuentas");
    ui::Button& SCMDAceptar = add<ui::Button>("SCMDAceptar");
    ui::Label& MLBLTitulo = add<ui::Label>("MLBLTitulo");
};

class ValorControlTest : public testing::Test {
  protected:
    ui::TestHost host;
    Libreria lib{host};
    FormaDatos form{host};
    DefinicionTabla tabla;

    // The value is taken by copy because the call may change the text it is given; what comes back
    // is the text the caller would be left with. A blanked "0", for example, comes back empty.
    std::string asignar(ui::Control& c, std::string valor, const std::string& formato = "",
                        bool blanquear = false) {
        CMAsignaControl(form, c, blanquear, formato, valor);
        return valor;
    }
    // Fixes the arguments most tests do not vary: a combo is read by its item data and not its
    // text, no option index is given, and the result is not quoted.
    std::string leer(ui::Control& c, const std::string& formato = "", bool cero = false,
                     std::string* tipo = nullptr) {
        return CMObtieneValorControl(form, c, false, cero, formato, -1, false, tipo);
    }
};

// A stored date, the digits the control or cell holds, the text it shows, and the value read back.
struct CasoFormato {
    const char* nombre;
    const char* formato;
    const char* guardado;
    bool periodo;  // the month-year control / column
    const char* digitos;
    const char* mostrado;
    const char* leido;
};

void PrintTo(const CasoFormato& c, std::ostream* os) {
    *os << c.nombre;
}

// The masked control holds day, month and year whatever the stored layout. "20211231" under
// AAAAMMDD becomes the digits 31122021, shows as 31/12/2021 and is read back as 20211231. A text
// whose length does not fit the code, such as the six digits 311221, goes through unchanged both
// ways, and the partial code DD/MM neither writes nor reads.
const CasoFormato kCasosFormato[] = {
    {"DDMMAAAA", "DDMMAAAA", "31122021", false, "31122021", "31/12/2021", "31122021"},
    {"DD_MM_AAAA", "DD/MM/AAAA", "31/12/2021", false, "31122021", "31/12/2021", "31/12/2021"},
    {"AAAAMMDD", "AAAAMMDD", "20211231", false, "31122021", "31/12/2021", "20211231"},
    {"AAAA_MM_DD", "AAAA/MM/DD", "2021/12/31", false, "31122021", "31/12/2021", "2021/12/31"},
    {"AAAAMM", "AAAAMM", "202112", true, "122021", "12/2021", "202112"},
    {"SinFormato", "", "31122021", false, "31122021", "31/12/2021", "31122021"},
    {"FormatoDesconocido", "XYZ", "31122021", false, "31122021", "31/12/2021", "31122021"},
    {"LargoDistintoPasaSinCambio", "AAAAMMDD", "311221", false, "311221", "31/12/21  ", "311221"},
    {"CodigoParcialNoEscribeNiLee", "DD/MM", "31/12", false, "", "", ""},
};

// The base fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second testing::Test base.
class FormatoControlTest : public ValorControlTest, public testing::WithParamInterface<CasoFormato> {};

TEST_P(FormatoControlTest, MaskedControlBothWays) {
    const CasoFormato& c = GetParam();
    ui::MaskBox& caja = c.periodo ? form.FMSKPeriodo : form.FMSKFecha;
    asignar(caja, c.guardado, c.formato);
    // A masked control with nothing in it may give blanks for its digits, so a text of blanks
    // alone is compared as empty.
    EXPECT_EQ(caja.unFmtText().find_first_not_of(' ') == std::string::npos ? "" : caja.unFmtText(),
              c.digitos);
    EXPECT_EQ(caja.unFmtText().empty() ? "" : caja.text(), std::string(c.mostrado));
    std::string tipo;
    EXPECT_EQ(leer(caja, c.formato, false, &tipo), c.leido);
    EXPECT_EQ(tipo, "TXT");
}

TEST_P(FormatoControlTest, PatternCellBothWays) {
    const CasoFormato& c = GetParam();
    const int col = c.periodo ? 2 : 1;
    // A named string is needed: this form of the call takes the caller's text by reference and may
    // change it.
    std::string valor = c.guardado;
    AsignarCelda(form, form.FSPRDetalle, tabla, 1, col, false, c.formato, valor);
    EXPECT_EQ(form.FSPRDetalle.value(1, col), c.digitos);
    EXPECT_EQ(form.FSPRDetalle.text(1, col), c.mostrado);
    EXPECT_EQ(ObtenerCelda(form, form.FSPRDetalle, 1, col, false, c.formato), c.leido);
    // The table is marked as modified in each of the cases, even under the partial code that
    // leaves the cell empty.
    EXPECT_TRUE(tabla.Modificada);
}

INSTANTIATE_TEST_SUITE_P(Codigos, FormatoControlTest, testing::ValuesIn(kCasosFormato),
                         [](const testing::TestParamInfo<CasoFormato>& i) {
                             return std::string(i.param.nombre);
                         });

// Since the digits are held as day, month and year, the code used for reading need not be the one
// used for writing.
TEST_F(ValorControlTest, DateStoredYearFirstReadsBackInAnotherLayout) {
    asignar(form.FMSKFecha, "20211231", "AAAAMMDD");
    EXPECT_EQ(leer(form.FMSKFecha, "DD/MM/AAAA"), "31/12/2021");
    EXPECT_EQ(leer(form.FMSKFecha, "AAAA/MM/DD"), "2021/12/31");
}

// The zero text of each date code, and what an emptied control gives when a zero is asked for.
struct CasoCero {
    const char* formato;
    const char* cero;
    const char* vacioLeido;
};

// A value the caller gives up is written as one it keeps: the same stored value and shown text in
// every cell type the binding knows, zero blanked or not, into a new cell or over a written one.
TEST_F(ValorControlTest, AValueGivenUpIsWrittenAsOneKept) {
    struct Caso {
        int columna;
        const char* formato;
        std::vector<std::string> valores;
    };
    // Each row names a grid column, a date code and the values to try, among them short dates,
    // signs, commas and texts that are no number.
    const std::vector<Caso> casos{
        {1, "AAAAMMDD", {"20211231", "2021123", "00000000", "", "   ", "2021123x"}},
        {1, "", {"31122021", "3112", "", "a1"}},
        {2, "AAAAMM", {"202112", "000000", "20211"}},
        {3, "", {"0", "-0", "12.5", "12.50", "007", "1,5", "1,234.56", "abc", "", "-0.001"}},
        {4, "", {"0", "1234.567", "-3", "0.0", "x"}},
        {5, "", {"", "abc", "ñandú", "0", "un texto de más de quince letras"}},
        {6, "", {"1", "0", "", "2", "-1", "abc", "0.0"}}};
    for (const Caso& c : casos)
        for (const std::string& v : c.valores)
            for (const bool blanquear : {false, true}) {
                SCOPED_TRACE(std::to_string(c.columna) + " " + c.formato + " '" + v + "'" +
                             (blanquear ? " blanked" : ""));
                std::string guardado = v;
                // Row 1 is written through the form that keeps the caller's text and is the
                // reference for the other rows. The rows are not cleared between values, so later
                // values land on cells already written to.
                AsignarCelda(form, form.FSPRDetalle, tabla, 1, c.columna, blanquear, c.formato, guardado);
                for (const int fila : {2, 3}) {  // row 3 is written twice: over a value too
                    // A temporary cannot bind to the reference the other form takes, so this picks
                    // the overload for a value the caller gives up.
                    AsignarCelda(form, form.FSPRDetalle, tabla, fila, c.columna, blanquear, c.formato,
                                 std::string(v));
                    EXPECT_EQ(form.FSPRDetalle.value(fila, c.columna), form.FSPRDetalle.value(1, c.columna));
                    EXPECT_EQ(form.FSPRDetalle.text(fila, c.columna), form.FSPRDetalle.text(1, c.columna));
                }
                // Writes the same value again over itself in row 3, which must leave the cell as
                // it was.
                AsignarCelda(form, form.FSPRDetalle, tabla, 3, c.columna, blanquear, c.formato,
                             std::string(v));
                EXPECT_EQ(form.FSPRDetalle.value(3, c.columna), form.FSPRDetalle.value(1, c.columna));
            }
}

TEST_F(ValorControlTest, ZeroDatesBlankOnRequestAndEmptyReadsZeroFilled) {
    // With no code there is no zero date to build, so an empty control reads as "0". The year and
    // month code has no zero form either and stays empty.
    const CasoCero casos[] = {{"DDMMAAAA", "00000000", "00000000"},
                              {"DD/MM/AAAA", "00/00/0000", "00/00/0000"},
                              {"AAAAMMDD", "00000000", "00000000"},
                              {"AAAA/MM/DD", "0000/00/00", "0000/00/00"},
                              {"", "", "0"},
                              {"AAAAMM", "000000", ""}};
    for (const CasoCero& c : casos) {
        SCOPED_TRACE(c.formato);
        ui::MaskBox& caja = std::string(c.formato) == "AAAAMM" ? form.FMSKPeriodo : form.FMSKFecha;
        // A date is put in first, so the empty text below proves that the write cleared the
        // control.
        asignar(caja, "31122021");
        // Here the caller's own text is emptied along with the control. A pattern cell differs: it
        // is blanked while the caller keeps its zero date, as the table in
        // CellsWrittenAndReadBackByType shows.
        EXPECT_EQ(asignar(caja, c.cero, c.formato, true), "");
        EXPECT_EQ(caja.text(), "");
        // Blanking on write and filling with zero on read are separate requests: the same empty
        // control gives the zero text here and an empty one in the next line.
        EXPECT_EQ(leer(caja, c.formato, true), c.vacioLeido);
        EXPECT_EQ(leer(caja, c.formato, false), "");
        // The same for a pattern cell.
        const int col = &caja == &form.FMSKPeriodo ? 2 : 1;
        std::string v = c.cero;
        AsignarCelda(form, form.FSPRDetalle, tabla, 2, col, true, c.formato, v);
        EXPECT_EQ(form.FSPRDetalle.text(2, col), "");
        EXPECT_EQ(ObtenerCelda(form, form.FSPRDetalle, 2, col, true, c.formato), c.vacioLeido);
    }
}

TEST_F(ValorControlTest, NumberControls) {
    EXPECT_EQ(asignar(form.FPLINumero, "0", "", true), "");
    EXPECT_EQ(form.FPLINumero.text(), "");
    form.FPLINumero.setAllowNull(false);
    asignar(form.FPLINumero, "0", "", true);
    // A box that may not be empty keeps the zero although blanking was asked for.
    EXPECT_EQ(form.FPLINumero.value(), "0");
    // A text that is no number empties both the box and the caller's text.
    EXPECT_EQ(asignar(form.FPLINumero, "abc"), "");
    asignar(form.FPLINumero, "125");
    std::string tipo;
    EXPECT_EQ(leer(form.FPLINumero, "", false, &tipo), "125");
    EXPECT_EQ(tipo, "LNG");
    asignar(form.FPDDImporte, "1234.5");
    EXPECT_EQ(leer(form.FPDDImporte, "", false, &tipo), "1234.5");
    EXPECT_EQ(tipo, "CUR");
    asignar(form.FPDDImporte, "");
    EXPECT_EQ(leer(form.FPDDImporte, "", true, &tipo), "0");
    // The zero given for an empty amount carries the text type and not CUR, so a caller that
    // chooses by type has to expect both.
    EXPECT_EQ(tipo, "TXT");
}

TEST_F(ValorControlTest, TextQuotedForALiteralOnRequest) {
    asignar(form.FTXTNombre, "O'Brien");
    // Quoting wraps the text in single quotes and doubles the ones inside it, as an SQL literal
    // needs.
    EXPECT_EQ(CMObtieneValorControl(form, form.FTXTNombre, false, false, "", -1, true), "'O''Brien'");
    EXPECT_EQ(CMObtieneValorControl(form, form.FTXTNombre, false, false, "", -1, false), "O'Brien");
}

TEST_F(ValorControlTest, ComboByItemData) {
    asignar(form.MCBXTipo, "3");
    EXPECT_EQ(form.MCBXTipo.listIndex(), 1);
    std::string tipo;
    EXPECT_EQ(leer(form.MCBXTipo, "", false, &tipo), "3");
    EXPECT_EQ(tipo, "LNG");
    EXPECT_EQ(CMObtieneValorControl(form, form.MCBXTipo, true, false, ""), "Nota de Crédito");
    asignar(form.MCBXTipo, "4");
    // No item has the data 4, so the earlier selection is dropped and the text cleared; nothing of
    // the old choice is left.
    EXPECT_EQ(form.MCBXTipo.listIndex(), -1);
    EXPECT_EQ(form.MCBXTipo.text(), "");
    form.MCBXTipo.setText("escrito");
    // A typed text with no item selected has no item data and reads as empty; it is seen when the
    // read asks for the text.
    EXPECT_EQ(leer(form.MCBXTipo), "");
    EXPECT_EQ(CMObtieneValorControl(form, form.MCBXTipo, true, false, ""), "escrito");
    EXPECT_EQ(CMBuscaItemDataCombo(form, form.MCBXTipo, "5"), 2);
    EXPECT_EQ(CMBuscaItemDataCombo(form, form.MCBXTipo, "x"), -1);
    // A control that is no combo gives -1, the same answer as a value that is not found.
    EXPECT_EQ(CMBuscaItemDataCombo(form, form.FTXTNombre, "5"), -1);
}

TEST_F(ValorControlTest, OptionGroupAndCheck) {
    std::string tipo;
    EXPECT_EQ(leer(form.SOPTOrden0, "", false, &tipo), "");
    // The type is set even when no button of the group is on and the value is empty.
    EXPECT_EQ(tipo, "BYT");
    // The write goes through button 0 but sets the button whose index is the value, so button 1
    // comes on.
    asignar(form.SOPTOrden0, "1");
    EXPECT_TRUE(form.SOPTOrden1.value());
    EXPECT_EQ(leer(form.SOPTOrden0), "1");
    asignar(form.SOPTOrden0, "-1");
    // No button has the index -1, and the one already set stays set.
    EXPECT_TRUE(form.SOPTOrden1.value());
    asignar(form.SCHKActivo, "1");
    EXPECT_TRUE(form.SCHKActivo.value());
    EXPECT_EQ(leer(form.SCHKActivo, "", false, &tipo), "1");
    EXPECT_EQ(tipo, "BOO");
    asignar(form.SCHKActivo, "0");
    EXPECT_EQ(leer(form.SCHKActivo), "0");
}

// The kinds that take part in the lookup, by name and class, on the form given or on the open form
// of that name; a label is never found, and an option needs its index or, with -1, to be set.
TEST_F(ValorControlTest, BuscarControlFindsTheKindsThatTakePart) {
    // When no form is passed the search goes through the open forms by name, so the form has to be
    // shown first.
    form.show();
    form.SOPTOrden1.setValue(true);
    struct Caso {
        const char* nombre;
        const char* clase;
        std::int16_t indice;
        ui::Control* esperado;
    };
    // An empty class accepts any kind that takes part, and a wrong class hides a control that
    // exists. The option buttons are found under either of two class names.
    const Caso casos[] = {
        {"TVWCuentas", "TreeView", -1, &form.TVWCuentas},
        {"TVWCuentas", "", -1, &form.TVWCuentas},
        {"TVWCuentas", "vaSpread", -1, nullptr},
        {"FSPRDetalle", "vaSpread", -1, &form.FSPRDetalle},
        {"SCMDAceptar", "SSCommand", -1, &form.SCMDAceptar},
        {"FTXTNombre", "fpText", -1, &form.FTXTNombre},
        {"FTXTNombre", "TreeView", -1, nullptr},
        {"MCBXTipo", "ComboBox", -1, &form.MCBXTipo},
        {"SOPTOrden", "OptionButton", 0, &form.SOPTOrden0},
        {"SOPTOrden", "SSOption", -1, &form.SOPTOrden1},
        {"MLBLTitulo", "", -1, nullptr},
        {"FTXTOtro", "", -1, nullptr},
    };
    for (const Caso& c : casos) {
        for (ui::Form* en : {static_cast<ui::Form*>(&form), static_cast<ui::Form*>(nullptr)}) {
            // Starts on a control that no case expects, so a failed lookup has to set the pointer
            // to null itself to pass.
            ui::Control* encontrado = &form.MLBLTitulo;
            EXPECT_EQ(BuscarControl(host, en, "MFRMDatos", c.nombre, c.clase, encontrado, c.indice),
                      c.esperado != nullptr)
                << c.nombre << " " << c.clase << (en ? "" : " by form name");
            EXPECT_EQ(encontrado, c.esperado) << c.nombre << " " << c.clase << (en ? "" : " by form name");
        }
    }
    ui::Control* encontrado = nullptr;
    EXPECT_FALSE(BuscarControl(host, nullptr, "MFRMOtro", "TVWCuentas", "TreeView", encontrado));
}

TEST_F(ValorControlTest, NumberAndOtherCells) {
    ui::Grid& g = form.FSPRDetalle;
    std::string v = "12.50", tipo;
    AsignarCelda(form, g, tabla, 1, 3, false, "", v);
    // The column shows two decimals, but the cell holds the number without its trailing zeros, so
    // the read gives 12.5.
    EXPECT_EQ(g.text(1, 3), "12.50");
    EXPECT_EQ(ObtenerCelda(form, g, 1, 3, false, "", false, &tipo), "12.5");
    EXPECT_EQ(tipo, "LNG");  // number cells read as whole-number type even with decimals
    v = "7";
    AsignarCelda(form, g, tabla, 1, 4, false, "", v);
    EXPECT_EQ(ObtenerCelda(form, g, 1, 4, false, "", false, &tipo), "7");
    EXPECT_EQ(tipo, "CUR");
    v = "0";
    AsignarCelda(form, g, tabla, 1, 3, true, "", v);
    EXPECT_EQ(g.text(1, 3), "");
    EXPECT_EQ(ObtenerCelda(form, g, 1, 3, true, "", false, &tipo), "0");
    EXPECT_EQ(tipo, "TXT");
    v = "It's";
    AsignarCelda(form, g, tabla, 1, 5, false, "", v);
    EXPECT_EQ(ObtenerCelda(form, g, 1, 5, false, "", true), "'It''s'");
    v = "1";
    AsignarCelda(form, g, tabla, 1, 6, false, "", v);
    EXPECT_EQ(ObtenerCelda(form, g, 1, 6, false, "", false, &tipo), "1");
    EXPECT_EQ(tipo, "BOO");
    EXPECT_EQ(ObtenerCelda(form, g, -1, 3, false, ""), "");
    EXPECT_EQ(ObtenerCelda(form, g, 1, 8, false, ""), "");
    EXPECT_TRUE(host.messages().empty());
}

// A stored value written to a cell and read back, by cell type: the value the caller keeps, what the
// cell holds, and the reads (plain, with the zero for an empty cell, and quoted as well).
struct CasoCelda {
    const char* nombre;
    int columna;  // 1 and 2 pattern, 3 number, 4 amount, 5 text, 6 check
    bool blanquearCero;
    const char* formato;
    const char* valor;
    const char* valorDespues;
    const char* guardado;
    const char* leido;
    const char* tipo;
    const char* leidoConCero;
    const char* leidoEntreComillas;  // with the zero as well
};

TEST_F(ValorControlTest, CellsWrittenAndReadBackByType) {
    // The caller's text mostly survives as written while the cell holds a normal form: "-0"
    // becomes "0" and "1,234.5" becomes "1234.5". A text refused as a number, such as "5-",
    // empties both. A check cell turns -1 into 1 and a text such as "si" into 0. In the last
    // column numbers go without quotes, but the zero that fills an empty number cell has the text
    // type and is quoted.
    const CasoCelda casos[] = {
        {"canonical number", 3, false, "", "12.5", "12.5", "12.5", "12.5", "LNG", "12.5", "12.5"},
        {"number with extra zeros", 4, false, "", "012.50", "012.50", "12.5", "12.5", "CUR", "12.5", "12.5"},
        {"negative amount", 4, false, "", "-7.25", "-7.25", "-7.25", "-7.25", "CUR", "-7.25", "-7.25"},
        {"zero blanked", 3, true, "", "0", "", "", "", "TXT", "0", "'0'"},
        {"zero kept", 3, false, "", "0", "0", "0", "0", "LNG", "0", "0"},
        {"minus zero blanked", 3, true, "", "-0", "", "", "", "TXT", "0", "'0'"},
        {"minus zero kept", 3, false, "", "-0", "-0", "0", "0", "LNG", "0", "0"},
        {"zero with decimals blanked", 4, true, "", "0.00", "", "", "", "TXT", "0", "'0'"},
        {"a half is no zero", 3, true, "", "0.5", "0.5", "0.5", "0.5", "LNG", "0.5", "0.5"},
        {"decimal comma", 4, false, "", "1,5", "1,5", "1.5", "1.5", "CUR", "1.5", "1.5"},
        {"thousands", 4, false, "", "1,234.5", "1,234.5", "1234.5", "1234.5", "CUR", "1234.5", "1234.5"},
        // The cell keeps a text that is no number (a save's check names it); a read finds no number.
        {"stray commas", 4, false, "", "1,2,3", "1,2,3", "1,2,3", "", "TXT", "0", "'0'"},
        {"trailing point", 3, false, "", "12.", "12.", "12", "12", "LNG", "12", "12"},
        {"sign after", 3, false, "", "5-", "", "", "", "TXT", "0", "'0'"},
        {"exponent", 3, false, "", "1.5e3", "", "", "", "TXT", "0", "'0'"},
        {"not a number", 3, false, "", "abc", "", "", "", "TXT", "0", "'0'"},
        {"empty number", 4, false, "", "", "", "", "", "TXT", "0", "'0'"},
        {"long amount", 4, false, "", "123456789012345678.5", "123456789012345678.5", "123456789012345678.5",
         "123456789012345678.5", "CUR", "123456789012345678.5", "123456789012345678.5"},
        {"check set", 6, false, "", "1", "1", "1", "1", "BOO", "1", "1"},
        {"check minus one", 6, false, "", "-1", "-1", "1", "1", "BOO", "1", "1"},
        {"check zero with decimals", 6, false, "", "0.0", "0.0", "0", "0", "BOO", "0", "0"},
        {"check text", 6, false, "", "si", "si", "0", "0", "BOO", "0", "0"},
        {"check empty", 6, false, "", "", "", "0", "0", "BOO", "0", "0"},
        {"text", 5, false, "", "Cuenta 12", "Cuenta 12", "Cuenta 12", "Cuenta 12", "TXT", "Cuenta 12",
         "'Cuenta 12'"},
        {"text with blanks", 5, false, "", "  a  ", "  a  ", "  a  ", "  a  ", "TXT", "  a  ", "'  a  '"},
        {"empty text", 5, false, "", "", "", "", "", "TXT", "", ""},
        {"long text", 5, false, "", "Banco de la Nación Argentina", "Banco de la Nación Argentina",
         "Banco de la Nación Argentina", "Banco de la Nación Argentina", "TXT",
         "Banco de la Nación Argentina", "'Banco de la Nación Argentina'"},
        {"date with trailing blanks", 1, false, "AAAAMMDD", "20211231  ", "20211231  ", "31122021",
         "20211231", "TXT", "20211231", "'20211231'"},
        {"blank date", 1, false, "AAAAMMDD", "   ", "   ", "", "", "TXT", "00000000", "'00000000'"},
        {"zero date blanked", 1, true, "AAAAMMDD", "00000000", "00000000", "", "", "TXT", "00000000",
         "'00000000'"},
        {"zero date kept", 1, false, "DD/MM/AAAA", "00/00/0000", "00/00/0000", "00000000", "00/00/0000",
         "TXT", "00/00/0000", "'00/00/0000'"},
        {"short date", 1, false, "AAAAMMDD", "2021123", "2021123", "2021123", "2021123", "TXT", "2021123",
         "'2021123'"},
        {"unknown code", 1, false, "XYZ", "3112", "3112", "3112", "3112", "TXT", "3112", "'3112'"},
        {"no code", 1, false, "", "31122021", "31122021", "31122021", "31122021", "TXT", "31122021",
         "'31122021'"},
        {"period with trailing blanks", 2, false, "AAAAMM", "202112  ", "202112  ", "122021", "202112", "TXT",
         "202112", "'202112'"},
        {"partial code writes nothing", 1, false, "DD/MM", "31/12", "31/12", "", "", "TXT", "", ""},
    };
    ui::Grid& g = form.FSPRDetalle;
    // One row for each case, so no case reads what another wrote. The count goes up before its
    // first use because row 0 is the header.
    g.setMaxRows(static_cast<int>(std::size(casos)));
    int fila = 0;
    for (const CasoCelda& c : casos) {
        SCOPED_TRACE(c.nombre);
        ++fila;
        std::string valor = c.valor, tipo = "?";
        AsignarCelda(form, g, tabla, fila, c.columna, c.blanquearCero, c.formato, valor);
        EXPECT_EQ(valor, c.valorDespues);
        EXPECT_EQ(g.value(fila, c.columna), c.guardado);
        EXPECT_EQ(ObtenerCelda(form, g, fila, c.columna, false, c.formato, false, &tipo), c.leido);
        EXPECT_EQ(tipo, c.tipo);
        EXPECT_EQ(ObtenerCelda(form, g, fila, c.columna, true, c.formato), c.leidoConCero);
        EXPECT_EQ(ObtenerCelda(form, g, fila, c.columna, true, c.formato, true), c.leidoEntreComillas);
        std::string enSuLugar = "lo leído antes";
        ObtenerCeldaEn(form, g, fila, c.columna, enSuLugar);
        // The plain read takes no date code, so it is compared with the general read without one,
        // also for cases written with a code.
        EXPECT_EQ(enSuLugar, ObtenerCelda(form, g, fila, c.columna, false, ""));
    }
    EXPECT_TRUE(host.messages().empty());
}

// The plain read into a kept text gives what the plain read gives, wherever the cell's text comes
// from: its own value, a source's row, the open editor over a value of its own, a header, a cell
// never written, outside the grid. The kept text's earlier content never shows through.
class ListaFilas : public ui::GridSource {
  public:
    int rowCount() const override { return 3; }
    // Column 5 has a text naming its row; the other columns give blanks, which have to read as
    // empty in the number and pattern columns of row 3.
    std::string text(int row, int col) const override {
        return col == 5 ? "fuente " + std::to_string(row) : "  ";
    }
};

TEST_F(ValorControlTest, PlainReadIntoAKeptTextReadsAsThePlainRead) {
    ui::Grid& g = form.FSPRDetalle;
    // Cells written below hold values of their own, and those win over the source. The source
    // shows through where nothing was written, as in (3, 5).
    g.setSource(std::make_shared<ListaFilas>());
    for (auto [fila, columna, valor] :
         {std::tuple{1, 3, "12.5"}, std::tuple{1, 4, "abc"}, std::tuple{1, 5, "Cuenta"},
          std::tuple{1, 1, "  "}, std::tuple{1, 2, "122021"}, std::tuple{1, 6, "1"},
          std::tuple{2, 5, "escrito"}, std::tuple{2, 6, "0"}}) {
        std::string v = valor;
        AsignarCelda(form, g, tabla, fila, columna, false, "", v);
    }
    g.setColumnHeader(5, "Detalle");
    g.setActiveCell(2, 5);
    form.moveFocus(&g, true);
    form.typeText("tecleado");  // the editor stays open over (2, 5), which holds a value of its own
    // The expected "tecleado" depends on the editor being open, so the test stops here if it is
    // not.
    ASSERT_TRUE(g.editMode());
    struct Caso {
        int fila, columna;
        const char* leido;
    };
    // At (2, 5) three texts compete: the source's, the written "escrito" and the one in the
    // editor, which wins. "abc" at (1, 4) is no number and reads as empty, row 0 gives the header,
    // and row 4 lies past the last row.
    const Caso casos[] = {
        {1, 3, "12.5"},     {1, 4, ""},        {1, 5, "Cuenta"},   {1, 1, ""}, {1, 2, "122021"},
        {1, 6, "1"},        {2, 6, "0"},       {3, 5, "fuente 3"}, {3, 3, ""}, {3, 1, ""},
        {2, 5, "tecleado"}, {0, 5, "Detalle"}, {-1, 5, ""},        {1, 8, ""}, {4, 5, ""},
    };
    for (const Caso& c : casos) {
        std::string enSuLugar = "lo leído antes";
        ObtenerCeldaEn(form, g, c.fila, c.columna, enSuLugar);
        EXPECT_EQ(enSuLugar, c.leido) << c.fila << "," << c.columna;
        std::string respaldo = "lo leído antes";
        // This variant hands back its result, so that is what gets compared; the kept text is only
        // passed along and its content afterwards is not checked.
        EXPECT_EQ(LeerCeldaPlana(form, g, c.fila, c.columna, respaldo), c.leido)
            << c.fila << "," << c.columna;
        EXPECT_EQ(ObtenerCelda(form, g, c.fila, c.columna, false, ""), c.leido) << c.fila << "," << c.columna;
    }
    EXPECT_TRUE(host.messages().empty());
}

// Without a source, a cell never written, or emptied, reads through the kept text as the plain read
// does, by its type (a check box as "0"), and the open editor's text still shows over an empty cell.
TEST_F(ValorControlTest, PlainReadOfEmptyCellsWithoutASource) {
    ui::Grid& g = form.FSPRDetalle;
    std::string v = "abc";
    AsignarCelda(form, g, tabla, 2, 5, false, "", v);
    // Leaves (2, 5) written and then emptied, so the loop meets this state as well as cells that
    // were never written.
    g.clear(ui::Block::cell(2, 5));
    g.setActiveCell(3, 5);
    form.moveFocus(&g, true);
    form.typeText("tecleado");
    ASSERT_TRUE(g.editMode());
    // Row 0 and column 0 take the headers in. Column 7 is left out because its unknown type would
    // bring up the warning box, and the test ends by requiring that no message was shown.
    for (int fila = 0; fila <= 3; ++fila)
        for (int columna = 0; columna <= 6; ++columna) {
            std::string enSuLugar = "lo leído antes";
            ObtenerCeldaEn(form, g, fila, columna, enSuLugar);
            EXPECT_EQ(enSuLugar, ObtenerCelda(form, g, fila, columna, false, "")) << fila << "," << columna;
        }
    std::string enSuLugar;
    ObtenerCeldaEn(form, g, 1, 6, enSuLugar);
    EXPECT_EQ(enSuLugar, "0");
    ObtenerCeldaEn(form, g, 3, 5, enSuLugar);
    EXPECT_EQ(enSuLugar, "tecleado");
    EXPECT_TRUE(host.messages().empty());
}

// A number cell's plain read gives a number only: a value written while the column held text reads as
// empty once the column holds numbers, whatever the cell held as a number before.
TEST_F(ValorControlTest, PlainReadOfANumberCellWrittenAsText) {
    ui::Grid& g = form.FSPRDetalle;
    // Both formats are copied before the column changes, so the number format can be put back
    // later.
    ui::CellFormat numero = g.cellFormat(1, 3), texto = g.cellFormat(1, 5);
    std::string v = "12.5";
    AsignarCelda(form, g, tabla, 1, 3, false, "", v);
    // With the text format in place, the writes below store their text as it is; the number format
    // comes back just before each read.
    g.setColumnFormat(3, texto);
    for (const char* escrito : {"abc", "7"}) {
        v = escrito;
        AsignarCelda(form, g, tabla, 1, 3, false, "", v);
        g.setColumnFormat(3, numero);
        std::string enSuLugar = "lo leído antes";
        ObtenerCeldaEn(form, g, 1, 3, enSuLugar);
        EXPECT_EQ(enSuLugar, ObtenerCelda(form, g, 1, 3, false, "")) << escrito;
        // "7" is a number whichever way it was stored. "abc" reads as empty and must not bring
        // back the 12.5 written first.
        EXPECT_EQ(enSuLugar, std::string(escrito) == "7" ? "7" : "") << escrito;
        g.setColumnFormat(3, texto);
    }
}

// The headers read as text; a read outside the grid is empty text.
TEST_F(ValorControlTest, HeadersAndCellsOutsideTheGrid) {
    ui::Grid& g = form.FSPRDetalle;
    g.setColumnHeader(3, "Importe");
    std::string tipo = "?";
    // Row 0 is read as text even in a number column, so it is quoted and the zero asked for is not
    // used.
    EXPECT_EQ(ObtenerCelda(form, g, 0, 3, true, "", true, &tipo), "'Importe'");
    EXPECT_EQ(tipo, "TXT");
    std::string valor = "Total";
    // A write to row 0 sets the column header and not a data cell, so the row count checked at the
    // end stays at 0.
    AsignarCelda(form, g, tabla, 0, 4, false, "", valor);
    EXPECT_EQ(g.columnHeader(4), "Total");
    for (const auto& [fila, columna] :
         {std::pair{-1, 3}, std::pair{4, 3}, std::pair{1, -1}, std::pair{1, 8}}) {
        tipo = "?";
        EXPECT_EQ(ObtenerCelda(form, g, fila, columna, true, "", true, &tipo), "") << fila << "," << columna;
        EXPECT_EQ(tipo, "TXT");
    }
    valor = "5";
    AsignarCelda(form, g, tabla, 4, 3, false, "", valor);  // past the last row: nothing is written
    EXPECT_EQ(g.dataRowCnt(), 0);
}

// Thrown in place of ending the process, so the test can see that the program was told to stop and
// go on.
struct FinDelPrograma {};

TEST_F(ValorControlTest, UnknownCellTypeWarnsAndCancelEndsTheSessionAfterReleasingLocks) {
    ui::Grid& g = form.FSPRDetalle;
    std::string v = "5";
    // Cell breaks in the warning are bare carriage returns; the expected text here is only its
    // first line, and the whole text is compared further down.
    host.expectMessage("Celda de Spread con Tipo de Datos Sin definir", ui::MsgResult::OK,
                       "Mensaje de Error");
    AsignarCelda(form, g, tabla, 2, 7, false, "", v);
    ASSERT_NE(host.lastMessage(), nullptr);
    EXPECT_EQ(
        host.lastMessage()->text,
        "Celda de Spread con Tipo de Datos Sin definir\r\rFormulario: MFRMDatos\rNombre: FSPRDetalle\r"
        "Fila: 2 Columna: 7\rPor Favor avise a Sistemas antes de seguir.\r\rPresione Aceptar para Continuar");
    // After the warning is accepted the call returns without writing, so the cell stays empty.
    EXPECT_EQ(g.value(2, 7), "");

    std::string liberado;
    lib.GLO_UsuarioBloqueo = "SUPERVISOR";
    lib.IEDesbloquearUsuario = [&](const std::string& u) { liberado = u; };
    // Throwing also keeps the call from going on as if the program had ended normally. Since the
    // user name was recorded before the exception came out, the locks are released before the end.
    lib.TerminarPrograma = [] { throw FinDelPrograma{}; };
    host.answer(ui::MsgResult::Cancel);
    EXPECT_THROW(ObtenerCelda(form, g, 2, 7, false, ""), FinDelPrograma);
    EXPECT_EQ(liberado, "SUPERVISOR");
}

TEST(FechasCompuestas, SplitAndBuild) {
    std::int16_t d, m, a;
    DescomponerFecha("20240229", "AAAAMMDD", d, m, a);
    EXPECT_EQ(d, 29);
    EXPECT_EQ(m, 2);
    EXPECT_EQ(a, 2024);
    DescomponerFecha("2024022", "AAAAMMDD", d, m, a);
    // Seven characters do not fit AAAAMMDD, and all three parts are set to 0, wiping the 29, 2 and
    // 2024 of the call before.
    EXPECT_EQ(d + m + a, 0);
    // Day and month are padded to two digits, so 5 and 3 become 05 and 03; a code the function
    // does not build gives an empty text, as MMDD does below.
    EXPECT_EQ(ComponerFecha(5, 3, 2024, "DD/MM/AAAA"), "05/03/2024");
    EXPECT_EQ(ComponerFecha(5, 3, 2024, "AAAA/MM/DD"), "2024/03/05");
    EXPECT_EQ(ComponerFecha(5, 3, 2024, "MMDD"), "");
}

}  // namespace
}  // namespace forms
