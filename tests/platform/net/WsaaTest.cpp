#include "platform/net/Base64.h"
#include "platform/net/Credentials.h"
#include "platform/net/Wsaa.h"
#include "support/FakeWsaa.h"
#include "support/HostileXml.h"
#include "support/TestPki.h"
#include "tests/support/Scratch.h"

#include <chrono>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <pugixml.hpp>

using namespace std::chrono_literals;
using net::TimePoint;
using net::WsaaFailure;
using testnet::FakeWsaa;
using testnet::TestPki;

namespace {

TimePoint at(const char* iso) {
    return *net::parseIsoTime(iso);
}

class WsaaTest : public ::testing::Test {
  protected:
    WsaaTest() : clock(at("2026-12-21T10:00:00-03:00")), wsaa(TestPki::instance().ca().cert.get(), clock) {
        const auto& pki = TestPki::instance();
        TestPki::writeCertPem(pki.company().cert.get(), dir / "company.crt");
        TestPki::writeKeyPem(pki.company().key.get(), dir / "company.key");
        TestPki::writeCertPem(pki.stranger().cert.get(), dir / "stranger.crt");
        TestPki::writeKeyPem(pki.stranger().key.get(), dir / "stranger.key");
    }

    net::WsaaOptions options() const {
        net::WsaaOptions o;
        o.endpoint = wsaa.url();
        o.http.connectTimeout = 2s;
        o.http.timeout = 5s;
        return o;
    }

    net::AccessTicket login(const net::Credentials& credentials, const std::string& service = "wsfe") {
        net::WsaaClient client(credentials, options(), [this] { return clock.now(); });
        return client.login(service);
    }

    WsaaFailure failureOf(const net::Credentials& credentials, std::string* message = nullptr,
                          std::string* code = nullptr) {
        try {
            login(credentials);
        } catch (const net::WsaaError& e) {
            if (message) *message = e.what();
            if (code) *code = e.faultCode();
            return e.failure();
        }
        ADD_FAILURE() << "login succeeded";
        return WsaaFailure::Transport;
    }

    std::filesystem::path dir = prueba::scratchFolder("net");
    testnet::FakeClock clock;
    FakeWsaa wsaa;
};

TEST(LoginTicketRequest, HoldsServiceUniqueIdAndWindowAroundNow) {
    TimePoint now = at("2026-12-21T13:00:00Z");
    auto tra = net::LoginTicketRequest::make("wsfe", now, 10min);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(tra.toXml().c_str()));
    auto root = doc.child("loginTicketRequest");
    EXPECT_STREQ(root.attribute("version").value(), "1.0");
    EXPECT_STREQ(root.child_value("service"), "wsfe");
    EXPECT_EQ(std::stoul(root.child("header").child_value("uniqueId")), tra.uniqueId);
    EXPECT_STREQ(root.child("header").child_value("generationTime"), "2026-12-21T12:50:00-00:00");
    EXPECT_STREQ(root.child("header").child_value("expirationTime"), "2026-12-21T13:10:00-00:00");
    // Two requests a second apart never share an id.
    EXPECT_NE(net::LoginTicketRequest::make("wsfe", now + 1s).uniqueId, tra.uniqueId);
}

TEST_F(WsaaTest, FirstLoginObtainsTheTicketWsaaIssued) {
    auto credentials = net::Credentials::fromPem(dir / "company.crt", dir / "company.key");
    auto ticket = login(credentials, "wsfe");
    EXPECT_EQ(ticket.service, "wsfe");
    EXPECT_EQ(ticket.token, wsaa.tokenFor("wsfe"));
    EXPECT_FALSE(ticket.sign.empty());
    EXPECT_EQ(ticket.generationTime, clock.now());
    EXPECT_EQ(ticket.expirationTime, clock.now() + 12h);
    EXPECT_EQ(wsaa.lastService(), "wsfe");
    EXPECT_EQ(wsaa.lastSoapAction(), "\"\"");
    EXPECT_TRUE(ticket.validAt(clock.now() + 12h - 1s));
    EXPECT_FALSE(ticket.validAt(clock.now() + 12h));
}

TEST_F(WsaaTest, Pkcs12CertificateWithPasswordSignsTheSameWay) {
    TestPki::writePkcs12(TestPki::instance().company(), dir / "20111111112.pfx", "20111111112");
    auto credentials = net::Credentials::fromPkcs12(dir / "20111111112.pfx", std::string("20111111112"));
    auto ticket = login(credentials, "wslpg");
    EXPECT_EQ(ticket.token, wsaa.tokenFor("wslpg"));
    EXPECT_GT(credentials.notAfter(), clock.now() + 300 * 24h);
}

