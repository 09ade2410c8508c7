// The e-mail service and the mail form against a loopback SMTP sink, on both engines: the recipients
// a contact resolves to, one mail per address with its log row, the installation's copies, the two
// message shapes of option 46, the unpacking of attached archives, and what a failure reports.
#include "accounts/email/MFRMEnvioEmailNuevo.h"
#include "accounts/email/MOD_Emails.h"
#include "platform/os/Files.h"
#include "support/Craft.h"
#include "tests/accounts/email/Correo.h"

#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using accounts::EnviarEmailCuenta;
using ui::MsgResult;

// Besides the base fixture's accounts, each test starts with three addresses for account 1-10: one
// under RESUMEN_CUENTA and two under GENERAL, so a direct hit and a fall-back give different
// lists. Account 1-20 gets no address row; the tests that write to it set the address on the form.
class Emails : public correotest::Correo {
  protected:
    void SetUp() override {
        Correo::SetUp();
        // A skip in the base SetUp only returns from that function, before the sink and the
        // accounts exist, so it has to be asked again here before any row is inserted.
        if (IsSkipped()) return;
        direccion(1, 10, "F", "RESUMEN_CUENTA", "pagos@agronorte.test");
        direccion(1, 10, "F", "GENERAL", "info@agronorte.test");
        direccion(1, 10, "F", "GENERAL", "ventas@agronorte.test");
    }
    // A run for account 1-10 of the statement's contact, as a document caller makes it.
    bool enviar(const std::string& carpeta = "", const std::string& archivo = "") {
        // The account and contact passed here shape the To header and the log row. The recipients
        // come from GLO_DestinatariosEmail, so a test loads that list before each call; a run
        // leaves it emptied.
        return EnviarEmailCuenta(s(), 1, 10, "F", "RESUMEN_CUENTA", carpeta, archivo,
                                 "Envío de Resumen de Cuenta", "Estimado (a):  \r\nSe adjunta el resumen.",
                                 "", 0, "", 0);
    }
    // The mail form as the service shows it, with option 46 at `opcion`, to (1-20) juan@martinez.test.
    void formulario(accounts::MFRMEnvioEmailNuevo& f, const char* opcion) {
        // Clearing the whole table first lets a loop call this once for "0" and once for "1"
        // without two rows for option 46, and drops any other option set before.
        admin->execute("DELETE FROM PARAMETROSCOMPORTAMIENTO");
        prueba::opcion(*admin, 1, 46, opcion);
        f.load();
        f.CuentaUen = 1;
        f.CuentaMae = 20;
        f.EmailDestino = "juan@martinez.test";
        f.FTXTAsunto.setText("Aviso");
        // With these flags set, showModal() sends and returns without a click, and the tests read
        // the outcome from GLO_Respuesta right after it.
        f.PrimeraActivacion = true;
        f.Automatico = true;
    }
    // Every attachment name of each mail the sink kept.
    std::vector<std::vector<std::string>> adjuntos() const {
        // The outer list has one entry per mail, in the same order as destinos(). A mail without
        // attachments gives an empty inner list, since parts with no filename, such as the text
        // body, are left out.
        std::vector<std::vector<std::string>> out;
        for (const auto& m : sink_->mails()) {
            std::vector<std::string> nombres;
            for (const auto& p : testnet::parseMime(m.data).parts)
                if (!p.param("Content-Disposition", "filename").empty())
                    nombres.push_back(p.param("Content-Disposition", "filename"));
            out.push_back(nombres);
        }
        return out;
    }
};
// Covers the TEST_P cases after the namespace is closed and reopened too: within one source file
// the unnamed namespace is a single one, so Emails is the same fixture there.
ORV_ON_BOTH_ENGINES(Emails);

