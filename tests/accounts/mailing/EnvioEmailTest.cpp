/*
 * Checks the form that mails a voucher PDF to an account: the address it uses, the copies it sends
 * and the answer it leaves in GLO_Respuesta. SetUp gives account 1-10 a contact address and writes
 * a small PDF, and formulario returns a form that is loaded and filled in but not yet shown. The
 * tests then show it and read the messages from the mail sink. The last test reaches the same
 * mailing through the report output instead of opening the form itself.
 */
#include "accounts/mailing/MFRMEnvioEmail.h"
#include "reports/ComprobantePDF.h"
#include "reports/Reportes.h"
#include "tests/accounts/mailing/Mailing.h"

#include <fstream>

namespace mailingtest {
namespace {

using accounts::MFRMEnvioEmail;
using db::Value;
using ui::MsgResult;

class EnvioEmail : public Mailing {
  protected:
    void SetUp() override {
        Mailing::SetUp();
        if (IsSkipped()) return;
        // An address of a contact, not of the account record. It must never turn up among the
        // recipients.
        direccion(1, 10, "F", "GENERAL", "general@agronorte.test");
        pdf_ = carpeta_ / "FC-0003A00001234.PDF";
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a form attaches it.
        std::ofstream(pdf_) << "%PDF-1.4 comprobante";
    }
    void email(const std::string& direccion) {
        admin->execute("UPDATE MAESTROCUENTAS SET MAE_EMAIL = ? WHERE MAE_CODIGOUEN = 1 AND MAE_CODIGO = 10",
                       {Value(direccion)});
    }
    // The caller shows the form, so it can register expected messages or set the copies first, and
    // unloads it at the end.
    std::unique_ptr<MFRMEnvioEmail> formulario(bool automatico) {
        auto f = std::make_unique<MFRMEnvioEmail>(s());
        f->load();
        f->PrimeraActivacion = true;
        f->Automatico = automatico;
        f->CuentaUen = 1;
        f->CuentaMae = 10;
        f->ArchivoPDF = pdf_.string();
        f->FTXTAsunto.setText("Envío de Comprobante Electrónico");
        f->FPMEObservaciones.setText("Se adjunta el comprobante.");
        return f;
    }
    std::filesystem::path pdf_;
};
ORV_ON_BOTH_ENGINES(EnvioEmail);

// The account record's own address alone counts: its contacts' addresses do not stand in for it.
TEST_P(EnvioEmail, AnAccountWithoutItsOwnAddressIsRefusedAndNothingIsSent) {
    // An address of blanks alone is refused just like an empty one.
    for (const char* vacio : {"", "   "}) {
        email(vacio);
        auto f = formulario(true);
        // Starts as true, so the false read below must have been written by the form.
        s().GLO_Respuesta = true;
        host_.expectMessage(ui::MsgIcon::Exclamation, "Debe cargar una dirección email a la Cuenta",
                            MsgResult::OK, "Atención");
        f->show();
        // The form has closed itself by the time show returns, with no click needed.
        EXPECT_FALSE(f->isVisible());
        EXPECT_EQ(s().GLO_Respuesta, Value(false));
        f->unload();
    }
    EXPECT_TRUE(sink_->mails().empty());
}

// [EMAIL] CC and CCO are in their boxes before the send; the mail control sends three messages.
TEST_P(EnvioEmail, TheInstallationsCopiesAreShownAndEachGetsItsMessage) {
    email("pagos@agronorte.test");
    ini("copia@acopio.test", "oculta@acopio.test");
    auto f = formulario(false);
    f->show();
    EXPECT_EQ(f->FTXTCuenta.text(), "(1-10) Agro Norte S.A.");
    EXPECT_EQ(f->FTXTPara.text(), "pagos@agronorte.test");
    EXPECT_EQ(f->FTXTCC.text(), "copia@acopio.test");
    EXPECT_EQ(f->FTXTCCO.text(), "oculta@acopio.test");
    EXPECT_EQ(f->FTXTArchivo.text(), pdf_.string());
    f->clickControl(f->SCMDEnviar);
    EXPECT_EQ(s().GLO_Respuesta, Value(true));
    // One message for each address, in the order main, CC, CCO, rather than one message with three
    // recipients.
    EXPECT_EQ(destinos(),
              (std::vector<Lista>{{"pagos@agronorte.test"}, {"copia@acopio.test"}, {"oculta@acopio.test"}}));
    const testnet::MimePart m = testnet::parseMime(sink_->mails()[0].data);
    EXPECT_NE(sink_->mails()[0].data.find("FC-0003A00001234.PDF"), std::string::npos);
    // The subject has accented letters and travels as encoded words, so it is decoded before it is
    // compared.
    EXPECT_EQ(testnet::decodeHeaderWords(m.header("subject")), "Envío de Comprobante Electrónico");
    f->unload();
}

// The voucher mail of the report output goes through the form to the account record's address.
TEST_P(EnvioEmail, TheVoucherMailOfTheReportOutputGoesThroughIt) {
    email("pagos@agronorte.test");
    // A private copy of the global procedures, so that the one added below does not reach other
    // tests.
    db::Catalogue catalogo;
    for (const std::string& n : db::Catalogue::global().names())
        catalogo.add(*db::Catalogue::global().find(n));
    std::vector<db::Parameter> modi;
    // The size is read before the element is added, so the ten parameters are named p0 to p9.
    for (int t : {db::adVarChar, db::adVarChar, db::adVarChar, db::adSmallInt, db::adInteger, db::adVarChar,
                  db::adSmallInt, db::adInteger, db::adVarChar, db::adInteger})
        modi.push_back({"p" + std::to_string(modi.size()), t});
    int marcados = 0;
    // Counts its calls and returns 0. It holds marcados by reference, so that variable has to
    // outlive the catalogue's use.
    catalogo.add({"Modi_PedidosCabezaEmail", modi, db::adInteger, [&marcados](db::ProcedureCall& c) {
                      ++marcados;
                      c.setReturn(Value(std::int32_t{0}));
                  }});
    // The session now points at a local object. The global catalogue must be put back before this
    // function ends, or the pointer would dangle.
    s().Catalogo = &catalogo;
    s().GLO_TipoComprobante = "PG";
    s().GLO_UenCuentaComprobante = 1;
    s().GLO_CodigoCuentaComprobante = 10;
    // The file already exists and is passed by name, so a request to print it again fails the
    // test.
    struct Documento : reports::DocumentoPDF {
        void Imprimir() override { ADD_FAILURE() << "the PDF was given"; }
    } documento;
    reports::Reportes r(s());
    reports::CorreoSaliente correo;
    accounts::ConectarCorreoSaliente(s(), correo);
    EXPECT_EQ(correo.DireccionesCuenta(1, 10), Lista{"pagos@agronorte.test"});
    // An account without an address gives an empty list, not a list with one empty text.
    EXPECT_EQ(correo.DireccionesCuenta(1, 20), Lista{});
    std::string archivo = pdf_.string();
    std::int16_t empaquetar = 0;
    reports::EnviarComprobantePDF(r, correo, true, "", documento, archivo, empaquetar);
    EXPECT_EQ(destinos(), (std::vector<Lista>{{"pagos@agronorte.test"}}));
    EXPECT_NE(sink_->mails()[0].data.find("FC-0003A00001234.PDF"), std::string::npos);
    EXPECT_EQ(marcados, 1) << "a mail that went out is recorded";
    s().Catalogo = &db::Catalogue::global();
}

}  // namespace
}  // namespace mailingtest
