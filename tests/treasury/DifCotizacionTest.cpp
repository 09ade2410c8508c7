/*
 * Runs the treasury queries over the differences stored per voucher instalment in IECTASCTESDC,
 * and the check that decides whether a cash desk may close its day. Each test writes rows through
 * a fixture helper, bends them with raw SQL on `admin` where a helper cannot give the state
 * wanted, and then asks the library through the session or its connection. The second fixture
 * builds on the first and adds the voucher code groups and carátulas that the closing check
 * depends on.
 */
#include "tests/treasury/CtaCte.h"
#include "treasury/library/DifCotizacion.h"

namespace {

using ctactetest::factura;
using tesoreriatest::pesos;

class DifCotizacion : public ctactetest::CtaCte {
  protected:
    // A difference of an instalment produced by carátula 2/`caratula`.
    void dc(std::int16_t cuota, std::int16_t numero, std::int32_t caratula, const char* afectacion,
            const char* importe, std::int16_t cancelada = 1, std::int32_t voucher = 100) {
        // The carátula is plain data on the row, not part of its identity: a cuota and numero
        // already used on the voucher are refused even under another carátula. `cancelada`
        // defaults to 1 so that a difference enters the net unless a test says otherwise.
        diferencia(factura(voucher).conCuota(cuota), numero,
                   {{"DDC_SUCURSAL", std::int16_t{2}},
                    {"DDC_CARATULA", caratula},
                    {"DDC_AFECTACION", afectacion},
                    {"DDC_IMPORTEFINAL", pesos(importe)},
                    {"DDC_CANCELADA", cancelada}});
    }
};

TEST_P(DifCotizacion, TheNetCountsCancelledDifferencesDebitsPositive) {
    auto k = factura().conCuota(1);
    // With no rows the highest number is a plain 0 and the total a zero amount, not an error or a
    // null.
    EXPECT_EQ(treasury::ObtenerMaxNroDifCotizacion(*s().conexion, k), 0);
    EXPECT_EQ(treasury::ObtenerTotalDifCotizacionCuota(*s().conexion, k), db::Currency{});
    dc(1, 1, 40, "D", "10.00");
    dc(1, 2, 40, "H", "4.00");
    dc(1, 3, 41, "D", "7.00", 0);
    EXPECT_EQ(treasury::ObtenerMaxNroDifCotizacion(*s().conexion, k), 3);
    // 10.00 debit less 4.00 credit leaves 6.00. The 7.00 of carátula 41 is not cancelled and stays
    // out, although its number 3 did count for the maximum above.
    EXPECT_EQ(treasury::ObtenerTotalDifCotizacionCuota(*s().conexion, k), pesos("6.00"));
    EXPECT_EQ(treasury::ObtenerTotalDifCotizacionCuotaCaratula(*s().conexion, k, 2, 40), pesos("6.00"));
    EXPECT_EQ(treasury::ObtenerTotalDifCotizacionCuotaCaratula(*s().conexion, k, 2, 41), db::Currency{});
    // A null side counts as a credit, a null amount as 0.
    dc(1, 4, 42, "D", "1");
    admin->execute("UPDATE IECTASCTESDC SET DDC_AFECTACION = NULL WHERE DDC_NUMERODC = 4");
    // Number 4 was a debit of 1; once its side is null it is subtracted: 10 - 4 - 1 = 5.
    EXPECT_EQ(treasury::ObtenerTotalDifCotizacionCuota(*s().conexion, k), pesos("5.00"));
    admin->execute("UPDATE IECTASCTESDC SET DDC_IMPORTEFINAL = NULL WHERE DDC_NUMERODC = 4");
    EXPECT_EQ(treasury::ObtenerTotalDifCotizacionCuota(*s().conexion, k), pesos("6.00"));
    EXPECT_EQ(treasury::ObtenerMaxNroDifCotizacion(*s().conexion, factura().conCuota(2)), 0);
    EXPECT_EQ(treasury::ObtenerMaxNroDifCotizacion(*s().conexion, factura()), 0);  // no instalment
}

TEST_P(DifCotizacion, ADifferenceFollowedByALaterOneOfItsInstalment) {
    dc(1, 2, 40, "D", "1");
    dc(1, 3, 41, "D", "1");  // a later document on the same instalment
    dc(2, 1, 41, "D", "1");
    // Carátula 40 owns number 2 of instalment 1, and number 3 of that instalment belongs to
    // carátula 41.
    EXPECT_TRUE(treasury::ExisteDifCotizacionPosterior(s(), 2, 40));
    // The carátula's differences are the highest of every instalment they touch.
    EXPECT_FALSE(treasury::ExisteDifCotizacionPosterior(s(), 2, 41));
    // The same instalment number of another voucher is another instalment.
    dc(1, 9, 42, "D", "1", 1, 101);
    EXPECT_FALSE(treasury::ExisteDifCotizacionPosterior(s(), 2, 41));
    // Carátula 43 has no differences at all, so nothing can follow them.
    EXPECT_FALSE(treasury::ExisteDifCotizacionPosterior(s(), 2, 43));
}

TEST_P(DifCotizacion, AnAppliedDifferenceNamesItsApplyingVoucher) {
    dc(1, 1, 40, "D", "1");
    EXPECT_FALSE(treasury::ExisteDifCotizacionAplicadaCaratula(s(), 2, 40));
    // Empty texts must read the same as columns that were not filled.
    admin->execute("UPDATE IECTASCTESDC SET DDC_APL_TIPOCONCTACTE = '', DDC_APL_CONCEPTOCTACTE = ''");
    EXPECT_FALSE(treasury::ExisteDifCotizacionAplicadaCaratula(s(), 2, 40));
    // The type alone does not make the difference applied; the concept has to be filled as well.
    admin->execute("UPDATE IECTASCTESDC SET DDC_APL_TIPOCONCTACTE = 'CC'");
    EXPECT_FALSE(treasury::ExisteDifCotizacionAplicadaCaratula(s(), 2, 40));
    admin->execute("UPDATE IECTASCTESDC SET DDC_APL_CONCEPTOCTACTE = 'NDDC'");
    EXPECT_TRUE(treasury::ExisteDifCotizacionAplicadaCaratula(s(), 2, 40));
    EXPECT_FALSE(treasury::ExisteDifCotizacionAplicadaCaratula(s(), 2, 41));
}

TEST_P(DifCotizacion, ADifferenceNumberTakenTwiceIsRefused) {
    dc(1, 1, 40, "D", "1");
    EXPECT_THROW(dc(1, 1, 41, "H", "2"), db::Error);
    dc(2, 1, 41, "H", "2");  // the numbers run per instalment
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTESDC"), 2);
}

// The cash desk's day: carátulas of desk 7 entered on 02/05/2024, voucher codes of both sides.
class CierreCaja : public DifCotizacion {
  protected:
    void SetUp() override {
        DifCotizacion::SetUp();
        // A skip in the base SetUp only returns from that function, so without this test the
        // inserts below would still run, on a fixture that was not prepared.
        if (IsSkipped()) return;
        // FCV leads to group 10, association 1, which is the sales side; FCC leads to group 20,
        // association 2. FCO leads to group 30, which also has association 1 but under the key
        // OTRA, so a lookup that ignored the key would take it for a sale.
        admin->executeScript(
            "INSERT INTO IETCOMPROBTCODIGOGRU (CCG_CLAVE, CCG_CODIGO, CCG_ASOCIACION) VALUES ('COMPRAVENTA', "
            "10, "
            "1), ('COMPRAVENTA', 20, 2), ('OTRA', 30, 1);"
            "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_GRUPOCOMPRASVENTAS) VALUES ('CC', "
            "'FCV', "
            "10), ('CC', 'FCC', 20), ('CC', 'FCO', 30)");
        for (std::int32_t caratula : {40, 41})
            prueba::fila(*admin, "IECARATULAS",
                         {{"CAR_SUCURSAL", std::int16_t{2}},
                          {"CAR_CARATULA", caratula},
                          {"CAR_CAJA", std::int32_t{7}},
                          {"CAR_FECHAINGRESO", db::DateTime::date(2024, 5, 2)}});
    }
    // A difference of carátula 40 on an instalment of a voucher with that code.
    void deCodigo(const char* concepto, std::int16_t numero) {
        // Only the concept of the usual voucher changes. No applying voucher is given, so the
        // difference counts as waiting until a test fills the DDC_APL columns.
        auto k = factura().conCuota(1);
        k.Concepto = concepto;
        diferencia(k, numero, {{"DDC_SUCURSAL", std::int16_t{2}}, {"DDC_CARATULA", std::int32_t{40}}});
    }
    bool puedeCerrar(std::int32_t caja = 7, db::DateTime dia = db::DateTime::date(2024, 5, 2)) {
        return treasury::VerificarCierreCajaDifCotizacion(s(), 2, caja, dia);
    }
};

TEST_P(CierreCaja, ASalesDifferenceWaitingForItsNoteKeepsTheDayOpen) {
    cargarParametros({{"PAR_CIECAJDIFCOTVTA", std::int16_t{1}}});
    deCodigo("FCC", 1);  // purchases
    deCodigo("FCO", 2);  // a group of another key
    EXPECT_TRUE(puedeCerrar());
    deCodigo("FCV", 3);
    EXPECT_FALSE(puedeCerrar());
    // Another desk, or the next day, has no carátulas of its own here, so the waiting FCV
    // difference does not hold it open.
    EXPECT_TRUE(puedeCerrar(8));
    EXPECT_TRUE(puedeCerrar(7, db::DateTime::date(2024, 5, 3)));
    admin->execute(
        "UPDATE IECTASCTESDC SET DDC_APL_TIPOCONCTACTE = 'CC', DDC_APL_CONCEPTOCTACTE = 'NDDC' WHERE "
        "DDC_NUMERODC = 3");
    EXPECT_TRUE(puedeCerrar());
}

TEST_P(CierreCaja, WithTheTestOffNothingIsRead) {
    deCodigo("FCV", 1);
    admin->execute("DROP TABLE IETCOMPROBTCODIGOGRU");  // a read would fail
    // A null and a 0 both mean off. Each pass first clears the parameter row left by the one
    // before.
    for (const db::Value& apagado : {db::Value(), db::Value(std::int16_t{0})}) {
        admin->execute("DELETE FROM IEPARAMETROS");
        cargarParametros({{"PAR_CIECAJDIFCOTVTA", apagado}});
        EXPECT_TRUE(puedeCerrar());
    }
    admin->execute("DELETE FROM IEPARAMETROS");
    treasury::IECargarParametros(s());  // an empty row: the parameter is not set
    EXPECT_TRUE(puedeCerrar());
}

TEST_P(CierreCaja, AFailedReadKeepsTheDayOpenWithTheErrorBox) {
    cargarParametros({{"PAR_CIECAJDIFCOTVTA", std::int16_t{1}}});
    admin->execute("DROP TABLE IETCOMPROBTCODIGOGRU");
    // The box is announced before the call because it comes up while the check runs. The answer
    // must be false, or an unreadable table would pass for a day with nothing waiting.
    host().expectMessage("Numero: ", ui::MsgResult::OK, "Mensaje de Error");
    EXPECT_FALSE(puedeCerrar());
    // Parameters that could not be loaded are no answer either.
    s().GLO_ParametrosIE.reset();
    host().expectMessage("Numero: ", ui::MsgResult::OK, "Mensaje de Error");
    EXPECT_FALSE(puedeCerrar());
}

ORV_ON_BOTH_ENGINES(DifCotizacion);
ORV_ON_BOTH_ENGINES(CierreCaja);

}  // namespace
