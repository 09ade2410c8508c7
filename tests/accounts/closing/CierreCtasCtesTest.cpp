// The current-account closing headless on both engines: the periods it proposes, the closing's one
// transaction (parameters, closings row, audit row) and its refusals, the manual reopening with a
// supervisor's authorisation and its restoring, and the mailing reset over the label master.
#include "accounts/closing/MFRMCierreCtasCtes.h"
#include "accounts/labels/MaestroEtiquetas.h"
#include "data/Grabacion.h"
#include "platform/db/Catalogue.h"
#include "security/MFRMAutorizaTransaccion.h"
#include "tests/accounts/Catalogos.h"

namespace {

using accounts::MFRMCierreCtasCtes;
using db::Value;
using ui::MsgResult;

// Runs the closing form against seeded parameters and closings rows, then reads the tables back
// through a separate admin connection. A closing goes from the chosen kind (list index 0 for the
// branches, 1 for central) through a confirmation to one save that covers the parameters, the
// closings row and the audit row. Two parameter dates steer the form: while they are equal it
// works normally, and when the current accounts' date differs from the accounting one it opens as
// a manual closing. Expected messages are queued before the click that raises them. The last
// fixture adds accounts and labels for the mailing reset.
constexpr int kF12 = 123, kShift = 1;

class CierreCtasCtes : public cuentastest::Catalogos {
  protected:
    // Starts with both parameter dates at 31/12/2023, the branches (UEN 0) closed to 30/11/2023
    // and central (UEN 1) to 31/12/2023. Central's newer row goes in before its older one, so
    // taking the last row inserted would give 11/2023 instead of 12/2023.
    void SetUp() override {
        Catalogos::SetUp();
        if (IsSkipped()) return;
        admin->execute(
            "INSERT INTO PARAMETROSGRALES (PAR_REGISTRO, PAR_UNIDAD, PAR_CIERRECTASCTES, "
            "PAR_CIERRECONTABILIDAD) "
            "VALUES (1, 'C', '2023-12-31', '2023-12-31')");
        cierre(0, "2023-12-04", "2023-11-30");
        cierre(1, "2024-01-05", "2023-12-31");
        cierre(1, "2023-12-04", "2023-11-30");
    }
    // The form is unloaded and destroyed while the session it was built on still exists; a test
    // that did not open one leaves f_ null, hence the check.
    void TearDown() override {
        if (f_) f_->unload();
        f_.reset();
        Catalogos::TearDown();
    }
    // hecho is the day the closing was made and cerrado the date it closes to. The day made drives
    // the rule of one closing a day, the other date drives the next period proposed.
    void cierre(std::int16_t uen, const char* hecho, const char* cerrado) {
        admin->execute(
            "INSERT INTO IECIERRESIVA (CIV_ENTIDAD, CIV_CODIGOUEN, CIV_FECHACIERRE, CIV_FECHACIERREENTIDAD) "
            "VALUES ('C', ?, ?, ?)",
            {Value(uen), Value(std::string(hecho)), Value(std::string(cerrado))});
    }
    // Unloads the previous form first, since the assignment builds the new one before it destroys
    // the old. References from an earlier call are dead afterwards, so tests take a new one each
    // time.
    MFRMCierreCtasCtes& abrir() {
        if (f_) f_->unload();
        f_ = std::make_unique<MFRMCierreCtasCtes>(s());
        f_->PrimeraActivacion = true;
        f_->show();
        return *f_;
    }
    // The kind chosen, the closing confirmed (or not).
    void cerrar(MFRMCierreCtasCtes& f, int tipo, MsgResult confirma = MsgResult::Yes) {
        if (tipo >= 0) f.MDBCCierrede.setListIndex(tipo);
        host_.expectMessage("Desea concretar definitivamente el cierre ", confirma, "Atención");
        f.clickControl(f.SCMDEfectuarcierre);
    }
    // Reads the single parameter row; a null date gives an empty string.
    std::string parametro(const char* columna) {
        const Value v = admin->scalar(std::string("SELECT ") + columna + " FROM PARAMETROSGRALES");
        return v.isNull() ? "" : v.toDate().ddmmyyyy();
    }
    // "uen|day|closed" of each closings row, newest first.
    std::vector<std::string> cierres() {
        std::vector<std::string> out;
        db::RecordSet rs = admin->query(
            "SELECT CIV_CODIGOUEN, CIV_FECHACIERRE, CIV_FECHACIERREENTIDAD, TRA_OPERACION, TRA_SUCURSAL FROM "
            "IECIERRESIVA WHERE CIV_ENTIDAD = 'C' ORDER BY CIV_FECHACIERRE DESC, CIV_CODIGOUEN");
        for (; !rs.eof(); rs.moveNext())
            out.push_back(rs[0].toText() + "|" + rs[1].toDate().ddmmyyyy() + "|" + rs[2].toDate().ddmmyyyy() +
                          "|" + rs[3].toText() + rs[4].toText());
        return out;
    }
    // The supervisor's dialog answering for JEFE, or refusing.
    void autorizacion(bool autoriza) {
        host_.onModal("MFRMAutorizaTransaccion", [this, autoriza](ui::Form& d) {
            EXPECT_EQ(d.caption(), "Autoriza apertura cuenta corriente");
            static_cast<permisos::MFRMAutorizaTransaccion&>(d).UsuarioQueAutorizo = autoriza ? "JEFE" : "";
            s().GLO_Respuesta = Value(autoriza);
            d.hide();
        });
    }
    // Shift+F12 is the way into the manual closing; the focus is put on the list of kinds first so
    // the key has a control to arrive at.
    void reabrir(MFRMCierreCtasCtes& f) {
        f.requestFocus(f.MDBCCierrede);
        f.pressKey(kF12, kShift);
    }

