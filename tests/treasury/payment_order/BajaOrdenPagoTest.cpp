// The deletion of a payment order from its grids: the current account taken back (the instalments'
// payments and paid totals, the requests the rows paid, the D/C notes, the own movement with its tax
// detail, the exchange differences and freight links, the request paid on account), the bank movements
// and the register rows of its values, and a failure anywhere in the deletion leaving every table as it
// was. On both engines.
#include "data/Grabacion.h"
#include "documents/posting/ImputacionCtaCte.h"
#include "forms/ValorControl.h"
#include "tests/support/CatalogoConFalla.h"
#include "tests/treasury/payment_order/OrdenesPago.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace ordenespagotest;
using documents::ResultadoGrabacion;
using tesoreriatest::pesos;
namespace po = treasury::payment_order;

// Checks the deletion's reversals one group at a time, on rows the test inserts and grid cells it
// fills by hand, so a failing check points to one step and not to the save or the loader. The
// seeded invoices each carry 50 paid by the order 1-49, which must survive whatever is done for
// the order 1-50. Two tests call BajaCtaCte directly through revertir, one calls the bank and
// register steps itself, and the last runs the whole BorrarForm with a failure injected. Results
// are read back from the tables through admin, after the transaction has ended.
class BajaOrdenPago : public OrdenesPago {
  protected:
    void SetUp() override {
        OrdenesPago::SetUp();
        // A skip raised in the base SetUp only ends that function, so without this check the
        // inserts below would still run for a skipped test.
        if (IsSkipped()) return;
        admin->execute(
            "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION) VALUES ('FC', '01', "
            "'Factura de Compra')");
        // Code 3 is the account code that the invoices, the payments and the order's own movement
        // carry in their keys.
        admin->execute("UPDATE IETCOMPROBTCODIGO SET TCC_CODIGOCTACTE = 3 WHERE TCC_TIPO = 'OP'");
        // The dollar invoice FC A 2-1534 of 1-1004 (instalments 1 and 2 of 600 at 2) and the peso invoice
        // FC 2-1535 without a letter, each with 50 paid by the order 1-49.
        for (auto [letra, numero, cuota, moneda] :
             {std::tuple{"A", 1534, 1, 2}, std::tuple{"A", 1534, 2, 2}, std::tuple{"", 1535, 1, 1}}) {
            // DEU_IMPORTEPAGADO starts at 50 to agree with the single payment row that pago adds
            // for the same instalment below. The tests rely on this base: a complete reversal ends
            // at 50, not at 0.
            prueba::fila(*admin, "IECTASCTES",
                         {{"DEU_TIPOENTIDAD", std::int16_t{1}},
                          {"DEU_CODIGOUEN", std::int16_t{1}},
                          {"DEU_CODIGOMAE", std::int32_t{1004}},
                          {"DEU_CODIGOCTACTE", std::int32_t{3}},
                          {"DEU_TIPOCONCTACTE", "FC"},
                          {"DEU_CONCEPTOCTACTE", "01"},
                          {"DEU_LETRACBANTE", letra},
                          {"DEU_PUNTOVENTACBANTE", std::int16_t{2}},
                          {"DEU_NUMEROCBANTE", std::int32_t{numero}},
                          {"DEU_FECHACBANTE", db::DateTime::date(2021, 3, 5)},
                          {"DEU_CUOTA", static_cast<std::int16_t>(cuota)},
                          {"DEU_FECHADEUDA", db::DateTime::date(2021, 4, 5)},
                          {"DEU_AFECTACION", "H"},
                          {"DEU_MONEDA", static_cast<std::int16_t>(moneda)},
                          {"DEU_CAMBIO", pesos("2")},
                          {"DEU_IMPORTEMONEDA", pesos("600")},
                          {"DEU_IMPORTELOCAL", pesos("1200")},
                          {"DEU_IMPORTEPAGADO", pesos("50")},
                          {"DEU_CANCELADA", std::int16_t{0}}});
            // The payment belongs to carátula 49, so a reversal that matched by instalment alone,
            // without the order, would remove it and be noticed.
            pago(49, letra, numero, cuota, 1);
        }
    }
    // An applied payment of 50 of the order 1-`caratula` to an instalment, payment number `nro`.
    void pago(std::int32_t caratula, const char* letra, std::int32_t numero, int cuota, int nro) {
        // Inserts only the payment row; the instalment's DEU_IMPORTEPAGADO is not touched, so a
        // caller that adds a second payment must raise the total itself. The number is nro + cuota
        // * 10, which keeps payments apart: order 49 gets 11 and 21 on the dollar invoice, and
        // pago(50, "A", 1534, 2, 5) gets 25.
        prueba::fila(*admin, "IECTASCTESPG",
                     {{"PAG_TIPOENTIDAD", std::int16_t{1}},
                      {"PAG_CODIGOUEN", std::int16_t{1}},
                      {"PAG_CODIGOMAE", std::int32_t{1004}},
                      {"PAG_CODIGOCTACTE", std::int32_t{3}},
                      {"PAG_TIPOCONCTACTE", "FC"},
                      {"PAG_CONCEPTOCTACTE", "01"},
                      {"PAG_LETRACBANTE", letra},
                      {"PAG_PUNTOVENTACBANTE", std::int16_t{2}},
                      {"PAG_NUMEROCBANTE", numero},
                      {"PAG_FECHACBANTE", db::DateTime::date(2021, 3, 5)},
                      {"PAG_NROPAGO", static_cast<std::int16_t>(nro + cuota * 10)},
                      {"PAG_CUOTA", static_cast<std::int16_t>(cuota)},
                      {"PAG_IMPORTEMONEDA", pesos("50")},
                      {"PAG_IMPORTELOCAL", pesos("50")},
                      {"PAG_SUCURSAL", std::int16_t{1}},
                      {"PAG_CARATULA", caratula},
                      {"PAG_NROIMPUTACION", std::int16_t{1}}});
    }
    // The row paying instalment `cuota` of FC `letra` 2-`numero` with `pago` pesos at `cambio`.
    static void fila(IEMFRMOrdenesPago& f, int r, const char* letra, const char* numero, const char* cuota,
                     const char* pago, const char* cambio) {
        // Columns 1 to 9 and 15 repeat the key of a seeded IECTASCTES row, and must keep matching
        // it for the reversal to find the instalment. Only the letter, number, instalment, rate
        // (column 23) and payment (column 25) change between callers.
        const std::pair<int, std::string> celdas[] = {
            {1, "1"},     {2, "1"},    {3, "1004"}, {4, "3"},     {5, "FC"}, {6, "01"},
            {7, letra},   {8, "2"},    {9, numero}, {15, cuota},  {17, "H"}, {18, "2"},
            {19, "1200"}, {20, "600"}, {21, "2"},   {23, cambio}, {25, pago}};
        for (const auto& [c, v] : celdas) f.SsprCtaCte_.setValue(r, c, v);
        std::string fecha = "20210305";
        // The key's date goes in through AsignarCelda with its format rather than as plain text
        // like the other cells; 20210305 is the seeded DEU_FECHACBANTE, 5 March 2021.
        forms::AsignarCelda(f, f.SsprCtaCte_, f.Tabla(po::subarea::CtaCte), r, 13, true, "AAAAMMDD", fecha);
    }
    // The order 1-50 (number 7 of 28/11/2024 to 1-1004) as the deletion reads it from the form.
    static void cabecera(IEMFRMOrdenesPago& f) {
        // Branch 1 and carátula 50 tie the order to its payments, differences, freight links and
        // bank movements. The account, number 7 and the date are the values movimientoPropio
        // stores in the key of the order's own movement, so the two must be changed together.
        f.GI_Cla_CAR_SUCURSAL = 1;
        f.GL_Cla_CAR_CARATULA = 50;
        f.FintUenCuenta.setValue("1");
        f.FintCodigoCuenta.setValue("1004");
        f.FintOrdenPago.setValue("7");
        f.FmskFechaIngreso.setText("28/11/2024");
    }
    // The grid's rows paid by carátula 1-50 (the save's posting), in a committed save.
    void postear(IEMFRMOrdenesPago& f, int filas) {
        data::TransaccionGrabacion t(s());
        // The branch, carátula and date are those set by cabecera, so the payments posted here are
        // the ones the reversal later looks for.
        documents::ImputacionCtaCte imputacion(s(), {1, 50, "28/11/2024", "D"});
        for (int r = 1; r <= filas; ++r)
            imputacion.Imputar(documents::CuotaImputadaFila(f, f.SsprCtaCte_, r, s()));
        // A failed ASSERT leaves only this helper, not the test that called it; the caller's own
        // checks on the paid total then fail as well.
        ASSERT_TRUE(t.CommitTrans());
    }
    // Runs the current-account reversal alone, in a transaction of its own, without the question,
    // the audit row or the header's mark that belong to the whole deletion. The commit comes
    // before the caller reads the tables.
    void revertir(IEMFRMOrdenesPago& f) {
        data::TransaccionGrabacion t(s());
        f.BajaCtaCte();
        ASSERT_TRUE(t.CommitTrans());
    }
    // The result is the currency's text, so the expected values are written "50" and not "50.00".
    // Number and instalment are enough to pick one row here, since 1534 has instalments 1 and 2
    // and 1535 has only instalment 1; a seeded row repeating such a pair would make the answer
    // ambiguous.
    std::string pagado(const char* numero, int cuota) {
        return admin
            ->scalar("SELECT DEU_IMPORTEPAGADO FROM IECTASCTES WHERE DEU_NUMEROCBANTE = ? AND DEU_CUOTA = ?",
                     {Value(std::stoi(numero)), Value(std::int16_t(cuota))})
            .toCurrency()
            .toString();
    }
    // A bank movement of the carátula 1-`caratula`.
    void movimientoBancario(std::int32_t caratula) {
        // The movement is tied to its order by DEU_CAR_SUCURSAL and DEU_CAR_CARATULA. The carátula
        // also serves as DEU_CLAVEMOVIMIENTO, so movements made for two orders differ in their
        // key.
        prueba::fila(*admin, "IEBANCOSCTACTE",
                     {{"DEU_CODIGOBANCO", std::int16_t{7}},
                      {"DEU_CODIGOCTACTE", "4417/21"},
                      {"DEU_FECHAMOVIMIENTO", db::DateTime::date(2024, 11, 28)},
                      {"DEU_TIPOCONCTACTE", "MB"},
                      {"DEU_CONCEPTOCTACTE", "CHPRO"},
                      {"DEU_CLAVEMOVIMIENTO", std::to_string(caratula)},
                      {"DEU_DIVISMOVIMIENTO", "0"},
                      {"DEU_CAR_SUCURSAL", std::int16_t{1}},
                      {"DEU_CAR_CARATULA", caratula}});
    }
    // The order's own movement OP PR P 1-7 (instalments 1 and 2) with its tax detail.
    void movimientoPropio() {
        for (std::int16_t cuota : {std::int16_t{1}, std::int16_t{2}}) {
            // The key is written once without a prefix because the movement and its tax detail
            // share it column by column; the loop below adds DEU_ for one table and DIM_ for the
            // other.
            prueba::Columnas clave{{"TIPOENTIDAD", std::int16_t{1}},
                                   {"CODIGOUEN", std::int16_t{1}},
                                   {"CODIGOMAE", std::int32_t{1004}},
                                   {"CODIGOCTACTE", std::int32_t{3}},
                                   {"TIPOCONCTACTE", "OP"},
                                   {"CONCEPTOCTACTE", "PR"},
                                   {"LETRACBANTE", "P"},
                                   {"PUNTOVENTACBANTE", std::int16_t{1}},
                                   {"NUMEROCBANTE", std::int32_t{7}},
                                   {"FECHACBANTE", db::DateTime::date(2024, 11, 28)},
                                   {"CUOTA", cuota}};
            prueba::Columnas deu{{"DEU_FECHADEUDA", db::DateTime::date(2024, 11, 28)}},
                dim{{"DIM_IMPUESTO", std::int16_t{1}}};
            for (const auto& [c, v] : clave) deu.emplace_back("DEU_" + c, v), dim.emplace_back("DIM_" + c, v);
            prueba::fila(*admin, "IECTASCTES", deu);
            // The tax detail stands on the first instalment.
            if (cuota == 1) prueba::fila(*admin, "IECTASCTESIM", dim);
        }
    }
};

