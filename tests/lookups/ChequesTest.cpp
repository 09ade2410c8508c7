// The portfolio cheque lookup: an empty list, the state contexts, the delivered-by and date filters,
// the paging with the bank's name per row, a refused filter that keeps the rows, the presets and a
// choice read back by a caller that opens it by name.
#include "forms/Aperturas.h"
#include "lookups/MFRMAyuCheques.h"
#include "platform/os/Text.h"
#include "tests/lookups/Ayudas.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

using lookups::MFRMAyuCheques;

// The defaults describe a plain cheque of bank 7 in state 1, so each test names just the fields it
// varies.
struct Cheque {
    std::string numero;
    std::int16_t estado = 1, origen = 0, clase = 0;
    std::string banco = "7";
    // nullptr stores no name. Such a cheque still passes the date filters, but a delivered-by text
    // leaves it out.
    const char* entregado = nullptr;
    // Also used as the day of the December due date, so it has to stay within 1 to 30 for both
    // dates to exist.
    int dia = 1;  // of November 2024
};

class Cheques : public ayudastest::Ayudas {
  protected:
    void SetUp() override {
        Ayudas::SetUp();
        if (IsSkipped()) return;
        clasesYBancos();
        admin->execute("INSERT INTO IESUCURSALES (SUC_CODIGO, SUC_DENOMINACION) VALUES (1, 'CASA CENTRAL')");
    }
    // Every cheque is stored with class 2, currency 1 and branch 1, so a test that lists class 2
    // sees them all unless one of its own filters removes some.
    void cheques(const std::vector<Cheque>& cs) {
        for (const Cheque& c : cs)
            prueba::fila(*admin, "IEDOCUMENTOS",
                         {{"DOC_CLASEVALOR", std::int16_t{2}},
                          {"DOC_EMISOR", c.banco},
                          {"DOC_NUMERODOC", c.numero},
                          {"DOC_ORIGENDOC", c.origen},
                          {"DOC_ESTADODOC", c.estado},
                          {"DOC_CLASEDOC", c.clase},
                          {"DOC_FECHAEMISION", db::DateTime::date(2024, 11, c.dia)},
                          {"DOC_FECHAVENC", db::DateTime::date(2024, 12, c.dia)},
                          {"DOC_CODIGOMONEDA", std::int16_t{1}},
                          {"DOC_TOTALMONEDA", db::Value(*db::Currency::parse("1234.5"))},
                          {"DOC_ING_SUCURSAL", std::int16_t{1}},
                          {"DOC_ING_ENTREGADOPOR", c.entregado ? db::Value(c.entregado) : db::Value()}});
    }
    // Opened with the caller's context, its filters as given, and listed (the grid's focus).
    void listar(MFRMAyuCheques& d) {
        // Zero means that the test set no class. A class it did set is kept.
        if (d.FI_ClaseValor == 0) d.FI_ClaseValor = 2;
        abrir(d);
        // Moving the focus to the grid is what runs the query, so every filter must be in place
        // before this call.
        d.grilla.setFocus();
    }
    static std::vector<std::string> numeros(const ui::Grid& g) { return columna(g, 4, 1, g.maxRows()); }
    // Types as a user does: the Tab leaves the field, and leaving it is what makes the dialog
    // check the value. A refused value keeps the focus on the field.
    static void tipear(MFRMAyuCheques& d, ui::Edit& campo, const std::string& valor) {
        campo.setFocus();
        campo.setValue(valor);
        d.pressKey(ui::keys::Tab);
    }
};