    // A failing step anywhere in the closing rolls all of it back; the form stays as the user left it.
    void cierreFallido(const char* procedimiento) {
        fallaProcedimiento(procedimiento);
        MFRMCierreCtasCtes& f = abrir();
        f.MDBCCierrede.setListIndex(1);
        host_.expectMessage("Desea concretar definitivamente el cierre ", MsgResult::Yes);
        host_.expectMessage("Ha Ocurrido un Error al Intentar Grabar en:", MsgResult::OK);
        host_.expectMessage("No se ha conseguido realizar el cierre de cuentas corrientes\r(", MsgResult::OK,
                            "Atención");
        f.clickControl(f.SCMDEfectuarcierre);
        const ui::MessageBox& caja = *host_.lastMessage();
        // The cause may stand in the text or in the detail of the box, so both are searched
        // together.
        EXPECT_NE((caja.text + caja.detail).find("falla de prueba"), std::string::npos) << caja.text;
        EXPECT_EQ(caja.icon, ui::MsgIcon::Critical);
        EXPECT_EQ(parametro("PAR_CIERRECTASCTES"), "31/12/2023");
        EXPECT_EQ(parametro("PAR_CIERRECONTABILIDAD"), "31/12/2023");
        // The three seeded rows and no fourth.
        EXPECT_EQ(cierres().size(), 3u);
        EXPECT_TRUE(auditoria("CIERRE CTACTE").empty());
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.MDBCCierrede.listIndex(), 1);
        EXPECT_EQ(f.FMSKCerraralCentral.text(), "01/2024");
    }

    std::unique_ptr<MFRMCierreCtasCtes> f_;
};
ORV_ON_BOTH_ENGINES(CierreCtasCtes);

// Both functions are static and work on the text alone, so this test needs no engine. The cases
// cover the turn of the year, February with and without a leap day (29/02/2024, 28/02/2023), and
// month 13, an empty text and a letter, which give an empty period and an invalid date.
TEST(CierreCtasCtesPeriodos, TheNextPeriodAndItsLastDay) {
    const struct {
        const char* periodo;
        const char* siguiente;
        const char* ultimoDia;
    } casos[] = {{"122023", "012024", "31/12/2023"},
                 {"012024", "022024", "31/01/2024"},
                 {"022024", "032024", "29/02/2024"},
                 {"022023", "032023", "28/02/2023"},
                 {"132024", "", ""},
                 {"", "", ""},
                 {"1A2024", "", ""}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.periodo);
        EXPECT_EQ(MFRMCierreCtasCtes::SiguientePeriodo(c.periodo), c.siguiente);
        const db::DateTime d = MFRMCierreCtasCtes::FechaCierrePeriodo(c.periodo);
        EXPECT_EQ(d.valid() ? d.ddmmyyyy() : "", c.ultimoDia);
    }
}

