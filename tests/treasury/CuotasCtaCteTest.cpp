/*
 * Checks the current-account reads of the treasury library against rows that the tests write
 * themselves: balances, paid totals, payment numbers and the closed period. Most tests store
 * instalments or payments through the admin connection, then ask the library through the session
 * and compare both the answer and the output arguments. The later tests work inside a save, where
 * reads go through Graba_conexion and see rows that the session's read connection does not see
 * until the commit. The suites are instantiated for both database engines at the end, and the
 * two-station test takes a different order of steps on PostgreSQL and on SQLite.
 */
#include "data/Grabacion.h"
#include "tests/treasury/CtaCte.h"
#include "treasury/library/CuotasCtaCte.h"

#include <optional>
#include <vector>

namespace {

using ctactetest::factura;
using tesoreriatest::pesos;
using treasury::ClaveComprobanteCtaCte;

// Adds nothing to the shared fixture; a class of its own gives these tests a suite name that can
// be instantiated at the end.
class Cuotas : public ctactetest::CtaCte {};

// What decides is the amount already stored as paid plus the new payment, set against the
// instalment's amount. The answer is the text "1" or "0", and the difference comes back through
// the last argument.
TEST_P(Cuotas, APaymentCancelsAnInstalmentThatItReachesOrMissesByLessThanACent) {
    struct Caso {
        const char* nombre;
        const char* pagado;
        const char* pago;
        const char* cancela;
        const char* diferencia;
    };
    // The instalment is 100.00 throughout. 99.995 + 0 misses it by 0.005, under a cent, so it is
    // cancelled with -0.005 back; 99.99 misses it by a whole 0.01 and stays open. 99.00 + 1.50
    // makes 100.50 and gives 0.50 back. An open instalment reports no difference, however much is
    // owed.
    const Caso casos[] = {
        {"short by half a cent: cancelled, the shortfall back", "99.995", "0", "1", "-0.005"},
        {"short by exactly one cent: open", "99.99", "0", "0", "0"},
        {"overpaid: cancelled, the excess back", "99.00", "1.50", "1", "0.50"},
        {"exactly paid", "60", "40", "1", "0"},
        {"well short", "10", "20", "0", "0"},
    };
    auto k = factura().conCuota(1);
    cuota(k, {{"DEU_IMPORTEMONEDA", pesos("100.00")}});
    for (const auto& c : casos) {
        // No WHERE is needed while the table holds this one instalment; a second row would be
        // changed too.
        admin->execute("UPDATE IECTASCTES SET DEU_IMPORTEPAGADO = ?", {pesos(c.pagado)});
        // Starts at a figure that no case expects, so an output left untouched would show.
        db::Currency diferencia = pesos("123");
        EXPECT_EQ(treasury::VerificarCancelacionCuota(*s().conexion, k, pesos(c.pago), diferencia), c.cancela)
            << c.nombre;
        EXPECT_EQ(diferencia, pesos(c.diferencia)) << c.nombre;
    }
    // Instalment 2 has no row: even a payment of 500 cancels nothing, and the output is still set
    // to zero.
    db::Currency diferencia = pesos("123");
    EXPECT_EQ(
        treasury::VerificarCancelacionCuota(*s().conexion, factura().conCuota(2), pesos("500"), diferencia),
        "0");
    EXPECT_EQ(diferencia, db::Currency{});
}

// The floor at zero applies to the returned balance alone; the total and the paid amount come back
// as stored, so a caller can still see an overpayment.
TEST_P(Cuotas, TheVoucherBalanceIsNeverNegativeAndTheOutputsKeepTheirFigures) {
    auto k = factura();
    cuota(k.conCuota(1), {{"DEU_IMPORTEMONEDA", pesos("100")}, {"DEU_IMPORTEPAGADO", pesos("100")}});
    // Overpaid by 30. With instalment 1 fully paid the voucher adds up to 150 against 180 paid,
    // which would be -30 but is answered as zero.
    cuota(k.conCuota(2), {{"DEU_IMPORTEMONEDA", pesos("50")}, {"DEU_IMPORTEPAGADO", pesos("80")}});
    std::int16_t n = 0;
    db::Currency total, pagado;
    EXPECT_EQ(treasury::ObtenerSaldoComprobanteCtaCte(s(), k, n, total, pagado), db::Currency{});
    EXPECT_EQ(n, 2);
    EXPECT_EQ(total, pesos("150"));
    EXPECT_EQ(pagado, pesos("180"));

    // A null paid amount counts as zero: 150 less the 100 of instalment 1 leaves 50.
    admin->execute("UPDATE IECTASCTES SET DEU_IMPORTEPAGADO = NULL WHERE DEU_CUOTA = 2");
    EXPECT_EQ(treasury::ObtenerSaldoComprobanteCtaCte(s(), k, n, total, pagado), pesos("50"));
    EXPECT_EQ(treasury::ObtenerTotalComprobanteCtaCte(s(), k, n), pesos("150"));
    EXPECT_EQ(n, 2);
    EXPECT_EQ(treasury::ObtenerMaxCuotaComprobante(*s().conexion, k), 2);
    // No row of the payments table is written in this test; what tells that the voucher has
    // payments is the 100 held as paid on instalment 1.
    EXPECT_TRUE(treasury::TienePagosComprobanteCtaCte(s(), k));
    EXPECT_FALSE(treasury::TienePagosComprobanteCtaCte(s(), factura(101)));
}

// Two instalments of one voucher falling due on the same day are two rows.
TEST_P(Cuotas, InstalmentsAreKeyedByNumberNotByDueDate) {
    // Neither call names a due date, so the fixture gives both rows 10/04/2024. Keyed by date, the
    // second insert would clash with the first.
    auto k = factura();
    cuota(k.conCuota(1), {{"DEU_IMPORTEMONEDA", pesos("30")}});
    cuota(k.conCuota(2), {{"DEU_IMPORTEMONEDA", pesos("70")}});
    std::int16_t n = 0;
    EXPECT_EQ(treasury::ObtenerTotalComprobanteCtaCte(s(), k, n), pesos("100"));
    EXPECT_EQ(n, 2);
    // The number repeated is what the database refuses: an instalment with no other columns is
    // accepted in other tests.
    EXPECT_THROW(cuota(k.conCuota(2), {}), db::Error);
}

TEST_P(Cuotas, AnEmptyKeyAnswersTheDefaultWithoutReadingAnEmptyLetterDoesNot) {
    // Rows stored with the empty texts: a key that reached the table would find them.
    ClaveComprobanteCtaCte vacio = factura();
    // Type, concept and letter are all blank here, while sinLetra below blanks the letter alone.
    // That separates the parts a key must have from the one that may be empty.
    vacio.TipoConcepto = vacio.Concepto = vacio.Letra = "";
    cuota(vacio.conCuota(1), {{"DEU_IMPORTEMONEDA", pesos("7")}});
    auto sinLetra = factura();
    sinLetra.Letra = "";
    cuota(sinLetra.conCuota(1), {{"DEU_IMPORTEMONEDA", pesos("9")}});

    // Shared by the reads below, so the zero expected later also shows that the count is reset and
    // does not keep the figure of an earlier call.
    std::int16_t n = 0;
    EXPECT_EQ(treasury::ObtenerTotalComprobanteCtaCte(s(), sinLetra, n), pesos("9"));
    auto sinTipo = vacio;
    sinTipo.Concepto = "FCV";
    // The first key has a matching row of 7, so its zero can only mean that the table was not
    // asked. The second shows that a concept does not make up for a missing type.
    for (const auto& k : {vacio, sinTipo}) {
        EXPECT_EQ(treasury::ObtenerTotalComprobanteCtaCte(s(), k, n), db::Currency{});
        EXPECT_EQ(n, 0);
    }
    // A date text that does not read as dd/mm/yyyy answers zero without throwing: empty, one-digit
    // day and month, year first, and a day that February does not have. "2024-03-10" is the very
    // day of the stored row of 9, and it still does not find it.
    for (const char* fecha : {"", "1/3/2024", "2024-03-10", "31/02/2024"}) {
        auto k = sinLetra;
        k.Fecha = fecha;
        EXPECT_EQ(treasury::ObtenerTotalComprobanteCtaCte(s(), k, n), db::Currency{}) << fecha;
    }
}

// Builds the voucher key from a document key and uses it to find a row stored under the hand-made
// key of factura().
TEST_P(Cuotas, TheDocumentKeyNamesTheSameVoucher) {
    business::ClaveDocumento d;
    d.Tipo = "CC";
    d.Codigo = "FCV";
    d.Letra = "A";
    d.Sucursal = 1;
    d.Numero = 100;
    d.UenCuenta = 1;
    d.CodigoCuenta = 500;
    d.Fecha = db::DateTime::date(2024, 3, 10);
    // The document key carries no entity type and no instalment: the conversion sets the type to
    // 1, turns the date into dd/mm/yyyy text and leaves the instalment unset.
    ClaveComprobanteCtaCte k(d);
    EXPECT_EQ(k.TipoEntidad, 1);
    EXPECT_EQ(k.Fecha, "10/03/2024");
    EXPECT_FALSE(k.Cuota);
    cuota(factura().conCuota(1), {{"DEU_IMPORTEMONEDA", pesos("12.5")}});
    std::int16_t n = 0;
    EXPECT_EQ(treasury::ObtenerTotalComprobanteCtaCte(s(), k, n), pesos("12.5"));
}

TEST_P(Cuotas, OtherEntityTypesKeepTheirMovementsUnderUenAndAccountZero) {
    // Stored as the rule demands: a type other than 1, with UEN and account both 0.
    auto banco = factura();
    banco.TipoEntidad = 3;
    banco.UenCuenta = 0;
    banco.CodigoCuenta = 0;
    cuota(banco.conCuota(1), {{"DEU_IMPORTEMONEDA", pesos("80")},
                              {"DEU_IMPORTEPAGADO", pesos("30")},
                              {"DEU_IMPORTELOCAL", pesos("160")},
                              {"DEU_SUCURSAL", std::int16_t{2}},
                              {"DEU_CLASEMOV", std::int16_t{18}},
                              {"DEU_CARATULA", std::int32_t{77}}});
    // The lookup has to replace 4 and 900 by zeros to reach the row. It then answers 80 - 30 = 50
    // and fills the other outputs from the same row.
    auto pedido = banco.conCuota(1);
    pedido.UenCuenta = 4;  // what the caller passes is not what the row is stored under
    pedido.CodigoCuenta = 900;
    db::Currency local;
    std::int16_t sucursal = 0;
    std::uint8_t clase = 0;
    std::int32_t caratula = 0;
    EXPECT_EQ(treasury::ObtenerSaldoCuota(*s().conexion, pedido, local, sucursal, clase, caratula),
              pesos("50"));
    EXPECT_EQ(local, pesos("160"));
    EXPECT_EQ(sucursal, 2);
    EXPECT_EQ(clase, 18);
    EXPECT_EQ(caratula, 77);
    // An account of the master is looked up under its own UEN and account.
    pedido.TipoEntidad = 1;
    // With type 1 the 4 and 900 are used as given and no row matches. The balance is zero and the
    // outputs are cleared, as the carátula going from 77 to 0 shows.
    EXPECT_EQ(treasury::ObtenerSaldoCuota(*s().conexion, pedido, local, sucursal, clase, caratula),
              db::Currency{});
    EXPECT_EQ(caratula, 0);
    EXPECT_EQ(treasury::ObtenerImporteLocalCuota(s(), banco.conCuota(1)), pesos("160"));
    EXPECT_EQ(treasury::ObtenerClaseMovCuota(s(), banco.conCuota(1)), 18);
}

// 100.25 on the debit side less 30.10 on the credit side gives 70.15. The two rows of 1000, one
// with side "X" and one with no side, would show at once if they were counted, and the debit with
// no local amount adds nothing.
TEST_P(Cuotas, TheAccountBalanceAddsDebitsAndSubtractsCreditsOnly) {
    auto k = factura();
    cuota(k.conCuota(1), {{"DEU_AFECTACION", "D"}, {"DEU_IMPORTELOCAL", pesos("100.25")}});
    cuota(k.conCuota(2), {{"DEU_AFECTACION", "H"}, {"DEU_IMPORTELOCAL", pesos("30.10")}});
    cuota(k.conCuota(3), {{"DEU_AFECTACION", "X"}, {"DEU_IMPORTELOCAL", pesos("1000")}});
    cuota(k.conCuota(4), {{"DEU_IMPORTELOCAL", pesos("1000")}});
    cuota(k.conCuota(5), {{"DEU_AFECTACION", "D"}});
    // Same UEN and account, another entity type: its 5 must stay out of the first balance and be
    // the whole of the second.
    auto otraEntidad = k;
    otraEntidad.TipoEntidad = 2;
    cuota(otraEntidad.conCuota(1), {{"DEU_AFECTACION", "D"}, {"DEU_IMPORTELOCAL", pesos("5")}});
    EXPECT_EQ(treasury::ObtenerSaldoCtaCte(s(), 1, 1, 500), pesos("70.15"));
    EXPECT_EQ(treasury::ObtenerSaldoCtaCte(s(), 2, 1, 500), pesos("5"));
    EXPECT_EQ(treasury::ObtenerSaldoCtaCte(s(), 1, 1, 501), db::Currency{});
}

TEST_P(Cuotas, PaymentsAreCountedPerVoucherAndPerInstalment) {
    auto k = factura();
    cuota(k.conCuota(1), {});
    cuota(k.conCuota(2), {});
    EXPECT_EQ(treasury::ObtenerMaxNroPagoComprobante(*s().conexion, k), 0);  // the first payment is 1
    // A payment that does not exist is dated 01/01/1900, the value callers get in place of an
    // error or a null.
    EXPECT_EQ(treasury::ObtenerFechaPagoComprobante(s(), *s().conexion, k, 1),
              db::DateTime::date(1900, 1, 1));
    pago(*admin, k.conCuota(1), 1,
         {{"PAG_IMPORTELOCAL", pesos("100")},
          {"PAG_IMPORTEMONEDA", pesos("50")},
          {"PAG_FECHAPAGO", db::DateTime::date(2024, 4, 2)}});
    // The one payment here that names branch, carátula and imputación; the carátula totals below
    // must pick it and leave out payment 3 of the same instalment.
    pago(*admin, k.conCuota(2), 2,
         {{"PAG_IMPORTELOCAL", pesos("30")},
          {"PAG_IMPORTEMONEDA", pesos("10")},
          {"PAG_SUCURSAL", std::int16_t{3}},
          {"PAG_CARATULA", std::int32_t{40}},
          {"PAG_NROIMPUTACION", std::int16_t{1}}});
    pago(*admin, k.conCuota(2), 3, {{"PAG_IMPORTELOCAL", pesos("5")}, {"PAG_IMPORTEMONEDA", pesos("2")}});
    // Numbering runs through the whole voucher: payment 1 is on instalment 1, payments 2 and 3 on
    // instalment 2.
    EXPECT_EQ(treasury::ObtenerMaxNroPagoComprobante(*s().conexion, k), 3);
    EXPECT_EQ(treasury::ObtenerMaxNroPagoComprobante(*s().conexion, k.conCuota(1)), 3);  // the voucher's
    EXPECT_EQ(treasury::ObtenerMinNroPagoComprobante(*s().conexion, k), 1);
    EXPECT_EQ(treasury::ObtenerFechaPagoComprobante(s(), *s().conexion, k, 1),
              db::DateTime::date(2024, 4, 2));
    db::Currency moneda;
    // The local amount is returned and the voucher currency's goes to the output: 30 + 5 = 35 and
    // 10 + 2 = 12. Payment 1 belongs to the other instalment and is left out.
    EXPECT_EQ(treasury::ObtenerTotalPagosCuota(*s().conexion, k.conCuota(2), moneda), pesos("35"));
    EXPECT_EQ(moneda, pesos("12"));
    // Branch 3, carátula 40 and imputación 1 match payment 2 alone, giving 30 and 10. With
    // imputación 2 nothing matches, and the output drops back to zero.
    EXPECT_EQ(treasury::ObtenerTotalPagosCuotaCaratula(*s().conexion, k.conCuota(2), 3, 40, 1, moneda),
              pesos("30"));
    EXPECT_EQ(moneda, pesos("10"));
    EXPECT_EQ(treasury::ObtenerTotalPagosCuotaCaratula(*s().conexion, k.conCuota(2), 3, 40, 2, moneda),
              db::Currency{});
    EXPECT_EQ(moneda, db::Currency{});
    // Without an instalment the instalment routines read nothing.
    EXPECT_EQ(treasury::ObtenerTotalPagosCuota(*s().conexion, k, moneda), db::Currency{});
}

TEST_P(Cuotas, FreightVouchersAppliedToAnInstalment) {
    auto k = factura().conCuota(1);
    // Two rows for one instalment, so the total has to be a sum: 12.50 + 7.50 = 20.
    for (const char* importe : {"12.50", "7.50"})
        prueba::fila(
            *admin, "IECTASCTESFL",
            clave("DFL_", k,
                  {{"DFL_FECHADEUDA", db::DateTime::date(2024, 4, 10)}, {"DFL_IMPORTE", pesos(importe)}}));
    EXPECT_EQ(treasury::ObtenerTotalAplicadoVales(s(), k), pesos("20"));
    EXPECT_EQ(treasury::ObtenerTotalAplicadoVales(s(), factura().conCuota(2)), db::Currency{});
    // Mark 6 makes the account one of freight vouchers; account 501 has a row too, but with mark
    // 5, so having a row is not enough.
    prueba::fila(
        *admin, "MAESTROCUENTASMARCASON",
        {{"MCM_CODIGOUEN", std::int16_t{1}}, {"MCM_CODIGOMAE", std::int32_t{500}}, {"MCM_MARCA", 6}});
    prueba::fila(
        *admin, "MAESTROCUENTASMARCASON",
        {{"MCM_CODIGOUEN", std::int16_t{1}}, {"MCM_CODIGOMAE", std::int32_t{501}}, {"MCM_MARCA", 5}});
    EXPECT_TRUE(treasury::EsCuentaDeVales(s(), 1, 500));
    EXPECT_FALSE(treasury::EsCuentaDeVales(s(), 1, 501));
    // A company database without this table gets a plain false, not an exception.
    admin->execute("DROP TABLE MAESTROCUENTASMARCASON");
    EXPECT_FALSE(treasury::EsCuentaDeVales(s(), 1, 500));
}

TEST_P(Cuotas, CaratulaOpenAmountIsAbsoluteAndLeavesCancelledInstalmentsOut) {
    cargarParametros();
    auto k = factura();
    prueba::Columnas caratula{{"DEU_SUCURSAL", std::int16_t{2}}, {"DEU_CARATULA", std::int32_t{40}}};
    // Puts an instalment on branch 2, carátula 40, the pair the balance is asked for.
    auto con = [&](prueba::Columnas c) {
        c.insert(c.end(), caratula.begin(), caratula.end());
        return c;
    };
    // Credits subtract: -(100 - 40) = -60, and the 15 with no side makes -75, answered as 75. The
    // cancelled 500 would dominate the sum if it were included.
    cuota(k.conCuota(1), con({{"DEU_AFECTACION", "H"},
                              {"DEU_IMPORTEMONEDA", pesos("100")},
                              {"DEU_IMPORTEPAGADO", pesos("40")}}));
    cuota(k.conCuota(2), con({{"DEU_IMPORTEMONEDA", pesos("15")}}));  // a null side subtracts
    cuota(k.conCuota(3), con({{"DEU_AFECTACION", "H"},
                              {"DEU_IMPORTEMONEDA", pesos("500")},
                              {"DEU_CANCELADA", std::int16_t{1}}}));
    EXPECT_EQ(treasury::ObtenerSaldoLocalCaratula(s(), 2, 40), pesos("75"));
    // A debit of 80 against the -75 leaves 5, so the sign is dropped from the final sum and not
    // from each instalment.
    cuota(k.conCuota(4), con({{"DEU_AFECTACION", "D"}, {"DEU_IMPORTEMONEDA", pesos("80")}}));
    EXPECT_EQ(treasury::ObtenerSaldoLocalCaratula(s(), 2, 40), pesos("5"));
    EXPECT_EQ(treasury::ObtenerSaldoLocalCaratula(s(), 2, 41), db::Currency{});
}

// The open amount is the instalment less what is paid, multiplied by the rate stored on the row
// when its currency is not the local one.
TEST_P(Cuotas, TheOpenAmountInPesosUsesTheInstalmentsOwnRate) {
    struct Caso {
        const char* nombre;
        // Currency and rate are database values, not numbers, so that a case can store a null.
        db::Value moneda;
        db::Value cambio;
        const char* pagado;
        const char* saldo;
    };
    // The instalment is 100. At 850.50 with 60 paid, 40 x 850.50 = 34020. With 59.9999 paid,
    // 40.0001 x 0.3333 = 13.33203333, kept as 13.3320. With 99.9995 paid, 0.0005 x 0.5 = 0.00025
    // lies halfway between two fourth decimals and goes to the even 0.0002. Unlike the voucher
    // balance, this one may be negative: (100 - 110) x 2 = -20.
    const Caso casos[] = {
        {"dollars at 850.50", std::int16_t{2}, pesos("850.50"), "60", "34020"},
        {"dollars with rate 0: unconverted", std::int16_t{2}, pesos("0"), "60", "40"},
        {"dollars without rate: unconverted", std::int16_t{2}, db::Value(), "60", "40"},
        {"pesos, whatever the rate", std::int16_t{1}, pesos("3"), "60", "40"},
        {"no currency counts as pesos", db::Value(), pesos("3"), "60", "40"},
        {"the product kept to four decimals", std::int16_t{2}, pesos("0.3333"), "59.9999", "13.332"},
        {"half a unit of the fourth decimal goes to even", std::int16_t{2}, pesos("0.5"), "99.9995",
         "0.0002"},
        {"overpaid: a negative open amount", std::int16_t{2}, pesos("2"), "110", "-20"},
    };
    auto k = factura().conCuota(1);
    cuota(k, {{"DEU_IMPORTEMONEDA", pesos("100")}});
    // Needed before the first read: the routine learns from the loaded parameters which currency
    // is local.
    cargarParametros();
    for (const auto& c : casos) {
        admin->execute("UPDATE IECTASCTES SET DEU_MONEDA = ?, DEU_CAMBIO = ?, DEU_IMPORTEPAGADO = ?",
                       {c.moneda, c.cambio, pesos(c.pagado)});
        EXPECT_EQ(treasury::ObtenerSaldoLocalCuota(s(), *s().conexion, k), pesos(c.saldo)) << c.nombre;
    }
    // Without the parameter row the local currency is unknown: the default.
    s().GLO_ParametrosIE.reset();
    EXPECT_EQ(treasury::ObtenerSaldoLocalCuota(s(), *s().conexion, k), db::Currency{});
}

// ---- the closed period

class PeriodoCerrado : public ctactetest::CtaCte {
  protected:
    // Closes the current accounts up to 31/03/2024. A skip in the base SetUp only returns from
    // that function, so it has to be asked for here before the database is used.
    void SetUp() override {
        CtaCte::SetUp();
        if (IsSkipped()) return;
        prueba::fila(
            *admin, "PARAMETROSGRALES",
            {{"PAR_REGISTRO", std::int16_t{1}}, {"PAR_CIERRECTASCTES", db::DateTime::date(2024, 3, 31)}});
    }
    // Asks for branch 2, the branch under which vence stores its rows.
    bool cerrada(std::int32_t caratula) {
        return treasury::TieneVencimientoCerradoCaratula(s(), *s().conexion, 2, caratula);
    }
    // Names the due date itself, which keeps the fixture from adding its default of 10/04/2024.
    void vence(std::int16_t n, const db::DateTime& fecha, std::int32_t caratula = 40) {
        cuota(factura().conCuota(n),
              {{"DEU_FECHADEUDA", fecha}, {"DEU_SUCURSAL", std::int16_t{2}}, {"DEU_CARATULA", caratula}});
    }
};

// One instalment due on or before the closing date closes the whole carátula, whatever the others
// say: 30/04 alone is open, and adding 31/03, the closing date itself, closes it.
TEST_P(PeriodoCerrado, AnEarliestDueDateOnTheClosingDateIsClosed) {
    vence(1, db::DateTime::date(2024, 4, 30));
    EXPECT_FALSE(cerrada(40));
    vence(2, db::DateTime::date(2024, 3, 31));
    EXPECT_TRUE(cerrada(40));
    EXPECT_TRUE(treasury::EsPeriodoCerradoCtaCte(s(), *s().conexion, db::DateTime::date(2024, 3, 1)));
    EXPECT_FALSE(treasury::EsPeriodoCerradoCtaCte(s(), *s().conexion, db::DateTime::date(2024, 4, 1)));
    // No current-account rows, or no carátula at all.
    EXPECT_FALSE(cerrada(41));
    EXPECT_FALSE(treasury::TieneVencimientoCerradoCaratula(s(), *s().conexion, 0, 40));
    // With no closing date nothing is closed, though instalment 2 is still due on 31/03.
    admin->execute("UPDATE PARAMETROSGRALES SET PAR_CIERRECTASCTES = NULL");
    EXPECT_FALSE(cerrada(40));
    // The same with no parameter row: 01/03/2024, closed a few lines above, is now open.
    admin->execute("DELETE FROM PARAMETROSGRALES");
    EXPECT_FALSE(treasury::EsPeriodoCerradoCtaCte(s(), *s().conexion, db::DateTime::date(2024, 3, 1)));
}

// When the closing date or the instalments cannot be read, the answer is the one that blocks the
// operation, after an error box.
TEST_P(PeriodoCerrado, AFailedReadRefusesWithTheErrorBox) {
    vence(1, db::DateTime::date(2024, 4, 30));
    // Renaming the table makes the read fail while keeping its row for later. Both dates asked
    // about, 30/04/2024 and 01/01/2030, lie after the closing date, so a true can only come from
    // the failure.
    admin->execute("ALTER TABLE PARAMETROSGRALES RENAME TO PARAMETROSGRALES_FUERA");
    host().expectMessage("Numero: ", ui::MsgResult::OK, "Mensaje de Error");
    EXPECT_TRUE(cerrada(40));
    host().expectMessage("Numero: ", ui::MsgResult::OK, "Mensaje de Error");
    EXPECT_TRUE(treasury::EsPeriodoCerradoCtaCte(s(), *s().conexion, db::DateTime::date(2030, 1, 1)));
    // The parameters are put back first, so that the last failure is that of the instalments table
    // alone.
    admin->execute("ALTER TABLE PARAMETROSGRALES_FUERA RENAME TO PARAMETROSGRALES");
    admin->execute("ALTER TABLE IECTASCTES RENAME TO IECTASCTES_FUERA");
    host().expectMessage("Numero: ", ui::MsgResult::OK, "Mensaje de Error");
    EXPECT_TRUE(treasury::TieneCuotasAplicadasCaratula(s(), *s().conexion, 2, 40));
    // One box for each of the three failed questions, and no more.
    EXPECT_EQ(host().messages().size(), 3u);
}

TEST_P(PeriodoCerrado, AppliedInstalmentsOfACaratula) {
    vence(1, db::DateTime::date(2024, 4, 30));
    EXPECT_FALSE(treasury::TieneCuotasAplicadasCaratula(s(), *s().conexion, 2, 40));
    // Cancelled is enough to count as applied, even though no paid amount has been set.
    admin->execute("UPDATE IECTASCTES SET TRA_IDENTIFICACION = 1, DEU_CANCELADA = 1");
    EXPECT_TRUE(treasury::TieneCuotasAplicadasCaratula(s(), *s().conexion, 2, 40));
    // So is a paid amount, down to one cent, on an instalment that is not cancelled.
    admin->execute("UPDATE IECTASCTES SET DEU_CANCELADA = 0, DEU_IMPORTEPAGADO = 0.01");
    EXPECT_TRUE(treasury::TieneCuotasAplicadasCaratula(s(), *s().conexion, 2, 40));
    EXPECT_FALSE(treasury::TieneCuotasAplicadasCaratula(s(), *s().conexion, 0, 40));
}

// ---- inside a save

class PagosEnGrabacion : public ctactetest::CtaCte {};

// The routines read through the connection they are given. Inside a save that has to be
// Graba_conexion, or the next payment number would miss those just written.
TEST_P(PagosEnGrabacion, TheSaveSeesItsOwnPaymentsTheReadConnectionOnlyAfterTheCommit) {
    auto k = factura();
    cuota(k.conCuota(1), {});
    pago(*admin, k.conCuota(1), 1, {{"PAG_IMPORTELOCAL", pesos("10")}});
    {
        // The block bounds the save, so that the reads after it run with the transaction object
        // gone.
        data::TransaccionGrabacion grabacion(s());
        db::Connection& graba = *s().Graba_conexion;
        std::int16_t siguiente = treasury::ObtenerMaxNroPagoComprobante(graba, k) + 1;
        EXPECT_EQ(siguiente, 2);
        // Written through the save's own connection and not through admin, so it stays uncommitted
        // until CommitTrans.
        pago(graba, k.conCuota(1), siguiente,
             {{"PAG_IMPORTELOCAL", pesos("25")}, {"PAG_IMPORTEMONEDA", pesos("5")}});
        db::Currency moneda;
        EXPECT_EQ(treasury::ObtenerMaxNroPagoComprobante(graba, k), 2);
        // 10 committed plus 25 of this save. The currency total is 5 because payment 1 has no
        // amount in that column.
        EXPECT_EQ(treasury::ObtenerTotalPagosCuota(graba, k.conCuota(1), moneda), pesos("35"));
        EXPECT_EQ(moneda, pesos("5"));
        // The read connection sees only what is committed.
        EXPECT_EQ(treasury::ObtenerMaxNroPagoComprobante(*s().conexion, k), 1);
        EXPECT_EQ(treasury::ObtenerTotalPagosCuota(*s().conexion, k.conCuota(1), moneda), pesos("10"));
        ASSERT_TRUE(grabacion.CommitTrans());
    }
    db::Currency moneda;
    // The same two reads as before the commit now give 2 and 35 instead of 1 and 10.
    EXPECT_EQ(treasury::ObtenerMaxNroPagoComprobante(*s().conexion, k), 2);
    EXPECT_EQ(treasury::ObtenerTotalPagosCuota(*s().conexion, k.conCuota(1), moneda), pesos("35"));
}

// A default of 0 inside a save would lead to payment number 1 being written over a failed read, so
// there the error is thrown to the save; outside one, the caller gets the default.
TEST_P(PagosEnGrabacion, AFailedReadInsideASaveReachesTheSave) {
    auto k = factura();
    admin->execute("ALTER TABLE IECTASCTESPG RENAME TO IECTASCTESPG_FUERA");
    EXPECT_EQ(treasury::ObtenerMaxNroPagoComprobante(*s().conexion, k), 0);  // outside a save: the default
    data::TransaccionGrabacion grabacion(s());
    EXPECT_THROW(treasury::ObtenerMaxNroPagoComprobante(*s().Graba_conexion, k), db::Error);
    db::Currency moneda;
    EXPECT_THROW(treasury::ObtenerTotalPagosCuota(*s().Graba_conexion, k.conCuota(1), moneda), db::Error);
}

// One payment row through the save protocol, as the document saves write it.
bool alta(data::Session& s, const ClaveComprobanteCtaCte& k, std::int16_t numero) {
    // Leaves the call in the session's ElQuery, so a second call replaces the first one's query.
    s.ElQuery = data::rdoQuery(
        *s.Graba_conexion,
        "{? = call Alta_PagoAplicadoCtaCte (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)}");
    // Bound by position, so the order has to follow the procedure's arguments. The instalment is
    // dereferenced: a key without one must not be passed.
    const db::Value valores[] = {k.TipoEntidad,
                                 k.UenCuenta,
                                 k.CodigoCuenta,
                                 k.CodigoCtaCte,
                                 k.TipoConcepto,
                                 k.Concepto,
                                 k.Letra,
                                 k.PuntoVenta,
                                 k.Numero,
                                 k.Fecha,
                                 std::to_string(numero),
                                 "15/04/2024",
                                 "15/04/2024",
                                 "15/04/2024",
                                 *k.Cuota,
                                 std::int16_t{1},
                                 pesos("1"),
                                 pesos("25"),
                                 pesos("25"),
                                 db::Value(),
                                 "2",
                                 "40",
                                 "1",
                                 "0",
                                 std::int16_t{1}};
    // The first mark of the call is the return value, at index 0; the 25 arguments therefore start
    // at index 1.
    for (int i = 0; i < 25; ++i) s.ElQuery(i + 1).Value = valores[i];
    return data::Grabar(s, s.ParametrosSalida);
}

// A payment save: for each instalment paid, the voucher's next number read inside the save.
bool grabarPagos(data::Session& s, const std::vector<ClaveComprobanteCtaCte>& cuotas) {
    // One transaction for the whole list. The number is read again before each payment, so two
    // instalments of one voucher get consecutive numbers, and a refused payment returns before the
    // commit.
    data::TransaccionGrabacion grabacion(s);
    for (const auto& k : cuotas)
        if (!alta(s, k, treasury::ObtenerMaxNroPagoComprobante(*s.Graba_conexion, k) + 1)) return false;
    return grabacion.CommitTrans();
}

// Two saves read the same next number; the one that writes it second is refused with a message,
// and everything it had written goes with it.
TEST_P(PagosEnGrabacion, APaymentNumberTakenByAnotherStationFailsTheSecondSave) {
    auto k = factura();
    cuota(k.conCuota(1), {});
    cuota(k.conCuota(2), {});
    // A second voucher for beto's save, with its own numbering, so that his first payment succeeds
    // before the clash.
    auto otra = factura(101).conCuota(1);
    cuota(otra, {});
    auto beto = estacion("BETO", "PC-BETO");
    data::Session& b = **beto;
    const char* mensaje = "el pago número 1 del comprobante CC FCV A 1-100 del 10/03/2024 ya fue registrado";
    // Both stations take number 1 for the voucher while ana's save is open. On PostgreSQL beto's
    // save is open too; SQLite's one writer keeps it from beginning until ana's ends, so he reads
    // the number just before.
    std::optional<data::TransaccionGrabacion> deBeto;
    std::int16_t numeroDeBeto = 0;
    {
        data::TransaccionGrabacion deAna(s());
        std::int16_t numero = treasury::ObtenerMaxNroPagoComprobante(*s().Graba_conexion, k) + 1;
        ASSERT_EQ(numero, 1);
        ASSERT_TRUE(alta(s(), k.conCuota(1), numero));
        // The transaction is opened here only where two writers can be open together.
        if (engine() == db::Engine::PostgreSQL) deBeto.emplace(b);
        // Read before ana commits: her payment is not visible yet, so the maximum is 0 and beto
        // gets 1 as well.
        numeroDeBeto = treasury::ObtenerMaxNroPagoComprobante(*b.Graba_conexion, k) + 1;
        ASSERT_TRUE(deAna.CommitTrans());
    }
    // On SQLite beto's save begins only now, with the number he read earlier already taken.
    if (!deBeto) deBeto.emplace(b);
    EXPECT_EQ(numeroDeBeto, 1);
    // Beto's save: a payment of another voucher, then the number taken twice.
    ASSERT_TRUE(alta(b, otra, 1));
    // A number taken by another save is a plain condition, not an internal error.
    beto->host.expectMessage(mensaje, ui::MsgResult::OK, "Registro Existente");
    EXPECT_FALSE(alta(b, k.conCuota(2), numeroDeBeto));
    // After a refused payment the save can no longer be committed, not even for the payment that
    // had gone through.
    EXPECT_FALSE(deBeto->CommitTrans());
    // Ends the failed transaction before grabarPagos opens another on the same session.
    deBeto.reset();
    // Only ana's payment is left: beto's payment of voucher 101 was undone with the rest.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTESPG"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTESPG WHERE PAG_NUMEROCBANTE = 100 AND PAG_CUOTA = 1"), 1);
    // Taken again inside his save, the next number goes through.
    EXPECT_TRUE(grabarPagos(b, {otra, k.conCuota(2)}));
    EXPECT_EQ(contar("SELECT MAX(PAG_NROPAGO) FROM IECTASCTESPG WHERE PAG_NUMEROCBANTE = 100"), 2);
}

// A TEST_P suite runs only once it is instantiated, so a new fixture class in these tests needs
// its own line here.
ORV_ON_BOTH_ENGINES(Cuotas);
ORV_ON_BOTH_ENGINES(PeriodoCerrado);
ORV_ON_BOTH_ENGINES(PagosEnGrabacion);

}  // namespace
