// The WSLPG client against the loopback fake service over HTTPS: the four PDF queries in the schema's
// order, AFIP's errors and faults read, a lost answer raised, copies without credentials.
#include "platform/net/Base64.h"
#include "platform/net/Wslpg.h"
#include "support/FakeWslpg.h"
#include "support/HostileXml.h"
#include "support/TestPki.h"
#include "tests/support/Scratch.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>

using namespace std::chrono_literals;
using testnet::FakeWslpg;
using testnet::TestPki;

namespace {

// Credentials shared by the tests that talk to the fake service. Those tests call the real client,
// then look at both ends: the value or exception it returns and the request the service recorded.
// The three parts are checked differently: token and sign must not appear in the copy files, while
// the cuit must arrive unchanged and may be read there.
const net::wsfe::Auth kAuth{"VE9LRU4tc2VjcmV0bw==", "U0lHTi1zZWNyZXRv", "20111111112"};

// Googletest builds a new fixture for each TEST_F, so order numbers, queued answers and recorded
// requests do not carry over from one test to the next. A test fills in the service first and then
// makes a client from options().
class WslpgTest : public ::testing::Test {
  protected:
    WslpgTest() : wslpg(TestPki::serverTls()) {
        // The service presents a certificate of the test's own CA, which no system store knows.
        // This file is what options() gives the client as caFile, so it has to be written before
        // the first connection.
        TestPki::writeCertPem(TestPki::instance().ca().cert.get(), dir / "ca.pem");
    }
    // Built anew on each call from the running service's URL. The short limits, 2 s to connect and
    // 5 s in all, make a stuck exchange end as a test failure instead of holding up the run.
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

// One client makes the four queries in turn, and the checks after the loop read what the service
// recorded over the whole run.
TEST_F(WslpgTest, EachPdfQueryFollowsTheSchemaOverOneConnection) {
    using Q = net::wslpg::PdfQuery;
    // The length is given because the bytes hold a NUL after "%PDF-1.4": built from the literal
    // alone the string would stop at 8 bytes. 8 + 1 + 7 + 1 = 17, and the final 0xff is not valid
    // UTF-8, so a PDF handled as text anywhere on the way would show.
    wslpg.setPdf(std::string("%PDF-1.4\0binario\xff", 17));
    net::WslpgClient client(options());
    for (Q q : {Q::Settlement, Q::SecondarySettlement, Q::Adjustment, Q::Certification}) {
        auto a = client.pdfByCoe(kAuth, q, "330100012345");
        // The fault is dereferenced only when the expectation fails, that is, when there is one:
        // googletest evaluates the streamed part on failure alone.
        EXPECT_FALSE(a.fault) << a.fault->message;
        EXPECT_EQ(a.pdf, std::string("%PDF-1.4\0binario\xff", 17)) << net::wslpg::operationName(q);
        EXPECT_EQ(a.errorCode(), "");
        ASSERT_EQ(a.events.size(), 1u);
    }
    // The names come in the order of the loop above, so this also pins which operation each
    // PdfQuery value stands for. A new query has to be added in both places.
    EXPECT_EQ(wslpg.operations(), (std::vector<std::string>{"liquidacionXCoeConsultar", "lsgConsultarXCoe",
                                                            "ajusteXCoeConsultar", "cgConsultarXCoe"}));
    // The service's own verdict comes first, then the shape: the children are compared as a list,
    // so an element too many or out of place fails even where the values are right.
    for (const FakeWslpg::Request& r : wslpg.requests()) {
        EXPECT_FALSE(r.refused) << r.body;
        EXPECT_EQ(r.children(), (std::vector<std::string>{"auth", "coe", "pdf"}));
        EXPECT_EQ(r.value("auth/cuit"), "20111111112");
        EXPECT_EQ(r.value("coe"), "330100012345");
        EXPECT_EQ(r.value("pdf"), "S");
    }
    // The client is made once, outside the loop, and must keep its connection between calls. A
    // count of 4 would mean a new TLS handshake for each query.
    EXPECT_EQ(wslpg.connections(), 1);
}

// Answers are queued before the call that is to receive them. What AFIP says, errors or a fault,
// comes back inside the returned value; an answer that does not arrive is an exception.
TEST_F(WslpgTest, ErrorsFaultsAndALostAnswer) {
    net::WslpgClient client(options());
    wslpg.queue({FakeWslpg::Kind::Errors, {{"1861", "El COE es de un ajuste"}, {"12", "Otro"}}});
    auto a = client.pdfByCoe(kAuth, net::wslpg::PdfQuery::Settlement, "330100012345");
    // With several errors the code is the first one's, while the text joins them all as "code -
    // text" with "; " between.
    EXPECT_EQ(a.errorCode(), "1861");
    EXPECT_EQ(a.errorText(), "1861 - El COE es de un ajuste; 12 - Otro");
    EXPECT_TRUE(a.pdf.empty());

    // Errors in the request's format arrive as another kind of answer, but are read through the
    // same errorText(), so a caller has one place to look.
    wslpg.queue({FakeWslpg::Kind::FormatErrors, {{"100", "coe inválido"}}});
    a = client.pdfByCoe(kAuth, net::wslpg::PdfQuery::Settlement, "1");
    EXPECT_EQ(a.errorText(), "100 - coe inválido");

    // A list is kept to its bound and the rest counted; the joined text shows a few and tells the rest.
    std::vector<net::wslpg::Message> muchos;
    // The <= is meant: it makes one message more than the bound, with codes counting from "0", so
    // exactly one has to be dropped and counted in moreErrors.
    for (std::size_t i = 0; i <= net::kMaxAnswerMessages; ++i) muchos.push_back({std::to_string(i), "Error"});
    wslpg.queue({FakeWslpg::Kind::Errors, muchos});
    a = client.pdfByCoe(kAuth, net::wslpg::PdfQuery::Settlement, "330100012345");
    EXPECT_EQ(a.errors.size(), net::kMaxAnswerMessages);
    EXPECT_EQ(a.moreErrors, 1u);
    std::string esperado;
    for (std::size_t i = 0; i < net::kMaxJoinedMessages; ++i) esperado += std::to_string(i) + " - Error; ";
    // 91 is the number sent, kMaxAnswerMessages + 1, less the kMaxJoinedMessages shown, so the
    // message dropped from the list still counts in the text. The figure is written out: changing
    // either constant means changing it here.
    EXPECT_EQ(a.errorText(), esperado + "y 91 errores más");
    muchos.resize(net::kMaxJoinedMessages + 1);  // one past those shown: told in the singular
    wslpg.queue({FakeWslpg::Kind::Errors, muchos});
    a = client.pdfByCoe(kAuth, net::wslpg::PdfQuery::Settlement, "330100012345");
    EXPECT_EQ(a.errorText(), esperado + "y 1 error más");

    wslpg.queue({FakeWslpg::Kind::Fault});
    a = client.pdfByCoe(kAuth, net::wslpg::PdfQuery::Certification, "330100012345");
    // An ASSERT, since the next line dereferences the fault and would have nothing to read without
    // one.
    ASSERT_TRUE(a.fault);
    EXPECT_EQ(a.fault->code, "Client");

    wslpg.queue({FakeWslpg::Kind::Drop});
    wslpg.queue({FakeWslpg::Kind::Drop});  // the copy a client resends after a dropped kept-alive connection
    try {
        client.pdfByCoe(kAuth, net::wslpg::PdfQuery::Adjustment, "330100012345");
        // Reached only if the call returns. Without it a client that took the lost answer for an
        // empty one would pass the test.
        ADD_FAILURE() << "a lost answer passed";
    } catch (const net::WsfeError& e) {
        // The program's words whole; libcurl's the detail.
        EXPECT_EQ(std::string(e.what()),
                  "Falló la comunicación con 127.0.0.1: la conexión se cortó antes de la respuesta");
        EXPECT_NE(e.detail().find("Empty reply"), std::string::npos) << e.detail();
    }
}

// The client writes what it sends and what it receives to two files. The request's copy must be
// useful for support yet hold no credentials, and neither must it be readable by other users.
TEST_F(WslpgTest, CopiesMaskTokenAndSign) {
    net::WslpgClient client(options());
    // Set before the call, as the copies are taken while the exchange is made.
    client.setCopyFiles((dir / "pedido.xml").string(), (dir / "respuesta.xml").string());
    client.pdfByCoe(kAuth, net::wslpg::PdfQuery::Settlement, "330100012345");
    const std::string pedido = prueba::readFile(dir / "pedido.xml");
    EXPECT_EQ(pedido.find(kAuth.token), std::string::npos);
    EXPECT_EQ(pedido.find(kAuth.sign), std::string::npos);
    // Finding no token is not enough, as an empty copy would pass too. This shows the request was
    // written, with both secrets replaced and the cuit left readable.
    EXPECT_NE(pedido.find("<token>***</token><sign>***</sign><cuit>20111111112</cuit>"), std::string::npos);
    EXPECT_NE(prueba::readFile(dir / "respuesta.xml").find("<pdf>"), std::string::npos);
    // Read and write for the owner and nothing else, 0600. The mask with perms::all leaves out any
    // other bits status() may report, so the comparison is on the exact permissions.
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
    // The fields are given out of order on purpose, with sections mixed and index 1 before index
    // 0, so that an implementation that kept the order of arrival would fail. Each field is a
    // path, an index among repeated items and its text.
    const auto e = net::wslpg::certificationElements(
        {{"preexistente/pesoNeto", 0, "30000"},
         {"cabecera/campania", 0, "2021"},
         {"cabecera/tipoCertificado", 0, "E"},
         // An index places the items of repeated elements only: one codGrano, one calidad.
         {"cabecera/codGrano", 1, "23"},
         {"cabecera/codGrano", 0, "23"},
         {"calidad/nroBoletin", 1, "7"},
         {"calidad/analisisMuestra", 0, "4"},
         {"preexistente/fechaEmisionCertificadoDepositoPreexistente", 0, "20260315"},
         {"cabecera/datosAdicionales", 0, ""},
         {"primaria/ctg/nroCTG", 1, "2"},
         {"primaria/ctg/nroCTG", 0, "1"},
         {"primaria/nroActDepositario", 0, "7"}},
        problema);
    ASSERT_EQ(problema, "");
    // Twelve fields make four sections: fields with the same first part of the path share one
    // element, and the sections follow the schema, so preexistente, given first, comes third.
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[0].name, "cabecera");
    // Five fields were given for cabecera. The two codGrano become one, as that element does not
    // repeat, and the empty datosAdicionales is left out: 5 - 1 - 1 = 3.
    ASSERT_EQ(e[0].children.size(), 3u);  // the empty datum is not sent
    EXPECT_EQ(e[0].children[0].name, "tipoCertificado");
    EXPECT_EQ(e[0].children[1].name, "codGrano");
    EXPECT_EQ(e[0].children[2].name, "campania");
    EXPECT_EQ(e[1].name, "primaria");
    ASSERT_EQ(e[1].children.size(), 3u);
    EXPECT_EQ(e[1].children[0].name, "nroActDepositario");
    // The ctg with index 1 was given first, yet the one with index 0 comes before it. The index
    // decides the place among the repeated items.
    EXPECT_EQ(e[1].children[1].children.at(0).text, "1");  // the items in their places
    EXPECT_EQ(e[1].children[2].children.at(0).text, "2");
    EXPECT_EQ(e[2].name, "preexistente");
    // A date given as 20260315 is sent with hyphens, the form of an XML Schema date.
    EXPECT_EQ(e[2].children[0].text, "2026-03-15");
    EXPECT_EQ(e[3].name, "calidad");
    // nroBoletin carried index 1 and analisisMuestra index 0, but calidad at this level does not
    // repeat, so both end up in a single element and the index is ignored.
    ASSERT_EQ(e[3].children.size(), 2u);
    EXPECT_EQ(e[3].children[0].name, "analisisMuestra");
    EXPECT_EQ(e[3].children[1].text, "7");

