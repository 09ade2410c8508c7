// The WSFEv1 client against the loopback fake service over HTTPS: envelopes in the schema's order,
// answers read, one connection per client, copies without credentials, lost answers raised.
#include "platform/net/Base64.h"
#include "platform/net/Wsfe.h"
#include "platform/os/Text.h"
#include "support/FakeWsfe.h"
#include "support/HostileXml.h"
#include "support/TestPki.h"
#include "tests/support/Scratch.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <mutex>
#include <regex>

using namespace std::chrono_literals;
using testnet::FakeWsfe;
using testnet::TestPki;

namespace {

const net::wsfe::Auth kAuth{"VE9LRU4tc2VjcmV0by0xMjM0NTY=", "U0lHTi1zZWNyZXRvLTk4NzY1", "20111111112"};

net::wsfe::DetRequest voucher(long long number) {
    net::wsfe::DetRequest d;
    d.concepto = 3;
    d.docTipo = 80;
    d.docNro = 30700112234;
    d.cbteDesde = d.cbteHasta = number;
    d.cbteFch = "20240301";
    d.impTotal = 1331.1;
    d.impNeto = 1000;
    d.impTrib = 121.1;
    d.impIva = 210;
    d.fchServDesde = d.fchServHasta = "20240301";
    d.fchVtoPago = "20240331";
    d.monId = "PES";
    d.monCotiz = 1;
    d.condicionIvaReceptorId = 1;
    d.cbtesAsoc = {{1, 3, 17, "20111111112", "20240215"}};
    d.tributos = {{2, "Percepción IIBB", 1000, 3.5, 35}, {1, "Percepción de IVA", 1000, 8.61, 86.1}};
    d.iva = {{5, 1000, 210}};
    d.opcionales = {{"2101", "0140999801200012345678"}};
    d.periodoAsoc = net::wsfe::Periodo{"20240201", "20240229"};
    return d;
}

class WsfeTest : public ::testing::Test {
  protected:
    WsfeTest() : wsfe(TestPki::serverTls()) {
        TestPki::writeCertPem(TestPki::instance().ca().cert.get(), dir / "ca.pem");
    }

    net::WsfeOptions options(std::chrono::milliseconds timeout = 5s) const {
        net::WsfeOptions o;
        o.endpoint = wsfe.url();
        o.http.connectTimeout = 2s;
        o.http.timeout = timeout;
        o.http.caFile = (dir / "ca.pem").string();
        return o;
    }
    net::wsfe::CaeRequest request(long long number) const { return {3, 1, {voucher(number)}}; }

    std::filesystem::path dir = prueba::scratchFolder("net");
    FakeWsfe wsfe;
};

TEST_F(WsfeTest, EveryOperationFollowsTheSchemaOverOneConnection) {
    wsfe.setLast(3, 1, 41);
    net::WsfeClient client(options());
    auto last = client.lastAuthorised(kAuth, 3, 1);
    EXPECT_EQ(last.cbteNro, 41);
    EXPECT_TRUE(last.errors.empty());

    wsfe.setObservations({{10063, "Observación de prueba"}});
    auto cae = client.requestCae(kAuth, request(42));
    ASSERT_FALSE(cae.fault) << cae.fault->message;
    EXPECT_EQ(cae.resultado, "A");
    ASSERT_EQ(cae.detalle.size(), 1u);
    EXPECT_EQ(cae.detalle[0].cbteDesde, 42);
    EXPECT_EQ(cae.detalle[0].cae.size(), 14u);
    EXPECT_EQ(cae.detalle[0].caeFchVto, "20240311");
    EXPECT_EQ(cae.detalle[0].observaciones,
              (std::vector<net::wsfe::Message>{{10063, "Observación de prueba"}}));

    auto found = client.queryVoucher(kAuth, 1, 42, 3);
    ASSERT_TRUE(found.resultGet);
    EXPECT_EQ(found.resultGet->codAutorizacion, cae.detalle[0].cae);
    EXPECT_EQ(found.resultGet->docNro, 30700112234);
    EXPECT_DOUBLE_EQ(found.resultGet->impTotal, 1331.1);
    EXPECT_EQ(found.resultGet->emisionTipo, "CAE");
    auto missing = client.queryVoucher(kAuth, 1, 43, 3);
    EXPECT_FALSE(missing.resultGet);
    ASSERT_EQ(missing.errors.size(), 1u);
    EXPECT_EQ(missing.errors[0].code, 602);

    for (const auto& r : wsfe.requests()) EXPECT_FALSE(r.refused) << r.operation << ": " << r.body;
    EXPECT_EQ(wsfe.connections(), 1);

    auto sent = wsfe.lastRequest("FECAESolicitar");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->soapAction, "\"http://ar.gov.afip.dif.FEV1/FECAESolicitar\"");
    const std::string det = "FeCAEReq/FeDetReq/FECAEDetRequest/";
    EXPECT_EQ(sent->value("FeCAEReq/FeCabReq/CantReg"), "1");
    EXPECT_EQ(sent->value(det + "ImpTotal"), "1331.10");
    EXPECT_EQ(sent->value(det + "MonCotiz"), "1");
    EXPECT_EQ(sent->value(det + "Tributos/Tributo/Alic"), "3.50");
    EXPECT_EQ(sent->count(det + "Tributos/Tributo"), 2);
    EXPECT_EQ(sent->value(det + "Opcionales/Opcional/Id"), "2101");
    EXPECT_EQ(sent->value(det + "CondicionIVAReceptorId"), "1");
}

