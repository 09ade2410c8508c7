// The mailing labels headless on both engines: the label master brought in step when the UEN is left
// (missing rows found by key, extra rows of deleted accounts ignored), the grid's orders, the marks
// written at once and the two markings, the print dialog's ranges and its typed listing call, and the
// advanced marking's criteria, rewritten in one transaction.
#include "accounts/labels/MFRMMailing.h"
#include "accounts/labels/MFRMMailingImpresion.h"
#include "accounts/labels/MFRMMailingMarcadoAvanzado.h"
#include "forms/Aperturas.h"
#include "reports/MFRMCrystalReportViewer.h"
#include "tests/accounts/Cuentas.h"
#include "tests/support/Filas.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using accounts::MFRMMailing;
using accounts::MFRMMailingImpresion;
using accounts::MFRMMailingMarcadoAvanzado;
using db::Value;
using ui::MsgResult;
using Lista = std::vector<std::string>;

// The text must be one that parses, such as "1234.50", since the result is dereferenced straight
// away. Amounts go in as decimals and not as floating point, so differences of one cent hold
// exactly.
db::Value importe(const char* texto) {
    return Value(*db::Currency::parse(texto));
}

// Base of the printing and advanced marking fixtures too. It inserts accounts, labels and
// movements straight into the tables, drives the grid as a user would, and reads the marks back
// from the database so that a check does not rest on what the grid shows.
class Mailing : public cuentastest::Cuentas {
  protected:
    void SetUp() override {
        Cuentas::SetUp();
        // A skip raised in the base SetUp returns from that function alone, so it has to be asked
        // for again here before the connection is used.
        if (IsSkipped()) return;
        admin->execute("INSERT INTO PROVINCIAS (PCI_CODIGO, PCI_DESCRIPCION) VALUES (21, 'SANTA FE')");
        // Postal code 4 is the default of cuentaPostal. Code 5 is stored as 26'00, with one quote
        // (doubled in the SQL text), for the postal code criterion to look up.
        admin->execute(
            "INSERT INTO CODIGOPOSTAL (CPT_CODIGO, CPT_DESCRIPCION, CPT_CODIGOOFICIAL, CPT_PROVINCIA) VALUES "
            "(4, 'VENADO TUERTO', '2600', 21), (5, 'RUFINO', '26''00', 21)");
    }
    void TearDown() override {
        // The form is unloaded before the base takes down what it works on. The pointer is null in
        // tests that do not call abrir(), and after a skip, when TearDown still runs.
        if (f_) f_->unload();
        f_.reset();
        Cuentas::TearDown();
    }
    // An account with its address, postal code, credit limit and VAT condition.
    void cuentaPostal(std::int16_t uen, std::int32_t codigo, const std::string& nombre,
                      std::int16_t postal = 4, const char* limite = "0", std::int16_t iva = 1) {
        // Street and number are the same for every account made here, so the grid's address column
        // can be checked as "Belgrano 455".
        prueba::fila(*admin, "MAESTROCUENTAS",
                     {{"MAE_CODIGOUEN", Value(uen)},
                      {"MAE_CODIGO", Value(codigo)},
                      {"MAE_RAZONSOCIAL", Value(nombre)},
                      {"MAE_CALLE", Value("Belgrano")},
                      {"MAE_NUMERO", Value(std::int16_t{455})},
                      {"MAE_CODIGOPOSTAL", Value(postal)},
                      {"MAE_LIMITECREDITO", importe(limite)},
                      {"MAE_SITUACIONIVA", Value(iva)}});
    }
    // The label has three separate marks: the working one, which marcadas() reads, and those kept
    // for the personalised and the statement-issue markings. They default to off, so a test names
    // just the ones it needs.
    void etiqueta(std::int16_t uen, std::int32_t codigo, int trabajo = 0, int personalizada = 0,
                  int resumen = 0) {
        admin->execute(
            "INSERT INTO MAESTROETIQUETAS (MET_CODIGOUEN, MET_CODIGO, MET_MARCATRABAJO, "
            "MET_MARCAPERSONALIZADA, "
            "MET_MARCARESUMEN) VALUES (?, ?, ?, ?, ?)",
            {Value(uen), Value(codigo), Value(static_cast<std::int16_t>(trabajo)),
             Value(static_cast<std::int16_t>(personalizada)), Value(static_cast<std::int16_t>(resumen))});
    }
    // One movement of an account, due on `fecha`.
    void movimiento(std::int16_t uen, std::int32_t codigo, const char* afectacion, const char* monto,
                    const char* fecha) {
        // The voucher number grows with each call, which keeps movements apart although type,
        // letter, branch and instalment are fixed. "D" adds to the account's balance and "H" takes
        // from it: 300 D and 300 H leave zero.
        prueba::fila(*admin, "IECTASCTES",
                     {{"DEU_TIPOENTIDAD", Value(std::int16_t{1})},
                      {"DEU_CODIGOUEN", Value(uen)},
                      {"DEU_CODIGOMAE", Value(codigo)},
                      {"DEU_TIPOCONCTACTE", Value("FC")},
                      {"DEU_CONCEPTOCTACTE", Value("FCA")},
                      {"DEU_LETRACBANTE", Value("A")},
                      {"DEU_PUNTOVENTACBANTE", Value(std::int16_t{1})},
                      {"DEU_NUMEROCBANTE", Value(++numero_)},
                      {"DEU_FECHACBANTE", Value(std::string(fecha))},
                      {"DEU_CUOTA", Value(std::int16_t{1})},
                      {"DEU_FECHADEUDA", Value(std::string(fecha))},
                      {"DEU_AFECTACION", Value(afectacion)},
                      {"DEU_IMPORTELOCAL", importe(monto)}});
    }
    // "uen-account" of every label whose working mark is on, in key order.
    Lista marcadas() {
        // Reads the table and not the grid, so a mark that was shown but not written is missing
        // from the result.
        Lista out;
        for (db::RecordSet rs = admin->query("SELECT MET_CODIGOUEN, MET_CODIGO FROM MAESTROETIQUETAS WHERE "
                                             "MET_MARCATRABAJO = 1 ORDER BY MET_CODIGOUEN, MET_CODIGO");
             !rs.eof(); rs.moveNext())
            out.push_back(rs[0].toText() + "-" + rs[1].toText());
        return out;
    }
    // Lists marked and unmarked labels alike; comparing it before and after a load shows which
    // missing rows were added.
    Lista etiquetas() {
        Lista out;
        for (db::RecordSet rs = admin->query(
                 "SELECT MET_CODIGOUEN, MET_CODIGO FROM MAESTROETIQUETAS ORDER BY MET_CODIGOUEN, MET_CODIGO");
             !rs.eof(); rs.moveNext())
            out.push_back(rs[0].toText() + "-" + rs[1].toText());
        return out;
    }
    MFRMMailing& abrir() {
        // The fixture owns the form; the returned reference holds until TearDown or the next call.
        f_ = std::make_unique<MFRMMailing>(s());
        // Set before show(), so that the form already finds it on when it is activated.
        f_->PrimeraActivacion = true;
        f_->show();
        return *f_;
    }
    // The UEN typed and left for the grid, which loads.
    static void cargar(MFRMMailing& f, const std::string& uen) {
        // The load is set off by the focus leaving the UEN field. Focus must therefore be on it
        // first: after an earlier load it is on the grid, and asking for the grid again would
        // leave nothing.
        f.requestFocus(f.FPLIUen);
        f.FPLIUen.setText(uen);
        f.requestFocus(f.FSPRMaestroCuentas);
    }
    // Grid rows count from 1. The mark column is read by its value, "0" or "1", and the others by
    // the text they show.
    static Lista columna(const MFRMMailing& f, int col) {
        Lista out;
        for (int r = 1; r <= f.FSPRMaestroCuentas.maxRows(); ++r)
            out.push_back(col == MFRMMailing::ColMarca ? f.FSPRMaestroCuentas.value(r, col)
                                                       : f.FSPRMaestroCuentas.text(r, col));
        return out;
    }
    // Asked when accounts have no label row. Yes adds the rows, No leaves the label master as it
    // was.
    static constexpr const char* kPregunta =
        "El maestro de etiquetas difiere del maestro de cuentas corrientes.";

