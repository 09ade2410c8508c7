// The portfolio multi-selection: the marks and what Seleccionar and "Sel. Todo" hand back (also to a
// caller that opens it by name), the click that brought the focus, a reload clearing the marks, the
// joins that leave out a document without its bank or currency, the delivered-by text under an
// origin, the due-date, state and currency inputs, and the value classes a bank account admits.
#include "forms/Aperturas.h"
#include "forms/Seleccion.h"
#include "lookups/IEMFRMSelCheques.h"
#include "tests/lookups/Ayudas.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

using lookups::IEMFRMSelCheques;

// The defaults describe a document that listar shows: class 2, state 1, origin 0, with a bank and
// a currency that exist, so a test names just what differs. Designated initializers must keep the
// order of these fields: .clase before .entregadoPor, and .vence last.
struct Cheque {
    std::string numero;
    std::string banco = "7";
    std::int16_t estado = 1, origen = 0, moneda = 1, clase = 2;
    // Null in either delivered field is stored by cheques() as a null column, not as empty text.
    const char* entregadoPor = nullptr;
    const char* entregadoA = nullptr;
    int vence = 1;  // day of December 2024
};

// Rows go in through admin while the windows work on the session s(), and a window reads its list
// when the grid takes the focus. Documents must therefore be stored before listar or
// grilla.setFocus().
class SelCheques : public ayudastest::Ayudas {
  protected:
    void SetUp() override {
        Ayudas::SetUp();
        // A skip in the base SetUp returns from that function but not from this one; without this
        // line the inserts would still run.
        if (IsSkipped()) return;
        clasesYBancos();
        admin->execute(
            "INSERT INTO IEMONEDAS (MON_CODIGO, MON_DENOMINACION, MON_TIPOUSO) VALUES (1, 'PESOS', 0), "
            "(2, 'DOLAR', 0)");
    }
    void cheques(const std::vector<Cheque>& cs) {
        for (const Cheque& c : cs)
            prueba::fila(*admin, "IEDOCUMENTOS",
                         {{"DOC_CLASEVALOR", c.clase},
                          {"DOC_EMISOR", c.banco},
                          {"DOC_NUMERODOC", c.numero},
                          {"DOC_ORIGENDOC", c.origen},
                          {"DOC_ESTADODOC", c.estado},
                          {"DOC_CLASEDOC", std::int16_t{0}},
                          {"DOC_FECHAEMISION", db::DateTime::date(2024, 11, 1)},
                          {"DOC_FECHAVENC", db::DateTime::date(2024, 12, c.vence)},
                          {"DOC_CODIGOMONEDA", c.moneda},
                          {"DOC_TOTALMONEDA", db::Value(*db::Currency::parse("1234.5"))},
                          {"DOC_ING_SUCURSAL", std::int16_t{1}},
                          {"DOC_ING_ENTREGADOPOR", c.entregadoPor ? db::Value(c.entregadoPor) : db::Value()},
                          {"DOC_SAL_ENTREGADOA", c.entregadoA ? db::Value(c.entregadoA) : db::Value()}});
    }
    // `n` portfolio cheques of bank 7 numbered "01", "02", ...
    void cartera(int n) {
        std::vector<Cheque> cs;
        for (int i = 1; i <= n; ++i) {
            char numero[12];
            // Two digits make text order agree with number order ("02" before "10"), so row f of
            // the list is the cheque numbered f, which the tests count on.
            std::snprintf(numero, sizeof numero, "%02d", i);
            cs.push_back({.numero = numero});
        }
        cheques(cs);
    }
    // Opened as the canje opens it (but on cheques: "Tipo" preset, so the grid is reached without
    // choosing one), and listed (the grid's focus).
    void listar(IEMFRMSelCheques& d) {
        // State 1 and origin 0 repeat the defaults of Cheque, so rows built without naming them
        // are listed.
        d.FI_ClaseValor = 2;
        d.origencheque = 0;
        d.parestado = 1;
        abrir(d);
        d.grilla.setFocus();
    }
    // Clicks on rows, after the click that brought the focus (on row 2, which it leaves unmarked).
    static void marcar(IEMFRMSelCheques& d, const std::vector<int>& filas) {
        // With filas {2, 5} the clicks are 2, 2, 5: the first is swallowed, the second marks row
        // 2, the third row 5. With an empty list nothing gets marked.
        d.grilla.userClickCell(2, 4);
        for (int f : filas) d.grilla.userClickCell(f, 4);
    }
    static std::vector<std::string> numeros(const ui::Grid& g) { return columna(g, 4, 1, g.maxRows()); }
    static std::vector<std::string> marcas(const ui::Grid& g) { return columna(g, 1, 1, g.maxRows()); }
};

