// The receipt's journal entry: its input lines built from the grids as one table (keys, sides, accounts,
// amounts in the entry's currency mode, line numbers), and its hand-over to the engine: a missing
// accounting document fails, a branch without entries writes none. On both engines.
#include "data/Grabacion.h"
#include "data/config/ErrorEjecucion.h"
#include "tests/treasury/CopiaListado.h"
#include "tests/treasury/receipt/Recibos.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace recibostest;
using business::RenglonAsiento;
using tesoreriatest::FilaGrilla;
using tesoreriatest::pesos;
namespace cobranza = treasury::receipt::cobranza;

// The account stored for cash desk 3 under CAJA_EFECTIVO. resumen compares the account of each
// line with it and prints the short mark "caja", so the expected texts show which line took the
// desk's account.
const char* const kCaja = "00010000000000000000000000000000000";

// The entry is built from an open form without a save: renglones opens a new receipt, types its
// header, lets the test fill the grids and calls ArmarAsiento; resumen then turns the lines into
// texts compared in order. The settings that shape the lines are stored in the database and loaded
// into the session, so a test changes them and reloads before it opens the form. The last test
// goes further and calls GrabarAsiento inside a transaction.
class AsientoRecibo : public Recibos {
  protected:
    void SetUp() override {
        Recibos::SetUp();
        // A skip raised in the base SetUp returns from that function alone, so this one has to
        // stop by itself before it uses admin.
        if (IsSkipped()) return;
        pagadores();
        // Desk 3 and currency 1 have to agree with what renglones types into the form, because the
        // expected cash line carries this account.
        prueba::fila(*admin, "IECAJASCTAS",
                     {{"CAC_SUCURSAL", Value(std::int16_t{1})},
                      {"CAC_CAJA", Value(std::int32_t{3})},
                      {"CAC_MONEDA", Value(std::int16_t{1})},
                      {"CAC_CLAVE", Value("CAJA_EFECTIVO")},
                      {"CAC_CUENTAFISICA", Value(kCaja)}});
    }
    // A peso receipt to account 1-1 of cash desk 3, filled by `llenar`; answers its entry's lines.
    std::vector<RenglonAsiento> renglones(const std::function<void(IEMFRMRecibos&)>& llenar,
                                          business::CabeceraAsiento* cabecera = nullptr) {
        // Declared outside the callback so that the lines outlive the form they were built from.
        std::vector<RenglonAsiento> r;
        abrir(1, [&](IEMFRMRecibos& f) {
            encabezado(f, cobranza::CtaCteClientes);
            f.FintCaja.setValue("3");
            f.FintMoneda.setValue("1");
            f.FdblCambio.setValue("1");
            // Runs after the header fields, so a test can overwrite them, and before ArmarAsiento,
            // which works on what the grids hold at that moment.
            llenar(f);
            business::CabeceraAsiento c;
            f.ArmarAsiento(c, r);
            if (cabecera) *cabecera = c;
            f.clickControl(f.ScmdSalir);
        });
        return r;
    }
    // "key side amount-in-currency/rate/local #line account?" of each line.
    static std::vector<std::string> resumen(const std::vector<RenglonAsiento>& rs) {
        std::vector<std::string> t;
        // The figure after "m" is the currency code. An empty key leaves the text starting with a
        // space, as in " H 5/1/5 m1 #0".
        for (const RenglonAsiento& r : rs)
            t.push_back(r.ASD_CLAVELOGICAMODELO + " " + r.ASD_COLUMNA + " " + r.ASD_TOTALMONEDA.toString() +
                        "/" + r.ASD_CAMBIOMONEDA.toString() + "/" + r.ASD_TOTAL.toString() + " m" +
                        std::to_string(r.ASD_CODIGOMONEDA) + " #" + std::to_string(r.ASD_NROLINEA) +
                        (r.ASD_CUENTAFISICA == kCaja ? " caja" : ""));
        return t;
    }
    // A cash row in pesos: the rate in column 23 is 1, so the amount in currency (22) and the
    // local total (25) take the same text.
    static void efectivo(IEMFRMRecibos& f, int fila, const char* monto) {
        FilaGrilla(f.SsprValores, fila, {{1, "1"}, {21, "1"}, {22, monto}, {23, "1"}, {25, monto}});
    }
    // One row of the current account where just the side (column 17) and the payment (column 25)
    // vary. The entry takes the opposite side: paying a "D" row gives an H line, and an "H" row
    // gives a D line.
    static void cuota(IEMFRMRecibos& f, const char* lado, const char* pago) {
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
                    {17, lado},
                    {18, "1"},
                    {25, pago}});
    }
    // 100 dollars at 950 are 95000 in pesos. Pesos mode books 100 at rate 1 and the missing 95000
    // - 100 = 94900 as an exchange difference; dollar mode books one line, 100/950/95000, and
    // needs no difference.
    static void chequeDolares(IEMFRMRecibos& f) {
        FilaGrilla(f.SsprValores, 1,
                   {{1, "2"}, {13, "1"}, {21, "2"}, {22, "100"}, {23, "950"}, {25, "95000"}});
    }
};

