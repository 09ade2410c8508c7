// The WSLPG client against the loopback fake service over HTTPS: the four PDF queries in the schema's
// order, AFIP's errors and faults read, a lost answer raised, copies without credentials.
#include "platform/net/Wslpg.h"
#include "support/FakeWslpg.h"
#include "support/TestPki.h"
#include "tests/support/Scratch.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>

using namespace std::chrono_literals;
using testnet::FakeWslpg;
using testnet::TestPki;

namespace {

const net::wsfe::Auth kAuth{"VE9LRU4tc2VjcmV0bw==", "U0lHTi1zZWNyZXRv", "20111111112"};

class WslpgTest : public ::testing::Test {
  protected:
    WslpgTest() : wslpg(TestPki::serverTls()) {
        TestPki::writeCertPem(TestPki::instance().ca().cert.get(), dir / "ca.pem");
    }
    net::WslpgOptions options() const {
        net::WslpgOptions o;
        o.endpoint = wslpg.url();
        o.http.connectTimeout = 2s;
        o.http.timeout = 5s;
        o.http.caFile = (dir / "ca.pem").string();
        return o;
    }
    std::filesystem::path dir = prueba::scratchFolder("wslpg");
    FakeWslpg wslpg;
};

TEST_F(WslpgTest, EachPdfQueryFollowsTheSchemaOverOneConnection) {
    using Q = net::wslpg::PdfQuery;
    wslpg.setPdf(std::string("%PDF-1.4\0binario\xff", 17));
    net::WslpgClient client(options());
    for (Q q : {Q::Settlement, Q::SecondarySettlement, Q::Adjustment, Q::Certification}) {
        auto a = client.pdfByCoe(kAuth, q, "330100012345");
        EXPECT_FALSE(a.fault) << a.fault->message;
        EXPECT_EQ(a.pdf, std::string("%PDF-1.4\0binario\xff", 17)) << net::wslpg::operationName(q);
        EXPECT_EQ(a.errorCode(), "");
        ASSERT_EQ(a.events.size(), 1u);
    }
    EXPECT_EQ(wslpg.operations(), (std::vector<std::string>{"liquidacionXCoeConsultar", "lsgConsultarXCoe",
                                                            "ajusteXCoeConsultar", "cgConsultarXCoe"}));
    for (const FakeWslpg::Request& r : wslpg.requests()) {
        EXPECT_FALSE(r.refused) << r.body;
        EXPECT_EQ(r.children(), (std::vector<std::string>{"auth", "coe", "pdf"}));
        EXPECT_EQ(r.value("auth/cuit"), "20111111112");
        EXPECT_EQ(r.value("coe"), "330100012345");
        EXPECT_EQ(r.value("pdf"), "S");
    }
    EXPECT_EQ(wslpg.connections(), 1);
}

TEST_F(WslpgTest, ErrorsFaultsAndALostAnswer) {
    net::WslpgClient client(options());
    wslpg.queue({FakeWslpg::Kind::Errors, {{"1861", "El COE es de un ajuste"}, {"12", "Otro"}}});
    auto a = client.pdfByCoe(kAuth, net::wslpg::PdfQuery::Settlement, "330100012345");
    EXPECT_EQ(a.errorCode(), "1861");
    EXPECT_EQ(a.errorText(), "1861 - El COE es de un ajuste; 12 - Otro");
    EXPECT_TRUE(a.pdf.empty());

    wslpg.queue({FakeWslpg::Kind::FormatErrors, {{"100", "coe inválido"}}});
    a = client.pdfByCoe(kAuth, net::wslpg::PdfQuery::Settlement, "1");
    EXPECT_EQ(a.errorText(), "100 - coe inválido");

    wslpg.queue({FakeWslpg::Kind::Fault});
    a = client.pdfByCoe(kAuth, net::wslpg::PdfQuery::Certification, "330100012345");
    ASSERT_TRUE(a.fault);
    EXPECT_EQ(a.fault->code, "Client");

    wslpg.queue({FakeWslpg::Kind::Drop});
    wslpg.queue({FakeWslpg::Kind::Drop});  // the copy a client resends after a dropped kept-alive connection
    EXPECT_THROW(client.pdfByCoe(kAuth, net::wslpg::PdfQuery::Adjustment, "330100012345"), net::WsfeError);
}

TEST_F(WslpgTest, CopiesMaskTokenAndSign) {
    net::WslpgClient client(options());
    client.setCopyFiles((dir / "pedido.xml").string(), (dir / "respuesta.xml").string());
    client.pdfByCoe(kAuth, net::wslpg::PdfQuery::Settlement, "330100012345");
    const std::string pedido = prueba::readFile(dir / "pedido.xml");
    EXPECT_EQ(pedido.find(kAuth.token), std::string::npos);
    EXPECT_EQ(pedido.find(kAuth.sign), std::string::npos);
    EXPECT_NE(pedido.find("<token>***</token><sign>***</sign><cuit>20111111112</cuit>"), std::string::npos);
    EXPECT_NE(prueba::readFile(dir / "respuesta.xml").find("<pdf>"), std::string::npos);
    EXPECT_EQ(std::filesystem::status(dir / "pedido.xml").permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

}  // namespace