TEST_P(Cheques, NoMatchListsNothingAndSalirBeforeTheGridGivesNoList) {
    {
        MFRMAyuCheques d(s());
        abrir(d);
        EXPECT_EQ(d.activeControl(), &d.McboClaseValor) << "the first field of the tab order";
        d.clickControl(d.SCMDCerrar);
        EXPECT_EQ(d.selfila, -1);
        EXPECT_FALSE(d.GR_Det_Cheques) << "never listed: no list";
    }
    // The one cheque is in state 2, which the Cartera context does not list, so here the query
    // does run and finds nothing.
    cheques({{.numero = "1", .estado = 2}});
    MFRMAyuCheques d(s());
    d.Contexto = lookups::contextocheques::Cartera;
    listar(d);
    EXPECT_EQ(d.grilla.maxRows(), 0);
    EXPECT_FALSE(d.SCMDSeleccionar.enabled());
    // With no row to choose the select button is disabled, and the focus goes to the close button
    // instead of an empty grid.
    EXPECT_EQ(d.activeControl(), &d.SCMDCerrar);
    d.clickControl(d.SCMDCerrar);
    EXPECT_EQ(d.selfila, -1);
    ASSERT_TRUE(d.GR_Det_Cheques);
    // A caller can tell the two outcomes apart, although selfila is -1 in both: no list object
    // when the grid was never reached, a list already at its end when nothing matched.
    EXPECT_TRUE(d.GR_Det_Cheques->EsFin());
}

// Each context with the bank preset as a further filter: a context ORed outside its parenthesis
// would list bank 11's delivered own cheque.
TEST_P(Cheques, ContextsListTheirStatesOnly) {
    // The pairs differ in one field to pin each condition. T7 and T7P share state 7, but context 3
    // takes just the one with origin 0. PRO5 and PRO1 share origin 1, but context 5 takes just the
    // one in state 5, while it takes class 1 in both states. G5 would fit contexts 2 and 5 if it
    // were not for its bank.
    cheques({{.numero = "C1", .estado = 1},
             {.numero = "D2", .estado = 2},
             {.numero = "R3", .estado = 3},
             {.numero = "S5", .estado = 5},
             {.numero = "T7", .estado = 7},
             {.numero = "T7P", .estado = 7, .origen = 1},
             {.numero = "DIF1", .estado = 1, .clase = 1},
             {.numero = "DIF5", .estado = 5, .clase = 1},
             {.numero = "PRO5", .estado = 5, .origen = 1},
             {.numero = "PRO1", .estado = 1, .origen = 1},
             {.numero = "G5", .estado = 5, .origen = 1, .banco = "11"}});
    // With a single bank the rows come ordered by the number as text, which is why D2 precedes
    // DIF1 and T7 precedes T7P.
    const std::pair<std::uint8_t, std::vector<std::string>> casos[] = {
        {0, {"C1", "D2", "DIF1", "DIF5", "PRO1", "PRO5", "R3", "S5", "T7", "T7P"}},
        {1, {"C1", "DIF1", "PRO1"}},
        {2, {"D2", "DIF5", "PRO5", "S5"}},
        {3, {"T7"}},
        {4, {"R3"}},
        {5, {"DIF1", "DIF5", "PRO5"}},
    };
    for (const auto& [contexto, esperados] : casos) {
        SCOPED_TRACE(contexto);
        MFRMAyuCheques d(s());
        d.codigobanco = 7;
        d.Contexto = contexto;
        listar(d);
        EXPECT_EQ(numeros(d.grilla), esperados);
        EXPECT_TRUE(d.FintBanco.enabled()) << "a preset bank stays editable";
        d.clickControl(d.SCMDCerrar);
    }
}

TEST_P(Cheques, DeliveredByFromTheTextOnAndTheDateRange) {
    cheques({{.numero = "1", .entregado = "ALVAREZ", .dia = 1},
             {.numero = "2", .entregado = "MARTINEZ", .dia = 5},
             {.numero = "3", .entregado = "O'BRIEN", .dia = 10},
             {.numero = "4", .entregado = "ZAPATA", .dia = 15},
             {.numero = "5", .dia = 20}});
    struct Caso {
        const char* entregado;
        const char* desde;
        const char* hasta;
        std::vector<std::string> esperados;
    };
    // The text is a lower bound on the name: "M" drops ALVAREZ and keeps MARTINEZ, O'BRIEN and
    // ZAPATA. Both date limits are inclusive, as the cheques of days 5 and 10 show, and they apply
    // to the issue date, since the due dates all fall in December. A range whose start is after
    // its end lists nothing and raises no message.
    const Caso casos[] = {
        {"M", "", "", {"2", "3", "4"}},
        {"O'B", "", "", {"3", "4"}},
        {"", "05/11/2024", "", {"2", "3", "4", "5"}},
        {"", "", "10/11/2024", {"1", "2", "3"}},
        {"", "10/11/2024", "05/11/2024", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.entregado) + c.desde + "-" + c.hasta);
        MFRMAyuCheques d(s());
        d.FI_ClaseValor = 2;
        abrir(d);
        d.FtxtEntregado.setValue(c.entregado);
        tipear(d, d.FmskFechaDesde, c.desde);
        tipear(d, d.FmskFechaHasta, c.hasta);
        d.grilla.setFocus();
        EXPECT_EQ(numeros(d.grilla), c.esperados);
        d.clickControl(d.SCMDCerrar);
    }
}