// A plain TEST, because the check takes only a string and needs neither session nor database. It
// does not trim: one blank at either end is enough to refuse an address, so a caller with typed
// text must trim first.
TEST(ValidarDireccionEmail, RefusesEverythingButOneWellFormedAddress) {
    struct Caso {
        const char* direccion;
        bool valida;
    } casos[] = {
        {"pagos@agronorte.test", true},
        {"juan.perez@mail.com.ar", true},
        {"juan.perez@mailcom", false},  // a "." before the "@" is not the domain's
        {" pagos@agronorte.test", false},
        {"pagos@agronorte.test ", false},
        {"a@b.com;c@d.com", false},
        {"a@b@c.com", false},
        {"@agronorte.test", false},
        {"pagos@", false},
        {"pagos.agronorte.test", false},
        {"", false},
        {"   ", false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(accounts::ValidarDireccionEmail(c.direccion), c.valida) << "'" << c.direccion << "'";
}

// What would change the mail or whom it reaches, were it put in its envelope and headers: refused,
// with a message that names the address as it came and says why.
TEST(ValidarDireccionEmail, AnAddressThatWouldChangeTheMailIsRefusedByName) {
    // 250 + "@b.com" is 256 characters, over the limit of 254. It also breaks the limit of 64
    // before the @, yet the reason expected is the total length. The valid long case has exactly
    // 64 before the @ and 64 + 1 + 180 + 4 = 249 in all.
    const std::string largo(250, 'x'), local(65, 'y');
    const struct {
        std::string direccion;
        std::string mensaje;  // "" when valid
    } casos[] = {
        {"pagos@agronorte.test\r\nBcc: espia@otro.test",
         "La dirección de email \"pagos@agronorte.test<CR><LF>Bcc: espia@otro.test\" no es válida: tiene un "
         "salto de línea u otro carácter de control."},
        {"pagos@agronorte.test\n", "\"pagos@agronorte.test<LF>\" no es válida: tiene un salto de línea"},
        {"pagos@agronorte.test>", "\"pagos@agronorte.test>\" no es válida: tiene los signos < o >."},
        {"<pagos@agronorte.test", "tiene los signos < o >."},
        {"a@b.com, c@d.com",
         "\"a@b.com, c@d.com\" no es válida: tiene más de una dirección (separadas por coma o punto y coma); "
         "escriba una sola."},
        {"a@b.com,c@d.com", "tiene más de una dirección"},
        {largo + "@b.com", "tiene más de 254 caracteres"},
        {local + "@b.com", "tiene más de 64 caracteres antes de la @"},
        {std::string(64, 'y') + "@" + std::string(180, 'd') + ".com", ""},
        {"pagos@agronorte.test", ""},
    };
    // Holds the two functions together: ValidarDireccionEmail is true exactly where
    // MotivoDireccionEmail returns "". The expected text is searched as a fragment, so a case may
    // give only the part that matters.
    for (const auto& c : casos) {
        const std::string motivo = accounts::MotivoDireccionEmail(c.direccion);
        EXPECT_EQ(accounts::ValidarDireccionEmail(c.direccion), c.mensaje.empty()) << c.direccion;
        if (c.mensaje.empty())
            EXPECT_EQ(motivo, "") << c.direccion;
        else
            EXPECT_NE(motivo.find(c.mensaje), std::string::npos) << motivo;
    }
}

// At the mail form, the recipient, a copy box or the reply-to that would change the mail is refused
// with that message before anything is sent; with either transport nothing goes out.
TEST_P(Emails, TheMailFormRefusesAnAddressThatWouldChangeTheMailAndNamesIt) {
    // `nombrada` is the address as the message must show it. Control characters are spelled out as
    // <CR> and <LF>, so the text in the box cannot break into a second line that looks like
    // something else.
    const struct {
        const char* caja;
        std::string direccion;
        const char* nombrada;
    } casos[] = {
        {"Para", "juan@martinez.test\r\nBcc: espia@otro.test",
         "juan@martinez.test<CR><LF>Bcc: espia@otro.test"},
        {"C.C.", "copia@acopios.test>", "copia@acopios.test>"},
        {"C.C.O.", "a@acopios.test, b@acopios.test", "a@acopios.test, b@acopios.test"},
        {"respuesta", "rta@acopios.test\n", "rta@acopios.test<LF>"},
    };
    for (const char* opcion : {"0", "1"}) {
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(opcion) + " " + c.caja);
            // A new form on each lap, so the bad value of one box does not carry over into the
            // next case.
            accounts::MFRMEnvioEmailNuevo f(s());
            formulario(f, opcion);
            // Exactly one of these four applies per case. The others keep what formulario() set,
            // so the refusal can only come from the box under test.
            if (std::string(c.caja) == "Para") f.EmailDestino = c.direccion;
            if (std::string(c.caja) == "C.C.") f.FTXTCC.setText(c.direccion);
            if (std::string(c.caja) == "C.C.O.") f.FTXTCCO.setText(c.direccion);
            if (std::string(c.caja) == "respuesta") f.DireccionRta = c.direccion;
            // Set to true beforehand, so the false checked below must have been written by the
            // form.
            s().GLO_Respuesta = true;
            host_.expectMessage(
                ui::MsgIcon::Exclamation,
                "La dirección de email \"" + std::string(c.nombrada) + "\" no es válida: " +
                    (std::string(c.caja) == "C.C.O." ? "tiene más de una dirección (separadas por "
                                                       "coma o punto y coma); escriba una sola."
                     : std::string(c.caja) == "C.C." ? "tiene los signos < o >."
                                                     : "tiene un salto de línea u otro carácter de "
                                                       "control."),
                MsgResult::OK, "Atención");
            f.showModal();
            EXPECT_EQ(s().GLO_Respuesta, db::Value(false));
            f.unload();
        }
    }
    // The same sink serves all eight laps (two transports by four boxes) and keeps what it
    // receives, so one check at the end covers them all.
    EXPECT_TRUE(sink_->mails().empty());
}

