#include "platform/net/Credentials.h"
#include "platform/net/Mail.h"
#include "platform/net/Wsaa.h"
#include "support/FakeWsaa.h"
#include "support/SmtpSink.h"
#include "support/TestPki.h"
#include "tests/support/Scratch.h"

#include <fstream>
#include <gtest/gtest.h>
#include <openssl/ssl.h>

using namespace std::chrono_literals;
using testnet::TestPki;

namespace {

SSL_CTX* serverTls() {
    return TestPki::serverTls();
}

class NetTlsTest : public ::testing::Test {
  protected:
    NetTlsTest() {
        EXPECT_NE(serverTls(), nullptr);
        TestPki::writeCertPem(TestPki::instance().ca().cert.get(), dir / "ca.pem");
        std::ofstream(dir / "a.pdf") << "%PDF-1.4 attachment";
    }
    std::filesystem::path dir = prueba::scratchFolder("net");
};

TEST_F(NetTlsTest, WsaaOverHttpsVerifiesTheServerUnlessToldOtherwise) {
    testnet::FakeClock clock(net::systemNow());
    testnet::FakeWsaa wsaa(TestPki::instance().ca().cert.get(), clock, serverTls());
    const auto& pki = TestPki::instance();
    TestPki::writePkcs12(pki.company(), dir / "c.pfx", "x");
    auto credentials = net::Credentials::fromPkcs12(dir / "c.pfx", std::string("x"));
    auto loginWith = [&](net::HttpOptions http) {
        net::WsaaOptions o;
        o.endpoint = wsaa.url();
        http.timeout = 5s;
        o.http = http;
        clock.advance(13h);
        return net::WsaaClient(credentials, o, [&] { return clock.now(); }).login("wsfe");
    };

    try {
        loginWith({});
        ADD_FAILURE() << "an unknown server certificate was accepted";
    } catch (const net::WsaaError& e) {
        EXPECT_EQ(e.failure(), net::WsaaFailure::Tls) << e.what();
        // The program's words whole; libcurl's and OpenSSL's reason the detail.
        EXPECT_EQ(std::string(e.what()),
                  "Falló la conexión segura con 127.0.0.1: el certificado del servidor no pudo verificarse");
        EXPECT_NE(e.detail().find("certificate"), std::string::npos) << e.detail();
    }
    EXPECT_EQ(wsaa.requests(), 0);

    net::HttpOptions trusted;
    trusted.caFile = (dir / "ca.pem").string();
    trusted.cipherList = net::kAfipCipherList;
    auto viaTrusted = loginWith(trusted);
    EXPECT_EQ(viaTrusted.token, wsaa.tokenFor("wsfe"));

    net::HttpOptions unverified;
    unverified.verifyPeer = false;
    auto viaUnverified = loginWith(unverified);
    EXPECT_EQ(viaUnverified.token, wsaa.tokenFor("wsfe"));
}

TEST_F(NetTlsTest, SmtpStartTlsAndImplicitTls) {
    net::MailMessage m;
    m.from = {"facturacion@empresa.test", ""};
    m.to = {{"cliente@example.test", ""}};
    m.subject = "Envío de Resumen de Cuenta";
    m.body = "Se adjunta Resumen de Cuenta en formato PDF.";
    m.attachments = {{dir / "a.pdf", "", ""}};

    auto settings = [&](uint16_t port, net::SmtpSecurity security) {
        net::SmtpSettings s;
        s.host = "127.0.0.1";
        s.port = port;
        s.security = security;
        s.caFile = (dir / "ca.pem").string();
        s.timeout = 10s;
        s.username = "facturacion@empresa.test";
        s.password = "secreto";
        return s;
    };
    testnet::SmtpSink::Options o;
    o.tls = serverTls();
    o.account = {{"facturacion@empresa.test", "secreto"}};

    testnet::SmtpSink startTls(o);
    net::SmtpClient(settings(startTls.port(), net::SmtpSecurity::StartTls)).send(m);
    ASSERT_EQ(startTls.mails().size(), 1u);
    EXPECT_TRUE(startTls.mails()[0].overTls);
    EXPECT_EQ(startTls.mails()[0].user, "facturacion@empresa.test");

    auto untrusted = settings(startTls.port(), net::SmtpSecurity::StartTls);
    untrusted.caFile.clear();
    try {
        net::SmtpClient(untrusted).send(m);
        ADD_FAILURE() << "an unknown server certificate was accepted";
    } catch (const net::MailError& e) {
        EXPECT_EQ(e.failure(), net::MailFailure::Tls) << e.what();
        EXPECT_EQ(std::string(e.what()), "Falló la conexión segura con el servidor de correo 127.0.0.1:" +
                                             std::to_string(startTls.port()) +
                                             ": el certificado del servidor no pudo verificarse");
        EXPECT_NE(e.detail().find("certificate"), std::string::npos) << e.detail();
    }
    EXPECT_EQ(startTls.mails().size(), 1u);

    o.implicitTls = true;
    testnet::SmtpSink smtps(o);
    net::SmtpClient(settings(smtps.port(), net::SmtpSecurity::Tls)).send(m);
    ASSERT_EQ(smtps.mails().size(), 1u);
    EXPECT_TRUE(smtps.mails()[0].overTls);

    // A server that cannot upgrade is not used in clear when STARTTLS was asked for.
    testnet::SmtpSink::Options clearOnly;
    clearOnly.account = o.account;
    testnet::SmtpSink plain(clearOnly);
    try {
        net::SmtpClient(settings(plain.port(), net::SmtpSecurity::StartTls)).send(m);
        ADD_FAILURE() << "sent without TLS";
    } catch (const net::MailError& e) {
        EXPECT_EQ(e.failure(), net::MailFailure::Tls) << e.what();
    }
    EXPECT_TRUE(plain.mails().empty());
}

}  // namespace
