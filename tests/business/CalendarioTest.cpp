/*
 * Checks date arithmetic on yyyymmdd strings: month ends, next days, working days and the bounds
 * of accounting years. The working-day functions take the calendar as a callable from a date to
 * its non-working entry, so most cases pass one built over a map. The database fixture at the end
 * obtains the same kind of callable from the table and expects the same skipping rules, then
 * checks that the accounting year is stored in the parameters row.
 */
#include "business/Calendario.h"
#include "tests/business/BaseNegocio.h"

#include <gtest/gtest.h>
#include <map>

namespace {

using namespace business;

// The function accepts yyyymm or a full date, and the day given does not affect the result. 1900
// is not a leap year and 2000 is, which covers the century rule.
TEST(UltimoDiaMes, TablaDeMeses) {
    struct {
        const char* fecha;
        const char* dia;
    } casos[] = {{"202402", "29"},   {"20230215", "28"}, {"19000201", "28"}, {"20000201", "29"},
                 {"20240415", "30"}, {"20241201", "31"}, {"202407", "31"},   {"202409", "30"}};
    for (const auto& c : casos) EXPECT_EQ(UltimoDiaMes(c.fecha), c.dia) << c.fecha;
}

TEST(DiaSiguiente, PasaMesYAnio) {
    EXPECT_EQ(DiaSiguiente("20240228"), "20240229");
    EXPECT_EQ(DiaSiguiente("20240229"), "20240301");
    EXPECT_EQ(DiaSiguiente("20230228"), "20230301");
    EXPECT_EQ(DiaSiguiente("20211231"), "20220101");
    EXPECT_EQ(DiaSiguiente("20210430"), "20210501");
}

// A calendar in memory: day -> DNL_FERIADOEMPRESA.
ConsultaDiaNoLaborable calendario(std::map<std::string, std::string> dias) {
    // The lambda owns the map, so the returned callable stays valid after this function ends. A
    // date that is not listed gives nullopt, meaning a working day.
    return [dias = std::move(dias)](const std::string& fecha) -> std::optional<DiaNoLaborable> {
        auto it = dias.find(fecha);
        if (it == dias.end()) return std::nullopt;
        return DiaNoLaborable{it->second, "N"};
    };
}

// Adding zero days returns the date itself. Ten days from 20240220 cross the leap day: nine reach
// 20240229 and the tenth 20240301.
TEST(SumarDiasFecha, SinDiasNoLaborables) {
    auto ninguno = calendario({});
    EXPECT_EQ(SumarDiasFecha("20211231", 1, false, 1, ninguno), "20220101");
    EXPECT_EQ(SumarDiasFecha("20211231", 0, true, 1, ninguno), "20211231");
    EXPECT_EQ(SumarDiasFecha("20240220", 10, true, 1, ninguno), "20240301");
}

// Skipping needs both the flag set and mode 1. One day from 20240328 lands on the 29th, which is
// listed, as are the 30th and 31st, so the result is 20240401.
TEST(SumarDiasFecha, SaltaNoLaborablesSoloEnModo1) {
    // Friday 2024-03-29 and the weekend after it are listed.
    auto dias = calendario({{"20240329", "N"}, {"20240330", "N"}, {"20240331", "N"}});
    EXPECT_EQ(SumarDiasFecha("20240328", 1, true, 1, dias), "20240401");
    EXPECT_EQ(SumarDiasFecha("20240328", 2, true, 1, dias), "20240402");  // counting goes on from there
    EXPECT_EQ(SumarDiasFecha("20240328", 1, true, 0, dias), "20240329");  // other modes do not skip
    EXPECT_EQ(SumarDiasFecha("20240328", 1, false, 1, dias), "20240329");
}

// The search starts on the day after the given date, so a working day never returns itself. From
// 20231231, mode 0 passes over the 1st, marked N, and stops at the 2nd, marked S; mode 1 passes
// over the 1st, 2nd and 3rd.
TEST(SiguienteDiaHabil, FeriadoDeLaEmpresaSegunElModo) {
    auto dias = calendario({{"20240101", "N"}, {"20240102", "S"}, {"20240103", "N"}});
    EXPECT_EQ(SiguienteDiaHabil("20231231", 0, dias), "20240102");  // a company holiday is a working day
    EXPECT_EQ(SiguienteDiaHabil("20231231", 1, dias), "20240104");  // mode 1 skips every listed day
    EXPECT_EQ(SiguienteDiaHabil("20240104", 1, dias), "20240105");
}

// The closing date is the first year-end on or after the date, and the previous one lies a year
// earlier. With 0630, 20210701 is already past the 2021 year-end, so the bounds are 20210630 and
// 20220630.
TEST(LimitesEjercicioFecha, CierreDeDiciembreYDeJunio) {
    struct {
        const char* fecha;
        const char* fin;
        const char* anterior;
        const char* cierre;
    } casos[] = {
        {"20210315", "1231", "20201231", "20211231"},
        {"20211231", "1231", "20201231", "20211231"},  // the year-end itself belongs to the year ending
        {"20210315", "0630", "20200630", "20210630"},
        {"20210701", "0630", "20210630", "20220630"},
    };
    for (const auto& c : casos) {
        std::string anterior, cierre;
        LimitesEjercicioFecha(c.fecha, c.fin, anterior, cierre);
        EXPECT_EQ(anterior, c.anterior) << c.fecha << " " << c.fin;
        EXPECT_EQ(cierre, c.cierre) << c.fecha << " " << c.fin;
    }
}

// The year given is the one in which the accounting year starts, on the day after a year-end. With
// 0630, 2021 therefore ends in 2022, while with 1231 it starts and ends in 2021.
TEST(LimitesEjercicioAnio, EjercicioQueEmpiezaEnElAnio) {
    struct {
        int anio;
        const char* fin;
        const char* primero;
        const char* ultimo;
    } casos[] = {
        {2021, "0630", "20210701", "20220630"},
        {2021, "1231", "20210101", "20211231"},
        {2022, "0229", "", ""},  // no 29 February in 2023: both empty
        {2023, "0229", "20230301", "20240229"},
        {2021, "xx30", "", ""},
        {2021, "", "", ""},
    };
    for (const auto& c : casos) {
        // Both start with a value that is never expected, so a call that left them untouched would
        // fail even in the cases that expect empty strings.
        std::string primero = "x", ultimo = "x";
        LimitesEjercicioAnio(c.anio, c.fin, primero, ultimo);
        EXPECT_EQ(ultimo, c.ultimo) << c.anio << " " << c.fin;
        if (*c.ultimo)
            EXPECT_EQ(primero, c.primero) << c.anio << " " << c.fin;
        else
            EXPECT_EQ(primero, "") << c.anio << " " << c.fin;
    }
}

// The year runs from the 1st of the month after the year-end's month to the year-end.
TEST(ObtenerEjercicioContable, DelPrimerDiaDelMesSiguienteAlCierre) {
    // A date equal to the year-end still belongs to the year that is closing: 20210630 gives
    // 20200701 to 20210630, and one day later both bounds move on a year.
    struct {
        const char* fecha;
        const char* fin;
        const char* inicio;
        const char* cierre;
    } casos[] = {
        {"20210630", "0630", "20200701", "20210630"},
        {"20210701", "0630", "20210701", "20220630"},
        {"20210101", "1231", "20210101", "20211231"},
        {"20211231", "1231", "20210101", "20211231"},
        {"20210615", "1231", "20210101", "20211231"},
        {"20210320", "0315", "20210401", "20220315"},  // a year-end within its month
    };
    for (const auto& c : casos) {
        std::string inicio, cierre;
        ObtenerEjercicioContable(c.fecha, c.fin, inicio, cierre);
        EXPECT_EQ(inicio, c.inicio) << c.fecha << " " << c.fin;
        EXPECT_EQ(cierre, c.cierre) << c.fecha << " " << c.fin;
    }
    std::string inicio, cierre;
    // A malformed or impossible year-end throws here, whereas LimitesEjercicioAnio answers with
    // empty strings. 0230 is well formed but exists in no year.
    for (const char* malo : {"", "123", "xx31", "1331", "0230"})
        EXPECT_ANY_THROW(ObtenerEjercicioContable("20210315", malo, inicio, cierre)) << malo;
}

// Only these cases need a database, so the plain tests above are not repeated for each engine.
class CalendarioEnBase : public biztest::BaseNegocio {};

TEST_P(CalendarioEnBase, LeeLosDiasNoLaborablesDeLaTabla) {
    con().execute(
        "INSERT INTO IEDIANOLABORABLE (DNL_FECHA, DNL_FERIADOEMPRESA, DNL_FERIADORESTO) VALUES (?, ?, ?)",
        {db::Value(db::DateTime::date(2024, 1, 1)), db::Value("N"), db::Value("N")});
    con().execute(
        "INSERT INTO IEDIANOLABORABLE (DNL_FECHA, DNL_FERIADOEMPRESA, DNL_FERIADORESTO) VALUES (?, ?, ?)",
        {db::Value(db::DateTime::date(2024, 1, 2)), db::Value("S"), db::Value("N")});
    // Dates stored as date values are looked up by their yyyymmdd text, and both holiday marks
    // come back as stored.
    auto dias = DiasNoLaborables(con());
    EXPECT_EQ(dias("20240102")->FeriadoEmpresa, std::optional<std::string>("S"));
    EXPECT_EQ(dias("20240102")->FeriadoResto, std::optional<std::string>("N"));
    EXPECT_FALSE(dias("20240103").has_value());
    EXPECT_EQ(SiguienteDiaHabil("20231231", 0, dias), "20240102");
    EXPECT_EQ(SiguienteDiaHabil("20231231", 1, dias), "20240103");
    // The flag and mode 1 skip the 1st and the 2nd, whatever their company mark, so one day after
    // 20231231 is the 3rd.
    EXPECT_EQ(SumarDiasFecha("20231231", 1, true, 1, dias), "20240103");
}

TEST_P(CalendarioEnBase, GrabaElEjercicioEnLosParametros) {
    GrabarEjercicioContable(con(), 2024);  // no row: nothing
    // Storing the year updates an existing parameters row and does not create one.
    EXPECT_TRUE(con().scalar("SELECT COUNT(*) FROM IEPARAMETROS").toInt32() == 0);
    prueba::parametrosEmpresa(con(), {{"PAR_CTB_EJERCICIO", db::Value(std::int32_t{2023})},
                                      {"PAR_CTB_FINEJERCICIO", db::Value("1231")}});
    GrabarEjercicioContable(con(), 2024);
    EXPECT_EQ(con().scalar("SELECT PAR_CTB_EJERCICIO FROM IEPARAMETROS").toInt32(), 2024);
}

ORV_ON_BOTH_ENGINES(CalendarioEnBase);

}  // namespace