    // Null until abrir() is called.
    std::unique_ptr<MFRMMailing> f_;
    // Incremented before use, so the first voucher of a test is number 1.
    std::int32_t numero_ = 0;
};
ORV_ON_BOTH_ENGINES(Mailing);

// ---- the label master and the grid

TEST_P(Mailing, UenZeroListsAndCompletesEveryUen) {
    // Three UENs with one account apiece, of which just 1-10 has a label: the load must add 7-5
    // and 12-3.
    cuentaPostal(1, 10, "Zeta S.A.");
    cuentaPostal(7, 5, "Medio S.R.L.");
    cuentaPostal(12, 3, "Doce Hnos.");
    etiqueta(1, 10);
    MFRMMailing& f = abrir();
    EXPECT_EQ(f.FPLIUen.text(), "1");
    EXPECT_EQ(f.FTXTNombreuen.text(), "CASA CENTRAL");
    // Answers are queued before the action that asks, because the message comes up and is answered
    // inside cargar().
    host_.expectMessage(kPregunta, MsgResult::Yes, "Atención");
    cargar(f, "0");
    EXPECT_EQ(f.FTXTNombreuen.text(), "Todas las Uen");
    EXPECT_EQ(etiquetas(), (Lista{"1-10", "7-5", "12-3"}));
    // Accounts 10, 5, 3 follow UENs 1, 7, 12: the rows go by UEN first and then by account, or 3
    // would come first.
    EXPECT_EQ(columna(f, MFRMMailing::ColCuenta), (Lista{"10", "5", "3"}));
    EXPECT_EQ(columna(f, MFRMMailing::ColRazonSocial), (Lista{"Zeta S.A.", "Medio S.R.L.", "Doce Hnos."}));
    EXPECT_EQ(f.FSPRMaestroCuentas.text(1, MFRMMailing::ColDomicilio), "Belgrano 455");
    // Put together from three columns: the official code (not the internal 4), the town and the
    // province's description.
    EXPECT_EQ(f.FSPRMaestroCuentas.text(1, MFRMMailing::ColCiudad), "(2600)-VENADO TUERTO SANTA FE");
    EXPECT_TRUE(f.SCMDMarcar.enabled());
    EXPECT_FALSE(f.SCMDMarcadoavanzado.enabled()) << "only with the personalised marking";
}

// Label rows of deleted accounts neither ask for an update nor keep the missing rows out; declining
// the update puts the process UEN back in the field.
TEST_P(Mailing, ExtraLabelsOfDeletedAccountsDoNotHideTheMissingOnes) {
    cuentaPostal(1, 10, "Zeta S.A.");
    cuentaPostal(1, 20, "Alfa S.R.L.");
    etiqueta(1, 10);
    etiqueta(1, 99);  // its account was deleted: as many labels as accounts
    MFRMMailing& f = abrir();
    // Two accounts and two labels: comparing counts would find no difference. The question comes
    // up because account 20 is looked for by its key and is not there.
    host_.expectMessage(kPregunta, MsgResult::No, "Atención");
    cargar(f, "1");
    EXPECT_EQ(etiquetas(), (Lista{"1-10", "1-99"})) << "declined";
    // The process UEN is set to something other than the typed 1, so a 7 in the field can only
    // have come from the session.
    s().GLO_UenProceso = 7;
    host_.expectMessage(kPregunta, MsgResult::No);
    cargar(f, "1");
    EXPECT_EQ(f.FPLIUen.text(), "7");
    EXPECT_EQ(f.activeControl(), &f.FPLIUen);
    host_.expectMessage(kPregunta, MsgResult::Yes);
    cargar(f, "1");
    EXPECT_EQ(etiquetas(), (Lista{"1-10", "1-20", "1-99"}));
    // The orphan label 99 is listed with the others; the load adds rows and deletes none.
    EXPECT_EQ(columna(f, MFRMMailing::ColCuenta), (Lista{"10", "20", "99"}));
    // Complete now, extra row and all: no question when the UEN is left again.
    cargar(f, "1");
    // The three queued answers were used by the three questions above, and the last load, for
    // which none was queued, needed none.
    EXPECT_EQ(host_.pendingAnswers(), 0u);
}

