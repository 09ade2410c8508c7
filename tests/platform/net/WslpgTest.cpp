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

namespace {

using net::wslpg::Field;

// The certification's elements come out in AFIP's schema order whatever the order they were given,
// each value in AFIP's type; what does not convert says which field and sends nothing.
TEST(WslpgCertificacion, TheElementsFollowTheSchemaAndRefuseWhatDoesNotConvert) {
    std::string problema;
    const auto e = net::wslpg::certificationElements(
        {{"preexistente/pesoNeto", 0, "30000"},
         {"cabecera/campania", 0, "2021"},
         {"cabecera/tipoCertificado", 0, "E"},
         {"preexistente/fechaEmisionCertificadoDepositoPreexistente", 0, "20260315"},
         {"cabecera/datosAdicionales", 0, ""},
         {"primaria/ctg/nroCTG", 1, "2"},
         {"primaria/ctg/nroCTG", 0, "1"},
         {"primaria/nroActDepositario", 0, "7"}},
        problema);
    ASSERT_EQ(problema, "");
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].name, "cabecera");
    ASSERT_EQ(e[0].children.size(), 2u);  // the empty datum is not sent
    EXPECT_EQ(e[0].children[0].name, "tipoCertificado");
    EXPECT_EQ(e[0].children[1].name, "campania");
    EXPECT_EQ(e[1].name, "primaria");
    ASSERT_EQ(e[1].children.size(), 3u);
    EXPECT_EQ(e[1].children[0].name, "nroActDepositario");
    EXPECT_EQ(e[1].children[1].children.at(0).text, "1");  // the items in their places
    EXPECT_EQ(e[1].children[2].children.at(0).text, "2");
    EXPECT_EQ(e[2].name, "preexistente");
    EXPECT_EQ(e[2].children[0].text, "2026-03-15");

    struct Caso {
        Field campo;
        const char* problema;
    } casos[] = {
        {{"preexistente/pesoNeto", 0, "30.000"}, "preexistente/pesoNeto"},
        {{"primaria/montoSecado", 0, "12,5"}, "primaria/montoSecado"},
        {{"preexistente/fechaEmisionCertificadoDepositoPreexistente", 0, "15/13/2026"}, "fechaEmision"},
        {{"cabecera/noExiste", 0, "1"}, "no es del esquema"},
        {{"cabecera", 0, "1"}, "no es del esquema"},
    };
    for (const Caso& c : casos) {
        EXPECT_TRUE(net::wslpg::certificationElements({c.campo}, problema).empty()) << c.campo.path;
        EXPECT_NE(problema.find(c.problema), std::string::npos) << problema;
    }
    EXPECT_EQ(net::wslpg::certificationPath("Primaria.ctg.NroCartaDePorte"), "primaria/ctg/nroCartaDePorte");
    EXPECT_EQ(net::wslpg::certificationPath("Primaria.ctg"), "");
}

TEST_F(WslpgTest, TheCertificationsReadTheirAnswersAndCopyWithoutCredentials) {
    wslpg.setLastOrderNumber("3", 41);
    wslpg.setNextCoe("000312345678");
    net::WslpgClient client(options());
    client.setCopyFiles((dir / "enviado.xml").string(), (dir / "recibido.xml").string());
    EXPECT_EQ(client.lastOrderNumber(kAuth, "3").field("nroOrden"), "41");
    std::string problema;
    const auto certificado = net::wslpg::certificationElements({{"cabecera/ptoEmision", 0, "3"},
                                                                {"cabecera/nroOrden", 0, "42"},
                                                                {"cabecera/tipoCertificado", 0, "E"}},
                                                               problema);
    auto a = client.authorise(kAuth, certificado);
    EXPECT_EQ(a.field("autorizacion/coe"), "000312345678");
    EXPECT_EQ(a.field("autorizacion/nroOrden"), "42");
    EXPECT_TRUE(a.allErrors().empty());
    const std::string copia = prueba::readFile(dir / "enviado.xml");
    EXPECT_EQ(copia.find(kAuth.token), std::string::npos);
    EXPECT_EQ(copia.find(kAuth.sign), std::string::npos);
    auto q = client.queryByOrderNumber(kAuth, "3", "42");
    EXPECT_EQ(q.field("cabecera/tipoCertificado"), "E");
    EXPECT_EQ(q.field("autorizacion/coe"), "000312345678");
    EXPECT_EQ(client.queryByOrderNumber(kAuth, "3", "43").errors.at(0).codigo, "2003");

    wslpg.queueFor("cgSolicitarAnulacion",
                   {FakeWslpg::Kind::Errors, {{"3501", "ya anulado"}}, true, {}, false, "AN"});
    auto c = client.requestCancellation(kAuth, "000312345678");
    EXPECT_EQ(c.field("estadoCertificado"), "AN");
    EXPECT_EQ(c.errors.at(0).codigo, net::wslpg::kAnulacionYaSolicitada);
    for (const auto& r : wslpg.requests()) EXPECT_FALSE(r.refused) << r.body;

    // An element out of the schema's order is refused by the service.
    auto fuera = certificado;
    std::swap(fuera[0].children[0], fuera[0].children[1]);
    EXPECT_TRUE(client.authorise(kAuth, fuera).fault);
}

}  // namespace