TEST_P(SelCheques, MarkedRowsComeBackJoinedWithTheirDocuments) {
    cartera(8);
    // Registered before the opening, because AbrirFormulario returns after the window has closed.
    // The cast relies on the handler being tied to this form's name.
    host_.onModal("IEMFRMSelCheques", [](ui::Form& f) {
        auto& d = static_cast<IEMFRMSelCheques&>(f);
        d.grilla.setFocus();
        d.grilla.userClickCell(3, 4);  // the click that brought the focus: no mark
        EXPECT_EQ(d.grilla.text(3, 1), "");
        d.grilla.userClickCell(3, 4);
        d.grilla.userClickCell(7, 4);
        d.clickControl(d.SCMDSeleccionar);
    });
    forms::Apertura a{s(), "IEMFRMSelCheques"};
    a.propiedades = {{"FI_ClaseValor", db::Value::byte(2)},
                     {"paruen", db::Value(std::int16_t{0})},
                     {"clasecheque", db::Value(std::int16_t{-1})},
                     {"origencheque", db::Value(std::int16_t{0})},
                     {"parestado", db::Value::byte(1)}};
    ASSERT_TRUE(forms::AbrirFormulario(a));
    // The marked row numbers come joined by "²", and FilasElegidas splits them again. The columns
    // of a marked row come under "row.COLUMN", so "7.BCO_DENOMINACION" is the bank name joined to
    // row 7.
    EXPECT_EQ(a.resultado["filseleccionada"].toText(), "3²7");
    EXPECT_EQ(forms::FilasElegidas(a.resultado["filseleccionada"].toText()), (std::vector<int>{3, 7}));
    EXPECT_EQ(a.resultado["3.DOC_NUMERODOC"].toText(), "03");
    EXPECT_EQ(a.resultado["7.DOC_NUMERODOC"].toText(), "07");
    EXPECT_EQ(a.resultado["7.BCO_DENOMINACION"].toText(), "Banco de la Nación");
    EXPECT_EQ(a.resultado["7.MON_DENOMINACION"].toText(), "PESOS");
    EXPECT_EQ(a.resultado.count("4.DOC_NUMERODOC"), 0u);
}

TEST_P(SelCheques, SeleccionarTodoInvertsTheMarksAndNoMarkGivesNothing) {
    cartera(6);
    struct Caso {
        std::vector<int> marcadas;
        bool todo;
        const char* esperado;
    };
    const Caso casos[] = {{{}, false, ""}, {{2, 5}, true, "1²3²4²6"}, {{}, true, "1²2²3²4²5²6"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.esperado);
        IEMFRMSelCheques d(s());
        listar(d);
        d.grilla.userClickCell(1, 4);  // row 1 is marked, and the next click below it still swallowed
        d.grilla.userClickCell(1, 4);
        EXPECT_EQ(d.grilla.text(1, 1), "");
        marcar(d, c.marcadas);
        d.clickControl(c.todo ? d.ScmdSeleccionarTodo : d.SCMDSeleccionar);
        EXPECT_EQ(d.filseleccionada, c.esperado);
        EXPECT_FALSE(d.isVisible());
    }
    IEMFRMSelCheques d(s());
    listar(d);
    // A row is marked first, so the empty text must come from Salir and not from a list without
    // marks.
    marcar(d, {2});
    d.clickControl(d.SCMDSalir);
    EXPECT_EQ(d.filseleccionada, "") << "Salir hands back nothing";
}

