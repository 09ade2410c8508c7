// The numbers of the listing copy's keys and references: at least the width's digits, zeros in
// front, the sign before the zeros, a wider number whole.
#include "documents/CopiaCaratula.h"

#include <climits>
#include <gtest/gtest.h>
#include <string>

namespace {

TEST(CopiaCaratula, ANumberWithItsZeros) {
    const struct {
        long long numero;
        std::size_t ancho;
        const char* texto;
    } casos[] = {
        {0, 0, "0"},
        {0, 5, "00000"},
        {7, 1, "7"},
        {7, 5, "00007"},
        {12345, 5, "12345"},
        {123456, 5, "123456"},
        {1234567890, 10, "1234567890"},
        {42, 10, "0000000042"},
        {10, 2, "10"},
        {100, 0, "100"},
        {-5, 0, "-5"},
        {-5, 5, "-00005"},
        {-123456, 3, "-123456"},
        {LLONG_MAX, 10, "9223372036854775807"},
        {LLONG_MIN, 0, "-9223372036854775808"},
        {LLONG_MIN, 25, "-0000009223372036854775808"},
        {3, 31, "0000000000000000000000000000003"},
        {-3, 32, "-00000000000000000000000000000003"},
        {3, 40, "0000000000000000000000000000000000000003"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(documents::CerosCopia(c.numero, c.ancho), c.texto) << c.numero << " en " << c.ancho;
}

}  // namespace
