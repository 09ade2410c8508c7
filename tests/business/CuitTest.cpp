/*
 * Checks tax numbers in two separate steps: ValidarCuit judges a string of eleven bare digits by
 * its check digit, and FormatearCuit turns what a user typed into that bare form. Formatting does
 * not validate: blank input becomes eleven zeros, a value the validation table rejects.
 */
#include "business/Cuit.h"

#include <gtest/gtest.h>

namespace {

struct CasoCuit {
    const char* cuit;
    bool valida;
    const char* por;
};

// The first ten digits are weighted 5, 4, 3, 2, 7, 6, 5, 4, 3, 2 and summed, and the check digit
// is 11 minus the remainder of the sum by 11. For 2012345678 the sum is 148, the remainder 5 and
// the digit 6. Remainder 0 takes digit 0, and remainder 1 would need 10, which does not fit in one
// digit.
const CasoCuit kCasosValidarCuit[] = {
    {"20123456786", true, "check digit 6 (sum 148, remainder 5)"},
    {"20489179785", true, "sum 215, remainder 6: check digit 5"},
    {"20489179784", false, "sum 215 with another check digit"},
    {"20631706690", true, "remainder 0 needs check digit 0"},
    {"20631706691", false, "remainder 0 with check digit 1"},
    {"20400000000", true, "remainder 0, last nine digits not all zero"},
    {"30712345671", true, "remainder 10: check digit 1"},
    {"20291417771", false, "remainder 1 asks for 10: never valid"},
    {"20291417770", false, "remainder 1 asks for 10: never valid (0)"},
    {"20123456787", false, "wrong check digit"},
    {"00000000000", false, "all zeros"},
    {"20000000000", false, "last nine digits all zero"},
    {"2012345678", false, "10 characters"},
    {"201234567861", false, "12 characters"},
    {"20-12345678-6", false, "written with dashes"},
    {"2012345678-", false, "11 characters with a dash"},
    {" 2012345678", false, "11 characters with a blank"},
    {"2O123456786", false, "a letter among the digits"},
    {"", false, "empty"},
};

TEST(ValidarCuit, TablaDeCasos) {
    for (const auto& caso : kCasosValidarCuit)
        EXPECT_EQ(business::ValidarCuit(caso.cuit), caso.valida) << caso.por;
}

struct CasoFormato {
    const char* tipeada;
    const char* formateada;
};

// Numeric input is padded with zeros on the left to eleven digits once blanks and dashes are gone,
// so 1-2-3 becomes 123 and then 00000000123.
const CasoFormato kCasosFormatearCuit[] = {
    {"20-12345678-6", "20123456786"},  // both dashes go
    {"1-2-3", "00000000123"},
    {"1234567", "00001234567"},
    {"20123456786", "20123456786"},
    {"  20123456786  ", "20123456786"},
    {"20-123456786", ""},  // one dash only: half typed
    {"", "00000000000"},
    {"   ", "00000000000"},
    {"20-ABC-6", "20ABC6"},  // not a number: left as it is once the dashes are gone
};

TEST(FormatearCuit, TablaDeCasos) {
    // The typed text is quoted in the failure message so that the blank and empty cases can be
    // told apart.
    for (const auto& caso : kCasosFormatearCuit)
        EXPECT_EQ(business::FormatearCuit(caso.tipeada), caso.formateada) << '"' << caso.tipeada << '"';
}

}  // namespace
