// The opening balance headless on both engines: the number and the currency amount it sends, the
// limit date with and without the start of the current accounts, a missing rate, a movement with an
// applied amount, and a save whose procedure or audit row fails leaving no movement and the form as
// the user left it.
#include "accounts/opening_balance/MFRMSaldoApertura.h"
#include "tests/accounts/statement/Resumen.h"
#include "tests/support/Estacion.h"

namespace {

using accounts::MFRMSaldoApertura;
using db::Value;
using resumentest::dia;
using resumentest::Movimiento;
using ui::MsgResult;

// Fixture for the opening-balance form. It adds to the base company a voucher type SA with letter
// X, its numbering at branch 1 and one grouping for account 10 of UEN 1. The tests open the form
// with abrirApertura, fill it with completar or point it at a movement stored by saldoExistente,
// click SCMDGrabar and then read the tables through admin.
class SaldoApertura : public resumentest::Resumen {
  protected:
    void SetUp() override {
        Resumen::SetUp();
        // A skip raised in the base SetUp only returns from that function, so it has to be asked
        // for again here before admin is used.
        if (IsSkipped()) return;
        admin->execute(
            "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_LETRA, tcc_denominacion, "
            "TCC_CANTIDADRENGLONES, "
            "TCC_IMPRIME, TCC_CUENTAFISICA, TCC_DOCCONTABLE, TCC_AFECTACION, TCC_LEYENDA, TCC_CLASEMOV, "
            "TCC_COPIAS, "
            "TCC_REPORTE, TCC_CODIGOCTACTE, TCC_MONEDA, TCC_MONEDAIMPRESION) VALUES ('SA', 'SA', 'X', 'Saldo "
            "de "
            "Apertura', 1, 'N', 'CTA', 'SALAP', 'D', '', 9, 1, 'SA', 100, 1, 1)");
        admin->execute(
            "INSERT INTO IETCOMPROBSUC (TCO_TIPO, TCO_SUCURSAL, TCO_LETRA, TCO_NUMEROINICIO, "
            "TCO_NUMEROFINAL, "
            "TCO_ULTIMAGENERACION, TCO_PRENUMERADO, TCO_TIPOTALONARIO, TCO_DOCCONTABLE, TCO_CODIGOFECHA) "
            "VALUES "
            "('SA', 1, 'X', 1, 99999999, '2023-01-01', 0, 0, 0, 0)");
        // Current-account code 100 is the one the first test looks for in DEU_CODIGOCTACTE.
        admin->execute(
            "INSERT INTO AGRUPACIONES (AGP_CODIGO, AGP_DESCRIPCION, AGP_CODIGOCTACTE) VALUES (1, 'General', "
            "100)");
        // Ties grouping 1 to the very account abrirApertura opens (UEN 1, code 10), which gives
        // completar a grouping to select.
        admin->execute(
            "INSERT INTO AGRUPACIONESCUENTA (ACU_CODIGOUEN, ACU_CODIGOMAE, ACU_CODIGOAGP, ACU_DESHABILITADO) "
            "VALUES "
            "(1, 10, 1, 0)");
    }
    // The form is built on the session, so it is unloaded and destroyed before the base takes the
    // session down. f_ is null when the test was skipped.
    void TearDown() override {
        if (f_) f_->unload();
        f_.reset();
        Resumen::TearDown();
    }
    // Opens the form in mode "A" (new), "M" (modify) or "B" (delete). The last two find their
    // movement through the session keys that saldoExistente sets, plus the instalment in cuota.
    // The call destroys the form opened before it, so a reference from an earlier call must not be
    // used afterwards.
    MFRMSaldoApertura& abrirApertura(const std::string& modo, std::int16_t cuota = 0) {
        if (f_) f_->unload();
        s().GLO_Modo = modo;
        f_ = std::make_unique<MFRMSaldoApertura>(s());
        // The account and the instalment have to be in place before show(): the tests read fields,
        // or find the form already closed, as soon as it returns.
        f_->PrimeraActivacion = true;
        f_->LOC_UENCUENTA = 1;
        f_->LOC_CodigoCuenta = 10;
        f_->LOC_ClaveCuotaComprobante = cuota;
        f_->show();
        return *f_;
    }
    // Types a complete credit balance but leaves the voucher date as the form proposed it. The
    // debt date, 15/12/2023, falls before the limit of 31/12/2023.
    void completar(MFRMSaldoApertura& f, const std::string& importe, const std::string& cotizacion) {
        f.FPDTFechadeuda.setText("15/12/2023");
        f.MOPTHaber.setValue(true);
        f.MDBCAgrupaciones.setListIndex(1);
        f.FPDSCotizacionDolar.setText(cotizacion);
        f.FPDSImportevto.setText(importe);
        f.FTXTDescripcion.setText("Saldo inicial");
    }
    // Counts SA movements only, so vouchers of other types do not disturb the expected 0 or 1.
    int movimientos() {
        return admin->scalar("SELECT COUNT(*) FROM IECTASCTES WHERE DEU_TIPOCONCTACTE = 'SA'").toInt32();
    }
    // Stores SA X number 4 for 50, dated 30/11/2023, with pagado as the part already applied, and
    // leaves the session pointing at it.
    void saldoExistente(const std::string& pagado) {
        Movimiento m;
        m.tipo = "SA";
        m.codigo = "SA";
        m.letra = "X";
        m.numero = 4;
        m.fechaCbte = dia(30, 11, 2023);
        m.fechaDeuda = dia(30, 11, 2023);
        m.importe = "50";
        mov(m);
        // There is no WHERE clause: every movement in the table gets this applied amount and rate.
        admin->execute("UPDATE IECTASCTES SET DEU_IMPORTEPAGADO = ?, DEU_CAMBIO = 1",
                       {Value(*db::Currency::parse(pagado))});
        // These six values identify the movement for modes "M" and "B", so this helper runs before
        // abrirApertura.
        s().GLO_TipoComprobante = "SA";
        s().GLO_CodigoComprobante = "SA";
        s().GLO_LetraComprobante = "X";
        s().GLO_SucursalComprobante = 1;
        s().GLO_NumeroComprobante = 4;
        s().GLO_FechaComprobante = dia(30, 11, 2023);
    }
    std::unique_ptr<MFRMSaldoApertura> f_;
    // The session keeps a pointer to this catalogue, and TearDown unloads the form after the test
    // body has ended. A local variable would be gone by then.
    db::Catalogue catalogo_;
};
ORV_ON_BOTH_ENGINES(SaldoApertura);

TEST_P(SaldoApertura, ANewBalanceIsDatedUpToTheDayBeforeTheStartAndCarriesItsCurrencyAmount) {
    MFRMSaldoApertura& f = abrirApertura("A");
    EXPECT_EQ(f.FechaLimite(), dia(31, 12, 2023));
    EXPECT_EQ(f.FPDTFechacomprobante.text(), "31/12/2023");
    EXPECT_EQ(f.FPLISucursalcomprobante.value(), "1");
    completar(f, "100", "3");
    const std::vector<Value> p = f.CargarParametrosApertura();
    // An assertion that stops the test, because the lines below index the vector up to 29.
    ASSERT_EQ(p.size(), 36u);
    // 100 / 3 = 33.3333 once cut to the four decimals of the currency type.
    EXPECT_EQ(p[18], Value(*db::Currency::parse("33.3333"))) << "amount / rate to 4 decimals";
    EXPECT_EQ(p[29], Value("A"));
    EXPECT_EQ(p[14], Value("H"));

    // One day past the limit. The expected box is queued before the click because the form shows
    // it while the click is still running.
    f.FPDTFechacomprobante.setText("01/01/2024");
    host_.expectMessage("La fecha del comprobante debe ser menor o igual a 31/12/2023", MsgResult::OK,
                        "Atención");
    f.clickControl(f.SCMDGrabar);
    EXPECT_EQ(movimientos(), 0);
    // The same form is still open with its values, so correcting the date alone lets the second
    // click save.
    f.FPDTFechacomprobante.setText("31/12/2023");
    f.clickControl(f.SCMDGrabar);
    EXPECT_FALSE(f.isVisible());
    db::RecordSet rs = admin->query("SELECT * FROM IECTASCTES WHERE DEU_TIPOCONCTACTE = 'SA'");
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs["DEU_NUMEROCBANTE"].toInt32(), 1) << "numbered by the procedure";
    EXPECT_EQ(rs["DEU_CODIGOCTACTE"].toInt32(), 100) << "the grouping's current-account code";
    // The voucher date left: the local currency's rate is 1 again.
    EXPECT_EQ(rs["DEU_IMPORTEMONEDA"].toCurrency(), *db::Currency::parse("100"));
    // Two clicks but a single audit row: the refused one left none.
    EXPECT_EQ(admin->scalar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_TABLA = 'IECTASCTES'").toInt32(), 1);
}

TEST_P(SaldoApertura, WithoutTheStartOfTheCurrentAccountsTheLimitIs1900) {
    // The row goes before the form is opened, so the form cannot have read the start date already.
    admin->execute("DELETE FROM IEPARAMETROS");
    MFRMSaldoApertura& f = abrirApertura("A");
    EXPECT_EQ(f.FechaLimite(), dia(1, 1, 1900));
}

TEST_P(SaldoApertura, AMovementWithAnAppliedAmountCanBeNeitherModifiedNorDeleted) {
    // 10 of the 50 are already applied, which is enough to refuse both modes. Each form closes
    // itself during show().
    saldoExistente("10");
    host_.expectMessage("Puede realizar lo mismo dando de alta un nuevo SA con la diferencia", MsgResult::OK,
                        "Advertencia");
    EXPECT_FALSE(abrirApertura("M", 1).isVisible());
    host_.expectMessage(
        "No se puede borrar el registro seleccionado ya que tiene al menos un comprobante aplicado.",
        MsgResult::OK, "Advertencia");
    EXPECT_FALSE(abrirApertura("B", 1).isVisible());
    EXPECT_EQ(movimientos(), 1);

    // With nothing applied the deletion goes through. The session still holds the movement's keys,
    // so saldoExistente is not called again.
    admin->execute("UPDATE IECTASCTES SET DEU_IMPORTEPAGADO = 0");
    MFRMSaldoApertura& b = abrirApertura("B", 1);
    // When deleting, the fields are locked and the save button removes the movement.
    EXPECT_FALSE(b.SFRMGeneral.enabled());
    b.clickControl(b.SCMDGrabar);
    EXPECT_EQ(movimientos(), 0);
}

TEST_P(SaldoApertura, WhenTheAuditRowFailsNoMovementStaysAndTheFormKeepsWhatWasTyped) {
    MFRMSaldoApertura& f = abrirApertura("A");
    completar(f, "100", "1");
    // Dropped once the form is open and filled, so that the failure falls inside the save. The
    // movement and its audit row share a transaction, and losing the second undoes the first.
    admin->execute("DROP TABLE AUDITORIA");
    host_.expectMessage("", MsgResult::OK);
    host_.expectMessage("Error al grabar Auditoria", MsgResult::OK, "Atención");
    f.clickControl(f.SCMDGrabar);
    EXPECT_EQ(movimientos(), 0);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.FTXTDescripcion.text(), "Saldo inicial");
    EXPECT_TRUE(f.Listo());
}