// A list typed with commas is split into its recipients: the service mails and logs each.
TEST_P(Emails, AListTypedWithCommasIsOneMailForEachOfItsAddresses) {
    // Both separators work in the same text, and the blank after the comma is dropped. That
    // matters because an address with a leading blank would be refused by the validation.
    accounts::CargarDestinatariosTexto(s(),
                                       "info@agronorte.test, ventas@agronorte.test;pagos@agronorte.test");
    EXPECT_EQ(
        s().GLO_DestinatariosEmail,
        (std::vector<std::string>{"info@agronorte.test", "ventas@agronorte.test", "pagos@agronorte.test"}));
    ASSERT_TRUE(enviar());
    // Each mail has a single envelope recipient, in the order typed, so no addressee sees the
    // others.
    EXPECT_EQ(destinos(), (std::vector<std::vector<std::string>>{
                              {"info@agronorte.test"}, {"ventas@agronorte.test"}, {"pagos@agronorte.test"}}));
    EXPECT_EQ(registro().size(), 3u);
}

// A copy that does not go out is told by name, and the mail does not count as sent: the form's copy
// box with either transport, and the installation's copy of a run.
TEST_P(Emails, ACopyThatDoesNotGoOutIsToldAndTheMailIsNotSent) {
    // Replaces the fixture's sink and writes the new port into the parameters. The new sink's list
    // of mails starts empty, so this has to come before anything a test means to count.
    iniciarSink({"copia@acopios.test"});
    for (const char* opcion : {"0", "1"}) {
        accounts::MFRMEnvioEmailNuevo f(s());
        formulario(f, opcion);
        f.FTXTCC.setText("copia@acopios.test");
        s().GLO_Respuesta = true;
        // With "0" the copy is a message of its own, so the form can name the address that failed.
        // With "1" the recipients share one message and the box carries the server's 550 reply.
        host_.expectMessage(*opcion == '0' ? "No se envió la copia (C.C.) a copia@acopios.test." : "550",
                            MsgResult::OK);
        f.showModal();
        EXPECT_EQ(s().GLO_Respuesta, db::Value(false)) << opcion;
        f.unload();
    }
    // The installation's copy: the recipients' mails are logged, the run is not all sent.
    admin->execute("DELETE FROM PARAMETROSCOMPORTAMIENTO");
    // From here the copy comes from Sistema.ini and not from a box of the form. With the option
    // rows gone, the run uses the default transport.
    ini("copia@acopios.test", "");
    accounts::CargarDestinatariosTexto(s(), "info@agronorte.test");
    host_.expectMessage(ui::MsgIcon::Critical,
                        "No se envió la copia (C.C.) a copia@acopios.test.\rError no esperado", MsgResult::OK,
                        "ERROR AL ENVIAR EL MAIL");
    // False does not mean that nothing was sent: the recipient's mail went out and has its log
    // row. A caller that simply repeats the run would mail that recipient twice.
    EXPECT_FALSE(enviar());
    EXPECT_EQ(registro().size(), 1u);
}