// What the rows paid goes back exactly, the 50 of the order 1-49 staying: a dollar row of 150 pesos at
// 1.5 paid 100, an empty or 0 rate the pesos themselves, a row without a letter sends it as an empty
// text in both calls; the instalment is open again.
TEST_P(BajaOrdenPago, TheRowsPaymentsAndPaidTotalsGoBackExactly) {
    // The last field is the paid total after posting, on top of the 50 already there: 150 pesos at
    // 1.5 are 100, giving 150; 100 with an empty or 0 rate stays 100, giving 150; 30 at 1 gives
    // 80.
    struct Caso {
        const char *nombre, *letra, *numero, *pago, *cambio, *pagado;
    } casos[] = {
        {"foreign at 1.5", "A", "1534", "150", "1.5", "150"},
        {"empty rate", "A", "1534", "100", "", "150"},
        {"rate 0", "A", "1534", "100", "0", "150"},
        {"no letter", "", "1535", "30", "1", "80"},
    };
    // Nothing is reseeded between cases. The first three pay the same instalment, so each one
    // needs the previous reversal to have brought the total back to 50.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        abrir(1, [&](IEMFRMOrdenesPago& f) {
            cabecera(f);
            f.SsprCtaCte_.setMaxRows(1);
            fila(f, 1, c.letra, c.numero, "1", c.pago, c.cambio);
            postear(f, 1);
            // Checked before the reversal, so that the final 50 proves a payment was taken back
            // and not that none was ever posted.
            EXPECT_EQ(pagado(c.numero, 1), c.pagado);
            revertir(f);
            f.clickControl(f.SCMDSalir);
        });
        EXPECT_EQ(pagado(c.numero, 1), "50");
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTESPG WHERE PAG_CARATULA = 50"), 0);
        // One payment of the order 1-49 for each of the three seeded instalments.
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTESPG WHERE PAG_CARATULA = 49"), 3);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTES WHERE DEU_CANCELADA <> 0"), 0);
    }
}

