// The deletion of a stored VAT adjustment headless on both engines: the refusal of an electronic
// sales book, the confirmation, the one transaction (voucher row, instalment, freight rows, entry,
// audit row) and its rollback, and the deletion from the list.
#include "tests/accounts/vat_adjustment/AjusteNuevo.h"

namespace ajustesivatest {
namespace {

using accounts::IEMFRMAjustesIva;

// Saves an adjustment through the entry form, opens it again for deletion and compares the tables
// before and after the form is accepted. A deletion that goes through removes the voucher row and
// its instalment, cancels the accounting entry, writes an audit row, closes the form and frees its
// lock. One that is refused or cancelled also closes the form and frees the lock but changes no
// data, while one that fails halfway is rolled back and leaves the form open and locked. Messages
// are queued on the host before the step that raises them.
constexpr const char* kTitulo = "Eliminar Comprobante de Ajuste de Iva";
// The form adds the voucher number after this text, so the purchase used here is announced with
// "1234" on the second line.
constexpr const char* kConfirmacion = "Está a punto de Eliminar el siguiente Movimiento.\r\n";

class AjusteBaja : public AjusteNuevo {
  protected:
    // A purchase (internal number 101, entry 51) or a sale (credit note 15 of book "NA" 3) saved
    // through the form, then opened for deletion.
    std::unique_ptr<IEMFRMAjustesIva> guardadoParaBorrar(bool venta = false,
                                                         const std::function<void()>& antes = {}) {
        {
            // The parameter hides the fixture's method of the same name, hence this->. The entry
            // form is destroyed at the end of this block, before the deletion form opens.
            auto alta = venta ? this->venta() : compra();
            aceptar(*alta);
        }
        // The deletion is opened by this internal number, so a save that failed or was numbered
        // otherwise shows up here and not as a puzzling failure later.
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IETERCEROSCOM WHERE TCE_IDCOMPROBANTE = 101"), 1);
        // Runs between the save and the opening, so the deletion form loads the row as the test
        // altered it.
        if (antes) antes();
        return documento(3, 1, 101);
    }
    int filas() { return contar("SELECT COUNT(*) FROM IETERCEROSCOM"); }
    int cuotas() { return contar("SELECT COUNT(*) FROM IECTASCTES"); }
    // A deleted entry keeps its row and only receives a cancellation date, so counting rows would
    // not show it. Dates as yyyymmdd text sort in calendar order: 19000101 or earlier counts as no
    // cancellation, while "20240315" would mean cancelled.
    bool asientoVivo() {
        return valor(
                   "SELECT ASE_FECHABAJA FROM IECTBASIENTO WHERE ASE_SUCURSAL = 1 AND ASE_NUMEROASIENTOINT = "
                   "51")
                   .toDate()
                   .yyyymmdd() <= "19000101";
    }
};

ORV_ON_BOTH_ENGINES(AjusteBaja);

TEST_P(AjusteBaja, APurchaseIsDeletedInOneTransactionWithoutAVoucherBook) {
    auto f = guardadoParaBorrar();
    // No sales book is asked for: a "CT" adjustment has none of its own.
    admin->execute("DELETE FROM IETCOMPROBSUC WHERE TCO_TIPO = 'CT'");
    // Checked beforehand so that the opposite result after the deletion can only come from the
    // deletion.
    ASSERT_TRUE(asientoVivo());
    host().expectMessage(std::string(kConfirmacion) + "1234", ui::MsgResult::OK, kTitulo);
    aceptar(*f);
    EXPECT_EQ(host().pendingAnswers(), 0u);
    EXPECT_EQ(filas(), 0);
    EXPECT_EQ(cuotas(), 0);
    EXPECT_FALSE(asientoVivo());
    // The audit text names type, concept, internal number and voucher. The pattern fixes that
    // beginning and leaves what follows open.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_OPERACION = 'B' AND AUD_INFORMACION LIKE "
                     "'CT.AJIVA-C:101-N:A 3 1234%'"),
              1);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(bloqueos(), 0);
}