TEST_P(Emails, AContactWithoutAddressesFallsBackToGeneralAndTheLogKeepsTheContactAsked) {
    admin->execute("DELETE FROM MAD_MAESTROCUENTASCONTACTOSEMAILS WHERE EML_IDCONTACTO = 'RESUMEN_CUENTA'");
    // The arguments are "mails" and "falls back to GENERAL". Both are needed here, as the
    // contact's only address was just deleted.
    fijo("RESUMEN_CUENTA", 1, 1);
    ASSERT_TRUE(accounts::CargarDestinatariosEmail(s(), 1, 10, "F", "RESUMEN_CUENTA"));
    EXPECT_EQ(s().GLO_DestinatariosEmail,
              (std::vector<std::string>{"info@agronorte.test", "ventas@agronorte.test"}));
    // After the call GLO_PathMails points below GLO_Path, which the fixture set to its scratch
    // folder.
    EXPECT_EQ(fs::path(os::localPath(s().GLO_PathMails)),
              fs::path(os::localPath(carpeta_.string(), "/Exportaciones/Mails/")));
    ASSERT_TRUE(enviar());
    // The log text is built from the session's document globals: "RC", branch 3 padded to four
    // digits, letter "X" and number 1234 padded to eight.
    EXPECT_EQ(registro(),
              (std::vector<std::string>{"1 F-RESUMEN_CUENTA info@agronorte.test RC-0003-X-00001234",
                                        "2 F-RESUMEN_CUENTA ventas@agronorte.test RC-0003-X-00001234"}));
    // Emptied means one empty string, not a vector of size zero, so testing empty() on the list
    // would not tell that it has been used up.
    EXPECT_EQ(s().GLO_DestinatariosEmail, std::vector<std::string>{""})
        << "the list is emptied after the run";

    // Without the fall-back flag the contact has no address, and the list stays as it was.
    fijo("RESUMEN_CUENTA", 1, 0);
    // A caller must look at the result before sending: after a false the list still holds the
    // previous addresses, and a run would mail those.
    accounts::CargarDestinatariosTexto(s(), "previa@x.test");
    EXPECT_FALSE(accounts::CargarDestinatariosEmail(s(), 1, 10, "F", "RESUMEN_CUENTA"));
    EXPECT_EQ(s().GLO_DestinatariosEmail, std::vector<std::string>{"previa@x.test"});
}

TEST_P(Emails, AKindThatDoesNotMailNeverResolvesAndWithTheServiceOffNothingDoes) {
    // The contact has an address of its own and the fall-back flag is on, yet the first flag alone
    // stops it. The next pair shows the reverse: mailing on and fall-back off is enough when an
    // address exists.
    fijo("RESUMEN_CUENTA", 0, 1);
    EXPECT_FALSE(accounts::CargarDestinatariosEmail(s(), 1, 10, "F", "RESUMEN_CUENTA"));
    fijo("RESUMEN_CUENTA", 1, 0);
    EXPECT_TRUE(accounts::CargarDestinatariosEmail(s(), 1, 10, "F", "RESUMEN_CUENTA"));
    EXPECT_FALSE(accounts::CargarDestinatariosEmail(s(), 1, 10, "F", "INEXISTENTE"));

    // The call below is the same one that returned true above, so only this global makes the
    // difference. Here the refusal also shows a message, unlike the earlier ones.
    s().GLO_EnvioEmail = "N";
    host_.expectMessage(
        ui::MsgIcon::Exclamation,
        "Servicio de envío de emails, deshabilitado.\rPara habilitarlo debe cargar los datos del "
        "Servidor SMTP y su puerto, así como también una cuenta y contraseña desde donde enviar.",
        MsgResult::OK, "Atención");
    EXPECT_FALSE(accounts::CargarDestinatariosEmail(s(), 1, 10, "F", "RESUMEN_CUENTA"));
}

// One mail per recipient with its log row, then the copy; the blind copy alone goes to its address.
TEST_P(Emails, TheCopiesFollowTheRecipientsAndAreNotLogged) {
    ini("copia@acopios.test", "");
    accounts::CargarDestinatariosTexto(s(), "info@agronorte.test;ventas@agronorte.test");
    ASSERT_TRUE(enviar());
    // The copy goes once per run and not once per recipient: two recipients and one copy make
    // three mails. It also comes last, after the recipients.
    EXPECT_EQ(destinos(), (std::vector<std::vector<std::string>>{
                              {"info@agronorte.test"}, {"ventas@agronorte.test"}, {"copia@acopios.test"}}));
    EXPECT_EQ(registro().size(), 2u);
    const auto mime = testnet::parseMime(sink_->mails()[0].data);
    // The subject has an "í", so it travels as encoded words and must be decoded before comparing.
    // The sender's name is plain ASCII and is compared as it stands.
    EXPECT_EQ(testnet::decodeHeaderWords(mime.header("Subject")), "Envío de Resumen de Cuenta");
    EXPECT_EQ(mime.header("From"), "\"Acopios del Sur S.A.\" <facturacion@acopios.test>");
    EXPECT_EQ(testnet::decodeHeaderWords(mime.header("To")),
              "\"(1-10) Agro Norte S.A.\" <info@agronorte.test>");
    EXPECT_TRUE(sink_->mails()[0].overTls);
    EXPECT_EQ(sink_->mails()[0].user, correotest::kCuentaEnvio);

    // ini() rewrites the whole file, so the C.C. of the first run is gone and only the blind copy
    // remains.
    ini("", "oculta@acopios.test");
    accounts::CargarDestinatariosTexto(s(), "info@agronorte.test;ventas@agronorte.test");
    ASSERT_TRUE(enviar());
    // The sink still holds the first run: 3 + 3 mails, so index 5 is the last mail of the second.
    // The log has 2 + 2 rows, none for a copy.
    ASSERT_EQ(destinos().size(), 6u);
    EXPECT_EQ(destinos()[5], std::vector<std::string>{"oculta@acopios.test"});
    EXPECT_EQ(registro().size(), 4u);
}