TEST_F(WsaaTest, Pkcs12WithLegacyEncryptionFromWindowsIsRead) {
    TestPki::writeLegacyPkcs12(TestPki::instance().company(), dir / "old.pfx", "20111111112");
    auto credentials = net::Credentials::fromPkcs12(dir / "old.pfx", std::string("20111111112"));
    auto ticket = login(credentials, "wsfe");
    EXPECT_EQ(ticket.token, wsaa.tokenFor("wsfe"));
}

TEST_F(WsaaTest, CertificateNotIssuedByTheTrustedAuthorityIsRefused) {
    auto stranger = net::Credentials::fromPem(dir / "stranger.crt", dir / "stranger.key");
    std::string message, code;
    EXPECT_EQ(failureOf(stranger, &message, &code), WsaaFailure::Fault);
    EXPECT_EQ(code, "cms.cert.untrusted");
    EXPECT_NE(message.find("AFIP no reconoce el certificado"), std::string::npos) << message;
    EXPECT_NE(message.find("Certificado no emitido por AC de confianza"), std::string::npos) << message;
    EXPECT_EQ(wsaa.issued(), 0);
}

TEST_F(WsaaTest, SecondLoginWhileTheTicketIsValidReportsAlreadyAuthenticated) {
    auto credentials = net::Credentials::fromPem(dir / "company.crt", dir / "company.key");
    login(credentials);
    clock.advance(1h);
    std::string message, code;
    EXPECT_EQ(failureOf(credentials, &message, &code), WsaaFailure::AlreadyAuthenticated);
    EXPECT_EQ(code, "coe.alreadyAuthenticated");
    EXPECT_NE(message.find("El CEE ya posee un TA valido para el acceso al WSN solicitado"),
              std::string::npos);
}

TEST_F(WsaaTest, MalformedOrFailedAnswersAreReportedAsSuch) {
    auto credentials = net::Credentials::fromPem(dir / "company.crt", dir / "company.key");
    struct Case {
        FakeWsaa::Mode mode;
        WsaaFailure failure;
        const char* text;
    } cases[] = {
        {FakeWsaa::Mode::NotXml, WsaaFailure::MalformedAnswer, "no es XML"},
        {FakeWsaa::Mode::NoTicket, WsaaFailure::MalformedAnswer, "no contiene el ticket"},
        {FakeWsaa::Mode::TicketWithoutToken, WsaaFailure::MalformedAnswer, "incompleto"},
        {FakeWsaa::Mode::Unavailable, WsaaFailure::Transport, "HTTP 503"},
    };
    for (const auto& c : cases) {
        wsaa.setMode(c.mode);
        clock.advance(13h);  // past any ticket issued by the case before
        std::string message;
        EXPECT_EQ(failureOf(credentials, &message), c.failure) << int(c.mode);
        EXPECT_NE(message.find(c.text), std::string::npos) << message;
    }
}