TEST_P(CierreCtasCtes, EachKindProposesTheMonthAfterItsLastClosingAndLocksTheOther) {
    MFRMCierreCtasCtes& f = abrir();
    EXPECT_EQ(f.FMSKCerradoalSucursal.text(), "11/2023");
    EXPECT_EQ(f.FMSKCerradoalCentral.text(), "12/2023") << "the newest closing of the UEN";
    // No kind is chosen on opening, so both frames stay locked until the user picks one.
    EXPECT_EQ(f.MDBCCierrede.listIndex(), -1);
    EXPECT_FALSE(f.SFRMSucursales.enabled());
    EXPECT_FALSE(f.SFRMCentral.enabled());
    EXPECT_FALSE(f.MLBLCierreManual.visible());
    EXPECT_FALSE(f.SCMDRestaurarCierre.visible());

    // Central was last closed to 12/2023, so 01/2024 is proposed; the branches, closed to 11/2023,
    // get 12/2023 below.
    f.MDBCCierrede.setListIndex(1);
    EXPECT_EQ(f.FMSKCerraralCentral.text(), "01/2024") << "December closes to January of the next year";
    EXPECT_TRUE(f.FMSKCerraralCentral.readOnly()) << "outside a manual closing the period is fixed";
    EXPECT_EQ(f.FMSKCerraralSucursal.unFmtText(), "");
    EXPECT_EQ(f.FMSKCerraralSucursal.backColor(), ui::Color{15004891});
    f.MDBCCierrede.setListIndex(0);
    EXPECT_EQ(f.FMSKCerraralSucursal.text(), "12/2023");
    // Switching the kind clears the proposal of the other one, so two periods are not on screen at
    // once.
    EXPECT_EQ(f.FMSKCerraralCentral.unFmtText(), "");
}

TEST_P(CierreCtasCtes, ACentralClosingWritesTheParametersTheClosingRowAndTheAuditRow) {
    MFRMCierreCtasCtes& f = abrir();
    // The message names the last day of the proposed month: 01/2024 becomes 31/01/2024.
    host_.expectMessage("Desea concretar definitivamente el cierre de Central al 31/01/2024..?",
                        MsgResult::Yes, "Atención");
    f.MDBCCierrede.setListIndex(1);
    f.clickControl(f.SCMDEfectuarcierre);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(parametro("PAR_CIERRECTASCTES"), "31/01/2024");
    EXPECT_EQ(parametro("PAR_CIERRECONTABILIDAD"), "31/01/2024");
    // UEN 1, made on the session's day 05/03/2024, closed to 31/01/2024, as an insertion (A) from
    // branch 1. The row is first because its day is the newest.
    EXPECT_EQ(cierres().front(), "1|05/03/2024|31/01/2024|A1");
    // The audit text keeps the date that was replaced, 31/12/2023, in brackets.
    EXPECT_EQ(auditoria("CIERRE CTACTE"),
              (std::vector<std::string>{"M|Cierre CtaCte Cent a 01/2024 (31/12/2023)"}));
}

TEST_P(CierreCtasCtes, OneClosingPerKindAndDayWhileABranchAndACentralClosingShareTheDay) {
    // The first closing is written under UEN 0 and takes the branches from 11/2023 to 12/2023.
    cerrar(abrir(), 0);
    EXPECT_EQ(parametro("PAR_CIERRECTASCTES"), "31/12/2023") << "a branch closing leaves the parameters";
    EXPECT_EQ(cierres().front(), "0|05/03/2024|31/12/2023|A1");
    EXPECT_EQ(auditoria("CIERRE CTACTE"), (std::vector<std::string>{"M|Cierre CtaCte Sucu a 12/2023"}));

    MFRMCierreCtasCtes& f = abrir();
    EXPECT_EQ(f.FMSKCerradoalSucursal.text(), "12/2023");
    // The next month would be proposed, but a row of UEN 0 already carries today's date. The
    // refusal comes instead of the confirmation and returns the focus to the list.
    f.MDBCCierrede.setListIndex(0);
    host_.expectMessage(
        "El día de hoy (05/03/2024) ya ha efectuado un cierre para las sucursales, solo puede hacer uno por "
        "día",
        MsgResult::OK, "Atención");
    f.clickControl(f.SCMDEfectuarcierre);
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.MDBCCierrede.hasFocus());
    EXPECT_EQ(cierres().size(), 4u);

    // The same form, still open after the refusal, can close central: the daily limit looks at the
    // rows of its own kind.
    cerrar(f, 1);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(cierres().size(), 5u);
    host_.expectMessage("ya ha efectuado un cierre para central , solo puede hacer uno por día",
                        MsgResult::OK);
    MFRMCierreCtasCtes& otra = abrir();
    otra.MDBCCierrede.setListIndex(1);
    otra.clickControl(otra.SCMDEfectuarcierre);
    EXPECT_EQ(cierres().size(), 5u);
}