TEST_P(Cheques, PagingWritesWhatIsSeenWithEachRowsBank) {
    std::vector<Cheque> cs;
    // Odd numbers go to bank 7 and even ones to bank 11, 30 each, so rows 1 to 30 are bank 7 and
    // row 31 is the first of bank 11, number 0002. The zero padding makes the text order match the
    // numeric one.
    for (int i = 1; i <= 60; ++i) {
        char numero[16];
        std::snprintf(numero, sizeof numero, "%04d", i);
        cs.push_back({.numero = numero, .banco = i % 2 ? "7" : "11"});
    }
    cheques(cs);
    MFRMAyuCheques d(s());
    listar(d);
    ASSERT_EQ(d.grilla.maxRows(), 60);
    // The grid has its 60 rows from the start, but their texts are written as they come into view,
    // so row 31 is still blank below.
    EXPECT_EQ(filasEscritas(d.grilla), 19) << "18 visible rows and one more";
    // Bank 7 before bank 11 (the code as a number), each by number.
    EXPECT_EQ(d.grilla.text(1, 1), "7");
    EXPECT_EQ(d.grilla.text(1, 3), "Banco de la Nación");
    EXPECT_EQ(d.grilla.text(1, 4), "0001");
    EXPECT_EQ(d.grilla.text(1, 5), "CARTERA");
    EXPECT_EQ(d.grilla.text(1, 6), "NORMAL");
    EXPECT_EQ(d.grilla.text(1, 7), "TERCEROS");
    EXPECT_EQ(d.grilla.text(1, 8), "01/11/2024");
    EXPECT_EQ(d.grilla.text(1, 10), "1,234.50");
    EXPECT_EQ(d.grilla.text(31, 1), "");
    EXPECT_TRUE(d.grilla.isCellEmpty(1, 2));

    d.grilla.userClickCell(3, 1);
    // Cleared so that the next count covers just what the scroll itself writes.
    vaciar(d.grilla);
    d.grilla.userScroll(4, 1);
    // With row 4 on top the view needs rows 4 to 22, and rows up to 19 were already written, so
    // 20, 21 and 22 are added.
    EXPECT_EQ(filasEscritas(d.grilla), 3) << "a scroll of three rows writes the three it uncovers";
    EXPECT_FALSE(d.grilla.isCellEmpty(21, 1));
    // The cursor keeps its place within the page: row 3 moves down with the top row, from 1 to 4,
    // and becomes row 6. The jump below adds 26 more and gives 32.
    esperarCursor(d, 6);

    vaciar(d.grilla);
    d.grilla.userScroll(30, 1);
    // None of the rows written before is in view from row 30 on, so the whole page has to be
    // written.
    EXPECT_EQ(filasEscritas(d.grilla), 18) << "a jump writes one page";
    EXPECT_EQ(d.grilla.text(31, 1), "11");
    EXPECT_EQ(d.grilla.text(31, 3), "Banco Galicia");
    EXPECT_EQ(d.grilla.text(31, 4), "0002");
    esperarCursor(d, 32);
}