TEST_P(Mailing, TheOrderButtonsReverseTheCurrentOrderAndKeepTheDirection) {
    cuentaPostal(1, 10, "Zeta S.A.");
    cuentaPostal(1, 20, "alfa S.R.L.");
    cuentaPostal(1, 30, "Medio S.A.");
    // Labels for the three accounts exist beforehand, so the load asks nothing.
    for (int c : {10, 20, 30}) etiqueta(1, c);
    MFRMMailing& f = abrir();
    cargar(f, "1");
    EXPECT_EQ(columna(f, MFRMMailing::ColCuenta), (Lista{"10", "20", "30"}));
    // The grid is already in ascending account order, so pressing the button of that same order
    // turns it round.
    f.clickControl(f.SCMDOrdenCuenta);
    EXPECT_TRUE(f.Descendente());
    EXPECT_EQ(columna(f, MFRMMailing::ColCuenta), (Lista{"30", "20", "10"}));
    // Pressing the other button changes the column but keeps the descending direction; pressing it
    // a second time, below, reverses it.
    f.clickControl(f.SCMDOrdenRazonSocial);
    // "alfa" is in lower case to show that case is ignored: by character codes it would come after
    // "Zeta" and head the descending list.
    EXPECT_EQ(columna(f, MFRMMailing::ColRazonSocial), (Lista{"Zeta S.A.", "Medio S.A.", "alfa S.R.L."}))
        << "by name as the users read it, still descending";
    f.clickControl(f.SCMDOrdenRazonSocial);
    EXPECT_EQ(columna(f, MFRMMailing::ColRazonSocial), (Lista{"alfa S.R.L.", "Medio S.A.", "Zeta S.A."}));
    EXPECT_EQ(f.activeControl(), &f.FSPRMaestroCuentas);
}

TEST_P(Mailing, MarkingOneOrAllWritesEachMarkAtOnce) {
    cuentaPostal(1, 10, "Zeta S.A.");
    cuentaPostal(1, 20, "Alfa S.R.L.");
    etiqueta(1, 10);
    etiqueta(1, 20);
    MFRMMailing& f = abrir();
    // With the personalised marking chosen, marks are written without the question that guards the
    // statement-issue marking, so no answer is queued in this test.
    f.MOPTMarcacionPersonalizada.setValue(true);
    cargar(f, "1");
    EXPECT_TRUE(f.SCMDMarcadoavanzado.enabled());
    // Row 2 is account 20. The mark buttons act on the clicked row, while the two buttons for the
    // whole grid need no row.
    f.FSPRMaestroCuentas.userClickCell(2, MFRMMailing::ColCuenta);
    f.clickControl(f.SCMDMarcar);
    EXPECT_EQ(marcadas(), (Lista{"1-20"}));
    // The grid is compared as well as the table: both must change without a new load.
    EXPECT_EQ(columna(f, MFRMMailing::ColMarca), (Lista{"0", "1"}));
    f.clickControl(f.SCMDMarcarTodo);
    EXPECT_EQ(marcadas(), (Lista{"1-10", "1-20"}));
    f.FSPRMaestroCuentas.userClickCell(1, MFRMMailing::ColCuenta);
    f.clickControl(f.SCMDDesmarcar);
    EXPECT_EQ(marcadas(), (Lista{"1-20"}));
    f.clickControl(f.SCMDDesmarcarTodo);
    EXPECT_EQ(marcadas(), Lista{});
    EXPECT_EQ(f.activeControl(), &f.FSPRMaestroCuentas);
}

// A label left by a deleted account cannot be marked: it says so, and the other rows are marked.
TEST_P(Mailing, AMarkThatCannotBeWrittenSaysSoAndTheOthersGoOn) {
    cuentaPostal(1, 10, "Zeta S.A.");
    cuentaPostal(1, 30, "Medio S.A.");
    etiqueta(1, 10);
    etiqueta(1, 20);  // its account was deleted
    etiqueta(1, 30);
    MFRMMailing& f = abrir();
    f.MOPTMarcacionPersonalizada.setValue(true);
    cargar(f, "1");
    // One message is queued for three rows, since just the label of account 20 fails; the loop
    // must go on to account 30 after it.
    host_.expectMessage(ui::MsgIcon::Exclamation, "No se pudo marcar la cuenta", MsgResult::OK, "Atención");
    f.clickControl(f.SCMDMarcarTodo);
    EXPECT_EQ(marcadas(), (Lista{"1-10", "1-30"}));
    // Row 2 shows a mark that the table does not have, as the comparison with the line above makes
    // plain: the grid is not put back after a failed write.
    EXPECT_EQ(columna(f, MFRMMailing::ColMarca), (Lista{"1", "1", "1"})) << "until the next load";
}