TEST_P(CierreCtasCtes, NoAtTheConfirmationOrNoKindWritesNothing) {
    MFRMCierreCtasCtes& f = abrir();
    // Without a kind the form stops before asking for confirmation, so this is the one message of
    // the first click.
    host_.expectMessage("Debe seleccionar si desea cerrar sucursales o central", MsgResult::OK, "Atención");
    f.clickControl(f.SCMDEfectuarcierre);
    cerrar(f, 1, MsgResult::No);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.FMSKCerraralCentral.text(), "01/2024");
    EXPECT_EQ(parametro("PAR_CIERRECTASCTES"), "31/12/2023");
    EXPECT_EQ(cierres().size(), 3u);
    EXPECT_TRUE(auditoria("CIERRE CTACTE").empty());
}

TEST_P(CierreCtasCtes, AFailedParameterWriteStopsTheClosing) {
    // The parameters are one of the writes of the closing; with them refused, neither the closings
    // row nor the audit row may appear.
    cierreFallido("Nove_ParametrosGrales");
}

TEST_P(CierreCtasCtes, AFailedClosingRowRollsTheParametersBack) {
    // Here the parameters can already have moved to 31/01/2024 inside the transaction, and must
    // read 31/12/2023 again after the rollback.
    cierreFallido("Alta_CierresIVA");
}

TEST_P(CierreCtasCtes, AFailedAuditRowRollsTheWholeClosingBack) {
    // The audit row is needed for the closing to stand: without it the new dates and the closings
    // row are undone too.
    cierreFallido("Alta_Auditoria_NUE");
}

// A closing far from the session date stops every user, whoever it is.
TEST_P(CierreCtasCtes, AnImplausiblePeriodIsRefused) {
    admin->execute("DELETE FROM IECIERRESIVA WHERE CIV_CODIGOUEN = 0");
    cierre(0, "2021-12-04", "2021-11-30");
    for (const char* usuario : {"ANA", "SUPERVISOR"}) {
        s().GLO_Usuario = usuario;
        MFRMCierreCtasCtes& f = abrir();
        f.MDBCCierrede.setListIndex(0);
        host_.expectMessage("Período a cerrar incorrecto", MsgResult::OK, "Atención");
        f.clickControl(f.SCMDEfectuarcierre);
        EXPECT_TRUE(f.isVisible());
    }
    // One branch row was deleted and one inserted, so three is the unchanged count.
    EXPECT_EQ(cierres().size(), 3u);
}

