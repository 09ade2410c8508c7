// The due-date change headless on both engines: the limits of an instalment between its
// neighbours, the last one up to 31/12/2100, a treasury document's movement that cannot move, the
// supervisor for an expired withholding with its two audit rows, and saves that fail leaving the
// instalment as it was with the dialog open.
#include "accounts/due_dates/MFRMModificacionDescripcionVtos.h"
#include "accounts/due_dates/MFRMModificacionFechaVto.h"
#include "accounts/due_dates/MFRMVervtosdeuncomprobante.h"
#include "security/MFRMAutorizaTransaccion.h"
#include "tests/accounts/statement/Resumen.h"
#include "tests/support/Estacion.h"

namespace {

using accounts::MFRMModificacionFechaVto;
using db::Value;
using resumentest::dia;
using resumentest::Movimiento;
using ui::MsgResult;

// One text serves both limits, so a test that expects it does not learn which side was exceeded;
// the date typed decides that.
constexpr const char* kFueraDeLimites =
    "La fecha no puede ser menor que la de la cuota anterior ni mayor que la de la cuota posterior";

// Holds one voucher with three instalments and at most one open dialog. The tests queue the
// messages they expect, open an instalment with abrirCuota(), type and save with grabar(), and
// then read the result through the admin connection.
class ModificacionFechaVto : public resumentest::Resumen {
  protected:
    void SetUp() override {
        Resumen::SetUp();
        // A skip raised in the base SetUp only returns from that function, so it has to be tested
        // here before any row is added.
        if (IsSkipped()) return;
        int cuota = 0;
        // Instalments 1 to 3 fall due on 10/03, 10/04 and 10/05/2024, for 100 pesos and 1 dollar
        // each. The limits tried below and the totals 300 and 3 come from these numbers.
        for (int mes : {3, 4, 5}) {
            Movimiento m;
            m.fechaCbte = dia(1, 3, 2024);
            m.cuota = static_cast<std::int16_t>(++cuota);
            m.fechaDeuda = dia(10, mes, 2024);
            m.importe = "100";
            m.importeMoneda = "1";
            mov(m);
        }
        // The dialog learns which voucher it works on from the session and receives only the
        // instalment number directly, so these values must match the movements added above.
        s().GLO_TipoComprobante = "FC";
        s().GLO_CodigoComprobante = "FAC";
        s().GLO_LetraComprobante = "A";
        s().GLO_SucursalComprobante = 1;
        s().GLO_NumeroComprobante = 1;
        s().GLO_FechaComprobante = dia(1, 3, 2024);
        s().GLO_UenCuentaComprobante = 1;
        s().GLO_CodigoCuentaComprobante = 10;
        s().GLO_Modo = "M";
    }
    void TearDown() override {
        // The form was built on the session, so it is unloaded and destroyed before the base class
        // tears down. It is null when the test was skipped or never opened one.
        if (d_) d_->unload();
        d_.reset();
        Resumen::TearDown();
    }
    // Opening an instalment destroys the dialog before it, so a reference returned by an earlier
    // call must not be used afterwards.
    MFRMModificacionFechaVto& abrirCuota(std::int16_t cuota) {
        if (d_) d_->unload();
        d_ = std::make_unique<MFRMModificacionFechaVto>(s());
        d_->PrimeraActivacion = true;
        d_->LOC_ClaveCuotaComprobante = cuota;
        d_->show();
        return *d_;
    }
    // Types the date and saves: true when the dialog closed.
    bool grabar(const std::string& fecha) {
        // A refused save leaves the dialog on screen, so its visibility is the result; any message
        // the save shows has to be queued before this call.
        d_->FPDTFecha.setText(fecha);
        d_->clickControl(d_->SCMDGrabar);
        return !d_->isVisible();
    }
    // Looks the row up by instalment number alone, which is enough while a single voucher uses
    // that number.
    db::DateTime vencimiento(int cuota) {
        return admin->scalar("SELECT DEU_FECHADEUDA FROM IECTASCTES WHERE DEU_CUOTA = ?", {Value(cuota)})
            .toDate()
            .dateOnly();
    }
    int auditorias() {
        return admin->scalar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_TABLA = 'IECTASCTES'").toInt32();
    }
    std::unique_ptr<MFRMModificacionFechaVto> d_;
};
ORV_ON_BOTH_ENGINES(ModificacionFechaVto);

TEST_P(ModificacionFechaVto, AnInstalmentMovesBetweenItsNeighboursBothIncluded) {
    MFRMModificacionFechaVto& f = abrirCuota(2);
    EXPECT_EQ(f.FPDTFechadeuda.text(), "10/04/2024");
    EXPECT_EQ(f.FTXTCodigoComprobante.text(), "FAC");
    // One day outside each neighbour: the day before 10/03 and the day after 10/05. The
    // neighbours' own dates are accepted further down.
    for (const char* fuera : {"09/03/2024", "11/05/2024"}) {
        host_.expectMessage(kFueraDeLimites, MsgResult::OK, "Atención");
        EXPECT_FALSE(grabar(fuera)) << fuera;
    }
    // The order of the checks shows here. 31/01 is also before the voucher (01/03) and before the
    // previous instalment, yet the closed period is what gets told; 29/02 breaks the last two
    // rules and is told as earlier than the voucher.
    host_.expectMessage("La fecha no puede corresponder a un período cerrado de cuentas corrientes",
                        MsgResult::OK);
    EXPECT_FALSE(grabar("31/01/2024"));
    host_.expectMessage("La fecha no puede ser anterior a la del comprobante", MsgResult::OK);
    EXPECT_FALSE(grabar("29/02/2024"));
    EXPECT_TRUE(grabar("10/05/2024"));
    EXPECT_EQ(vencimiento(2), dia(10, 5, 2024));
    // The successful save closed the dialog, so the instalment is opened again, now with 10/05
    // stored.
    abrirCuota(2);
    EXPECT_TRUE(grabar("10/03/2024"));
    EXPECT_EQ(vencimiento(2), dia(10, 3, 2024));
    EXPECT_EQ(auditorias(), 2);
    // Two rows match, so the order makes the result definite: the texts are compared as
    // characters, and the one ending in 10/05/2024 sorts highest.
    EXPECT_EQ(admin
                  ->scalar("SELECT AUD_INFORMACION FROM AUDITORIA WHERE AUD_TABLA = 'IECTASCTES' ORDER BY "
                           "AUD_INFORMACION DESC")
                  .toText(),
              "Cambio fecha de FAC A 1-1/2: 10/05/2024");

    MFRMModificacionFechaVto& ultima = abrirCuota(3);
    // With no later instalment to limit it, the upper bound is a fixed date, itself accepted.
    EXPECT_EQ(ultima.LimiteSuperior(), dia(31, 12, 2100));
    EXPECT_TRUE(grabar("31/12/2100"));
    EXPECT_EQ(vencimiento(3), dia(31, 12, 2100));
}

TEST_P(ModificacionFechaVto, ATreasuryDocumentsMovementCannotMove) {
    admin->execute("UPDATE IECTASCTES SET DEU_CARATULA = 12 WHERE DEU_CUOTA = 2");
    // Queued before the dialog opens, because the refusal comes while it is being shown and not
    // when saving.
    host_.expectMessage(
        "Imposible modificar la fecha de vencimiento de este movimiento\r\nEl comprobante afecta a caja",
        MsgResult::OK, "Atención");
    MFRMModificacionFechaVto& f = abrirCuota(2);
    EXPECT_FALSE(f.isVisible());
}

TEST_P(ModificacionFechaVto, AnExpiredWithholdingNeedsASupervisorAndIsAuditedToo) {
    admin->execute(
        "INSERT INTO IETIPOSENTRETEN (PRR_TIPOCONCTACTE, PRR_CONCEPTOCTACTE, PRR_CLAVEMOVIMIENTO, "
        "PRR_FECHAVENCIMIENTO, PRR_TIPCOMRETENCION, PRR_CODCOMRETENCION) VALUES ('FC', 'FAC', "
        "'FCFAC  A0001000000010100001020240301', '2024-03-01', 'RI', 'RG830')");
    // Refused first, then authorised. The refusal must leave the dialog hidden and write no audit
    // row, or the count of two below would not hold.
    for (bool autoriza : {false, true}) {
        host_.expectMessage(
            "Se está intentando modificar la Fecha de Vencimiento de un comprobante que tiene al "
            "menos una Retención/Percepción vencida\r\nRI-RG830 (01/03/2024)",
            MsgResult::OK, "Advertencia");
        // Plays the supervisor: it leaves the user's name in the form and the answer in the
        // session before hiding it, since the opening of the dialog goes on from there.
        host_.onModal("MFRMAutorizaTransaccion", [&, autoriza](ui::Form& d) {
            EXPECT_EQ(d.caption(), "Autoriza modif.fecha c/impuestos vencidos");
            static_cast<permisos::MFRMAutorizaTransaccion&>(d).UsuarioQueAutorizo = autoriza ? "JEFE" : "";
            s().GLO_Respuesta = Value(autoriza);
            d.hide();
        });
        MFRMModificacionFechaVto& f = abrirCuota(1);
        EXPECT_EQ(f.isVisible(), autoriza);
    }
    // The first instalment has no earlier neighbour, so a date before its own 10/03 is valid as
    // long as it is not before the voucher's 01/03. The two audit rows are the change and the
    // authorisation.
    EXPECT_TRUE(grabar("05/03/2024"));
    EXPECT_EQ(auditorias(), 2);
    EXPECT_EQ(
        admin
            ->scalar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_INFORMACION = 'JEFE autorizó cambio fecha de "
                     "FAC A 1-1/1'")
            .toInt32(),
        1);
    // Instalments from 2 on are never checked for withholdings.
    abrirCuota(2);
    // The expired withholding is still stored, but no warning or supervisor was queued for this
    // opening.
    EXPECT_TRUE(d_->isVisible());
}