TEST_P(Cheques, ARefusedFilterKeepsTheRowsUntilAValueIsAccepted) {
    cheques({{.numero = "1"}, {.numero = "2", .banco = "11"}});
    MFRMAyuCheques d(s());
    listar(d);
    ASSERT_EQ(d.grilla.maxRows(), 2);
    // Refused, then a click on the grid (refused again, the focus kept on the field).
    for (int i = 0; i < 2; ++i)
        host_.expectMessage(ui::MsgIcon::Exclamation, "Uen Inexistente", ui::MsgResult::OK,
                            "Mensaje de Validacion");
    // Branch 9 does not exist. The Tab uses up the first expected message and the focus on the
    // grid the second. Both must appear, because TearDown requires that no answer is left pending.
    tipear(d, d.FintSucursal, "9");
    EXPECT_EQ(d.activeControl(), &d.FintSucursal);
    d.grilla.setFocus();
    EXPECT_EQ(d.activeControl(), &d.FintSucursal);
    EXPECT_EQ(d.grilla.maxRows(), 2) << "not listed again with the refused UEN";
    EXPECT_EQ(d.grilla.text(2, 4), "2");
    // An accepted value lists again.
    d.FintSucursal.setValue("");
    // The branch was emptied just before, which lifts the refusal and lets the focus move on to
    // the bank.
    tipear(d, d.FintBanco, "11");
    EXPECT_EQ(d.FtxtBanco.text(), "Banco Galicia");
    d.grilla.setFocus();
    EXPECT_EQ(numeros(d.grilla), std::vector<std::string>{"2"});
}

TEST_P(Cheques, PresetsLockTheirFiltersAndAChoiceReachesTheCaller) {
    cheques({{.numero = "A1", .clase = 1}, {.numero = "A2", .clase = 0}, {.numero = "A3", .clase = 1}});
    {
        MFRMAyuCheques d(s());
        // The preset locks the class even though it matches no entry, so the combo stays disabled
        // with nothing selected.
        d.FI_ClaseValor = 3;  // not in the list
        d.Sucursal = 1;
        d.clasecheque = 1;
        // Zero is a real preset here and locks the origin, unlike a class value of 0, which leaves
        // its field open.
        d.origencheque = 0;
        abrir(d);
        // Five classes are stored, and cash is the one left out.
        EXPECT_EQ(d.McboClaseValor.listCount(), 4) << "only the cheque and coupon classes";
        EXPECT_EQ(d.McboClaseValor.listIndex(), -1);
        EXPECT_FALSE(d.McboClaseValor.enabled());
        EXPECT_EQ(d.FtxtSucNombre.text(), "CASA CENTRAL");
        EXPECT_FALSE(d.FintSucursal.enabled());
        EXPECT_FALSE(d.ScmdAyuSucursal.enabled());
        EXPECT_EQ(d.McboClaseCheque.text(), "Diferido");
        EXPECT_FALSE(d.McboClaseCheque.enabled());
        EXPECT_FALSE(d.McboOrigenCheque.enabled());
        // The locked fields are passed over, so the focus starts on the bank.
        EXPECT_EQ(d.activeControl(), &d.FintBanco);
        d.grilla.setFocus();
        EXPECT_EQ(numeros(d.grilla), (std::vector<std::string>{"A1", "A3"})) << "class 2 when none is chosen";
        d.clickControl(d.SCMDCerrar);
    }
    // Stands in for the user while AbrirFormulario shows the dialog modally, so it has to be
    // registered before that call.
    host_.onModal("MFRMAyuCheques", [](ui::Form& f) {
        auto& d = static_cast<MFRMAyuCheques&>(f);
        d.grilla.setFocus();
        // No cheque class is preset this time, so all three cheques are listed and row 2 is A2.
        d.grilla.userClickCell(2, 4);
        d.clickControl(d.SCMDSeleccionar);
    });
    forms::Apertura a{s(), "MFRMAyuCheques"};
    a.propiedades = {{"FI_ClaseValor", db::Value::byte(2)}, {"Contexto", db::Value::byte(1)}};
    ASSERT_TRUE(forms::AbrirFormulario(a));
    // The result carries the chosen row number and the columns of that record by name, so the
    // caller needs no access to the dialog.
    EXPECT_EQ(a.resultado["selfila"].toInt32(), 2);
    EXPECT_EQ(a.resultado["DOC_NUMERODOC"].toText(), "A2");
    // Trimmed so that any padding around the stored bank code does not affect the comparison.
    EXPECT_EQ(os::Trim(a.resultado["DOC_EMISOR"].toText()), "7");
}

ORV_ON_BOTH_ENGINES(Cheques);

}  // namespace
