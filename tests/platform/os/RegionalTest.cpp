/*
 * Pins down one fixed set of regional formats: comma between thousands, point before decimals, "$
 * " before amounts and dd/MM/yyyy for dates. Numbers go in both as double and as decimal text, and
 * the same rounding is expected of both. The last two tests check that the format checks and the
 * item lookup agree with those rules.
 */
#include "platform/os/Regional.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono;

TEST(Regional, NumbersFollowTheFixedRules) {
    // The double nearest to 2.675 lies slightly below it, so rounding the binary value would give
    // 2.67, not 2.68. In 999.995 the carry runs through every digit and adds one, so grouping has
    // to come after rounding: 1,000.00.
    struct Case {
        double value;
        int decimals;
        bool grouping;
        const char* expected;
    } cases[] = {
        {1234.5, 2, true, "1,234.50"},
        {1234567.891, 2, true, "1,234,567.89"},
        {-1234.5, 2, true, "-1,234.50"},
        {2.675, 2, true, "2.68"},  // rounded on the decimal value, not the binary one
        {1.005, 2, true, "1.01"},
        {-2.5, 0, true, "-3"},  // half away from zero
        {999.995, 2, true, "1,000.00"},
        {-0.001, 2, true, "0.00"},  // no sign on a zero
        {0.0, 4, true, "0.0000"},
        {1234.5, 2, false, "1234.50"},
        {123, 0, true, "123"},
        {10, 2, true, "10.00"},  // integer parts of every length: 2, 5 and 8 digits
        {12345, 0, true, "12,345"},
        {-12345678.5, 1, true, "-12,345,678.5"},
        {1e20, 0, true, "100,000,000,000,000,000,000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(os::formatearNumero(c.value, c.decimals, c.grouping), c.expected) << c.value;
}

TEST(Regional, ExactDecimalTexts) {
    EXPECT_EQ(os::formatearNumero(std::string_view("-1234.5678"), 2), "-1,234.57");
    EXPECT_EQ(os::formatearNumero(std::string_view(".5"), 0), "1");
    EXPECT_EQ(os::formatearNumero(std::string_view("0001234"), 2), "1,234.00");
    // The half goes away from zero, 5.325 to 5.33, and the sign stands before the "$".
    EXPECT_EQ(os::formatearMoneda(std::string_view("-5.325")), "-$ 5.33");
    // Text must be plain digits with at most one point: a comma, an exponent or a leading blank is
    // refused, not skipped.
    for (const char* bad : {"", "-", "1,5", "1.2.3", "abc", "1e5", " 1"})
        EXPECT_THROW(os::formatearNumero(std::string_view(bad)), std::invalid_argument) << bad;
    // The division gives infinity, which has no digits to write.
    EXPECT_THROW(os::formatearNumero(1.0 / 0.0), std::invalid_argument);
}

TEST(Regional, CurrencyAndDates) {
    EXPECT_EQ(os::formatearMoneda(5.32), "$ 5.32");
    EXPECT_EQ(os::formatearMoneda(1234567.0), "$ 1,234,567.00");
    EXPECT_EQ(os::formatearMoneda(-0.5), "-$ 0.50");
    EXPECT_EQ(os::formatearFecha(2000y / December / 31), "31/12/2000");
    EXPECT_EQ(os::formatearFecha(2021y / March / 5), "05/03/2021");
}

TEST(Regional, ReadsOnlyRealDatesInTheShortForm) {
    EXPECT_EQ(os::leerFecha("31/12/2000"), 2000y / December / 31);
    EXPECT_EQ(os::leerFecha("29/02/2024"), 2024y / February / 29);
    // "-1/01/2021" and "aa/01/2021" have the right length and their slashes in place, so the
    // digits themselves must be checked. "01/13/2021" shows that the day comes first.
    for (const char* bad : {"29/02/2023", "31/04/2021", "1/1/2021", "01-01-2021", "00/01/2021", "01/13/2021",
                            "aa/01/2021", "01/01/21", "-1/01/2021", ""})
        EXPECT_FALSE(os::leerFecha(bad)) << bad;
}

TEST(Regional, TheOriginalChecksPassByConstruction) {
    for (const char* kind : {"U", "S"}) {
        auto currency = os::VerificarFormatoMoneda(kind);
        EXPECT_TRUE(currency.ok) << kind;
        EXPECT_TRUE(currency.aviso.empty());
        EXPECT_TRUE(os::VerificarFormatoNumerico(kind).ok) << kind;
    }
    EXPECT_TRUE(os::VerificarFormatoFecha("S"));
    // The currency and number checks accept both letters, the date check only "S".
    EXPECT_FALSE(os::VerificarFormatoFecha("U"));
    EXPECT_TRUE(os::EstablecerConfiguracionRegional());
}

TEST(Regional, LocaleItemsComeFromTheRules) {
    struct Case {
        unsigned item;
        const char* expected;
    } cases[] = {{0x0C, ";"}, {0x0E, "."},          {0x0F, ","}, {0x10, "3;0"}, {0x11, "2"},
                 {0x14, "$"}, {0x16, "."},          {0x17, ","}, {0x18, "3;0"}, {0x19, "2"},
                 {0x1B, "2"}, {0x1F, "dd/MM/yyyy"}, {0x9999, ""}};
    // An unknown item, 0x9999, gives an empty text. A failure shows the item in decimal, so 0x1F
    // appears as 31.
    for (const auto& c : cases) EXPECT_EQ(os::ObtenerDatoRegional(0x2C0A, c.item), c.expected) << c.item;
}

}  // namespace