TEST_P(CierreCtasCtes, AManualReopeningNeedsAnAuthorisationAndStopsAtTheAccountingClosing) {
    MFRMCierreCtasCtes& f = abrir();
    // A refused authorisation must leave the form in its normal state, with the list still usable,
    // so that a second attempt can follow on the same form.
    autorizacion(false);
    reabrir(f);
    EXPECT_FALSE(f.CierreManual());
    EXPECT_TRUE(f.MDBCCierrede.enabled());

    autorizacion(true);
    reabrir(f);
    ASSERT_TRUE(f.CierreManual());
    EXPECT_EQ(f.UsuarioAutorizo(), "JEFE");
    // The manual closing applies to central, so the form selects it and locks the list; the
    // period, fixed in a normal closing, becomes editable and takes the focus.
    EXPECT_EQ(f.MDBCCierrede.listIndex(), 1);
    EXPECT_FALSE(f.MDBCCierrede.enabled());
    EXPECT_TRUE(f.MLBLCierreManual.visible());
    EXPECT_TRUE(f.SCMDRestaurarCierre.visible());
    EXPECT_TRUE(f.SFRMCentral.enabled());
    EXPECT_FALSE(f.FMSKCerraralCentral.readOnly());
    EXPECT_TRUE(f.FMSKCerraralCentral.hasFocus());

    // 01/2024 ends on 31/01/2024, later than the accounting closing of 31/12/2023, which is the
    // limit for a manual date.
    f.FMSKCerraralCentral.setUnFmtText("012024");
    host_.expectMessage(
        "El cierre normal de central está hecho al 31/12/2023, por lo tanto no puede abrir más allá de esa "
        "fecha.",
        MsgResult::OK, "Atención");
    f.clickControl(f.SCMDEfectuarcierre);
    f.FMSKCerraralCentral.setUnFmtText("132023");
    host_.expectMessage("Período a cerrar incorrecto", MsgResult::OK, "Atención");
    f.clickControl(f.SCMDEfectuarcierre);
    EXPECT_EQ(parametro("PAR_CIERRECTASCTES"), "31/12/2023");

    // 10/2023 lies before the limit and passes. A No at the warning keeps the form open and in
    // manual mode, so the next click can go on with the same period.
    f.FMSKCerraralCentral.setUnFmtText("102023");
    host_.expectMessage("Usted está a punto de abrir un período manualmente", MsgResult::No, "Atención");
    f.clickControl(f.SCMDEfectuarcierre);
    EXPECT_TRUE(f.isVisible());
    // Two messages follow each other here: this warning, then the usual confirmation that cerrar
    // queues. They must be queued in that order.
    host_.expectMessage("vuelva el cierre al 31/12/2023 mediante el botón <Restaurar Cierre>.",
                        MsgResult::Yes);
    cerrar(f, -1);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(parametro("PAR_CIERRECTASCTES"), "31/10/2023");
    EXPECT_EQ(parametro("PAR_CIERRECONTABILIDAD"), "31/12/2023") << "the accounting closing stays";
    EXPECT_EQ(cierres().size(), 3u) << "a manual closing writes no closings row";
    EXPECT_EQ(auditoria("CIERRE CTACTE"),
              (std::vector<std::string>{"M|Cierre CtaCte Cent a 10/2023 (31/12/2023) Aut.JEFE"}));

    // The two dates differ: the form opens in the manual closing, and the restoring brings the
    // current accounts back to the accounting closing.
    MFRMCierreCtasCtes& g = abrir();
    EXPECT_TRUE(g.CierreManual());
    // This time the form entered the manual closing because 31/10/2023 differs from 31/12/2023,
    // not through the dialog, so there is no authorising user.
    EXPECT_EQ(g.UsuarioAutorizo(), "");
    EXPECT_EQ(g.FMSKCerradoalCentral.text(), "10/2023");
    // The button just fills in 12/2023, the month of the accounting closing, and locks it; the
    // date is written by the closing that follows.
    g.clickControl(g.SCMDRestaurarCierre);
    EXPECT_EQ(g.FMSKCerraralCentral.text(), "12/2023");
    EXPECT_TRUE(g.FMSKCerraralCentral.readOnly());
    EXPECT_FALSE(g.SFRMCentral.enabled());
    cerrar(g, -1);
    EXPECT_EQ(parametro("PAR_CIERRECTASCTES"), "31/12/2023");
    // With both dates equal again the form opens in its normal state.
    EXPECT_FALSE(abrir().CierreManual());
}