// The first change of the statement-issue marking asks, says how to go back and marks the caption;
// choosing that marking again restores the issue's marks and the caption. The personalised marking
// keeps the user's own marks across the switches.
TEST_P(Mailing, ChangingTheStatementIssueMarkingAsksOnceAndCanBeUndone) {
    cuentaPostal(1, 10, "Zeta S.A.");
    cuentaPostal(1, 20, "Alfa S.R.L.");
    // Account 10 carries the working and the statement-issue marks, account 20 the personalised
    // one. The two markings thus pick different accounts, and a switch between them shows in
    // marcadas().
    etiqueta(1, 10, 1, 0, 1);
    etiqueta(1, 20, 0, 1, 0);
    admin->execute("UPDATE MAESTROETIQUETAS SET MET_MARCACION = 'R'");
    MFRMMailing& f = abrir();
    EXPECT_TRUE(f.MOPTMarcacionporResumen.value());
    f.clickControl(f.MOPTMarcacionporResumen);
    cargar(f, "1");
    f.FSPRMaestroCuentas.userClickCell(2, MFRMMailing::ColCuenta);
    host_.expectMessage("Las cuentas seleccionadas coinciden con la última secuencia", MsgResult::No,
                        "Atención");
    // Answering No must stop the write: row 2, account 20, stays unmarked.
    f.clickControl(f.SCMDMarcar);
    EXPECT_EQ(marcadas(), (Lista{"1-10"})) << "declined";
    host_.expectMessage("Las cuentas seleccionadas coinciden con la última secuencia", MsgResult::Yes);
    // Queued after the question because it appears after the Yes, as a notice that needs just an
    // OK.
    host_.expectMessage(
        ui::MsgIcon::Information,
        "Cuando desee volver a la situación original haga click en la opción que figura en la "
        "parte superior derecha de esta pantalla",
        MsgResult::OK, "Atención");
    f.clickControl(f.SCMDMarcar);
    EXPECT_EQ(marcadas(), (Lista{"1-10", "1-20"}));
    EXPECT_EQ(f.MOPTMarcacionporResumen.caption(),
              std::string(MFRMMailing::kCaptionResumen) +
                  " (versión original modificada recientemente en esta grilla)");
    f.FSPRMaestroCuentas.userClickCell(1, MFRMMailing::ColCuenta);
    // No answer is queued for this click: the change was already accepted, and the caption already
    // says so.
    f.clickControl(f.SCMDDesmarcar);  // asked once only
    EXPECT_EQ(marcadas(), (Lista{"1-20"}));

    // Choosing the marking anew overwrites the working marks with the issue's stored ones, so
    // 1-20, the user's change, gives way to 1-10.
    f.clickControl(f.MOPTMarcacionporResumen);
    EXPECT_EQ(f.MOPTMarcacionporResumen.caption(), MFRMMailing::kCaptionResumen);
    EXPECT_EQ(marcadas(), (Lista{"1-10"})) << "the issue's own marks";
    EXPECT_EQ(columna(f, MFRMMailing::ColMarca), (Lista{"1", "0"}));

    f.clickControl(f.MOPTMarcacionPersonalizada);
    // The changes made under the statement-issue marking did not touch the personalised marks,
    // which are still those inserted at the start.
    EXPECT_EQ(marcadas(), (Lista{"1-20"}));
    f.FSPRMaestroCuentas.userClickCell(1, MFRMMailing::ColCuenta);
    // Marked while the personalised marking is chosen, so it has to be stored with that marking as
    // well; a working mark alone would be lost when the next click brings in the issue's marks.
    f.clickControl(f.SCMDMarcar);
    f.clickControl(f.MOPTMarcacionporResumen);
    f.clickControl(f.MOPTMarcacionPersonalizada);
    EXPECT_EQ(marcadas(), (Lista{"1-10", "1-20"})) << "the personalised marks survive a look at the other";
}

// The main menu opens it by name: the session's UEN, the statement-issue marking chosen.
TEST_P(Mailing, TheMenuOpensItByName) {
    // The handler plays the user while the form is modal and must be in place before the form
    // opens. It ends with the exit button so that the modal call can return.
    host_.onModal("MFRMMailing", [](ui::Form& form) {
        auto& f = static_cast<MFRMMailing&>(form);
        EXPECT_EQ(f.FTXTNombreuen.text(), "CASA CENTRAL");
        EXPECT_TRUE(f.MOPTMarcacionporResumen.value());
        EXPECT_EQ(f.activeControl(), &f.FPLIUen);
        f.clickControl(f.SCMDSalir);
    });
    // The form is asked for by the same name the handler is registered under, which is what makes
    // the cast inside it hold.
    forms::Apertura a{s(), "MFRMMailing"};
    EXPECT_TRUE(forms::AbrirFormulario(a));
}

TEST_P(Mailing, AnEmptyUenSaysSoAndGoesBackToTheUen) {
    MFRMMailing& f = abrir();
    // UEN 7 has no accounts, so there is nothing to complete and nothing to list: a message comes
    // instead of the update question.
    host_.expectMessage(ui::MsgIcon::Critical, "No Hay Registros para Visualizar", MsgResult::OK,
                        "Advertencia");
    cargar(f, "7");
    EXPECT_EQ(f.activeControl(), &f.FPLIUen);
    EXPECT_FALSE(f.SCMDImprimir.enabled());
}

// ---- printing