TEST_P(AsientoRecibo, TheInputLinesAsOneTable) {
    // preparar changes stored settings before they are reloaded, llenar fills the open form, and
    // lineas must match in number, order and text.
    struct Caso {
        const char* nombre;
        std::function<void()> preparar;
        std::function<void(IEMFRMRecibos&)> llenar;
        std::vector<std::string> lineas;
    };
    const std::vector<Caso> casos = {
        {"cash paying a debit",
         [] {},
         [](IEMFRMRecibos& f) {
             // The two rows balance: 1000 of cash on the debit side against 1000 of the paid debit
             // on the credit side.
             efectivo(f, 1, "1000");
             cuota(f, "D", "1000");
         },
         {"VALORES D 1000/1/1000 m1 #1 caja", "CUENTA_CORRIENTE H 1000/1/1000 m1 #0"}},
        {"a credit row is a debit line",
         [] {},
         [](IEMFRMRecibos& f) { cuota(f, "H", "300"); },
         {"CUENTA_CORRIENTE D 300/1/300 m1 #0"}},
        {"a dollar cheque with its difference in pesos mode",
         [&] { admin->execute("UPDATE IEPARAMETROS SET PAR_CTB_CONTDCVALORES = 1"); },
         [](IEMFRMRecibos& f) { chequeDolares(f); },
         {"VALORES D 100/1/100 m1 #1", "DIFERENCIA_COTIZACION D 94900/1/94900 m1 #1"}},
        {"the same cheque in dollar mode",
         [&] {
             // The flag is the same as in the case before, so option 140 with "2" is what turns
             // the two peso lines into one dollar line.
             admin->execute("UPDATE IEPARAMETROS SET PAR_CTB_CONTDCVALORES = 1");
             prueba::opcion(*admin, 1, 140, "2");
         },
         [](IEMFRMRecibos& f) { chequeDolares(f); },
         {"VALORES D 100/950/95000 m2 #1"}},
        {"the advance left unapplied after the accounting lines",
         [] {},
         [](IEMFRMRecibos& f) {
             // The advance line is the credit less the part already applied, 1000 - 400 = 600, and
             // it comes after the accounting row of 50.
             FilaGrilla(f.SsprDCContabilidad, 1, {{17, "D"}, {21, "50"}});
             f.FdblTotalesDCCtaCteCredito.setValue("1000");
             f.GC_CreditoDCAplicado = pesos("400");
         },
         {"CONTABILIDAD D 50/1/50 m1 #0", "CUENTA_CORRIENTE H 600/1/600 m1 #0"}},
        {"a withholding applied 0 gives no line",
         [] {},
         [](IEMFRMRecibos& f) {
             // The row applied 0 stands first on purpose of the check: it is skipped and the
             // reading goes on to row 2, whose regime I18 completes the key RETENCION_I18.
             FilaGrilla(f.SsprRetenciones, 1, {{3, "B4396"}, {13, "0"}});
             FilaGrilla(f.SsprRetenciones, 2,
                        {{1, "0"},
                         {2, "RH"},
                         {3, "I18"},
                         {4, "IVA"},
                         {5, "1000"},
                         {6, "25"},
                         {7, "2.5"},
                         {12, "1000"},
                         {13, "25"}});
         },
         {"RETENCION_I18 H 25/1/25 m1 #0"}},
        {"an unknown regime gives a line without key",
         [] {},
         [](IEMFRMRecibos& f) {
             // The regime matches no known key, yet its 5 still reaches the entry, so the amount
             // is not lost from the credit side.
             FilaGrilla(f.SsprRetenciones, 1,
                        {{1, "0"},
                         {2, "RX"},
                         {3, "X1"},
                         {4, "Otra"},
                         {5, "1000"},
                         {6, "5"},
                         {7, "0.5"},
                         {12, "1000"},
                         {13, "5"}});
         },
         {" H 5/1/5 m1 #0"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Both settings go back to their base before each case; otherwise the dollar case would
        // leave option 140 at "2" for the cases after it.
        admin->execute("UPDATE IEPARAMETROS SET PAR_CTB_CONTDCVALORES = 0");
        admin->execute("DELETE FROM PARAMETROSCOMPORTAMIENTO WHERE PAR_CODIGO = 140");
        c.preparar();
        // Has to stand between preparar and the opening of the form, so that the session works
        // with the settings of this case.
        treasury::IECargarParametros(s());
        EXPECT_EQ(resumen(renglones(c.llenar)), c.lineas);
    }
}

TEST_P(AsientoRecibo, TheHeaderNamesTheReceiptAndItsAccount) {
    business::CabeceraAsiento c;
    renglones(
        [](IEMFRMRecibos& f) {
            // The reference joins the three numbers as 41(3-120): the receipt's own number, then
            // the manual point of sale and number in brackets.
            f.NumeroRecibo = 41;
            f.FintPuntoVentaReciboManual.setValue("3");
            f.FintNumeroReciboManual.setValue("120");
        },
        &c);
    // Account 1-1 comes out as one zero-padded text.
    EXPECT_EQ(c.ASE_CODIGOENTIDAD, "01000001");
    // rfind from position 0 tests the start of the text alone; the next check takes its last 19
    // characters, the length of "-Cobranza de prueba". What stands between the two is left open.
    EXPECT_EQ(c.ASE_REFERENCIA.rfind("RECIBO A CUENTAS-RC: 41(3-120)-", 0), 0u) << c.ASE_REFERENCIA;
    EXPECT_EQ(c.ASE_REFERENCIA.substr(c.ASE_REFERENCIA.size() - 19), "-Cobranza de prueba");
    EXPECT_EQ(c.ASE_NROIMPUTACION, 1);
}

// Without its accounting document the engine refuses (7) and the error reaches the save; a branch that
// keeps no automatic entries writes none and goes on.
TEST_P(AsientoRecibo, TheEngineRefusesWithoutTheDocumentAndABranchWithoutEntriesWritesNone) {
    abrir(1, [&](IEMFRMRecibos& f) {
        encabezado(f, cobranza::CtaCteClientes);
        efectivo(f, 1, "1000");
        {
            // A block of its own ends this transaction object, uncommitted, before the second one
            // is created on the same session.
            data::TransaccionGrabacion t(s());
            try {
                f.GrabarAsiento();
                ADD_FAILURE() << "no error";
            } catch (const config::ErrorEjecucion& e) {
                EXPECT_EQ(e.numero(), business::kErrorDocContable);
            }
        }
        // Changed while the form is open, so the same receipt with the same cash row is refused
        // first and accepted now.
        admin->execute("UPDATE IESUCURSALES SET SUC_ASIENTOSMANUALES = 2 WHERE SUC_CODIGO = 1");
        data::TransaccionGrabacion t(s());
        f.GrabarAsiento();
        EXPECT_TRUE(t.CommitTrans());
        f.clickControl(f.ScmdSalir);
    });
    // Counted after both attempts: neither the refused entry nor the committed transaction left a
    // row.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTBASIENTO"), 0);
}

// Instantiates the parameterised suite; without it the TEST_P bodies above would have no engine to
// run on.
ORV_ON_BOTH_ENGINES(AsientoRecibo);

}  // namespace
