// The AFIP access ticket on both engines against the loopback fake WSAA, which checks the CMS
// signature against the test CA.
#include "business/TicketAccesoAFIP.h"
#include "platform/os/Text.h"
#include "platform/ui/TestHost.h"
#include "support/FakeWsaa.h"
#include "support/HostileXml.h"
#include "support/TestPki.h"
#include "tests/support/Empresa.h"
#include "tests/support/Scratch.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

using namespace std::chrono_literals;
using business::ComponenteWSAFIP;
using business::ObtenerTicketAccesoAFIP;
using testnet::FakeWsaa;
using testnet::TestPki;

namespace {

// Serves three roles in these tests: the session's company CUIT, the name of the certificate file
// and the key that protects it. Changing one use without the others makes the .pfx unreadable.
constexpr const char* kCuit = "20111111112";

// Another station's view of the stored tickets that missed the first read: the column was read
// empty before the other station stored its ticket.
class LecturaTardia : public net::TicketStore {
  public:
    // Wraps a real store without owning it, so the wrapped store must outlive this object.
    explicit LecturaTardia(net::TicketStore& base) : base_(base) {}
    std::string load(const std::string& servicio) override {
        // The counter runs over all services together: the very first load answers empty whatever
        // the service, and from the second on the wrapped store is really read.
        return ++lecturas_ == 1 ? std::string() : base_.load(servicio);
    }
    // Writes are not delayed or dropped; only the first read is falsified.
    void save(const std::string& servicio, const std::string& texto) override { base_.save(servicio, texto); }

  private:
    net::TicketStore& base_;
    int lecturas_ = 0;
};

// Joins a company database, a fake clock and a fake WSAA under one session. The fake server and
// the components built from configuracion() read the same clock, so one advance() ages a ticket on
// both sides at once.
class TicketAccesoTest : public prueba::EmpresaTest {
  protected:
    TicketAccesoTest() : clock(net::systemNow()), wsaa(TestPki::instance().ca().cert.get(), clock), s(host) {}

    void SetUp() override {
        EmpresaTest::SetUp();
        // A skip in the base SetUp only marks the test; control still comes back here. Going on
        // would use the connections of a company that may not have been set up.
        if (IsSkipped()) return;
        // The tickets are kept in columns of row 1 of these two tables. Without the rows, the
        // UPDATE statements of the tests below would change nothing.
        admin->execute("INSERT INTO PARAMETROSGRALES (PAR_REGISTRO) VALUES (1)");
        admin->execute("INSERT INTO PARAMETROSLIQUIDACION (PAL_REGISTRO) VALUES (1)");
        prueba::iniciarSesion(s, base->cs());
        s.GLO_CuitEmpresa = kCuit;
        s.GLO_Path = dir.string();
        // The folder has to exist before the certificate is written into it.
        std::filesystem::create_directories(dir / "CTG/Certificados");
        escribirCertificado(TestPki::instance().company(), kCuit);
    }

    // The path must match the one business::ArchivoCertificadoAFIP builds from GLO_Path and
    // GLO_CuitEmpresa, which the last test of this file pins down.
    std::filesystem::path certificado() const {
        return dir / ("CTG/Certificados/" + std::string(kCuit) + ".pfx");
    }
    // Writes over the same path each time, so a test swaps the identity or the key simply by
    // calling it again before the next obtener().
    void escribirCertificado(const testnet::Identity& id, const std::string& clave) {
        TestPki::writePkcs12(id, certificado(), clave);
    }

    // conClave says whether the .pfx is opened with the CUIT as its key or with none. The clock
    // function captures the fixture, so a component built from this configuration must not outlive
    // the test.
    business::ConfiguracionWSAFIP configuracion(bool conClave = true) {
        business::ConfiguracionWSAFIP c;
        c.ConClave = conClave;
        c.wsaa.endpoint = wsaa.url();
        c.wsaa.http.connectTimeout = 2s;
        c.wsaa.http.timeout = 5s;
        c.reloj = [this] { return clock.now(); };
        return c;
    }

    // Runs the whole operation as a program call would. Without salida the component dies on
    // return, so whatever a later call reuses can only have come from the database; pass one to
    // look at its ticket or codes afterwards.
    bool obtener(const std::string& servicio, ComponenteWSAFIP* salida = nullptr) {
        ComponenteWSAFIP propio(configuracion());
        ComponenteWSAFIP& c = salida ? *salida : propio;
        return ObtenerTicketAccesoAFIP(s, servicio, c, 1);
    }