// The closing's two procedures on their own, one call a row in order: the normal closing moves both
// dates, the manual one only the current accounts'; a parameter row that is not there answers 1 and
// an empty date 2, writing nothing; a closings row keeps each value in its column.
TEST_P(CierreCtasCtes, TheClosingProceduresAnswerAndStoreEachValueInItsColumn) {
    // Passes the number as a 16-bit value.
    const auto corto = [](int n) { return Value(static_cast<std::int16_t>(n)); };
    // The rows depend on each other, as each starts from the dates the previous one left. The
    // first moves both to 31/01/2024; the second, with a last argument of 0, takes the current
    // accounts back to 31/10/2023 and leaves the accounting date. The expected dates then stay the
    // same to the end, because the refused calls and the closings rows do not touch them.
    const struct {
        const char* procedimiento;
        std::vector<Value> argumentos;
        std::int32_t retorno;
        const char* fechas;  // PAR_CIERRECTASCTES PAR_CIERRECONTABILIDAD after the call
    } casos[] = {
        {"Nove_ParametrosGrales", {corto(1), Value("20240131"), corto(1)}, 0, "31/01/2024 31/01/2024"},
        {"Nove_ParametrosGrales", {corto(1), Value("20231031"), corto(0)}, 0, "31/10/2023 31/01/2024"},
        {"Nove_ParametrosGrales", {corto(2), Value("20240229"), corto(1)}, 1, "31/10/2023 31/01/2024"},
        {"Nove_ParametrosGrales", {corto(1), Value(""), corto(1)}, 2, "31/10/2023 31/01/2024"},
        {"Alta_CierresIVA",
         {Value("C"), corto(7), Value(""), Value("202401"), Value("202402"), Value("20240131"), Value("A"),
          corto(3)},
         2,
         "31/10/2023 31/01/2024"},
        {"Alta_CierresIVA",
         {Value("C"), corto(7), Value("20240305"), Value("202401"), Value("202402"), Value("20240131"),
          Value("M"), corto(3)},
         0,
         "31/10/2023 31/01/2024"},
    };
    for (const auto& k : casos) {
        // The second argument tells apart the calls that share a procedure name.
        SCOPED_TRACE(k.procedimiento + std::string(" ") + k.argumentos[1].toText());
        EXPECT_EQ(db::Catalogue::global().call(*admin, k.procedimiento, k.argumentos).returnValue.toInt32(),
                  k.retorno);
        EXPECT_EQ(parametro("PAR_CIERRECTASCTES") + " " + parametro("PAR_CIERRECONTABILIDAD"), k.fechas);
    }
    // UEN 7 is not among the seeded closings, so what this finds was written by the calls above.
    db::RecordSet rs = admin->query(
        "SELECT CIV_ENTIDAD, CIV_CODIGOUEN, CIV_FECHACIERRE, CIV_ANIOMESVENTAS, CIV_ANIOMESCOMPRAS, "
        "CIV_FECHACIERREENTIDAD, TRA_OPERACION, TRA_SUCURSAL FROM IECIERRESIVA WHERE CIV_CODIGOUEN = 7");
    ASSERT_FALSE(rs.eof());
    // Each column was given a different value, with 202401 for sales and 202402 for purchases, so
    // two swapped columns would show.
    EXPECT_EQ(rs[0].toText() + "|" + rs[1].toText() + "|" + rs[2].toDate().ddmmyyyy() + "|" + rs[3].toText() +
                  "|" + rs[4].toText() + "|" + rs[5].toDate().ddmmyyyy() + "|" + rs[6].toText() + "|" +
                  rs[7].toText(),
              "C|7|05/03/2024|202401|202402|31/01/2024|M|3");
    rs.moveNext();
    EXPECT_TRUE(rs.eof()) << "the call without its day wrote nothing";
}

class MailingCierre : public CierreCtasCtes {
  protected:
    // Accounts are 1-10, 1-20 and 7-30; labels are 1-10, 1-99 and 7-30. Both number three, so
    // comparing the counts would miss that 1-20 has no label. The labels start with all three
    // marks set, so a cleared one can be seen.
    void SetUp() override {
        CierreCtasCtes::SetUp();
        if (IsSkipped()) return;
        cuenta(1, 10, "Agro Norte S.A.");
        cuenta(1, 20, "Martínez, Juan");
        cuenta(7, 30, "Zeta S.A.");
        // As many labels as accounts, but one of them of an account that is gone.
        for (auto [uen, codigo] : {std::pair{1, 10}, std::pair{1, 99}, std::pair{7, 30}})
            admin->execute(
                "INSERT INTO MAESTROETIQUETAS (MET_CODIGOUEN, MET_CODIGO, MET_MARCATRABAJO, "
                "MET_MARCAPERSONALIZADA, MET_MARCARESUMEN) VALUES (?, ?, 1, 1, 1)",
                {Value(static_cast<std::int16_t>(uen)), Value(static_cast<std::int32_t>(codigo))});
    }
    // "uen-account:working,personalised,statement" of every label.
    std::vector<std::string> etiquetas() {
        std::vector<std::string> out;
        db::RecordSet rs = admin->query(
            "SELECT MET_CODIGOUEN, MET_CODIGO, MET_MARCATRABAJO, MET_MARCAPERSONALIZADA, MET_MARCARESUMEN "
            "FROM "
            "MAESTROETIQUETAS ORDER BY MET_CODIGOUEN, MET_CODIGO");
        for (; !rs.eof(); rs.moveNext())
            out.push_back(rs[0].toText() + "-" + rs[1].toText() + ":" + rs[2].toText() + "," +
                          rs[3].toText() + "," + rs[4].toText());
        return out;
    }
};
ORV_ON_BOTH_ENGINES(MailingCierre);