// The mail form's copy boxes: with option 46 "0" each goes as a message of its own, with "1" the
// one message carries them.
TEST_P(Emails, OptionFortySixChoosesSeparateCopiesOrOneMessage) {
    for (const char* opcion : {"0", "1"}) {
        accounts::MFRMEnvioEmailNuevo f(s());
        formulario(f, opcion);
        f.FTXTCC.setText("copia@acopios.test");
        f.FTXTCCO.setText("oculta@acopios.test");
        // Starts as false, so the true below shows that the form reported success itself.
        s().GLO_Respuesta = false;
        f.showModal();
        EXPECT_EQ(s().GLO_Respuesta, db::Value(true)) << opcion;
        f.unload();
    }
    const auto mails = sink_->mails();
    // Three separate messages from the lap with "0" and one from the lap with "1", which makes
    // index 3 the shared message.
    ASSERT_EQ(mails.size(), 4u);
    EXPECT_EQ(destinos(), (std::vector<std::vector<std::string>>{
                              {"juan@martinez.test"},
                              {"copia@acopios.test"},
                              {"oculta@acopios.test"},
                              {"juan@martinez.test", "copia@acopios.test", "oculta@acopios.test"}}));
    const auto unico = testnet::parseMime(mails[3].data);
    EXPECT_EQ(unico.header("Cc"), "<copia@acopios.test>");
    // The blind recipient is in the envelope only. A Bcc header would show the hidden address to
    // the other two.
    EXPECT_EQ(unico.header("Bcc"), "");
    EXPECT_EQ(testnet::decodeHeaderWords(unico.header("To")), "(1-20) Martínez, Juan <juan@martinez.test>");
}

TEST_P(Emails, AnEmptyAddressSendsNothingForItAndTheRunGoesOnButReportsIt) {
    // The doubled semicolon leaves an empty entry between the two addresses. It costs a warning
    // and the run's result, but the address after it is still mailed and logged.
    accounts::CargarDestinatariosTexto(s(), "info@agronorte.test;;ventas@agronorte.test");
    host_.expectMessage(ui::MsgIcon::Exclamation, "Debe cargar una dirección email a la Cuenta",
                        MsgResult::OK, "Atención");
    EXPECT_FALSE(enviar());
    EXPECT_EQ(destinos(),
              (std::vector<std::vector<std::string>>{{"info@agronorte.test"}, {"ventas@agronorte.test"}}));
    EXPECT_EQ(registro().size(), 2u);
}

TEST_P(Emails, ALogRowThatCannotBeWrittenEndsTheRunBeforeTheNextMailAndTheCopies) {
    db::Catalogue catalogo;
    // Builds a full copy of the global catalogue, so every other procedure behaves as usual and
    // the global one stays unchanged.
    for (const std::string& nombre : db::Catalogue::global().names()) {
        db::Procedure p = *db::Catalogue::global().find(nombre);
        // The capture takes the original body before p.body is replaced. The counter is held by
        // shared_ptr because a stored callable may be copied, and all copies must count together.
        if (nombre == "Alta_MAD_EmailsEnviados")
            p.body = [cuerpo = p.body, llamadas = std::make_shared<int>(0)](db::ProcedureCall& c) {
                // Thrown before the original body runs, so the second call leaves no row while the
                // first writes its own.
                if (++*llamadas == 2) throw db::ProcedureRefusal(db::ErrorKind::General, "registro lleno");
                cuerpo(c);
            };
        catalogo.add(std::move(p));
    }
    s().Catalogo = &catalogo;
    ini("copia@acopios.test", "oculta@acopios.test");
    accounts::CargarDestinatariosTexto(s(), "a@agronorte.test;b@agronorte.test;c@agronorte.test");
    host_.expectMessage("Alta_MAD_EmailsEnviados", MsgResult::OK, "Error grave..!!!");
    EXPECT_FALSE(enviar());
    // The second mail had already left when its row failed: two mails, one row. Stopping there
    // keeps the gap between mails and log to that one address; the third recipient and both copies
    // are not tried.
    EXPECT_EQ(destinos(),
              (std::vector<std::vector<std::string>>{{"a@agronorte.test"}, {"b@agronorte.test"}}));
    EXPECT_EQ(registro(), std::vector<std::string>{"1 F-RESUMEN_CUENTA a@agronorte.test RC-0003-X-00001234"});
    // The session holds a bare pointer to the local catalogue, so it must be put back before that
    // object is destroyed at the end of the test, as teardown still uses the fixture.
    s().Catalogo = &db::Catalogue::global();
}

