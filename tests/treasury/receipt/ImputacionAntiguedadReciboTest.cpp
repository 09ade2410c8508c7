// The receipt's advance imputed to the account's oldest open debts ("Antiguedad") and its D/C lines
// posted as notes of their accounts, through the form inside a save. On both engines.
#include "data/Grabacion.h"
#include "platform/db/Rounding.h"
#include "tests/treasury/CopiaListado.h"
#include "tests/treasury/receipt/Recibos.h"
#include "treasury/library/Monedas.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace recibostest;
using documents::ResultadoGrabacion;
using tesoreriatest::FilaGrilla;
using tesoreriatest::pesos;
namespace cobranza = treasury::receipt::cobranza;

// An open debt of account 1-1: invoice FC <letra> <pv>-<numero> of that date and instalment.
struct Deuda {
    // The cases fill these fields by position, so their order is fixed: a debt written {"A", 1, 5,
    // date, 1, "100", 2, "900"} is invoice A 1-5, instalment 1, of 100 in currency 2 issued at
    // 900. The amount is in the debt's own currency.
    const char* letra;
    std::int16_t puntoVenta;
    std::int32_t numero;
    db::DateTime fecha;
    std::int16_t cuota;
    const char* importe;
    std::int16_t moneda = 1;
    const char* cambio = "1";
};