TEST_P(MailingCierre, TheResetAddsTheMissingLabelsByAccountThenClearsEveryMark) {
    MFRMCierreCtasCtes& f = abrir();
    host_.expectMessage(
        "Está seguro que desea limpiar TODAS las marcas de mailing para resúmenes de cuenta..?",
        MsgResult::No, "Atención");
    f.clickControl(f.SCMDLimpiarMailing);
    // A No stops the completion as well as the clearing: 1-20 still has no label.
    EXPECT_EQ(etiquetas(), (std::vector<std::string>{"1-10:1,1,1", "1-99:1,1,1", "7-30:1,1,1"}));

    host_.expectMessage("Está seguro que desea limpiar", MsgResult::Yes);
    host_.expectMessage(ui::MsgIcon::Information, "Se han limpiado las marcas de mailing", MsgResult::OK);
    f.clickControl(f.SCMDLimpiarMailing);
    // The personalised marking is the user's own selection and stays.
    EXPECT_EQ(etiquetas(),
              (std::vector<std::string>{"1-10:0,1,0", "1-20:0,0,0", "1-99:0,1,0", "7-30:0,1,0"}));
    EXPECT_FALSE(f.MLBLAccion.visible());
    EXPECT_FALSE(f.MPGBAvance.visible());
    EXPECT_EQ(accounts::ContarEtiquetasFaltantes(s()), 0);
}

TEST_P(MailingCierre, AFailedClearingShowsTheErrorAndLeavesEveryLabelAsItWas) {
    const std::vector<std::string> antes = etiquetas();
    // The marking procedure fails, not the completion that comes before it, so a label for 1-20
    // may already have been added inside the transaction when the error arrives.
    fallaProcedimiento("Modi_MaestroEtiquetasRango");
    MFRMCierreCtasCtes& f = abrir();
    host_.expectMessage("Está seguro que desea limpiar", MsgResult::Yes);
    host_.expectMessage("Ha Ocurrido un Error al Intentar Grabar en:", MsgResult::OK);
    f.clickControl(f.SCMDLimpiarMailing);
    EXPECT_EQ(etiquetas(), antes) << "no label added either: the completion rode on the same save";
    EXPECT_FALSE(f.MPGBAvance.visible());
}

// The label routines the label forms share: the completion of one UEN, the marks of a range.
TEST_P(MailingCierre, TheLabelRoutinesCompleteOneUenAndMarkARange) {
    cuenta(7, 40, "Norte Granos");
    // The labels missing are those of 1-20 and 7-40; limited to UEN 7, just 7-40 remains.
    EXPECT_EQ(accounts::ContarEtiquetasFaltantes(s()), 2);
    EXPECT_EQ(accounts::ContarEtiquetasFaltantes(s(), 7), 1);
    {
        // Both routines run inside the caller's transaction, which has to be committed explicitly.
        // The block ends it before the labels are read back through the other connection.
        data::TransaccionGrabacion grabacion(s());
        // Starts at a value that no count can give, so the 1 below must come from the routine.
        std::int32_t agregadas = -1;
        ASSERT_TRUE(accounts::CompletarMaestroEtiquetas(s(), 7, agregadas));
        EXPECT_EQ(agregadas, 1);
        // UEN and account are bounded separately: UEN from 1 to 7 and account from 15 to 35. So
        // 7-30 is cleared, while 1-10 and 1-99 fall outside by their account. Were the pairs
        // compared as one key, 1-99 would lie between 1-15 and 7-35 and lose its marks.
        ASSERT_TRUE(accounts::MarcarEtiquetasRango(s(), 1, 15, 7, 35, false));
        ASSERT_TRUE(grabacion.CommitTrans());
    }
    EXPECT_EQ(etiquetas(),
              (std::vector<std::string>{"1-10:1,1,1", "1-99:1,1,1", "7-30:0,1,0", "7-40:0,0,0"}));
    EXPECT_EQ(accounts::ContarEtiquetasFaltantes(s()), 1) << "account 1-20 is not of UEN 7";
}

}  // namespace