TEST_P(ModificacionFechaVto, AFailingProcedureOrAuditRowLeavesTheInstalmentAndTheDialog) {
    abrirCuota(2);
    // The instalment gone underneath: the procedure finds nothing and the save fails.
    admin->execute("UPDATE IECTASCTES SET DEU_CUOTA = 9 WHERE DEU_CUOTA = 2");
    host_.expectMessage("", MsgResult::OK);
    EXPECT_FALSE(grabar("20/04/2024"));
    EXPECT_EQ(d_->FPDTFecha.text(), "20/04/2024") << "the date typed stays";
    // The row is put back so that the second attempt gets past the procedure and fails at the
    // audit row instead.
    admin->execute("UPDATE IECTASCTES SET DEU_CUOTA = 2 WHERE DEU_CUOTA = 9");
    admin->execute("DROP TABLE AUDITORIA");
    host_.expectMessage("", MsgResult::OK);
    EXPECT_FALSE(grabar("20/04/2024"));
    EXPECT_EQ(vencimiento(2), dia(10, 4, 2024)) << "rolled back with its audit row";
    EXPECT_TRUE(d_->isVisible());
}

TEST_P(ModificacionFechaVto, TheVouchersDueDatesListEveryInstalmentWithTotals) {
    accounts::MFRMVervtosdeuncomprobante v(s());
    v.PrimeraActivacion = true;
    // Given before show(). The caption expected below keeps the suffix's leading spaces.
    v.AsignarPropiedad("SufijoCaption", Value("   FAC-A 0001-00000001"));
    v.show();
    EXPECT_EQ(v.caption(), "Vtos. del Cbte :     FAC-A 0001-00000001");
    // Fatal on purpose: the cell read next needs the rows to be there.
    ASSERT_EQ(v.FSPRVencimientos.maxRows(), 3);
    EXPECT_EQ(v.FSPRVencimientos.text(2, 2), "10/04/2024");
    EXPECT_EQ(v.FPDSTotalpesos.value(), "300");
    EXPECT_EQ(v.FPDSTotaldolares.value(), "3");
    v.unload();
}

