#include "platform/os/Process.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

TEST(Process, ArgumentsArriveOneByOneWithoutAShell) {
    auto out = os::EjecutarYCapturar(
        {"printf", "[%s]", "XY-OP-0003  05-03-2021 14hrs .PDF", "a;rm -rf x", "$HOME", "`id`"});
    ASSERT_TRUE(out.resultado.ok()) << out.resultado.error;
    EXPECT_EQ(out.salida, "[XY-OP-0003  05-03-2021 14hrs .PDF][a;rm -rf x][$HOME][`id`]");
}

TEST(Process, ExitCodesAndFailuresAreReported) {
    EXPECT_TRUE(os::EjecutarYEsperar({"true"}, os::EstiloVentana::Oculta).ok());
    auto failed = os::EjecutarYEsperar({"false"}, os::EstiloVentana::MinimizadaSinFoco);
    EXPECT_TRUE(failed.iniciado);
    EXPECT_EQ(failed.codigoSalida, 1);
    auto missing = os::EjecutarYEsperar({"/no/such/CBTE"}, os::EstiloVentana::Oculta);
    EXPECT_FALSE(missing.iniciado);
    EXPECT_NE(missing.error.find("/no/such/CBTE"), std::string::npos);
    EXPECT_FALSE(os::EjecutarYEsperar({}, os::EstiloVentana::Oculta).iniciado);
}

TEST(Process, WaitingKeepsTheEventsFlowing) {
    int pumped = 0;
    auto start = std::chrono::steady_clock::now();
    auto result = os::EjecutarYEsperar(
        {"sleep", "0.2"}, os::EstiloVentana::Oculta, [&] { ++pumped; }, 10ms);
    EXPECT_TRUE(result.ok());
    EXPECT_GE(std::chrono::steady_clock::now() - start, 200ms);
    EXPECT_GE(pumped, 5);
}

TEST(Process, ChildReadsNothingFromOurInput) {
    auto out = os::EjecutarYCapturar({"cat"});
    EXPECT_TRUE(out.resultado.ok());
    EXPECT_EQ(out.salida, "");
}

TEST(Process, CaptureRunsInTheCLocale) {
    auto out = os::EjecutarYCapturar({"printenv", "LC_ALL"});
    EXPECT_EQ(out.salida, "C\n");
}

TEST(Process, EsperarWaitsAtLeastAndPumps) {
    int pumped = 0;
    auto start = std::chrono::steady_clock::now();
    os::Esperar(50ms, [&] { ++pumped; });
    EXPECT_GE(std::chrono::steady_clock::now() - start, 50ms);
    EXPECT_GE(pumped, 2);
    os::Esperar(0ms);
}

}  // namespace
