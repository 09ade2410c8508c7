#include "data/config/Conversion.h"
#include "data/config/ErrorEjecucion.h"

#include <gtest/gtest.h>

namespace {

TEST(Conversion, TextsToSixteenBitIntegers) {
    const std::pair<const char*, int> casos[] = {
        {"0", 0},       {"12", 12},   {"  12  ", 12},   {"-5", -5},         {"+5", 5},      {"12.5", 12},
        {"13.5", 14},   {"-2.5", -2}, {".6", 1},        {"1e2", 100},       {"1.5E+1", 15}, {"&H10", 16},
        {"&HFFFF", -1}, {"&o17", 15}, {"32767", 32767}, {"-32768", -32768}, {"007", 7},     {"1e-400", 0},
    };
    for (const auto& [texto, esperado] : casos) {
        EXPECT_TRUE(config::EsNumerico(texto)) << texto;
        EXPECT_EQ(config::CIntTexto(texto), esperado) << texto;
    }
}

TEST(Conversion, NoNumberAndOutOfRangeAreTheOriginalsErrors) {
    for (const char* texto : {"", "  ", "abc", "1,5", "12a", "-", ".", "1e", "&H", "&HG1", "$5", "1 2"}) {
        EXPECT_FALSE(config::EsNumerico(texto)) << texto;
        try {
            config::CIntTexto(texto);
            ADD_FAILURE() << texto;
        } catch (const config::ErrorEjecucion& error) {
            EXPECT_EQ(error.numero(), config::kErrorTiposNoCoinciden);
            EXPECT_EQ(error.descripcion(), "No coinciden los tipos");
        }
    }
    for (const char* texto : {"32768", "-32769", "1e10", "&H10000", "1e400"}) {
        try {
            config::CIntTexto(texto);
            ADD_FAILURE() << texto;
        } catch (const config::ErrorEjecucion& error) {
            EXPECT_EQ(error.numero(), config::kErrorDesbordamiento) << texto;
            EXPECT_EQ(error.descripcion(), "Desbordamiento");
        }
    }
}

}  // namespace
