// The VAT adjustment document headless on both engines: the modes, a new adjustment's VAT period,
// the loading of a stored adjustment, its lock for deletion, leaving, the kept instance, and the
// callers that open it by name in view mode.
#include "accounts/analytic/IEMFRMCtaCteAnalitica.h"
#include "business/DocumentosOrigen.h"
#include "data/Bloqueos.h"
#include "forms/Aperturas.h"
#include "tests/accounts/vat_adjustment/AjustesIva.h"

#include <optional>

namespace ajustesivatest {
namespace {

using accounts::IEMFRMAjustesIva;

// Runs the TEST_P cases below on both engines. They follow one path: store rows through admin,
// open the document with documento() or by its name, read its controls, then leave through
// ScmdSalir. What does not show on the screen is checked through the lock count and the messages
// the host recorded.
ORV_ON_BOTH_ENGINES(AjustesIva);

TEST_P(AjustesIva, EachModeShowsItsCaptionButtonsAndFocus) {
    guardar(Ajuste{});
    // encabezado stands for the header inputs and, inverted, for the read-only state of the
    // detail; importes stands for the two VAT boxes.
    struct Caso {
        std::uint8_t accion;
        const char* caption;
        bool aceptar, rehacer, encabezado, importes;
        const char* foco;
    };
    // Deletion keeps the accept button but has nothing to redo, and viewing has neither. In both
    // the inputs are disabled and the focus lands on ScmdSalir.
    for (const Caso& c : {Caso{1, "Ingreso de Ajuste de Iva", true, true, true, true, "McboAjustede"},
                          Caso{3, "Eliminación de Ajuste de Iva", true, false, false, false, "ScmdSalir"},
                          Caso{4, "Consulta de Ajuste de Iva", false, false, false, false, "ScmdSalir"}}) {
        SCOPED_TRACE(c.caption);
        auto f = documento(c.accion);
        EXPECT_EQ(f->caption(), c.caption);
        EXPECT_EQ(f->ScmdGrabar.visible(), c.aceptar);
        EXPECT_EQ(f->ScmdRehacer.visible(), c.rehacer);
        // The list type is spelled out because the pointers are to different control classes, from
        // which a bare braced list could not deduce one element type.
        for (ui::Control* k : std::initializer_list<ui::Control*>{&f->McboAjustede, &f->FintCodigoCuenta,
                                                                  &f->FmskConcepto, &f->FtxtReferencia})
            EXPECT_EQ(k->enabled(), c.encabezado) << k->name();
        EXPECT_EQ(f->Fdbliva.enabled(), c.importes);
        EXPECT_EQ(f->FdblPorcentajeIva.enabled(), c.importes);
        // Disabled even in entry mode, unlike the other header inputs.
        EXPECT_FALSE(f->McboIva.enabled());
        // The detail stays readable in every mode, only locked against typing.
        EXPECT_TRUE(f->FmemDetalle.enabled());
        EXPECT_EQ(f->FmemDetalle.readOnly(), !c.encabezado);
        ASSERT_NE(f->activeControl(), nullptr);
        EXPECT_EQ(f->activeControl()->name(), c.foco);
        f->ScmdSalir_Click();
        EXPECT_FALSE(f->isVisible());
    }
    // Mode 3 took a lock in its pass, so this also shows that leaving gave it back.
    EXPECT_EQ(bloqueos(), 0);
}

TEST_P(AjustesIva, ANewAdjustmentTakesTheMonthAfterTheClosedPurchasesMonth) {
    struct Caso {
        // Stored as yyyymm, the reverse of the order in which the form shows the period.
        Value cerrado;
        const char* periodo;  // "mmyyyy"
    };
    // 202105 gives June 2021, and 202112 has to carry into the next year: January 2022, not month
    // 13.
    for (const Caso& c : {Caso{Value("202105"), "062021"}, Caso{Value("202112"), "012022"},
                          // Nothing closed yet: the month of the work date.
                          Caso{Value(), "032024"}}) {
        SCOPED_TRACE(c.periodo);
        // Changed after SetUp has loaded the session's parameters, so the expected period comes
        // out right only if the form sees the new value.
        admin->execute("UPDATE IEPARAMETROS SET PAR_GEN_ANIOMESIVACOMPRAS = ?", {c.cerrado});
        auto f = documento(1, 0, 0);
        EXPECT_EQ(f->Fmskfechaiva.unFmtText(), c.periodo);
        // unFmtText() gives the bare digits and text() the mask with them: "062021" against
        // "06/2021".
        EXPECT_EQ(f->Fmskfechaiva.text(),
                  std::string(c.periodo).substr(0, 2) + "/" + std::string(c.periodo).substr(2));
        EXPECT_EQ(f->FmskFechaTrabajo.text(), "05/03/2024");
        EXPECT_EQ(f->FintMoneda.value(), "1");
        EXPECT_EQ(f->FtxtMoneda.text(), "PESOS");
        EXPECT_EQ(f->FdblCambio.value(), "1");
        // The peso rate is 1 and cannot be typed over.
        EXPECT_FALSE(f->FdblCambio.enabled());
        EXPECT_EQ(f->FintUenCompro.value(), "1");
        EXPECT_EQ(f->FtxtUenNombre.text(), "CASA CENTRAL");
        EXPECT_EQ(f->McboAjustede.text(), "Compras");
        EXPECT_EQ(f->McboTipoMovimiento.text(), "Factura");
        // The three conditions are on offer, but none is chosen until there is an account.
        EXPECT_EQ(f->McboIva.listIndex(), -1);
        EXPECT_EQ(f->McboIva.listCount(), 3);
        EXPECT_EQ(f->AjusteDeActual, 0);
        f->ScmdSalir_Click();
    }
}

TEST_P(AjustesIva, AStoredAdjustmentFillsItsHeaderAndVatBlock) {
    guardar(Ajuste{});
    auto f = documento(4);
    // The first group are the form's own fields, copied from the stored row, and not controls.
    EXPECT_EQ(f->UenComprobante, 2);
    EXPECT_EQ(f->TipoComprobante, "CT");
    EXPECT_EQ(f->CodigoComprobante, "AJIVA");
    EXPECT_EQ(f->DocContable, "AJI");
    EXPECT_EQ(f->TablaMaestro, "IETERCEROSCOM");
    EXPECT_EQ(f->FintUenCompro.value(), "2");
    EXPECT_EQ(f->FtxtUenNombre.text(), "SUCURSAL NORTE");
    // The stored date replaces the work date of the session, which would read 05/03/2024.
    // guardar() gives the emission, due and entry dates the same value, so this does not tell
    // which of them is shown.
    EXPECT_EQ(f->FmskFechaTrabajo.text(), "15/06/2021");
    EXPECT_EQ(f->McboAjustede.text(), "Compras");
    EXPECT_EQ(f->McboTipoMovimiento.text(), "Nota de Crédito");
    // The account's UEN is 1 while the document's branch is 2. It matches the first five digits of
    // the entity key "000010000000010", and the account its last ten.
    EXPECT_EQ(f->FintUenCuenta.value(), "1");
    EXPECT_EQ(f->FintCodigoCuenta.value(), "10");
    EXPECT_EQ(f->FtxtNombreCuenta.text(), "Cuenta 10");
    EXPECT_EQ(f->FtxtDomicilio.text(), "Ruta 8 km 200");
    // Compares the stored condition code through itemData, since the position in the list need not
    // equal the code.
    EXPECT_EQ(f->McboIva.itemData(f->McboIva.listIndex()), 1);
    EXPECT_EQ(f->FmskCuit.unFmtText(), "30712345671");
    // Type and code run together without the mask's separators: "CT" and "AJIVA".
    EXPECT_EQ(f->FmskConcepto.unFmtText(), "CTAJIVA");
    EXPECT_EQ(f->FtxtNombreConcepto.text(), "Ajuste de Iva Compras");
    EXPECT_EQ(f->McboAgrupacion.text(), "7-Insumos");
    EXPECT_EQ(f->FtxtMoneda.text(), "PESOS");
    EXPECT_EQ(f->FtxtLetra.text(), "A");
    EXPECT_EQ(f->FintSucursal.value(), "3");
    EXPECT_EQ(f->FintComprobante.value(), "77");
    EXPECT_EQ(f->FmskFechaEmision.text(), "15/06/2021");
    // Stored as 202106 and turned round for the mask.
    EXPECT_EQ(f->Fmskfechaiva.unFmtText(), "062021");
    EXPECT_EQ(f->FtxtReferencia.text(), "Ref 77");
    EXPECT_EQ(f->FmemDetalle.text(), "Ajuste del período");
    // Both sides are parsed, so a box that writes the amount with decimals still compares equal.
    EXPECT_EQ(*db::Currency::parse(f->FdblPorcentajeIva.value()), *db::Currency::parse("21"));
    EXPECT_EQ(*db::Currency::parse(f->Fdbliva.value()), *db::Currency::parse("210"));
    EXPECT_EQ(*db::Currency::parse(f->FdblTotalesGenNeto.value()), *db::Currency::parse("210"));
    EXPECT_EQ(bloqueos(), 0);
    f->ScmdSalir_Click();
}

// The id 999 was not stored. The form opens in its mode as usual with the header blank; the caller
// gets no sign other than the empty fields.
TEST_P(AjustesIva, AKeyOfNoStoredRowLeavesAnEmptyHeaderWithoutMessageOrLock) {
    auto f = documento(4, 2, 999);
    EXPECT_EQ(f->caption(), "Consulta de Ajuste de Iva");
    EXPECT_FALSE(f->ScmdGrabar.visible());
    EXPECT_FALSE(f->ScmdRehacer.visible());
    EXPECT_TRUE(f->FtxtNombreCuenta.text().empty());
    EXPECT_TRUE(f->FmskConcepto.unFmtText().empty());
    EXPECT_TRUE(host().messages().empty());
    EXPECT_EQ(bloqueos(), 0);
    f->ScmdSalir_Click();
}

TEST_P(AjustesIva, AMissingCodeOrAccountingDocumentSaysSoAndTakesNoLock) {
    // Each case breaks one reference of an otherwise good row, so the message tells which of the
    // two lookups failed.
    for (auto [columna, valor, mensaje] :
         {std::tuple{"TCE_CONCEPTOCTACTE", "NOEXI", "Codigo de Comprobante Inexistente: NOEXI"},
          std::tuple{"TCE_CODDOCCONTABLE", "XXX", "Documento Contable Inexistente: XXX"}}) {
        SCOPED_TRACE(mensaje);
        // Both cases run on the same database, and guardar() inserts the same key again.
        admin->execute("DELETE FROM IETERCEROSCOM");
        admin->execute("DELETE FROM IECTASCTES");
        guardar(Ajuste{});
        // The column name is joined into the text because a name cannot be bound as a parameter;
        // the value is bound.
        admin->execute(std::string("UPDATE IETERCEROSCOM SET ") + columna + " = ?", {Value(valor)});
        // Must be announced before documento(), since the message comes up while the form is being
        // shown.
        host().expectMessage(ui::MsgIcon::Critical, mensaje, ui::MsgResult::OK, "Mensaje de Error");
        auto f = documento(3);
        EXPECT_EQ(host().pendingAnswers(), 0u);
        EXPECT_TRUE(f->FtxtNombreCuenta.text().empty());
        // Mode 3 would lock a good adjustment, so the failed lookup has to stop the loading before
        // the lock is taken.
        EXPECT_EQ(bloqueos(), 0);
        f->ScmdSalir_Click();
    }
}

TEST_P(AjustesIva, DeletionLocksTheAdjustmentAndLeavingReleasesExactlyThatLock) {
    guardar(Ajuste{});
    // Another task's lock on another adjustment stays.
    ASSERT_TRUE(data::IEBloquearReg(s(), data::kBaseDeDatos, "IETERCEROSCOM", "0010000000020", "Otra", 0));
    auto f = documento(3);
    // The form remembers the key it locked, and leaving uses it to release that row's lock and no
    // other.
    EXPECT_EQ(f->ClaveBloqueo, "0020000001534");
    ASSERT_EQ(bloqueos("0020000001534"), 1);
    EXPECT_EQ(admin->scalar("SELECT BLO_TAREA FROM IEBLOQUEOS WHERE BLO_CLAVE = '0020000001534'").toText(),
              "Eliminacion de Ajuste de Iva");
    f->ScmdSalir_Click();
    EXPECT_EQ(bloqueos("0020000001534"), 0);
    EXPECT_EQ(bloqueos("0010000000020"), 1);
    // With the key cleared, leaving a second time has no lock to release.
    EXPECT_TRUE(f->ClaveBloqueo.empty());
    // The shared helper builds the same key, so other code that locks an adjustment through it
    // meets this lock.
    EXPECT_EQ(data::ClaveBloqueoComprobanteTerceros(2, 1534), "0020000001534");
}

TEST_P(AjustesIva, ALockHeldByAnotherStationClosesTheFormAndStays) {
    guardar(Ajuste{});
    auto luis = estacion("LUIS", "PC-LUIS");
    preparar(**luis);
    // Taken on the session of the second station; the same key from ANA's own session would not
    // test a conflict between users.
    ASSERT_TRUE(data::IEBloquearReg(**luis, data::kBaseDeDatos, "IETERCEROSCOM", "0020000001534",
                                    "Eliminacion de Ajuste de Iva", 0));
    // Cancel gives up waiting for the lock, and the form then closes itself during show().
    host().expectMessage("USUARIO=LUIS", ui::MsgResult::Cancel, "Recurso Bloqueado por la Red");
    auto f = documento(3);
    EXPECT_EQ(host().pendingAnswers(), 0u);
    EXPECT_FALSE(f->isVisible());
    // With no key remembered, closing the form cannot release the lock that LUIS holds.
    EXPECT_TRUE(f->ClaveBloqueo.empty());
    EXPECT_EQ(admin->scalar("SELECT BLO_USUARIO FROM IEBLOQUEOS WHERE BLO_CLAVE = '0020000001534'").toText(),
              "LUIS");
    // Leaving gave the buttons back for the next opening of a kept instance.
    EXPECT_TRUE(f->ScmdRehacer.visible());
}

TEST_P(AjustesIva, TheKeptInstanceOpenedAgainShowsOnlyTheNewAdjustment) {
    guardar(Ajuste{});
    accounts::IEMFRMAjustesIva f(s());
    // Loaded once and reused, as a caller that keeps its document does; show() then has to clear
    // what the previous opening left.
    f.load();
    const auto abrir = [&](std::uint8_t accion, std::int16_t suc, std::int32_t id) {
        f.Action = accion;
        // The form clears it no later than the end of an opening as far as callers are concerned,
        // so it is set again for each one.
        f.primeractivacion = true;
        f.GI_Cla_CAR_SUCURSAL = suc;
        f.GL_Cla_CAR_COMPROBA = id;
        f.show();
    };
    abrir(4, 2, 1534);
    ASSERT_EQ(f.FtxtNombreCuenta.text(), "Cuenta 10");
    f.ScmdSalir_Click();
    // Opens for entry straight after viewing a stored row, the order in which old values and
    // disabled controls could be carried over.
    abrir(1, 0, 0);
    EXPECT_EQ(f.caption(), "Ingreso de Ajuste de Iva");
    EXPECT_TRUE(f.ScmdGrabar.visible());
    EXPECT_TRUE(f.ScmdRehacer.visible());
    for (const ui::TextBox* t :
         {&f.FtxtNombreCuenta, &f.FtxtDomicilio, &f.FtxtNombreConcepto, &f.FtxtReferencia})
        EXPECT_TRUE(t->text().empty()) << t->name();
    EXPECT_TRUE(f.FmemDetalle.text().empty());
    EXPECT_TRUE(f.FmskConcepto.unFmtText().empty());
    EXPECT_EQ(f.FintCodigoCuenta.value(), "0");
    EXPECT_EQ(f.McboIva.listIndex(), -1);
    // The groupings offered depend on the account, so the list is empty until one is entered.
    EXPECT_EQ(f.McboAgrupacion.listCount(), 0);
    EXPECT_EQ(f.McboTipoMovimiento.text(), "Factura");
    EXPECT_EQ(*db::Currency::parse(f.Fdbliva.value()), db::Currency{});
    EXPECT_TRUE(f.Fdbliva.enabled());
    EXPECT_TRUE(f.FintCodigoCuenta.enabled());
    EXPECT_EQ(f.Fmskfechaiva.unFmtText(), "062021");
    // "Rehacer" starts a new entry again; in entry mode the key reads 0 and 0.
    f.FtxtReferencia.setText("algo");
    // Starts over within the same opening: the typed reference goes and the mode stays as it was.
    f.ScmdRehacer_Click();
    EXPECT_TRUE(f.FtxtReferencia.text().empty());
    EXPECT_EQ(f.GI_Cla_CAR_SUCURSAL, 0);
    EXPECT_EQ(f.GL_Cla_CAR_COMPROBA, 0);
    f.ScmdSalir_Click();
    // Pairs with the explicit load() above; leaving through ScmdSalir merely hides the kept form.
    f.unload();
}

TEST_P(AjustesIva, TheJournalEntryAndTheAnalyticQueryOpenItInViewMode) {
    guardar(Ajuste{});
    std::vector<std::string> vistos;
    // Runs when a document opens as a modal form. It has to click ScmdSalir itself, as nobody else
    // would end the modal loop.
    host().onModal("IEMFRMAjustesIva", [&](ui::Form& form) {
        auto& f = dynamic_cast<IEMFRMAjustesIva&>(form);
        // TABLA is set when the caller has a list to refresh, so the suffix tells the two callers
        // apart.
        vistos.push_back(f.caption() + " " + f.FtxtNombreCuenta.text() + (f.TABLA ? " TABLA" : ""));
        f.clickControl(f.ScmdSalir);
    });
    // A journal entry of class 41: no caller to refresh.
    const business::DocumentoOrigen* d = business::BuscarDocumentoOrigen(41, Value());
    ASSERT_NE(d, nullptr);
    forms::Apertura a = business::AperturaDocumentoOrigen(s(), *d, 2, 1534, nullptr);
    EXPECT_TRUE(forms::AbrirFormulario(a));
    // The analytic query's drill-down on the adjustment's instalment: the query is refreshed.
    accounts::IEMFRMCtaCteAnalitica q(s());
    q.Action = 4;
    q.primeractivacion = true;
    q.FI_UenCuenta = 1;
    q.FI_CodigoCuenta = 10;
    q.FI_NombreCuenta = "Cuenta 10";
    q.show();
    q.requestFocus(q.FmskFechaDesde);
    // Shows the paid movements as well. The query reads its filters when the grid gets the focus
    // on the next line, so the change has to come first.
    q.SchkNoCancelados.setValue(false);
    q.requestFocus(q.Ssprtabla);
    ASSERT_EQ(q.Ssprtabla.maxRows(), 1);
    q.clickControl(q.SCMDConsultar);
    q.unload();
    // The journal entry came first and passed no caller, hence no suffix on the first text.
    EXPECT_EQ(vistos, (std::vector<std::string>{"Consulta de Ajuste de Iva Cuenta 10",
                                                "Consulta de Ajuste de Iva Cuenta 10 TABLA"}));
    EXPECT_EQ(bloqueos(), 0);
}

}  // namespace
}  // namespace ajustesivatest
