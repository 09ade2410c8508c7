// The received voucher's money and lines before it is saved: the tax amounts, the last grid row, the
// net total with its instalments and preset account, the perception amounts, the quality purchase
// orders, a deletion held by a payment-order request, and the whole check in its fixed order.
#include "documents/due_dates/MFRMNovedadesVencimientos.h"
#include "platform/ui/TestHost.h"
#include "tests/vouchers/received/FacturaVarios.h"
#include "vouchers/received/IEMFRMSelOrdenCompraCalidad.h"

#include <functional>

namespace facturavariostest {
namespace {

using F = MFRMFacturaVarios;

// Fixture for the checks that run before a voucher is saved. Its helpers only prepare state: a
// filled form, a due-date editor, marked quality orders. Each case then calls ValidarCampo for one
// field or ValidarForm for the whole voucher.
class AntesDeGrabar : public FacturaVarios {
  protected:
    void SetUp() override {
        FacturaVarios::SetUp();
        // A skip in the base SetUp only returns from that function, so this one has to stop by
        // itself before it loads the entry data.
        if (IsSkipped()) return;
        datosDeIngreso();
    }
    // The message host answers the form's boxes from a queue. A case queues the expected message
    // and its answer before the call that shows it, and pendingAnswers() at 0 afterwards proves
    // that it appeared.
    ui::TestHost& host() { return ana_->host; }
    static void elegir(ui::ComboBox& c, long dato) { c.setListIndex(c.findItemData(dato)); }
    // Amounts are compared as Currency and not as text, so the number format a box uses does not
    // matter. Text that cannot be parsed counts as a default Currency.
    static db::Currency monto(const std::string& t) {
        return db::Currency::parse(t).value_or(db::Currency{});
    }