// Fixture whose helpers write open debts straight into the table, run the imputation through the
// form inside a transaction, and read back the payments and lines it left. Account 1-1 and
// carátula 101 are fixed in the helpers and in the queries, so changing either means changing both
// sides.
class ImputacionAntiguedadRecibo : public Recibos {
  protected:
    void SetUp() override {
        Recibos::SetUp();
        // A skip raised in the base SetUp only leaves that function, so it has to be asked for
        // here before anything touches the database.
        if (IsSkipped()) return;
        pagadores();
        codigoFactura();
    }
    // Stores the debt with one date as both voucher and due date, and its local amount worked out
    // from the rate: 100 at 900 gives 90000, and a rate of "0" gives a local amount of 0. Paid
    // amount, cancelled mark and grouping are not set; a test that needs a grouping updates the
    // row afterwards.
    void deuda(const Deuda& d) {
        const db::Currency moneda = pesos(d.importe);
        prueba::fila(*admin, "IECTASCTES",
                     {{"DEU_TIPOENTIDAD", std::int16_t{1}},
                      {"DEU_CODIGOUEN", std::int16_t{1}},
                      {"DEU_CODIGOMAE", std::int32_t{1}},
                      {"DEU_CODIGOCTACTE", std::int32_t{1}},
                      {"DEU_TIPOCONCTACTE", "FC"},
                      {"DEU_CONCEPTOCTACTE", "FAC"},
                      {"DEU_LETRACBANTE", d.letra},
                      {"DEU_PUNTOVENTACBANTE", d.puntoVenta},
                      {"DEU_NUMEROCBANTE", d.numero},
                      {"DEU_FECHACBANTE", d.fecha},
                      {"DEU_CUOTA", d.cuota},
                      {"DEU_FECHADEUDA", d.fecha},
                      {"DEU_AFECTACION", "D"},
                      {"DEU_MONEDA", d.moneda},
                      {"DEU_CAMBIO", pesos(d.cambio)},
                      {"DEU_IMPORTEMONEDA", moneda},
                      {"DEU_IMPORTELOCAL", db::multiplyHalfEven(moneda, pesos(d.cambio))}});
    }
    // A peso receipt to account 1-1 with that advance and the box, `grilla` lines already written; the
    // imputation alone inside a committed save of carátula 101. Answers the part applied.
    db::Currency imputar(const char* anticipo, bool antiguedad, std::int32_t grilla = 0,
                         std::int32_t* ultima = nullptr, const char* moneda = "1", const char* cambio = "1",
                         const std::function<void()>& antes = nullptr) {
        // Declared outside the lambda because the result is only known inside it, while the form
        // is open.
        db::Currency aplicado;
        abrir(1, [&](IEMFRMRecibos& f) {
            encabezado(f, cobranza::CtaCteClientes);
            f.FintMoneda.setValue(moneda);
            f.FdblCambio.setValue(cambio);
            f.Schkimpantiguedad.setValue(antiguedad);
            f.FdblTotalesDCCtaCteCredito.setValue(anticipo);
            data::TransaccionGrabacion t(s());
            // Set by hand because GrabarForm is not called on this path. The fixture's lineas()
            // counts by this same number.
            f.GL_Cla_CAR_CARATULA = 101;
            // The line number goes in and comes out: it enters as the last line already written
            // and returns as the last one used. Starting at 2, two debts paid in full leave it at
            // 4.
            std::int32_t linea = grilla;
            // Runs with the form filled and the transaction open, right before the imputation, so
            // a test can leave totals in the session that the imputation will find there.
            if (antes) antes();
            aplicado = f.ActCtasCtes_ImputacionAntiguedad(linea);
            if (ultima) *ultima = linea;
            EXPECT_TRUE(t.CommitTrans());
            f.clickControl(f.ScmdSalir);
        });
        // Read by the callers once the save is committed, so the tables they query next hold the
        // final state.
        return aplicado;
    }
    // "<letter><point of sale>-number-instalment-payment:local" of each applied payment, in payment order.
    std::vector<std::string> pagos() {
        // The rows are sorted by voucher key and instalment, not by date, which gives the same
        // list on both engines. An expected list has to be written in that order.
        std::vector<std::string> r;
        for (db::RecordSet p = admin->query("SELECT * FROM IECTASCTESPG ORDER BY PAG_LETRACBANTE, "
                                            "PAG_PUNTOVENTACBANTE, PAG_NUMEROCBANTE, PAG_CUOTA");
             !p.eof(); p.moveNext())
            r.push_back(p["PAG_LETRACBANTE"].toText() + std::to_string(p["PAG_PUNTOVENTACBANTE"].toInt32()) +
                        "-" + std::to_string(p["PAG_NUMEROCBANTE"].toInt32()) + "-" +
                        std::to_string(p["PAG_CUOTA"].toInt32()) + "-" +
                        std::to_string(p["PAG_NROPAGO"].toInt32()) + ":" +
                        p["PAG_IMPORTELOCAL"].toCurrency().toString());
        return r;
    }
    // The listing's advance line: its line number and amount, or "" when there is none.
    std::string lineaAnticipo() {
        // The line is recognised by its fixed text in the key column, with no filter by carátula,
        // and only the first match is read. The listing table must therefore be empty of earlier
        // runs.
        db::RecordSet l = admin->query(
            "SELECT IMD_GRUPOLINEA, IMD_NETOLOCAL FROM LST_CARATULASIMPDET WHERE IMD_CLAVEMOVIMIENTO = "
            "'PAGO ANTICIPADO GENERADO'");
        if (l.eof()) return "";
        return std::to_string(l["IMD_GRUPOLINEA"].toInt32()) + ":" +
               l["IMD_NETOLOCAL"].toCurrency().toString();
    }
    // Works for both the live table and the listing, since the two share the IMD_ columns.
    int lineas(const char* tabla) {
        return contar((std::string("SELECT COUNT(*) FROM ") + tabla + " WHERE IMD_CARATULA = 101").c_str());
    }
};

