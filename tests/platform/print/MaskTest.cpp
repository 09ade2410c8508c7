/*
 * Checks how a value and a mask become printed text, and how money is read and written back. Table
 * rows pair a value and mask with the wanted text, and one parameterised test passes them through
 * formatField, so a further formatting rule needs just another row. The first table is mostly
 * numbers, the second mostly texts and dates. The closing test covers the exact money type by
 * itself.
 */
#include "platform/print/Mask.h"

#include <gtest/gtest.h>
#include <string>

namespace print {
namespace {

struct MaskCase {
    Value value;
    const char* mask;
    const char* expected;
};

class MaskCases : public ::testing::TestWithParam<MaskCase> {};

TEST_P(MaskCases, Formats) {
    const MaskCase& c = GetParam();
    EXPECT_EQ(formatField(c.value, c.mask), c.expected) << "mask \"" << c.mask << "\"";
}

// Currency rows count ten-thousandths: -12345678 is -1234.5678, rounded to 1,234.57, and the
// mask's second section puts parentheses where the sign would be. An unquoted percent sign
// multiplies by 100 (0.1234 gives 12.34%), a quoted one is plain text. Tests are named by
// position, so a row inserted midway renames those after it.
INSTANTIATE_TEST_SUITE_P(
    Numbers, MaskCases,
    ::testing::Values(
        MaskCase{Value::integer(5), "#,##0.00", "5.00"},
        MaskCase{Value::real(1234567.891), "#,##0.00", "1,234,567.89"},
        MaskCase{Value::real(2.675), "0.00", "2.68"},   // on the decimal value, not the binary one
        MaskCase{Value::real(-2.5), "0", "-3"},         // half away from zero
        MaskCase{Value::real(-0.004), "0.00", "0.00"},  // no sign on a zero result
        MaskCase{Value::currencyUnits(-12345678), "#,##0.00;(#,##0.00)", "(1,234.57)"},
        MaskCase{Value::currencyUnits(12345678), "#,##0.00;(#,##0.00)", "1,234.57"},
        MaskCase{Value::integer(0), "#,##0.00;-#,##0.00;\"cero\"", "cero"},
        MaskCase{Value::integer(42), "00000000", "00000042"},
        MaskCase{Value::integer(1234567), "####", "1234567"},  // digits beyond the places still show
        MaskCase{Value::real(0.5), "#.##", ".5"}, MaskCase{Value::integer(0), "#,###", ""},
        MaskCase{Value::integer(1234), "$ #,##0.00", "$ 1,234.00"},
        MaskCase{Value::real(99.999), "#,##0.00", "100.00"},
        MaskCase{Value::integer(5551234), "000-0000", "555-1234"},
        MaskCase{Value::text("12.5"), "0.00", "12.50"},  // a numeric text takes a number mask
        MaskCase{Value::real(0.1234), "0.00%", "12.34%"}, MaskCase{Value::real(0.5), "0%", "50%"},
        MaskCase{Value::real(0.5), "0.0\"%\"", "0.5%"}, MaskCase{Value::text("ABC"), "0.00", "ABC"},
        MaskCase{Value(), "#,##0.00", ""}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// A text of eight digits under a date mask is read as year, month and day. The sum 0.1 + 0.2 under
// seventeen decimals shows the digits that a double really holds.
INSTANTIATE_TEST_SUITE_P(
    TextsAndDates, MaskCases,
    ::testing::Values(
        MaskCase{Value::text("abc"), "@@@@@", "  abc"},        // filled from the right
        MaskCase{Value::text("abc"), "!@@@@@", "abc  "},       // "!" fills from the left
        MaskCase{Value::text("abcdefgh"), "@@@@@", "abcde"},   // cut to the mask's length
        MaskCase{Value::text("abcdefgh"), "!@@@@@", "abcde"},  // "!@" cuts to its length less one
        MaskCase{Value::text("Año"), "@@@@", " Año"},          // characters, not bytes
        MaskCase{Value::text("cuit"), ">@@@@", "CUIT"},
        MaskCase{Value::date("2021-03-05"), "dd/mm/yyyy", "05/03/2021"},
        MaskCase{Value::date("2021-03-05 14:07:09"), "hh:mm:ss", "14:07:09"},  // "mm" after an hour
        MaskCase{Value::date("2021-03-05"), "yyyymmdd", "20210305"},
        MaskCase{Value::date("2021-03-05"), "d \"de\" mmmm \"de\" yyyy", "5 de marzo de 2021"},
        MaskCase{Value::date("2021-03-05"), "dddd", "viernes"},
        MaskCase{Value::text("20210305"), "dd/mm/yy", "05/03/21"},
        MaskCase{Value::date("2021-03-05"), "", "05/03/2021"},
        MaskCase{Value::currencyUnits(12345), "", "1.2345"}, MaskCase{Value::real(0.1 + 0.2), "", "0.3"},
        MaskCase{Value::real(0.1 + 0.2), "0.00000000000000000", "0.30000000000000004"},
        MaskCase{Value::boolean(true), "", "Verdadero"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// The fifth decimal is rounded away from zero: -1234.56785 is -12345678.5 units and becomes
// -12345679. Text with trailing letters is refused whole, not read up to the first bad character.
TEST(Currency, ParsesAndPrintsExactly) {
    Currency c;
    ASSERT_TRUE(parseCurrency("-1234.56785", c));
    EXPECT_EQ(c.units, -12345679);
    EXPECT_EQ(currencyText(c), "-1234.5679");
    EXPECT_FALSE(parseCurrency("12a", c));
    EXPECT_FALSE(parseCurrency("", c));
}

}  // namespace
}  // namespace print