// The own movement and its tax detail go unless the voucher code posts by total values; the D/C note's
// movement goes by its own key (a side other than "D" is "H"); the carátula's exchange differences
// always go, its freight links only under option 20 "1"; the request a row paid and the one paid on
// account are payable again.
TEST_P(BajaOrdenPago, TheNotesOwnMovementDifferencesFreightLinksAndRequests) {
    // propios and fletes are the rows expected to remain. Both movement rows stay only when the
    // code posts by total values ("1"), and the freight link stays for option 20 at "0" as well as
    // when it is empty.
    struct Caso {
        const char* nombre;
        const char* totValores;  // nullptr: no code row
        const char* opcion20;
        int propios, fletes;
    } casos[] = {
        {"code posting by lines, option 20 on", "0", "1", 0, 0},
        {"no code row, option 20 off", nullptr, "0", 0, 1},
        {"code posting by total values", "1", "", 2, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The cases share one database, so each starts by clearing what the previous one left,
        // including the option row that is inserted again below. The invoices and the payments of
        // the order 1-49 are kept.
        for (const char* t : {"IECTASCTESIM", "IECTASCTESDC", "IECTASCTESFL", "PARAMETROSCOMPORTAMIENTO"})
            admin->execute(std::string("DELETE FROM ") + t);
        admin->execute("DELETE FROM IECTASCTES WHERE DEU_TIPOCONCTACTE IN ('OP', 'ND')");
        admin->execute("DELETE FROM IECARATULAS WHERE CAR_CARATULA IN (90, 91)");
        movimientoPropio();
        // The D/C notes 15 (on "X") and 16 (on "D") of 1-1004 the order wrote, and another order's.
        for (auto [numero, letra, pv] :
             {std::tuple{15, "H", 1}, std::tuple{16, "D", 1}, std::tuple{17, "D", 2}})
            prueba::fila(*admin, "IECTASCTES",
                         {{"DEU_TIPOENTIDAD", std::int16_t{1}},
                          {"DEU_CODIGOUEN", std::int16_t{1}},
                          {"DEU_CODIGOMAE", std::int32_t{1004}},
                          {"DEU_CODIGOCTACTE", std::int32_t{3}},
                          {"DEU_TIPOCONCTACTE", "ND"},
                          {"DEU_CONCEPTOCTACTE", "DEB"},
                          {"DEU_LETRACBANTE", letra},
                          {"DEU_PUNTOVENTACBANTE", static_cast<std::int16_t>(pv)},
                          {"DEU_NUMEROCBANTE", std::int32_t{numero}},
                          {"DEU_FECHACBANTE", db::DateTime::date(2024, 11, 28)},
                          {"DEU_FECHADEUDA", db::DateTime::date(2024, 11, 28)},
                          {"DEU_CUOTA", std::int16_t{1}}});
        // Tied to the order by DDC_SUCURSAL and DDC_CARATULA, while the rest of the key names the
        // invoice 1534, not the order's voucher.
        prueba::fila(*admin, "IECTASCTESDC",
                     {{"DDC_TIPOENTIDAD", std::int16_t{1}},
                      {"DDC_CONCEPTOCTACTE", "01"},
                      {"DDC_CODIGOUEN", std::int16_t{1}},
                      {"DDC_CODIGOMAE", std::int32_t{1004}},
                      {"DDC_TIPOCONCTACTE", "FC"},
                      {"DDC_NUMEROCBANTE", std::int32_t{1534}},
                      {"DDC_CUOTA", std::int16_t{1}},
                      {"DDC_NUMERODC", std::int16_t{1}},
                      {"DDC_SUCURSAL", std::int16_t{1}},
                      {"DDC_CARATULA", std::int32_t{50}}});
        prueba::fila(*admin, "IECTASCTESFL",
                     {{"DFL_CODIGOUEN", std::int16_t{1}},
                      {"DFL_CODIGOMAE", std::int32_t{1004}},
                      {"DFL_TIPOCONCTACTE", "OP"},
                      {"DFL_CONCEPTOCTACTE", "PR"},
                      {"DFL_LETRACBANTE", "P"},
                      {"DFL_PUNTOVENTACBANTE", std::int16_t{1}},
                      {"DFL_NUMEROCBANTE", std::int32_t{7}},
                      {"DFL_FECHACBANTE", db::DateTime::date(2024, 11, 28)},
                      {"DFL_FECHADEUDA", db::DateTime::date(2024, 11, 28)},
                      {"DFL_NUMEROVALE", std::int32_t{88}},
                      {"DFL_SUCURSAL", std::int16_t{1}},
                      {"DFL_CARATULA", std::int32_t{50}}});
        prueba::opcion(*admin, 1, 20, c.opcion20);
        // The requests 1-90 (paid by a row) and 1-91 (paid on account), both in state 5.
        for (std::int32_t pop : {90, 91})
            prueba::fila(*admin, "IECARATULAS",
                         {{"CAR_SUCURSAL", std::int16_t{1}},
                          {"CAR_CARATULA", pop},
                          {"CAR_TIPCONCTACTE", "PO"},
                          {"CAR_IMPUTCTACTE", std::int16_t{5}},
                          {"CAR_SUCURSALPAGO", std::int16_t{1}},
                          {"CAR_CARATULAPAGO", std::int32_t{50}}});
        // The payment to be reversed is placed directly instead of being posted: payment 25 of the
        // order 1-50 beside payment 21 of the order 1-49. Since pago leaves the total alone, the
        // update below sets it to 50 + 50 = 100.
        admin->execute("DELETE FROM IECTASCTESPG WHERE PAG_CARATULA = 50");
        pago(50, "A", 1534, 2, 5);
        admin->execute(
            "UPDATE IECTASCTES SET DEU_IMPORTEPAGADO = 100 WHERE DEU_NUMEROCBANTE = 1534 AND DEU_CUOTA = 2");
        // With nullptr the stored code row is left as the previous case set it; the missing row is
        // produced by the form's query below, which then asks for 'XX'.
        if (c.totValores)
            admin->execute(std::string("UPDATE IETCOMPROBTCODIGO SET TCC_CTACTE_TOTVALORES = ") +
                           c.totValores + " WHERE TCC_TIPO = 'OP'");
        abrir(1, [&](IEMFRMOrdenesPago& f) {
            cabecera(f);
            // The form is filled by hand, so it is handed the voucher code's record here. The
            // query has to run after the update above to carry this case's TCC_CTACTE_TOTVALORES.
            f.PR_Mae_CodComprobante = s().conexion->query(
                std::string("SELECT * FROM IETCOMPROBTCODIGO WHERE TCC_TIPO = 'OP' AND TCC_CODIGO = ") +
                (c.totValores ? "'PR'" : "'XX'"));
            f.SsprCtaCte_.setMaxRows(1);
            fila(f, 1, "A", "1534", "2", "50", "1");
            // Columns 35 and 36 hold the branch and carátula of the request this row paid, 1-90.
            // The request paid on account, 1-91, is no grid row and reaches the reversal through
            // the two form fields below.
            f.SsprCtaCte_.setValue(1, 35, "1");
            f.SsprCtaCte_.setValue(1, 36, "90");
            f.CodigoUenPopASaldo_ = 1;
            f.NumeroCaratulaPopASaldo_ = 91;
            f.SsprDCCtaCte.setMaxRows(2);
            // The note's key is spread over the cells: number in column 1, account in 2, type and
            // concept joined as "NDDEB" in 6, side in 15. Row 1 with "X" must find note 15, stored
            // with the letter "H"; row 2 finds note 16 under "D". Note 17 is in no row.
            for (auto [r, numero, lado] : {std::tuple{1, "15", "X"}, std::tuple{2, "16", "D"}}) {
                f.SsprDCCtaCte.setValue(r, 1, numero);
                f.SsprDCCtaCte.setValue(r, 2, "1 1004");
                f.SsprDCCtaCte.setValue(r, 6, "NDDEB");
                f.SsprDCCtaCte.setValue(r, 15, lado);
            }
            revertir(f);
            f.clickControl(f.SCMDSalir);
        });
        // 100 less the 50 of this row; the 50 of the order 1-49 remains.
        EXPECT_EQ(pagado("1534", 2), "50");
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTES WHERE DEU_TIPOCONCTACTE = 'OP'"), c.propios);
        // The detail follows the movement: 2 rows kept means 1 detail, none kept means 0.
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTESIM"), c.propios / 2);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTES WHERE DEU_TIPOCONCTACTE = 'ND'"), 1);
        // Together with the count above, this shows that the one note left is the other order's.
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTES WHERE DEU_NUMEROCBANTE = 17"), 1);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTESDC"), 0);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTESFL"), c.fletes);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULAS WHERE CAR_CARATULA IN (90, 91) AND "
                         "CAR_IMPUTCTACTE = 3"),
                  2);
    }
}

