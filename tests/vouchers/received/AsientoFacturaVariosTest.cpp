// The journal entry and the perception records of a received voucher on both engines: the lines the
// voucher hands to the engine, the entry's date by the VAT month, the entry written in the save (and
// a model that lacks a key rolling everything back), the rewrite after the VAT month closed, and the
// perception records with their certificates, read back by the voucher's perception grid and by the
// account's monthly sums.
#include "data/Numeradores.h"
#include "tests/vouchers/received/GrabacionFacturaVarios.h"
#include "treasury/library/Retenciones.h"

#include <vector>

namespace facturavariostest {
namespace {

using F = MFRMFacturaVarios;
using business::RenglonAsiento;

// Drives a received voucher's form through its two posting steps, GrabarAsiento and
// GrabarRetenciones, and through the whole save. The step tests take a form from preparada(), run
// one step inside conTransaccion() and read the lines it left in RenglonesAsiento and
// AsientoNuevo, or the rows it wrote in IETIPOSENTRETEN. The save tests call GrabarForm() or
// aceptar(), queue the boxes they expect on the host beforehand, and read the tables and the
// numerators back through admin. Certificate numbers start after 700, so the first one given out
// is 701.
class AsientoFacturaVarios : public GrabacionFacturaVarios {
  protected:
    void SetUp() override {
        GrabacionFacturaVarios::SetUp();
        // A skip raised in the base's SetUp leaves just that function, so this one has to stop by
        // itself before it touches the database.
        if (IsSkipped()) return;
        admin->execute(
            "INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR, SUN_TOPE) VALUES (1, "
            "'NUMERADOR_CERTIFICADOS', 700, 999999)");
    }
    // Picks the entry by its item data, the stored code, so the tests do not depend on the order
    // of the list.
    static void elegir(ui::ComboBox& c, long dato) { c.setListIndex(c.findItemData(dato)); }
    // The voucher as the save sees it once its numbers are taken: branch 1, id 7, entry 0 (lines
    // built, nothing written) unless a test gives one.
    std::unique_ptr<F> preparada(std::int16_t sucursal = 1) {
        auto f = tipeada(sucursal);
        f->GI_Cla_CAR_SUCURSAL = sucursal;
        // Branch 1 and id 7 come back in the movement key as 00001 followed by 0000000007.
        f->GL_Cla_CAR_COMPROBA = 7;
        f->AsientoIngreso = 0;
        f->TipoEntidad = 1;
        // With account 125 this gives the entity code 03000125 that the lines' test expects.
        f->CodigoCtaCte = 3;
        return f;
    }
    // Finds the first line built under a logical key, or null when there is none. The pointer goes
    // into the form's own vector, so it must be used before the lines are built again.
    static const RenglonAsiento* clave(const F& f, const std::string& k) {
        for (const RenglonAsiento& r : f.RenglonesAsiento)
            if (r.ASD_CLAVELOGICAMODELO == k) return &r;
        return nullptr;
    }
    void conTransaccion(const std::function<void()>& paso) {
        // The steps write and take numbers as part of a save, so the transaction is opened before
        // the step and committed after it. A step that threw would leave this scope without a
        // commit.
        data::TransaccionGrabacion grabacion(s());
        paso();
        ASSERT_TRUE(grabacion.CommitTrans());
    }
    // The last certificate number given out, not the next one.
    std::int32_t certificados() {
        return contar("SELECT SUN_VALOR FROM IESUCURSALESNUM WHERE SUN_NUMERADOR = 'NUMERADOR_CERTIFICADOS'");
    }
};

// ---- the lines

TEST_P(AsientoFacturaVarios, TheGridRowsBecomeLinesBySideAndVatRate) {
    auto f = preparada();
    ui::Grid& g = f->SsprDCContabilidad;
    // One row more than the five filled below, so the grid ends in a wholly empty row.
    g.setMaxRows(6);
    struct Fila {
        const char *dh, *monto, *iva;
    };
    // The rows cover a negative amount on each side, an empty row between filled ones, a blank VAT
    // rate, a rate of 0 and a side typed in lower case.
    const std::vector<Fila> filas = {
        {"D", "-100", "21"}, {"H", "-40", "21"}, {"", "", ""}, {"H", "50", ""}, {"d", "30", "0"}};
    // tipeada() has already filled the grid, so every cell is blanked first; a cell left over
    // would change the side, key or amount expected below.
    for (int r = 1; r <= 6; ++r)
        for (int c = 1; c <= g.maxCols(); ++c) g.setValue(r, c, "");
    for (std::size_t i = 0; i < filas.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        g.setValue(r, colfv::DH, filas[i].dh);
        g.setValue(r, colfv::Monto, filas[i].monto);
        g.setValue(r, colfv::PorcIva, filas[i].iva);
        // The account goes just on rows with an amount, which keeps the third row entirely blank.
        if (*filas[i].monto) g.setValue(r, colfv::Cuenta, "101020304");
    }
    conTransaccion([&] { f->GrabarAsiento(); });
    struct Esperado {
        const char *lado, *clave, *total;
    };
    // A negative amount turns to the other side; the empty last row gives no line, the empty middle
    // row a line of 0.
    const std::vector<Esperado> esperados = {{"H", "IMPUTACIONES_GRAVADAS", "100"},
                                             {"D", "IMPUTACIONES_GRAVADAS", "40"},
                                             {"D", "IMPUTACIONES_NO_GRAVADAS", "0"},
                                             {"H", "IMPUTACIONES_NO_GRAVADAS", "50"},
                                             {"D", "IMPUTACIONES_NO_GRAVADAS", "30"}};
    // At least as many, not exactly as many: the tax and total lines follow the grid's in the same
    // vector. It is an assertion because the loop indexes up to this size.
    ASSERT_GE(f->RenglonesAsiento.size(), esperados.size());
    for (std::size_t i = 0; i < esperados.size(); ++i) {
        SCOPED_TRACE(i);
        const RenglonAsiento& r = f->RenglonesAsiento[i];
        EXPECT_EQ(r.ASD_COLUMNA, esperados[i].lado);
        EXPECT_EQ(r.ASD_CLAVELOGICAMODELO, esperados[i].clave);
        EXPECT_EQ(r.ASD_TOTAL, monto(esperados[i].total));
        EXPECT_EQ(r.ASD_NROIMPUTACION, 1);
        // Peso mode: the second currency is the amount in pesos at 1.
        EXPECT_EQ(r.ASD_CODIGOMONEDA, 1);
        // 100 pesos stay 100 in the second currency; the dollar mode has its own test below.
        EXPECT_EQ(r.ASD_TOTALMONEDA, r.ASD_TOTAL);
    }
    EXPECT_FALSE(f->RenglonesAsiento[0].ASD_CUENTAFISICA.empty());
    // The form keeps the count apart from the vector, and the two have to agree.
    EXPECT_EQ(static_cast<std::size_t>(f->CantRenglonesAsiento), f->RenglonesAsiento.size());
    // Nothing written: the voucher has no entry number.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTBASIENTO"), 0);
}

TEST_P(AsientoFacturaVarios, TheTaxPerceptionAndTotalLines) {
    struct Caso {
        const char* nombre;
        long facturaa;
        long movimiento;
        const char *ladoTotal, *claveTotal;
    };
    // The credit notes, 2 and 57, put the total on D; invoices and debit notes put it on H. The
    // last case keeps the invoice's side but changes the key, since a sundry payee has no current
    // account to post to.
    for (const Caso& c :
         {Caso{"an invoice", vouchers::facturaa::Proveedores, 1, "H", "CUENTA_CORRIENTE"},
          Caso{"a credit note", vouchers::facturaa::Proveedores, 2, "D", "CUENTA_CORRIENTE"},
          Caso{"a debit note", vouchers::facturaa::Proveedores, 3, "H", "CUENTA_CORRIENTE"},
          Caso{"an invoice with legend", vouchers::facturaa::Proveedores, 56, "H", "CUENTA_CORRIENTE"},
          Caso{"a credit note with legend", vouchers::facturaa::Proveedores, 57, "D", "CUENTA_CORRIENTE"},
          Caso{"a debit note with legend", vouchers::facturaa::Proveedores, 58, "H", "CUENTA_CORRIENTE"},
          Caso{"a sundry payee", vouchers::facturaa::Varios, 1, "H", "FACTURAS_A_PAGAR"}}) {
        SCOPED_TRACE(c.nombre);
        auto f = preparada();
        elegir(f->McboFacturaa, c.facturaa);
        elegir(f->McboTipoMovimiento, c.movimiento);
        // The three tax fields take the three states that matter: an amount, a typed 0 and a
        // blank.
        f->Fdblivapercep.setValue("12.50");
        f->Fdblimpuestos.setValue("0");
        f->Fdblivarni.setValue("");
        ui::Grid& p = f->FSPRPercepciones;
        // Column 2 holds the amount and column 3 the logical key, so the grid needs three columns
        // before the rows are filled.
        p.setMaxCols(3);
        p.setMaxRows(3);
        // Row 1 gives a line of 10 under its own key, row 2 is dropped for its 0, and row 3, which
        // has an amount but no key, falls to INGRESOS_BRUTOS. A 0 is thus treated differently here
        // than in the tax fields, where it still gives a line.
        for (auto [r, importe, k] : {std::tuple{1, "10", "INGRESOS_BRUTOS_01900"},
                                     std::tuple{2, "0", "INGRESOS_BRUTOS_02000"}, std::tuple{3, "5", ""}}) {
            p.setValue(r, 2, importe);
            p.setValue(r, 3, k);
        }
        conTransaccion([&] { f->GrabarAsiento(); });
        // A blank field gives no line; 0 gives a line of 0.
        EXPECT_EQ(clave(*f, "IVA_NO_INSCRIPTO"), nullptr);
        ASSERT_NE(clave(*f, "OTROS_IMPUESTOS"), nullptr);
        EXPECT_EQ(clave(*f, "OTROS_IMPUESTOS")->ASD_TOTAL, monto("0"));
        ASSERT_NE(clave(*f, "IVA_PERCEPCION"), nullptr);
        EXPECT_EQ(clave(*f, "IVA_PERCEPCION")->ASD_TOTAL, monto("12.50"));
        // The voucher hands this line over with no side, unlike the total line, whose side follows
        // the movement type.
        EXPECT_TRUE(clave(*f, "IVA_PERCEPCION")->ASD_COLUMNA.empty());
        // The perception rows above 0, with their keys (the one without a key on the general key).
        ASSERT_NE(clave(*f, "INGRESOS_BRUTOS_01900"), nullptr);
        EXPECT_EQ(clave(*f, "INGRESOS_BRUTOS_01900")->ASD_TOTAL, monto("10"));
        EXPECT_EQ(clave(*f, "INGRESOS_BRUTOS_02000"), nullptr);
        ASSERT_NE(clave(*f, "INGRESOS_BRUTOS"), nullptr);
        EXPECT_EQ(clave(*f, "INGRESOS_BRUTOS")->ASD_TOTAL, monto("5"));
        // The total has to be the last line built, after the grid, tax and perception lines.
        const RenglonAsiento& total = f->RenglonesAsiento.back();
        EXPECT_EQ(total.ASD_COLUMNA, c.ladoTotal);
        EXPECT_EQ(total.ASD_CLAVELOGICAMODELO, c.claveTotal);
        EXPECT_EQ(total.ASD_TOTAL, monto(f->FdblTotalesGenNeto.value()));
        // A sundry payee leaves the entity blank; a supplier gives 03 for the account type and
        // 000125 for the account.
        EXPECT_EQ(f->AsientoNuevo.ASE_CODIGOENTIDAD,
                  c.facturaa == vouchers::facturaa::Varios ? "" : "03000125");
        EXPECT_EQ(f->AsientoNuevo.ASE_CLAVEMOVIMIENTO, "000010000000007");
        EXPECT_EQ(f->AsientoNuevo.ASE_CLASEMOV, c.movimiento);
        f->ScmdSalir_Click();
    }
}

// In the dollar mode a peso voucher's lines take the dollar rate of the entry's date; a dollar
// voucher's lines keep the voucher's own rate. The entry's currency box decides, not the voucher's
// currency: pesos there is a peso entry.
TEST_P(AsientoFacturaVarios, InDollarModeTheLinesAreInDollarsAtTheirRate) {
    // Option 140 at 2 switches branch 1 to the dollar mode; in peso mode the rates inserted next
    // would not show in the lines.
    prueba::opcion(*admin, 1, 140, "2");
    admin->execute(
        "INSERT INTO IECAMBIOSDIARIOS (CMD_MONEDA, CMD_FECHA, CMD_CAMBIO) VALUES (2, ?, 800), (2, ?, 900)",
        {Value(db::DateTime::date(2024, 3, 1)), Value(db::DateTime::date(2024, 4, 1))});
    struct Caso {
        const char* nombre;
        std::int16_t moneda;
        const char *cambio, *cambioLinea, *enDolares;  // the voucher's rate; the first line's
        const char* monedaAsiento = nullptr;           // the entry's currency box, when not the voucher's
    };
    // The first line is 100 in each case. At the day's rate, 100 / 900 = 0.111, rounded to 0.11;
    // at the voucher's own rate, 100 / 2.5 = 40. The third voucher is in dollars at 2.5, but with
    // pesos in the entry's box it goes by 900 as well.
    for (const Caso& c : {Caso{"pesos", 1, "1", "900", "0.11"}, Caso{"dolares", 2, "2.5", "2.5", "40"},
                          Caso{"dolares, asiento en pesos", 2, "2.5", "900", "0.11", "1"}}) {
        SCOPED_TRACE(c.nombre);
        auto f = preparada();
        // The VAT month of April dates the entry on 1 April, so the rate is 900. With a March date
        // it would be 800, and 100 / 800 would give 0.13.
        f->Fmskfechaiva.setUnFmtText("042024");
        f->MonedaComprobante = c.moneda;
        // The box follows the voucher's currency unless the case names another one, which is how
        // the third case sets the two apart.
        f->FintMoneda.setValue(c.monedaAsiento ? std::string(c.monedaAsiento) : std::to_string(c.moneda));
        f->FdblCambio.setValue(c.cambio);
        conTransaccion([&] { f->GrabarAsiento(); });
        EXPECT_EQ(f->AsientoNuevo.ASE_FECHA.yyyymmdd(), "20240401");
        ASSERT_FALSE(f->RenglonesAsiento.empty());
        const RenglonAsiento& r = f->RenglonesAsiento.front();
        EXPECT_EQ(r.ASD_TOTAL, monto("100"));
        // The second currency is the dollar even for a peso voucher; what changes from case to
        // case is the rate.
        EXPECT_EQ(r.ASD_CODIGOMONEDA, 2);
        EXPECT_EQ(r.ASD_CAMBIOMONEDA, monto(c.cambioLinea));
        EXPECT_EQ(r.ASD_TOTALMONEDA, monto(c.enDolares));
        f->ScmdSalir_Click();
    }
}

TEST_P(AsientoFacturaVarios, TheEntryIsDatedByTheVatMonth) {
    struct Caso {
        const char *iva, *fecha, *periodo;
    };
    // The voucher is issued on 15 March 2024. A later VAT month moves the entry to the first day
    // of that month, 1 April. The same month or an earlier one leaves the issue date, and the
    // period then follows the entry's date: 022024 gives 202403, not 202402.
    for (const Caso& c : {Caso{"042024", "20240401", "202404"}, Caso{"032024", "20240315", "202403"},
                          Caso{"022024", "20240315", "202403"}}) {
        SCOPED_TRACE(c.iva);
        auto f = preparada();
        f->FmskFechaEmision.setUnFmtText("15032024");
        f->Fmskfechaiva.setUnFmtText(c.iva);
        conTransaccion([&] { f->GrabarAsiento(); });
        EXPECT_EQ(f->AsientoNuevo.ASE_FECHA.yyyymmdd(), c.fecha);
        EXPECT_EQ(f->AsientoNuevo.ASE_ANIOMESIVA, c.periodo);
        f->ScmdSalir_Click();
    }
}

// ---- the entry in the save

TEST_P(AsientoFacturaVarios, TheSaveWritesTheEntryUnderTheVouchersNumber) {
    // The voucher takes number 101 and the entry 51, one above the 100 and 50 at which the
    // numerators of branch 1 stand.
    auto f = tipeada(1);
    host().expectMessage("ORDEN: 101", ui::MsgResult::OK);
    aceptar(*f);
    // No answer left over means that the box with the order number did appear.
    EXPECT_EQ(host().pendingAnswers(), 0u);
    db::RecordSet a = admin->query(
        "SELECT ASE_FECHA, ASE_REFERENCIA, ASE_CLAVEMOVIMIENTO, ASE_DOCCONTABLE, ASE_IVACUIT FROM "
        "IECTBASIENTO "
        "WHERE ASE_SUCURSAL = 1 AND ASE_NUMEROASIENTOINT = 51");
    ASSERT_FALSE(a.eof());
    EXPECT_EQ(a["ASE_REFERENCIA"].toText(), "CT: FACPR-A-4-1500-Honorarios de marzo-Cuenta 125");
    // Branch 00001 and voucher 0000000101: the entry is tied to the voucher by the number taken in
    // this same save.
    EXPECT_EQ(a["ASE_CLAVEMOVIMIENTO"].toText(), "000010000000101");
    EXPECT_EQ(a["ASE_DOCCONTABLE"].toText(), "DCCOM");
    EXPECT_EQ(a["ASE_IVACUIT"].toText(), "30712345671");
    // The voucher's total on the payee's side balances the lines.
    EXPECT_EQ(admin
                  ->scalar("SELECT SUM(ASD_TOTAL) FROM IECTBASIENTODET WHERE ASD_SUCURSAL = 1 AND "
                           "ASD_NUMEROASIENTOINT = 51 AND ASD_COLUMNA = 'H'")
                  .toCurrency(),
              monto("363"));
    // Each side is compared with 363 itself and not with the other, so two equal but wrong sums
    // would not pass.
    EXPECT_EQ(admin
                  ->scalar("SELECT SUM(ASD_TOTAL) FROM IECTBASIENTODET WHERE ASD_SUCURSAL = 1 AND "
                           "ASD_NUMEROASIENTOINT = 51 AND ASD_COLUMNA = 'D'")
                  .toCurrency(),
              monto("363"));
    // A branch that keeps no entries writes none.
    auto sur = tipeada(2, "1501");
    host().expectMessage("ORDEN: 57", ui::MsgResult::OK);
    aceptar(*sur);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTBASIENTO"), 1);
}

TEST_P(AsientoFacturaVarios, AModelWithoutAKeyTheVoucherUsesRollsTheSaveBack) {
    // Takes the key out of the accounting model, so the line the voucher builds for it has no
    // account to go to.
    admin->execute("DELETE FROM IECTBDOCCONTABLESMOD WHERE CTM_CLAVELOGICA = 'OTROS_IMPUESTOS'");
    auto f = tipeada(1);
    // A typed 0 is enough: it still gives a line of 0, and that line needs its key in the model. A
    // blank field would give no line and the save would not reach the error.
    f->Fdblimpuestos.setValue("0");
    // Two boxes come for one failure, first the posting step's, which names the step, and then the
    // save's own.
    host().expectMessage("MFRMFacturaVarios_GrabarAsiento_Numero: 48", ui::MsgResult::OK, "Mensaje de Error");
    host().expectMessage("Numero: 48", ui::MsgResult::OK, "Mensaje de Error");
    EXPECT_EQ(f->GrabarForm(), F::ResultadoGrabacion::Fallido);
    EXPECT_EQ(host().pendingAnswers(), 0u);
    // The one row is the voucher that was stored before the test; the new one has gone with the
    // rollback.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IETERCEROSCOM"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTES"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTBASIENTO"), 0);
    // The numerators are back where they stood, since the numbers were taken inside the
    // transaction that was undone.
    EXPECT_EQ(asientos(), 50);
    EXPECT_EQ(libroCT(1), 100);
    // The form keeps what was typed, so the user can try again.
    EXPECT_EQ(f->FintComprobante.value(), "1500");
}

TEST_P(AsientoFacturaVarios, AfterTheVatMonthClosedTheEntryKeepsItsNumberDatesAndPeriod) {
    auto f = tipeada(1);
    // Issued in March for the VAT month of April, so the entry is dated 1 April; that date can be
    // told from both the issue date and the date of the rewrite.
    f->FmskFechaEmision.setUnFmtText("15032024");
    f->Fmskfechaiva.setUnFmtText("042024");
    host().expectMessage("ORDEN: 101", ui::MsgResult::OK);
    ASSERT_EQ(f->GrabarForm(), F::ResultadoGrabacion::Grabado);
    f->ScmdSalir_Click();
    // Closes April, the voucher's VAT month, for purchases.
    admin->execute("UPDATE IEPARAMETROS SET PAR_GEN_ANIOMESIVACOMPRAS = '202404'");
    // Moves the working date on to June, so that an entry dated or loaded by the day of the change
    // would show up below.
    s().GLO_FechaResto = db::DateTime::date(2024, 6, 3);
    // The table was changed directly, so the session's parameters are loaded again before the form
    // reads them.
    treasury::IECargarParametros(s());
    // Action 2 opens voucher 101 of branch 1 for modification.
    auto m = abrir(2, 1, 101);
    ASSERT_TRUE(m->PeriodoIvaCerrado);
    m->FtxtReferencia.setText("Honorarios corregidos");
    ASSERT_EQ(m->GrabarForm(), F::ResultadoGrabacion::Grabado);
    EXPECT_EQ(host().pendingAnswers(), 0u);
    db::RecordSet a = admin->query(
        "SELECT ASE_FECHA, ASE_FECHACARGA, ASE_ANIOMESIVA, ASE_REFERENCIA FROM IECTBASIENTO WHERE "
        "ASE_SUCURSAL = 1");
    ASSERT_EQ(a.recordCount(), 1);
    a.moveFirst();
    EXPECT_EQ(a["ASE_FECHA"].toDate().yyyymmdd(), "20240401");
    // The loading date remains 5 March, the day of the first save, although the change is made on
    // 3 June.
    EXPECT_EQ(a["ASE_FECHACARGA"].toDate().yyyymmdd(), "20240305");
    EXPECT_EQ(a["ASE_ANIOMESIVA"].toText(), "202404");
    // A search limited to position 0 tests how the text begins, leaving the rest of the reference
    // open.
    EXPECT_EQ(a["ASE_REFERENCIA"].toText().rfind("CT: FACPR-", 0), 0u);
    EXPECT_EQ(contar("SELECT ASE_NUMEROASIENTOINT FROM IECTBASIENTO"), 51);
}

// ---- the perception records

TEST_P(AsientoFacturaVarios, ThePerceptionRecordsOfAVoucher) {
    struct Caso {
        const char* nombre;
        long movimiento;
        const char *percepcionIva, *ingresosBrutos, *noGravado;
        const char *regimen, *base, *tasa, *total;
    };
    // The rate is worked out from the amounts. VAT perception: 30 over the subtotal of 1000 is 3.
    // Gross income: the base adds the untaxed 500 to the 1000, and 15 over 1500 is 1. The credit
    // note takes the regime E3337 where the invoice takes C3337.
    for (const Caso& c :
         {Caso{"VAT perception", 1, "30", "0", "0", "C3337", "1000", "3", "30"},
          Caso{"VAT perception of a credit note", 57, "30", "0", "0", "E3337", "1000", "3", "30"},
          Caso{"gross income without a grid", 1, "0", "15", "500", "C3895", "1500", "1", "15"}}) {
        SCOPED_TRACE(c.nombre);
        // Each case expects a single record, so those of the case before are removed. The
        // numerator is not set back, which is why the certificate is compared with the number read
        // before the step.
        admin->execute("DELETE FROM IETIPOSENTRETEN");
        auto f = preparada();
        elegir(f->McboTipoMovimiento, c.movimiento);
        f->FdblSubtotal.setValue("1000");
        f->fdblnogravado.setValue(c.noGravado);
        f->Fdblivapercep.setValue(c.percepcionIva);
        f->Fdblingbrutos.setValue(c.ingresosBrutos);
        // Without grid rows, the record has to come from the header's amount.
        f->FSPRPercepciones.setMaxRows(0);
        const std::int32_t antes = certificados();
        conTransaccion([&] { f->GrabarRetenciones(); });
        db::RecordSet r = admin->query(
            "SELECT PRR_IDCERTIFICADO, PRR_CODCOMRETENCION, PRR_BASERETENCION, PRR_TASA, PRR_TOTALRETENCION, "
            "PRR_CLAVEMOVIMIENTO, PRR_TIPOCONCTACTE, PRR_ANIOMES FROM IETIPOSENTRETEN");
        ASSERT_EQ(r.recordCount(), 1);
        r.moveFirst();
        EXPECT_EQ(r["PRR_CODCOMRETENCION"].toText(), c.regimen);
        EXPECT_EQ(r["PRR_BASERETENCION"].toCurrency(), monto(c.base));
        EXPECT_EQ(r["PRR_TASA"].toCurrency(), monto(c.tasa));
        EXPECT_EQ(r["PRR_TOTALRETENCION"].toCurrency(), monto(c.total));
        EXPECT_EQ(r["PRR_CLAVEMOVIMIENTO"].toText(), "000010000000007");
        EXPECT_EQ(r["PRR_TIPOCONCTACTE"].toText(), "CT");
        EXPECT_EQ(r["PRR_IDCERTIFICADO"].toInt32(), antes + 1);
        EXPECT_EQ(certificados(), antes + 1);
        f->ScmdSalir_Click();
    }
    // A branch without entries records nothing.
    admin->execute("DELETE FROM IETIPOSENTRETEN");
    auto sur = preparada(2);
    // The same 30 that gives a record in branch 1, so an empty table can be put down to the
    // branch.
    sur->Fdblivapercep.setValue("30");
    conTransaccion([&] { sur->GrabarRetenciones(); });
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IETIPOSENTRETEN"), 0);
}

TEST_P(AsientoFacturaVarios, AJurisdictionRowCarriesItsPostalCodeAndIsReadBack) {
    jurisdicciones();
    auto f = preparada();
    // The address is typed with a trailing space, yet the certificate's has a single space before
    // the postal code.
    f->FtxtDomicilio.setText("Calle 7 123 ");
    f->FdblSubtotal.setValue("1000");
    f->fdblnogravado.setValue("0");
    f->Fdblivapercep.setValue("0");
    f->Fdblingbrutos.setValue("10");
    ui::Grid& p = f->FSPRPercepciones;
    p.setMaxCols(3);
    p.setMaxRows(2);
    // The last five digits of the key, 01900, give the record its postal code 1900. The second
    // row, at 0, gives neither a record nor a certificate.
    p.setValue(1, 2, "10");
    p.setValue(1, 3, "INGRESOS_BRUTOS_01900");
    p.setValue(2, 2, "0");
    p.setValue(2, 3, "INGRESOS_BRUTOS_02000");
    // Voucher 40 is already stored, so the record written under its number can be read back below
    // by opening it.
    f->GL_Cla_CAR_COMPROBA = 40;
    conTransaccion([&] { f->GrabarRetenciones(); });
    db::RecordSet r = admin->query(
        "SELECT PRR_CODIGOPOSTAL, PRR_DOMICILIOCERTIFICADO, PRR_TASA, PRR_BASERETENCION FROM "
        "IETIPOSENTRETEN");
    ASSERT_EQ(r.recordCount(), 1);
    r.moveFirst();
    EXPECT_EQ(r["PRR_CODIGOPOSTAL"].toInt32(), 1900);
    EXPECT_EQ(r["PRR_DOMICILIOCERTIFICADO"].toText(), "Calle 7 123 (B1900) LA PLATA CENTRO");
    // 10 over a base of 1000 is 1 per cent.
    EXPECT_EQ(r["PRR_TASA"].toCurrency(), monto("1"));
    EXPECT_EQ(certificados(), 701);
    f->ScmdSalir_Click();
    // The stored voucher's perception grid shows the record on its jurisdiction's row.
    auto guardada = abrir(4, 1, 40);
    ASSERT_EQ(guardada->FSPRPercepciones.maxRows(), 2);
    EXPECT_EQ(monto(guardada->FSPRPercepciones.value(1, 2)), monto("10"));
    EXPECT_EQ(monto(guardada->FSPRPercepciones.value(2, 2)), monto("0"));
    // The account's month adds it.
    const std::string mes = admin->scalar("SELECT PRR_ANIOMES FROM IETIPOSENTRETEN").toText();
    ASSERT_EQ(mes.size(), 6u);
    db::Currency base, retenido;
    // Asks for the month stored in the record itself, so the test does not depend on how that
    // month was chosen. The last two arguments receive the sums.
    treasury::ObtenerAcumuladoRetencionesMes(s(), 1, 3, 125, mes, "CB", "C3895", 0, 0, base, retenido);
    EXPECT_EQ(base, monto("1000"));
    EXPECT_EQ(retenido, monto("10"));
}

TEST_P(AsientoFacturaVarios, AModificationWritesTheRecordsAgainAndADeletionTakesThemAway) {
    // The branch's first entry: number 1 is taken away and written again like any other.
    admin->execute("UPDATE IESUCURSALESNUM SET SUN_VALOR = 0 WHERE SUN_NUMERADOR = 'NUMERADOR_ASIENTOS'");
    auto f = tipeada(1);
    f->Fdblivapercep.setValue("30");
    // The 363 that tipeada() comes to, plus the perception of 30.
    f->FdblTotalesGenNeto.setValue("393");
    host().expectMessage("ORDEN: 101", ui::MsgResult::OK);
    ASSERT_EQ(f->GrabarForm(), F::ResultadoGrabacion::Grabado);
    f->ScmdSalir_Click();
    EXPECT_EQ(contar("SELECT PRR_IDCERTIFICADO FROM IETIPOSENTRETEN"), 701);
    auto m = abrir(2, 1, 101);
    ASSERT_FALSE(m->PeriodoIvaCerrado);
    ASSERT_EQ(m->GrabarForm(), F::ResultadoGrabacion::Grabado);
    m->ScmdSalir_Click();
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IETIPOSENTRETEN"), 1);
    // The old record is removed and a new one written, so it takes the next certificate, 702,
    // while the entry keeps its number 1.
    EXPECT_EQ(contar("SELECT PRR_IDCERTIFICADO FROM IETIPOSENTRETEN"), 702);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTBASIENTO"), 1);
    EXPECT_EQ(contar("SELECT ASE_NUMEROASIENTOINT FROM IECTBASIENTO"), 1);
    auto b = abrir(3, 1, 101);
    // A deletion asks for confirmation first; the answer has to be queued before GrabarForm().
    host().expectMessage("Está a punto de Eliminar", ui::MsgResult::OK);
    ASSERT_EQ(b->GrabarForm(), F::ResultadoGrabacion::Grabado);
    EXPECT_EQ(host().pendingAnswers(), 0u);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IETIPOSENTRETEN"), 0);
}

TEST_P(AsientoFacturaVarios, AnExhaustedCertificateNumeratorFailsTheWholeSave) {
    // The limit is set to the current value, 700, so the next certificate, 701, no longer fits.
    admin->execute(
        "UPDATE IESUCURSALESNUM SET SUN_TOPE = 700 WHERE SUN_NUMERADOR = 'NUMERADOR_CERTIFICADOS'");
    auto f = tipeada(1);
    f->Fdblivapercep.setValue("30");
    // The numerator's box and "No se grabó nada.", no box of the step's or the save's.
    for (int i = 0; i < 2; ++i) host().answer(ui::MsgResult::OK);
    EXPECT_EQ(f->GrabarForm(), F::ResultadoGrabacion::Fallido);
    EXPECT_EQ(host().pendingAnswers(), 0u);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IETIPOSENTRETEN"), 0);
    // The entry belongs to the same transaction, so it falls together with the certificate that
    // could not be numbered.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTBASIENTO"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IETERCEROSCOM"), 1);
    EXPECT_EQ(asientos(), 50);
    EXPECT_EQ(certificados(), 700);
    EXPECT_TRUE(mostro("supera el límite"));
    EXPECT_EQ(host().lastMessage()->text, "No se grabó nada.");
    EXPECT_FALSE(mostro("_Numero: "));
    // Accepted again once the numerator has room, the entry holds the voucher's lines once, not the
    // ones the failed attempt had built as well.
    admin->execute(
        "UPDATE IESUCURSALESNUM SET SUN_TOPE = 999999 WHERE SUN_NUMERADOR = 'NUMERADOR_CERTIFICADOS'");
    host().expectMessage("ORDEN: 101", ui::MsgResult::OK);
    // The same form is saved again, with the state the failed attempt left in it.
    ASSERT_EQ(f->GrabarForm(), F::ResultadoGrabacion::Grabado);
    EXPECT_EQ(host().pendingAnswers(), 0u);
    // The lines come to 363 + 30 = 393 on each side. Had the first attempt's lines stayed in the
    // form, each side would add up to twice that, 786.
    for (const char* lado : {"D", "H"})
        EXPECT_EQ(
            admin
                ->scalar("SELECT SUM(ASD_TOTAL) FROM IECTBASIENTODET WHERE ASD_NUMEROASIENTOINT = 51 AND "
                         "ASD_COLUMNA = ?",
                         {Value(lado)})
                .toCurrency(),
            monto("393"))
            << lado;
    // The failed attempt used up no number, so the accepted save gets 701.
    EXPECT_EQ(certificados(), 701);
}

ORV_ON_BOTH_ENGINES(AsientoFacturaVarios);

}  // namespace
}  // namespace facturavariostest