// The saves that wait for the company file, which only a SQLite company has.
class ModificacionFechaVtoEnArchivo : public ModificacionFechaVto {};
ORV_ON_SQLITE(ModificacionFechaVtoEnArchivo);

// SQLite: another station's save keeps the file. Answered "Cancelar", the lock box is followed by the
// refusal every save tells, not the engine's words; the instalment stays and the dialog keeps the date.
TEST_P(ModificacionFechaVtoEnArchivo, ASaveKeptWaitingAndCancelledIsToldInTheProgramsWords) {
    abrirCuota(2);
    // A second connection holds a save transaction open, so the dialog's own save finds the file
    // taken.
    auto otra = base->open();
    otra->begin(db::TransactionMode::Save);
    host_.expectMessage("El Recurso se encuentra momentáneamente Bloqueado por la Red", MsgResult::Cancel,
                        prueba::kCajaBloqueo);
    host_.expectMessage(ui::MsgIcon::Exclamation,
                        "Otra estación u otro programa tiene tomado un registro que esta grabación "
                        "necesita\r\nNo se grabó nada. Reintente cuando termine.",
                        MsgResult::OK, prueba::kCajaBloqueo);
    // Counted just before the save, so the two boxes, the lock's and the refusal, are exactly
    // those it showed.
    const std::size_t antes = host_.messages().size();
    EXPECT_FALSE(grabar("20/04/2024"));
    EXPECT_EQ(host_.pendingAnswers(), 0u);
    EXPECT_EQ(host_.messages().size(), antes + 2);
    // The other station lets go before the stored date and the audit rows are read.
    otra->rollback();
    EXPECT_EQ(vencimiento(2), dia(10, 4, 2024));
    EXPECT_EQ(auditorias(), 0);
    EXPECT_EQ(d_->FPDTFecha.text(), "20/04/2024");
}