// The values: the order's bank movements go; an own cheque it issued leaves the register; a cheque it
// handed over from the portfolio, and one whose origin cell is empty, are back in state 1 with no exit
// data; cash needs nothing.
TEST_P(BajaOrdenPago, TheBankMovementsAndTheRegisterRowsOfItsValues) {
    clasesChequeYBancos();
    // Each cheque starts in state 5 with an exit to carátula 1-50, as a value that left with this
    // order. The argument origen is what tells an own cheque (1) from a portfolio one (0) in the
    // register.
    const auto cheque = [&](const char* numero, std::int16_t origen) {
        prueba::fila(*admin, "IEDOCUMENTOS",
                     {{"DOC_CLASEVALOR", std::int16_t{2}},
                      {"DOC_EMISOR", "7"},
                      {"DOC_NUMERODOC", numero},
                      {"DOC_ORIGENDOC", origen},
                      {"DOC_ESTADODOC", std::int16_t{5}},
                      {"DOC_SAL_SUCURSAL", std::int16_t{1}},
                      {"DOC_SAL_CARATULA", std::int32_t{50}},
                      {"DOC_SAL_FECHA", db::DateTime::date(2024, 11, 28)}});
    };
    cheque("10013", 1);
    cheque("00012345", 0);
    cheque("00012346", 0);
    // The movement of carátula 51 is the control: it differs only in its carátula and must still
    // be there at the end.
    for (std::int32_t caratula : {50, 51}) movimientoBancario(caratula);
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        cabecera(f);
        ui::Grid& v = f.SsprValores;
        v.setMaxRows(4);
        // Each entry is grid row, value class, number and origin cell. Row 3 leaves the origin
        // empty although the register holds 0 for its cheque, and row 4 is cash with origin "1"
        // and no number, so an own origin alone must not send it to the register.
        const std::tuple<int, const char*, const char*, const char*> filas[] = {
            {1, "2", "10013", "1"}, {2, "2", "00012345", "0"}, {3, "2", "00012346", ""}, {4, "1", "", "1"}};
        for (const auto& [r, clase, numero, origen] : filas) {
            v.setValue(r, 1, clase);
            v.setValue(r, 5, numero);
            v.setValue(r, 6, "7");
            v.setValue(r, 13, origen);
            v.setValue(r, 25, "100");
        }
        // Both steps are called directly and share one transaction; the current-account reversal
        // is not part of this test.
        data::TransaccionGrabacion t(s());
        f.BajaCtaCteBancaria();
        f.BajaDocumentos();
        ASSERT_TRUE(t.CommitTrans());
        f.clickControl(f.SCMDSalir);
    });
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBANCOSCTACTE WHERE DEU_CAR_CARATULA = 50"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBANCOSCTACTE WHERE DEU_CAR_CARATULA = 51"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IEDOCUMENTOS WHERE DOC_NUMERODOC = '10013'"), 0);
    // COALESCE takes a carátula of 0 and a NULL alike as no exit, while the date has to be NULL.
    // The two rows are 00012345 and 00012346.
    EXPECT_EQ(
        contar(
            "SELECT COUNT(*) FROM IEDOCUMENTOS WHERE DOC_ESTADODOC = 1 AND COALESCE(DOC_SAL_CARATULA, 0) = 0 "
            "AND DOC_SAL_FECHA IS NULL"),
        2);
}