TEST_P(ImputacionAntiguedadRecibo, TheAdvancePaysTheOldestDebtsFirstAsOneTable) {
    const db::DateTime noviembre = db::DateTime::date(2024, 11, 5), octubre = db::DateTime::date(2024, 10, 1);
    // One row of the table: the debts, the advance and the box go in; the payments, the amount
    // applied, the listed advance as "line:amount" and the number of live lines come out. A live
    // line is expected for each debt that gets a payment.
    struct Caso {
        const char* nombre;
        std::vector<Deuda> deudas;
        const char* anticipo;
        bool antiguedad;
        std::vector<std::string> pagos;
        const char* aplicado;
        std::string anticipoListado;
        int lineasVivas;
    };
    const std::vector<Caso> casos = {
        {"no advance", {{"A", 1, 5, noviembre, 1, "300"}}, "0", true, {}, "0", "", 0},
        {"box not ticked", {{"A", 1, 5, noviembre, 1, "300"}}, "500", false, {}, "0", "3:500", 0},
        {"two debts take it all",
         {{"A", 1, 6, noviembre, 1, "900"}, {"A", 1, 5, octubre, 1, "300"}},
         "1000",
         true,
         {"A1-5-1-1:300", "A1-6-1-1:700"},
         "1000",
         "",
         2},
        {"one debt and the rest listed",
         {{"A", 1, 5, noviembre, 1, "400"}},
         "1000",
         true,
         {"A1-5-1-1:400"},
         "400",
         "4:600",
         1},
        {"equal dates by letter, point of sale, number",
         {{"B", 1, 1, noviembre, 1, "100"},
          {"A", 2, 1, noviembre, 1, "100"},
          {"A", 1, 9, noviembre, 1, "100"}},
         "150",
         true,
         {"A1-9-1-1:100", "A2-1-1-1:50"},
         "150",
         "",
         2},
        {"instalments of one voucher take consecutive payment numbers",
         {{"A", 1, 5, noviembre, 2, "100"}, {"A", 1, 5, noviembre, 1, "100"}},
         "200",
         true,
         {"A1-5-1-1:100", "A1-5-2-2:100"},
         "200",
         "",
         2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Every case saves under carátula 101 and several reuse voucher A 1-5, so rows left by the
        // case before would be paid or counted again.
        admin->execute("DELETE FROM IECTASCTES");
        admin->execute("DELETE FROM IECTASCTESPG");
        admin->execute("DELETE FROM IECARATULASIMPDET");
        admin->execute("DELETE FROM LST_CARATULASIMPDET");
        // In the three cases with several debts the rows go in opposite to the order in which they
        // must be paid, so insertion order cannot give the expected result.
        for (const Deuda& d : c.deudas) deuda(d);
        std::int32_t ultima = 0;
        EXPECT_EQ(imputar(c.anticipo, c.antiguedad, 2, &ultima), pesos(c.aplicado));
        EXPECT_EQ(pagos(), c.pagos);
        EXPECT_EQ(lineaAnticipo(), c.anticipoListado);
        EXPECT_EQ(lineas("IECARATULASIMPDET"), c.lineasVivas);
        // The listing holds a copy of each live line plus the advance line, which is written only
        // there.
        EXPECT_EQ(lineas("LST_CARATULASIMPDET"), c.lineasVivas + (c.anticipoListado.empty() ? 0 : 1));
        // The advance line also uses up a number: one debt and a rest give 2 + 1 + 1 = 4.
        EXPECT_EQ(ultima, 2 + c.lineasVivas + (c.anticipoListado.empty() ? 0 : 1));
    }
}

// A debt of 300 paid in full is cancelled; the 900 one gets 700 and stays open; its line carries the
// balance, the payment, its key, code and grouping, the empty bank due date and the voucher's
// reference, and its issue rate, stored as 0, as 1; the per-currency totals keep what was added before.
TEST_P(ImputacionAntiguedadRecibo, EachDebtPaidGetsItsLineAndItsPaidTotal) {
    deuda({"A", 1, 5, db::DateTime::date(2024, 10, 1), 1, "300"});
    // The rate "0" makes the stored local amount 0 too, so the line's figures at the issue rate
    // cannot be taken from that column.
    deuda({"A", 2, 6, db::DateTime::date(2024, 11, 5), 1, "900", 1, "0"});
    admin->execute("UPDATE IECTASCTES SET DEU_AGRUPACION = 4 WHERE DEU_NUMEROCBANTE = 6");
    // What the receipt's grid rows added up per currency before stays beside the debts'.
    imputar("1000", true, 0, nullptr, "1", "1",
            [&] { treasury::AcumularAplicacionMoneda(s(), 2, pesos("10"), pesos("9500"), "H", "D"); });
    // The positions count from 1 in order of arrival: currency 2, added by the callback, is first,
    // and the pesos of the debts, 300 + 700, are second.
    ASSERT_EQ(s().GLO_CantAcumuladosMoneda, 2);
    EXPECT_EQ(s().GLO_AcumuladosMoneda[1].Moneda, 2);
    EXPECT_EQ(s().GLO_AcumuladosMoneda[1].TotalMoneda, pesos("10"));
    EXPECT_EQ(s().GLO_AcumuladosMoneda[2].Moneda, 1);
    EXPECT_EQ(s().GLO_AcumuladosMoneda[2].TotalLocal, pesos("1000"));
    EXPECT_EQ(
        contar("SELECT COUNT(*) FROM IECTASCTES WHERE DEU_NUMEROCBANTE = 5 AND DEU_IMPORTEPAGADO = 300 AND "
               "DEU_CANCELADA = 1"),
        1);
    // After the first debt takes 300, 700 of the 1000 are left for this one, short of its 900.
    EXPECT_EQ(
        contar("SELECT COUNT(*) FROM IECTASCTES WHERE DEU_NUMEROCBANTE = 6 AND DEU_IMPORTEPAGADO = 700 AND "
               "DEU_CANCELADA = 0"),
        1);
    db::RecordSet l = admin->query("SELECT * FROM IECARATULASIMPDET WHERE IMD_GRUPOLINEA = 2");
    ASSERT_FALSE(l.eof());
    // Five digits of UEN followed by ten of account number, both padded with zeros.
    EXPECT_EQ(l["IMD_CODIGOENTIDAD"].toText(), "000010000000001");
    EXPECT_EQ(l["IMD_CODIGOCTACTE"].toInt32(), 1);
    EXPECT_EQ(l["IMD_CONCEPTOCTACTE"].toText(), "FAC");
    // The letter, then five digits of point of sale and ten of number. The reference below carries
    // the same voucher without padding.
    EXPECT_EQ(l["IMD_CLAVEMOVIMIENTO"].toText(), "A000020000000006");
    EXPECT_EQ(l["IMD_AGRUPACION"].toInt32(), 4);
    EXPECT_EQ(l["IMD_BAN_FECHAVENCIMIENTO"].toText(), "01/01/1900") << "the empty date";
    // The balance before this payment, not the 200 that remain after it.
    EXPECT_EQ(l["IMD_DEUDAMONEDA"].toCurrency(), pesos("900"));
    EXPECT_EQ(l["IMD_NETOLOCAL"].toCurrency(), pesos("700"));
    EXPECT_EQ(l["IMD_MONTODRRMONEDA"].toCurrency(), pesos("1"));
    // 900 at the rate of 1 that stands in for the stored 0; multiplying by the 0 itself would give
    // 0.
    EXPECT_EQ(l["IMD_MONTODRR"].toCurrency(), pesos("900"));
    EXPECT_EQ(l["IMD_REFERENCIA"].toText(), "FC-FAC-A-2-6-05/11/2024");
}

// A dollar debt in a peso receipt is paid at the entry date's rate: 100 dollars at 950 take 95000;
// the 5000 left are listed as the advance.
TEST_P(ImputacionAntiguedadRecibo, ADollarDebtInAPesoReceiptUsesTheEntryDatesRate) {
    cambio(2, db::DateTime::date(2024, 11, 1), Value(pesos("950")));
    // A rate dated far ahead: taking the latest row instead of the one in force would spend the
    // whole 100000 on 20 dollars.
    cambio(2, db::DateTime::date(2099, 1, 1), Value(pesos("5000")));
    deuda({"A", 1, 5, db::DateTime::date(2024, 11, 5), 1, "100", 2, "900"});
    EXPECT_EQ(imputar("100000", true), pesos("95000"));
    db::RecordSet p = admin->query("SELECT * FROM IECTASCTESPG");
    ASSERT_FALSE(p.eof());
    EXPECT_EQ(p["PAG_CAMBIO"].toCurrency(), pesos("950"));
    EXPECT_EQ(p["PAG_IMPORTEMONEDA"].toCurrency(), pesos("100"));
    EXPECT_EQ(lineaAnticipo(), "2:5000");
    // The advance left is listed in pesos at rate 1 under the carátula, with no entity, key or date.
    db::RecordSet a = admin->query(
        "SELECT * FROM LST_CARATULASIMPDET WHERE IMD_CLAVEMOVIMIENTO = 'PAGO ANTICIPADO GENERADO'");
    ASSERT_FALSE(a.eof());
    EXPECT_EQ(a["IMD_SUCURSAL"].toText(), "1");
    EXPECT_EQ(a["IMD_CARATULA"].toText(), "101");
    EXPECT_EQ(a["IMD_NROIMPUTACION"].toText(), "1");
    EXPECT_EQ(a["IMD_TIPOENTIDAD"].toText(), "0");
    EXPECT_EQ(a["IMD_CODIGOENTIDAD"].toText(), "0");
    EXPECT_EQ(a["IMD_CODIGOCTACTE"].toText(), "0");
    EXPECT_EQ(a["IMD_TIPOCONCTACTE"].toText(), " ");
    EXPECT_EQ(a["IMD_FECHAMOVIMIENTO"].toText(), "01/01/1900");
    EXPECT_EQ(a["IMD_AFECTACION"].toText(), "D");
    EXPECT_EQ(a["IMD_MONEDA"].toText(), "1");
    EXPECT_EQ(a["IMD_CAMBIO"].toText(), "1");
    EXPECT_EQ(a["IMD_DEUDAMONEDA"].toText(), "5000");
    EXPECT_EQ(a["IMD_BRUTOLOCAL"].toText(), "5000");
    EXPECT_EQ(a["IMD_NETOMONEDA"].toText(), "5000");
    // The reference is stored as an empty string and not as null, unlike the concept type above,
    // which is a single blank.
    EXPECT_FALSE(a["IMD_REFERENCIA"].isNull());
    EXPECT_EQ(a["IMD_REFERENCIA"].toText(), "");
    EXPECT_EQ(a["IMD_BAN_FECHAMOVIMIENTO"].toText(), "01/01/1900");
    EXPECT_EQ(a["IMD_BAN_FECHAVENCIMIENTO"].toText(), "01/01/1900");
    // The line: the rate paid and the issue rate each in its column, the balance at both.
    db::RecordSet l = admin->query("SELECT * FROM IECARATULASIMPDET WHERE IMD_GRUPOLINEA = 1");
    ASSERT_FALSE(l.eof());
    EXPECT_EQ(l["IMD_MONEDA"].toInt32(), 2);
    EXPECT_EQ(l["IMD_CAMBIO"].toCurrency(), pesos("950"));
    EXPECT_EQ(l["IMD_DEUDAMONEDA"].toCurrency(), pesos("100"));
    EXPECT_EQ(l["IMD_DEUDALOCAL"].toCurrency(), pesos("95000"));
    EXPECT_EQ(l["IMD_MONTODRRMONEDA"].toCurrency(), pesos("900")) << "the issue rate";
    EXPECT_EQ(l["IMD_MONTODRR"].toCurrency(), pesos("90000")) << "the balance at the issue rate";
    EXPECT_EQ(l["IMD_BRUTOMONEDA"].toCurrency(), pesos("100"));
    EXPECT_EQ(l["IMD_BRUTOLOCAL"].toCurrency(), pesos("95000"));
    EXPECT_EQ(l["IMD_NETOMONEDA"].toCurrency(), pesos("100"));
    EXPECT_EQ(l["IMD_NETOLOCAL"].toCurrency(), pesos("95000"));
}

// A dollar debt in a dollar receipt is paid at the receipt's own rate, not the day's: 50000 pesos at
// 1000 pay 50 of its 100 dollars; the line keeps the issue rate 900 beside it.
TEST_P(ImputacionAntiguedadRecibo, ADebtInTheReceiptsCurrencyIsPaidAtTheReceiptsRate) {
    // The day's rate is there to be ignored: at 950 the same pesos would pay about 52.63 dollars
    // instead of 50.
    cambio(2, db::DateTime::date(2024, 11, 1), Value(pesos("950")));
    deuda({"A", 1, 5, db::DateTime::date(2024, 11, 5), 1, "100", 2, "900"});
    // The advance and the amount returned are in pesos even though the receipt is in dollars.
    EXPECT_EQ(imputar("50000", true, 0, nullptr, "2", "1000"), pesos("50000"));
    db::RecordSet p = admin->query("SELECT * FROM IECTASCTESPG");
    ASSERT_FALSE(p.eof());
    EXPECT_EQ(p["PAG_CAMBIO"].toCurrency(), pesos("1000"));
    EXPECT_EQ(p["PAG_IMPORTEMONEDA"].toCurrency(), pesos("50"));
    EXPECT_EQ(p["PAG_IMPORTELOCAL"].toCurrency(), pesos("50000"));
    db::RecordSet l = admin->query("SELECT * FROM IECARATULASIMPDET WHERE IMD_GRUPOLINEA = 1");
    ASSERT_FALSE(l.eof());
    EXPECT_EQ(l["IMD_CAMBIO"].toCurrency(), pesos("1000"));
    // The whole balance of 100 dollars at the receipt's 1000, although only half of it is paid.
    EXPECT_EQ(l["IMD_DEUDALOCAL"].toCurrency(), pesos("100000"));
    EXPECT_EQ(l["IMD_MONTODRRMONEDA"].toCurrency(), pesos("900"));
    EXPECT_EQ(l["IMD_MONTODRR"].toCurrency(), pesos("90000"));
    EXPECT_EQ(l["IMD_NETOMONEDA"].toCurrency(), pesos("50"));
    // The paid total is kept in the debt's currency, so it is compared with 100 dollars and the
    // debt stays open.
    EXPECT_EQ(
        contar("SELECT COUNT(*) FROM IECTASCTES WHERE DEU_NUMEROCBANTE = 5 AND DEU_IMPORTEPAGADO = 50 AND "
               "DEU_CANCELADA = 0"),
        1);
}

// The open debts cannot be read: the receipt fails under the posting and nothing of it is stored.
TEST_P(ImputacionAntiguedadRecibo, AFailureOpeningTheDebtsRollsTheReceiptBack) {
    numerosRecibo();
    // Renaming the table makes the read fail in the engine itself, and it is done before the form
    // opens.
    admin->execute("ALTER TABLE IECTASCTES RENAME TO IECTASCTES_FUERA");
    abrir(1, [&](IEMFRMRecibos& f) {
        encabezado(f, cobranza::CtaCteClientes);
        // The value row, the net total of values and the advance all carry the same 1000, so the
        // receipt balances. Each pair is a column and its text.
        FilaGrilla(f.SsprValores, 1, {{1, "1"}, {21, "1"}, {22, "1000"}, {23, "1"}, {25, "1000"}});
        f.FintMoneda.setValue("1");
        f.FdblCambio.setValue("1");
        f.FdblTotalesValoresNeto.setValue("1000");
        f.Schkimpantiguedad.setValue(true);
        f.FdblTotalesDCCtaCteCredito.setValue("1000");
        elegir(f.McboImprime, 1);
        // Both answers are queued before the save because the boxes appear during it: first the
        // posting reports the error, then the save that called it.
        host().expectMessage("IEMFRMRecibos_ActCtasCtes_Numero: ", ui::MsgResult::OK);
        host().expectMessage("IEMFRMRecibos_GrabarForm_Numero: ", ui::MsgResult::OK);
        EXPECT_EQ(f.GrabarForm(), ResultadoGrabacion::Fallido);
        // The failed save leaves the advance on the form as it was typed.
        EXPECT_EQ(f.FdblTotalesDCCtaCteCredito.value(), "1000");
        f.clickControl(f.ScmdSalir);
    });
    // Put back before the checks, so a failed one cannot leave the table under its other name.
    admin->execute("ALTER TABLE IECTASCTES_FUERA RENAME TO IECTASCTES");
    // Zero pending answers means that both expected boxes did appear.
    EXPECT_EQ(host().pendingAnswers(), 0u);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULAS WHERE CAR_CARATULA = 101"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULASIMPDET"), 0);
}