TEST_F(WsfeTest, AnEnvelopeOutOfTheSchemasOrderIsAFault) {
    std::string envelope = net::wsfe::caeRequestEnvelope(kAuth, request(1));
    auto swap = [&](const std::string& a, const std::string& b) {
        auto i = envelope.find(a), j = envelope.find(b);
        ASSERT_NE(i, std::string::npos);
        ASSERT_NE(j, std::string::npos);
        std::string first = envelope.substr(i, a.size());
        envelope.replace(j, b.size(), first);
        envelope.replace(i, a.size(), b);
    };
    swap("<ar:ImpTrib>121.10</ar:ImpTrib>", "<ar:ImpIVA>210.00</ar:ImpIVA>");
    net::HttpOptions http = options().http;
    net::HttpResponse r =
        net::postSoap(wsfe.url(), "http://ar.gov.afip.dif.FEV1/FECAESolicitar", envelope, http);
    auto answer = net::wsfe::parseCaeAnswer(r);
    ASSERT_TRUE(answer.fault);
    EXPECT_EQ(answer.httpStatus, 500);
    EXPECT_NE(answer.fault->message.find("ImpTrib está fuera de orden"), std::string::npos)
        << answer.fault->message;
    ASSERT_EQ(wsfe.requests().size(), 1u);
    EXPECT_TRUE(wsfe.requests()[0].refused);
    EXPECT_EQ(wsfe.last(3, 1), 0);
}