TEST_P(SelCheques, ClickAndEnterToggleAndAReloadClearsTheMarks) {
    cartera(14);
    IEMFRMSelCheques d(s());
    listar(d);
    EXPECT_EQ(d.grilla.maxRows(), 14);
    EXPECT_EQ(d.grilla.visibleRows(), 12);
    d.grilla.userClickCell(4, 4);
    EXPECT_EQ(d.grilla.text(4, 1), "") << "the click that brought the focus";
    for (int f : {4, 4, 9}) d.grilla.userClickCell(f, 4);
    EXPECT_EQ(d.grilla.text(4, 1), "") << "a marked row clicked again is unmarked";
    EXPECT_EQ(d.grilla.text(9, 1), "x");
    d.pressKey(ui::keys::Return);
    EXPECT_EQ(d.grilla.text(9, 1), "") << "Enter toggles the active row";
    // Row 9 is marked again so that the scroll and the reload below have a mark to keep and to
    // lose.
    d.pressKey(ui::keys::Return);
    // Twelve rows are visible, so with row 3 on top the page runs from 3 to 14 and the last row
    // comes into view.
    d.grilla.userScroll(3, 1);
    EXPECT_EQ(d.grilla.text(14, 1), "") << "rows scrolled into view are written, marks kept";
    EXPECT_EQ(d.grilla.text(14, 4), "14");
    EXPECT_EQ(d.grilla.text(9, 1), "x");
    d.grilla.userDblClickCell(5, 4);
    EXPECT_EQ(d.filseleccionada, "");
    EXPECT_TRUE(d.isVisible()) << "a double click chooses nothing";
    // Away and back: listed again, no mark left.
    d.FtxtEntregado.setFocus();
    // Entering the grid reads the list again. Row 9 still carried its mark up to here, so fourteen
    // empty marks show that the reload dropped it.
    d.grilla.setFocus();
    EXPECT_EQ(marcas(d.grilla), std::vector<std::string>(14, ""));
    d.clickControl(d.SCMDSeleccionar);
    EXPECT_EQ(d.filseleccionada, "");
}

TEST_P(SelCheques, OnlyDocumentsWithTheirBankAndCurrencyAreListed) {
    // A and D pass. B names a bank and C a currency without a row to join, E is in state 3 while
    // the windows ask for state 1, and F is of class 10 instead of 2.
    cheques({{.numero = "A"},
             {.numero = "B", .banco = "99"},
             {.numero = "C", .moneda = 9},
             {.numero = "D", .banco = "11", .moneda = 2},
             {.numero = "E", .estado = 3},
             {.numero = "F", .clase = 10}});
    {
        // The canje's opening: no class preset, none chosen, and leaving "Tipo" empty is refused.
        IEMFRMSelCheques d(s());
        d.parestado = 1;
        abrir(d);
        EXPECT_EQ(d.McboClaseValor.listIndex(), -1);
        EXPECT_TRUE(d.McboClaseValor.enabled());
        EXPECT_EQ(d.activeControl(), &d.McboClaseValor);
        host_.expectMessage(ui::MsgIcon::Exclamation, "Dato Obligatorio", ui::MsgResult::OK,
                            "Mensaje de Validacion");
        d.pressKey(ui::keys::Tab);
        EXPECT_EQ(d.activeControl(), &d.McboClaseValor);
    }
    {
        // A preset class outside the list chooses none either: the list is of cheques.
        IEMFRMSelCheques d(s());
        d.FI_ClaseValor = 3;
        d.parestado = 1;
        abrir(d);
        EXPECT_EQ(d.McboClaseValor.listIndex(), -1);
        d.grilla.setFocus();
        EXPECT_EQ(numeros(d.grilla), (std::vector<std::string>{"A", "D"})) << "class 2 when none is chosen";
    }
    IEMFRMSelCheques d(s());
    listar(d);
    EXPECT_EQ(numeros(d.grilla), (std::vector<std::string>{"A", "D"}));
    // Row 2 is D, which differs from A in bank and currency, so these texts must come from its own
    // joined rows. The amount 1234.5 is shown with a thousands separator and two decimals.
    EXPECT_EQ(d.grilla.text(2, 2), "11");
    EXPECT_EQ(d.grilla.text(2, 3), "Banco Galicia");
    EXPECT_EQ(d.grilla.text(2, 5), "NORMAL");
    EXPECT_EQ(d.grilla.text(2, 6), "TERCEROS");
    EXPECT_EQ(d.grilla.text(2, 8), "DOLAR");
    EXPECT_EQ(d.grilla.text(2, 9), "1,234.50");
    EXPECT_EQ(d.grilla.text(2, 10), "01/12/2024");
    EXPECT_TRUE(d.SCMDSeleccionar.enabled());
    EXPECT_TRUE(d.ScmdSeleccionarTodo.enabled());

    IEMFRMSelCheques vacia(s());
    // A is of bank 7 but in currency 1, D in currency 2 but of bank 11. Asking for bank 7 and
    // currency 2 together leaves nothing, so both choosing buttons go off and the focus lands on
    // Salir.
    vacia.parmoneda = 2;
    vacia.codigobanco = 7;
    listar(vacia);
    EXPECT_EQ(vacia.grilla.maxRows(), 0);
    EXPECT_FALSE(vacia.SCMDSeleccionar.enabled());
    EXPECT_FALSE(vacia.ScmdSeleccionarTodo.enabled());
    EXPECT_EQ(vacia.activeControl(), &vacia.SCMDSalir);
}