    // An entry whose concept, document, type and code are open and whose amounts the case sets.
    std::unique_ptr<F> alta() {
        auto f = abrir(1);
        elegir(f->McboFacturaa, vouchers::facturaa::Proveedores);
        elegir(f->McboTipoMovimiento, 1);
        f->FmskConcepto.setText("CTFACPR");
        f->FintUenCuenta.setText("3");
        f->FintCodigoCuenta.setText("125");
        f->FintMoneda.setText("1");
        f->FdblCambio.setValue("1");
        f->FacturaaAnterior = vouchers::facturaa::Proveedores;
        // The fields are set directly here, so the records behind them are loaded by query. The
        // check of field 45 refuses a voucher whose accounting document or voucher code record is
        // absent, and cases reset one of them to provoke that.
        f->PR_DocContable =
            s().conexion->query("SELECT * FROM IECTBDOCCONTABLES WHERE CTD_DOCCONTABLE = 'DCCOM'");
        f->PR_TipComprobante = s().conexion->query("SELECT * FROM IETCOMPROB WHERE TCB_TIPO = 'CT'");
        f->PR_CodComprobante = s().conexion->query(
            "SELECT * FROM IETCOMPROBTCODIGO WHERE TCC_TIPO = 'CT' AND TCC_CODIGO = 'FACPR'");
        // All the amounts go to zero first, then the subtotal is set; the other way round would
        // wipe the 100. The net of 121 is not the sum of these amounts, and check 45 passes it
        // nonetheless, as the case with the empty preset account shows.
        for (ui::DecimalBox* d : {&f->FdblSubtotal, &f->fdblnogravado, &f->Fdbliva, &f->Fdblivarni,
                                  &f->Fdblivapercep, &f->Fdblingbrutos})
            d->setValue("0");
        f->FdblSubtotal.setValue("100");
        f->FdblTotalesGenNeto.setValue("121");
        f->FintCuotas.setText("1");
        // The focus starts on a control that no case checks, so finding it later on the refused
        // field proves that the check moved it.
        f->ftxtprimerfoco.setFocus();
        return f;
    }
    // The due-date editor as the user left it.
    static void vencimientos(data::Session& s, const char* acumulado, long moneda, const char* cotizacion) {
        // The editor is handed to the session, not to the form, so it outlives the form of the
        // case that made it. Whoever calls this has to reset GLO_EditorVencimientos before the
        // next case.
        auto editor = std::make_shared<documents::MFRMNovedadesVencimientos>(s);
        editor->FPDSImporteAcumulado.setValue(acumulado);
        editor->MCBXMoneda.addItem("PESOS", moneda);
        editor->MCBXMoneda.setListIndex(0);
        editor->FPDSCotizacionDolar.setValue(cotizacion);
        s.GLO_EditorVencimientos = editor;
    }
    // The quality orders marked in the selection's grid.
    void ordenes(F& f, int marcadas) {
        // The form owns the selection window. The grid has three rows and the first `marcadas` of
        // them get an "x", so the argument has to stay between 0 and 3.
        f.SelOrdenCompraCalidad = std::make_unique<vouchers::IEMFRMSelOrdenCompraCalidad>(s());
        ui::Grid& t = f.SelOrdenCompraCalidad->Ssprtabla;
        t.setMaxRows(3);
        for (int r = 1; r <= marcadas; ++r) t.setValue(r, vouchers::colocc::Marca, "x");
    }
};

TEST_P(AntesDeGrabar, TheAmountAndTotalRules) {
    // One row of the table: how to alter a fresh form, which field number to check, and the
    // result. The control is given as a function because the form does not exist yet when the
    // table is built.
    struct Caso {
        const char* nombre;
        std::function<void(F&, data::Session&)> preparar;
        int campo;
        std::function<ui::Control&(F&)> control;
        std::string mensaje;  // "" passes
    };
    const auto iva = [](F& f) -> ui::Control& { return f.Fdbliva; };
    const auto brutos = [](F& f) -> ui::Control& { return f.Fdblingbrutos; };
    const auto neto = [](F& f) -> ui::Control& { return f.FdblTotalesGenNeto; };
    const auto percepciones = [](F& f) -> ui::Control& { return f.FSPRPercepciones; };
    // alta() leaves the not-taxed amount at 0, so with the subtotal at 0 too the VAT of 21 has no
    // base at all and is refused outright. With a not-taxed base the form asks instead of
    // refusing.
    const auto baseCero = [](F& f, data::Session&) {
        f.FdblSubtotal.setValue("0");
        f.Fdbliva.setValue("21");
    };
    const std::vector<Caso> casos = {
        {"VAT without any base", baseCero, 39, iva, "Subtotal Inválido"},
        {"IIBB on a not-taxed base",
         [](F& f, data::Session&) {
             // Gross-income tax accepts either base: 10 on a not-taxed 50 passes although the
             // subtotal is 0.
             f.FdblSubtotal.setValue("0");
             f.fdblnogravado.setValue("50");
             f.Fdblingbrutos.setValue("10");
         },
         44, brutos, ""},
        {"IIBB without any base",
         [](F& f, data::Session&) {
             f.FdblSubtotal.setValue("0");
             f.Fdblingbrutos.setValue("10");
         },
         44, brutos, "Subtotal Inválido"},
        {"net 0", [](F& f, data::Session&) { f.FdblTotalesGenNeto.setValue("0"); }, 45, neto,
         "Total Incorrecto"},
        {"no accounting document", [](F& f, data::Session&) { f.PR_DocContable.reset(); }, 45, neto,
         "Documento Contable Inexistente"},
        {"no voucher code", [](F& f, data::Session&) { f.PR_CodComprobante.reset(); }, 45, neto,
         "Codigo de Comprobante Inexistente"},
        {"a closed month's changed subtotal",
         [](F& f, data::Session&) {
             // Only the subtotal differs from the stored voucher, 100 against 90; the not-taxed
             // amount and the total are the same. That alone is enough to refuse a change once the
             // VAT period is closed.
             f.Action = 2;
             f.PeriodoIvaCerrado = true;
             f.SubtotalAnterior = monto("90");
             f.NoGravadoAnterior = monto("0");
             f.TotalAnterior = monto("121");
         },
         45, neto, "Total Incorrecto"},
        {"instalments of -500 against 500",
         [](F& f, data::Session& s) {
             // The sign of the accumulated instalments does not count: -500 at rate 1 matches a
             // net of 500 in the same currency.
             f.FdblTotalesGenNeto.setValue("500");
             f.FintCuotas.setText("3");
             vencimientos(s, "-500", 1, "1");
         },
         45, neto, ""},
        {"instalments at another rate",
         [](F& f, data::Session& s) {
             // Same currency and same 500, but the editor's rate is 2 while the form's is 1, so
             // the amounts no longer match.
             f.FdblTotalesGenNeto.setValue("500");
             f.FintCuotas.setText("3");
             vencimientos(s, "500", 1, "2");
         },
         45, neto, "Cuotas Incorrectas"},
        {"instalments never typed",
         [](F& f, data::Session& s) {
             // Two instalments need an editor that holds them. The single instalment set by alta()
             // passes without one.
             s.GLO_EditorVencimientos.reset();
             f.FintCuotas.setText("2");
         },
         45, neto, "Cuotas Incorrectas"},
        {"a negative not-taxed amount", [](F& f, data::Session&) { f.fdblnogravado.setValue("-200"); }, 45,
         neto, "Gravado/No Gravado Negativo"},
        {"another account than the preset one",
         [](F& f, data::Session&) {
             // The form carries account 3-125, so only the code differs from the preset 3-126. The
             // field name in the message is the "Total Neto" passed to ValidarCampo, in capitals.
             f.FI_UenCuenta = 3;
             f.FI_CodigoCuenta = 126;
         },
         45, neto, "\r\nEl dato TOTAL NETO es Inválido."},
        {"the preset account left empty",
         [](F& f, data::Session&) {
             // The same preset account as in the case before, but with no code typed there is
             // nothing to contradict it and the check passes.
             f.FI_UenCuenta = 3;
             f.FI_CodigoCuenta = 126;
             f.FintCodigoCuenta.setText("");
         },
         45, neto, ""},
        {"a perception of -1",
         [](F& f, data::Session&) {
             // The first row is valid and the second is not, so the check has to read past the
             // first row to refuse.
             f.FSPRPercepciones.setVisible(true);
             f.FSPRPercepciones.setMaxRows(2);
             f.FSPRPercepciones.setValue(1, 2, "10");
             f.FSPRPercepciones.setValue(2, 2, "-1");
         },
         48, percepciones, "Importe Inválido"},
        {"no perception lines", [](F&, data::Session&) {}, 48, percepciones, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Each case gets its own form, so what one `preparar` changes cannot reach the next.
        auto f = alta();
        c.preparar(*f, s());
        // The answer is queued before the check because the box is answered while ValidarCampo is
        // still running.
        if (!c.mensaje.empty())
            host().expectMessage(ui::MsgIcon::Exclamation, c.mensaje, ui::MsgResult::OK,
                                 "Mensaje de Validacion");
        ui::Control& control = c.control(*f);
        EXPECT_EQ(f->ValidarCampo(c.campo, control, "Total Neto"), c.mensaje.empty());
        EXPECT_EQ(host().pendingAnswers(), 0u);
        if (!c.mensaje.empty()) {
            EXPECT_EQ(f->activeControl(), &control);
        }
        // The editor hangs from the session and would otherwise be found by the next case's form.
        s().GLO_EditorVencimientos.reset();
    }
}

// With a subtotal of 0 and a not-taxed base of 100, a VAT amount of 21 is doubtful but not wrong,
// so the user decides: No fails the check and leaves the focus on the amount, Yes lets the same
// amounts through. Each of the three VAT fields has its own wording.
TEST_P(AntesDeGrabar, AVatAmountOnANotTaxedBaseIsConfirmed) {
    const struct {
        int campo;
        const char* pregunta;
    } casos[] = {{39, "Importe de Iva y Subtotal gravado cero. ¿ Es correcto y desea continuar ?"},
                 {40, "Importe de Iva adicional y Subtotal gravado cero. ¿ Es correcto y desea continuar ?"},
                 {42, "Percepción de Iva y Subtotal gravado cero. ¿ Es correcto y desea continuar ?"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.campo);
        auto f = alta();
        ui::DecimalBox& d = c.campo == 39 ? f->Fdbliva : c.campo == 40 ? f->Fdblivarni : f->Fdblivapercep;
        f->FdblSubtotal.setValue("0");
        f->fdblnogravado.setValue("100");
        d.setValue("21");
        host().expectMessage(ui::MsgIcon::Exclamation, c.pregunta, ui::MsgResult::No,
                             "Mensaje de Advertencia");
        EXPECT_FALSE(f->ValidarCampo(c.campo, d, "Importe"));
        EXPECT_EQ(f->activeControl(), &d);
        host().expectMessage(c.pregunta, ui::MsgResult::Yes);
        EXPECT_TRUE(f->ValidarCampo(c.campo, d, "Importe"));
    }
}

// Setting 90 decides how many quality orders a supplier's voucher needs: "3" asks for exactly one,
// "4" for at least one, and "0" accepts none. So two marked orders fail under "3" and pass under
// "4".
TEST_P(AntesDeGrabar, TheQualityOrdersBySetting90) {
    struct Caso {
        const char* ajuste;
        int marcadas;
        std::string mensaje;
    };
    for (const Caso& c : {Caso{"3", 2, "Orden de Compra Múltiple"}, Caso{"3", 1, ""},
                          Caso{"3", 0, "Orden de Compra Obligatoria"}, Caso{"4", 2, ""},
                          Caso{"4", 0, "Orden de Compra Obligatoria"}, Caso{"0", 0, ""}}) {
        SCOPED_TRACE(std::string(c.ajuste) + " with " + std::to_string(c.marcadas));
        // The row is deleted before it is inserted again, so that each case runs with a single
        // value of the setting.
        admin->execute("DELETE FROM PARAMETROSCOMPORTAMIENTO WHERE PAR_CODIGO = 90");
        prueba::opcion(*admin, 1, 90, c.ajuste);
        auto f = alta();
        ordenes(*f, c.marcadas);
        if (!c.mensaje.empty()) host().expectMessage(c.mensaje, ui::MsgResult::OK, "Mensaje de Validacion");
        EXPECT_EQ(f->ValidarCampo(49, f->FdblTotalesGenNeto, "Ordenes de Compra Vinculadas"),
                  c.mensaje.empty());
        EXPECT_EQ(f->ModoOrdenesCalidad, c.ajuste);
    }
    // A sundry payee's voucher takes no orders and is not asked for one.
    auto f = alta();
    // No order is marked and the setting goes to "3", the combination that is refused for a
    // supplier above; only the kind of payee makes it pass.
    elegir(f->McboFacturaa, vouchers::facturaa::Varios);
    admin->execute("DELETE FROM PARAMETROSCOMPORTAMIENTO WHERE PAR_CODIGO = 90");
    prueba::opcion(*admin, 1, 90, "3");
    EXPECT_TRUE(f->ValidarCampo(49, f->FdblTotalesGenNeto, "Ordenes de Compra Vinculadas"));
}

// A live request for the stored invoice 3-125 A 0004-00001234 of 10/06/2022.
TEST_P(AntesDeGrabar, DeletingAVoucherOfAPaymentOrderRequestIsRefused) {
    // The request's header. Its branch 1, carátula 50 and external number 17 are the ones the
    // refusal quotes.
    prueba::fila(*admin, "IECARATULAS",
                 {{"CAR_SUCURSAL", Value(std::int16_t{1})},
                  {"CAR_CARATULA", Value(std::int32_t{50})},
                  {"CAR_TIPCONCTACTE", Value("PO")},
                  {"CAR_CODCONCTACTE", Value("POP")},
                  {"CAR_NROEXTERNO", Value("17")},
                  {"CAR_IMPUTCTACTE", Value(std::int16_t{3})},
                  {"CAR_FECHABAJA", Value(db::DateTime::date(1900, 1, 1))}});
    // The detail ties the request to the invoice by padded keys. Account 3-125 becomes 00003
    // followed by 0000000125, and the voucher is the letter A, then 00004, then 0000001234. Branch
    // and carátula have to repeat those of the header.
    prueba::fila(*admin, "IECARATULASIMPDET",
                 {{"IMD_SUCURSAL", Value(std::int16_t{1})},
                  {"IMD_CARATULA", Value(std::int32_t{50})},
                  {"IMD_NROIMPUTACION", Value(std::int16_t{1})},
                  {"IMD_GRUPOLINEA", Value(std::int32_t{5})},
                  {"IMD_TIPOENTIDAD", Value(std::int16_t{1})},
                  {"IMD_CODIGOENTIDAD", Value("000030000000125")},
                  {"IMD_TIPOCONCTACTE", Value("CT")},
                  {"IMD_CONCEPTOCTACTE", Value("FACPR")},
                  {"IMD_CLAVEMOVIMIENTO", Value("A000040000001234")},
                  {"IMD_AFECTACION", Value("D")},
                  {"IMD_FECHAMOVIMIENTO", Value(db::DateTime::date(2022, 6, 10))},
                  {"IMD_DIVISMOVIMIENTO", Value("1")}});
    auto f = abrir(3);
    ASSERT_TRUE(f->isVisible());
    // ValidarForm checks nothing unless the focus is on the save button, so the button is enabled,
    // shown and focused first.
    f->ScmdGrabar.setEnabled(true);
    f->ScmdGrabar.setVisible(true);
    f->ScmdGrabar.setFocus();
    host().expectMessage(
        ui::MsgIcon::Exclamation,
        "Movimiento Existente en Pop\r\nTipo=CT\r\nCódigo=FACPR\r\nLetra=A\r\nPunto Venta=4\r\n"
        "Número=1234\r\nFecha=10/06/2022\r\nCuota=0\r\nUen Pop =1\r\nNumero POP =17\r\n"
        "Caratula POP =50",
        ui::MsgResult::OK, "Mensaje de Validación");
    EXPECT_FALSE(f->ValidarForm());
    // A false result alone would not be enough, since ValidarForm also returns false without a
    // word when the focus is elsewhere. The consumed answer shows that the request caused the
    // refusal.
    EXPECT_EQ(host().pendingAnswers(), 0u);
    // Without the request the deletion goes on.
    admin->execute("DELETE FROM IECARATULASIMPDET");
    // The focus is put back on the button because the check depends on it. Only the detail row was
    // deleted; the header is still there and does not hold the deletion by itself.
    f->ScmdGrabar.setFocus();
    EXPECT_TRUE(f->ValidarForm());
}

// A supplier's invoice typed whole: three lines, one of them deleted, then the check before saving.
TEST_P(AntesDeGrabar, AVoucherTypedWholeWithALineDeletedPassesTheCheck) {
    // The lines repeat the concept on one side.
    admin->execute("UPDATE IECTBDOCCONTABLES SET CTD_CTB_TE_REPCUENTAS = 2 WHERE CTD_DOCCONTABLE = 'DCCOM'");
    auto f = abrir(1);
    // Types a field as a user would: enter it, write, and leave for the next control. Moving the
    // focus matters, because the form reacts to it, whereas alta() only sets the texts.
    const auto escribir = [&](ui::Edit& campo, const char* texto, ui::Control& siguiente) {
        campo.setFocus();
        campo.setText(texto);
        siguiente.setFocus();
    };
    f->McboFacturaa.setFocus();
    f->McboTipoMovimiento.setFocus();
    escribir(f->FmskConcepto, "CTFACPR", f->FintUenCuenta);
    escribir(f->FintUenCuenta, "3", f->FintCodigoCuenta);
    escribir(f->FintCodigoCuenta, "125", f->FtxtLetra);
    // The test never chooses a grouping; the form has to select it from the account just typed.
    ASSERT_GE(f->McboAgrupacion.listIndex(), 0);
    escribir(f->FtxtLetra, "A", f->FintSucursal);
    escribir(f->FintSucursal, "4", f->FintComprobante);
    escribir(f->FintComprobante, "1500", f->FmskFechaEmision);
    escribir(f->FmskFechaEmision, "04032024", f->FmskFechaVencimiento);
    f->FtxtReferencia.setText("Honorarios de marzo");
    ui::Grid& g = f->SsprDCContabilidad;
    g.setFocus();
    g.setActiveCell(1, colfv::Concepto);
    // Each pass types one line, with 13 as the Enter key: concept, Enter on the debit/credit
    // column, amount, and 21 for the VAT. The last Enter has to leave the cursor on the next
    // line's concept, since nothing repositions it between passes.
    for (const char* importe : {"100", "200", "300"}) {
        f->typeText("057");
        f->pressKey(13);
        ASSERT_EQ(g.activeCol(), colfv::DH);
        f->pressKey(13);
        f->typeText(importe);
        f->pressKey(13);
        f->typeText("21");
        f->pressKey(13);
    }
    // Three typed lines plus the empty one opened after the last.
    ASSERT_EQ(g.maxRows(), 4);
    g.setActiveCell(2, colfv::Monto);
    // Deleting a line takes two key presses on the active row, and the confirmation has to be
    // queued before the second one.
    f->pressKey(77, 4);
    host().expectMessage("Eliminar la Fila Número 2", ui::MsgResult::OK);
    f->pressKey(46);
    // The third line moves up into row 2, and the totals follow: 100 + 300 = 400, and 400 plus 21%
    // is 484.
    EXPECT_EQ(g.value(2, colfv::Monto), "300");
    EXPECT_EQ(monto(f->FdblSubtotal.value()), monto("400"));
    EXPECT_EQ(monto(f->FdblTotalesGenNeto.value()), monto("484"));
    // With the focus elsewhere nothing is checked.
    const std::size_t antes = host().messages().size();
    f->FtxtReferencia.setFocus();
    EXPECT_FALSE(f->ValidarForm());
    f->ScmdGrabar.setEnabled(true);
    f->ScmdGrabar.setVisible(true);
    f->ScmdGrabar.setFocus();
    EXPECT_TRUE(f->ValidarForm());
    // Neither the silent refusal nor the successful check showed a message.
    EXPECT_EQ(host().messages().size(), antes);
    // A check that cannot be made keeps the voucher from being saved.
    admin->execute("DROP TABLE IEMONEDAS");
    // The same form has just passed, so the dropped table is the only difference. This has to be
    // the last step, as the table is not restored here.
    f->ScmdGrabar.setFocus();
    host().expectMessage("Numero: ", ui::MsgResult::OK, "Mensaje de Error");
    EXPECT_FALSE(f->ValidarForm());
}

// "Varios" is checked by its beneficiary, not by UEN, account and grouping; an empty beneficiary stops.
TEST_P(AntesDeGrabar, ASundryPayeesVoucherChecksItsBeneficiaryNotAnAccount) {
    auto f = alta();
    elegir(f->McboFacturaa, vouchers::facturaa::Varios);
    f->FmskConcepto.setText("CTVARIO");
    // UEN, account and grouping are emptied on purpose, while letter, dates and reference are
    // filled in. The beneficiary is then the missing datum that the form has to name.
    f->FintUenCuenta.setText("");
    f->FintCodigoCuenta.setText("");
    f->McboAgrupacion.setListIndex(-1);
    f->FtxtLetra.setText("A");
    f->FmskFechaEmision.setText("04032024");
    f->FmskFechaVencimiento.setText("04032024");
    f->FtxtReferencia.setText("Varios");
    f->FtxtNombreCuenta.setText("");
    f->ScmdGrabar.setEnabled(true);
    f->ScmdGrabar.setVisible(true);
    f->ScmdGrabar.setFocus();
    host().expectMessage("El dato BENEFICIARIO es obligatorio.", ui::MsgResult::OK);
    EXPECT_FALSE(f->ValidarForm());
    EXPECT_EQ(host().pendingAnswers(), 0u);
}

// Parameterised cases run only through an instantiation, which this macro supplies for the two
// engines.
ORV_ON_BOTH_ENGINES(AntesDeGrabar);

}  // namespace
}  // namespace facturavariostest