TEST_F(WsfeTest, CopiesReplaceThePreviousOnesWithoutTheCredentials) {
    auto sent = dir / "WSFE_03_enviado.xml", received = dir / "WSFE_03_recibido.xml";
    net::WsfeClient client(options(1s));
    client.setCopyFiles(sent.string(), received.string());
    client.lastAuthorised(kAuth, 3, 1);
    EXPECT_NE(prueba::readFile(sent).find("FECompUltimoAutorizado"), std::string::npos);
    client.requestCae(kAuth, request(1));
    std::string pedido = prueba::readFile(sent), respuesta = prueba::readFile(received);
    EXPECT_NE(pedido.find("FECAESolicitar"), std::string::npos);
    EXPECT_EQ(pedido.find("FECompUltimoAutorizado"), std::string::npos);
    EXPECT_NE(respuesta.find("FECAESolicitarResponse"), std::string::npos);
    EXPECT_NE(pedido.find("<ar:Token>***</ar:Token><ar:Sign>***</ar:Sign>"), std::string::npos) << pedido;
    EXPECT_EQ(pedido.find(kAuth.token), std::string::npos);
    EXPECT_EQ(pedido.find(kAuth.sign), std::string::npos);
    EXPECT_EQ(std::filesystem::status(sent).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    // An answer that never came leaves no earlier answer in its place.
    wsfe.setMode(FakeWsfe::Mode::AuthoriseAndDrop);
    EXPECT_THROW(client.requestCae(kAuth, request(2)), net::WsfeError);
    EXPECT_TRUE(prueba::readFile(received).empty());
}

// Coalesced copies: consecutive exchanges to one file write it once, when the copies move to another
// file or the client goes, and every file ends as the plain copies leave it.
TEST_F(WsfeTest, CoalescedCopiesEndAsThePlainOnes) {
    auto primero = dir / "WSFE_Control_03_001_recibido.xml",
         segundo = dir / "WSFE_Control_04_001_recibido.xml";
    {
        net::WsfeClient client(options(1s));
        client.setCoalescedCopies(true);
        client.setCopyFiles("", primero.string());
        client.lastAuthorised(kAuth, 3, 1);
        client.lastAuthorised(kAuth, 3, 2);
        EXPECT_FALSE(std::filesystem::exists(primero));  // still held: the next exchange replaces it
        client.setCopyFiles("", segundo.string());
        client.lastAuthorised(kAuth, 4, 1);
        client.setCopyFiles("", (dir / "tercero.xml").string());
        client.lastAuthorised(kAuth, 5, 1);
        ASSERT_TRUE(std::filesystem::exists(primero));  // a third file sends out the oldest
        EXPECT_NE(prueba::readFile(primero).find("<CbteTipo>2</CbteTipo>"), std::string::npos)
            << prueba::readFile(primero);
        EXPECT_FALSE(std::filesystem::exists(segundo));
        client.setCopyFiles("", segundo.string());
        wsfe.setMode(FakeWsfe::Mode::AuthoriseAndDrop);
        EXPECT_THROW(client.requestCae(kAuth, request(1)), net::WsfeError);
    }
    // The client gone: the last exchange of each file, the lost answer as an empty copy.
    EXPECT_TRUE(std::filesystem::exists(segundo));
    EXPECT_TRUE(prueba::readFile(segundo).empty());
    EXPECT_NE(prueba::readFile(dir / "tercero.xml").find("<PtoVta>5</PtoVta>"), std::string::npos);
}

TEST_F(WsfeTest, AnswersThatDoNotArriveOrCannotBeReadAreRaised) {
    wsfe.setMode(FakeWsfe::Mode::AuthoriseAndDrop);
    try {
        net::WsfeClient(options()).requestCae(kAuth, request(1));
        ADD_FAILURE() << "a lost answer passed";
    } catch (const net::WsfeError& e) {
        EXPECT_EQ(e.failure(), net::WsfeFailure::Transport) << e.what();
    }
    EXPECT_EQ(wsfe.last(3, 1), 1);  // AFIP authorised it all the same

    wsfe.setMode(FakeWsfe::Mode::Slow);
    wsfe.setSlowDelay(1500ms);
    try {
        net::WsfeClient(options(500ms)).requestCae(kAuth, request(2));
        ADD_FAILURE() << "a late answer passed";
    } catch (const net::WsfeError& e) {
        EXPECT_EQ(e.failure(), net::WsfeFailure::Timeout) << e.what();
    }

    struct Caso {
        long status;
        std::string body;
        net::WsfeFailure failure;
    } casos[] = {
        {503, "Service Unavailable", net::WsfeFailure::Transport},
        {200, "<html>mantenimiento</html", net::WsfeFailure::MalformedAnswer},
        {200, "<Envelope><Body><Otra/></Body></Envelope>", net::WsfeFailure::MalformedAnswer},
        {200,
         "<Envelope><Body><FECompUltimoAutorizadoResult><CbteNro>4x</CbteNro></FECompUltimoAutorizadoResult>"
         "</Body></Envelope>",
         net::WsfeFailure::MalformedAnswer},
    };
    for (const auto& c : casos) {
        try {
            net::wsfe::parseLastAuthorised({c.status, "text/xml", c.body});
            ADD_FAILURE() << c.body;
        } catch (const net::WsfeError& e) {
            EXPECT_EQ(e.failure(), c.failure) << c.body;
        }
    }
}

// The answer each case makes of the fake's, changed under a lock: the fake's thread reads it.
class Alteration {
  public:
    using Fn = std::function<std::string(const std::string& operation, std::string answer)>;
    void set(Fn fn) {
        std::lock_guard lock(mutex_);
        fn_ = std::move(fn);
    }
    std::string operator()(const std::string& operation, std::string answer) {
        std::lock_guard lock(mutex_);
        return fn_ ? fn_(operation, std::move(answer)) : answer;
    }

  private:
    std::mutex mutex_;
    Fn fn_;
};

// Every answer reader fed hostile answers built on AFIP's own shapes, as the client reads them: each
// refused with the element and the operation named, a deep one without a crash.
TEST_F(WsfeTest, HostileAnswersAreRefusedNamingTheElementAndTheOperation) {
    Alteration alteration;
    wsfe.alterAnswer = [&](const std::string& op, std::string a) { return alteration(op, std::move(a)); };
    wsfe.setLast(3, 1, 41);
    wsfe.setObservations({{10063, "Observación de prueba"}});
    net::WsfeClient client(options());
    long long next = 42;
    client.requestCae(kAuth, request(next++));  // voucher 42 authorised: the query finds it
    enum Op { Last, Cae, Query, Missing };
    struct Caso {
        const char* caso;
        Op op;
        const char* element;  // changed in the answer; "" nests the body deep instead
        std::string value;
        const char* texto;  // in the error, with the operation's name
    } casos[] = {
        {"último número anidado", Last, "", "", "no tiene la forma esperada"},
        {"CAE anidado", Cae, "", "", "no tiene la forma esperada"},
        {"consulta anidada", Query, "", "", "no tiene la forma esperada"},
        {"número que no cabe en 32 bits", Last, "CbteNro", "4294967297", "CbteNro = 4294967297"},
        {"el mayor de 32 bits", Last, "CbteNro", "2147483647", "CbteNro = 2147483647"},
        {"número negativo", Last, "CbteNro", "-1", "CbteNro = -1"},
        {"número de nueve cifras", Last, "CbteNro", "100000000", "CbteNro = 100000000"},
        {"número de veinte cifras", Last, "CbteNro", "99999999999999999999", "CbteNro"},
        {"punto de venta", Last, "PtoVta", "4294967299", "PtoVta = 4294967299"},
        {"código de error", Missing, "Code", "99999999999", "Code = 99999999999"},
        {"código de observación", Cae, "Code", "-99999999999", "Code = -99999999999"},
        {"documento de doce cifras", Cae, "DocNro", "999999999999", "DocNro = 999999999999"},
        {"CAE de letras", Cae, "CAE", "abc", "CAE = \"abc\""},
        {"CAE de trece cifras", Cae, "CAE", "7000300000004", "CAE = \"7000300000004\""},
        {"CAE de quince cifras", Cae, "CAE", "700030000000421", "CAE"},
        {"código de autorización", Query, "CodAutorizacion", "7000 30000000", "CodAutorizacion"},
        {"total NaN", Query, "ImpTotal", "NaN", "ImpTotal = \"NaN\""},
        {"total infinito", Query, "ImpTotal", "inf", "ImpTotal = \"inf\""},
        {"neto infinito negativo", Query, "ImpNeto", "-INF", "ImpNeto"},
        {"cotización fuera de double", Query, "MonCotiz", "1e400", "MonCotiz"},
        {"total de catorce cifras", Query, "ImpTotal", "12345678901234.00", "ImpTotal"},
    };
    const char* operacion[] = {"FECompUltimoAutorizado", "FECAESolicitar", "FECompConsultar",
                               "FECompConsultar"};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        const std::string op = operacion[c.op];
        alteration.set([&](const std::string& operation, std::string a) {
            if (operation != op) return a;
            return *c.element ? testnet::withText(std::move(a), c.element, c.value)
                              : testnet::nestedInside(std::move(a), "Body", testnet::kDeepLevels);
        });
        const long long lastBefore = wsfe.last(3, 1);
        try {
            switch (c.op) {
                case Last:
                    client.lastAuthorised(kAuth, 3, 1);
                    break;
                case Cae:
                    client.requestCae(kAuth, request(next++));
                    break;
                case Query:
                    client.queryVoucher(kAuth, 1, 42, 3);
                    break;
                case Missing:
                    client.queryVoucher(kAuth, 1, 999, 3);
                    break;
            }
            ADD_FAILURE() << "the answer was taken";
        } catch (const net::WsfeError& e) {
            const std::string message = e.what();
            EXPECT_EQ(e.failure(), net::WsfeFailure::MalformedAnswer);
            EXPECT_NE(message.find(c.texto), std::string::npos) << message;
            EXPECT_NE(message.find(op), std::string::npos) << message;
            EXPECT_LT(message.size(), 400u);
        }
        // A refused CAE answer: AFIP authorised the voucher all the same (its caller settles it).
        EXPECT_EQ(wsfe.last(3, 1), lastBefore + (c.op == Cae ? 1 : 0));
    }
    // The highest number AFIP's schema has is read as it is: the caller finds no next one.
    alteration.set(nullptr);
    wsfe.setLast(3, 1, net::wsfe::kMaxVoucherNumber);
    EXPECT_EQ(client.lastAuthorised(kAuth, 3, 1).cbteNro, 99999999);
}

