// Conversion rules of the tagged value, the ADO codes, dates and the two rounding helpers.
#include "platform/db/Rounding.h"
#include "platform/db/Value.h"

#include <gtest/gtest.h>
#include <limits>
#include <optional>

using db::Currency;
using db::DateTime;
using db::Type;
using db::Value;

namespace {

// Results are compared as text so that one table can hold cases for every target type; the type
// itself is checked apart.
struct ConversionCase {
    Value from;
    Type to;
    const char* expected;  // toText() of the result, or nullptr when the conversion is refused
};

class Conversion : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(Conversion, FollowsTheRules) {
    const auto& c = GetParam();
    if (!c.expected) {
        EXPECT_THROW(c.from.convert(c.to), db::ConversionError);
        return;
    }
    Value v = c.from.convert(c.to);
    // Null has no value to convert, so it keeps its own type whatever the target is.
    EXPECT_EQ(v.type(), c.from.isNull() ? Type::Null : c.to);
    EXPECT_EQ(v.toText(), c.expected);
}

// A tie goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4, and the text "12.5" gives 12.
// Currency units are ten-thousandths, so 25000 units are 2.5 and also give 2. Values out of range
// are refused, not wrapped: 40000 is past the Int16 limit of 32767 and 300 past the Byte limit of
// 255. True becomes -1, not 1. Slashed dates are read day first, and serial 2 is 1 January 1900,
// which puts day 0 at 30 December 1899.
INSTANTIATE_TEST_SUITE_P(
    Values, Conversion,
    ::testing::Values(
        // numbers round half to even, as the original's integer conversions
        ConversionCase{Value(2.5), Type::Int32, "2"}, ConversionCase{Value(3.5), Type::Int32, "4"},
        ConversionCase{Value(-2.5), Type::Int16, "-2"}, ConversionCase{Value(" 42 "), Type::Int32, "42"},
        ConversionCase{Value("12.5"), Type::Int32, "12"}, ConversionCase{Value("abc"), Type::Int32, nullptr},
        ConversionCase{Value(""), Type::Int32, nullptr}, ConversionCase{Value(40000), Type::Int16, nullptr},
        ConversionCase{Value(300), Type::Byte, nullptr}, ConversionCase{Value(true), Type::Int32, "-1"},
        ConversionCase{Value("0.1"), Type::Double, "0.1"},
        ConversionCase{Value(0.1 + 0.2), Type::Text, "0.3"},
        // currency: fixed point, 4 decimals, half to even on the decimal digits
        ConversionCase{Value("1.23455"), Type::Currency, "1.2346"},
        ConversionCase{Value("1.23445"), Type::Currency, "1.2344"},
        ConversionCase{Value(2.675), Type::Currency, "2.675"},
        ConversionCase{Value(Currency::fromUnits(25000)), Type::Int32, "2"},
        ConversionCase{Value(Currency::fromUnits(35000)), Type::Int32, "4"},
        // booleans
        ConversionCase{Value("S"), Type::Bool, "True"}, ConversionCase{Value("False"), Type::Bool, "False"},
        ConversionCase{Value(0), Type::Bool, "False"}, ConversionCase{Value("quizá"), Type::Bool, nullptr},
        // dates: the three forms the program sends, and the serial numbers
        ConversionCase{Value("05/03/2024"), Type::Date, "05/03/2024"},
        ConversionCase{Value("20240305"), Type::Date, "05/03/2024"},
        ConversionCase{Value("2024-03-05 14:30:00"), Type::Date, "05/03/2024 14:30:00"},
        ConversionCase{Value("31/02/2024"), Type::Date, nullptr},
        ConversionCase{Value(2.0), Type::Date, "01/01/1900"},
        ConversionCase{Value(DateTime::date(1900, 1, 1)), Type::Double, "2"},
        // Null refuses numbers and stays Null through convert()
        ConversionCase{Value(), Type::Int32, ""}));

TEST(Value, NullRefusesToBecomeANumberButReadsAsEmptyText) {
    Value v;
    EXPECT_THROW(v.toInt32(), db::ConversionError);
    EXPECT_THROW(v.toDouble(), db::ConversionError);
    EXPECT_EQ(v.toText(), "");
    // The caller's default stands in for Null here, where toInt32() throws.
    EXPECT_EQ(v.toInt32Or(7), 7);
    EXPECT_TRUE(v.isEmpty());
    EXPECT_TRUE(Value("").isEmpty());
    // A blank is content: isEmpty() does not trim.
    EXPECT_FALSE(Value(" ").isEmpty());
}

struct AdoCase {
    int code;
    Value given;
    Type type;
    const char* text;
};

class AdoConversion : public ::testing::TestWithParam<AdoCase> {};

// The result takes the type that belongs to the code, not that of the value given, except that
// Null stays Null under the codes tried here.
TEST_P(AdoConversion, ConvertsToTheDeclaredKindWithTheEmptyValueRule) {
    const auto& c = GetParam();
    Value v = Value::ofAdo(c.code, c.given);
    EXPECT_EQ(v.type(), c.type);
    EXPECT_EQ(v.toText(), c.text);
}

// adTinyInt maps to Byte, which is unsigned, so 200 fits although a signed byte would stop at 127.
INSTANTIATE_TEST_SUITE_P(Codes, AdoConversion,
                         ::testing::Values(AdoCase{db::adSmallInt, Value("7"), Type::Int16, "7"},
                                           AdoCase{db::adInteger, Value(""), Type::Int32, "0"},
                                           AdoCase{db::adDouble, Value(""), Type::Double, "0"},
                                           AdoCase{db::adDouble, Value("1.5"), Type::Double, "1.5"},
                                           AdoCase{db::adBoolean, Value(1), Type::Bool, "True"},
                                           AdoCase{db::adTinyInt, Value("200"), Type::Byte, "200"},
                                           AdoCase{db::adVarChar, Value(""), Type::Text, ""},
                                           AdoCase{db::adVarChar, Value(12), Type::Text, "12"},
                                           AdoCase{db::adLongVarChar, Value(), Type::Null, ""},
                                           AdoCase{db::adInteger, Value(), Type::Null, ""}));

// A text of digits given for a parameter becomes what the general conversion of that text makes of it,
// or is refused as it is, at the edges of each type's range and past nine digits.
TEST(Value, ADigitsTextBecomesWhatItsConversionGives) {
    // The texts sit on both sides of the limits of Byte (255), Int16 (32767) and Int32
    // (2147483647), and go from nine digits to ten. "007" checks that leading zeros do not change
    // the outcome.
    const char* textos[] = {"0",          "7",          "007",        "255",       "256",
                            "32767",      "32768",      "99999",      "999999999", "1000000000",
                            "2147483647", "2147483648", "12345678901"};
    const int codigos[] = {db::adSmallInt, db::adInteger, db::adTinyInt, db::adDouble, 6,
                           db::adBoolean,  db::adVarChar};
    for (const char* texto : textos)
        for (int codigo : codigos) {
            SCOPED_TRACE(std::string(texto) + " as " + std::to_string(codigo));
            // Holds what convert() makes of the text and stays empty when convert() refuses it, so
            // the general conversion serves as the reference for ofAdo().
            std::optional<Value> esperado;
            try {
                esperado = Value(texto).convert(db::typeOfAdo(codigo));
            } catch (const db::ConversionError&) {
            }
            // A refusal must match too: "256" does not fit a Byte, so ofAdo() has to throw for
            // adTinyInt as convert() does.
            if (!esperado) {
                EXPECT_THROW(Value::ofAdo(codigo, Value(texto)), db::ConversionError);
                continue;
            }
            const Value v = Value::ofAdo(codigo, Value(texto));
            // Value::compare() holds 2 and 2.0 equal, so the type is checked on its own and not
            // left to the equality below.
            EXPECT_EQ(v.type(), esperado->type());
            EXPECT_EQ(v, *esperado);
        }
}

TEST(Value, UnknownAdoCodeAndBadTextForANumberAreRefused) {
    EXPECT_THROW(db::typeOfAdo(4), db::ConversionError);
    // The whole text must be a number; the leading 12 is not taken from it.
    EXPECT_THROW(Value::ofAdo(db::adInteger, Value("12x")), db::ConversionError);
    // Literal numbers pin the codes themselves, which a comparison with the named constants would
    // not do.
    EXPECT_EQ(db::adoOfType(Type::Int16), 2);
    EXPECT_EQ(db::adoOfType(Type::Bool), 11);
}

TEST(DateTime, StorageAndComparisonForms) {
    // Day first: this is 5 March. With no time of day set, iso() prints the date alone.
    DateTime d = *DateTime::parse("5/3/2024");
    EXPECT_EQ(d.iso(), "2024-03-05");
    EXPECT_EQ(d.yyyymmdd(), "20240305");
    EXPECT_EQ(d.ddmmyyyy(), "05/03/2024");
    // The fraction of a second is dropped.
    EXPECT_EQ(DateTime::parse("2024-03-05T08:09:10.123")->iso(), "2024-03-05 08:09:10");
    // parse() reports a date that does not exist by an empty result, not by throwing. 2023 is not
    // a leap year; 2024 is.
    EXPECT_FALSE(DateTime::parse("2023-02-29"));
    EXPECT_TRUE(DateTime::parse("2024-02-29"));
    EXPECT_FALSE(DateTime::parse("20241"));
    // The fraction of a serial is the part of the day, so .5 is noon.
    EXPECT_EQ(DateTime::fromSerial(45356.5).iso(), "2024-03-05 12:00:00");
    EXPECT_DOUBLE_EQ(DateTime::date(2024, 3, 5).toSerial(), 45356.0);
    EXPECT_LT(DateTime::date(2023, 12, 31), DateTime::date(2024, 1, 1));
}

// The three printed forms at the edges of the four-digit year, and past them.
TEST(DateTime, PrintedFormsAtTheEdgesOfTheYear) {
    struct Caso {
        DateTime d;
        const char *iso, *yyyymmdd, *ddmmyyyy;
    };
    // Only iso() prints the time; the two other forms leave it out.
    DateTime conHora = DateTime::date(2024, 12, 31);
    conHora.hour = 23;
    conHora.minute = 59;
    conHora.second = 7;
    DateTime lejano = DateTime::date(2024, 1, 2);
    // The year is set on the field after date() has built a valid date, so the printing is tested
    // with a year outside four digits.
    lejano.year = 10000;
    DateTime negativo = DateTime::date(2024, 1, 2);
    negativo.year = -5;
    // Four is the least width of the year, not a limit: 10000 makes the compact form nine
    // characters long. The minus sign counts towards the width, so -5 prints as -005.
    for (const Caso& c : {Caso{DateTime::date(1900, 1, 1), "1900-01-01", "19000101", "01/01/1900"},
                          Caso{DateTime::date(9999, 12, 31), "9999-12-31", "99991231", "31/12/9999"},
                          Caso{conHora, "2024-12-31 23:59:07", "20241231", "31/12/2024"},
                          Caso{lejano, "10000-01-02", "100000102", "02/01/10000"},
                          Caso{negativo, "-005-01-02", "-0050102", "02/01/-005"}}) {
        EXPECT_EQ(c.d.iso(), c.iso);
        EXPECT_EQ(c.d.yyyymmdd(), c.yyyymmdd);
        EXPECT_EQ(c.d.ddmmyyyy(), c.ddmmyyyy);
    }
}

// An amount is a whole number of ten-thousandths: -0.5 is -5000 units. The 64-bit minimum is among
// the cases because its positive counterpart does not fit the type, so printing cannot rely on
// negating it.
TEST(Currency, ParsesAndPrintsExactly) {
    EXPECT_EQ(Currency::parse("-0.5")->units, -5000);
    EXPECT_EQ(Currency::parse("123456789.1234")->toFixed(), "123456789.1234");
    // Four decimals always, zeros kept inside the fraction, the sign before the units.
    for (const auto& [unidades, texto] : std::vector<std::pair<std::int64_t, std::string>>{
             {5, "0.0005"},
             {-5, "-0.0005"},
             {10500, "1.0500"},
             {-123450000, "-12345.0000"},
             {std::numeric_limits<std::int64_t>::max(), "922337203685477.5807"},
             {std::numeric_limits<std::int64_t>::min(), "-922337203685477.5808"}})
        EXPECT_EQ(Currency{unidades}.toFixed(), texto) << unidades;
    // toString() drops the trailing zeros that toFixed() keeps.
    EXPECT_EQ(Currency::parse("1e3")->toString(), "1000");
    // Only a point separates decimals; a comma gives an empty result.
    EXPECT_FALSE(Currency::parse("1,5"));
    // 1000 and 2000 units add up to exactly 3000, without the binary noise of 0.1 + 0.2 in
    // doubles.
    EXPECT_EQ((Currency::fromDouble(0.1) + Currency::fromDouble(0.2)).toString(), "0.3");
}

struct RoundCase {
    double value;
    int decimals;
    double even, away;
};

class Rounding : public ::testing::TestWithParam<RoundCase> {};

// Each case runs through the double and the Currency overloads, which must agree. fromDouble()
// already rounds to four decimals, so 1.23456 reaches the Currency overloads as 1.2346.
TEST_P(Rounding, WorksOnTheDecimalValue) {
    const auto& c = GetParam();
    EXPECT_EQ(db::roundHalfEven(c.value, c.decimals), c.even);
    EXPECT_EQ(db::roundHalfAwayFromZero(c.value, c.decimals), c.away);
    Currency cur = Currency::fromDouble(c.value);
    EXPECT_EQ(db::roundHalfEven(cur, c.decimals).toDouble(), c.even);
    EXPECT_EQ(db::roundHalfAwayFromZero(cur, c.decimals).toDouble(), c.away);
}

// The nearest double to 2.675 lies slightly below it, so rounding the binary value would give
// 2.67; taken as a decimal it is a tie, and both helpers give 2.68. The helpers part on ties whose
// lower digit is even: 2.665 gives 2.66 or 2.67. On negatives, "away" means further from zero:
// -0.125 gives -0.13.
INSTANTIATE_TEST_SUITE_P(Cases, Rounding,
                         ::testing::Values(RoundCase{2.675, 2, 2.68, 2.68}, RoundCase{2.665, 2, 2.66, 2.67},
                                           RoundCase{1.005, 2, 1.0, 1.01}, RoundCase{-0.125, 2, -0.12, -0.13},
                                           RoundCase{0.5, 0, 0.0, 1.0}, RoundCase{1.5, 0, 2.0, 2.0},
                                           RoundCase{1.23456, 4, 1.2346, 1.2346},
                                           RoundCase{9.995, 2, 10.0, 10.0}, RoundCase{0.004, 2, 0.0, 0.0},
                                           RoundCase{12.3, 2, 12.3, 12.3},
                                           // Already at the decimals asked: kept as they are; binary noise
                                           // beyond them goes.
                                           RoundCase{123456789.1234, 4, 123456789.1234, 123456789.1234},
                                           RoundCase{-7.0001, 4, -7.0001, -7.0001},
                                           RoundCase{0.1 + 0.2, 4, 0.3, 0.3},
                                           RoundCase{1099511627776.5, 0, 1099511627776.0, 1099511627777.0}));

TEST(Currency, AQuotientIsExactToFourDecimalsHalfToEven) {
    struct Caso {
        const char *dividendo, *divisor, *cociente;
    };
    // 3 / 20000 is 0.00015, halfway between 0.0001 and 0.0002, and goes to the even 0.0002; 1 /
    // 20000 is 0.00005 and goes to 0. In the last case the result fits, but the dividend is 4e18
    // units, and scaling it by 10000 before the division would pass 64 bits, so the intermediate
    // needs more room.
    const Caso casos[] = {
        {"1", "8", "0.125"},
        {"1000", "3", "333.3333"},
        {"2", "3", "0.6667"},
        {"1", "20000", "0"},
        {"3", "20000", "0.0002"},
        {"-3", "20000", "-0.0002"},
        {"-1", "8", "-0.125"},
        {"1", "-8", "-0.125"},
        {"0.0001", "2", "0"},
        {"0.0003", "2", "0.0002"},
        {"400000000000000", "0.5", "800000000000000"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(db::divideHalfEven(*Currency::parse(c.dividendo), *Currency::parse(c.divisor)),
                  *Currency::parse(c.cociente))
            << c.dividendo << " / " << c.divisor;
    EXPECT_THROW(db::divideHalfEven(*Currency::parse("1"), Currency{}), std::domain_error);
    // The quotient, 9e16, is past the largest amount of about 9.22e14, so it throws rather than
    // wraps.
    EXPECT_THROW(db::divideHalfEven(*Currency::parse("900000000000000"), *Currency::parse("0.01")),
                 std::overflow_error);
}

// A product of two amounts to 4 decimals, halves to even on either sign.
TEST(Value, MultiplyHalfEvenKeepsFourDecimals) {
    struct Caso {
        const char *a, *b, *producto;
    };
    // 1.2345 * 1.1111 is 1.37165295 and rounds up to 1.3717. 0.0001 * 0.4999 falls just short of
    // half a unit and gives 0, as does the exact half in the first case, there because 0 is even.
    const Caso casos[] = {{"0.0001", "0.5", "0"},        {"0.0003", "0.5", "0.0002"},
                          {"-0.0003", "0.5", "-0.0002"}, {"1.2345", "1.1111", "1.3717"},
                          {"100", "950", "95000"},       {"0.0001", "0.4999", "0"}};
    for (const Caso& c : casos)
        EXPECT_EQ(db::multiplyHalfEven(*Currency::parse(c.a), *Currency::parse(c.b)),
                  *Currency::parse(c.producto))
            << c.a << " * " << c.b;
    EXPECT_THROW(
        db::multiplyHalfEven(*Currency::parse("900000000000000"), *Currency::parse("900000000000000")),
        std::overflow_error);
}

// Numbers compare by value whatever their type: 15000 units are 1.5, so the Int16 1 comes before
// them. Null sorts before 0, and a number equals the text that spells it. Text ignores case but
// not accents, with ñ between n and o.
TEST(Value, CompareOrdersAcrossKindsAndNamesInSpanish) {
    EXPECT_EQ(Value::compare(Value(2), Value(2.0)), 0);
    EXPECT_LT(Value::compare(Value(std::int16_t{1}), Value(Currency::fromUnits(15000))), 0);
    EXPECT_LT(Value::compare(Value(), Value(0)), 0);
    EXPECT_EQ(Value::compare(Value("JUAN"), Value("juan")), 0);
    EXPECT_LT(Value::compare(Value("nube"), Value("ñandú")), 0);
    EXPECT_LT(Value::compare(Value("ñandú"), Value("oso")), 0);
    EXPECT_NE(Value::compare(Value("Perez"), Value("Pérez")), 0);
    EXPECT_EQ(Value::compare(Value(5), Value("5")), 0);
}

}  // namespace