// The main message's own result decides, whatever the copies do.
TEST_P(Emails, ARefusedMainMessageIsNotLoggedAndFailsTheRunEvenWhenTheCopyGoesOut) {
    iniciarSink({"info@agronorte.test"});
    ini("copia@acopios.test", "");
    for (const char* opcion : {"0", "1"}) {
        admin->execute("DELETE FROM PARAMETROSCOMPORTAMIENTO");
        prueba::opcion(*admin, 1, 46, opcion);
        accounts::CargarDestinatariosTexto(s(), "info@agronorte.test");
        // Answers the box without fixing its text, since the title differs by transport and is
        // checked afterwards through lastMessage().
        host_.answer(MsgResult::OK);
        EXPECT_FALSE(enviar()) << opcion;
        EXPECT_EQ(registro().size(), 0u) << opcion;
        EXPECT_EQ(host_.lastMessage()->title,
                  std::string(*opcion == '0' ? "ERROR AL ENVIAR EL MAIL" : " No se envió el correo. "));
    }
    // One copy per lap. The installation's copy is a message of its own under either value of
    // option 46, and it goes out although the recipient was refused.
    EXPECT_EQ(destinos(),
              (std::vector<std::vector<std::string>>{{"copia@acopios.test"}, {"copia@acopios.test"}}));
}

// The password only authenticates: it is in no message, no box of the form and no mail.
TEST_P(Emails, TheSmtpPasswordNeverShows) {
    accounts::CargarDestinatariosTexto(s(), "info@agronorte.test");
    ASSERT_TRUE(enviar());
    // Only the sink changes its password. The parameters keep kClave, so from here each login
    // fails and the error paths can be searched for the password.
    iniciarSink({}, "otra-clave");
    for (const char* opcion : {"0", "1"}) {
        admin->execute("DELETE FROM PARAMETROSCOMPORTAMIENTO");
        prueba::opcion(*admin, 1, 46, opcion);
        accounts::MFRMEnvioEmailNuevo f(s());
        f.load();
        f.CuentaUen = 1;
        f.CuentaMae = 10;
        f.EmailDestino = "info@agronorte.test";
        f.PrimeraActivacion = true;
        f.Automatico = true;
        host_.answer(MsgResult::OK);
        f.showModal();
        EXPECT_EQ(s().GLO_Respuesta, db::Value(false));
        // Walks every control but reads only the edit boxes, so a box added to the form later is
        // covered without touching the test.
        for (const ui::Control* c : f.controls()) {
            if (const auto* e = dynamic_cast<const ui::Edit*>(c)) {
                EXPECT_EQ(e->text().find(correotest::kClave), std::string::npos) << c->name();
            }
        }
        f.unload();
    }
    // One box per lap, which also shows that the successful run before them raised none. Index 1
    // is the lap with option 46 at "1".
    ASSERT_EQ(host_.messages().size(), 2u);
    EXPECT_EQ(host_.messages()[1].box.text, "Dirección de correo o contraseña incorrecto");
    for (const auto& m : host_.messages()) {
        EXPECT_EQ(m.box.text.find(correotest::kClave), std::string::npos) << m.box.text;
        EXPECT_EQ(m.box.detail.find(correotest::kClave), std::string::npos) << m.box.detail;
    }
    for (const auto& m : sink_->mails()) EXPECT_EQ(m.data.find(correotest::kClave), std::string::npos);
}

// Points TMPDIR at a folder of the test for as long as the object lives, so the test can see what
// the unpacking leaves behind. The variable belongs to the whole process, hence the restore in the
// destructor, which also runs when an assertion returns early.
class TemporalPropio {
  public:
    explicit TemporalPropio(const fs::path& carpeta)
        : previo_(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "") {
        ::setenv("TMPDIR", carpeta.c_str(), 1);
    }
    ~TemporalPropio() {
        // "" stands both for a variable that was not set and for one set to nothing; either ends
        // up unset.
        if (previo_.empty())
            ::unsetenv("TMPDIR");
        else
            ::setenv("TMPDIR", previo_.c_str(), 1);
    }

  private:
    std::string previo_;
};

