// Currencies and rates of the treasury library on both engines: the rate of a date, the dollar
// amount of a local amount (half to even through four decimals), the currency mode of a UEN, the
// currency a stored entry is shown in, the per-currency totals of a document, and the seams of the
// shared business library plugged with them.
#include "business/journal/Asientos.h"
#include "data/config/ErrorEjecucion.h"
#include "platform/ui/Control.h"
#include "platform/ui/Form.h"
#include "platform/ui/TestHost.h"
#include "tests/treasury/Tesoreria.h"
#include "treasury/library/Monedas.h"

#include <vector>

namespace {

using namespace tesoreriatest;
using db::DateTime;

// Every test here starts from the same three currencies, 1, 2 and 5, and stores its own rates,
// options and documents on top. The gaps at 3 and 4 matter: tests use 3 as a currency with no
// rate, and later fill both codes to probe the name search.
class Monedas : public BaseTesoreria {
  protected:
    void SetUp() override {
        BaseTesoreria::SetUp();
        // A skip raised in the base SetUp only returns from that function, so without this check
        // the insert below would still run for a skipped test.
        if (IsSkipped()) return;
        admin->execute(
            "INSERT INTO IEMONEDAS (MON_CODIGO, MON_DENOMINACION, MON_SIGLA) VALUES (1, 'Pesos', '$'), (2, "
            "'Dólares', 'US$'), (5, 'Reales', 'R$')");
    }
    // Dollars on 10/12 and 15/12 (no buying rate on the 15th), reales at 0 on 01/12.
    void cambiosDeDiciembre() {
        // The two dollar rows differ in their last argument: the 10th has a buying rate, the 15th
        // has none. That lets a test tell "newest row" from "newest row that has a buying rate".
        cambio(2, DateTime::date(2024, 12, 10), db::Value(pesos("1000.5")), db::Value(pesos("990")));
        cambio(2, DateTime::date(2024, 12, 15), db::Value(pesos("1010.25")));
        cambio(5, DateTime::date(2024, 12, 1), db::Value(pesos("0")), db::Value(pesos("0")));
    }
};

TEST_P(Monedas, TheRateOfADateIsTheNewestOnOrBeforeIt) {
    cambiosDeDiciembre();
    struct Caso {
        std::int16_t moneda;
        const char* fecha;
        const char* tipo;
        const char* esperado;
    };
    // With no date the newest rate counts, 1010.25. A date before the first row, an unreadable
    // date and a currency without rows all give 1, while a stored 0 for currency 5 is returned as
    // 0. "C" takes the buying rate of the row the date selects: on 20/12 that row is the 15th,
    // which has none, so the result is 1 and not the 990 of the 10th. A lowercase "c" is not
    // recognised and yields the ordinary rate.
    const Caso casos[] = {
        {2, "20241212", "", "1000.5"},  {2, "20241220", "", "1010.25"}, {2, "20241209", "", "1"},
        {2, "20241210", "", "1000.5"},  {2, "20241215", "", "1010.25"}, {2, "", "", "1010.25"},
        {2, "20241212", "C", "990"},    {2, "20241220", "C", "1"},      {2, "", "C", "1"},
        {2, "20241212", "c", "1000.5"}, {5, "20241205", "", "0"},       {3, "20241212", "", "1"},
        {2, "2024-13-45", "", "1"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(treasury::ObtenerCotizacionMoneda(s(), c.moneda, c.fecha, c.tipo), pesos(c.esperado))
            << c.moneda << " " << c.fecha << " " << c.tipo;
    // The day variant wants a row of exactly that date and answers zero, not 1, when there is
    // none, so its callers can tell a missing rate from a rate of 1.
    EXPECT_EQ(treasury::ObtenerCotizacionMonedaDia(s(), 2, "20241210"), pesos("1000.5"));
    EXPECT_EQ(treasury::ObtenerCotizacionMonedaDia(s(), 2, "20241212"), db::Currency{});
    EXPECT_EQ(treasury::ObtenerCotizacionMonedaDia(s(), 2, ""), db::Currency{});
    // Without a connection the lookup still answers 1 instead of failing. This stays last because
    // the session can query nothing afterwards.
    s().conexion.reset();
    EXPECT_EQ(treasury::ObtenerCotizacionMoneda(s(), 2, "20241212", ""), pesos("1"));
}

TEST_P(Monedas, DollarAmountsAreRoundedHalfToEvenThroughFourDecimals) {
    cargarParametros();
    // Each rate holds from the first of its month, so a case picks its divisor by its date:
    // November 3, October 8, September 0, and January falls before all of them.
    cambio(2, DateTime::date(2024, 11, 1), db::Value(pesos("3")));
    cambio(2, DateTime::date(2024, 10, 1), db::Value(pesos("8")));
    cambio(2, DateTime::date(2024, 9, 1), db::Value(pesos("0")));
    struct Caso {
        const char* nombre;
        std::int16_t moneda;
        const char* cambioDocumento;
        const char* local;
        DateTime fecha;
        const char* cambio;
        const char* dolares;
    };
    // 1 / 8 = 0.125 sits exactly between two cents and goes to the even 0.12, while 3 / 8 = 0.375
    // goes to 0.38. For currency 5 the document's own 40 is ignored and the dollar's 3 is used: 30
    // / 3 = 10. A document in dollars divides by its own rate, 1000 / 350 = 2.857, so 2.86. When
    // that rate is 0 it counts as 1 and the stored 3 is not consulted, or 7.00 would become 2.33.
    const Caso casos[] = {
        {"pesos at 3", 1, "0", "1000.00", DateTime::date(2024, 11, 5), "3", "333.33"},
        {"0.125 goes to the even cent", 1, "0", "1.00", DateTime::date(2024, 10, 5), "8", "0.12"},
        {"and below zero too", 1, "0", "-1.00", DateTime::date(2024, 10, 5), "8", "-0.12"},
        {"0.375 goes up", 1, "0", "3.00", DateTime::date(2024, 10, 5), "8", "0.38"},
        {"a stored 0 counts as 1", 1, "0", "1000.00", DateTime::date(2024, 9, 5), "1", "1000"},
        {"no rate counts as 1", 1, "0", "10.00", DateTime::date(2024, 1, 5), "1", "10"},
        {"another currency takes the dollar's rate", 5, "40", "30.00", DateTime::date(2024, 11, 5), "3",
         "10"},
        {"a document in dollars keeps its own rate", 2, "350", "1000.00", DateTime::date(2024, 11, 5), "350",
         "2.86"},
        {"a document in dollars at 0", 2, "0", "7.00", DateTime::date(2024, 11, 5), "1", "7"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        db::Currency cambio, dolares;
        EXPECT_TRUE(treasury::CalcularImporteEnDolares(s(), c.moneda, pesos(c.cambioDocumento),
                                                       pesos(c.local), c.fecha, cambio, dolares));
        EXPECT_EQ(cambio, pesos(c.cambio));
        EXPECT_EQ(dolares, pesos(c.dolares));
    }
}

TEST_P(Monedas, TheJournalEntryEngineGetsItsDollarsAndTheFormsTheirRatesThroughThePluggedSeams) {
    cargarParametros({{"PAR_CTB_FINEJERCICIO", db::Value("0630")}});
    admin->execute("INSERT INTO IEEMPRESA (EMP_NOMBRE, EMP_CODSUCURSAL) VALUES ('Acopios', 4)");
    // The company row has to be in the session before the accounting parameters are built from it:
    // the branch code 4 expected below comes from this record.
    s().GLO_RsEmpresa = s().conexion->query("SELECT * FROM IEEMPRESA");
    cambio(2, DateTime::date(2024, 11, 1), db::Value(pesos("3")));
    s().GLO_MonedaAsientos = "2";

    business::LAPL_NORAX motor(s(), treasury::ParametrosContablesSesion(s()));
    EXPECT_EQ(motor.parametros().PAR_CTB_FINEJERCICIO, "0630");
    EXPECT_EQ(motor.parametros().EMP_CODSUCURSAL, 4);
    std::vector<business::RenglonAsiento> renglones(2);
    renglones[0].ASD_TOTAL = pesos("1000");
    renglones[1].ASD_TOTAL = pesos("1");
    // No rate is stored for 20/11, so the one of 01/11 applies and both lines are turned into
    // dollars at 3: 1000 / 3 = 333.33 and 1 / 3 = 0.33. Each line is rounded by itself.
    ASSERT_TRUE(motor.AsignarMonedaRenglones("2", "FC", "FCA", DateTime::date(2024, 11, 20), 1, pesos("1"),
                                             renglones));
    EXPECT_EQ(renglones[0].ASD_CODIGOMONEDA, 2);
    EXPECT_EQ(renglones[0].ASD_CAMBIOMONEDA, pesos("3"));
    EXPECT_EQ(renglones[0].ASD_TOTALMONEDA, pesos("333.33"));
    EXPECT_EQ(renglones[1].ASD_TOTALMONEDA, pesos("0.33"));

    // Option 56 is what makes the dollar the default currency of the context, so it is stored
    // before the context is built.
    prueba::opcion(*admin, 1, 56, "2");
    ui::Form form(host(), "MFRMPrueba");
    ui::StatusBar sb(form, "sb");
    sb.setPanelCount(3);
    business::ContextoMonedas ctx = treasury::ContextoMonedasSesion(s(), &sb);
    EXPECT_EQ(ctx.monedaPesos, 1);
    EXPECT_EQ(ctx.monedaDolares, 2);
    EXPECT_EQ(ctx.monedaPorDefecto, 2);
    // The text shows the date asked for, 05/11, although the rate found is that of 01/11. The
    // symbol is the MON_SIGLA stored in SetUp, and the rate is written with four decimals.
    EXPECT_EQ(business::MostrarCotizacion(ctx, true, 2, DateTime::date(2024, 11, 5)),
              " Cotiz. US$ (05/11/2024) = 3.0000");
}

TEST_P(Monedas, NamesOfCurrencies) {
    cargarParametros();
    EXPECT_EQ(treasury::ObtenerDenominacionMoneda(s(), 2), "Dólares");
    EXPECT_EQ(treasury::ObtenerDenominacionMoneda(s(), 9), "");
    struct Caso {
        const char* texto;
        std::int16_t moneda;
    };
    // A currency matches when its name appears inside the text, with case respected, so "dólares"
    // finds nothing and falls back to 1. When two names appear, the lower code wins: "Reales y
    // Dólares" gives 2, not 5.
    const Caso casos[] = {{"Pago en Dólares", 2}, {"Reales y Dólares", 2},
                          {"Reales", 5},          {"dólares", 1},
                          {"Euros", 1},           {"", 1}};
    for (const Caso& c : casos)
        EXPECT_EQ(treasury::ObtenerMonedaPorDenominacion(s(), c.texto), c.moneda) << c.texto;
    // A currency without a name is in every text; one whose name is null ends the search.
    admin->execute("INSERT INTO IEMONEDAS (MON_CODIGO, MON_DENOMINACION) VALUES (4, ''), (3, NULL)");
    // Codes are tried in ascending order, so 2 matches before the null name of 3 is reached.
    // "Reales" would need 5, but the search ends at 3 and answers 1.
    EXPECT_EQ(treasury::ObtenerMonedaPorDenominacion(s(), "en Dólares"), 2);
    EXPECT_EQ(treasury::ObtenerMonedaPorDenominacion(s(), "Reales"), 1);
    admin->execute("DELETE FROM IEMONEDAS WHERE MON_CODIGO = 3");
    // With 3 gone the search reaches 4, whose empty name is found in any non-empty text, so 5 is
    // never tried. An empty text still gives 1.
    EXPECT_EQ(treasury::ObtenerMonedaPorDenominacion(s(), "Reales"), 4);
    EXPECT_EQ(treasury::ObtenerMonedaPorDenominacion(s(), ""), 1);
}

TEST_P(Monedas, TheCurrencyModeOfAUenFallsBackToTheCentralBranchsOption140) {
    admin->execute("INSERT INTO IEEMPRESA (EMP_NOMBRE, EMP_CODSUCURSAL) VALUES ('Acopios', 1)");
    struct Caso {
        const char* nombre;
        const char* propia;   // option 140 of UEN 2 (nullptr: none)
        const char* central;  // option 140 of the central branch 1
        std::int16_t uen;
        const char* esperado;
    };
    // A UEN's own option decides unless it is absent or "1"; both of those defer to the central
    // branch. So "1" cannot be used to hold a UEN on mode 1 while the central branch has "2". If
    // the central branch has no option either, the mode is "1".
    const Caso casos[] = {
        {"its own 2, whatever the central branch says", "2", nullptr, 2, "2"},
        {"1: the central branch's", "1", "2", 2, "2"},
        {"none: the central branch's", nullptr, "2", 2, "2"},
        {"the central branch itself, none", nullptr, nullptr, 1, "1"},
        {"another mode of its own", "3", "2", 2, "3"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Options left from the previous case would answer for the ones this case means to be
        // absent.
        admin->execute("DELETE FROM PARAMETROSCOMPORTAMIENTO");
        if (c.propia) prueba::opcion(*admin, 2, 140, c.propia);
        if (c.central) prueba::opcion(*admin, 1, 140, c.central);
        s().GLO_RsEmpresa = s().conexion->query("SELECT * FROM IEEMPRESA");
        EXPECT_EQ(treasury::ObtenerModoMonedaAsientos(s(), c.uen), c.esperado);
    }
    // Without the company row there is no central branch to ask.
    admin->execute("DELETE FROM PARAMETROSCOMPORTAMIENTO");
    prueba::opcion(*admin, 1, 140, "2");
    EXPECT_EQ(treasury::ObtenerModoMonedaAsientos(s(), 2), "2");
    // The central branch's option is still stored as "2", but its code is known only through the
    // company record, so an empty record gives "1".
    s().GLO_RsEmpresa = db::RecordSet();
    EXPECT_EQ(treasury::ObtenerModoMonedaAsientos(s(), 2), "1");
}

TEST_P(Monedas, TheCurrencyOfAStoredEntry) {
    cargarParametros();
    cambio(2, DateTime::date(2024, 11, 1), db::Value(pesos("3")));
    // A newer rate of 0 hides the 3 of 01/11 from any document dated 20/11 or later; entry 9
    // relies on it.
    cambio(2, DateTime::date(2024, 11, 20), db::Value(pesos("0")));
    // Stores an entry of branch 1 with its lines, each a currency and a rate, numbered from 1. A
    // carátula of 0 means the entry belongs to none.
    auto asiento = [&](std::int32_t numero, const char* importe, std::int32_t caratula,
                       std::vector<std::pair<int, const char*>> lineas) {
        admin->execute(
            "INSERT INTO IECTBASIENTO (ASE_SUCURSAL, ASE_NUMEROASIENTOINT, ASE_IMPORTE, ASE_CARATULA) VALUES "
            "(1, "
            "?, ?, ?)",
            {db::Value(numero), db::Value(pesos(importe)), db::Value(caratula)});
        int secuencia = 0;
        for (auto [moneda, cambio] : lineas)
            admin->execute(
                "INSERT INTO IECTBASIENTODET (ASD_SUCURSAL, ASD_NUMEROASIENTOINT, ASD_NROSECUENCIA, "
                "ASD_CODIGOMONEDA, ASD_CAMBIOMONEDA) VALUES (1, ?, ?, ?, ?)",
                {db::Value(numero), db::Value(++secuencia), db::Value(static_cast<std::int16_t>(moneda)),
                 db::Value(pesos(cambio))});
    };
    // Carátula 50 is in dollars with its own rate. The other three are in pesos and differ only in
    // date, which selects the dollar rate: 3 for 51, none yet for 52, and the stored 0 for 53.
    admin->execute(
        "INSERT INTO IECARATULAS (CAR_SUCURSAL, CAR_CARATULA, CAR_MONEDA, CAR_CAMBIO, CAR_FECHAMOVIMIENTO) "
        "VALUES "
        "(1, 50, 2, 350, '2024-11-05'), (1, 51, 1, 1, '2024-11-05'), (1, 52, 1, 1, '2024-10-05'), "
        "(1, 53, 1, 1, '2024-11-25')");
    asiento(1, "100", 0, {{1, "1"}, {1, "1"}});
    asiento(2, "0", 0, {{2, "360"}, {1, "1"}});
    asiento(3, "100", 50, {{2, "360"}});
    asiento(4, "100", 0, {{2, "360"}, {2, "355"}, {1, "1"}});
    asiento(5, "100", 0, {{2, "360"}, {7, "5"}});
    asiento(6, "100", 51, {{2, "360"}});
    asiento(7, "100", 52, {{2, "360"}});
    asiento(8, "100", 0, {});
    asiento(9, "100", 53, {{2, "360"}});
    struct Caso {
        const char* nombre;
        std::int32_t numero;
        std::int16_t resultado, moneda;
        const char* cambio;
    };
    // The result is 1 for local, 2 for dollar lines with a zero amount and 3 for dollar lines with
    // an amount. A carátula outranks the lines: entry 3 has a line at 360 but takes the 350 of
    // carátula 50, and entry 6 takes the 3 of its date. Only without a carátula do the lines
    // decide, by their highest rate, 360 over 355. In entry 5 the line in currency 7 makes the
    // whole entry count as local despite its dollar line.
    const Caso casos[] = {
        {"local lines only", 1, 1, 1, "1"},
        {"dollar lines, no amount", 2, 2, 2, "0"},
        {"dollar lines, a carátula in dollars", 3, 3, 2, "350"},
        {"dollar lines: the highest rate", 4, 3, 2, "360"},
        {"a currency above the dollar", 5, 1, 1, "1"},
        {"a carátula in pesos: the dollar of its date", 6, 3, 2, "3"},
        {"a carátula in pesos before any rate", 7, 3, 2, "1"},
        {"a carátula in pesos whose dollar rate is stored as 0", 9, 3, 2, "1"},
        {"no lines", 8, 1, 1, "1"},
        {"no entry", 99, 1, 1, "1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Starting from -1, which is no currency, shows that the call sets the output even when
        // there is no entry.
        std::int16_t moneda = -1;
        db::Currency cambio;
        EXPECT_EQ(treasury::ObtenerMonedaAsiento(s(), 1, c.numero, moneda, cambio), c.resultado);
        EXPECT_EQ(moneda, c.moneda);
        EXPECT_EQ(cambio, pesos(c.cambio));
    }
}

TEST_P(Monedas, TheRateACaratulaUsed) {
    admin->execute(
        "INSERT INTO IECARATULASCAMBIOS (CCB_SUCURSAL, CCB_CARATULA, CCB_MONEDA, CCB_CAMBIO) VALUES (1, 50, "
        "2, "
        "350.5), (1, 50, 5, NULL)");
    // A null rate and a missing row both read as 1, so a caller can divide by the result in either
    // case.
    EXPECT_EQ(treasury::ObtenerCambioCaratula(s(), 1, 50, 2), pesos("350.5"));
    EXPECT_EQ(treasury::ObtenerCambioCaratula(s(), 1, 50, 5), pesos("1"));
    EXPECT_EQ(treasury::ObtenerCambioCaratula(s(), 1, 51, 2), pesos("1"));
}

// The TEST_P bodies above run only once their suite is instantiated. The tests below use TEST_F
// and need no engine.
ORV_ON_BOTH_ENGINES(Monedas);

// ---- the per-currency totals (no database)

class Acumulados : public ::testing::Test {
  protected:
    // Walks 1 to the count, both ends included, since slot 0 holds no currency.
    std::vector<std::int16_t> monedas() const {
        std::vector<std::int16_t> v;
        for (int i = 1; i <= s_.GLO_CantAcumuladosMoneda; ++i) v.push_back(s_.GLO_AcumuladosMoneda[i].Moneda);
        return v;
    }
    // Throws when the currency has no entry, which fails the test instead of reading a wrong slot.
    // Use the reference before accumulating again: a higher currency is inserted ahead, and the
    // slot may then hold another one.
    const data::AcumuladoMonedaDifCambio& de(std::int16_t moneda) const {
        for (int i = 1; i <= s_.GLO_CantAcumuladosMoneda; ++i)
            if (s_.GLO_AcumuladosMoneda[i].Moneda == moneda) return s_.GLO_AcumuladosMoneda[i];
        throw std::out_of_range("no entry");
    }
    ui::TestHost host_;
    // Must stay declared after the host, because members are built in declaration order and the
    // session is constructed from it.
    data::Session s_{host_};
};

TEST_F(Acumulados, EntriesStayOrderedByCurrencyHighestFirstNumberedFromOne) {
    treasury::vaciarAcumuladosMoneda(s_);
    // Currency 5 comes twice, and 7 is placed ahead of it in between, so the second amount must
    // find its entry by code and not by a remembered position. Only the first element spells out
    // its type; the others convert to it.
    for (auto [moneda, enMoneda, local] :
         {std::tuple{1, "100", "100"}, {5, "10", "25"}, {2, "3", "1000"}, {7, "4", "10"}, {5, "2", "5"}})
        treasury::AcumularAplicacionMoneda(s_, static_cast<std::int16_t>(moneda), pesos(enMoneda),
                                           pesos(local), "D", "H");
    EXPECT_EQ(monedas(), (std::vector<std::int16_t>{7, 5, 2, 1}));
    EXPECT_EQ(s_.GLO_AcumuladosMoneda.size(), 5u);  // entry 0 is never used
    EXPECT_EQ(de(5).TotalMoneda, pesos("12"));
    EXPECT_EQ(de(5).TotalLocal, pesos("30"));
    // The average is total local over total in currency, not a mean of the rates: 30 / 12 = 2.5
    // for currency 5. For currency 2, 1000 / 3 is kept to four decimals.
    EXPECT_EQ(de(5).CambioPromedio, pesos("2.5"));
    EXPECT_EQ(de(2).CambioPromedio, pesos("333.3333"));
    EXPECT_EQ(de(7).AplicadoMoneda, db::Currency{});
    EXPECT_EQ(de(1).Afectacion, "D");
    treasury::vaciarAcumuladosMoneda(s_);
    EXPECT_EQ(s_.GLO_CantAcumuladosMoneda, 0);
    EXPECT_TRUE(monedas().empty());
}

TEST_F(Acumulados, TheSidesDecideTheSignAndTheDocumentsSideIsKept) {
    struct Caso {
        const char* documento;
        const char* renglon;
        const char* total;
    };
    // The amount is subtracted only when both sides are equal and are "D" or "H". Equal sides of
    // another value, such as "X" or empty, still add. The entry keeps the document's side as
    // given, even an unknown one.
    const Caso casos[] = {
        {"H", "H", "-10"}, {"D", "D", "-10"}, {"H", "D", "10"}, {"", "", "10"}, {"X", "X", "10"}};
    for (const Caso& c : casos) {
        // Without emptying first, each case would add to the total of the one before.
        treasury::vaciarAcumuladosMoneda(s_);
        treasury::AcumularAplicacionMoneda(s_, 2, pesos("10"), pesos("10"), c.documento, c.renglon);
        EXPECT_EQ(de(2).TotalMoneda, pesos(c.total)) << c.documento << c.renglon;
        EXPECT_EQ(de(2).TotalLocal, pesos(c.total)) << c.documento << c.renglon;
        EXPECT_EQ(de(2).Afectacion, c.documento);
    }
}

TEST_F(Acumulados, TotalsBackAtZeroLeaveNoAverageRateAndAnOverflowChangesNothing) {
    treasury::vaciarAcumuladosMoneda(s_);
    treasury::AcumularAplicacionMoneda(s_, 2, pesos("3"), pesos("1000"), "D", "H");
    // Same sides now, so this takes back exactly what the previous call added. With nothing left
    // in the currency there is no divisor, and the average becomes 0 instead of raising an error.
    treasury::AcumularAplicacionMoneda(s_, 2, pesos("3"), pesos("1000"), "D", "D");
    EXPECT_EQ(de(2).TotalMoneda, db::Currency{});
    EXPECT_EQ(de(2).CambioPromedio, db::Currency{});
    // Local money alone, 5 against 0 in the currency, still leaves no divisor. The 5 stays in the
    // local total and shows up in the last check.
    treasury::AcumularAplicacionMoneda(s_, 2, pesos("0"), pesos("5"), "D", "H");
    EXPECT_EQ(de(2).CambioPromedio, db::Currency{});  // still nothing in the currency

    // This one fits, giving 900000000000005 in local money. Adding the same amount again would
    // pass what the type can hold.
    treasury::AcumularAplicacionMoneda(s_, 2, pesos("2"), pesos("900000000000000"), "D", "H");
    try {
        treasury::AcumularAplicacionMoneda(s_, 2, pesos("1"), pesos("900000000000000"), "D", "H");
        FAIL() << "no overflow";
    } catch (const config::ErrorEjecucion& e) {
        EXPECT_EQ(e.numero(), config::kErrorDesbordamiento);
    }
    // The currency total would be 3 if it had been stored before the local sum overflowed. Both
    // sums must succeed before either is written, so a failed call leaves the entry as it was.
    EXPECT_EQ(de(2).TotalMoneda, pesos("2"));
    EXPECT_EQ(de(2).TotalLocal, pesos("900000000000005"));
}

}  // namespace