// WSAA's answer and the ticket inside it, made hostile on WSAA's own shapes: refused, naming loginCms
// and what is wrong, a deep one without a crash; a fault without text names its code.
TEST_F(WsaaTest, HostileAnswersAndImpossibleTicketsAreRefused) {
    auto credentials = net::Credentials::fromPem(dir / "company.crt", dir / "company.key");
    const auto vence = [](const char* iso) {
        return [iso](std::string t) { return testnet::withText(std::move(t), "expirationTime", iso); };
    };
    const std::function<std::string(std::string)> same = [](std::string t) { return t; };
    // The ticket expiring that long after WSAA says it generated it.
    const auto vigencia = [](std::chrono::seconds lifetime) {
        return [lifetime](std::string t) {
            const std::size_t from = testnet::afterOpening(t, "generationTime");
            const auto generated = net::parseIsoTime(t.substr(from, t.find('<', from) - from));
            return testnet::withText(std::move(t), "expirationTime",
                                     net::formatIsoTime(*generated + lifetime, -180));
        };
    };
    struct Case {
        const char* name;
        std::function<std::string(std::string)> ticket, answer;
        WsaaFailure failure;
        const char* text;
    } cases[] = {
        {"respuesta anidada", same,
         [](std::string a) { return testnet::nestedInside(std::move(a), "Body", testnet::kDeepLevels); },
         WsaaFailure::MalformedAnswer, "no tiene la forma esperada (loginCms)"},
        {"ticket anidado",
         [](std::string t) {
             return testnet::nestedInside(std::move(t), "loginTicketResponse", testnet::kDeepLevels);
         },
         same, WsaaFailure::MalformedAnswer, "el ticket de acceso anida"},
        {"vence antes de generarse", vence("2000-01-01T00:00:00-03:00"), same, WsaaFailure::MalformedAnswer,
         "(expirationTime)"},
        {"vence en el año 9999", vence("9999-12-31T23:59:59-03:00"), same, WsaaFailure::MalformedAnswer,
         "vence el 9999-12-31"},
        {"vigente un día y un segundo", vigencia(24h + 1s), same, WsaaFailure::MalformedAnswer,
         "(expirationTime)"},
        {"vence al generarse", vigencia(0s), same, WsaaFailure::MalformedAnswer, "(expirationTime)"},
        {"falla sin texto", same,
         [](std::string) {
             return std::string(
                 "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                 "<soapenv:Body><soapenv:Fault><faultcode>ns1:cms.bad</faultcode><faultstring/>"
                 "</soapenv:Fault></soapenv:Body></soapenv:Envelope>");
         },
         WsaaFailure::Fault, "AFIP respondió con la falla cms.bad sin texto"},
        {"falla con un código que termina en dos puntos", same,
         [](std::string) {
             return std::string(
                 "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                 "<soapenv:Body><soapenv:Fault><faultcode>a:b:c:</faultcode><faultstring/>"
                 "</soapenv:Fault></soapenv:Body></soapenv:Envelope>");
         },
         WsaaFailure::Fault, "AFIP respondió con la falla a:b:c: sin texto"},
        {"respuesta de más de 8 MB", same,
         [](std::string a) { return a + std::string(net::kMaxAnswerBytes, ' '); },
         WsaaFailure::MalformedAnswer, "supera los 8 MB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        wsaa.alterTicket = c.ticket;
        wsaa.alterAnswer = c.answer;
        clock.advance(13h);  // past any ticket issued by the case before
        std::string message;
        EXPECT_EQ(failureOf(credentials, &message), c.failure);
        EXPECT_NE(message.find(c.text), std::string::npos) << message;
    }
    // The longest validity WSAA gives, a day, is taken.
    wsaa.alterAnswer = same;
    wsaa.alterTicket = vigencia(24h);
    clock.advance(25h);
    const auto ticket = login(credentials);
    EXPECT_EQ(ticket.expirationTime - ticket.generationTime, 24h);
}

// The faults users meet lead with a plain hint, AFIP's own text and code after it; any other fault is
// told as AFIP gave it.
TEST_F(WsaaTest, TheFaultsUsersMeetLeadWithAHint) {
    auto credentials = net::Credentials::fromPem(dir / "company.crt", dir / "company.key");
    struct Case {
        const char* code;
        WsaaFailure failure;
        const char* message;
    } cases[] = {
        {"cms.cert.expired", WsaaFailure::Fault,
         "El certificado AFIP está vencido: Texto de AFIP (cms.cert.expired)"},
        {"cms.cert.untrusted", WsaaFailure::Fault,
         "AFIP no reconoce el certificado: Texto de AFIP (cms.cert.untrusted)"},
        {"cms.cert.invalid", WsaaFailure::Fault,
         "AFIP no reconoce el certificado: Texto de AFIP (cms.cert.invalid)"},
        {"cms.sign.invalid", WsaaFailure::Fault,
         "AFIP no acepta la firma del pedido de acceso: Texto de AFIP (cms.sign.invalid)"},
        {"coe.notAuthorized", WsaaFailure::Fault,
         "El certificado no está autorizado para este servicio: Texto de AFIP (coe.notAuthorized)"},
        {"coe.alreadyAuthenticated", WsaaFailure::AlreadyAuthenticated,
         "AFIP ya emitió un ticket de acceso vigente para este servicio: Texto de AFIP "
         "(coe.alreadyAuthenticated)"},
        {"cms.bad", WsaaFailure::Fault, "Texto de AFIP (cms.bad)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        wsaa.alterAnswer = [&](std::string) {
            return "<soapenv:Envelope "
                   "xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\"><soapenv:Body>"
                   "<soapenv:Fault><faultcode xmlns:ns1=\"http://xml.apache.org/axis/\">ns1:" +
                   std::string(c.code) +
                   "</faultcode><faultstring>Texto de AFIP</faultstring></soapenv:Fault></soapenv:Body>"
                   "</soapenv:Envelope>";
        };
        std::string message, code;
        EXPECT_EQ(failureOf(credentials, &message, &code), c.failure);
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(code, c.code);
    }
}

// A ticket generated later than this machine's clock allows (kMaxClockSkew) would be kept and reused
// for good, and one expired already when it arrives would be stored and tried once for nothing: both
// are refused, naming the clock and the time; one within the skew, or expiring a second after it
// arrives, is taken. One expiring at the very second it arrives is expired already.
TEST_F(WsaaTest, ATicketTheClockCannotTakeIsRefused) {
    auto credentials = net::Credentials::fromPem(dir / "company.crt", dir / "company.key");
    struct Case {
        const char* name;
        std::function<net::TimePoint()> generation;
        bool taken;
        const char* text = "revise el reloj (generationTime)";
    } cases[] = {
        {"generado ahora", [&] { return clock.now(); }, true},
        {"dentro del desfase", [&] { return clock.now() + net::kMaxClockSkew - 1s; }, true},
        {"en el límite del desfase", [&] { return clock.now() + net::kMaxClockSkew; }, true},
        {"un segundo pasado el desfase", [&] { return clock.now() + net::kMaxClockSkew + 1s; }, false},
        {"en el año 9999", [] { return at("9999-12-31T00:00:00-03:00"); }, false},
        // Twelve hours each: expiring a second after now, now itself, a second before, and in 1970.
        {"vence un segundo después de llegar", [&] { return clock.now() - 12h + 1s; }, true},
        {"vence al llegar", [&] { return clock.now() - 12h; }, false, "revise el reloj (expirationTime)"},
        {"vencido un segundo antes de llegar", [&] { return clock.now() - 12h - 1s; }, false,
         "revise el reloj (expirationTime)"},
        {"generado en 1970", [] { return at("1970-01-01T00:00:00-00:00"); }, false,
         "vence el 1970-01-01T09:00:00-03:00, antes de la hora de esta computadora"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        wsaa.alterTicket = [&](std::string t) {
            const net::TimePoint g = c.generation();
            t = testnet::withText(std::move(t), "generationTime", net::formatIsoTime(g, -180));
            return testnet::withText(std::move(t), "expirationTime", net::formatIsoTime(g + 12h, -180));
        };
        clock.advance(13h);  // past any ticket issued by the case before
        try {
            const auto ticket = login(credentials);
            EXPECT_TRUE(c.taken);
            EXPECT_EQ(ticket.generationTime, c.generation());
        } catch (const net::WsaaError& e) {
            EXPECT_FALSE(c.taken) << e.what();
            EXPECT_EQ(e.failure(), WsaaFailure::MalformedAnswer);
            EXPECT_NE(std::string(e.what()).find(c.text), std::string::npos) << e.what();
        }
    }
}

TEST_F(WsaaTest, UnreachableServerAndTimeOutAreDistinguished) {
    auto credentials = net::Credentials::fromPem(dir / "company.crt", dir / "company.key");
    testnet::RefusingPort refusing;
    auto o = options();
    o.endpoint = "http://127.0.0.1:" + std::to_string(refusing.port()) + "/ws/services/LoginCms";
    net::WsaaClient unreachable(credentials, o);
    try {
        unreachable.login("wsfe");
        ADD_FAILURE() << "login succeeded";
    } catch (const net::WsaaError& e) {
        EXPECT_EQ(e.failure(), WsaaFailure::Unreachable);
        // The program's words whole; libcurl's (the port it tried) the detail.
        EXPECT_EQ(std::string(e.what()), "No se pudo conectar con el servidor 127.0.0.1");
        EXPECT_NE(e.detail().find("port " + std::to_string(refusing.port())), std::string::npos)
            << e.detail();
    }

    wsaa.setMode(FakeWsaa::Mode::Slow);
    o = options();
    o.http.timeout = 300ms;
    net::WsaaClient slow(credentials, o);
    auto start = std::chrono::steady_clock::now();
    try {
        slow.login("wsfe");
        ADD_FAILURE() << "login succeeded";
    } catch (const net::WsaaError& e) {
        EXPECT_EQ(e.failure(), WsaaFailure::Timeout);
        EXPECT_EQ(std::string(e.what()), "El servidor 127.0.0.1 no respondió a tiempo");
        EXPECT_NE(e.detail().find("timed out"), std::string::npos) << e.detail();
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
}

TEST_F(WsaaTest, UnreadableCredentialsGiveClearErrorsWithoutThePassword) {
    const auto& pki = TestPki::instance();
    TestPki::writePkcs12(pki.company(), dir / "c.pfx", "s3cret-pass");
    TestPki::writePkcs12(pki.company(), dir / "solo.pfx", "s3cret-pass", false);
    TestPki::writeKeyPem(pki.company().key.get(), dir / "enc.key", "k3y-pass");
    std::ofstream(dir / "junk.pfx") << "not a certificate";
    std::ofstream(dir / "junk.pem") << "not a certificate";
    // A certificate's PEM block whose body does not decode is a damaged certificate; a key's block whose
    // body is no key reads, as OpenSSL's decoders tell it, as no PEM key at all.
    std::ofstream(dir / "damaged.crt") << "-----BEGIN CERTIFICATE-----\n!!!!\n-----END CERTIFICATE-----\n";
    std::ofstream(dir / "damaged.key")
        << "-----BEGIN PRIVATE KEY-----\nMIIBAAAAAAAAAAAAAAAAAAAAAAAA\n-----END PRIVATE KEY-----\n";
    // An encrypted key whose body is noise: what a wrong password decrypts to, now and then.
    std::ofstream(dir / "noise.key")
        << "-----BEGIN ENCRYPTED PRIVATE KEY-----\nMIIBAAAAAAAAAAAAAAAAAAAAAAAA\n"
           "-----END ENCRYPTED PRIVATE KEY-----\n";
    // The message is the program's own words, to its end; OpenSSL's reasons and the system's (English)
    // are its detail, for the box's details.
    struct Case {
        std::function<void()> load;
        std::string text;    // the whole message after the file's name
        const char* detail;  // found in the detail
    } cases[] = {
        {[&] { net::Credentials::fromPkcs12(dir / "c.pfx", std::string("wrong-pass")); },
         ": la clave del certificado no es correcta", "mac verify failure"},
        {[&] { net::Credentials::fromPkcs12(dir / "c.pfx", std::string("s3cret-pas")); },
         ": la clave del certificado no es correcta", "mac verify failure"},
        {[&] { net::Credentials::fromPkcs12(dir / "c.pfx", std::string("s3cret-passs")); },
         ": la clave del certificado no es correcta", "mac verify failure"},
        {[&] { net::Credentials::fromPkcs12(dir / "c.pfx", std::nullopt); },
         ": la clave del certificado no es correcta", "mac verify failure"},
        {[&] { net::Credentials::fromPkcs12(dir / "solo.pfx", std::string("s3cret-pass")); },
         " no contiene el certificado y su clave privada", ""},
        {[&] { net::Credentials::fromPkcs12(dir / "junk.pfx", std::nullopt); },
         ": el archivo no es un certificado PKCS#12 (.pfx)", ""},
        {[&] { net::Credentials::fromPkcs12(dir / "missing.pfx", std::nullopt); }, ": no existe",
         "No such file or directory"},
        {[&] { net::Credentials::fromPkcs12(dir, std::nullopt); }, ": es una carpeta", "Is a directory"},
        {[&] { net::Credentials::fromPem(dir / "company.crt", dir / "stranger.key"); },
         " no corresponde al certificado " + (dir / "company.crt").string(), ""},
        {[&] { net::Credentials::fromPem(dir / "junk.pem", dir / "company.key"); },
         ": el archivo no es un certificado en formato PEM", "no start line"},
        {[&] { net::Credentials::fromPem(dir / "damaged.crt", dir / "company.key"); },
         ": el certificado está dañado o no se puede leer", "bad base64 decode"},
        {[&] { net::Credentials::fromPem(dir / "company.crt", dir / "damaged.key"); },
         ": el archivo no es una clave privada en formato PEM", "unsupported; too long"},
        {[&] { net::Credentials::fromPem(dir / "company.crt", dir / "junk.pem"); },
         ": el archivo no es una clave privada en formato PEM", "unsupported"},
        {[&] { net::Credentials::fromPem(dir / "company.crt", dir / "company.crt"); },
         ": el archivo no es una clave privada en formato PEM", "unsupported"},
        // A wrong password's reason is OpenSSL's decrypt one or, about once in 256 tries, its decoder's.
        {[&] { net::Credentials::fromPem(dir / "company.crt", dir / "noise.key", std::string("bad")); },
         ": la contraseña de la clave no es correcta", ""},
        {[&] { net::Credentials::fromPem(dir / "company.crt", dir / "enc.key", std::string("bad")); },
         ": la contraseña de la clave no es correcta", ""},
        {[&] { net::Credentials::fromPem(dir / "company.crt", dir / "enc.key", std::string("k3y-pas")); },
         ": la contraseña de la clave no es correcta", ""},
        {[&] { net::Credentials::fromPem(dir / "company.crt", dir / "enc.key", std::string("k3y-passs")); },
         ": la contraseña de la clave no es correcta", ""},
        {[&] { net::Credentials::fromPem(dir / "company.crt", dir / "enc.key"); },
         ": la clave está protegida con contraseña y no se dio ninguna", ""},
        {[&] { net::Credentials::fromPem(dir / "company.crt", dir / "missing.key"); }, ": no existe",
         "No such file or directory"},
    };
    for (const auto& c : cases) {
        try {
            c.load();
            ADD_FAILURE() << "loaded: " << c.text;
        } catch (const net::CredentialsError& e) {
            std::string message = e.what();
            EXPECT_TRUE(message.ends_with(c.text)) << message;
            EXPECT_NE(e.detail().find(c.detail), std::string::npos) << e.detail();
            for (const char* english :
                 {"decrypt", "start line", "unsupported", "such file", "directory", "failure"})
                EXPECT_EQ(message.find(english), std::string::npos) << message;
            for (const char* secret : {"s3cret-pass", "wrong-pass", "k3y-pass"}) {
                EXPECT_EQ(message.find(secret), std::string::npos) << message;
                EXPECT_EQ(e.detail().find(secret), std::string::npos) << e.detail();
            }
        }
    }
    // The encrypted key reads with its password.
    EXPECT_NO_THROW(net::Credentials::fromPem(dir / "company.crt", dir / "enc.key", std::string("k3y-pass")));
}

// A file is read whole whatever its length: a certificate led by a note, its END line the file's last
// bytes, at lengths about the sizes a file is read in.
TEST_F(WsaaTest, ACertificateFileOfAnyLengthIsReadWhole) {
    std::string pem = prueba::readFile(dir / "company.crt");
    while (!pem.empty() && (pem.back() == '\n' || pem.back() == '\r')) pem.pop_back();
    for (std::size_t largo : {std::size_t{8191}, std::size_t{8192}, std::size_t{8193}, std::size_t{16385}}) {
        SCOPED_TRACE(largo);
        ASSERT_GT(largo, pem.size() + 1);
        std::ofstream(dir / "nota.crt", std::ios::binary) << std::string(largo - pem.size() - 1, 'x') << '\n'
                                                          << pem;
        ASSERT_EQ(std::filesystem::file_size(dir / "nota.crt"), largo);
        EXPECT_NO_THROW(net::Credentials::fromPem(dir / "nota.crt", dir / "company.key"));
    }
}

TEST(AfipTls, CipherListIsSetForAfipHostsOnly) {
    struct Case {
        const char* url;
        bool afip;
    } cases[] = {
        {"https://wsaa.afip.gov.ar/ws/services/LoginCms", true},
        {"https://wsaahomo.afip.gov.ar/ws/services/LoginCms", true},
        {"https://servicios1.afip.gov.ar/wsfev1/service.asmx?WSDL", true},
        {"https://serviciosjava.afip.gob.ar/wslpg/LpgService", true},
        {"https://WSAA.AFIP.GOV.AR:443/x", true},
        {"https://afip.gov.ar/", true},
        {"https://agente@afip.gov.ar/ws", true},
        {"https://wsaa.afip.gov.ar./ws", true},
        {"https://afip.gov.ar.example.com/", false},
        {"https://notafip.gov.ar/", false},
        {"http://127.0.0.1:8080/ws/services/LoginCms", false},
        {"https://user@evil.com/?h=wsaa.afip.gov.ar", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(net::isAfipHost(c.url), c.afip) << c.url;
        EXPECT_EQ(net::withAfipTls({}, c.url).cipherList, c.afip ? "DEFAULT:!DH" : "") << c.url;
    }
    net::HttpOptions explicitLevel;
    explicitLevel.cipherList = "DEFAULT@SECLEVEL=1";
    EXPECT_EQ(net::withAfipTls(explicitLevel, cases[0].url).cipherList, "DEFAULT@SECLEVEL=1");
    EXPECT_TRUE(net::HttpOptions{}.verifyPeer);
}

}  // namespace