// A failure in any reversal, and an order another station deleted after this one loaded it, leave every
// table as it was: the form's deletion shows the step's box and the deletion's, and nothing is reversed.
TEST_P(BajaOrdenPago, AFailureAnywhereOrAnOrderDeletedMeanwhileLeavesEverything) {
    clasesChequeYBancos();
    // Freight links are removed only under this option, so without it the case that fails
    // Baja_IectasctesFLCaratula would never reach that call.
    prueba::opcion(*admin, 1, 20, "1");
    movimientoPropio();
    pago(50, "A", 1534, 2, 5);
    // The inserted payment of 50 raises the total to 100, so a reversal that slipped through would
    // show as 50.
    admin->execute(
        "UPDATE IECTASCTES SET DEU_IMPORTEPAGADO = 100 WHERE DEU_NUMEROCBANTE = 1534 AND DEU_CUOTA = 2");
    prueba::fila(*admin, "IEDOCUMENTOS",
                 {{"DOC_CLASEVALOR", std::int16_t{2}},
                  {"DOC_EMISOR", "7"},
                  {"DOC_NUMERODOC", "00012345"},
                  {"DOC_ORIGENDOC", std::int16_t{0}},
                  {"DOC_ESTADODOC", std::int16_t{5}}});
    movimientoBancario(50);
    // Joins the row counts and the instalment's paid total into one text, so a single comparison
    // covers every table the cases could change. AUDITORIA is counted because a failed deletion
    // must leave no audit row either, and headers with a deletion date are counted to catch a mark
    // left behind.
    const auto foto = [&] {
        std::string t;
        for (const char* q :
             {"SELECT COUNT(*) FROM IECTASCTESPG", "SELECT COUNT(*) FROM IECTASCTES",
              "SELECT COUNT(*) FROM IECTASCTESIM", "SELECT COUNT(*) FROM IEBANCOSCTACTE",
              "SELECT COUNT(*) FROM IEDOCUMENTOS WHERE DOC_ESTADODOC = 5", "SELECT COUNT(*) FROM AUDITORIA",
              "SELECT COUNT(*) FROM IECARATULAS WHERE CAR_FECHABAJA > '1950-01-01'"})
            t += std::to_string(contar(q)) + " ";
        return t + pagado("1534", 2);
    };
    // Taken once before the loop: every injected failure is compared with the same starting state,
    // so anything left by one case would also fail those after it.
    const std::string antes = foto();
    // Pairs the procedure made to fail with the step whose name appears in the error box. Six of
    // them fail inside BajaCtaCte, at different calls, so reversals that had already succeeded
    // must be undone too. The entry with nullptr must stay last, because it really changes the
    // header.
    struct Caso {
        const char *procedimiento, *paso;
    } casos[] = {
        {"Baja_PagoAplicadoCtaCte", "BajaCtaCte"},
        {"Modi_NetoImputadoCtaCte", "BajaCtaCte"},
        {"BAJA_IECTASCTES_TOT", "BajaCtaCte"},
        {"Baja_Iectasctesim", "BajaCtaCte"},
        {"Baja_CtaCteDC_X_Caratula", "BajaCtaCte"},
        {"Baja_IectasctesFLCaratula", "BajaCtaCte"},
        {"Baja_CtaCteBancaria_X_Caratula", "BajaCtaCteBancaria"},
        {"Modificacion_Documento_Cheque", "BajaDocumentos"},
        {"Nove_Auditoria", "Auditoria"},
        {nullptr, "BorrarMaestro"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.procedimiento ? c.procedimiento : "deleted meanwhile");
        // Done before the form opens, yet it acts as a deletion made after loading: cabecera fills
        // the form by hand and does not read the header, so only the deletion itself can meet the
        // new date.
        if (!c.procedimiento)
            admin->execute("UPDATE IECARATULAS SET CAR_FECHABAJA = '2024-11-30' WHERE CAR_CARATULA = 50");
        // The "-" is only a filler name for the last case, which never installs this catalogue.
        // The object is declared outside the callback so that it outlives the form's use of it.
        prueba::CatalogoConFalla falla(c.procedimiento ? c.procedimiento : "-", 547);
        abrir(1, [&](IEMFRMOrdenesPago& f) {
            cabecera(f);
            f.SsprCtaCte_.setMaxRows(1);
            fila(f, 1, "A", "1534", "2", "50", "1");
            f.SsprValores.setMaxRows(1);
            for (auto [col, t] : {std::pair{1, "2"}, {5, "00012345"}, {6, "7"}, {13, "0"}})
                f.SsprValores.setValue(1, col, t);
            // Three boxes are expected in this order: the question, the failing step's error and
            // the error of the deletion as a whole. The last one bears the name GrabarForm even
            // though the test calls BorrarForm.
            host().expectMessage("Está a punto de Eliminar", ui::MsgResult::OK, "Eliminar Orden de Pago");
            host().expectMessage(std::string("IEMFRMOrdenesPago_") + c.paso + "_Numero: ", ui::MsgResult::OK,
                                 "Mensaje de Error");
            host().expectMessage("IEMFRMOrdenesPago_GrabarForm_Numero: ", ui::MsgResult::OK,
                                 "Mensaje de Error");
            // The failing catalogue is in place only during BorrarForm. The session's own pointer
            // is put back before the form closes and before falla is destroyed at the end of the
            // iteration; the check between them is an EXPECT, which does not return early and so
            // cannot skip the restore.
            const db::Catalogue* propio = s().Catalogo;
            if (c.procedimiento) s().Catalogo = falla.get();
            EXPECT_EQ(f.BorrarForm(), ResultadoGrabacion::Fallido);
            s().Catalogo = propio;
            f.clickControl(f.SCMDSalir);
        });
        // No answer left over means that every expected box was really shown, the step's as well
        // as the deletion's.
        EXPECT_EQ(host().pendingAnswers(), 0u);
        // The last case cannot be compared with the snapshot, since its own update adds a header
        // with a deletion date. The two checks after the loop cover it through the paid total and
        // the payment row.
        if (c.procedimiento) {
            EXPECT_EQ(foto(), antes);
        }
    }
    EXPECT_EQ(pagado("1534", 2), "100");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTESPG WHERE PAG_CARATULA = 50"), 1);
}

// The tests above are written with TEST_P and need an instantiation to run at all.
ORV_ON_BOTH_ENGINES(BajaOrdenPago);

}  // namespace
