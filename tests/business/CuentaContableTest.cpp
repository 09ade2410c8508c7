/*
 * Converts account codes between the dotted form a user types and a 35-character internal key,
 * then back to the display form. A FormatoCuenta drives both directions: it holds the number of
 * levels and the digits each one takes, and it is either written out as a constant or built from a
 * parameter row. Each case in the table goes through CodificarCuentaContable first, and the key it
 * yields is fed to FormatearCuentaContable, so a wrong key shows up in the display checks as well.
 */
#include "business/CuentaContable.h"

#include <gtest/gtest.h>

namespace {

using business::CodificarCuentaContable;
using business::FormatearCuentaContable;
using business::FormatoCuenta;

// Five levels of 1, 2, 2, 2 and 2 digits, so a complete code has 9 digits; the two unused levels
// hold 0.
const FormatoCuenta k12222{5, {1, 2, 2, 2, 2, 0, 0}};
const FormatoCuenta k7x5{7, {5, 5, 5, 5, 5, 5, 5}};
const FormatoCuenta k3{3, {2, 3, 4, 0, 0, 0, 0}};

struct CasoCuenta {
    const FormatoCuenta* formato;
    const char* tipeada;
    const char* sinPuntos;  // the typed code as it comes back
    const char* interna;    // "" = not a valid account
    const char* conPuntos;  // the display form of the internal code
};

// The key has seven blocks of five characters, one per level, each padded with zeros on the left.
// With k12222, 1.01.02.03.04 becomes 00001 00001 00002 00003 00004, and the two unused levels add
// 00000 each. Digits beyond the format's total are dropped, as with the trailing 99, while a code
// that is too short, such as 1.01.02, gives an empty key.
const CasoCuenta kCasos[] = {
    {&k12222, "1.01.02.03.04", "101020304", "00001000010000200003000040000000000", "1.01.02.03.04"},
    {&k12222, "101020304", "101020304", "00001000010000200003000040000000000", "1.01.02.03.04"},
    {&k12222, "1.01.02.03.04.99", "101020304", "00001000010000200003000040000000000", "1.01.02.03.04"},
    {&k12222, "1.01.02", "10102", "", ""},
    {&k12222, "", "", "", ""},
    {&k12222, "2.10.00.00.00", "210000000", "00002000100000000000000000000000000", "2.10.00.00.00"},
    // a misplaced dot with the right length is converted, the dot inside a block
    {&k12222, "10.1020304", "10.102030", "000010000.0001000020000300000000000", "1.0..10.20.30"},
    {&k7x5, "12345.67890.11111.22222.33333.44444.55555", "12345678901111122222333334444455555",
     "12345678901111122222333334444455555", "12345.67890.11111.22222.33333.44444.55555"},
    {&k3, "01.002.0003", "010020003", "00001000020000300000000000000000000", "01.002.0003"},
};

TEST(CuentaContable, TipeadaEInternaEnAmbosSentidos) {
    for (const auto& caso : kCasos) {
        // The key starts with junk text, so a code that is not valid must actively clear it;
        // leaving the argument alone would fail the empty-key rows.
        std::string tipeada = caso.tipeada, interna = "sin tocar";
        CodificarCuentaContable(*caso.formato, tipeada, interna);
        EXPECT_EQ(tipeada, caso.sinPuntos) << caso.tipeada;
        EXPECT_EQ(interna, caso.interna) << caso.tipeada;
        // Runs for the empty key too, which must display as an empty string.
        EXPECT_EQ(FormatearCuentaContable(*caso.formato, interna, true), caso.conPuntos) << caso.tipeada;
        if (!interna.empty()) {
            EXPECT_EQ(interna.size(), 35u);
            // without dots the display form is the typed digits
            EXPECT_EQ(FormatearCuentaContable(*caso.formato, interna, false), caso.sinPuntos) << caso.tipeada;
        }
    }
}

TEST(CuentaContable, FormatoDesdeLosParametros) {
    std::vector<db::Column> columnas{{"PAR_CTB_NIVELCODCTA", db::Type::Int16}};
    db::RecordSet::Row fila{db::Value(std::int16_t{5})};
    // Levels 1 to 5 get 1, 2, 2, 2 and 2 digits, and levels 6 and 7 are null in the row. The nulls
    // must read as 0 for the array to equal that of k12222, and the total is 1 + 4 x 2 = 9.
    for (int n = 1; n <= 7; ++n) {
        columnas.push_back({"PAR_CTB_DIGITOSNIVEL" + std::to_string(n), db::Type::Int16});
        fila.push_back(n <= 5 ? db::Value(std::int16_t(n == 1 ? 1 : 2)) : db::Value::null());
    }
    db::RecordSet parametros(columnas, {fila});
    FormatoCuenta formato = FormatoCuenta::desdeParametros(parametros);
    EXPECT_EQ(formato.niveles, 5);
    EXPECT_EQ(formato.digitos, k12222.digitos);
    EXPECT_EQ(formato.totalDigitos(), 9);
}

}  // namespace