// A fault always names something to report, cut to what a box shows; the copy keeps all of it.
TEST_F(WsfeTest, FaultTextsNameTheirCodeAndFitABox) {
    Alteration alteration;
    wsfe.alterAnswer = [&](const std::string& op, std::string a) { return alteration(op, std::move(a)); };
    const auto received = dir / "recibido.xml";
    net::WsfeClient client(options());
    client.setCopyFiles("", received.string());
    std::string enorme;
    for (int i = 0; i < 1'000'000; ++i) enorme += "Señal falla ";  // 13 MB, two-byte characters
    const auto fault = [](const std::string& code, const std::string& text) {
        return "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
               "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><soap:Fault><faultcode>" +
               code + "</faultcode><faultstring>" + text +
               "</faultstring><detail /></soap:Fault></soap:Body></soap:Envelope>";
    };
    struct Caso {
        const char* caso;
        std::string answer;
        std::string shown;  // what describe() begins with
    } casos[] = {
        {"sin texto", fault("soap:Server", ""), "AFIP respondió con la falla Server sin texto"},
        {"sin texto ni código", fault("", "  "), "AFIP respondió con una falla sin código ni texto"},
        {"texto enorme", fault("soap:Server", enorme), "Señal falla Señal falla"},
        {"texto y código", fault("soap:Client", "Pedido inválido"), "Pedido inválido (Client)"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        alteration.set([&](const std::string&, std::string) { return c.answer; });
        const auto a = client.lastAuthorised(kAuth, 3, 1);
        ASSERT_TRUE(a.fault);
        const std::string shown = a.fault->describe();
        EXPECT_EQ(shown.rfind(c.shown, 0), 0u) << shown.substr(0, 200);
        EXPECT_LE(os::utf8Length(shown), net::kMaxAnswerText + 20);
        EXPECT_TRUE(os::isValidUtf8(shown));
        EXPECT_EQ(prueba::readFile(received).size(), c.answer.size());  // the whole answer kept
    }
}

TEST(WsfeQr, ContentFollowsAfipsPublishedScheme) {
    net::wsfe::QrData d{"2024-03-01", "30-71234567-9", 3, 1, 42, 1331.1, "PES", 1, 80, 30700112234,
                        "E",          "70003000000042"};
    const std::string json =
        "{\"ver\":1,\"fecha\":\"2024-03-01\",\"cuit\":30712345679,\"ptoVta\":3,\"tipoCmp\":1,\"nroCmp\":42,"
        "\"importe\":1331.10,\"moneda\":\"PES\",\"ctz\":1,\"tipoDocRec\":80,\"nroDocRec\":30700112234,"
        "\"tipoCodAut\":\"E\",\"codAut\":70003000000042}";
    EXPECT_EQ(net::wsfe::qrJson(d), json);
    std::string url = net::wsfe::qrUrl(d);
    ASSERT_EQ(url.rfind("https://www.afip.gob.ar/fe/qr/?p=", 0), 0u);
    std::string p = url.substr(std::string(net::wsfe::kQrAddress).size());
    EXPECT_EQ(p.find_first_of("\r\n"), std::string::npos);
    EXPECT_EQ(net::base64Decode(p), json);
}

TEST(WsfeMask, HidesTokenAndSignWhateverThePrefix) {
    EXPECT_EQ(
        net::wsfe::maskCredentials("<a:Auth><a:Token>t0k</a:Token><Sign attr=\"1\">s1g</Sign><Cuit>2</Cuit>"),
        "<a:Auth><a:Token>***</a:Token><Sign attr=\"1\">***</Sign><Cuit>2</Cuit>");
}

// The mask reads the text once; it hides what the pattern below hides, in the cases that tell them
// apart: tags near the names, texts that no closing tag ends, several credentials, no tag at all.
TEST(WsfeMask, HidesWhatThePatternHides) {
    const std::regex patron(R"((<(?:[A-Za-z_][\w.-]*:)?(?:Token|Sign)(?:\s[^>]*)?>)[^<]*(</))");
    const char* casos[] = {
        "",
        "sin etiquetas",
        "<Token>a</Token>",
        "<Token>a</Token><Sign>b</Sign><Token>c</Token>",
        "<soap:Token\txmlns:x=\"u\">a b</soap:Token>",
        "<x.y-z:Sign>s</x.y-z:Sign>",
        "<1a:Token>t</1a:Token>",
        "<Tokens>t</Tokens><TokenX a>t</TokenX>",
        "<Token>t<b>u</b></Token>",
        "<Token>sin cierre",
        "<Token>t<",
        "<Token attr=\"1\"",
        "<Token:Token>t</Token:Token>",
        "<a:Sign></a:Sign><<Token>></Token>",
        "<Token\n>multi\nline</Token>",
        "<:Token>t</:Token>",
    };
    for (const char* c : casos) {
        SCOPED_TRACE(c);
        EXPECT_EQ(net::wsfe::maskCredentials(c), std::regex_replace(std::string(c), patron, "$1***$2"));
    }
}

}  // namespace