    // Reads the column through the session's reading connection. Only the row number is bound as a
    // parameter; the names are joined into the text, so pass literals. Any table other than
    // PARAMETROSGRALES is looked up by PAL_REGISTRO.
    std::string guardado(const char* tabla, const char* columna, int registro = 1) {
        std::string clave = std::string(tabla) == "PARAMETROSGRALES" ? "PAR_REGISTRO" : "PAL_REGISTRO";
        db::Value v = s.GLO_ConexionADO->scalar(
            std::string("SELECT ") + columna + " FROM " + tabla + " WHERE " + clave + " = ?",
            {db::Value(registro)});
        // NULL and an empty text come back alike, so an empty() check on the result means "no
        // ticket stored" in either form.
        return v.isNull() ? std::string() : v.toText();
    }
    std::string guardadoFE() { return guardado("PARAMETROSGRALES", "PAR_TICKETACCESOWSFE"); }
    std::string guardadoGranos() { return guardado("PARAMETROSLIQUIDACION", "PAL_TICKETACCESOWS"); }

    std::filesystem::path dir = prueba::scratchFolder("net");
    // The declaration order matters: wsaa is built from clock and s from host, and members are
    // initialised in the order they are declared here.
    testnet::FakeClock clock;
    FakeWsaa wsaa;
    ui::TestHost host;
    data::Session s;
};

// Walks one ticket through its life by moving the clock to 12h - 1s and then one second more. Each
// step uses a new component, so the reuse goes through the stored text and not through memory.
TEST_P(TicketAccesoTest, FirstCallStoresTheTicketSecondReusesItExpiredIsRenewed) {
    ComponenteWSAFIP primero(configuracion());
    ASSERT_TRUE(obtener("F1", &primero));
    EXPECT_EQ(wsaa.issued(), 1);
    EXPECT_EQ(wsaa.lastService(), "wsfe");
    ASSERT_NE(primero.Ticket("F1"), nullptr);
    EXPECT_EQ(primero.Ticket("F1")->token, wsaa.tokenFor("wsfe"));
    EXPECT_EQ(guardadoFE(), primero.TicketAcceso("F1"));
    EXPECT_EQ(s.GLO_VersionWSAFIP.substr(0, 4), "0100");
    // stoi reads in base ten despite the leading zero: "0100" gives 100, which passes the minimum
    // of 97.
    EXPECT_GE(std::stoi(s.GLO_VersionWSAFIP.substr(0, 4)), 97);
    EXPECT_EQ(s.GLO_CodigoWSAFIP, "0");

    // A second before the expiry: reused, so neither a login nor a new store (without the write
    // connection, storing would show its error box).
    clock.advance(12h - 1s);
    // Taking the write connection away turns any attempt to store into a visible error, which the
    // check for no messages at the end would catch.
    std::unique_ptr<db::Connection> graba = std::move(s.Graba_conexion);
    ComponenteWSAFIP segundo(configuracion());
    ASSERT_TRUE(obtener("F1", &segundo));
    // Given back before the third call, which logs in again and has to store its ticket.
    s.Graba_conexion = std::move(graba);
    // requests() counts the logins that arrived and issued() the tickets granted; a refused login
    // raises only the first.
    EXPECT_EQ(wsaa.requests(), 1);
    EXPECT_EQ(segundo.TicketAcceso("F1"), primero.TicketAcceso("F1"));

    clock.advance(1s);  // the expiry's very second: expired, a new login
    ComponenteWSAFIP tercero(configuracion());
    ASSERT_TRUE(obtener("F1", &tercero));
    EXPECT_EQ(wsaa.issued(), 2);
    EXPECT_NE(tercero.Ticket("F1")->token, primero.Ticket("F1")->token);
    EXPECT_EQ(guardadoFE(), tercero.TicketAcceso("F1"));
    EXPECT_TRUE(host.messages().empty());
}

// LPG, CG and LSG all log in to wslpg and keep their ticket in one column, so whichever logs in
// serves the other two.
TEST_P(TicketAccesoTest, GrainServicesShareOneStoredTicket) {
    ComponenteWSAFIP lsgVacio(configuracion());
    ASSERT_TRUE(obtener("LSG", &lsgVacio));
    EXPECT_EQ(lsgVacio.CodigoComponente, 0);  // no stored ticket: logged in without the code
    EXPECT_EQ(wsaa.lastService(), "wslpg");
    std::string lsg = guardadoGranos();
    EXPECT_FALSE(lsg.empty());

    // Three calls with three new components return the text LSG stored, and the request count
    // stays at 1.
    for (const char* servicio : {"LPG", "CG", "LSG"}) {
        ComponenteWSAFIP c(configuracion());
        ASSERT_TRUE(obtener(servicio, &c)) << servicio;
        EXPECT_EQ(c.TicketAcceso(servicio), lsg) << servicio;
        // The same service that gave 0 with an empty column gives 1 once a stored ticket is found.
        if (std::string(servicio) == "LSG") {
            EXPECT_EQ(c.CodigoComponente, 1);
        }
    }
    EXPECT_EQ(wsaa.requests(), 1);

    // A login for CG overwrites what LPG and LSG read.
    clock.advance(13h);
    // 13h is past the 12h life, so this is a real login and the shared text changes; the LPG call
    // after it reads the new text without a third request.
    ASSERT_TRUE(obtener("CG"));
    EXPECT_NE(guardadoGranos(), lsg);
    ComponenteWSAFIP lpg(configuracion());
    ASSERT_TRUE(obtener("LPG", &lpg));
    EXPECT_EQ(lpg.TicketAcceso("LPG"), guardadoGranos());
    EXPECT_EQ(wsaa.requests(), 2);
    // The grain logins leave the electronic-invoicing column untouched.
    EXPECT_TRUE(guardadoFE().empty());
}

TEST_P(TicketAccesoTest, CtgTicketGoesToTheFirstParameterRowOnly) {
    // A second row shows that the store is aimed at row 1: an update without its condition would
    // fill both.
    s.GLO_ConexionADO->execute("INSERT INTO PARAMETROSGRALES (PAR_REGISTRO) VALUES (2)");
    ASSERT_TRUE(obtener("CTG"));
    EXPECT_EQ(wsaa.lastService(), "wsctg");
    EXPECT_FALSE(guardado("PARAMETROSGRALES", "PAR_TICKETACCESOWSCTG", 1).empty());
    EXPECT_TRUE(guardado("PARAMETROSGRALES", "PAR_TICKETACCESOWSCTG", 2).empty());
    ASSERT_TRUE(obtener("CTG"));
    EXPECT_EQ(wsaa.requests(), 1);
}

// The version is filled although the call returns false, so the component was initialised before
// the service was found to have no WSAA name. No box is shown: the return value is all the caller
// gets.
TEST_P(TicketAccesoTest, UnknownServiceInitialisesButNeverLogsIn) {
    EXPECT_FALSE(obtener("XX"));
    EXPECT_EQ(wsaa.requests(), 0);
    EXPECT_EQ(s.GLO_VersionWSAFIP.substr(0, 4), "0100");
    EXPECT_TRUE(host.messages().empty());
}

TEST_P(TicketAccesoTest, UnusableStoredTextLeadsToALoginAndIsReplaced) {
    // Dated in the future, it would be reused for good; a key twice, which one was meant cannot be told.
    const std::string futuro =
        net::AccessTicket{"wsfe", "tok", "sig", *net::parseIsoTime("9999-12-31T00:00:00Z"),
                          *net::parseIsoTime("9999-12-31T12:00:00Z")}
            .serialize();
    // The first pair of dates expired a second ago and the appended pair is good for 12h. A reader
    // that let the last value win would reuse this text; the login shows that it does not.
    const auto dosVeces = [this] {
        const net::TimePoint ahora = clock.now();
        return net::AccessTicket{"wsfe", "tok", "sig", ahora - 11h, ahora - 1s}.serialize() +
               "generation=" + net::formatIsoTime(ahora) + "\nexpiration=" + net::formatIsoTime(ahora + 12h) +
               "\n";
    };
    // The texts are held as functions because dosVeces depends on the clock. It comes fourth,
    // after three advances of 13h, so dates fixed at the start would be 39h old by then.
    for (const std::function<std::string()>& textoDe : std::vector<std::function<std::string()>>{
             [] { return std::string("   "); }, [] { return std::string("basura"); }, [&] { return futuro; },
             dosVeces}) {
        const std::string texto = textoDe();
        s.GLO_ConexionADO->execute("UPDATE PARAMETROSGRALES SET PAR_TICKETACCESOWSFE = ?",
                                   {db::Value(texto)});
        ASSERT_TRUE(obtener("F1"));
        EXPECT_NE(guardadoFE(), texto);
        EXPECT_EQ(net::AccessTicket::parse(guardadoFE())->token, wsaa.tokenFor("wsfe"));
        // Lets the ticket just issued expire; while it is valid the fake WSAA refuses another
        // login for the service, and the next case would fail.
        clock.advance(13h);
    }
    // One login for each of the four texts.
    EXPECT_EQ(wsaa.issued(), 4);
}

// A login that fails is shown and nothing is stored. One that does not reach AFIP is told in the program's
// words whole, naming the server and what failed (a server certificate that fails its check, the
// connection cut, no answer in time); libcurl's words, with OpenSSL's reason for the certificate, are the
// box's detail.
TEST_P(TicketAccesoTest, LoginFaultIsShownAndNothingIsStored) {
    // A second server, over TLS. configuracion() names no trusted CA for it, so the connection
    // fails at the certificate check.
    FakeWsaa seguro(TestPki::instance().ca().cert.get(), clock, TestPki::serverTls());
    struct Caso {
        FakeWsaa::Mode modo;
        std::string texto;             // the whole text
        const char* detalle;           // words the detail holds; nullptr: it has none
        FakeWsaa* servidor = nullptr;  // the tests' WSAA when none
    } casos[] = {
        {FakeWsaa::Mode::Unavailable,
         "Fallo de Acceso: El servicio de autenticación de AFIP respondió con el error HTTP 503", nullptr},
        {FakeWsaa::Mode::NotXml, "Fallo de Acceso: La respuesta de AFIP al inicio de sesión no es XML",
         nullptr},
        {FakeWsaa::Mode::TicketWithoutToken,
         "Fallo de Acceso: El ticket de acceso recibido de AFIP está incompleto (token, firma o vencimiento)",
         nullptr},
        {FakeWsaa::Mode::Normal,
         "Fallo de Acceso: Falló la conexión segura con 127.0.0.1: el certificado del servidor no pudo "
         "verificarse",
         "certificate", &seguro},
        {FakeWsaa::Mode::Drop,
         "Fallo de Acceso: Falló la comunicación con 127.0.0.1: la conexión se cortó antes de la respuesta",
         "Empty reply"},
        {FakeWsaa::Mode::Slow, "Fallo de Acceso: El servidor 127.0.0.1 no respondió a tiempo", "timed out"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        FakeWsaa& servidor = c.servidor ? *c.servidor : wsaa;
        servidor.setMode(c.modo);
        business::ConfiguracionWSAFIP conf = configuracion();
        conf.wsaa.endpoint = servidor.url();
        // Shorter than the fixture's 5s, so the case of the slow server gives up after one second.
        conf.wsaa.http.timeout = 1s;
        ComponenteWSAFIP componente(conf);
        // The expected box is queued before the call because the box is answered while the call is
        // still running.
        host.expectMessage(ui::MsgIcon::None, c.texto, ui::MsgResult::OK);
        EXPECT_FALSE(ObtenerTicketAccesoAFIP(s, "F1", componente, 1));
        const std::string& detalle = host.lastMessage()->detail;
        if (c.detalle)
            EXPECT_NE(detalle.find(c.detalle), std::string::npos) << detalle;
        else
            EXPECT_EQ(detalle, "");
        EXPECT_TRUE(guardadoFE().empty());
    }
    EXPECT_EQ(seguro.requests(), 0);  // refused before a request
    // Nothing left in the queue means every expected box was really shown.
    EXPECT_EQ(host.pendingAnswers(), 0u);
}

// A ticket whose lifetime no WSAA ticket has is refused at the login and never stored: kept, it
// would pass for valid until the year 9999. One stored before (by an older version) is not used.
TEST_P(TicketAccesoTest, AnImpossibleTicketLifetimeIsRefusedAndNotStored) {
    // One expiry lies thousands of years ahead and the other before the ticket was generated, so
    // both ends of the lifetime check are covered.
    for (const char* vence : {"9999-12-31T23:59:59-03:00", "2001-01-01T00:00:00-03:00"}) {
        SCOPED_TRACE(vence);
        wsaa.alterTicket = [vence](std::string t) {
            return testnet::withText(std::move(t), "expirationTime", vence);
        };
        // The text goes on with the generation time, which depends on the clock. Only the fixed
        // beginning is expected here, and the expiry is looked for in the box afterwards.
        host.expectMessage(
            "Fallo de Acceso: La respuesta de AFIP no tiene la forma esperada (loginCms): el "
            "ticket de acceso generado el ",
            ui::MsgResult::OK);
        EXPECT_FALSE(obtener("F1"));
        EXPECT_NE(host.lastMessage()->text.find(std::string("vence el ") + vence + " (expirationTime)"),
                  std::string::npos)
            << host.lastMessage()->text;
        EXPECT_TRUE(guardadoFE().empty());
        clock.advance(13h);  // past the ticket the fake issued
    }
    // From here the fake answers normally again, so the login that replaces the stored ticket can
    // succeed.
    wsaa.alterTicket = nullptr;
    // Generated now, so it is not refused for a future date as in the test of unusable texts; its
    // lifetime alone gives it away.
    const net::AccessTicket eterno{"wsfe", "tok", "sig", clock.now(),
                                   *net::parseIsoTime("9999-12-31T00:00:00Z")};
    admin->execute("UPDATE PARAMETROSGRALES SET PAR_TICKETACCESOWSFE = ?", {db::Value(eterno.serialize())});
    ComponenteWSAFIP c(configuracion());
    ASSERT_TRUE(obtener("F1", &c));
    EXPECT_EQ(c.Ticket("F1")->token, wsaa.tokenFor("wsfe"));  // a new login, stored in its place
    EXPECT_EQ(net::AccessTicket::parse(guardadoFE())->token, wsaa.tokenFor("wsfe"));
    EXPECT_EQ(host.pendingAnswers(), 0u);
}

// The file opens, since it has the right name and key, and the refusal comes from the server: the
// box carries the WSAA's own fault and no ticket is issued.
TEST_P(TicketAccesoTest, WrongCertificateIsRefused) {
    escribirCertificado(TestPki::instance().stranger(), kCuit);
    host.expectMessage(ui::MsgIcon::None,
                       "Fallo de Acceso: AFIP no reconoce el certificado: Certificado no emitido por AC de "
                       "confianza (cms.cert.untrusted)",
                       ui::MsgResult::OK);
    EXPECT_FALSE(obtener("F1"));
    EXPECT_TRUE(guardadoFE().empty());
    EXPECT_EQ(wsaa.issued(), 0);
}

// Two failures at two stages, told apart by how the box begins: a wrong key shows up at the login
// ("Fallo de Acceso"), a missing file already when the component is initialised ("Fallo al
// Iniciar").
TEST_P(TicketAccesoTest, CertificateFileProblemsStopBeforeAnyLogin) {
    // Protected by another key: unreadable with the CUIT.
    escribirCertificado(TestPki::instance().company(), "otra-clave-99");
    host.expectMessage(ui::MsgIcon::None,
                       "Fallo de Acceso: No se pudo leer el certificado " + certificado().string() +
                           ": la clave del certificado no es correcta",
                       ui::MsgResult::OK);
    EXPECT_FALSE(obtener("F1"));
    EXPECT_EQ(host.lastMessage()->text.find("otra-clave-99"), std::string::npos);
    // OpenSSL's reason is the box's detail, never the text's end.
    EXPECT_NE(host.lastMessage()->detail.find("mac verify failure"), std::string::npos)
        << host.lastMessage()->detail;

    std::filesystem::remove(certificado());
    host.expectMessage(ui::MsgIcon::None,
                       "Fallo al Iniciar: No se puede abrir el certificado AFIP " + certificado().string(),
                       ui::MsgResult::OK);
    EXPECT_FALSE(obtener("F1"));
    EXPECT_EQ(host.lastMessage()->detail, "");
    EXPECT_EQ(s.GLO_VersionWSAFIP.substr(0, 4), "0100");
    // Counts both attempts: neither reached the server.
    EXPECT_EQ(wsaa.requests(), 0);
}

// With ConClave off the CUIT is not offered as the key, and a file written without one must still
// log in.
TEST_P(TicketAccesoTest, WithoutConClaveTheFileIsOpenedWithoutKey) {
    escribirCertificado(TestPki::instance().company(), "");
    ComponenteWSAFIP c(configuracion(false));
    EXPECT_TRUE(ObtenerTicketAccesoAFIP(s, "F1", c, 1));
    EXPECT_EQ(wsaa.issued(), 1);
}

TEST_P(TicketAccesoTest, AlreadyIssuedTicketIsReadAgainFromTheDatabase) {
    // Another station logs in and stores its ticket after this one read the empty column.
    business::AlmacenTicketsAFIP almacen(s);
    ComponenteWSAFIP otra(configuracion());
    ASSERT_TRUE(obtener("F1", &otra));
    // The sequence under test: the first load is empty, the login is refused because a ticket is
    // still valid, and the second load finds the one that otra stored.
    LecturaTardia tardia(almacen);
    ComponenteWSAFIP esta(configuracion());
    // Done step by step because obtener() has no place for another store. The key has to be set
    // before IniciarSesion, which opens the certificate to sign.
    ASSERT_TRUE(esta.Inicializar(1, kCuit, certificado().string()));
    esta.UsarClaveCertificado(kCuit);
    ASSERT_TRUE(esta.IniciarSesion("F1", &tardia)) << esta.TextoError();
    EXPECT_EQ(wsaa.requests(), 2);  // the second was refused
    EXPECT_EQ(wsaa.issued(), 1);
    EXPECT_EQ(esta.TicketAcceso("F1"), otra.TicketAcceso("F1"));
}

TEST_P(TicketAccesoTest, AlreadyIssuedTicketMissingFromTheDatabaseIsExplained) {
    ASSERT_TRUE(obtener("F1"));
    // Erases the only copy while the WSAA still holds the ticket as valid, so reading the column
    // again after the refusal finds nothing either.
    s.GLO_ConexionADO->execute("UPDATE PARAMETROSGRALES SET PAR_TICKETACCESOWSFE = NULL");
    host.expectMessage(ui::MsgIcon::None,
                       "Fallo de Acceso: AFIP ya emitió un ticket de acceso vigente para este servicio: El "
                       "CEE ya posee un TA valido para el acceso al WSN solicitado "
                       "(coe.alreadyAuthenticated). El ticket vigente no está guardado en la empresa; podrá "
                       "pedirse uno nuevo cuando venza.",
                       ui::MsgResult::OK);
    EXPECT_FALSE(obtener("F1"));
    EXPECT_NE(host.lastMessage()->text.find("no está guardado"), std::string::npos)
        << host.lastMessage()->text;
}

// A ticket obtained in the middle of a save must not be undone with it: the WSAA would refuse a
// new one until the lost one expired. The stored text outliving the rollback shows it is not part
// of that transaction.
TEST_P(TicketAccesoTest, TicketStoredInsideASaveSurvivesItsRollback) {
    s.Graba_conexion->begin();
    ComponenteWSAFIP c(configuracion());
    ASSERT_TRUE(obtener("F1", &c));
    s.Graba_conexion->rollback();
    EXPECT_EQ(guardadoFE(), c.TicketAcceso("F1"));
    // A new component finds the ticket after the rollback, so the request count stays at 1.
    ASSERT_TRUE(obtener("F1"));
    EXPECT_EQ(wsaa.requests(), 1);
}

// Failing to store is shown but does not fail the operation: the call returns true and the
// component goes on with the ticket it holds, which later components will not find.
TEST_P(TicketAccesoTest, StoreThatCannotBeWrittenKeepsTheNewTicketInUse) {
    s.Graba_conexion.reset();
    host.expectMessage("No se puede ejecutar el comando SQL", ui::MsgResult::OK);
    ComponenteWSAFIP c(configuracion());
    EXPECT_TRUE(obtener("F1", &c));
    EXPECT_EQ(c.Ticket("F1")->token, wsaa.tokenFor("wsfe"));
    EXPECT_TRUE(guardadoFE().empty());
}

// Unlike a failed write, a failed read ends the operation with false. Logging in without knowing
// what is stored could be refused for a ticket that is already there.
TEST_P(TicketAccesoTest, StoredTicketsThatCannotBeReadStopBeforeAnyLogin) {
    s.GLO_ConexionADO.reset();
    host.expectMessage("No se puede obtener el ADO Recorset", ui::MsgResult::OK);
    EXPECT_FALSE(obtener("F1"));
    EXPECT_EQ(wsaa.requests(), 0);
}

// The warning is shown on every call, with a reused ticket too.
TEST_P(TicketAccesoTest, CertificateExpiryWarnsWithinThirtyOneDays) {
    // The limit is inclusive: 31 days left warns, 32 does not.
    struct Caso {
        int dias;
        bool aviso;
    } casos[] = {{365, false}, {32, false}, {31, true}, {5, true}};
    for (const auto& c : casos) {
        // Replaces the company's certificate in each round. The clock does not move, so only the
        // first round needs a login and the warned ones run on the stored ticket.
        escribirCertificado(TestPki::makeIdentity("vence", &TestPki::instance().ca(), c.dias), kCuit);
        std::string vence;
        {
            // Reads the expiry with a separate component to build the expected text. The key goes
            // in first, as the date is inside the protected file.
            ComponenteWSAFIP lector(configuracion());
            ASSERT_TRUE(lector.Inicializar(1, kCuit, certificado().string()));
            lector.UsarClaveCertificado(kCuit);
            vence = os::Trim(lector.VencimientoCertificado());
        }
        if (c.aviso)
            host.expectMessage(
                ui::MsgIcon::None,
                "En proximos días expira Certificado AFIP: " + vence + "\r\rRealizar Renovación!!! ",
                ui::MsgResult::OK);
        ASSERT_TRUE(obtener("F1")) << c.dias;
        EXPECT_EQ(host.pendingAnswers(), 0u) << c.dias;
        EXPECT_TRUE(s.GLO_VenceCertificadoAFIP.valid()) << c.dias;
        if (c.aviso) {
            const std::string& texto = host.lastMessage()->text;
            // Ties the date left in the session to the one shown: both must be the same day,
            // written the same way.
            EXPECT_NE(texto.find(s.GLO_VenceCertificadoAFIP.ddmmyyyy() + "\r\rRealizar Renovación!!! "),
                      std::string::npos)
                << texto;
        }
    }
}

// TEST_P bodies run only once their suite is instantiated, which happens here. The plain TESTs
// below use no company database and run once.
ORV_ON_BOTH_ENGINES(TicketAccesoTest);

// ---- the component alone -----------------------------------------------------------------------

TEST(ComponenteWSAFIP, TheKeyNeverAppearsInItsTexts) {
    std::filesystem::path dir = prueba::scratchFolder("net");
    testnet::FakeClock clock(net::systemNow());
    FakeWsaa wsaa(TestPki::instance().ca().cert.get(), clock);
    auto archivo = dir / "c.pfx";
    TestPki::writePkcs12(TestPki::instance().company(), archivo, "clave-correcta-31");

    business::ConfiguracionWSAFIP conf;
    conf.wsaa.endpoint = wsaa.url();
    conf.reloj = [&] { return clock.now(); };
    ComponenteWSAFIP c(conf);
    ASSERT_TRUE(c.Inicializar(1, kCuit, archivo.string()));
    // The key is only kept at this point. That it is wrong comes out when the file is opened, as
    // an empty expiry or as a failed login.
    c.UsarClaveCertificado("clave-erronea-77");
    EXPECT_TRUE(c.VencimientoCertificado().empty());
    EXPECT_FALSE(c.IniciarSesion("F1"));
    EXPECT_EQ(c.TextoError().find("clave-erronea-77"), std::string::npos) << c.TextoError();
    EXPECT_NE(c.TextoError().find("la clave del certificado no es correcta"), std::string::npos);

    // Changing the key is enough to recover: the same component works without a second
    // Inicializar.
    c.UsarClaveCertificado("clave-correcta-31");
    EXPECT_FALSE(c.VencimientoCertificado().empty());
    ASSERT_TRUE(c.IniciarSesion("F1"));
    // The request and the answer are searched along with the error text and the ticket, since
    // those texts can end up in copies or boxes.
    for (const std::string& texto :
         {c.TextoError(), c.UltimoPedido(), c.UltimaRespuesta(), c.TicketAcceso("F1")})
        EXPECT_EQ(texto.find("clave-correcta-31"), std::string::npos);
}

// Loading a ticket needs no certificate, server or Inicializar. The service named inside the text
// must match the WSAA service of the code asked for: a wsfe ticket does for F1 and is refused for
// LPG, which expects wslpg.
TEST(ComponenteWSAFIP, StoredTicketOfAnotherServiceIsNotLoaded) {
    ComponenteWSAFIP c;
    net::AccessTicket t{"wsfe", "tok", "sig", net::systemNow(), net::systemNow() + 12h};
    EXPECT_TRUE(c.CargarTicket("F1", t.serialize()));
    EXPECT_TRUE(c.TicketVigente("F1"));
    EXPECT_FALSE(c.CargarTicket("LPG", t.serialize()));
    EXPECT_FALSE(c.CargarTicket("F1", "basura"));
    EXPECT_FALSE(c.TicketVigente("CG"));
    EXPECT_EQ(business::ServicioWSAA("LSG"), "wslpg");
    EXPECT_EQ(business::ServicioWSAA("CG"), "wslpg");
    EXPECT_EQ(business::ServicioWSAA("XX"), "");
}

TEST(ConfiguracionWSAFIP, ReadsEnvironmentKeyTimeoutsAndTls) {
    // VerificarServidor is no setting any more: the token and sign are bearer credentials.
    auto ini = os::ProfileFile::fromText(
        "[CERTIFICADOAFIP]\r\nConClave=s\r\n[WSAFIP]\r\nEntorno=Produccion\r\nTiempoConexion=7\r\n"
        "TiempoRespuesta=90\r\nCifrado=DEFAULT@SECLEVEL=1\r\nVerificarServidor=N\r\n"
        "CertificadosConfianza=/etc/afip/ca.pem\r\n");
    // Entorno=Produccion picks both production addresses, and a lower-case "s" is accepted for
    // ConClave.
    auto c = business::LeerConfiguracionWSAFIP(ini);
    EXPECT_TRUE(c.ConClave);
    EXPECT_EQ(c.wsaa.endpoint, net::kWsaaProductionUrl);
    EXPECT_EQ(c.wsfe.endpoint, net::kWsfeProductionUrl);
    // One set of connection values in the profile goes to both services. verifyPeer stays true in
    // spite of VerificarServidor=N in the text above.
    for (const net::HttpOptions& http : {c.wsaa.http, c.wsfe.http}) {
        EXPECT_EQ(http.connectTimeout, 7s);
        EXPECT_EQ(http.timeout, 90s);
        EXPECT_EQ(http.cipherList, "DEFAULT@SECLEVEL=1");
        EXPECT_EQ(http.caFile, "/etc/afip/ca.pem");
        EXPECT_TRUE(http.verifyPeer);
    }

    // Covers what falls back: a timeout that is not a number gives 60s. UrlWSFE replaces only the
    // invoicing address, with its surrounding spaces removed, and the WSAA stays on the testing
    // one.
    auto vacio = business::LeerConfiguracionWSAFIP(os::ProfileFile::fromText(
        "[WSAFIP]\r\nTiempoRespuesta=x\r\nUrlWSFE= https://127.0.0.1:9/wsfev1/service.asmx \r\n"));
    EXPECT_FALSE(vacio.ConClave);
    EXPECT_EQ(vacio.wsaa.endpoint, net::kWsaaTestingUrl);
    EXPECT_EQ(vacio.wsfe.endpoint, "https://127.0.0.1:9/wsfev1/service.asmx");
    EXPECT_EQ(vacio.wsaa.http.timeout, 60s);
    EXPECT_TRUE(vacio.wsaa.http.verifyPeer);
    // With nothing configured the testing service is used; production has to be asked for by name.
    EXPECT_EQ(business::LeerConfiguracionWSAFIP(os::ProfileFile::fromText("")).wsfe.endpoint,
              net::kWsfeTestingUrl);
}

TEST(ArchivoCertificadoAFIP, IsNamedByTheCompanyCuitUnderTheSharedRoot) {
    ui::TestHost host;
    data::Session s(host);
    // Ends in a single backslash once the escape is read. The expected path has one forward slash
    // in its place, so the root may come with a Windows separator and still give a usable path.
    s.GLO_Path = "/srv/kelvora\\";
    s.GLO_CuitEmpresa = kCuit;
    EXPECT_EQ(business::ArchivoCertificadoAFIP(s), "/srv/kelvora/CTG/Certificados/20111111112.pfx");
}

}  // namespace