// With option 153 "1" an archive is unpacked into a folder of the run's own, every file goes with
// every mail, and the folder is gone afterwards; an entry that would leave it refuses the archive.
TEST_P(Emails, AnAttachedArchiveIsUnpackedIntoAPrivateFolderThatGoesAfterwards) {
    const fs::path mails = carpeta_ / "Mails";
    const fs::path temporal = carpeta_ / "tmp";
    fs::create_directories(mails);
    fs::create_directories(temporal);
    TemporalPropio tmp(temporal);
    // The upper-case extension must count as an archive too. The second entry sits in a subfolder,
    // and its attachment name is expected without it: "ganancias.pdf".
    craft::writeArchive(mails / "RC-0003-00001234.ZIP", "zip",
                        {{craft::Entry::File, "recibo.pdf", "%PDF recibo"},
                         {craft::Entry::File, "certificados/ganancias.pdf", "%PDF ganancias"}});
    prueba::opcion(*admin, 1, 153, "1");
    accounts::CargarDestinatariosTexto(s(), "info@agronorte.test;ventas@agronorte.test");
    ASSERT_TRUE(enviar(mails.string() + "/", "RC-0003-00001234.ZIP"));
    const std::vector<std::string> ambos{"recibo.pdf", "ganancias.pdf"};
    EXPECT_EQ(adjuntos(), (std::vector<std::vector<std::string>>{ambos, ambos}));
    EXPECT_TRUE(fs::is_empty(temporal)) << "the run's folder is removed";

    // Without the option the archive itself is attached.
    admin->execute("DELETE FROM PARAMETROSCOMPORTAMIENTO");
    // The run before emptied the list, so it is loaded again for each one.
    accounts::CargarDestinatariosTexto(s(), "info@agronorte.test");
    ASSERT_TRUE(enviar(mails.string() + "/", "RC-0003-00001234.ZIP"));
    EXPECT_EQ(adjuntos().back(), std::vector<std::string>{"RC-0003-00001234.ZIP"});

    prueba::opcion(*admin, 1, 153, "1");
    // The harmless entry comes first, so unpacking could already have written it when "../x" is
    // met. Still no mail may go out with just part of the archive.
    craft::writeArchive(mails / "malo.zip", "zip",
                        {{craft::Entry::File, "bueno.pdf", "x"}, {craft::Entry::File, "../x", "y"}});
    accounts::CargarDestinatariosTexto(s(), "info@agronorte.test");
    host_.expectMessage("No se pudo desempaquetar el archivo adjunto malo.zip", MsgResult::OK, "Atención");
    EXPECT_FALSE(enviar(mails.string() + "/", "malo.zip"));
    // Two mails from the first run and one from the second; the refused archive adds none.
    EXPECT_EQ(sink_->mails().size(), 3u) << "nothing went out";
    EXPECT_FALSE(fs::exists(carpeta_ / "x"));
    // From a folder directly below this one, "../x" would land right here, so the check covers an
    // escaped file as well as a folder left behind.
    EXPECT_TRUE(fs::is_empty(temporal));
}

TEST_P(Emails, TheStandardBodyNamesTheDocumentAndTheInstallationMayGiveItsOwn) {
    s().GLO_Empresa = "Acopios del Sur S.A.";
    accounts::ArmarCuerpoEmailComprobante(s(), "Recibo 0003-X-00001234");
    EXPECT_EQ(s().GLO_CuerpoEmail,
              "Estimado (a):  \r\nSe adjunta Recibo 0003-X-00001234 en formato PDF.\r\n\r\nPor favor no "
              "responder a "
              "este correo.\r\n\r\nAtentamente\r\n\r\nAcopios del Sur S.A.");
    // The file uses bare "\n" and the body is expected with "\r\n". <DESCRIPCION> becomes the
    // document's name; the greeting and signature are still added around the text, but the
    // standard "no responder" paragraph is not.
    prueba::writeFile(carpeta_ / "texto.txt",
                      "Se adjunta <DESCRIPCION> facturado.\nTransferencias: CBU 123.");
    ini("", "", (carpeta_ / "texto.txt").string());
    accounts::ArmarCuerpoEmailComprobante(s(), "Factura A-0001-00000007");
    EXPECT_EQ(s().GLO_CuerpoEmail,
              "Estimado (a):  \r\nSe adjunta Factura A-0001-00000007 facturado.\r\nTransferencias: CBU "
              "123.\r\n\r\nAtentamente\r\n\r\nAcopios del Sur S.A.");
}

}  // namespace