// The D/C lines become notes of their accounts in the receipt's currency, wholly applied.
TEST_P(ImputacionAntiguedadRecibo, TheDCLinesBecomeAppliedNotesAsOneTable) {
    struct Caso {
        const char *moneda, *cambio, *dh, *monto;
        const char *letra, *enMoneda;
    };
    // The amount typed is in pesos and the note is stored in the receipt's currency: 150 at 1
    // stays 150, while 5000 at 1000 becomes 5 dollars. The side typed, D or H, also becomes the
    // note's letter.
    for (const Caso& c : {Caso{"1", "1", "D", "150", "D", "150"}, Caso{"2", "1000", "H", "5000", "H", "5"}}) {
        SCOPED_TRACE(c.dh);
        admin->execute("DELETE FROM IECTASCTES");
        abrir(1, [&](IEMFRMRecibos& f) {
            encabezado(f, cobranza::CtaCteClientes);
            f.FintMoneda.setValue(c.moneda);
            f.FdblCambio.setValue(c.cambio);
            // Column 1 is the note's number, 2 the account as UEN and number, 6 its type and
            // concept, 15 the side and 16 the amount in pesos.
            FilaGrilla(
                f.SsprDCCtaCte, 1,
                {{1, "27"}, {2, "1-1"}, {6, "ND-NDC"}, {11, "4"}, {14, "Ajuste"}, {15, c.dh}, {16, c.monto}});
            data::TransaccionGrabacion t(s());
            f.GL_Cla_CAR_CARATULA = 101;
            f.ActCtasCtes_DCCtaCte();
            EXPECT_TRUE(t.CommitTrans());
            f.clickControl(f.ScmdSalir);
        });
        db::RecordSet r = admin->query("SELECT * FROM IECTASCTES");
        ASSERT_FALSE(r.eof());
        EXPECT_EQ(r["DEU_CODIGOUEN"].toInt32(), 1);
        EXPECT_EQ(r["DEU_CODIGOMAE"].toInt32(), 1);
        EXPECT_EQ(r["DEU_TIPOCONCTACTE"].toText(), "ND");
        EXPECT_EQ(r["DEU_CONCEPTOCTACTE"].toText(), "NDC");
        EXPECT_EQ(r["DEU_LETRACBANTE"].toText(), c.letra);
        EXPECT_EQ(r["DEU_AFECTACION"].toText(), c.dh);
        EXPECT_EQ(r["DEU_NUMEROCBANTE"].toInt32(), 27);
        EXPECT_EQ(r["DEU_CUOTA"].toInt32(), 1);
        // Only the days are compared, so a time of day in either column does not matter.
        EXPECT_EQ(r["DEU_FECHADEUDA"].toDate().dateOnly(), r["DEU_FECHACBANTE"].toDate().dateOnly());
        EXPECT_EQ(r["DEU_MONEDA"].toInt32(), std::stoi(c.moneda));
        EXPECT_EQ(r["DEU_IMPORTEMONEDA"].toCurrency(), pesos(c.enMoneda));
        EXPECT_EQ(r["DEU_IMPORTELOCAL"].toCurrency(), pesos(c.monto));
        // The paid amount equals the note's own, which is why it is stored as cancelled and does
        // not show up as an open debt.
        EXPECT_EQ(r["DEU_IMPORTEPAGADO"].toCurrency(), pesos(c.enMoneda));
        EXPECT_EQ(r["DEU_CANCELADA"].toInt32(), 1);
        EXPECT_EQ(r["DEU_CARATULA"].toInt32(), 101);
        // A second row would mean that the single grid line was posted twice.
        r.moveNext();
        EXPECT_TRUE(r.eof());
    }
    // An empty grid writes nothing.
    admin->execute("DELETE FROM IECTASCTES");
    abrir(1, [&](IEMFRMRecibos& f) {
        encabezado(f, cobranza::CtaCteClientes);
        data::TransaccionGrabacion t(s());
        f.ActCtasCtes_DCCtaCte();
        EXPECT_TRUE(t.CommitTrans());
        f.clickControl(f.ScmdSalir);
    });
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTES"), 0);
}

// The TEST_P bodies above run only through this instantiation, once for each engine.
ORV_ON_BOTH_ENGINES(ImputacionAntiguedadRecibo);

}  // namespace