TEST_P(SelCheques, DeliveredTextUnderAnOriginAndTheDueDateLimit) {
    cheques(
        {{.numero = "1", .entregadoPor = "ALVAREZ", .vence = 1},
         {.numero = "2", .entregadoPor = "O'BRIEN HNOS", .vence = 5},
         {.numero = "3", .entregadoPor = "BRIONES", .vence = 10},
         {.numero = "4", .origen = 1, .entregadoPor = "BRIAN", .entregadoA = "COOP. O'BRIEN", .vence = 15}});
    struct Caso {
        int origen;
        const char* texto;
        const char* hasta;  // ParFechaHasta
        std::vector<std::string> esperados;
    };
    // Under origin 0 the text is looked for anywhere in entregadoPor, ignoring case: "bri" finds
    // O'BRIEN HNOS and BRIONES, while BRIAN belongs to origin 1. Under origin 1 entregadoA is
    // searched instead. Without an origin the text has no effect and all four are listed. The date
    // limit includes its own day: up to 05/12 keeps the cheques due on the 1st and the 5th.
    const Caso casos[] = {
        {0, "bri", "", {"2", "3"}},
        {0, "o'b", "", {"2"}},
        {1, "o'b", "", {"4"}},
        {-1, "bri", "", {"1", "2", "3", "4"}},
        {-1, "", "05122024", {"1", "2"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.texto) + "/" + std::to_string(c.origen) + "/" + c.hasta);
        IEMFRMSelCheques d(s());
        d.FI_ClaseValor = 2;
        d.ParFechaHasta = c.hasta;
        abrir(d);
        // With -1 the combo is left as it opened, with no origin chosen. listar is not used here
        // because it would preset origin 0.
        if (c.origen >= 0) d.McboOrigenCheque.setListIndex(d.McboOrigenCheque.findItemData(c.origen));
        d.FtxtEntregado.setText(c.texto);
        d.grilla.setFocus();
        EXPECT_EQ(numeros(d.grilla), c.esperados);
        // A limit given by the caller, as digits without separators, appears in the date field and
        // cannot be edited.
        if (*c.hasta) {
            EXPECT_EQ(d.FmskFechaHasta.text(), "05/12/2024");
            EXPECT_FALSE(d.FmskFechaHasta.enabled());
        }
        if (c.origen == 1) {
            EXPECT_EQ(d.grilla.text(1, 11), "COOP. O'BRIEN") << "whom an own one went to";
        }
    }
}

TEST_P(SelCheques, TheReceivingAccountsClassLimitsTheValueClass) {
    // The first argument is the class of the receiving account, the second that of the value.
    // Account class 11 takes value class 11 and refuses 2, which is the pair the window is put
    // through below.
    EXPECT_TRUE(lookups::ClaseValorAdmitida(0, 2));
    EXPECT_TRUE(lookups::ClaseValorAdmitida(1, 12));
    EXPECT_FALSE(lookups::ClaseValorAdmitida(2, 4));
    EXPECT_TRUE(lookups::ClaseValorAdmitida(11, 11));
    EXPECT_FALSE(lookups::ClaseValorAdmitida(11, 2));
    EXPECT_FALSE(lookups::ClaseValorAdmitida(12, 11));
    EXPECT_FALSE(lookups::ClaseValorAdmitida(90, 2));
    EXPECT_TRUE(lookups::ClaseValorAdmitida(7, 10));

    cheques({{.numero = "1"}, {.numero = "2", .clase = 11}});
    IEMFRMSelCheques d(s());
    d.FB_clasecuentaBCT = 11;
    abrir(d);
    d.McboClaseValor.setFocus();
    d.McboClaseValor.setListIndex(d.McboClaseValor.findItemData(2));
    host_.expectMessage(ui::MsgIcon::Exclamation, "Valor no Permitido", ui::MsgResult::OK,
                        "Mensaje de Validacion");
    d.pressKey(ui::keys::Tab);
    EXPECT_EQ(d.activeControl(), &d.McboClaseValor);
    // The refusal leaves the user on the combo. With an admitted class chosen the grid can be
    // entered, and it lists the class 11 document alone.
    d.McboClaseValor.setListIndex(d.McboClaseValor.findItemData(11));
    d.grilla.setFocus();
    EXPECT_EQ(numeros(d.grilla), std::vector<std::string>{"2"});
}

ORV_ON_BOTH_ENGINES(SelCheques);

}  // namespace