    // One field that must be refused and a piece of the message expected. The type depends on the
    // whole path, not on the last name: pesoNeto of a withdrawn deposit certificate refuses
    // "1000.5", while preexistente/pesoNeto takes decimals. A decimal needs a digit before its
    // point, so ".5" and "-.5" fail. A section's own path, such as "cabecera", is no field, and
    // the empty path leaves two spaces together in the message.
    struct Caso {
        Field campo;
        const char* problema;
    } casos[] = {
        {{"preexistente/pesoNeto", 0, "30,000"}, "preexistente/pesoNeto"},
        {{"retiroTransferencia/certificadoDeposito/pesoNeto", 0, "1000.5"}, "certificadoDeposito/pesoNeto"},
        {{"primaria/montoSecado", 0, "12,5"}, "primaria/montoSecado"},
        {{"preexistente/fechaEmisionCertificadoDepositoPreexistente", 0, "15/13/2026"}, "fechaEmision"},
        {{"preexistente/fechaEmisionCertificadoDepositoPreexistente", 0, "20230229"}, "fechaEmision"},
        {{"preexistente/fechaEmisionCertificadoDepositoPreexistente", 0, "20260229"}, "fechaEmision"},
        {{"preexistente/fechaEmisionCertificadoDepositoPreexistente", 0, "2026-04-31"}, "fechaEmision"},
        {{"preexistente/fechaEmisionCertificadoDepositoPreexistente", 0, "20261301"}, "fechaEmision"},
        {{"primaria/montoSecado", 0, "12.,5"}, "primaria/montoSecado"},
        {{"primaria/montoSecado", 0, "-.5"}, "primaria/montoSecado"},
        {{"primaria/montoSecado", 0, ".5"}, "primaria/montoSecado"},
        {{"primaria/montoSecado", 0, "5-"}, "primaria/montoSecado"},
        {{"cabecera/campania", 0, "20-21"}, "cabecera/campania"},
        {{"cabecera/noExiste", 0, "1"}, "El campo cabecera/noExiste no es del esquema de AFIP"},
        {{"cabecera", 0, "1"}, "El campo cabecera no es del esquema de AFIP"},
        {{"", 0, "1"}, "El campo  no es del esquema de AFIP"},
    };
    for (const Caso& c : casos) {
        // Each bad field goes alone, so the message can come from nothing else, and the result
        // must be empty: a caller cannot send a part of the certification by mistake.
        EXPECT_TRUE(net::wslpg::certificationElements({c.campo}, problema).empty()) << c.campo.path;
        EXPECT_NE(problema.find(c.problema), std::string::npos) << problema;
    }
    // A sign is the types' own: AFIP's service judges the value.
    const auto signo = net::wslpg::certificationElements({{"cabecera/campania", 0, "-2021"},
                                                          {"primaria/montoSecado", 0, "-12.5"},
                                                          {"primaria/montoAcarreo", 0, "-5"}},
                                                         problema);
    // The same string still held the last refusal above, so this also requires a successful call
    // to clear it.
    ASSERT_EQ(problema, "");
    EXPECT_EQ(signo.at(0).children.at(0).text, "-2021");
    // montoAcarreo precedes montoSecado in the schema though it was given after it, which is why
    // "-5" comes before "-12.5".
    EXPECT_EQ(signo.at(1).children.at(0).text, "-5");
    EXPECT_EQ(signo.at(1).children.at(1).text, "-12.5");
    // A date in AFIP's form or ours, on the calendar's limits.
    for (const auto& [given, sent] : std::map<std::string, std::string>{{"20240229", "2024-02-29"},
                                                                        {"2024-02-29", "2024-02-29"},
                                                                        {"20261231", "2026-12-31"},
                                                                        {"2026-01-01", "2026-01-01"}}) {
        // 29 February passes here for 2024 and was refused above for 2023 and 2026: the day is
        // checked against the year's calendar, not just against a range of 1 to 31.
        const auto fecha = net::wslpg::certificationElements(
            {{"preexistente/fechaEmisionCertificadoDepositoPreexistente", 0, given}}, problema);
        ASSERT_EQ(problema, "") << given;
        EXPECT_EQ(fecha.at(0).children.at(0).text, sent) << given;
    }
    // Dotted names with capitals become schema paths: each part starts in lower case and the dots
    // turn into slashes. A name that stops at a section, such as "Primaria.ctg", has no value to
    // send and gives "".
    EXPECT_EQ(net::wslpg::certificationPath("Primaria.ctg.NroCartaDePorte"), "primaria/ctg/nroCartaDePorte");
    EXPECT_EQ(net::wslpg::certificationPath("Primaria.ctg"), "");
}

// Takes one level only, in order and with repeats kept, so a whole list of children can be
// compared at once and a failure prints both lists.
std::vector<std::string> names(const std::vector<net::wslpg::Element>& elements) {
    std::vector<std::string> out;
    for (const auto& e : elements) out.push_back(e.name);
    return out;
}

// AFIP's order where the sections close and where a waybill's kilos go, and kilos with decimals
// where AFIP's types take them.
TEST(WslpgCertificacion, TheSectionsFollowAfipsOrderAndTakeKilosWithDecimals) {
    std::string problema;
    const auto e = net::wslpg::certificationElements(
        {{"primaria/serviciosOtros", 0, "9.50"},
         {"primaria/pesoNetoMermaVolatil", 0, "12.25"},
         {"primaria/calidad/analisisMuestra", 0, "4"},
         // The sample's analyses repeat inside the one quality section.
         {"primaria/calidad/detalleMuestraAnalisis/valor", 1, "8"},
         {"primaria/calidad/detalleMuestraAnalisis/valor", 0, "9"},
         {"primaria/montoOtros", 0, "0"},
         {"primaria/ctg/tarifaZarandeo", 0, "1"},
         {"primaria/ctg/pesoNetoMermaSecado", 0, "150.75"},
         {"primaria/ctg/pesoNetoConfirmadoDefinitivo", 0, "30000.50"},
         {"primaria/ctg/nroCartaDePorte", 0, "555"},
         {"primaria/ctg/nroCTG", 0, "1"},
         {"retiroTransferencia/nroCartaPorteAUtilizar", 0, "7"},
         {"retiroTransferencia/nroActDepositario", 0, "77"},
         {"retiroTransferencia/certificadoDeposito/pesoNeto", 1, "500"},
         {"retiroTransferencia/certificadoDeposito/coeCertificadoDeposito", 0, "330100000099"},
         {"preexistente/pesoNeto", 0, "30000.500"}},
        problema);
    ASSERT_EQ(problema, "");
    ASSERT_EQ(names(e), (std::vector<std::string>{"primaria", "retiroTransferencia", "preexistente"}));
    // calidad sits between montoOtros and pesoNetoMermaVolatil, an order that follows neither the
    // alphabet nor the one given above. It can only come from the schema table.
    EXPECT_EQ(names(e[0].children), (std::vector<std::string>{"ctg", "montoOtros", "calidad",
                                                              "pesoNetoMermaVolatil", "serviciosOtros"}));
    EXPECT_EQ(names(e[0].children[0].children),
              (std::vector<std::string>{"nroCTG", "nroCartaDePorte", "pesoNetoConfirmadoDefinitivo",
                                        "pesoNetoMermaSecado", "tarifaZarandeo"}));
    // The text goes out as it was given, trailing zero included. A pass through a floating-point
    // type would have made it 30000.5.
    EXPECT_EQ(e[0].children[0].children[2].text, "30000.50");
    const auto& calidad = e[0].children[2];
    ASSERT_EQ(names(calidad.children), (std::vector<std::string>{"analisisMuestra", "detalleMuestraAnalisis",
                                                                 "detalleMuestraAnalisis"}));
    // Index 0 held "9" and index 1 held "8", given the other way round. Here the index belongs to
    // detalleMuestraAnalisis, the part of the path that repeats, and calidad stays one.
    EXPECT_EQ(calidad.children[1].children.at(0).text, "9");
    EXPECT_EQ(calidad.children[2].children.at(0).text, "8");
    // The two certificadoDeposito come from one field each, the kilos at index 1 and the COE at
    // index 0. They stay apart because the indexes differ, even though neither is complete.
    EXPECT_EQ(names(e[1].children),
              (std::vector<std::string>{"certificadoDeposito", "certificadoDeposito", "nroActDepositario",
                                        "nroCartaPorteAUtilizar"}));
    EXPECT_EQ(e[2].children[0].text, "30000.500");
}

// A pre-existing certificate with every element AFIP requires, under order number `nroOrden`.
std::vector<net::wslpg::Element> preexistente(const std::string& nroOrden) {
    std::string problema;
    // Other tests rely on this layout. Element 0 is cabecera, starting with tipoCertificado and
    // ptoEmision, and element 1 is preexistente, ending with pesoNeto: they swap the first two and
    // drop or change the last. The point of sale is "3", the same the tests give to
    // setLastOrderNumber.
    auto e = net::wslpg::certificationElements(
        {{"cabecera/tipoCertificado", 0, "E"},
         {"cabecera/ptoEmision", 0, "3"},
         {"cabecera/nroOrden", 0, nroOrden},
         {"cabecera/nroIngBrutoDepositario", 0, "20111111112"},
         {"cabecera/titularGrano", 0, "T"},
         {"cabecera/cuitDepositante", 0, "20222222223"},
         {"cabecera/codGrano", 0, "23"},
         {"cabecera/campania", 0, "2021"},
         {"preexistente/nroPlanta", 0, "12345"},
         {"preexistente/tipoCertificadoDepositoPreexistente", 0, "5"},
         {"preexistente/nroCertificadoDepositoPreexistente", 0, "000100000077"},
         {"preexistente/cacCertificadoDepositoPreexistente", 0, "12345678901234"},
         {"preexistente/fechaEmisionCertificadoDepositoPreexistente", 0, "20260315"},
         {"preexistente/pesoNeto", 0, "30000.500"}},
        problema);
    // An EXPECT because googletest's ASSERT macros return without a value, which does not compile
    // in a function that returns one.
    EXPECT_EQ(problema, "");
    return e;
}

// Each request the program sends, row by row of the client's table: it reaches the service under
// AFIP's request element and SOAPAction, and the service (with its own copy of AFIP's shapes) takes it.
TEST_F(WslpgTest, EachOperationReachesTheServiceUnderItsRequestElementAndSoapAction) {
    using O = net::wslpg::Operation;
    using Q = net::wslpg::PdfQuery;
    // With 41 as the last number of point of sale 3, the certification sent below with 42 is the
    // next in line.
    wslpg.setLastOrderNumber("3", 41);
    net::WslpgClient client(options());
    std::string problema;
    const auto calidad = net::wslpg::certificationElements({{"calidad/analisisMuestra", 0, "4"},
                                                            {"calidad/nroBoletin", 0, "7"},
                                                            {"calidad/valorContProteico", 0, "0"}},
                                                           problema);
    // A way to send each operation, looked up by key. The order of the requests is that of the
    // client's table in the loop below, not that of this map.
    const std::map<O, std::function<void()>> envio{
        {O::PdfSettlement, [&] { client.pdfByCoe(kAuth, Q::Settlement, "330100012345"); }},
        {O::PdfSecondarySettlement, [&] { client.pdfByCoe(kAuth, Q::SecondarySettlement, "330100012345"); }},
        {O::PdfAdjustment, [&] { client.pdfByCoe(kAuth, Q::Adjustment, "330100012345"); }},
        {O::PdfCertification, [&] { client.pdfByCoe(kAuth, Q::Certification, "330100012345"); }},
        {O::LastOrderNumber, [&] { client.lastOrderNumber(kAuth, "3"); }},
        {O::Authorise, [&] { client.authorise(kAuth, preexistente("42")); }},
        {O::QueryByOrderNumber, [&] { client.queryByOrderNumber(kAuth, "3", "42"); }},
        {O::RequestCancellation, [&] { client.requestCancellation(kAuth, "330100012345"); }},
        {O::ReportQuality, [&] { client.reportQuality(kAuth, "330100012345", calidad); }},
    };
    // A row added to the client's table without a sender here stops the test with a clear count,
    // before envio.at() can throw for the missing key.
    ASSERT_EQ(net::wslpg::operations().size(), envio.size());
    for (const net::wslpg::OperationRow& row : net::wslpg::operations()) {
        SCOPED_TRACE(row.name);
        envio.at(row.operation)();
        // The request just sent is the last recorded. It is copied, so the checks do not depend on
        // the service's list staying as it is.
        const FakeWslpg::Request r = wslpg.requests().back();
        EXPECT_FALSE(r.refused) << r.body;
        EXPECT_EQ(r.element, row.requestElement);
        EXPECT_EQ(r.operation, row.name);
        // The SOAPAction header carries its value in double quotes, and the quotes are part of
        // what is compared: namespace and operation name together, between them.
        EXPECT_EQ(r.soapAction, std::string("\"") + net::kWslpgNamespace + row.name + "\"");
    }
    // The authorisation did more than arrive: the service booked it under the number sent.
    EXPECT_EQ(wslpg.book("3").at(42).nroOrden, 42);
}

// Hostile answers made from the service's own, for every operation: one nested 200,000 levels deep,
// refused naming the operation without a crash (the flattened fields of a certification come from a
// walk without recursion); a COE that is not 12 digits, wherever a certification's answer carries
// one (a repeated deposit certificate's included), refuses the answer naming the element. Answers
// whose readers take no COE (the PDF queries') are taken.
TEST_F(WslpgTest, AHostileAnswerOfEveryOperationIsRefusedNamingIt) {
    using O = net::wslpg::Operation;
    using Q = net::wslpg::PdfQuery;
    // Built from the client's own constant, so the text follows the bound if that is changed.
    const std::string deep = "anida más de " + std::to_string(net::kMaxAnswerDepth) + " elementos";
    // The inner lambda keeps its own copy of the text. It runs much later, when the reference
    // passed to this function may no longer be valid.
    const auto coe = [](const std::string& texto) {
        return [texto](std::string a) { return testnet::withText(std::move(a), "coe", texto); };
    };
    // Two deposit certificates with these COEs.
    const auto depositos = [](const std::string& primero, const std::string& segundo) {
        return [primero, segundo](std::string a) {
            const std::string d = "<certificadoDeposito><coeCertificadoDeposito>";
            const std::size_t at = a.find("</autorizacion>");
            // The same change is applied to the answers of all operations. Those without an
            // autorizacion element go through as they are, and so must be accepted.
            if (at == std::string::npos) return a;
            // 15 is the length of "</autorizacion>", so the new section lands just after the
            // closing tag, as its sibling and not inside it.
            return a.insert(at + 15, "<retiroTransferencia>" + d + primero + "</coeCertificadoDeposito>" +
                                         "</certificadoDeposito>" + d + segundo +
                                         "</coeCertificadoDeposito>" +
                                         "</certificadoDeposito></retiroTransferencia>");
        };
    };
    // The detail of each refusal by operation; an operation left out takes the answer.
    const auto enCoe = [](const std::string& detalle) {
        // The same wrong COE is named by its path within each answer: under autorizacion for the
        // two that return a certification, at the top for the quality report. The operations
        // missing here must take the altered answer.
        return std::map<O, std::string>{{O::Authorise, "autorizacion/coe" + detalle},
                                        {O::QueryByOrderNumber, "autorizacion/coe" + detalle},
                                        {O::ReportQuality, "coe" + detalle}};
    };
    // For each operation the expected detail is the one in refusals, or else todas. If both are
    // empty the answer has to be accepted, which is how "COE 1" and "sin COE" are written.
    struct Caso {
        const char* caso;
        std::function<std::string(std::string)> altera;
        std::map<O, std::string> refusals;  // empty with `todas`: every operation refuses it so
        std::string todas = {};
    } casos[] = {
        {"anidada",
         [](std::string a) { return testnet::nestedInside(std::move(a), "Body", testnet::kDeepLevels); },
         {},
         deep},
        {"COE con letras", coe("3301ABCDEFGH"), enCoe(" = \"3301ABCDEFGH\" no es un COE de 12 dígitos")},
        {"COE de 11 dígitos", coe("33010001234"), enCoe(" = \"33010001234\" no es un COE de 12 dígitos")},
        {"COE de 13 dígitos", coe("3301000123456"), enCoe(" = \"3301000123456\" no es un COE de 12 dígitos")},
        {"COE con signo", coe("-33010001234"), enCoe(" = \"-33010001234\" no es un COE de 12 dígitos")},
        {"COE con elementos", coe("<n>330100012345</n>"),
         enCoe(" no es un COE de 12 dígitos sino elementos")},
        // AFIP numbers its COEs from 1: twelve zeros are none, the first one is taken.
        {"COE de ceros", coe("000000000000"), enCoe(" = \"000000000000\" es un COE de ceros")},
        {"COE 1", coe("000000000001"), {}},
        {"sin COE", coe(""), {}},
        {"certificado de depósito repetido",
         depositos("330100012345", "33010001234"),
         {{O::Authorise,
           "retiroTransferencia/certificadoDeposito/coeCertificadoDeposito = \"33010001234\" no "
           "es un COE de 12 dígitos"},
          {O::QueryByOrderNumber,
           "retiroTransferencia/certificadoDeposito/coeCertificadoDeposito = "
           "\"33010001234\" no es un COE de 12 dígitos"}}},
        // The first COE that is none is named, not a later one of zeros.
        {"certificado de depósito corto y otro de ceros",
         depositos("33010001234", "000000000000"),
         {{O::Authorise,
           "retiroTransferencia/certificadoDeposito/coeCertificadoDeposito = \"33010001234\" no "
           "es un COE de 12 dígitos"},
          {O::QueryByOrderNumber,
           "retiroTransferencia/certificadoDeposito/coeCertificadoDeposito = "
           "\"33010001234\" no es un COE de 12 dígitos"}}},
        {"certificado de depósito de ceros",
         [](std::string a) {
             const std::size_t at = a.find("</autorizacion>");
             return at == std::string::npos
                        ? a
                        : a.insert(at + 15,
                                   "<retiroTransferencia><certificadoDeposito><coeCertificadoDeposito>"
                                   "000000000000</coeCertificadoDeposito></certificadoDeposito>"
                                   "</retiroTransferencia>");
         },
         {{O::Authorise,
           "retiroTransferencia/certificadoDeposito/coeCertificadoDeposito = \"000000000000\" es un COE "
           "de ceros"},
          {O::QueryByOrderNumber,
           "retiroTransferencia/certificadoDeposito/coeCertificadoDeposito = \"000000000000\" es un COE "
           "de ceros"}}},
    };
    // Holds the change of the case under way. The service's hook below refers to this variable, so
    // assigning it is enough to switch cases. It must be assigned before the first request,
    // because calling an empty std::function throws.
    std::function<std::string(std::string)> altera;
    std::string nroOrden;  // each case authorises the next number, then queries it
    wslpg.setLastOrderNumber("3", 41);
    wslpg.alterAnswer = [&](const std::string&, std::string a) { return altera(std::move(a)); };
    net::WslpgClient client(options());
    std::string problema;
    const auto calidad = net::wslpg::certificationElements({{"calidad/analisisMuestra", 0, "4"},
                                                            {"calidad/nroBoletin", 0, "7"},
                                                            {"calidad/valorContProteico", 0, "0"}},
                                                           problema);
    std::map<O, std::string> campos;  // what an answer taken holds ("" for the PDF queries)
    // Runs only once the client has returned an answer. When the client throws, the operation gets
    // no entry in campos, and that absence is what the checks after the inner loop look for.
    const auto cg = [&](O o, const net::wslpg::CgAnswer& a) {
        for (const auto& [path, value] : a.fields) campos[o] += path + "=" + value + ";";
    };
    const std::map<O, std::function<void()>> envio{
        {O::PdfSettlement, [&] { client.pdfByCoe(kAuth, Q::Settlement, "330100012345"); }},
        {O::PdfSecondarySettlement, [&] { client.pdfByCoe(kAuth, Q::SecondarySettlement, "330100012345"); }},
        {O::PdfAdjustment, [&] { client.pdfByCoe(kAuth, Q::Adjustment, "330100012345"); }},
        {O::PdfCertification, [&] { client.pdfByCoe(kAuth, Q::Certification, "330100012345"); }},
        {O::LastOrderNumber, [&] { cg(O::LastOrderNumber, client.lastOrderNumber(kAuth, "3")); }},
        {O::Authorise, [&] { cg(O::Authorise, client.authorise(kAuth, preexistente(nroOrden))); }},
        {O::QueryByOrderNumber,
         [&] { cg(O::QueryByOrderNumber, client.queryByOrderNumber(kAuth, "3", nroOrden)); }},
        {O::RequestCancellation,
         [&] { cg(O::RequestCancellation, client.requestCancellation(kAuth, "330100012345")); }},
        {O::ReportQuality,
         [&] { cg(O::ReportQuality, client.reportQuality(kAuth, "330100012345", calidad)); }},
    };
    ASSERT_EQ(net::wslpg::operations().size(), envio.size());
    for (std::size_t i = 0; i < std::size(casos); ++i) {
        const Caso& c = casos[i];
        SCOPED_TRACE(c.caso);
        // Case 0 uses 42, the number after the 41 set above, case 1 uses 43 and so on. The hook
        // changes the answer alone, once the service has dealt with the request, so a refused
        // answer does not give its number back.
        nroOrden = std::to_string(42 + i);
        altera = c.altera;
        campos.clear();
        for (const net::wslpg::OperationRow& row : net::wslpg::operations()) {
            SCOPED_TRACE(row.name);
            const auto refusal = c.refusals.find(row.operation);
            const std::string detalle = refusal != c.refusals.end() ? refusal->second : c.todas;
            try {
                envio.at(row.operation)();
                // Reaching this line is right only when no refusal was expected. Otherwise detalle
                // holds the text that should have been thrown, and the comparison fails showing
                // it.
                EXPECT_EQ(detalle, "") << "the answer was taken";
            } catch (const net::WsfeError& e) {
                // The kind of failure counts as well as the words: the service answered, so this
                // must not look like a lost connection.
                EXPECT_EQ(e.failure(), net::WsfeFailure::MalformedAnswer);
                EXPECT_EQ(std::string(e.what()),
                          std::string("La respuesta de AFIP no tiene la forma esperada (") + row.name +
                              "): " + detalle);
            }
            // The service accepted the request, so whatever the client refused was in the answer.
            EXPECT_FALSE(wslpg.requests().back().refused);
        }
        // Nothing of a refused answer is handed back; an answer without a COE is taken as one without.
        for (const auto& [o, detalle] : c.refusals) EXPECT_EQ(campos.count(o), 0u) << detalle;
        if (std::string(c.caso) == "sin COE") {
            // The element is there with no text, so it is kept as a field with an empty value,
            // "autorizacion/coe=;", and not left out.
            EXPECT_NE(campos[O::Authorise].find("autorizacion/coe=;"), std::string::npos)
                << campos[O::Authorise];
            EXPECT_NE(campos[O::ReportQuality].find("coe=;"), std::string::npos) << campos[O::ReportQuality];
        }
    }
}

// What a certification's answer holds is flattened by path, the first of a repeated element, at the
// deepest nesting the answer may have.
TEST(WslpgCertificacion, TheAnswerIsFlattenedByPathAtAnyAllowedDepth) {
    std::string inner = "v";
    // Each turn wraps what there is in one more element. Envelope, Body, the response, oReturn and
    // hondo add five levels outside, so with 8 taken off the total stays within kMaxAnswerDepth.
    for (int i = 0; i < net::kMaxAnswerDepth - 8; ++i) inner = "<n>" + inner + "</n>";
    // Each piece tries one rule of the flattening: a child with a namespace prefix, a repeated
    // ctg, an empty element, and one that mixes text with a child.
    const std::string body =
        "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
        "<ns2:cgConsultarXNroOrdenResponse xmlns:ns2=\"http://serviciosjava.afip.gob.ar/wslpg/\"><oReturn>"
        "<cabecera><ptoEmision>3</ptoEmision><ns2:nroOrden>42</ns2:nroOrden></cabecera>"
        "<ctg><nroCTG>1</nroCTG></ctg><ctg><nroCTG>2</nroCTG></ctg><vacio/><texto> a<b>x</b></texto>"
        "<hondo>" +
        inner + "</hondo></oReturn></ns2:cgConsultarXNroOrdenResponse></soap:Body></soap:Envelope>";
    // The parser is called directly with a status, a content type and a body, so no service is
    // needed. The operation tells it which response to expect.
    const auto a = net::wslpg::parseCertificationAnswer({200, "text/xml", body},
                                                        net::wslpg::Operation::QueryByOrderNumber);
    std::string hondo = "hondo";
    for (int i = 0; i < net::kMaxAnswerDepth - 8; ++i) hondo += "/n";
    // Paths start below oReturn and drop the prefix, so ns2:nroOrden is cabecera/nroOrden. The
    // first ctg wins. In texto the element's own text is kept without its blanks, "a", and the
    // child b gives no field.
    EXPECT_EQ(a.fields, (std::map<std::string, std::string>{{"cabecera/ptoEmision", "3"},
                                                            {"cabecera/nroOrden", "42"},
                                                            {"ctg/nroCTG", "1"},
                                                            {"vacio", ""},
                                                            {"texto", "a"},
                                                            {hondo, "v"}}));
}

// A certification answer carries some dozens of values: one with more than a thousand is refused,
// whatever repeats of one element it holds.
TEST(WslpgCertificacion, AnAnswerWithMoreValuesThanAnyOfAfipsIsRefused) {
    // The distinct elements have a path each, v0, v1 and so on, while the repeated ones share
    // ctg/nroCTG and so add one field between them, however many there are.
    const auto answer = [](std::size_t distinct, std::size_t repeated) {
        std::string values;
        for (std::size_t i = 0; i < distinct; ++i)
            values += "<v" + std::to_string(i) + ">1</v" + std::to_string(i) + ">";
        for (std::size_t i = 0; i < repeated; ++i) values += "<ctg><nroCTG>1</nroCTG></ctg>";
        return "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
               "<cgConsultarXNroOrdenResponse><oReturn>" +
               values + "</oReturn></cgConsultarXNroOrdenResponse></soap:Body></soap:Envelope>";
    };
    struct Caso {
        // The bound is on different paths. 999 with 50,000 repeats make 999 + 1 = 1000 fields and
        // pass; 1001 different ones are refused. The large cases also show that size alone is no
        // reason to refuse.
        std::size_t distinct, repeated;
        bool taken;
    } casos[] = {{999, 0, true}, {1000, 0, true}, {1001, 0, false}, {999, 50'000, true}, {100'000, 0, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.distinct) + " + " + std::to_string(c.repeated));
        try {
            const auto a = net::wslpg::parseCertificationAnswer(
                {200, "text/xml", answer(c.distinct, c.repeated)}, net::wslpg::Operation::QueryByOrderNumber);
            EXPECT_TRUE(c.taken);
            // The repeats together add 1, or 0 when there are none.
            EXPECT_EQ(a.fields.size(), c.distinct + (c.repeated ? 1 : 0));
        } catch (const net::WsfeError& e) {
            EXPECT_FALSE(c.taken) << e.what();
            EXPECT_EQ(std::string(e.what()),
                      "La respuesta de AFIP no tiene la forma esperada (cgConsultarXNroOrden): trae más de "
                      "1000 valores");
        }
    }
}

