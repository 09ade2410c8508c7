/*
 * Checks the treasury date library in two layers. The plain tests call functions that need no
 * session: day and month names, counts over a range of dates, and the digits of a text. The
 * parameterised ones go through a session and a database: each fixture first writes the holiday,
 * option or carátula rows through the admin connection, then calls the library on the session and
 * compares the date or the verdict it returns.
 */
#include "tests/treasury/Tesoreria.h"
#include "treasury/library/Fechas.h"

#include <string>

namespace {

using namespace treasury;

// Year, month, day. The tests write impossible dates, such as 30/02/2024, directly as
// db::DateTime{...} instead of through this helper.
db::DateTime dia(int a, int m, int d) {
    return db::DateTime::date(a, m, d);
}

TEST(FechasNombres, DaysAndMonthsInSpanish) {
    // The three tables have 14 entries so that index 0 and index 13 stand for numbers out of
    // range, which must give an empty text. The loop's bounds and the tables' length have to
    // change together.
    const char* meses[] = {"",      "Enero",  "Febrero",    "Marzo",   "Abril",     "Mayo",      "Junio",
                           "Julio", "Agosto", "Septiembre", "Octubre", "Noviembre", "Diciembre", ""};
    const char* abreviados[] = {"",    "ENE", "FEB", "MAR", "ABR", "MAY", "JUN",
                                "JUL", "AGO", "SEP", "OCT", "NOV", "DIC", ""};
    // Days are numbered from Sunday = 1, so 3 is MAR here (martes) while the month table gives MAR
    // for March. From 8 on there is no day.
    const char* dias[] = {"", "DOM", "LUN", "MAR", "MIE", "JUE", "VIE", "SAB", "", "", "", "", "", ""};
    for (std::int16_t n = 0; n <= 13; ++n) {
        EXPECT_EQ(ObtenerNombreMes(n), meses[n]) << n;
        EXPECT_EQ(ObtenerAbreviaturaMes(n), abreviados[n]) << n;
        EXPECT_EQ(ObtenerAbreviaturaDia(n), dias[n]) << n;
    }
    EXPECT_EQ(ObtenerNombreMes(-1), "");

    // 24/03/2024 was a Sunday; the serial day 0, 30/12/1899, a Saturday.
    const char* nombres[] = {"Domingo", "Lunes", "Martes", "Miércoles", "Jueves", "Viernes", "Sábado"};
    // 24 + i runs from Sunday 24 to Saturday 30, so it never leaves March, and the expected number
    // is i + 1.
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(ObtenerNombreDia(dia(2024, 3, 24 + i)), nombres[i]) << i;
        EXPECT_EQ(diaDeLaSemana(dia(2024, 3, 24 + i)), i + 1) << i;
    }
    EXPECT_EQ(ObtenerNombreDia(dia(1899, 12, 30)), "Sábado");
    EXPECT_EQ(ObtenerNombreDia(db::DateTime{2024, 2, 30}), "");
}

TEST(FechasConteos, WeekdaysHalfMonthsAndMonthsOfARange) {
    // 25/03 to 31/03 is one whole week, Monday to Sunday, so every day number is found exactly
    // once. With the ends reversed the count is 0, not negative.
    for (std::uint8_t d = 1; d <= 7; ++d) {
        EXPECT_EQ(ContarDiasSemana(dia(2024, 3, 25), dia(2024, 3, 31), d), 1) << int(d);
        EXPECT_EQ(ContarDiasSemana(dia(2024, 3, 31), dia(2024, 3, 25), d), 0) << int(d);
    }
    // 366 days are 52 weeks and 2 days, so the Monday and the Tuesday that open the year come 53
    // times.
    EXPECT_EQ(ContarDiasSemana(dia(2024, 1, 1), dia(2024, 12, 31), 2), 53);  // 2024 began on a Monday
    EXPECT_EQ(ContarDiasSemana(dia(2024, 3, 25), dia(2024, 3, 25), 2), 1);
    EXPECT_EQ(ContarDiasSemana(dia(2024, 3, 25), dia(2024, 3, 31), 8), 0);

    // The counts are of calendar halves (1 to 15, 16 to month end) and months touched, not of
    // elapsed time: 31/01 to 01/02 is one day apart yet gives 2 and 2, while 01/03 to 15/03 gives
    // 1 and 1. A reversed range gives 0.
    struct {
        db::DateTime desde, hasta;
        int quincenas, meses;
    } casos[] = {
        {dia(2024, 3, 10), dia(2024, 3, 20), 2, 1},
        {dia(2024, 1, 31), dia(2024, 2, 1), 2, 2},
        {dia(2024, 3, 1), dia(2024, 3, 15), 1, 1},
        {dia(2024, 3, 16), dia(2024, 3, 31), 1, 1},
        {dia(2024, 3, 15), dia(2024, 3, 16), 2, 1},
        {dia(2024, 2, 16), dia(2024, 3, 1), 2, 2},  // the 29th of February ends its half-month
        {dia(2024, 1, 1), dia(2024, 12, 31), 24, 12},
        {dia(2023, 12, 31), dia(2024, 1, 1), 2, 2},
        {dia(2024, 3, 20), dia(2024, 3, 10), 0, 0},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(ContarQuincenas(c.desde, c.hasta), c.quincenas) << c.desde.iso() << " " << c.hasta.iso();
        EXPECT_EQ(ContarMeses(c.desde, c.hasta), c.meses) << c.desde.iso() << " " << c.hasta.iso();
    }
    EXPECT_EQ(ContarMeses(db::DateTime{2024, 13, 1}, dia(2024, 12, 31)), 0);
}