TEST_P(SaldoApertura, ANewBalanceSendsNumberZeroAndAModificationItsStoredNumber) {
    MFRMSaldoApertura& a = abrirApertura("A");
    completar(a, "1000", "3");
    std::vector<Value> p = a.CargarParametrosApertura();
    EXPECT_EQ(p[8].toText(), "0") << "numbered by the procedure";
    EXPECT_EQ(p[18], Value(*db::Currency::parse("333.3333")));
    EXPECT_EQ(p[19], Value(*db::Currency::parse("1000")));

    // Nothing applied, otherwise mode "M" would be refused. Opening it destroys the form behind a,
    // which is not used again.
    saldoExistente("0");
    MFRMSaldoApertura& m = abrirApertura("M", 1);
    p = m.CargarParametrosApertura();
    EXPECT_EQ(p[8].toText(), "4");
    EXPECT_EQ(p[29], Value("M"));
}

TEST_P(SaldoApertura, AMissingRateIsRefusedAndNothingIsWritten) {
    // The currency amount is the amount divided by the rate, so a rate of 0 counts as missing and
    // the save stops before writing.
    MFRMSaldoApertura& f = abrirApertura("A");
    completar(f, "100", "1");
    // Leaving the voucher date proposes the day's rate: the rate is cleared after it.
    f.requestFocus(f.FPDSImportevto);
    f.FPDSCotizacionDolar.setText("0");
    host_.expectMessage("Debe indicar la cotización del dolar", MsgResult::OK, "Atención");
    f.clickControl(f.SCMDGrabar);
    EXPECT_EQ(movimientos(), 0);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.FPDSImportevto.value(), "100");
}

