// The period limits of the analyses: each interval moved from a date a number of times, a day that
// the target month lacks becoming its last day.
#include "accounts/analyses/Periodos.h"

#include <gtest/gtest.h>

namespace {

TEST(PeriodosAnalisis, LimitsMovedByWholePeriodsFromTheDate) {
    struct Caso {
        const char* intervalo;
        db::DateTime desde;
        int veces;
        db::DateTime esperado;
    };
    auto d = [](int dia, int mes, int anio) { return db::DateTime::date(anio, mes, dia); };
    const Caso casos[] = {
        {"Mes", d(31, 3, 2023), -1, d(28, 2, 2023)},
        {"Mes", d(31, 3, 2023), -2, d(31, 1, 2023)},
        {"Mes", d(31, 3, 2024), -1, d(29, 2, 2024)},
        {"Semana", d(3, 1, 2024), -1, d(27, 12, 2023)},
        {"Trimestre", d(30, 6, 2023), 3, d(30, 3, 2024)},
        {"Cuatrimestre", d(30, 6, 2023), -2, d(30, 10, 2022)},
        {"Semestre", d(30, 6, 2023), 3, d(30, 12, 2024)},
        {"Año", d(29, 2, 2024), 1, d(28, 2, 2025)},
        {"Mes", d(31, 1, 2024), 13, d(28, 2, 2025)},
        // From the 31st into each month of 30 days: its last day.
        {"Mes", d(31, 3, 2024), 1, d(30, 4, 2024)},
        {"Mes", d(31, 5, 2024), 1, d(30, 6, 2024)},
        {"Mes", d(31, 8, 2024), 1, d(30, 9, 2024)},
        {"Mes", d(31, 10, 2024), 1, d(30, 11, 2024)},
        // The centuries: 2000 is a leap year, 2100 is not.
        {"Mes", d(31, 3, 2000), -1, d(29, 2, 2000)},
        {"Mes", d(31, 3, 2100), -1, d(28, 2, 2100)},
    };
    for (const Caso& c : casos) {
        const accounts::Intervalo* i = nullptr;
        for (const auto& x : accounts::Intervalos())
            if (x.nombre == c.intervalo) i = &x;
        ASSERT_NE(i, nullptr) << c.intervalo;
        EXPECT_EQ(accounts::SumarIntervalo(c.desde, *i, c.veces).ddmmyyyy(), c.esperado.ddmmyyyy())
            << c.intervalo << " x" << c.veces << " from " << c.desde.ddmmyyyy();
    }
}

}  // namespace