TEST(FechasTexto, TheDigitsOfAText) {
    EXPECT_EQ(ExtraerDigitos("20-12345678-9"), "20123456789");
    EXPECT_EQ(ExtraerDigitos("Nº 0012 / A"), "0012");
    EXPECT_EQ(ExtraerDigitos("sin números"), "");
    EXPECT_EQ(ExtraerDigitos(""), "");
}

// A calendar where the company works on Saturdays and lists Sundays, with a company holiday on
// Friday 22/03/2024 (everyone else works) and a general holiday on Thursday 28/03/2024.
class DiasHabiles : public tesoreriatest::BaseTesoreria {
  protected:
    // A skip raised in the base SetUp returns only from that function, so the check is repeated
    // here before any row is written.
    void SetUp() override {
        BaseTesoreria::SetUp();
        if (IsSkipped()) return;
        for (int d : {17, 24, 31}) noLaborable(dia(2024, 3, d), "S", "S");
        noLaborable(dia(2024, 3, 22), "S", "N");
        noLaborable(dia(2024, 3, 28), "S", "S");
    }
    // The flags are db::Value rather than text so that a test can also store a null.
    void noLaborable(db::DateTime fecha, const db::Value& empresa, const db::Value& resto) {
        prueba::fila(*admin, "IEDIANOLABORABLE",
                     {{"DNL_FECHA", fecha}, {"DNL_FERIADOEMPRESA", empresa}, {"DNL_FERIADORESTO", resto}});
    }
};

// With n = 0 the date stays or moves forward to the first working day. Otherwise the start is not
// counted: from 26/03 with n = 3, the 27th is 1, the 28th is skipped, the 29th is 2 and the 30th
// is 3. In mode 2 one holiday flag is enough to skip a day, as 22/03 shows.
TEST_P(DiasHabiles, CountsWorkingDaysInEachHolidayMode) {
    struct {
        db::DateTime desde;
        std::uint8_t modo;
        std::int32_t n;
        db::DateTime esperado;
    } casos[] = {
        {dia(2024, 3, 20), 0, 0, dia(2024, 3, 20)},   // a working day stays
        {dia(2024, 3, 24), 0, 0, dia(2024, 3, 25)},   // a listed Sunday goes on to Monday
        {dia(2024, 3, 22), 0, 0, dia(2024, 3, 23)},   // the company holiday, in mode 0
        {dia(2024, 3, 22), 1, 0, dia(2024, 3, 22)},   // mode 1 ignores the company's holidays
        {dia(2024, 3, 22), 2, 0, dia(2024, 3, 23)},   // mode 2 needs both flags
        {dia(2024, 3, 22), 9, 0, dia(2024, 3, 23)},   // any other mode reads as 0
        {dia(2024, 3, 25), 0, -2, dia(2024, 3, 21)},  // Monday back past Sunday and the Friday
        {dia(2024, 3, 25), 1, -2, dia(2024, 3, 22)},
        {dia(2024, 3, 21), 0, 1, dia(2024, 3, 23)},
        {dia(2024, 3, 21), 1, 1, dia(2024, 3, 22)},
        {dia(2024, 3, 26), 0, 3, dia(2024, 3, 30)},  // past the general holiday
        {dia(2024, 3, 30), 0, 1, dia(2024, 4, 1)},
        {dia(2024, 4, 1), 0, -1, dia(2024, 3, 30)},
    };
    for (const auto& c : casos)
        EXPECT_EQ(SumarDiasHabiles(s(), c.desde, c.modo, c.n), c.esperado)
            << c.desde.iso() << " mode " << int(c.modo) << " n " << c.n;
}

