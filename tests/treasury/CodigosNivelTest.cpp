/*
 * Tests the conversion of account codes between the digits a user types and the stored form, for
 * the cash-flow plan, the chart of accounts and the analysis plans. A stored code has 35
 * characters, seven blocks of five, with each level's number padded with zeros on the left and
 * unused levels left at zero. The block does not keep the level's width, so converting either way
 * needs the plan's widths. The first two plans take them from the parameters held in the session,
 * while an analysis plan carries them in its own row, so its tests need no database.
 */
#include "business/CuentaContable.h"
#include "tests/treasury/Tesoreria.h"
#include "treasury/library/CodigosNivel.h"

#include <string>
#include <vector>

namespace {

using namespace treasury;

// The cash-flow plan of five levels of 1, 1, 2, 2 and 3 digits; the chart of 1-2-2-2-2.
class CodigosNivel : public tesoreriatest::BaseTesoreria {
  protected:
    void SetUp() override {
        BaseTesoreria::SetUp();
        if (IsSkipped()) return;
        prueba::Columnas c{{"PAR_CTB_NIVELCODCTA", std::int16_t{5}},
                           {"PAR_CTB_CF_NIVELCODCTA", std::int16_t{5}}};
        const int contable[] = {1, 2, 2, 2, 2, 0, 0}, cashFlow[] = {1, 1, 2, 2, 3, 0, 0};
        // The parameter row has seven width columns for each plan, numbered from 1, and the levels
        // beyond the fifth are stored as 0.
        for (int n = 0; n < 7; ++n) {
            c.push_back({"PAR_CTB_DIGITOSNIVEL" + std::to_string(n + 1), std::int16_t(contable[n])});
            c.push_back({"PAR_CTB_CF_DIGITOSNIVEL" + std::to_string(n + 1), std::int16_t(cashFlow[n])});
        }
        cargarParametros(c);
    }
    // `nivel` counts from 1 because it becomes part of the column name. The session works on
    // parameters it has already loaded, so without the reload after the update it would go on
    // using the old width.
    void anchoCashFlow(int nivel, std::int16_t ancho) {
        admin->execute("UPDATE IEPARAMETROS SET PAR_CTB_CF_DIGITOSNIVEL" + std::to_string(nivel) + " = ?",
                       {db::Value(ancho)});
        IECargarParametros(s());
    }
};

// An analysis plan's row, as a caller's set positioned on it: the digits of each level and the count.
data::Recordset plan(std::vector<int> digitos, int niveles) {
    // Columns and values are added in step, since a row's values are matched to its columns by
    // position. Levels without a given width are null here, whereas the parameter row holds 0 for
    // them.
    std::vector<db::Column> columnas{{"ACU_CODIGO", db::Type::Int32}, {"ACU_NIVELESPLAN", db::Type::Int16}};
    db::RecordSet::Row fila{db::Value(std::int32_t{7}), db::Value(std::int16_t(niveles))};
    for (int n = 0; n < 7; ++n) {
        columnas.push_back({"ACU_DIGITOSNIVEL" + std::to_string(n + 1), db::Type::Int16});
        fila.push_back(n < static_cast<int>(digitos.size()) ? db::Value(std::int16_t(digitos[n]))
                                                            : db::Value::null());
    }
    return db::RecordSet(columnas, {fila});
}

const std::string kCeros(35, '0');
// The typed 1.1.01.01.001: five blocks of 00001 and two of zeros. Levels 1, 01 and 001 look the
// same once stored.
const std::string k1_1_01_01_001 = "00001000010000100001000010000000000";

// The typed text is also an output: it comes back without its dots and cut to the nine digits of
// the plan (1+1+2+2+3), so the extra 77 is lost. With fewer digits, as in 1.1.01, the code is
// empty but the dots are still removed.
TEST_P(CodigosNivel, CashFlowCodesBothWays) {
    struct {
        const char* tipeado;
        const char* sinPuntos;  // what the caller's text becomes
        std::string codigo;     // "" = the digits do not fill the plan
    } casos[] = {
        {"1.1.01.01.001", "110101001", k1_1_01_01_001},
        {"110101001", "110101001", k1_1_01_01_001},
        {"1.1.01.01.001.77", "110101001", k1_1_01_01_001},
        {"1.1.01", "1101", ""},
        {"", "", ""},
        {"9.8.76.54.321", "987654321", "00009000080007600054003210000000000"},
    };
    for (const auto& c : casos) {
        std::string tipeado = c.tipeado;
        std::string codigo = CodificarCuentaCashFlow(s(), tipeado);
        EXPECT_EQ(tipeado, c.sinPuntos) << c.tipeado;
        EXPECT_EQ(codigo, c.codigo) << c.tipeado;
        if (c.codigo.empty()) continue;
        EXPECT_EQ(FormatearCuentaCashFlow(s(), codigo, false), c.sinPuntos) << c.tipeado;
    }
    EXPECT_EQ(FormatearCuentaCashFlow(s(), k1_1_01_01_001, true), "1.1.01.01.001");
    // An empty code gives an empty text here, unlike the analysis formatter, which gives the bare
    // dots.
    EXPECT_EQ(FormatearCuentaCashFlow(s(), "", true), "");
}

// The chart and the cash-flow plan go through one split: on the same layout they agree, and the
// chart keeps its own widths.
TEST_P(CodigosNivel, TheChartAndTheCashFlowPlanShareTheSplit) {
    anchoCashFlow(2, 2);
    anchoCashFlow(5, 2);  // now 1-2-2-2-2, the chart's layout
    business::FormatoCuenta chart = business::FormatoCuenta::desdeParametros(*s().GLO_ParametrosIE);
    // The last text has its dot in the wrong place and still has the digits of the second: dots
    // are dropped and the widths alone decide the split.
    for (const char* t : {"1.01.02.03.04", "101020304", "1.01.02", "10.1020304"}) {
        std::string comoCuenta = t, comoCashFlow = t, interna;
        business::CodificarCuentaContable(chart, comoCuenta, interna);
        EXPECT_EQ(CodificarCuentaCashFlow(s(), comoCashFlow), interna) << t;
        EXPECT_EQ(comoCashFlow, comoCuenta) << t;
        EXPECT_EQ(FormatearCuentaCashFlow(s(), interna, true),
                  business::FormatearCuentaContable(chart, interna, true))
            << t;
    }
}

// The number of blocks is the length divided by five, rounded to the nearest: 12 characters are
// 2.4 and give two levels, 13 are 2.6 and give three, the last read from the short block "001" and
// shown as 01.
TEST_P(CodigosNivel, PartialCodesCountTheirBlocks) {
    struct {
        const char* codigo;
        const char* conPuntos;
    } casos[] = {
        {"", ""},
        {"00001", "1"},
        {"0000100001", "1.1"},
        {"000010000100", "1.1"},      // two characters over: left out
        {"0000100001001", "1.1.01"},  // three over: a last, short block
        {"00001000010000200003", "1.1.02.03"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(FormatearCodigoParcialCashFlow(s(), c.codigo, true), c.conPuntos) << c.codigo;
    EXPECT_EQ(FormatearCodigoParcialCashFlow(s(), "00001000010000200003", false), "110203");
}

// The level is the zero-based position of the last block in use that is not all zeros, so a full
// five-level code gives 4. A code of zeros gives 0, the same as one with just its first level
// filled.
TEST_P(CodigosNivel, TheLevelOfAStoredCode) {
    struct {
        std::string codigo;
        int nivel;
    } casos[] = {
        {"00001" + std::string(30, '0'), 0},
        {kCeros, 0},
        {k1_1_01_01_001, 4},
        {"0000100000000030000000000" + std::string(10, '0'), 2},  // an inner block of zeros counts
        {"00001000010000100001000010000000009", 4},               // beyond the five levels: not looked at
        // a code that ends before the levels in use: its missing levels are not in use
        {"", 0},
        {"00001", 0},
        {"0000100002", 1},
        {"000010000200", 2},  // a short last block is not a level of zeros
    };
    for (const auto& c : casos) {
        // The chart and the cash-flow plan have different widths but both have five levels, and
        // the level depends on that count, so one table serves both.
        EXPECT_EQ(ObtenerNivelCuentaCashFlow(s(), c.codigo), c.nivel) << c.codigo;
        EXPECT_EQ(ObtenerNivelCuentaContable(s(), c.codigo), c.nivel) << c.codigo;
    }
    EXPECT_EQ(ObtenerNivelCuentaAnalisis(plan({2, 3}, 2), "000010000500000"), 1);
    // All five blocks of this code are filled, yet the plan has two levels, so the search stops at
    // the second and gives 1.
    EXPECT_EQ(ObtenerNivelCuentaAnalisis(plan({2, 3}, 2), k1_1_01_01_001), 1);
    EXPECT_EQ(ObtenerNivelCuentaAnalisis(data::Recordset(), k1_1_01_01_001), 0);  // no plan: no widths
}

TEST_P(CodigosNivel, WithoutAParameterRowTheLevelIsZeroAndTheConversionRaises) {
    // Finding a level falls back to 0 without parameters, but a conversion cannot do without the
    // widths and raises. The section limit falls back to 35 nines, which no other 35-digit code
    // sorts after.
    s().GLO_ParametrosIE.reset();
    EXPECT_EQ(ObtenerNivelCuentaCashFlow(s(), k1_1_01_01_001), 0);
    EXPECT_EQ(ObtenerNivelCuentaContable(s(), k1_1_01_01_001), 0);
    std::string tipeado = "1.1.01.01.001";
    EXPECT_ANY_THROW(CodificarCuentaCashFlow(s(), tipeado));
    EXPECT_ANY_THROW(FormatearCuentaCashFlow(s(), k1_1_01_01_001, true));
    EXPECT_EQ(ObtenerTopeSeccionCashFlow(s(), 0), std::string(35, '9'));
}

TEST(CodigosNivelAnalisis, AnAnalysisPlanConvertsOnItsOwnRow) {
    data::Recordset dosNiveles = plan({2, 3}, 2);
    std::string tipeado = "01.005";
    const std::string codigo = CodificarCuentaAnalisis(dosNiveles, tipeado);
    EXPECT_EQ(tipeado, "01005");
    EXPECT_EQ(codigo, "00001000050000000000000000000000000");
    EXPECT_EQ(FormatearCuentaAnalisis(dosNiveles, codigo, true), "01.005");
    EXPECT_EQ(FormatearCuentaAnalisis(dosNiveles, codigo, false), "01005");
    tipeado = "01.05";  // a digit short
    EXPECT_EQ(CodificarCuentaAnalisis(dosNiveles, tipeado), "");
    EXPECT_EQ(tipeado, "0105");
    // No test of an empty code: the dots alone.
    EXPECT_EQ(FormatearCuentaAnalisis(plan({1, 1, 1, 1}, 4), "", true), "...");

    // A plan set that is no object or at its end raises to the caller.
    data::Recordset alFinal = plan({2, 3}, 2);
    alFinal->moveNext();
    // The call before left "0105" in the text, so a complete number is put back and the raise can
    // be put down to the set's position alone.
    tipeado = "01.005";
    EXPECT_ANY_THROW(CodificarCuentaAnalisis(alFinal, tipeado));
    EXPECT_ANY_THROW(FormatearCuentaAnalisis(alFinal, codigo, true));
    EXPECT_ANY_THROW(CodificarCuentaAnalisis(data::Recordset(), tipeado));
    EXPECT_ANY_THROW(FormatearCuentaAnalisis(data::Recordset(), codigo, true));
}

TEST(CodigosNivelRamas, ACodeLiesUnderItsBranch) {
    // The zero blocks at the end of a branch leave the lower levels open: 1.2 holds the code whose
    // blocks are 1, 2, 5 because the first two agree, and not 1, 3, 5, which differs in the
    // second.
    const std::string rama12 = "0000100002" + std::string(25, '0');
    const std::string c1205 = "000010000200005" + std::string(20, '0');
    const std::string c1305 = "000010000300005" + std::string(20, '0');
    struct {
        std::string rama, codigo;
        bool pertenece;
    } casos[] = {
        {rama12, c1205, true},  {rama12, c1305, false}, {rama12, rama12, true},  // a code lies under itself
        {kCeros, c1205, false},  // a branch of zeros holds nothing
        {c1205, rama12, false},  // a branch does not lie under its child
        {rama12, "", false},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(PerteneceCuentaCashFlow(c.rama, c.codigo), c.pertenece) << c.rama << " " << c.codigo;
        EXPECT_EQ(PerteneceCodigoCashFlow(c.rama, c.codigo), c.pertenece) << c.rama << " " << c.codigo;
        EXPECT_EQ(PerteneceCuentaAnalisis(c.rama, c.codigo), c.pertenece) << c.rama << " " << c.codigo;
        EXPECT_EQ(PerteneceCodigoAnalisis(c.rama, c.codigo), c.pertenece) << c.rama << " " << c.codigo;
    }
}

TEST_P(CodigosNivel, TheLastCodeOfEachSection) {
    // Fillers of four and five zero blocks: a limit set on the third level has three blocks before
    // them (15 + 20 = 35), one on the second level has two (10 + 25 = 35).
    const std::string cuatro(20, '0'), cinco(25, '0');
    EXPECT_EQ(ObtenerTopeSeccionCashFlow(s(), 0),
              "0000100001"
              "00099" +
                  cuatro);
    EXPECT_EQ(ObtenerTopeSeccionCashFlow(s(), 1),
              "0000100002"
              "00099" +
                  cuatro);
    EXPECT_EQ(ObtenerTopeSeccionCashFlow(s(), 2),
              "0000200001"
              "00099" +
                  cuatro);
    EXPECT_EQ(ObtenerTopeSeccionCashFlow(s(), 3),
              "0000300001"
              "00099" +
                  cuatro);
    EXPECT_EQ(ObtenerTopeSeccionCashFlow(s(), 4),
              "00002"
              "00009" +
                  cinco);
    EXPECT_EQ(ObtenerTopeSeccionCashFlow(s(), 5),
              "00003"
              "00009" +
                  cinco);
    EXPECT_EQ(ObtenerTopeSeccionCashFlow(s(), 7), std::string(35, '9'));
    EXPECT_EQ(FormatearCuentaCashFlow(s(), ObtenerTopeSeccionCashFlow(s(), 1), true), "1.2.99.00.000");
    EXPECT_EQ(ObtenerTopeSeccionCashFlow(s(), 0).size(), 35u);

    // Sections 0 to 3 end in a third-level 99, so section 0 loses its limit when that level has no
    // width. Section 4 ends on the second level, at 2.9, and keeps its own.
    anchoCashFlow(3, 0);  // no third level: no code can be formed
    EXPECT_EQ(ObtenerTopeSeccionCashFlow(s(), 0), std::string(35, '9'));
    EXPECT_EQ(ObtenerTopeSeccionCashFlow(s(), 4),
              "00002"
              "00009" +
                  cinco);
}

TEST(CodigosNivelDigitos, OnlyDigits) {
    // An empty text passes, so a caller that needs a number must test for that itself. The last
    // value is beyond the 32-bit range, so passing does not mean that the number fits in an
    // `int32_t`.
    for (const char* si : {"", "0", "000123", "9876543210"}) EXPECT_TRUE(EsSoloDigitos(si)) << si;
    for (const char* no : {"12a3", "12 3", " 123", "1.2", "-1"}) EXPECT_FALSE(EsSoloDigitos(no)) << no;
}

ORV_ON_BOTH_ENGINES(CodigosNivel);

}  // namespace
