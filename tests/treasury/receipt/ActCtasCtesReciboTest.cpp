// The receipt's current-account posting through its form: the instalments of the current-account grid
// paid and the own movement built from the values, withholdings and accounting lines (a cheque due
// later falls due on its date; a value of 0, a withholding applied 0 and a line without side give no
// piece); a code that posts by total values writes no own movement; a failed read inside the posting
// rolls the whole receipt back. On both engines.
#include "data/Grabacion.h"
#include "tests/treasury/CopiaListado.h"
#include "tests/treasury/receipt/Recibos.h"

#include <algorithm>
#include <functional>
#include <string>

namespace {

using namespace recibostest;
using documents::ResultadoGrabacion;
using tesoreriatest::FilaGrilla;
using tesoreriatest::pesos;
namespace cobranza = treasury::receipt::cobranza;

class ActCtasCtesRecibo : public Recibos {
  protected:
    void SetUp() override {
        Recibos::SetUp();
        if (IsSkipped()) return;
        pagadores();
        codigoFactura();
        // Invoice FC A 1-5 of account 1-1, one instalment of 1000 pesos.
        facturaPendiente(5, db::DateTime::date(2024, 11, 5), db::DateTime::date(2024, 12, 5), "1000");
        numerosRecibo();
    }
    // A new receipt to account 1-1 paying the invoice whole, with cash 1000, a cheque of 500 due on
    // 31/12/2099 and a value of 0; a withholding applied 0 and an accounting line without side.
    void nuevoRecibo(const std::function<void(IEMFRMRecibos&)>& probar, bool lineaSinLado = true) {
        abrir(1, [&](IEMFRMRecibos& f) {
            llenar(f, lineaSinLado);
            probar(f);
            f.clickControl(f.ScmdSalir);
        });
    }
    static void llenar(IEMFRMRecibos& f, bool lineaSinLado) {
        encabezado(f, cobranza::CtaCteClientes);
        FilaGrilla(f.SsprCtaCte, 1,
                   {{1, "1"},
                    {2, "1"},
                    {3, "1"},
                    {4, "1"},
                    {5, "FC"},
                    {6, "FAC"},
                    {7, "A"},
                    {8, "1"},
                    {9, "5"},
                    {13, "05112024"},
                    {15, "1"},
                    {17, "D"},
                    {18, "1"},
                    {19, "1000"},
                    {20, "1000"},
                    {25, "1000"}});
        FilaGrilla(f.SsprValores, 1, {{1, "1"}, {21, "1"}, {22, "1000"}, {23, "1"}, {25, "1000"}});
        FilaGrilla(f.SsprValores, 2,
                   {{1, "2"}, {5, "88"}, {11, "20991231"}, {21, "1"}, {22, "500"}, {23, "1"}, {25, "500"}});
        FilaGrilla(f.SsprValores, 3, {{1, "1"}, {25, "0"}});
        FilaGrilla(f.SsprRetenciones, 1, {{4, "Ret. IIBB"}, {13, "0"}});
        if (lineaSinLado) FilaGrilla(f.SsprDCContabilidad, 1, {{7, "Sin lado"}, {21, "30"}});
        f.FintMoneda.setValue("1");
        f.FdblCambio.setValue("1");
        f.FdblTotalesValoresNeto.setValue("1500");
        f.FdblTotalesDCCtaCteCredito.setValue("500");
    }
    // The posting alone inside a committed save of carátula 101 and receipt 318.
    void postear(IEMFRMRecibos& f) {
        data::TransaccionGrabacion t(s());
        f.GL_Cla_CAR_CARATULA = 101;
        f.NumeroRecibo = 318;
        f.ActCtasCtes();
        ASSERT_TRUE(t.CommitTrans());
    }
    db::RecordSet piezas() {
        return admin->query("SELECT * FROM IECTASCTES WHERE DEU_TIPOCONCTACTE = 'RC' ORDER BY DEU_CUOTA");
    }
    int filas(const char* sql) { return contar(sql); }
};

// The grid's invoice paid and the values as pieces of the own movement, paid by what the receipt
// applied. With the age box ticked instead (it empties the grid: the values' 1500 are all advance), what
// the imputation by age applies to the oldest open debts (300 of the FC A 1-4, then the FC A 1-5's
// 1000) counts as applied too: the cheque's piece is paid 300 of its 500 and its 200 stay open.
TEST_P(ActCtasCtesRecibo, TheGridIsPaidAndTheValuesBecomePieces) {
    struct Pieza {
        const char *local, *pagado;
        int cancelada;
        bool vencido;  // due on the entry date, else on the cheque's 31/12/2099
    };
    struct Caso {
        const char* nombre;
        bool antiguedad;
        std::vector<Pieza> piezas;
    };
    const std::vector<Caso> casos = {
        {"the grid's invoice", false, {{"1000", "1000", 1, true}, {"500", "0", 0, false}}},
        {"the advance by age",
         true,
         {{"1000", "1000", 1, true}, {"300", "300", 1, false}, {"200", "0", 0, false}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        admin->execute("DELETE FROM IECTASCTESPG");
        admin->execute("DELETE FROM IECTASCTES WHERE DEU_TIPOCONCTACTE = 'RC' OR DEU_NUMEROCBANTE = 4");
        admin->execute("UPDATE IECTASCTES SET DEU_IMPORTEPAGADO = 0, DEU_CANCELADA = 0");
        for (const char* t : {"IECARATULASIMPDET", "LST_CARATULASIMPDET"})
            admin->execute(std::string("DELETE FROM ") + t);
        if (c.antiguedad)
            facturaPendiente(4, db::DateTime::date(2024, 10, 1), db::DateTime::date(2024, 11, 1), "300");
        nuevoRecibo([&](IEMFRMRecibos& f) {
            if (c.antiguedad) {
                host().expectMessage("Imputación por Antiguedad", ui::MsgResult::OK);
                f.Schkimpantiguedad.setValue(true);
                f.FdblTotalesDCCtaCteCredito.setValue("1500");
            }
            postear(f);
        });
        EXPECT_EQ(host().pendingAnswers(), 0u);
        db::RecordSet p = admin->query("SELECT * FROM IECTASCTESPG WHERE PAG_NUMEROCBANTE = 5");
        ASSERT_FALSE(p.eof());
        EXPECT_EQ(p["PAG_NROPAGO"].toInt32(), 1);
        EXPECT_EQ(p["PAG_IMPORTELOCAL"].toCurrency(), pesos("1000"));
        EXPECT_EQ(p["PAG_CARATULA"].toInt32(), 101);
        EXPECT_EQ(
            filas(
                "SELECT COUNT(*) FROM IECTASCTES WHERE DEU_NUMEROCBANTE = 5 AND DEU_IMPORTEPAGADO = 1000 AND "
                "DEU_CANCELADA = 1"),
            1);
        EXPECT_EQ(
            filas(
                "SELECT COUNT(*) FROM IECTASCTES WHERE DEU_NUMEROCBANTE = 4 AND DEU_IMPORTEPAGADO = 300 AND "
                "DEU_CANCELADA = 1"),
            c.antiguedad ? 1 : 0);
        db::RecordSet r = piezas();
        ASSERT_FALSE(r.eof());
        const db::DateTime ingreso = r["DEU_FECHACBANTE"].toDate();
        for (const Pieza& e : c.piezas) {
            ASSERT_FALSE(r.eof());
            SCOPED_TRACE(e.local);
            EXPECT_EQ(r["DEU_CODIGOMAE"].toInt32(), 1);
            EXPECT_EQ(r["DEU_CONCEPTOCTACTE"].toText(), "CL");
            EXPECT_EQ(r["DEU_LETRACBANTE"].toText(), "R");
            EXPECT_EQ(r["DEU_NUMEROCBANTE"].toInt32(), 318);
            EXPECT_EQ(r["DEU_AFECTACION"].toText(), "H");
            EXPECT_EQ(r["DEU_IMPORTELOCAL"].toCurrency(), pesos(e.local));
            EXPECT_EQ(r["DEU_IMPORTEPAGADO"].toCurrency(), pesos(e.pagado));
            EXPECT_EQ(r["DEU_CANCELADA"].toInt32(), e.cancelada);
            EXPECT_EQ(r["DEU_FECHADEUDA"].toDate().dateOnly(),
                      e.vencido ? ingreso.dateOnly() : db::DateTime::date(2099, 12, 31));
            EXPECT_EQ(r["DEU_CARATULA"].toInt32(), 101);
            EXPECT_NE(r["DEU_DETALLE"].toText().find(" - Cobranza de prueba"), std::string::npos);
            r.moveNext();
        }
        EXPECT_TRUE(r.eof()) << "no piece for the value of 0, the withholding of 0 or the line without side";
    }
}

// A withholding applied above 0 is a piece of its own after the values': on side "D" (it hands back
// what the receipt's credit covered), due on the entry date, with the withholding's detail.
TEST_P(ActCtasCtesRecibo, AnAppliedWithholdingIsAPieceOnTheDebitSide) {
    nuevoRecibo([&](IEMFRMRecibos& f) {
        FilaGrilla(f.SsprRetenciones, 1,
                   {{2, "RB"}, {3, "B4396"}, {4, "Ret. IIBB"}, {12, "1000"}, {13, "40"}});
        f.FdblTotalesRetencionesNeto.setValue("-40");
        postear(f);
    });
    std::vector<std::string> r;
    db::DateTime ingreso;
    for (db::RecordSet p = piezas(); !p.eof(); p.moveNext()) {
        r.push_back(p["DEU_CUOTA"].toText() + " " + p["DEU_AFECTACION"].toText() + " " +
                    p["DEU_IMPORTELOCAL"].toCurrency().toString() + " " + p["DEU_DETALLE"].toText());
        ingreso = p["DEU_FECHACBANTE"].toDate();
        if (p["DEU_CUOTA"].toInt32() == 3) {
            EXPECT_EQ(p["DEU_FECHADEUDA"].toDate().dateOnly(), ingreso.dateOnly());
        }
    }
    ASSERT_EQ(r.size(), 3u) << testing::PrintToString(r);
    EXPECT_EQ(r[2], "3 D 40 Ret. IIBB - Cobranza de prueba");
    EXPECT_EQ(r[0].substr(0, 9), "1 H 1000 ");
    EXPECT_EQ(r[1].substr(0, 8), "2 H 500 ");
}

TEST_P(ActCtasCtesRecibo, ACodeThatPostsByTotalValuesPaysButWritesNoOwnMovement) {
    admin->execute("UPDATE IETCOMPROBTCODIGO SET TCC_CTACTE_TOTVALORES = 1 WHERE TCC_TIPO = 'RC'");
    nuevoRecibo([&](IEMFRMRecibos& f) { postear(f); });
    EXPECT_EQ(filas("SELECT COUNT(*) FROM IECTASCTESPG"), 1);
    EXPECT_TRUE(piezas().eof());
}

// A payment-number read that fails inside the save fails the receipt under the posting's step: nothing
// of it is stored and the form keeps what was typed.
TEST_P(ActCtasCtesRecibo, AFailedReadInsideThePostingRollsTheReceiptBack) {
    admin->execute("ALTER TABLE IECTASCTESPG RENAME TO IECTASCTESPG_FUERA");
    nuevoRecibo(
        [&](IEMFRMRecibos& f) {
            elegir(f.McboImprime, 1);
            host().expectMessage("IEMFRMRecibos_ActCtasCtes_Numero: ", ui::MsgResult::OK);
            host().expectMessage("IEMFRMRecibos_GrabarForm_Numero: ", ui::MsgResult::OK);
            EXPECT_EQ(f.GrabarForm(), ResultadoGrabacion::Fallido);
            EXPECT_EQ(f.FtxtReferencia.text(), "Cobranza de prueba");
        },
        false);
    admin->execute("ALTER TABLE IECTASCTESPG_FUERA RENAME TO IECTASCTESPG");
    EXPECT_EQ(host().pendingAnswers(), 0u);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM IECARATULAS WHERE CAR_CARATULA = 101"), 0);
    EXPECT_EQ(
        filas("SELECT COUNT(*) FROM IECTASCTES WHERE DEU_TIPOCONCTACTE = 'RC' OR DEU_IMPORTEPAGADO <> 0"), 0);
}

// The refusal of the invoice's instalment 1, paid whole by another save.
constexpr const char* kCuotaPagada =
    "No se puede imputar 1000 a la cuota 1 del comprobante FC FAC A 1-5 del 05/11/2024: resta pagar 0";
bool mostrado(const ui::TestHost& h, const std::string& texto) {
    for (const auto& m : h.messages())
        if (m.box.text.find(texto) != std::string::npos) return true;
    return false;
}

// The invoice paid whole by another station after this receipt's row was selected: the save is refused
// with the receipt's error box naming the instalment and what it still owes; nothing of the receipt is
// stored and the form keeps what was typed.
TEST_P(ActCtasCtesRecibo, AnInstalmentPaidMeanwhileRefusesTheReceipt) {
    nuevoRecibo(
        [&](IEMFRMRecibos& f) {
            admin->execute("UPDATE IECTASCTES SET DEU_IMPORTEPAGADO = 1000, DEU_CANCELADA = 1");
            elegir(f.McboImprime, 1);
            host().expectMessage("IEMFRMRecibos_ActCtasCtes_Numero: ", ui::MsgResult::OK);
            host().expectMessage("IEMFRMRecibos_GrabarForm_Numero: ", ui::MsgResult::OK);
            EXPECT_EQ(f.GrabarForm(), ResultadoGrabacion::Fallido);
            EXPECT_EQ(f.FtxtReferencia.text(), "Cobranza de prueba");
            EXPECT_EQ(f.SsprCtaCte.value(1, 25), "1000");
        },
        false);
    EXPECT_TRUE(mostrado(host(), kCuotaPagada));
    EXPECT_EQ(host().pendingAnswers(), 0u);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM IECARATULAS WHERE CAR_CARATULA > 100"), 0);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM IECTASCTESPG"), 0);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM IECTASCTES WHERE DEU_TIPOCONCTACTE = 'RC'"), 0);
}

// Two stations, each a process of its own, saving receipts that pay the same invoice whole at once:
// one is saved, the other refused with its box naming the instalment; the invoice is paid once.
TEST_P(ActCtasCtesRecibo, TwoStationsPayingTheSameInvoiceAtOnceSaveOneReceipt) {
    modeloAsiento();
    constexpr int kGrabado = 0, kRechazado = 5;
    const std::vector<int> salidas = tesoreriatest::SalidasDosEstaciones([&](int i, const auto& salida) {
        auto e = estacion(i == 0 ? "LUIS" : "EVA", i == 0 ? "PC-LUIS" : "PC-EVA");
        data::Session& es = *e->s;
        es.GLO_CodigoUEN = es.GLO_UenProceso = 1;
        es.GLO_FechaResto = s().GLO_FechaResto;
        es.GLO_Subsistema = s().GLO_Subsistema;
        es.GLO_OperadorGrupo = 2;
        es.GLO_OperadorCodigo = 5;
        treasury::IECargarParametros(es);
        forms::Libreria libreria(e->host);
        int rc = 4;
        try {
            abrirEn(*e, 1, [&](IEMFRMRecibos& f) {
                llenar(f, false);
                f.SsprValores.setValue(2, 5, i == 0 ? "88" : "89");  // each station its own cheque
                elegir(f.McboImprime, 1);
                salida();
                if (f.GrabarForm() == ResultadoGrabacion::Grabado) rc = kGrabado;
                f.clickControl(f.ScmdSalir);
            });
        } catch (const ui::TestHostFailure&) {
            // The refused station's boxes: which station that is was not known beforehand.
        }
        if (rc != kGrabado && mostrado(e->host, kCuotaPagada)) rc = kRechazado;
        // The process ends here: the refused station's boxes are the outcome checked, not a failure of
        // the station's own check when it closes.
        e.release();
        return rc;
    });
    std::vector<int> ordenadas = salidas;
    std::sort(ordenadas.begin(), ordenadas.end());
    EXPECT_EQ(ordenadas, (std::vector<int>{kGrabado, kRechazado}));
    EXPECT_EQ(filas("SELECT COUNT(*) FROM IECARATULAS WHERE CAR_CARATULA > 100"), 1);
    EXPECT_EQ(filas("SELECT COUNT(*) FROM IECTASCTESPG"), 1);
    EXPECT_EQ(
        filas("SELECT COUNT(*) FROM IECTASCTES WHERE DEU_NUMEROCBANTE = 5 AND DEU_IMPORTEPAGADO = 1000"), 1);
}

ORV_ON_BOTH_ENGINES(ActCtasCtesRecibo);

}  // namespace