// The same for a new description of the instalment: the dialog stays with the text typed.
TEST_P(ModificacionFechaVtoEnArchivo, ADescriptionSaveKeptWaitingAndCancelledIsToldInTheProgramsWords) {
    accounts::MFRMModificacionDescripcionVtos d(s());
    d.PrimeraActivacion = true;
    d.LOC_Cuota = 2;
    d.MLBLDescripcion.setCaption("Flete");
    d.show();
    d.FTXTDescripcion.setText("Flete Rosario");
    auto otra = base->open();
    otra->begin(db::TransactionMode::Save);
    host_.expectMessage("El Recurso se encuentra momentáneamente Bloqueado por la Red", MsgResult::Cancel,
                        prueba::kCajaBloqueo);
    host_.expectMessage(ui::MsgIcon::Exclamation,
                        "Otra estación u otro programa tiene tomado un registro que esta grabación "
                        "necesita\r\nNo se grabó nada. Reintente cuando termine.",
                        MsgResult::OK, prueba::kCajaBloqueo);
    const std::size_t antes = host_.messages().size();
    d.clickControl(d.SCMDGrabar);
    EXPECT_EQ(host_.pendingAnswers(), 0u);
    EXPECT_EQ(host_.messages().size(), antes + 2);
    otra->rollback();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.FTXTDescripcion.text(), "Flete Rosario");
    // The answer left in the session is false, so whoever opened the dialog can tell that nothing
    // was changed.
    EXPECT_EQ(s().GLO_Respuesta, Value(false));
    // This form is local to the test and TearDown() only looks after d_, so it is unloaded here.
    d.unload();
}

}  // namespace