// The procedure writes the movement and then reports a failure: the save undoes it all.
TEST_P(SaldoApertura, AFailingProcedureRollsTheMovementBackAndKeepsWhatWasTyped) {
    catalogo_ = resumentest::catalogoSin({"NOVE_IECTASCTESDIRECTO"});
    // A copy of the procedure is changed, never the global catalogue, which the other tests share.
    db::Procedure nove = *db::Catalogue::global().find("NOVE_IECTASCTESDIRECTO");
    // The capture copies the original body before the assignment replaces it. The real write
    // therefore happens first and only the returned value is altered, so a count of 0 proves a
    // rollback and not a write that never took place.
    nove.body = [cuerpo = nove.body](db::ProcedureCall& c) {
        cuerpo(c);
        c.setReturn(Value("200000099"));
    };
    catalogo_.add(std::move(nove));
    s().Catalogo = &catalogo_;
    MFRMSaldoApertura& f = abrirApertura("A");
    completar(f, "100", "1");
    host_.expectMessage("Error al grabar el vencimiento ", MsgResult::OK, "Atención");
    f.clickControl(f.SCMDGrabar);
    EXPECT_EQ(movimientos(), 0);
    EXPECT_EQ(admin->scalar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_TABLA = 'IECTASCTES'").toInt32(), 0);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.FTXTDescripcion.text(), "Saldo inicial");
    EXPECT_EQ(f.FPDSImportevto.value(), "100");
}

// The saves that wait for the company file, which only a SQLite company has.
class SaldoAperturaEnArchivo : public SaldoApertura {};
// Engines are chosen per fixture class, hence a class of its own: a test on SaldoApertura would
// run on both.
ORV_ON_SQLITE(SaldoAperturaEnArchivo);

// SQLite: another station's save keeps the file. Answered "Cancelar", the lock box is followed by the
// refusal every save tells, not the engine's words; nothing is written and the form keeps what was typed.
TEST_P(SaldoAperturaEnArchivo, ASaveKeptWaitingAndCancelledIsToldInTheProgramsWords) {
    MFRMSaldoApertura& f = abrirApertura("A");
    completar(f, "100", "1");
    auto otra = base->open();
    // A second connection holds the save transaction open, so the form's save finds the file taken
    // and has to wait.
    otra->begin(db::TransactionMode::Save);
    host_.expectMessage("El Recurso se encuentra momentáneamente Bloqueado por la Red", MsgResult::Cancel,
                        prueba::kCajaBloqueo);
    host_.expectMessage(ui::MsgIcon::Exclamation,
                        "Otra estación u otro programa tiene tomado un registro que esta grabación "
                        "necesita\r\nNo se grabó nada. Reintente cuando termine.",
                        MsgResult::OK, prueba::kCajaBloqueo);
    const std::size_t antes = host_.messages().size();
    f.clickControl(f.SCMDGrabar);
    // No answer left over and exactly two new messages: both boxes appeared and no third one
    // followed.
    EXPECT_EQ(host_.pendingAnswers(), 0u);
    EXPECT_EQ(host_.messages().size(), antes + 2);
    otra->rollback();
    EXPECT_EQ(movimientos(), 0);
    EXPECT_EQ(admin->scalar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_TABLA = 'IECTASCTES'").toInt32(), 0);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.FTXTDescripcion.text(), "Saldo inicial");
    EXPECT_EQ(f.FPDSImportevto.value(), "100");
}

}  // namespace