// A PDF answer whose pdf does not decode, or decodes to something that is no PDF, gives none.
TEST_F(WslpgTest, APdfThatIsNotOneIsRefused) {
    // Atomic because the service answers while the client's call keeps this thread waiting, so the
    // hook reads it from another thread.
    std::atomic<bool> noBase64{false};
    wslpg.alterAnswer = [&](const std::string&, std::string a) {
        // The asterisk is outside the base64 alphabet, so the decoding itself must fail, before
        // there are any bytes to examine.
        return noBase64 ? testnet::withText(std::move(a), "pdf", "JVBERi0*") : a;
    };
    net::WslpgClient client(options());
    // The second case needs its explicit length, 9: it starts with a NUL, and the literal alone
    // would give an empty string, which here selects the base64 case. It contains "PDF-1.4" but
    // does not begin with the "%PDF" mark.
    struct Caso {
        const char* caso;
        std::string pdf;  // "" = the answer's pdf element text changed instead
        std::string texto;
    } casos[] = {
        {"página de error", "<html>Servicio no disponible</html>", "el elemento pdf no contiene un PDF"},
        {"bytes cualquiera", std::string("\x00\x01PDF-1.4", 9), "el elemento pdf no contiene un PDF"},
        {"no es base64", "", "el elemento pdf no es base64"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        wslpg.setPdf(c.pdf);
        // An empty pdf turns the hook on for this case; the other two leave the answer as the
        // service made it.
        noBase64 = c.pdf.empty();
        try {
            client.pdfByCoe(kAuth, net::wslpg::PdfQuery::Adjustment, "330100012345");
            ADD_FAILURE() << "the PDF was taken";
        } catch (const net::WsfeError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "La respuesta de AFIP a ajusteXCoeConsultar no se puede leer: " + c.texto);
        }
    }
}