namespace {

// Who the mail is for, as the form's first box shows it: an account, a purchase authoriser (by name,
// else by user code) or a fixed addressee; without the company data row nothing is sent.
TEST_P(Emails, TheAddresseeIsTheAccountTheAuthoriserOrAFixedText) {
    prueba::fila(*admin, "SEG_USUARIOS",
                 {{"USU_UENUSUARIO", db::Value(std::int16_t{1})},
                  {"USU_USUARIO", db::Value("LUIS")},
                  {"USU_NOMBRE", db::Value("Luis Ortega")}});
    // No USU_NOMBRE for this user, which is what makes the form show the code in the name's place.
    prueba::fila(*admin, "SEG_USUARIOS",
                 {{"USU_UENUSUARIO", db::Value(std::int16_t{1})}, {"USU_USUARIO", db::Value("EVA")}});
    for (const char* u : {"LUIS", "EVA"})
        prueba::fila(*admin, "AUTORIZANTESCOMPRA",
                     {{"AUC_UENUSUARIO", db::Value(std::int16_t{1})},
                      {"AUC_USUARIO", db::Value(u)},
                      {"AUC_TIPOAUTORIZANTE", db::Value("8")}});
    // Zero and "" mean "not given". Each case fills exactly one of account, user and authoriser
    // type, so the text shown can come from one source only.
    struct Caso {
        std::int16_t cuentaUen;
        std::int32_t cuenta;
        const char* usuario;
        std::int16_t tipo;
        const char* cuentaMostrada;
    } casos[] = {
        {1, 10, "", 0, "(1-10) Agro Norte S.A."},
        {0, 0, "LUIS", 0, "(1-LUIS) Luis Ortega"},
        {0, 0, "EVA", 0, "(1-EVA) EVA"},
        {0, 0, "", 5, "SAR DE CUENTA POR LIMITE DE CREDITO EXCEDIDO"},
        {0, 0, "", 4, "SAR DE CONDUCTOR POR DOC VENCIDA"},
    };
    for (const Caso& c : casos) {
        accounts::MFRMEnvioEmailNuevo f(s());
        f.load();
        f.CuentaUen = c.cuentaUen;
        f.CuentaMae = c.cuenta;
        f.UenUsuario = *c.usuario ? 1 : 0;
        f.Usuario = c.usuario;
        f.TipoAutorizante = c.tipo;
        f.EmailDestino = "info@agronorte.test";
        f.PrimeraActivacion = true;
        f.Automatico = true;
        f.showModal();
        EXPECT_EQ(f.FTXTCuenta.text(), c.cuentaMostrada);
        EXPECT_EQ(s().GLO_Respuesta, db::Value(true)) << c.cuentaMostrada;
        f.unload();
    }
    // The account is still valid, so the failure comes from the company row alone, although the
    // message lists every record it might have been.
    admin->execute("DELETE FROM DATOSLISTADOS");
    accounts::CargarDestinatariosTexto(s(), "info@agronorte.test");
    host_.expectMessage(
        ui::MsgIcon::Critical,
        "No se puede leer el registro de la cuenta corriente, usuario, autorizante o DatosListados.",
        MsgResult::OK, "Atención");
    EXPECT_FALSE(enviar());
    EXPECT_EQ(sink_->mails().size(), 5u);
    // The five mails sent through the form directly left no log row, so the log is written by the
    // service run and not by the form.
    EXPECT_TRUE(registro().empty());
}

// A server that cannot be reached: each transport's own message, and nothing is logged.
TEST_P(Emails, AServerThatCannotBeReachedIsToldAsEachTransportToldIt) {
    // sink_ is a reference to the fixture's own pointer, so this destroys the shared sink while
    // the parameters keep its old port. Nothing after this may call destinos() or sink_->mails().
    sink_.reset();  // its port is closed now
    const std::pair<const char*, std::pair<const char*, const char*>> casos[] = {
        {"0", {"Error en la conexión", "ERROR AL ENVIAR EL MAIL"}},
        {"1", {"No hay conexión a internet. Proceso cancelado.", "Error al enviar correo"}},
    };
    for (const auto& [opcion, mensaje] : casos) {
        admin->execute("DELETE FROM PARAMETROSCOMPORTAMIENTO");
        prueba::opcion(*admin, 1, 46, opcion);
        accounts::CargarDestinatariosTexto(s(), "info@agronorte.test");
        host_.expectMessage(ui::MsgIcon::Critical, mensaje.first, MsgResult::OK, mensaje.second);
        EXPECT_FALSE(enviar()) << opcion;
    }
    EXPECT_TRUE(registro().empty());
}

}  // namespace