class MailingImpresion : public Mailing {
  protected:
    void SetUp() override {
        Mailing::SetUp();
        // Needed again here, since the return in Mailing::SetUp does not end this one.
        if (IsSkipped()) return;
        cuentaPostal(1, 10, "Zeta S.A.");
        cuentaPostal(7, 5, "Medio S.R.L.");
        cuentaPostal(7, 6, "Sin Marca S.A.");
        cuentaPostal(12, 3, "Doce Hnos.");
        // Three labels are marked and 7-6 is not, so a listing that ignored the mark would show
        // "Sin Marca S.A.".
        etiqueta(1, 10, 1);
        etiqueta(7, 5, 1);
        etiqueta(7, 6, 0);
        etiqueta(12, 3, 1);
        // Stands in for the user at the report viewer: it notes what was asked for and what came
        // back, then leaves. Each print adds one entry to all four lists, so the same index means
        // the same print in each.
        host_.onModal("MFRMCrystalReportViewer", [this](ui::Form& v) {
            auto& visor = static_cast<reports::MFRMCrystalReportViewer&>(v);
            pedidos_.push_back(visor.TextoSQL);
            reportes_.push_back(visor.NombreReporte);
            Lista filas;
            // The record set may be absent, which counts as no rows. It is rewound before reading,
            // as its position on arrival is not known here.
            if (visor.GLO_RsReporte)
                for (visor.GLO_RsReporte->moveFirst(); !visor.GLO_RsReporte->eof();
                     visor.GLO_RsReporte->moveNext())
                    filas.push_back((*visor.GLO_RsReporte)[0].toText() + "-" +
                                    (*visor.GLO_RsReporte)[1].toText() + " " +
                                    (*visor.GLO_RsReporte)[2].toText());
            filas_.push_back(filas);
            // Notes -1 when there is no report, which keeps that case apart from a report of zero
            // pages.
            paginas_.push_back(visor.Report ? static_cast<int>(visor.Report->pages.size()) : -1);
            visor.clickControl(visor.SCMDSalir);
        });
    }
    // The print dialog of the grid of `uen`, driven by `script`.
    void imprimir(const std::string& uen, std::function<void(MFRMMailingImpresion&)> script) {
        MFRMMailing& f = abrir();
        cargar(f, uen);
        // The dialog is modal, so the script is registered before the print button is clicked and
        // runs inside that click. The script has to close the dialog itself, as the callers do
        // with the cancel button.
        host_.onModal("MFRMMailingImpresion",
                      [script](ui::Form& d) { script(static_cast<MFRMMailingImpresion&>(d)); });
        f.clickControl(f.SCMDImprimir);
    }
    // Entry 1 is the envelope. Entry 0, the one chosen when the dialog opens, is the self-adhesive
    // labels, which need a report of their own.
    static void sobres(MFRMMailingImpresion& d) {
        d.MCBXFormato.setListIndex(1);
        d.clickControl(d.SCMDImprimir);
    }
    // Filled by the viewer handler, one entry per print in order.
    Lista pedidos_, reportes_;
    std::vector<Lista> filas_;
    std::vector<int> paginas_;
};
ORV_ON_BOTH_ENGINES(MailingImpresion);

TEST_P(MailingImpresion, AGridOfOneUenLocksTheRangeToIt) {
    imprimir("7", [&](MFRMMailingImpresion& d) {
        // The grid's UEN arrives as both ends of the range, and the range's frame is disabled so
        // that it cannot be widened.
        EXPECT_EQ(d.Uendesde, 7);
        EXPECT_EQ(d.Uenhasta, 7);
        EXPECT_EQ(d.FPLIUendesde.text(), "7");
        EXPECT_EQ(d.FPLIUenhasta.text(), "7");
        EXPECT_TRUE(d.SOPTRangouen.value());
        EXPECT_FALSE(d.SFRMRangoUen.enabled());
        EXPECT_FALSE(d.SCHKTodaslascuentas.value());
        EXPECT_EQ(d.FPLIUendesde.backColor(), ui::colors::ReadOnlyGreen);
        sobres(d);
        EXPECT_TRUE(d.isVisible()) << "open for further prints";
        d.clickControl(d.SCMDCancelar);
    });
    ASSERT_EQ(pedidos_.size(), 1u);
    // No account range was typed, so the request goes from 1 to 999999.
    EXPECT_EQ(pedidos_[0], "Exec List_MaestroEtiquetas '7', '7', '1', '999999'");
    EXPECT_EQ(filas_[0], (Lista{"7-5 Medio S.R.L."})) << "the marked accounts of UEN 7 only";
    EXPECT_TRUE(reportes_[0].ends_with("Sobre.RPT"));
    EXPECT_EQ(paginas_[0], 1) << "the envelope template, found whatever the case of its name";
}

TEST_P(MailingImpresion, AnInvertedRangeIsRefusedAndResetToTheWholeRange) {
    imprimir("0", [&](MFRMMailingImpresion& d) {
        // A grid loaded with UEN 0 offers 1 to 99 as the whole range.
        EXPECT_EQ(d.FPLIUendesde.text(), "1");
        EXPECT_EQ(d.FPLIUenhasta.text(), "99");
        EXPECT_TRUE(d.SFRMRangoUen.enabled()) << "every UEN: all ranges offered";
        d.MCBXFormato.setListIndex(1);
        // Entering the field is enough to choose the UEN range option; the account fields do the
        // same with theirs further down.
        d.requestFocus(d.FPLIUendesde);
        EXPECT_TRUE(d.SOPTRangouen.value());
        d.FPLIUendesde.setText("10");
        d.requestFocus(d.FPLIUenhasta);
        d.FPLIUenhasta.setText("3");
        host_.expectMessage(ui::MsgIcon::Exclamation,
                            "Verifique el rango solicitado\r\nU.E.N.: el hasta es menor que el desde.",
                            MsgResult::OK, "Atención");
        // From 10 to 3 is refused before the listing is asked for, which is why this click leaves
        // no entry in the requests.
        d.clickControl(d.SCMDImprimir);
        EXPECT_EQ(d.FPLIUendesde.text(), "1");
        EXPECT_EQ(d.FPLIUenhasta.text(), "99");
        EXPECT_EQ(d.activeControl(), &d.FPLIUendesde);
        // The same button now prints, with the range the refusal put back: this is the first
        // request noted.
        d.clickControl(d.SCMDImprimir);
        // An account range, typed in order.
        d.requestFocus(d.FPLICuentadesde);
        EXPECT_TRUE(d.SOPTRangocuentas.value());
        d.FPLICuentadesde.setText("5");
        d.requestFocus(d.FPLICuentahasta);
        d.FPLICuentahasta.setText("9");
        d.clickControl(d.SCMDImprimir);
        d.clickControl(d.SCMDCancelar);
    });
    // Three clicks on print, two requests.
    ASSERT_EQ(pedidos_.size(), 2u);
    EXPECT_EQ(pedidos_[0], "Exec List_MaestroEtiquetas '1', '99', '1', '999999'");
    EXPECT_EQ(filas_[0], (Lista{"1-10 Zeta S.A.", "7-5 Medio S.R.L.", "12-3 Doce Hnos."}));
    EXPECT_EQ(pedidos_[1], "Exec List_MaestroEtiquetas '1', '99', '5', '9'");
    // Accounts 5 to 9 leave out 10 and 3. Account 6 of UEN 7 is inside the range, but its label is
    // not marked.
    EXPECT_EQ(filas_[1], (Lista{"7-5 Medio S.R.L."}));
}

