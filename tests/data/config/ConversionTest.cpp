/*
 * Pins down how text becomes a number: which texts count as numeric, what sixteen-bit integer they
 * give, and which error a refusal raises. The tests walk tables of texts and put the same text to
 * the predicates and to the converters, so that the answers must agree. Text that is no number is
 * a type mismatch; a number too large for its target is an overflow.
 */
#include "data/config/Conversion.h"
#include "data/config/ErrorEjecucion.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>

namespace {

TEST(Conversion, TextsToSixteenBitIntegers) {
    // Halves round to the even neighbour: 12.5 gives 12, 13.5 gives 14 and -2.5 gives -2.
    // Hexadecimal is read as a sixteen-bit pattern, so &HFFFF is -1.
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
    // One step past either end is refused, 32768 and -32769, and &H10000 needs a seventeenth bit.
    // 1e400 does not even fit a double, yet it is an overflow and not a type mismatch.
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

namespace {

// A number beyond a Double is no value at either end, never an infinity (of the wrong sign or not);
// the conversions take it as the original's overflow, and tiny numbers are 0 whatever their form.
TEST(Conversion, NumbersBeyondADoubleAreNoValue) {
    const std::string cuatrocientosDigitos = "-1" + std::string(400, '0');
    for (const std::string& texto :
         {std::string("1e309"), std::string("-1e309"), std::string("+1e309"), std::string("1E400"),
          std::string("-1.5e99999"), std::string("  -1e309  "), cuatrocientosDigitos}) {
        SCOPED_TRACE(texto);
        EXPECT_EQ(config::NumeroTexto(texto), std::nullopt);
        EXPECT_FALSE(config::EsNumerico(texto));
        EXPECT_TRUE(config::NumeroFueraDeRango(texto));
        // The unary plus turns each lambda into a plain function pointer; without it the two would
        // have different types and could not share one braced list.
        for (auto convertir : {+[](const std::string& t) { config::CIntTexto(t); },
                               +[](const std::string& t) { config::CBoolTexto(t); }}) {
            try {
                convertir(texto);
                ADD_FAILURE() << "converted";
            } catch (const config::ErrorEjecucion& error) {
                EXPECT_EQ(error.numero(), config::kErrorDesbordamiento);
            }
        }
    }
    const std::pair<const char*, double> enRango[] = {
        {"1.7976931348623157e308", 1.7976931348623157e308},
        {"-1.7976931348623157e308", -1.7976931348623157e308},
        {"1e-400", 0},
        {"-1e-400", 0},
    };
    // A 1 in the 401st decimal place underflows to 0, as 1e-400 does, and still counts as a value.
    const std::string diminuto = "0." + std::string(400, '0') + "1";
    EXPECT_EQ(config::NumeroTexto(diminuto), 0.0);
    for (const auto& [texto, esperado] : enRango) {
        EXPECT_EQ(config::NumeroTexto(texto), esperado) << texto;
        EXPECT_FALSE(config::NumeroFueraDeRango(texto)) << texto;
    }
    for (const char* texto : {"12", "abc", ""}) EXPECT_FALSE(config::NumeroFueraDeRango(texto)) << texto;
    // The C library's strtod takes these words as numbers; here they are refused.
    EXPECT_FALSE(config::EsNumerico("inf"));
    EXPECT_FALSE(config::EsNumerico("nan"));
}

}  // namespace