// A station of another UEN deletes the adjustment's one instalment all the same: the installation's
// UEN it sends is no instalment number.
TEST_P(AjusteBaja, AStationOfAnotherUenDeletesItsInstalment) {
    auto f = guardadoParaBorrar();
    prueba::uen(*admin, 2, "SUCURSAL");
    // Changed only after the save, so the stored adjustment belongs to the first UEN and the
    // deletion is sent from UEN 2.
    s().GLO_CodigoUEN = 2;
    host().expectMessage(std::string(kConfirmacion) + "1234", ui::MsgResult::OK, kTitulo);
    aceptar(*f);
    EXPECT_EQ(host().pendingAnswers(), 0u);
    EXPECT_EQ(filas(), 0);
    // The point of the test: an instalment looked up by number 2 would not be found, as the
    // adjustment's only one would stay behind.
    EXPECT_EQ(cuotas(), 0);
    EXPECT_FALSE(asientoVivo());
}

TEST_P(AjusteBaja, CancelOrAnElectronicBookClosesWithNothingChanged) {
    struct Caso {
        const char* nombre;
        bool venta;
        int tipoTalonario;  // of the sales book
        std::string mensaje;
        ui::MsgResult respuesta;
    };
    // Both electronic cases end the same way whatever the answer, because that message is a
    // refusal and not a question; only the purchase's message can be cancelled.
    const Caso casos[] = {
        {"cancel", false, 1, std::string(kConfirmacion) + "1234", ui::MsgResult::Cancel},
        {"electronic, OK", true, 3, "Comprobante Electronico no se puede Eliminar =\r\n15",
         ui::MsgResult::OK},
        {"electronic, Cancel", true, 3, "Comprobante Electronico no se puede Eliminar =\r\n15",
         ui::MsgResult::Cancel},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The cases share one database, so each starts from empty tables, with the detail rows of
        // the entry removed before their header.
        for (const char* t : {"IETERCEROSCOM", "IECTASCTES", "IECTBASIENTODET", "IECTBASIENTO", "AUDITORIA"})
            admin->execute(std::string("DELETE FROM ") + t);
        // The counters go back to their starting values as well, so each pass is given internal
        // number 101 and entry 51 again, the numbers the helpers look for.
        admin->execute("UPDATE IETCOMPROBSUC SET TCO_NUMEROINICIO = 100 WHERE TCO_TIPO = 'CT'");
        admin->execute(
            "UPDATE IETCOMPROBSUC SET TCO_NUMEROINICIO = 15, TCO_TIPOTALONARIO = 1 WHERE TCO_TIPO = 'NA'");
        admin->execute("UPDATE IESUCURSALESNUM SET SUN_VALOR = 50");
        auto f = guardadoParaBorrar(c.venta);
        // The book turns electronic only after the save. Had it been so from the start, the save
        // itself would have needed a CAE. For the purchase case the value is 1, which changes
        // nothing.
        admin->execute("UPDATE IETCOMPROBSUC SET TCO_TIPOTALONARIO = ? WHERE TCO_TIPO = 'NA'",
                       {Value(std::int16_t(c.tipoTalonario))});
        host().expectMessage(c.mensaje, c.respuesta, kTitulo);
        aceptar(*f);
        EXPECT_EQ(host().pendingAnswers(), 0u);
        // One row, one instalment and a live entry remain in each case, and no audit row of
        // operation 'B' was written.
        EXPECT_EQ(filas(), 1);
        EXPECT_EQ(cuotas(), 1);
        EXPECT_TRUE(asientoVivo());
        EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_OPERACION = 'B'"), 0);
        EXPECT_FALSE(f->isVisible());
        EXPECT_EQ(bloqueos(), 0);
    }
}

TEST_P(AjusteBaja, AFailingInstalmentDeletionLeavesEverythingAndKeepsTheFormLocked) {
    // A stored row without its issue date: the instalment's deletion cannot name it and fails, after
    // the voucher row's deletion inside the same transaction.
    auto f = guardadoParaBorrar(
        false, [this] { admin->execute("UPDATE IETERCEROSCOM SET TCE_FECHAEMISION = NULL"); });
    host().expectMessage(std::string(kConfirmacion) + "1234", ui::MsgResult::OK, kTitulo);
    host().expectMessage("Numero: ", ui::MsgResult::OK, "Mensaje de Error");
    aceptar(*f);
    EXPECT_EQ(host().pendingAnswers(), 0u);
    // The voucher row was deleted before the failing step, so finding it here proves the rollback
    // and not merely an early stop.
    EXPECT_EQ(filas(), 1);
    EXPECT_EQ(cuotas(), 1);
    EXPECT_TRUE(asientoVivo());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_OPERACION = 'B'"), 0);
    // Still open on the adjustment, with its lock, to be tried again.
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->FintComprobante.value(), "1234");
    // The lock lasts as long as the form stays open on the adjustment; leaving through ScmdSalir
    // is what frees it.
    EXPECT_EQ(bloqueos(), 1);
    f->ScmdSalir_Click();
    EXPECT_EQ(bloqueos(), 0);
}