TEST_P(MailingImpresion, LabelsWithoutTheirReportCannotBePrinted) {
    imprimir("0", [&](MFRMMailingImpresion& d) {
        // The format is left as the dialog opens it. No voucher code "QQ" has been inserted, so
        // there is no report to print with, and the viewer is not reached.
        EXPECT_EQ(d.MCBXFormato.text(), "Etiquetas autoadhesivas");
        host_.expectMessage(ui::MsgIcon::Critical,
                            "No está definido el reporte para las etiquetas de mailing", MsgResult::OK,
                            "Atención");
        d.clickControl(d.SCMDImprimir);
        d.clickControl(d.SCMDCancelar);
    });
    EXPECT_TRUE(pedidos_.empty());
}

// The self-adhesive labels print through the report of voucher code "QQ" of the own UEN.
TEST_P(MailingImpresion, SelfAdhesiveLabelsPrintThroughTheVoucherCodesReport) {
    // The report's file name is taken from TCC_REPORTE of this row; the request checked below must
    // end with it.
    admin->execute(
        "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_LETRA, TCC_DENOMINACION, "
        "TCC_CANTIDADRENGLONES, "
        "TCC_IMPRIME, TCC_CUENTAFISICA, TCC_DOCCONTABLE, TCC_AFECTACION, TCC_LEYENDA, TCC_CLASEMOV, "
        "TCC_COPIAS, "
        "TCC_REPORTE, TCC_CODIGOCTACTE, TCC_MONEDA, TCC_MONEDAIMPRESION) VALUES ('QQ', 'QQ', 'X', "
        "'Etiquetas', 1, "
        "'N', 'CTA', 'QQ', 'D', '', 9, 1, 'EtiquetasMailing.rpt', 100, 1, 1)");
    // The voucher code's row for branch 1, which goes with the session's own UEN.
    admin->execute(
        "INSERT INTO IETCOMPROBSUC (TCO_TIPO, TCO_SUCURSAL, TCO_LETRA, TCO_NUMEROINICIO, TCO_NUMEROFINAL, "
        "TCO_ULTIMAGENERACION, TCO_PRENUMERADO, TCO_TIPOTALONARIO, TCO_DOCCONTABLE, TCO_CODIGOFECHA) VALUES "
        "('QQ', 1, 'X', 1, 99999999, '2023-01-01', 0, 0, 0, 0)");
    imprimir("0", [&](MFRMMailingImpresion& d) {
        d.clickControl(d.SCMDImprimir);
        d.clickControl(d.SCMDCancelar);
    });
    ASSERT_EQ(pedidos_.size(), 1u);
    EXPECT_TRUE(reportes_[0].ends_with("EtiquetasMailing.rpt"));
    // The marked labels of UENs 1, 7 and 12, with 7-6 left out.
    EXPECT_EQ(filas_[0].size(), 3u);
    EXPECT_EQ(paginas_[0], 1) << "three labels to a row";
}

// The listing's four values arrive typed and in their order: UENs then accounts, ends included.
TEST_P(MailingImpresion, TheListingTakesBothRangesInOrder) {
    db::RecordSet rs;
    // The ranges are chosen so that a swap shows: UENs 3 to 5 with accounts 7 to 12 would find
    // nothing. Both results sit on a bound, account 5 at the upper one and UEN 12 with account 3
    // at the other ends.
    s().GLO_SQLADO.GetRS(rs, s().GLO_ConexionADO, "Exec List_MaestroEtiquetas '7', '12', '3', '5'");
    Lista filas;
    for (; !rs.eof(); rs.moveNext())
        filas.push_back(rs["MET_CODIGOUEN"].toText() + "-" + rs["MET_CODIGO"].toText());
    EXPECT_EQ(filas, (Lista{"7-5", "12-3"}));
}

// ---- advanced marking

