// The bounds helper on a stand-in reader of a list of days: a range whose two bounds are one day is
// refused naming both; a bound read open ("<" for "<=") fails the filter's own read; a bound the
// reader does not take fails each of its moves, naming the rows.
#include "tests/support/LimitesLectura.h"

#include <gtest/gtest-spi.h>

namespace {

using prueba::Clase;

struct Rango {
    int desde = 10, hasta = 20;
};

// The days 9, 10, 11, 19, 20 and 21 between the bounds; `abierto` leaves the last day out, as a fault would.
std::vector<std::string> leer(const Rango& r, bool abierto = false) {
    std::vector<std::string> dias;
    for (int d : {9, 10, 11, 19, 20, 21})
        if (d >= r.desde && (abierto ? d < r.hasta : d <= r.hasta))
            dias.push_back("day " + std::to_string(d));
    return dias;
}

std::vector<prueba::LimiteLeido<Rango>> tabla() {
    return {
        {"the first day",
         Clase::Fecha,
         "2024-03-10",
         "a day later",
         [](Rango& r) { r.desde = 11; },
         {},
         {"day 10"}},
        {"the first day",
         Clase::Fecha,
         "2024-03-10",
         "a day earlier",
         [](Rango& r) { r.desde = 9; },
         {"day 9"},
         {}},
        {"the last day",
         Clase::Fecha,
         "2024-03-20",
         "a day earlier",
         [](Rango& r) { r.hasta = 19; },
         {},
         {"day 20"}},
        {"the last day",
         Clase::Fecha,
         "2024-03-20",
         "a day later",
         [](Rango& r) { r.hasta = 21; },
         {"day 21"},
         {}},
    };
}

const std::vector<std::string> kDentro = {"day 10", "day 11", "day 19", "day 20"};

template <class F>
std::vector<std::string> fallas(F&& cuerpo) {
    ::testing::TestPartResultArray resultados;
    {
        ::testing::ScopedFakeTestPartResultReporter espia(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &resultados);
        cuerpo();
    }
    std::vector<std::string> textos;
    for (int i = 0; i < resultados.size(); ++i) {
        std::string t = resultados.GetTestPartResult(i).message();
        if (t.rfind("Failed\n", 0) == 0) t.erase(0, 7);  // ADD_FAILURE's own first line
        textos.push_back(t);
    }
    return textos;
}

TEST(LimitesLectura, TheRightTablePasses) {
    prueba::VerificarLimites<Rango>(Rango{}, kDentro, tabla(), [](const Rango& r) { return leer(r); });
}

TEST(LimitesLectura, ABoundReadOpenFailsTheFiltersOwnRead) {
    const auto textos = fallas([&] {
        prueba::VerificarLimites<Rango>(Rango{}, kDentro, tabla(),
                                        [](const Rango& x) { return leer(x, true); });
    });
    ASSERT_EQ(textos.size(), 1u);
    EXPECT_EQ(textos[0], "the filter's own read:\n  expected, not read: day 20");
}

// A reader that takes a fixed first day instead of the filter's fails both moves of that bound.
TEST(LimitesLectura, ABoundTheReaderDoesNotTakeFailsEachMoveNamingTheRows) {
    const auto textos = fallas([&] {
        prueba::VerificarLimites<Rango>(Rango{}, kDentro, tabla(), [](const Rango& x) {
            Rango fijo = x;
            fijo.desde = 10;
            return leer(fijo);
        });
    });
    ASSERT_EQ(textos.size(), 2u);
    EXPECT_EQ(textos[0],
              "the first day (date \"2024-03-10\"), a day later:\n  listed to leave, did not: day 10");
    EXPECT_EQ(textos[1],
              "the first day (date \"2024-03-10\"), a day earlier:\n  listed to enter, did not: day 9");
}

TEST(LimitesLectura, ARangeWhoseBoundsAreOneDayIsRefusedBeforeAnyRead) {
    auto t = tabla();
    for (auto& l : t) l.valor = "2024-03-10";
    int lecturas = 0;
    const auto textos = fallas([&] {
        prueba::VerificarLimites<Rango>(Rango{}, kDentro, t, [&](const Rango& r) {
            ++lecturas;
            return leer(r);
        });
    });
    EXPECT_EQ(lecturas, 0);
    ASSERT_EQ(textos.size(), 1u);
    EXPECT_EQ(
        textos[0],
        "the fixture gives the first day and the last day the same date \"2024-03-10\": a field written "
        "from the other would pass");
}

}  // namespace