// A request out of AFIP's order or without an element AFIP requires comes back as AFIP's fault, its
// text saying which element.
TEST_F(WslpgTest, ARequestOutOfOrderOrWithoutARequiredElementIsRefused) {
    wslpg.setLastOrderNumber("3", 41);
    net::WslpgClient client(options());
    auto fuera = preexistente("42");
    // tipoCertificado and ptoEmision change places. The service reads in order, so its fault names
    // the first one that does not fit, ptoEmision, and the one it expected there.
    std::swap(fuera[0].children[0], fuera[0].children[1]);
    auto sinGrano = preexistente("42");
    auto& cabecera = sinGrano[0].children;
    // With codGrano gone the next element, campania, is the one found out of place, and the fault
    // names that as well as the missing one. preexistente() includes codGrano, so the search has
    // something to find and erase() gets a valid position.
    cabecera.erase(
        std::find_if(cabecera.begin(), cabecera.end(), [](const auto& c) { return c.name == "codGrano"; }));
    auto sinPeso = preexistente("42");
    // Removes pesoNeto, the last one. Nothing follows it to be out of place, so the fault is of
    // another kind: the section ends before it is complete.
    sinPeso[1].children.pop_back();
    auto milesimos = preexistente("42");  // a deposit's kilos take three decimals, no more
    // Written straight on the element, past certificationElements(), so that it is the service
    // that judges the value.
    milesimos[1].children.back().text = "30000.5001";
    struct Caso {
        const char* caso;
        std::vector<net::wslpg::Element> pedido;
        const char* falla;
    } casos[] = {
        {"dos elementos cambiados", fuera, "starting with element 'ptoEmision'. One of '{tipoCertificado}'"},
        {"sin codGrano", sinGrano, "starting with element 'campania'. One of '{codGrano}' is expected"},
        {"sin el último", sinPeso,
         "The content of element 'preexistente' is not complete. One of '{pesoNeto}'"},
        {"tipo", milesimos, "'30000.5001' is not a valid value for 'decimal'"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        // The refusal comes back as a fault in the answer, not as an exception, so the four cases
        // can share one client and go on after each.
        const auto a = client.authorise(kAuth, c.pedido);
        ASSERT_TRUE(a.fault);
        EXPECT_NE(a.fault->message.find(c.falla), std::string::npos) << a.fault->message;
        EXPECT_TRUE(wslpg.requests().back().refused);
    }
    // All four asked for number 42 and none was booked: a refused request leaves nothing behind in
    // the service.
    EXPECT_TRUE(wslpg.book("3").empty());
}

// Follows one certificate through its life with a single client: last number, authorisation, query
// and cancellation. The COE set below has to come back the same from each step that returns it.
TEST_F(WslpgTest, TheCertificationsReadTheirAnswersAndCopyWithoutCredentials) {
    wslpg.setLastOrderNumber("3", 41);
    // The leading zeros are deliberate. A COE is text of 12 digits, and reading it as a number
    // would lose three of them.
    wslpg.setNextCoe("000312345678");
    net::WslpgClient client(options());
    client.setCopyFiles((dir / "enviado.xml").string(), (dir / "recibido.xml").string());
    EXPECT_EQ(client.lastOrderNumber(kAuth, "3").field("nroOrden"), "41");
    const auto certificado = preexistente("42");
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
    // Number 43 was not authorised, so the service answers with an error, which the client returns
    // in the list and does not throw.
    EXPECT_EQ(client.queryByOrderNumber(kAuth, "3", "43").errors.at(0).codigo, "2003");

    // Queued for this operation alone. The answer carries an error and the state "AN" together, so
    // it shows that the fields are read even when there are errors.
    wslpg.queueFor("cgSolicitarAnulacion",
                   {FakeWslpg::Kind::Errors, {{"3501", "ya anulado"}}, true, {}, false, "AN"});
    auto c = client.requestCancellation(kAuth, "000312345678");
    EXPECT_EQ(c.field("estadoCertificado"), "AN");
    // The constant has to match the code queued above, 3501. With it a caller can tell a
    // cancellation already asked for from other errors.
    EXPECT_EQ(c.errors.at(0).codigo, net::wslpg::kAnulacionYaSolicitada);
    // Placed before the out-of-order request at the end of the test, which the service does refuse
    // and which would make this loop fail.
    for (const auto& r : wslpg.requests()) EXPECT_FALSE(r.refused) << r.body;
    // The errors of the request's format are errors of the answer as well.
    wslpg.queueFor("cgSolicitarAnulacion", {FakeWslpg::Kind::FormatErrors, {{"100", "coe inválido"}}});
    const auto formato = client.requestCancellation(kAuth, "000312345678");
    // allErrors() takes in the format errors too. The size is asserted first because the next line
    // indexes the list.
    ASSERT_EQ(formato.allErrors().size(), 1u);
    EXPECT_EQ(formato.allErrors()[0].codigo, "100");

    // An element out of the schema's order is refused by the service.
    auto fuera = certificado;
    // Done on a copy, so certificado keeps the order the service accepted earlier and the swap is
    // the one change of shape between the two.
    std::swap(fuera[0].children[0], fuera[0].children[1]);
    EXPECT_TRUE(client.authorise(kAuth, fuera).fault);
}

}  // namespace