class MarcadoAvanzado : public Mailing {
  protected:
    void SetUp() override {
        Mailing::SetUp();
        if (IsSkipped()) return;
        admin->execute(
            "INSERT INTO CONDICIONIVA (IVA_CODIGO, IVA_DESCRIPCION, IVA_SITUACION) VALUES (1, 'Responsable "
            "Inscripto', 'Responsable Inscripto'), (2, 'Exento', 'Exento')");
        // At 31/03/2024 the balances are 1234.50 for 1-10 (limit 1000), 1234.51 for 1-20 (limit
        // 5000), none for 7-30, zero for 7-40 and -800 for 12-50. The expected lists of the tests
        // below follow from these.
        cuentaPostal(1, 10, "Sobre el límite", 4, "1000");
        cuentaPostal(1, 20, "Bajo el límite", 4, "5000");
        cuentaPostal(7, 30, "Sin movimientos", 5, "0", 2);
        cuentaPostal(7, 40, "Saldada", 4, "0", 2);
        cuentaPostal(12, 50, "Acreedora", 4, "0");
        for (auto [u, c] :
             {std::pair<std::int16_t, std::int32_t>{1, 10}, {1, 20}, {7, 30}, {7, 40}, {12, 50}})
            etiqueta(u, c);
        movimiento(1, 10, "D", "1234.50", "2024-02-10");
        movimiento(1, 20, "D", "1234.51", "2024-02-10");
        movimiento(7, 40, "D", "300", "2024-01-10");
        movimiento(7, 40, "H", "300", "2024-02-10");
        movimiento(12, 50, "H", "800", "2024-01-10");
        // Counted by mistake, this would raise 1-20 to 10234.51, over its limit of 5000, and bring
        // it into the credit limit case. It also gives that account a due date after 01/03/2024.
        movimiento(1, 20, "D", "9000", "2024-06-30");  // after the balance date
        // Marks from before, on 7-30 and 12-50: a test can then tell marks that were cleared from
        // marks that were left alone.
        admin->execute("UPDATE MAESTROETIQUETAS SET MET_MARCATRABAJO = 1 WHERE MET_CODIGO IN (30, 50)");
    }
    // Opens the dialog, lets the caller fill in a criterion, presses the mark button and closes
    // up. The result is left in the session's GLO_Respuesta and in the labels' working marks.
    void marcar(const std::function<void(MFRMMailingMarcadoAvanzado&)>& criterio,
                MsgResult confirma = MsgResult::Yes) {
        MFRMMailingMarcadoAvanzado d(s());
        d.PrimeraActivacion = true;
        d.show();
        // Cleared before the click, so that a true left by an earlier run, as in the tests that
        // call this several times, cannot pass for this one's result.
        s().GLO_Respuesta = false;
        // The warning comes first; what the criterion's checks say follows it.
        host_.expectMessage("Si efectúa esta operación, perderá las marcaciones personalizadas existentes",
                            confirma, "Atención");
        // Runs after the warning has been queued, so messages that a criterion queues for itself
        // are expected second.
        criterio(d);
        d.clickControl(d.SCMDMarcar);
        // The dialog closes whether the marking was done, declined, refused or failed; the tests
        // below go through these four.
        EXPECT_FALSE(d.isVisible());
        d.unload();
    }
    static void saldo(MFRMMailingMarcadoAvanzado& d, ui::OptionButton& comparacion,
                      const char* monto = nullptr) {
        // The balance criterion is chosen first, then its date, then the comparison, whose click
        // moves the focus to the box for its amount.
        d.clickControl(*d.MOPTOpcion[MFRMMailingMarcadoAvanzado::CriterioSaldo]);
        d.FPDTFechasaldo.setText("31/03/2024");
        d.clickControl(comparacion);
        // The credit limit and zero comparisons take no amount and end here.
        if (!monto) return;
        // Told apart by address: an option other than "greater than" gets the "less than" box, so
        // an amount may be passed with those two only.
        ui::DecimalBox& caja = &comparacion == &d.MOPTMayorque ? d.FPDSMayorque : d.FPDSMenorque;
        EXPECT_EQ(d.activeControl(), &caja);
        caja.setText(monto);
    }
};
ORV_ON_BOTH_ENGINES(MarcadoAvanzado);

TEST_P(MarcadoAvanzado, WithNoCriterionEveryMarkOfEveryUenIsCleared) {
    // An empty criterion is accepted: the old marks go and no new ones are set.
    marcar([](MFRMMailingMarcadoAvanzado&) {});
    EXPECT_TRUE(s().GLO_Respuesta.toBoolOr(false));
    EXPECT_EQ(marcadas(), Lista{});
}

TEST_P(MarcadoAvanzado, DecliningTheWarningChangesNothing) {
    marcar([](MFRMMailingMarcadoAvanzado&) {}, MsgResult::No);
    // The default is true, so a response that is not a boolean would fail here as well as a true
    // one. The success checks use false for the same reason.
    EXPECT_FALSE(s().GLO_Respuesta.toBoolOr(true));
    EXPECT_EQ(marcadas(), (Lista{"7-30", "12-50"}));
}

// The balance at the date against the typed amount, bound as a decimal (1234.5 is 1234.50), the
// account's own credit limit, or zero, which accounts without movements meet too.
TEST_P(MarcadoAvanzado, TheBalanceCriteriaMarkTheirAccountsInEveryUen) {
    struct Caso {
        const char* nombre;
        // Index into the array of options built in the loop below; the two must keep the same
        // order.
        int comparacion;  // 0 ">", 1 "<", 2 "> límite", 3 "= 0"
        const char* monto;
        Lista esperadas;
    };
    // The comparisons are strict: 1-10 at 1234.50 is not above 1234.5, 1-20 at 1234.51 is not
    // below 1234.51, and 12-50 at -800 is not below -800. Account 7-30, without movements, is
    // missing from "below 1234.51" although it counts as zero in the last case.
    const Caso casos[] = {
        {"mayor que 1234.5", 0, "1234.5", {"1-20"}},
        {"mayor que 1234.49", 0, "1234.49", {"1-10", "1-20"}},
        {"menor que 1234.51", 1, "1234.51", {"1-10", "7-40", "12-50"}},
        {"menor que -800", 1, "-800", {}},
        {"mayor que su límite", 2, nullptr, {"1-10"}},
        {"igual a cero", 3, nullptr, {"7-30", "7-40"}},
    };
    // Each case starts with the marks of the one before. That does no harm, as a successful
    // marking clears them first; the case that expects no accounts relies on it.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        marcar([&](MFRMMailingMarcadoAvanzado& d) {
            ui::OptionButton* opciones[] = {&d.MOPTMayorque, &d.MOPTMenorque, &d.MOPTMayorlimite,
                                            &d.MOPTIgualcero};
            saldo(d, *opciones[c.comparacion], c.monto);
        });
        EXPECT_TRUE(s().GLO_Respuesta.toBoolOr(false));
        EXPECT_EQ(marcadas(), c.esperadas);
    }
}

