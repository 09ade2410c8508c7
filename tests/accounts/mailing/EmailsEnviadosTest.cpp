/*
 * Seeds rows straight into MAD_EMAILSENVIADOS and checks which of them the sent-mail form lists,
 * how it shows them and what it copies to the clipboard. SetUp logs four mails, abrir opens the
 * form, and listar moves the focus into the grid, which makes the form read the table with
 * whatever its filter boxes then hold. Filters and expected messages therefore have to be in place
 * before listar is called. The form lives in a fixture member so that TearDown can unload it
 * before the base fixture goes down.
 */
#include "accounts/mailing/MFRMEmailsEnviados.h"
#include "tests/accounts/mailing/Mailing.h"

namespace mailingtest {
namespace {

using accounts::MFRMEmailsEnviados;
using db::Value;

class EmailsEnviados : public Mailing {
  protected:
    void SetUp() override {
        Mailing::SetUp();
        // A skip raised in the base SetUp only leaves that function, so it is checked again here
        // before anything is written.
        if (IsSkipped()) return;
        fijo("COMPRAS", 1, 0);
        // The third argument is the age in days. Number 1 is 2 days old and number 2 is 1 day old,
        // so oldest first gives 1 and then 2.
        log(1, 1, 2, "ANA", 1, 10, "F", "NOTA_MODELO", "FC-0001-A-00000010");
        log(1, 2, 1, "juan", 1, 99, "P", "COMPRAS", "RC-0003-X-00000020");      // its account was deleted
        log(1, 3, 40, "ANA", 1, 10, "F", "NOTA_MODELO", "FC-0001-A-00000001");  // before the last month
        // The one row logged under UEN 7: it is recent, so only the UEN filter keeps it out of the
        // default list.
        log(7, 1, 0, "ANA", 1, 20, "P", "NOTA_MODELO", "FC-0007-B-00000005");
    }
    void TearDown() override {
        // f_ is null when the test was skipped or never called abrir.
        if (f_) f_->unload();
        f_.reset();
        Mailing::TearDown();
    }
    // A logged mail `dias` days ago.
    void log(std::int16_t uenLog, std::int32_t numero, int dias, const std::string& usuario, std::int16_t uen,
             std::int32_t cuenta, const std::string& tipo, const std::string& id,
             const std::string& informacion) {
        // Dates are taken back from the current moment, so the seeded rows stay inside or outside
        // the last month whenever the test runs.
        const db::DateTime cuando = db::DateTime::fromSerial(db::DateTime::now().toSerial() - dias);
        prueba::fila(*admin, "MAD_EMAILSENVIADOS",
                     {{"EME_IDUEN", Value(uenLog)},
                      {"EME_IDNUMERO", Value(numero)},
                      {"EME_FECHAHORA", Value(cuando)},
                      {"EME_USUARIO", Value(usuario)},
                      {"EME_CODIGOUEN", Value(uen)},
                      {"EME_CODIGOMAE", Value(cuenta)},
                      {"EME_TIPOCONTACTO", Value(tipo)},
                      {"EME_IDCONTACTO", Value(id)},
                      {"EME_EMAIL", Value("dest" + std::to_string(numero) + "@campo.test")},
                      {"EME_INFORMACION", Value(informacion)}});
    }
    MFRMEmailsEnviados& abrir() {
        f_ = std::make_unique<MFRMEmailsEnviados>(s());
        f_->PrimeraActivacion = true;
        f_->show();
        return *f_;
    }
    // The list read again as the grid gets the focus: "uen-number" of its rows.
    Lista listar() {
        // The focus goes to another control first: the grid may still have it from an earlier
        // call, and then asking for it again would not count as entering it.
        f_->requestFocus(f_->FTXTUsuario);
        f_->requestFocus(f_->FSPREmailsEnviados);
        Lista out;
        // Rows count from 1. Column 8 shows the logged EME_INFORMACION, which differs in each
        // seeded row and so identifies it.
        for (int r = 1; r <= f_->FSPREmailsEnviados.maxRows(); ++r)
            out.push_back(f_->FSPREmailsEnviados.text(r, 8));
        return out;
    }
    std::unique_ptr<MFRMEmailsEnviados> f_;
};
ORV_ON_BOTH_ENGINES(EmailsEnviados);

TEST_P(EmailsEnviados, ByDefaultTheLastMonthOfTheInstallationsUenOldestFirst) {
    MFRMEmailsEnviados& f = abrir();
    EXPECT_EQ(f.FTXTNombreUEN.text(), "CASA CENTRAL");
    EXPECT_EQ(f.MCBXIdContacto.list(0), "Todos los contactos...");
    EXPECT_EQ(listar(), (Lista{"FC-0001-A-00000010", "RC-0003-X-00000020"}));
    const ui::Grid& g = f.FSPREmailsEnviados;
    // The account cell joins UEN, account and name. Account 99 of row 2 is gone, and its cell is
    // wholly empty rather than "1-99-".
    EXPECT_EQ(g.text(1, 5), "1-10-Agro Norte S.A.");
    EXPECT_EQ(g.text(2, 5), "") << "the account no longer exists";
    EXPECT_EQ(g.text(2, 6), "P-COMPRAS");
    EXPECT_EQ(g.text(1, 3).size(), 8u) << "the time as hh:mm:ss";
}

// A period typed backwards is refused naming it, and lists nothing.
TEST_P(EmailsEnviados, AnInvertedPeriodIsRefusedAndListsNothing) {
    MFRMEmailsEnviados& f = abrir();
    // Without rows here, the empty list expected below would prove nothing.
    ASSERT_FALSE(listar().empty());
    const db::DateTime hoy = db::DateTime::now().dateOnly();
    // The end takes the default start and the start takes today, so the period runs backwards. The
    // order matters: the old start must be read before it is overwritten.
    f.FPDTFechaHasta.setText(f.FPDTFechaDesde.text());
    f.FPDTFechaDesde.setText(hoy.ddmmyyyy());
    host_.expectMessage(ui::MsgIcon::Exclamation,
                        "Verifique el rango de fechas solicitado\r\nFechas: el hasta es anterior al desde.",
                        ui::MsgResult::OK, "Atención");
    EXPECT_TRUE(listar().empty());
    // Nothing left pending means that the expected message was really shown.
    EXPECT_EQ(host_.pendingAnswers(), 0u);
    // listar asked for the grid, but the refusal puts the focus on the start date.
    EXPECT_EQ(f.activeControl(), &f.FPDTFechaDesde);
}

TEST_P(EmailsEnviados, EachFilterNarrowsTheList) {
    MFRMEmailsEnviados& f = abrir();
    // Each case sets one filter and names the rows left. " ana " finds "ANA", so blanks and case
    // do not count, and "rc-0003" finds "RC-0003-X-00000020" by a part of the text. The last case
    // holds a percent sign and a quote and finds nothing, since the text is compared as typed.
    struct Caso {
        std::function<void()> filtro;
        Lista esperado;
    } casos[] = {
        {[&] { f.FTXTUsuario.setText(" ana "); }, {"FC-0001-A-00000010"}},
        {[&] { f.FTXTInformacion.setText("rc-0003"); }, {"RC-0003-X-00000020"}},
        {[&] { f.MCBXTipoContacto.setListIndex(1); }, {"FC-0001-A-00000010"}},
        {[&] { f.MCBXTipoContacto.setListIndex(2); }, {"RC-0003-X-00000020"}},
        {[&] { f.MCBXIdContacto.setText("COMPRAS"); }, {"RC-0003-X-00000020"}},
        {[&] { f.FPLIUen.setText("0"); }, {"FC-0001-A-00000010", "RC-0003-X-00000020", "FC-0007-B-00000005"}},
        {[&] { f.FTXTInformacion.setText("100%' OR 1=1"); }, {}},
    };
    // Every box goes back to the same start, so one case cannot leak into the next. After the case
    // that sets the UEN to 0, for example, the last one searches UEN 1 again.
    for (const Caso& c : casos) {
        f.FPLIUen.setText("1");
        f.FTXTUsuario.setText("");
        f.FTXTInformacion.setText("");
        f.MCBXTipoContacto.setListIndex(0);
        f.MCBXIdContacto.setListIndex(0);
        c.filtro();
        EXPECT_EQ(listar(), c.esperado);
    }
}

// The account filter applies with both boxes set; a UEN of 0 clears the account.
TEST_P(EmailsEnviados, TheAccountFilterAndItsUenZero) {
    MFRMEmailsEnviados& f = abrir();
    f.requestFocus(f.FPLICodigoUen);
    f.FPLICodigoUen.setText("1");
    f.requestFocus(f.FPLICodigoCuenta);
    f.FPLICodigoCuenta.setText("10");
    // Leaving the account box is what validates it and fills in the name.
    f.requestFocus(f.FTXTUsuario);
    EXPECT_EQ(f.FTXTRazonSocial.text(), "Agro Norte S.A.");
    EXPECT_EQ(listar(), (Lista{"FC-0001-A-00000010"}));
    f.requestFocus(f.FPLICodigoUen);
    f.FPLICodigoUen.setText("0");
    f.requestFocus(f.FTXTUsuario);
    EXPECT_EQ(f.FTXTRazonSocial.text(), "Todas las Cuentas");
    EXPECT_EQ(f.FPLICodigoCuenta.text(), "0");
    // This UEN belongs to the account filter, not to the log: at 0 both rows of log UEN 1 return,
    // but the row of UEN 7 stays out.
    EXPECT_EQ(listar(), (Lista{"FC-0001-A-00000010", "RC-0003-X-00000020"}));
}

TEST_P(EmailsEnviados, TheClipboardReceivesTheListedRowsWithTheirHeaders) {
    MFRMEmailsEnviados& f = abrir();
    listar();
    f.clickControl(f.SCMDCopiarAlPortapapeles);
    const std::string copia = host_.clipboardText();
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the copy begins with the headers.
    EXPECT_EQ(copia.rfind("IdNumero\tFecha\tHora\tUsuario\tCuenta\tContacto\temail\tInformacion", 0), 0u)
        << copia;
    EXPECT_NE(copia.find("1-10-Agro Norte S.A.\tF-NOTA_MODELO\tdest1@campo.test\tFC-0001-A-00000010"),
              std::string::npos);
    EXPECT_NE(copia.find("RC-0003-X-00000020"), std::string::npos);
    EXPECT_EQ(copia.find("FC-0007-B-00000005"), std::string::npos);
    EXPECT_EQ(f.FSPREmailsEnviados.operationMode(), ui::Grid::OperationMode::RowMode);
}

}  // namespace
}  // namespace mailingtest
