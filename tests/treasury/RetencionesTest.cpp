// The withholding computations of the treasury library on both engines: the company's agent flags,
// income tax (flat concepts with the month's accumulation, the payment-alone family, the scale),
// IIBB and the CABA perception, VAT, the month's accumulated withholdings and the taxable base of a
// paid voucher; and, without a database, the shared arithmetic and the rate suffix of a line.
#include "tests/treasury/Impuestos.h"
#include "treasury/library/CalculoImpuestos.h"
#include "treasury/library/FallosLectura.h"
#include "treasury/library/Impuestos.h"
#include "treasury/library/Retenciones.h"

#include <functional>
#include <string>

namespace {

using impuestostest::pesos;
using treasury::kImpuestoRetencionIIBB;
using treasury::kImpuestoRetencionIVA;

// ---- the arithmetic and the rate suffix

TEST(CalculoImpuestos, TheProductIsKeptToFourDecimalsBeforeTheDivisionEachHalfToEven) {
    // aplicarTasa rounds twice: the product of amount and rate to four decimals, then its
    // hundredth to four decimals. For 2.07 at 0.5 the product is 1.0350 and the hundredth 0.01035,
    // a tie that goes to the even 0.0104.
    struct Caso {
        const char* importe;
        const char* tasa;
        const char* resultado;
    };
    const Caso casos[] = {
        // 1.01495 is kept as 1.0150 (half, up to even), then 0.010150 -> 0.0102 (half, up to even):
        // one rounding of the exact 0.0101495 would give 0.0101.
        {"2.0299", "0.5", "0.0102"},
        {"-2.0299", "0.5", "-0.0102"},
        {"2.05", "0.5", "0.0102"},  // 0.01025: half, down to even
        {"2.07", "0.5", "0.0104"},  // 0.01035: half, up to even
        {"0.0001", "0.5", "0"},     // 0.00005 kept as 0.0000
        {"1000.01", "1.5", "15.0002"},
        {"100", "21", "21"},
        {"123456789.12", "35", "43209876.192"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(treasury::aplicarTasa(pesos(c.importe), pesos(c.tasa)), pesos(c.resultado))
            << c.importe << " x " << c.tasa;
    // proporcion multiplies the first two amounts and divides by the third: 500 x 800 / 1000 =
    // 400. A quotient finer than four decimals is rounded, so 0.0000625 becomes 0.0001.
    EXPECT_EQ(treasury::proporcion(pesos("500"), pesos("800"), pesos("1000")), pesos("400"));
    EXPECT_EQ(treasury::proporcion(pesos("1"), pesos("1"), pesos("8")), pesos("0.125"));
    EXPECT_EQ(treasury::proporcion(pesos("1"), pesos("1"), pesos("16000")), pesos("0.0001"));  // 0.0000625
    // A zero divisor throws instead of giving 0, so a caller has to rule it out or catch the
    // exception.
    EXPECT_THROW(treasury::proporcion(pesos("1"), pesos("1"), pesos("0")), std::domain_error);
    // The second argument is the alternative rate: 0 keeps the item's own rate, 999 means a rate
    // of 0, and another value such as 1.25 replaces the rate. The withholding cases further down
    // rely on these three meanings.
    EXPECT_EQ(treasury::tasaAplicada(pesos("3"), pesos("0")), pesos("3"));
    EXPECT_EQ(treasury::tasaAplicada(pesos("3"), pesos("999")), pesos("0"));
    EXPECT_EQ(treasury::tasaAplicada(pesos("3"), pesos("1.25")), pesos("1.25"));
}

TEST(TasaDetalle, TheRateIsWrittenWithAPointAndReadWithAPointOrAComma) {
    // Writing a rate cuts the text at an existing suffix and drops what followed it, here " BS
    // AS", so a line written again does not collect suffixes.
    std::string linea = treasury::AgregarTasaDetalle("RET. IIBB (TP:1.50) BS AS", pesos("2"));
    EXPECT_EQ(linea, "RET. IIBB (TP:2.00)");
    EXPECT_EQ(treasury::ObtenerTasaDetalle(linea), pesos("2"));
    // The written rate has two decimals and a tie goes up: 1.505 becomes 1.51, where half to even
    // would give 1.50. The space already at the end of the text is not doubled.
    EXPECT_EQ(treasury::AgregarTasaDetalle("RET. GANANCIAS ", pesos("1.505")), "RET. GANANCIAS (TP:1.51)");
    EXPECT_EQ(treasury::AgregarTasaDetalle("", pesos("0.5")), "(TP:0.50)");
    // The cut is made at the first suffix, so B and its own rate disappear with it.
    EXPECT_EQ(treasury::AgregarTasaDetalle("A (TP:1) B (TP:2)", pesos("35")), "A (TP:35.00)");

    struct Caso {
        const char* detalle;
        const char* tasa;
    };
    // The reader takes the text between the first "(TP:" and the next bracket. A single comma or
    // point is the decimal mark; text that is missing, empty or not a number in that form gives 0
    // and does not throw.
    const Caso casos[] = {
        {"RET. IIBB (TP:1,50)", "1.5"},  // as the original stored it under a comma decimal setting
        {"RET. IIBB (TP:1.50)", "1.5"},
        {"RET. IIBB (TP:3.25", "3.25"},  // no closing bracket: up to the end
        {"X (TP:4.00) Y (TP:9.00)", "4"},
        {"RET. IIBB (TP:)", "0"},
        {"RET. IIBB", "0"},
        {"RET. IIBB (TP:abc)", "0"},
        {"RET. IIBB (TP:1,234.50)", "0"},  // never written: not a rate
        {"", "0"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(treasury::ObtenerTasaDetalle(c.detalle), pesos(c.tasa)) << c.detalle;
}

// ---- the computations on a company database

class Retenciones : public impuestostest::Impuestos {
  protected:
    // The withholding returned by the computation together with its four output arguments, so that
    // a test can check them as one result.
    struct Ganancias {
        db::Currency retencion, tasa, minimo, excedente, fijo;
    };
    // Income tax with the outputs set beforehand, so that a computation that leaves one is seen.
    Ganancias ganancias(std::int16_t estado, std::int16_t concepto, const char* pago,
                        const char* baseMes = "0", const char* retenidoMes = "0",
                        const char* alternativa = "0") {
        // The withholding needs no preset because the return value overwrites it. The four outputs
        // get -1, which no case expects, so an expected 0 proves that the computation wrote it.
        Ganancias g{{}, pesos("-1"), pesos("-1"), pesos("-1"), pesos("-1")};
        g.retencion = treasury::CalcularRetencionGanancias(s(), estado, concepto, pesos(pago), pesos(baseMes),
                                                           pesos(retenidoMes), pesos(alternativa), g.tasa,
                                                           g.minimo, g.excedente, g.fijo);
        return g;
    }
    // Returns the withholding alone, with no alternative rate. Items 101 and 201 are computed on
    // segunda and item 18 on base, so a caller fills the one its item uses and passes "0" for the
    // other.
    db::Currency iva(std::int16_t item, const char* base, const char* segunda) {
        db::Currency tasa, minimo;
        return treasury::CalcularRetencionIVA(s(), kImpuestoRetencionIVA, item, pesos(base), {},
                                              pesos(segunda), tasa, minimo);
    }
    // Concept 50 (flat), 101 (the payment alone), 0 (the scale); the VAT items 101, 201 and 18.
    void tablas() {
        // After the concept come the minimum not taxable, the rate of a registered payee, the rate
        // of one not registered and the smallest withholding. The expected amounts in the tests
        // below are worked out from these figures.
        concepto(50, "1000", "2", "10", "50");
        concepto(101, "500", "3", "6", "10");
        concepto(0, "100", "0", "28", "10");
        // After the tax and the item come the rate and the minimum.
        impuesto(kImpuestoRetencionIVA, 101, "10", "500");
        impuesto(kImpuestoRetencionIVA, 201, "10", "500");
        impuesto(kImpuestoRetencionIVA, 18, "3", "1000");
        impuesto(kImpuestoRetencionIIBB, 1, "1.5", "1000");
    }
};

TEST_P(Retenciones, TheCompanyFlagsGateEachComputation) {
    tablas();
    // Checks the four outputs as well as the withholding: a computation stopped by a flag must
    // clear them, and ganancias hands them over as -1.
    auto gananciasCero = [&](std::int16_t concepto) {
        Ganancias g = ganancias(1, concepto, "100000");
        return g.retencion == db::Currency{} && g.tasa == db::Currency{} && g.minimo == db::Currency{} &&
               g.excedente == db::Currency{} && g.fijo == db::Currency{};
    };
    // Not an income-tax agent: nothing for any concept, every output 0.
    empresa({{"EMP_RETENCIONGAN", "N"}, {"EMP_RETIVA3125", "S"}, {"EMP_RETENCIONIBR", "S"}});
    for (std::int16_t c : {0, 50, 101}) EXPECT_TRUE(gananciasCero(c)) << c;

    // Concept 101 only while the company's VAT condition is 0; a null condition counts as 0.
    empresa({{"EMP_RETENCIONGAN", "S"}, {"EMP_SITUACIONIVA", std::int16_t{1}}});
    // A VAT condition of 1 stops concept 101 but not the flat concept 50, which still gives (5000
    // - 1000) x 2 % = 80.
    EXPECT_TRUE(gananciasCero(101));
    EXPECT_EQ(ganancias(1, 50, "5000").retencion, pesos("80"));
    empresa({{"EMP_RETENCIONGAN", "S"}});
    // No VAT condition is set here, and 3 % of the whole 1000 is withheld: the minimum of 500 is
    // not deducted for this concept.
    EXPECT_EQ(ganancias(1, 101, "1000").retencion, pesos("30"));

    // Without a company row: no income tax, no flagged VAT item, but the items 101, 201 and 301 are
    // computed (their flag is set whatever the row says, and the VAT condition reads as 0).
    s().GLO_RsEmpresa = db::RecordSet();
    for (std::int16_t c : {0, 50, 101}) EXPECT_TRUE(gananciasCero(c)) << c;
    // The result is 10 % of the second base, 210; the first base is 0 to show that it plays no
    // part.
    EXPECT_EQ(iva(101, "0", "210"), pesos("21"));
    EXPECT_EQ(iva(201, "0", "210"), pesos("21"));
    EXPECT_EQ(iva(18, "5000", "0"), db::Currency{});
    db::Currency tasa, minimo;
    EXPECT_EQ(
        treasury::CalcularRetencionIIBB(s(), kImpuestoRetencionIIBB, 1, pesos("5000"), {}, tasa, minimo),
        db::Currency{});

    // IIBB and the CABA perception each by their own flag, on the same item.
    empresa({{"EMP_RETENCIONIBR", "S"}, {"EMP_PBARCIBA939", "N"}});
    // 1.5 % of 5000. The same item and base are used for the perception below, so a difference
    // between the two can come from the flags alone.
    EXPECT_EQ(
        treasury::CalcularRetencionIIBB(s(), kImpuestoRetencionIIBB, 1, pesos("5000"), {}, tasa, minimo),
        pesos("75"));
    EXPECT_EQ(
        treasury::CalcularPercepcionIIBBCaba(s(), kImpuestoRetencionIIBB, 1, pesos("5000"), {}, tasa, minimo),
        db::Currency{});
    // The withholding call just before left 1.5 in tasa, so a 0 here shows that the perception
    // clears its outputs even when its flag is off.
    EXPECT_EQ(tasa, db::Currency{});
    empresa({{"EMP_RETENCIONIBR", "s"}, {"EMP_PBARCIBA939", "S"}});  // only "S" sets a flag
    EXPECT_EQ(
        treasury::CalcularRetencionIIBB(s(), kImpuestoRetencionIIBB, 1, pesos("5000"), {}, tasa, minimo),
        db::Currency{});
    EXPECT_EQ(
        treasury::CalcularPercepcionIIBBCaba(s(), kImpuestoRetencionIIBB, 1, pesos("5000"), {}, tasa, minimo),
        pesos("75"));

    // The VAT items other than 101, 201 and 301 by the VAT agent flag alone.
    empresa({{"EMP_RETIVA3125", "N"}, {"EMP_RETENCIONIBR", "S"}, {"EMP_RETENCIONGAN", "S"}});
    // The other two agent flags are on, which shows that they do not open the VAT computation. The
    // next block turns the VAT flag on and the same call gives 3 % of 5000 = 150.
    EXPECT_EQ(iva(18, "5000", "0"), db::Currency{});
    empresa({{"EMP_RETIVA3125", "S"}, {"EMP_RETENCIONIBR", "N"}});
    EXPECT_EQ(iva(18, "5000", "0"), pesos("150"));
}

// For a flat concept the taxable base is the month's base plus the payment less the minimum, and W
// is that base at the rate. A W under the smallest withholding gives 0; otherwise what the month
// already withheld is taken off, and the result stops at 0.
TEST_P(Retenciones, IncomeTaxOfTheFlatConceptsAndOfThePaymentAloneFamily) {
    tablas();
    empresaAgente();
    struct Caso {
        const char* nombre;
        // State 1 is a registered payee, 2 one not registered and 3 a monotributo payee.
        std::int16_t estado, concepto;
        const char* pago;
        const char* baseMes;
        const char* retenidoMes;
        const char* alternativa;
        const char* retencion;
        const char* tasa;
        // The minimum the computation reports, which for concept 101 is not the same as an amount
        // deducted.
        const char* minimo;
    };
    // The limit of 50 shows in two cases: 3400 gives 2400 x 2 % = 48 and nothing is withheld, 3500
    // gives exactly 50 and it is. With 6000, W is 100 and passes the test before the 60 already
    // withheld is taken off, so the remaining 40 stands although it is under 50.
    const Caso casos[] = {
        {"registered: (0 + 5000 - 1000) at 2 %", 1, 50, "5000", "0", "0", "0", "80", "2", "1000"},
        {"the month's base counts", 1, 50, "3000", "2000", "0", "0", "80", "2", "1000"},
        {"below the smallest withholding, even with nothing withheld yet", 1, 50, "3400", "0", "0", "0", "0",
         "2", "1000"},
        {"a withholding equal to the smallest is made", 1, 50, "3500", "0", "0", "0", "50", "2", "1000"},
        {"the excess over what the month withheld", 1, 50, "5000", "0", "30", "0", "50", "2", "1000"},
        {"the smallest withholding is met by W itself, not by the excess", 1, 50, "6000", "0", "60", "0",
         "40", "2", "1000"},
        {"never below 0", 1, 50, "5000", "0", "100", "0", "0", "2", "1000"},
        {"under the minimum not taxable: 0, the minimum reported", 1, 50, "900", "100", "0", "0", "0", "2",
         "1000"},
        {"not registered: no minimum, its own rate", 2, 50, "1000", "0", "0", "0", "100", "10", "0"},
        {"an alternative rate", 1, 50, "5000", "0", "0", "5", "200", "5", "1000"},
        {"alternative 999: rate 0", 1, 50, "5000", "0", "0", "999", "0", "0", "1000"},
        {"monotributo: no withholding", 3, 50, "5000", "0", "0", "0", "0", "0", "0"},
        {"a concept without a row", 1, 77, "5000", "0", "0", "0", "0", "0", "0"},
        {"101: the payment alone, the minimum reported not deducted", 1, 101, "1000", "10000", "1000", "0",
         "30", "3", "500"},
        {"101 not registered", 2, 101, "1000", "0", "0", "0", "60", "6", "0"},
        {"101 below its smallest withholding", 1, 101, "300", "0", "0", "0", "0", "3", "500"},
        {"101 equal to its smallest withholding", 1, 101, "200", "0", "0", "5", "10", "5", "500"},
        {"101 without a payment", 1, 101, "0", "5000", "0", "0", "0", "3", "500"},
    };
    for (const auto& c : casos) {
        // Each case gets a fresh result with its outputs preset again, so nothing carries over
        // from the case before.
        Ganancias g = ganancias(c.estado, c.concepto, c.pago, c.baseMes, c.retenidoMes, c.alternativa);
        EXPECT_EQ(g.retencion, pesos(c.retencion)) << c.nombre;
        EXPECT_EQ(g.tasa, pesos(c.tasa)) << c.nombre;
        EXPECT_EQ(g.minimo, pesos(c.minimo)) << c.nombre;
        // The excess rate and the fixed amount belong to the scale; the flat computations must
        // still set them to 0, as the caller passes them in every case.
        EXPECT_EQ(g.excedente, db::Currency{}) << c.nombre;
        EXPECT_EQ(g.fijo, db::Currency{}) << c.nombre;
    }
}

// On the scale the base is the month's base plus the payment less 100. The bracket is the first
// whose upper bound lies above the base; the tax is its fixed amount plus its rate on what exceeds
// the bound of the bracket below.
TEST_P(Retenciones, TheScaleOfARegisteredPayee) {
    tablas();
    empresaAgente();
    // A row stores the upper bound, the fixed amount and the excess rate, but no lower bound: that
    // has to come from the next smaller row. The lookup therefore depends on ordering by bound.
    auto tramo = [&](const char* hasta, const db::Value& fija, const db::Value& exceden) {
        prueba::fila(*admin, "IEGANPROFESIONALES",
                     {{"GPR_HASTAMONTO", pesos(hasta)}, {"GPR_RETFIJA", fija}, {"GPR_TASAEXCEDEN", exceden}});
    };
    tramo("10000", db::Value(pesos("250")), db::Value(pesos("20")));  // stored out of order
    tramo("1000", db::Value(pesos("0")), db::Value(pesos("5")));
    tramo("3000", db::Value(pesos("50")), db::Value(pesos("10")));
    struct Caso {
        const char* nombre;
        const char* pago;  // less the minimum not taxable of 100 is the base
        const char* baseMes;
        const char* retenidoMes;
        const char* alternativa;
        const char* retencion;
        const char* excedente;
        const char* fijo;
    };
    // For a payment of 2600 the base is 2500, in the bracket up to 3000: 50 + 10 % of (2500 -
    // 1000) = 200. For 1600 with a month's base of 1000 the base is again 2500, and 200 - 120 =
    // 80. For 250 the tax is 5 % of 150 = 7.50, under the smallest withholding of 10, yet the
    // bracket's rate is still reported.
    const Caso casos[] = {
        {"first bracket: 5 % of 500", "600", "0", "0", "0", "25", "5", "0"},
        {"a base equal to a bound falls in the next bracket", "1100", "0", "0", "0", "50", "10", "50"},
        {"fixed amount plus the rate on the excess over the bound", "2600", "0", "0", "0", "200", "10", "50"},
        {"the month's base and withheld count", "1600", "1000", "120", "0", "80", "10", "50"},
        {"below the smallest withholding", "250", "0", "0", "0", "0", "5", "0"},
        {"at the last bound: 0", "10100", "0", "0", "0", "0", "0", "0"},
        {"above the last bound: 0", "50000", "0", "0", "0", "0", "0", "0"},
        {"an alternative rate instead of the scale", "1100", "0", "0", "3", "30", "0", "0"},
        {"alternative 999", "1100", "0", "0", "999", "0", "0", "0"},
        {"no base over the minimum", "100", "0", "0", "0", "0", "0", "0"},
    };
    for (const auto& c : casos) {
        Ganancias g = ganancias(1, 0, c.pago, c.baseMes, c.retenidoMes, c.alternativa);
        EXPECT_EQ(g.retencion, pesos(c.retencion)) << c.nombre;
        EXPECT_EQ(g.excedente, pesos(c.excedente)) << c.nombre;
        EXPECT_EQ(g.fijo, pesos(c.fijo)) << c.nombre;
        // The flat rate output stays 0 on the scale, even when an alternative rate of 3 was the
        // one applied.
        EXPECT_EQ(g.tasa, db::Currency{}) << c.nombre;
        EXPECT_EQ(g.minimo, pesos("100")) << c.nombre;
    }
    // A payee not registered is not on the scale: its rate on the whole base.
    Ganancias g = ganancias(2, 0, "1000");
    // 28 % of the full 1000, without taking off the minimum of 100.
    EXPECT_EQ(g.retencion, pesos("280"));
    EXPECT_EQ(g.tasa, pesos("28"));
    EXPECT_EQ(g.fijo, db::Currency{});
    // A bracket without an excess rate: its fixed amount alone.
    admin->execute("UPDATE IEGANPROFESIONALES SET GPR_TASAEXCEDEN = NULL WHERE GPR_RETFIJA = 50");
    // The base is still 2500 in the bracket up to 3000, so the 150 for the excess is lost and the
    // 50 remains: a null rate counts as 0 and does not discard the bracket.
    g = ganancias(1, 0, "2600");
    EXPECT_EQ(g.retencion, pesos("50"));
    EXPECT_EQ(g.excedente, db::Currency{});
    // The concepts 10 to 13 are on the scale too (5 % of 500), the ones beside them at their own 1 %.
    for (const auto& [n, retencion] : {std::pair{9, "5"}, std::pair{10, "25"}, std::pair{12, "25"},
                                       std::pair{13, "25"}, std::pair{14, "5"}}) {
        const auto c = static_cast<std::int16_t>(n);
        // The minimum and the smallest withholding are 0, so the whole 500 is taxed and a small
        // result is not suppressed.
        concepto(c, "0", "1", "28", "0");
        EXPECT_EQ(ganancias(1, c, "500").retencion, pesos(retencion)) << n;
    }
    // A scale that cannot be read withholds nothing, and a computation watching its reads is told.
    admin->execute("ALTER TABLE IEGANPROFESIONALES RENAME TO IEGANPROFESIONALES_FUERA");
    // The watcher is in place before the computation. It is needed because the 0 alone looks like
    // a payment that owes nothing; with the scale readable, 600 gives 25.
    treasury::VigilanciaLecturas v;
    EXPECT_EQ(ganancias(1, 0, "600").retencion, db::Currency{});
    EXPECT_TRUE(v.HuboFallo());
    admin->execute("ALTER TABLE IEGANPROFESIONALES_FUERA RENAME TO IEGANPROFESIONALES");
}

TEST_P(Retenciones, GrossIncomeAndVat) {
    tablas();
    empresaAgente();
    struct Caso {
        const char* nombre;
        // Wraps a call with all but its two outputs filled in, so that one loop can check both
        // taxes, whose functions take different arguments.
        std::function<db::Currency(db::Currency&, db::Currency&)> calcular;
        const char* retencion;
        const char* tasa;
        const char* minimo;
    };
    auto retIIBB = [&](const char* base, const char* alternativa = "0", std::int16_t item = 1) {
        // The returned closure outlives the call that makes it, so the arguments are captured by
        // copy; references to them would dangle by the time the loop runs. The copied pointers
        // refer to string literals, which last for the whole program.
        return [=, this](db::Currency& t, db::Currency& m) {
            return treasury::CalcularRetencionIIBB(s(), kImpuestoRetencionIIBB, item, pesos(base),
                                                   pesos(alternativa), t, m);
        };
    };
    auto retIVA = [&](std::int16_t item, const char* base, const char* segunda,
                      const char* alternativa = "0") {
        return [=, this](db::Currency& t, db::Currency& m) {
            return treasury::CalcularRetencionIVA(s(), kImpuestoRetencionIVA, item, pesos(base),
                                                  pesos(alternativa), pesos(segunda), t, m);
        };
    };
    // The minimum is a threshold and not a deduction: a base equal to it gives 0, and one cent
    // more is taxed in full. 1000.01 at 1.5 % is 15.00015, a tie that goes to the even 15.0002.
    // Items 101 and 201 skip the threshold, so 210 is taxed although the minimum is 500.
    const Caso casos[] = {
        {"IIBB at its minimum: 0", retIIBB("1000"), "0", "1.5", "1000"},
        {"IIBB one cent above: the rate on the whole base", retIIBB("1000.01"), "15.0002", "1.5", "1000"},
        {"IIBB with an alternative rate", retIIBB("2000", "2"), "40", "2", "1000"},
        {"IIBB alternative 999", retIIBB("2000", "999"), "0", "0", "1000"},
        {"IIBB without the item", retIIBB("2000", "0", 9), "0", "0", "0"},
        {"VAT at the item's minimum: 0", retIVA(18, "1000", "0"), "0", "3", "1000"},
        {"VAT above it", retIVA(18, "2000", "0"), "60", "3", "1000"},
        {"VAT 999", retIVA(18, "2000", "0", "999"), "0", "0", "1000"},
        {"VAT 101 on the second base, the minimum not tested", retIVA(101, "0", "210"), "21", "10", "500"},
        {"VAT 101 without a second base", retIVA(101, "5000", "0"), "0", "10", "500"},
        {"VAT 201 alternative 999", retIVA(201, "0", "210", "999"), "0", "0", "500"},
        {"VAT 101 on a second base of one ten-thousandth at 100 %", retIVA(101, "0", "0.0001", "100"),
         "0.0001", "100", "500"},
    };
    for (const auto& c : casos) {
        // Declared inside the loop so that the -1 is set again for each case.
        db::Currency tasa = pesos("-1"), minimo = pesos("-1");
        EXPECT_EQ(c.calcular(tasa, minimo), pesos(c.retencion)) << c.nombre;
        EXPECT_EQ(tasa, pesos(c.tasa)) << c.nombre;
        EXPECT_EQ(minimo, pesos(c.minimo)) << c.nombre;
    }
    // Item 201 when the company is not a VAT agent: still computed while its VAT condition is 0.
    empresa({{"EMP_RETIVA3125", "N"}, {"EMP_SITUACIONIVA", std::int16_t{0}}});
    EXPECT_EQ(iva(201, "0", "210"), pesos("21"));
}

TEST_P(Retenciones, TheMonthsWithholdingsOfAPayee) {
    // The defaults give the month and account that the cases ask for, so a row meant to be left
    // out differs in one respect and shows which filter excluded it.
    auto fila = [&](const char* tipo, const char* codigo, const db::Value& tipoPagado, std::int16_t concepto,
                    const char* base, const char* total, const char* mes = "202406",
                    std::int32_t cuenta = 500) {
        retencion({{"PRR_TIPOENTIDAD", std::int16_t{1}},
                   {"PRR_CODIGOUEN", std::int16_t{1}},
                   {"PRR_CODIGOMAE", cuenta},
                   {"PRR_ANIOMES", mes},
                   {"PRR_TIPCOMRETENCION", tipo},
                   {"PRR_CODCOMRETENCION", codigo},
                   {"PRR_TIPOCONCTACTE", tipoPagado},
                   {"PRR_CONCEPTO", concepto},
                   {"PRR_BASERETENCION", pesos(base)},
                   {"PRR_TOTALRETENCION", pesos(total)}});
    };
    fila("CB", "G2784", db::Value("CC"), 50, "1000", "20");
    fila("RJ", "G2784", db::Value("CC"), 50, "500", "10");  // a withholding voucher of the same regime
    // In SQL a null compared with LP or LF is neither equal nor different, so a plain exclusion
    // would lose this row. Mode 1 has to count it: 1000 + 500 + 100 = 1600.
    fila("CB", "G2784", db::Value(), 50, "100", "2");       // no paid-voucher type: neither LP nor LF
    fila("CB", "G2784", db::Value("LP"), 50, "300", "6");
    fila("CB", "G2784", db::Value("LF"), 60, "50", "1");
    fila("CB", "G2784", db::Value("CC"), 60, "200", "4");
    fila("RB", "B4396", db::Value("CC"), 0, "700", "21");
    // From here on the rows must not be counted in any case. Their base of 9000 is above every
    // expected total, so one that slips in cannot go unnoticed.
    fila("RH", "G2784", db::Value("CC"), 50, "9000", "90");                 // another type
    fila("CB", "G2784", db::Value("CC"), 50, "9000", "90", "202405");       // another month
    fila("CB", "G2784", db::Value("CC"), 50, "9000", "90", "202406", 501);  // another account
    // This row and the one with no type match what the empty-argument cases ask for, so the 0
    // expected there shows that an empty argument is refused and not searched for.
    fila("CB", "G2784", db::Value("CC"), 50, "9000", "90", "");             // no month
    fila("", "G2784", db::Value("CC"), 50, "9000", "90");                   // no type
    struct Caso {
        const char* nombre;
        const char* mes;
        const char* tipo;
        const char* codigo;
        std::uint8_t modo;
        std::int16_t concepto;
        const char* base;
        const char* retenido;
    };
    // Mode 2 ignores the concept: 300 of concept 50 and 50 of concept 60 make 350. With mode 0 the
    // six rows of the regime add up to 2150 and their withholdings to 43.
    const Caso casos[] = {
        {"mode 1: the concept, paid vouchers other than LP and LF", "202406", "CB", "G2784", 1, 50, "1600",
         "32"},
        {"mode 2: LP and LF, any concept", "202406", "CB", "G2784", 2, 50, "350", "7"},
        {"any other mode: all", "202406", "CB", "G2784", 0, 0, "2150", "43"},
        {"another regime: its type and code", "202406", "RB", "B4396", 0, 0, "700", "21"},
        {"an empty month", "", "CB", "G2784", 0, 0, "0", "0"},
        {"an empty type", "202406", "", "G2784", 0, 0, "0", "0"},
        {"an empty code", "202406", "CB", "", 0, 0, "0", "0"},
        {"nothing withheld that month", "202301", "CB", "G2784", 1, 50, "0", "0"},
    };
    for (const auto& c : casos) {
        // With both outputs at -1, a case expecting 0 fails if the function returns without
        // setting them.
        db::Currency base = pesos("-1"), retenido = pesos("-1");
        treasury::ObtenerAcumuladoRetencionesMes(s(), 1, 1, 500, c.mes, c.tipo, c.codigo, c.modo, c.concepto,
                                                 base, retenido);
        EXPECT_EQ(base, pesos(c.base)) << c.nombre;
        EXPECT_EQ(retenido, pesos(c.retenido)) << c.nombre;
    }
    // A failed read gives 0 and 0, and a computation watching its reads is told.
    admin->execute("ALTER TABLE IETIPOSENTRETEN RENAME TO IETIPOSENTRETEN_FUERA");
    // A month with nothing withheld also answers 0 and 0, so the watcher is what tells a failed
    // read from an empty month.
    treasury::VigilanciaLecturas v;
    db::Currency base = pesos("-1"), retenido = pesos("-1");
    treasury::ObtenerAcumuladoRetencionesMes(s(), 1, 1, 500, "202406", "CB", "G2784", 0, 0, base, retenido);
    EXPECT_EQ(base, db::Currency{});
    EXPECT_EQ(retenido, db::Currency{});
    EXPECT_TRUE(v.HuboFallo());
}

TEST_P(Retenciones, TheTaxReadersAndTheConceptLabels) {
    tablas();
    impuesto(kImpuestoRetencionIIBB, 2, "2.5", "300", "IIBB Bs. As.");
    admin->execute("UPDATE IMPUESTOS SET ITO_PORCENTAJE = NULL, ITO_MONTO = NULL WHERE ITO_CODIGO = 18");
    // The percentage and the aliquot are two readers that give the same stored rate.
    EXPECT_EQ(treasury::ObtenerPorcentajeImpuesto(s(), kImpuestoRetencionIIBB, 2), pesos("2.5"));
    EXPECT_EQ(treasury::ObtenerAlicuotaImpuesto(s(), kImpuestoRetencionIIBB, 2), pesos("2.5"));
    EXPECT_EQ(treasury::ObtenerMontoImpuesto(s(), kImpuestoRetencionIIBB, 2), pesos("300"));
    EXPECT_EQ(treasury::ObtenerDescripcionImpuesto(s(), kImpuestoRetencionIIBB, 2), "IIBB Bs. As.");
    // The row of item 18 exists with null figures, while item 99 below has no row; neither is
    // treated as an error.
    EXPECT_EQ(treasury::ObtenerPorcentajeImpuesto(s(), kImpuestoRetencionIVA, 18), db::Currency{});  // null
    EXPECT_EQ(treasury::ObtenerMontoImpuesto(s(), kImpuestoRetencionIVA, 18), db::Currency{});
    EXPECT_EQ(treasury::ObtenerDescripcionImpuesto(s(), kImpuestoRetencionIIBB, 99), "");

    concepto(102, "0", "1", "1", "0", "Alquileres");
    concepto(201, "0", "1", "1", "0", "Bienes");
    concepto(30, "7000", "1", "1", "0", "Honorarios");
    concepto(40, "0", "1", "1", "0", "Nulo");
    admin->execute("UPDATE IEGANNORMALES SET GNO_DENOMINACION = NULL WHERE GNO_CONCEPTO = 40");
    struct Caso {
        std::int16_t concepto;
        const char* denominacion;
    };
    // Concept 101 gets the DN 1575 prefix and concepts 30 and 0 the DN 830 one, while 102 and 201
    // give the bare name. A null name (40) or a missing row (99) gives an empty text, not a prefix
    // standing alone.
    const Caso casos[] = {
        {101, "GANANCIAS DN 1575 Concepto"},
        {102, "Alquileres"},
        {201, "Bienes"},
        {30, "GANANCIAS DN 830 Honorarios"},
        {0, "GANANCIAS DN 830 Concepto"},
        {40, ""},
        {99, ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(treasury::ObtenerDenominacionGanancias(s(), c.concepto), c.denominacion) << c.concepto;
    EXPECT_EQ(treasury::ObtenerMinimoNoImponibleGanancias(s(), 30), pesos("7000"));
    EXPECT_EQ(treasury::ObtenerMinimoNoImponibleGanancias(s(), 99), db::Currency{});

    // A failed read answers the defaults.
    admin->execute("ALTER TABLE IMPUESTOS RENAME TO IMPUESTOS_FUERA");
    admin->execute("ALTER TABLE IEGANNORMALES RENAME TO IEGANNORMALES_FUERA");
    EXPECT_EQ(treasury::ObtenerPorcentajeImpuesto(s(), kImpuestoRetencionIIBB, 2), db::Currency{});
    EXPECT_EQ(treasury::ObtenerDescripcionImpuesto(s(), kImpuestoRetencionIIBB, 2), "");
    EXPECT_EQ(treasury::ObtenerDenominacionGanancias(s(), 30), "");
    // Makes the company an agent again, so the zeros below come from the unreadable tables and not
    // from a flag. With the tables in place these calls would give 80 and 75.
    empresaAgente();
    EXPECT_EQ(ganancias(1, 50, "5000").retencion, db::Currency{});
    db::Currency tasa, minimo;
    EXPECT_EQ(
        treasury::CalcularRetencionIIBB(s(), kImpuestoRetencionIIBB, 1, pesos("5000"), {}, tasa, minimo),
        db::Currency{});
}

// A null column answers 255, while an unknown tax number or a missing voucher code answers -1, so
// a caller can tell a regime left unset from one that cannot be looked up.
TEST_P(Retenciones, TheRegimeOfAVoucherCodeForEachTax) {
    codigo("FC", "FCA", 1);  // every regime null
    prueba::fila(*admin, "IETCOMPROBTCODIGO",
                 {{"TCC_TIPO", "FC"},
                  {"TCC_CODIGO", "FCB"},
                  {"TCC_IMP_PCIBB3895", std::int16_t{0}},
                  {"TCC_IMP_RTIVA12998", std::int16_t{-2}},
                  {"TCC_IMP_RTIBB4396", std::int16_t{0}},
                  {"TCC_IMP_RTIBBAGRO", std::int16_t{3}},
                  {"TCC_IMP_RTGAN2784", std::int16_t{0}},
                  {"TCC_IMP_PCIVA3337", std::int16_t{7}},
                  {"TCC_IMP_RTIVA3125", std::int16_t{-1}}});
    // Tax 4 turns a stored 0 into -1, as FCB shows; the 5 stored here must come back unchanged.
    // Taxes 2 and 6 return a stored 0 as it is.
    prueba::fila(*admin, "IETCOMPROBTCODIGO",
                 {{"TCC_TIPO", "FC"},
                  {"TCC_CODIGO", "FCC"},
                  {"TCC_IMP_RTIBB4396", std::int16_t{5}},
                  {"TCC_IMP_RTIVA3125", std::int16_t{2}}});
    struct Caso {
        const char* codigo;
        std::int16_t impuesto;
        std::int16_t regimen;
    };
    // Numbers 2 to 8 each read one column of the voucher code; 1 and 9 lie just outside that range
    // and check its limits.
    const Caso casos[] = {
        {"FCA", 2, 255}, {"FCA", 3, 255}, {"FCA", 4, 255}, {"FCA", 5, 255}, {"FCA", 6, 255},
        {"FCA", 7, 255}, {"FCA", 8, 255}, {"FCB", 2, 0},   {"FCB", 3, -2},  {"FCB", 4, -1},
        {"FCB", 5, 3},   {"FCB", 6, 0},   {"FCB", 7, 7},   {"FCB", 8, -1},  {"FCC", 4, 5},
        {"FCC", 8, 2},   {"FCA", 1, -1},  {"FCA", 9, -1},  {"ZZZ", 6, -1},  {"", 6, -1},
    };
    for (const auto& c : casos)
        EXPECT_EQ(treasury::ObtenerRegimenImpuestoCodComprobante(s(), "FC", c.codigo, c.impuesto), c.regimen)
            << c.codigo << " " << c.impuesto;
}

TEST_P(Retenciones, TheMonotributoCategoryOfAnAccount) {
    prueba::fila(*admin, "CATEGORIASMONOTRIBUTISTAS",
                 {{"MTR_CODIGO", std::int16_t{3}},
                  {"MTR_DENOMINACION", "Categoría C"},
                  {"MTR_GRUPOACTIVIDADES", std::int16_t{2}},
                  {"MTR_INGRESOSANUALES", pesos("4500000")}});
    // Account 501 gets no update below, so its category stays null.
    for (std::int32_t c : {500, 501, 502, 503}) prueba::cuenta(*admin, 1, c);
    admin->execute("UPDATE MAESTROCUENTAS SET MAE_CATEGORIAMONOTRIBUTO = 3 WHERE MAE_CODIGO = 500");
    admin->execute("UPDATE MAESTROCUENTAS SET MAE_CATEGORIAMONOTRIBUTO = 0 WHERE MAE_CODIGO = 502");
    // The account names category 8, which has no row. The answer must be 0 and not 8, since there
    // would be no group or income to go with it.
    admin->execute("UPDATE MAESTROCUENTAS SET MAE_CATEGORIAMONOTRIBUTO = 8 WHERE MAE_CODIGO = 503");
    struct Caso {
        std::int16_t uen;
        std::int32_t cuenta;
        std::int16_t categoria;
        std::uint8_t grupo;
        const char* ingresos;
    };
    const Caso casos[] = {
        {1, 500, 3, 2, "4500000"}, {1, 501, 0, 0, "0"},  // no category (null)
        {1, 502, 0, 0, "0"},                             // category 0: none
        {1, 503, 0, 0, "0"},                             // a category that is not in the table
        {0, 500, 0, 0, "0"},                             // UEN 0 and account 0 answer without reading
        {1, 0, 0, 0, "0"},
    };
    for (const auto& c : casos) {
        // The presets must be overwritten in the early answers too, where the unit or the account
        // is 0.
        std::uint8_t grupo = 99;
        db::Currency ingresos = pesos("-1");
        EXPECT_EQ(treasury::ObtenerCategoriaMonotributo(s(), c.uen, c.cuenta, grupo, ingresos), c.categoria)
            << c.cuenta;
        EXPECT_EQ(grupo, c.grupo) << c.cuenta;
        EXPECT_EQ(ingresos, pesos(c.ingresos)) << c.cuenta;
    }
}

// Covers the TEST_P cases of the fixture; the two plain TESTs on arithmetic and rate text need no
// engine and run once.
ORV_ON_BOTH_ENGINES(Retenciones);

}  // namespace