TEST_P(MarcadoAvanzado, ThePostalCodeGroupingVatAndDueDateCriteria) {
    // Grouping 3 with one account in it, 7-40, so the grouping criterion has a single expected
    // result.
    prueba::fila(*admin, "AGRUPACIONES",
                 {{"AGP_CODIGO", Value(std::int32_t{3})}, {"AGP_DESCRIPCION", Value("Acopio")}});
    prueba::fila(*admin, "AGRUPACIONESCUENTA",
                 {{"ACU_CODIGOUEN", Value(std::int16_t{7})},
                  {"ACU_CODIGOMAE", Value(std::int32_t{40})},
                  {"ACU_CODIGOAGP", Value(std::int32_t{3})}});
    // A postal code typed with a quote is an ordinary value.
    marcar([](MFRMMailingMarcadoAvanzado& d) {
        d.clickControl(*d.MOPTOpcion[MFRMMailingMarcadoAvanzado::CriterioCodigoPostal]);
        d.FTXTCpostal.setText("26'00");
        // Leaving the field looks the code up and fills in the town. Code 26'00 belongs to RUFINO,
        // where 7-30 is the only account.
        d.requestFocus(d.SCMDMarcar);
        EXPECT_EQ(d.FTXTCiudad.text(), "RUFINO");
    });
    EXPECT_EQ(marcadas(), (Lista{"7-30"}));
    marcar([](MFRMMailingMarcadoAvanzado& d) {
        d.clickControl(*d.MOPTOpcion[MFRMMailingMarcadoAvanzado::CriterioAgrupacion]);
        // A failed ASSERT leaves just this lambda; marcar() would still press the button. Entry 1
        // is the grouping inserted above.
        ASSERT_EQ(d.MCBXAgrupacion.listCount(), 2);
        d.MCBXAgrupacion.setListIndex(1);
    });
    EXPECT_EQ(marcadas(), (Lista{"7-40"}));
    marcar([](MFRMMailingMarcadoAvanzado& d) {
        d.clickControl(*d.MOPTOpcion[MFRMMailingMarcadoAvanzado::CriterioSituacionIva]);
        // The entry is found by its stored code, 2, and not by its position in the list.
        d.MCBXCondicionIva.setListIndex(d.MCBXCondicionIva.findItemData(2));
    });
    EXPECT_EQ(marcadas(), (Lista{"7-30", "7-40"}));
    // No due dates from 01/03/2024 on: every account but 1-20; of them, debtors and creditors.
    const std::pair<int, Lista> vencimientos[] = {
        {0, {"1-10"}}, {1, {"12-50"}}, {2, {"1-10", "7-30", "7-40", "12-50"}}};
    // Account 1-20 is left out for its movement due on 30/06/2024. Of the rest, 1-10 owes 1234.50,
    // 12-50 is 800 in credit, and 7-30 and 7-40 stand at zero, so they come in just when the sign
    // does not matter.
    for (const auto& [signo, esperadas] : vencimientos) {
        marcar([signo](MFRMMailingMarcadoAvanzado& d) {
            d.clickControl(*d.MOPTOpcion[MFRMMailingMarcadoAvanzado::CriterioFechaOperacion]);
            ui::OptionButton* signos[] = {&d.MOPTDeudores, &d.MOPTAcreedores, &d.MOPTCualquier};
            d.clickControl(*signos[signo]);
            d.FPDTFechaOperacion.setText("01/03/2024");
        });
        EXPECT_EQ(marcadas(), esperadas) << signo;
    }
}

TEST_P(MarcadoAvanzado, AnIncompleteCriterionIsRefusedAndChangesNothing) {
    marcar([&](MFRMMailingMarcadoAvanzado& d) {
        // The criterion is chosen but no grouping is picked. The warning is still asked and
        // accepted first; the refusal follows it and must come before the old marks are cleared.
        d.clickControl(*d.MOPTOpcion[MFRMMailingMarcadoAvanzado::CriterioAgrupacion]);
        host_.expectMessage(ui::MsgIcon::Exclamation, "Debe informar una agrupación", MsgResult::OK,
                            "Atención");
    });
    EXPECT_FALSE(s().GLO_Respuesta.toBoolOr(true));
    EXPECT_EQ(marcadas(), (Lista{"7-30", "12-50"}));
}

// The clearing and the marking are one transaction: a marking that fails leaves the previous marks.
TEST_P(MarcadoAvanzado, AFailingCriterionLeavesThePreviousMarks) {
    // Makes the marking fail while the clearing could still succeed, since that works on the
    // labels' table and this one holds the accounts' groupings.
    admin->execute("ALTER TABLE AGRUPACIONESCUENTA RENAME TO AGRUPACIONESCUENTA_FUERA");
    // The grouping itself must exist, or the list would have no entry 1 to choose and the
    // criterion would be refused before reaching the database.
    prueba::fila(*admin, "AGRUPACIONES",
                 {{"AGP_CODIGO", Value(std::int32_t{3})}, {"AGP_DESCRIPCION", Value("Acopio")}});
    marcar([&](MFRMMailingMarcadoAvanzado& d) {
        d.clickControl(*d.MOPTOpcion[MFRMMailingMarcadoAvanzado::CriterioAgrupacion]);
        d.MCBXAgrupacion.setListIndex(1);
        host_.expectMessage("No se puede ejecutar el comando SQL", MsgResult::OK);
    });
    EXPECT_FALSE(s().GLO_Respuesta.toBoolOr(true));
    // The marks from SetUp are back, so the clearing was undone together with the failed marking.
    EXPECT_EQ(marcadas(), (Lista{"7-30", "12-50"}));
}

}  // namespace