TEST_P(DiasHabiles, ANullFlagCountsAsAWorkingDay) {
    noLaborable(dia(2024, 4, 10), db::Value::null(), db::Value::null());
    noLaborable(dia(2024, 4, 11), "S", db::Value::null());
    noLaborable(dia(2024, 4, 12), db::Value::null(), "S");
    EXPECT_EQ(SumarDiasHabiles(s(), dia(2024, 4, 10), 0, 0), dia(2024, 4, 10));
    EXPECT_EQ(SumarDiasHabiles(s(), dia(2024, 4, 10), 2, 0), dia(2024, 4, 10));
    EXPECT_EQ(SumarDiasHabiles(s(), dia(2024, 4, 11), 1, 0), dia(2024, 4, 11));
    EXPECT_EQ(SumarDiasHabiles(s(), dia(2024, 4, 11), 0, 0), dia(2024, 4, 12));
    EXPECT_EQ(SumarDiasHabiles(s(), dia(2024, 4, 12), 1, 0), dia(2024, 4, 13));
    // From 09/04 the 10th counts as 1, the 11th is a company holiday, and the 12th, whose company
    // flag is null, counts as 2.
    EXPECT_EQ(SumarDiasHabiles(s(), dia(2024, 4, 9), 0, 2), dia(2024, 4, 12));
}

TEST_P(DiasHabiles, ADateThatCannotBeWalkedComesBackUnchanged) {
    const db::DateTime malo{2024, 2, 30};
    EXPECT_EQ(SumarDiasHabiles(s(), malo, 0, 3), malo);
    s().conexion.reset();
    // 24/03 is a listed Sunday that would move to the 25th, so getting it back shows that nothing
    // was walked without a connection.
    EXPECT_EQ(SumarDiasHabiles(s(), dia(2024, 3, 24), 0, 0), dia(2024, 3, 24));
}

// Option 150 sets how far back from the cash date an entry date may lie; forward it is 7 days.
class FechaIngresoCaratula : public tesoreriatest::BaseTesoreria {
  protected:
    void SetUp() override {
        BaseTesoreria::SetUp();
        if (IsSkipped()) return;
        cargarParametros();
        s().GLO_FechaCaja = dia(2024, 6, 30);
    }
    // The result for a carátula entered `dias` days before the cash date (after it when negative).
    bool ingresadaAntes(int dias) {
        // A new number for every call, so a test can store many carátulas without repeating a key;
        // they must stay below the 999 used as a missing one.
        const std::int32_t numero = ++ultima_;
        prueba::fila(
            *admin, "IECARATULAS",
            {{"CAR_SUCURSAL", std::int16_t{1}},
             {"CAR_CARATULA", numero},
             {"CAR_FECHAINGRESO", db::DateTime::fromSerial(s().GLO_FechaCaja.toSerial() - dias).dateOnly()}});
        return VerificarFechaIngresoCaratula(s(), 1, numero);
    }
    std::int32_t ultima_ = 0;
};

TEST_P(FechaIngresoCaratula, TheWindowOfOption150) {
    struct {
        const char* opcion;  // nullptr: no option row
        int atras;
    } casos[] = {{nullptr, 7}, {"0", 7},   {"1", 7}, {"2", 14}, {"3", 30},  {"4", 90},
                 {"5", 180},   {"6", 365}, {"7", 7}, {"", 7},   {" 3 ", 30}};
    // Both limits are inclusive. With option "2", 16/06/2024 (14 days before the cash date) passes
    // and 15/06 fails; forward, 07/07 passes and 08/07 fails whatever the option. An absent, empty
    // or unlisted value falls back to 7 days.
    for (const auto& c : casos) {
        // Leaves each case with only its own option row. The expected results change with the
        // table, so the option has to be read afresh after the setup.
        admin->execute("DELETE FROM PARAMETROSCOMPORTAMIENTO");
        if (c.opcion) prueba::opcion(*admin, 1, 150, c.opcion);
        const char* nombre = c.opcion ? c.opcion : "(none)";
        EXPECT_TRUE(ingresadaAntes(c.atras)) << nombre;
        EXPECT_FALSE(ingresadaAntes(c.atras + 1)) << nombre;
        EXPECT_TRUE(ingresadaAntes(0)) << nombre;
        EXPECT_TRUE(ingresadaAntes(-7)) << nombre;
        EXPECT_FALSE(ingresadaAntes(-8)) << nombre;
    }
}

TEST_P(FechaIngresoCaratula, OnlyTheProcessedUensOptionCountsAndAMissingCaratulaFails) {
    // The carátulas stay in branch 1 throughout; only GLO_UenProceso changes. The same 30 days
    // fail under the default 7 and pass under the 365 of UEN 2, and carátula 999 fails even with
    // that wide window.
    prueba::opcion(*admin, 2, 150, "6");
    EXPECT_FALSE(ingresadaAntes(30));
    s().GLO_UenProceso = 2;
    EXPECT_TRUE(ingresadaAntes(30));
    EXPECT_FALSE(VerificarFechaIngresoCaratula(s(), 1, 999));
}

// TEST_P cases run only for a fixture that is instantiated, so a new parameterised fixture needs
// its own line here.
ORV_ON_BOTH_ENGINES(DiasHabiles);
ORV_ON_BOTH_ENGINES(FechaIngresoCaratula);

}  // namespace