TEST_P(AjusteBaja, BehaviourSetting20AlsoDeletesTheFreightRows) {
    for (const char* ajuste : {"1", "0"}) {
        SCOPED_TRACE(ajuste);
        // The setting's table is cleared too, so the second pass runs with "0" alone, and so is
        // the freight table, which would otherwise mix rows of both passes.
        for (const char* t : {"IETERCEROSCOM", "IECTASCTES", "IECTASCTESFL", "IECTBASIENTODET",
                              "IECTBASIENTO", "PARAMETROSCOMPORTAMIENTO"})
            admin->execute(std::string("DELETE FROM ") + t);
        admin->execute("UPDATE IETCOMPROBSUC SET TCO_NUMEROINICIO = 100 WHERE TCO_TIPO = 'CT'");
        admin->execute("UPDATE IESUCURSALESNUM SET SUN_VALOR = 50");
        prueba::opcion(*admin, 1, 20, ajuste);
        auto f = guardadoParaBorrar();
        // The freight row is written straight into the table with the purchase's own key: CT AJIVA
        // A 3-1234 of 15 March on account 1-10. With a differing key the deletion would have no
        // reason to touch it.
        admin->execute(
            "INSERT INTO IECTASCTESFL (DFL_TIPOCONCTACTE, DFL_CONCEPTOCTACTE, DFL_LETRACBANTE, "
            "DFL_PUNTOVENTACBANTE, DFL_NUMEROCBANTE, DFL_FECHACBANTE, DFL_FECHADEUDA, DFL_CODIGOUEN, "
            "DFL_CODIGOMAE) VALUES ('CT', 'AJIVA', 'A', 3, 1234, ?, ?, 1, 10)",
            {Value(dia(15, 3, 2024)), Value(dia(15, 3, 2024))});
        host().expectMessage(std::string(kConfirmacion) + "1234", ui::MsgResult::OK, kTitulo);
        aceptar(*f);
        EXPECT_EQ(filas(), 0);
        // With the setting at "1" no freight row is left; with "0" the row outlives the voucher it
        // belongs to.
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTESFL"), std::string(ajuste) == "1" ? 0 : 1);
    }
}

TEST_P(AjusteBaja, AnAdjustmentDeletedFromTheListIsGoneFromIt) {
    guardar(Ajuste{});
    accounts::IEMFRMGrillaAjustesIva g(s());
    g.Action = 6;
    g.primeractivacion = true;
    g.show();
    // Each move of the focus leaves the previous field as a user would, and the last one, onto the
    // table, has the list filled.
    g.requestFocus(g.FintUenCuenta);
    g.FintUenCuenta.setText("1");
    g.requestFocus(g.FintCodigoCuenta);
    g.FintCodigoCuenta.setText("10");
    g.requestFocus(g.FmskFechaDesde);
    g.requestFocus(g.Ssprtabla);
    ASSERT_EQ(g.Ssprtabla.maxRows(), 1);
    int abierto = 0;
    // The modal form runs inside the click on the delete button, so its whole dialogue is played
    // in this callback, registered before the click.
    host().onModal("IEMFRMAjustesIva", [&](ui::Form& form) {
        auto& f = dynamic_cast<IEMFRMAjustesIva&>(form);
        ++abierto;
        EXPECT_EQ(f.Action, 3);
        EXPECT_EQ(bloqueos(), 1);
        host().expectMessage(std::string(kConfirmacion) + "77", ui::MsgResult::OK, kTitulo);
        aceptar(f);
    });
    g.clickControl(g.SCMDEliminar);
    // Guards the checks inside the callback: had the form never opened, they would have been
    // passed over in silence.
    EXPECT_EQ(abierto, 1);
    EXPECT_EQ(host().pendingAnswers(), 0u);
    EXPECT_EQ(filas(), 0);
    EXPECT_EQ(cuotas(), 0);
    EXPECT_EQ(bloqueos(), 0);
    // The list was read again after the modal form closed, since nothing in the test refreshes it.
    EXPECT_EQ(g.Ssprtabla.maxRows(), 0);
    g.unload();
}

}  // namespace
}  // namespace ajustesivatest
