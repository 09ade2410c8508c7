// The WSFEv1 client against the loopback fake service over HTTPS: envelopes in the schema's order,
// answers read, one connection per client, copies without credentials, lost answers raised.
#include "platform/net/Base64.h"
#include "platform/net/Soap.h"
#include "platform/net/Wsfe.h"
#include "platform/os/Text.h"
#include "support/FakeWsfe.h"
#include "support/HostileXml.h"
#include "support/TestPki.h"
#include "tests/support/Scratch.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <mutex>
#include <pugixml.hpp>
#include <regex>
#include <tuple>
#include <vector>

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
    // Each amount apart from the others, so that one read for another shows.
    d.impTotal = 1341.1;
    d.impTotConc = 3;
    d.impNeto = 1000;
    d.impOpEx = 7;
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
    EXPECT_DOUBLE_EQ(found.resultGet->impTotal, 1341.1);
    EXPECT_DOUBLE_EQ(found.resultGet->impTotConc, 3);
    EXPECT_DOUBLE_EQ(found.resultGet->impNeto, 1000);
    EXPECT_DOUBLE_EQ(found.resultGet->impOpEx, 7);
    EXPECT_DOUBLE_EQ(found.resultGet->impTrib, 121.1);
    EXPECT_DOUBLE_EQ(found.resultGet->impIva, 210);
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
    EXPECT_EQ(sent->value(det + "ImpTotal"), "1341.10");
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
    auto answer = net::wsfe::parseCaeAnswer(r, kAuth, request(1));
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
        // The program's words whole; libcurl's the detail.
        EXPECT_EQ(std::string(e.what()),
                  "Falló la comunicación con 127.0.0.1: la conexión se cortó antes de la respuesta");
        EXPECT_NE(e.detail().find("Empty reply"), std::string::npos) << e.detail();
    }
    EXPECT_EQ(wsfe.last(3, 1), 1);  // AFIP authorised it all the same

    wsfe.setMode(FakeWsfe::Mode::Slow);
    wsfe.setSlowDelay(1500ms);
    try {
        net::WsfeClient(options(500ms)).requestCae(kAuth, request(2));
        ADD_FAILURE() << "a late answer passed";
    } catch (const net::WsfeError& e) {
        EXPECT_EQ(e.failure(), net::WsfeFailure::Timeout) << e.what();
        EXPECT_EQ(std::string(e.what()), "El servidor 127.0.0.1 no respondió a tiempo");
        EXPECT_NE(e.detail().find("timed out"), std::string::npos) << e.detail();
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
            net::wsfe::parseLastAuthorised({c.status, "text/xml", c.body}, 3, 1);
            ADD_FAILURE() << c.body;
        } catch (const net::WsfeError& e) {
            EXPECT_EQ(e.failure(), c.failure) << c.body;
        }
    }
}

// The fake's FECompConsultar answer with the voucher's lists of voucher(), where AFIP's ResultGet has
// them (after MonCotiz); any other answer as it is.
std::string withQueryLists(std::string answer) {
    const std::string after = "</MonCotiz>";
    const std::size_t at = answer.find(after);
    if (at == std::string::npos || answer.find("<ResultGet>") == std::string::npos) return answer;
    return answer.insert(
        at + after.size(),
        "<CbtesAsoc><CbteAsoc><Tipo>1</Tipo><PtoVta>3</PtoVta><Nro>17</Nro><Cuit>20111111112</Cuit>"
        "<CbteFch>20240215</CbteFch></CbteAsoc></CbtesAsoc><Tributos><Tributo><Id>2</Id>"
        "<Desc>Percepción IIBB</Desc><BaseImp>1000.00</BaseImp><Alic>3.50</Alic><Importe>35.00</Importe>"
        "</Tributo><Tributo><Id>1</Id><Desc>Percepción de IVA</Desc><BaseImp>1000.00</BaseImp>"
        "<Alic>8.61</Alic><Importe>86.10</Importe></Tributo></Tributos><Iva><AlicIva><Id>5</Id>"
        "<BaseImp>1000.00</BaseImp><Importe>210.00</Importe></AlicIva></Iva><Opcionales><Opcional>"
        "<Id>2101</Id><Valor>0140999801200012345678</Valor></Opcional></Opcionales>");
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
        const char* texto;     // in the error, with the operation's name
        std::size_t skip = 0;  // the element after that many others of its name
        bool removed = false;  // the element taken out of the answer instead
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
        {"punto de venta de seis cifras", Last, "PtoVta", "100000", "PtoVta = 100000"},
        {"código de error", Missing, "Code", "99999999999", "Code = 99999999999"},
        {"código de observación", Cae, "Code", "-99999999999", "Code = -99999999999"},
        {"documento de doce cifras", Cae, "DocNro", "999999999999", "DocNro = 999999999999"},
        {"CAE de letras", Cae, "CAE", "abc", "CAE = \"abc\""},
        {"CAE de trece cifras", Cae, "CAE", "7000300000004", "CAE = \"7000300000004\""},
        {"CAE de quince cifras", Cae, "CAE", "700030000000421", "CAE"},
        {"código de autorización", Query, "CodAutorizacion", "7000 30000000", "CodAutorizacion"},
        // No authorisation is all zeros, as no CAE is: fourteen of them are refused, thirteen are no
        // code of fourteen digits (one more than zero is read: below).
        {"código de autorización de ceros", Query, "CodAutorizacion", "00000000000000",
         "ResultGet/CodAutorizacion es de ceros"},
        {"código de autorización de trece ceros", Query, "CodAutorizacion", "0000000000000",
         "CodAutorizacion = \"0000000000000\" no es un código de autorización de 14 dígitos"},
        {"total NaN", Query, "ImpTotal", "NaN", "ImpTotal = \"NaN\""},
        {"total infinito", Query, "ImpTotal", "inf", "ImpTotal = \"inf\""},
        {"neto infinito negativo", Query, "ImpNeto", "-INF", "ImpNeto"},
        {"cotización fuera de double", Query, "MonCotiz", "1e400", "MonCotiz"},
        {"total de catorce cifras", Query, "ImpTotal", "12345678901234.00", "ImpTotal"},
        {"total de menos diez billones", Query, "ImpTotal", "-10000000000000",
         "ImpTotal = \"-10000000000000\""},
        // The voucher's lists, each item against its own ranges.
        {"asociado de un punto de venta de seis cifras", Query, "PtoVta", "100000", "PtoVta = 100000"},
        {"tributo de tres cifras", Query, "Id", "100", "Id = 100"},
        {"base imponible de menos diez billones", Query, "BaseImp", "-10000000000000.00", "BaseImp"},
        // A number is one text: its first piece is never taken for it.
        {"número con un elemento dentro", Last, "CbteNro", "<b>41</b>", "CbteNro no contiene solo un valor"},
        {"número partido por un comentario", Last, "CbteNro", "4<!---->1",
         "CbteNro no contiene solo un valor"},
        {"número seguido de un elemento", Last, "CbteNro", "41<b/>", "CbteNro no contiene solo un valor"},
        {"CAE partido por un comentario", Cae, "CAE", "7000300000<!-- -->0042",
         "CAE no contiene solo un valor"},
        // A value of a megabyte is quoted cut, as every quoted value is.
        {"número de un mega de cifras", Last, "CbteNro", "-" + std::string(1'000'000, '0') + "1",
         "CbteNro = -0000000000"},
        {"total de un mega de cifras", Query, "ImpTotal", std::string(1'000'000, '9'), "ImpTotal = \"9999"},
        // The last number is the one of the book asked about (point of sale 3, type 1), and one AFIP
        // gives: none is no voucher 0.
        {"último de otro punto de venta, uno menos", Last, "PtoVta", "2", "PtoVta = 2, y se pidió 3"},
        {"último de otro punto de venta, uno más", Last, "PtoVta", "4", "PtoVta = 4, y se pidió 3"},
        {"último de otro tipo, uno menos", Last, "CbteTipo", "0", "CbteTipo = 0, y se pidió 1"},
        {"último de otro tipo, uno más", Last, "CbteTipo", "2", "CbteTipo = 2, y se pidió 1"},
        {"último número vacío", Last, "CbteNro", "", "CbteNro está vacío"},
        {"último número en blanco", Last, "CbteNro", " \t ", "CbteNro está vacío"},
        {"último número de un CDATA vacío", Last, "CbteNro", "<![CDATA[]]>", "CbteNro está vacío"},
        {"sin último número", Last, "CbteNro", "", "falta CbteNro", 0, true},
        // The voucher queried is the one asked about (type 1, number 42, point of sale 3), with a result and
        // its dates in the calendar.
        {"consulta de otro tipo, uno menos", Query, "CbteTipo", "0", "ResultGet/CbteTipo = 0, y se pidió 1"},
        {"consulta de otro tipo, uno más", Query, "CbteTipo", "2", "ResultGet/CbteTipo = 2, y se pidió 1"},
        {"consulta de otro punto de venta, uno menos", Query, "PtoVta", "2",
         "ResultGet/PtoVta = 2, y se pidió 3", 1},
        {"consulta de otro punto de venta, uno más", Query, "PtoVta", "4",
         "ResultGet/PtoVta = 4, y se pidió 3", 1},
        {"consulta del comprobante anterior", Query, "CbteDesde", "41",
         "ResultGet/CbteDesde = 41, y se pidió 42"},
        {"consulta del comprobante siguiente", Query, "CbteDesde", "43",
         "ResultGet/CbteDesde = 43, y se pidió 42"},
        {"consulta hasta el anterior", Query, "CbteHasta", "41", "ResultGet/CbteHasta = 41, y se pidió 42"},
        {"consulta hasta el siguiente", Query, "CbteHasta", "43", "ResultGet/CbteHasta = 43, y se pidió 42"},
        {"resultado X", Query, "Resultado", "X", "ResultGet/Resultado = \"X\""},
        {"sin resultado", Query, "Resultado", "", "ResultGet/Resultado = \"\""},
        {"fecha del año anterior al calendario", Query, "CbteFch", "18991231",
         "ResultGet/CbteFch = \"18991231\", que no es una fecha"},
        {"fecha del año siguiente al calendario", Query, "CbteFch", "21010101", "CbteFch = \"21010101\""},
        {"fecha del año 9999", Query, "CbteFch", "99991231", "CbteFch = \"99991231\""},
        {"sin fecha", Query, "CbteFch", "", "CbteFch = \"\", que no es una fecha"},
        {"vencimiento que no es fecha", Query, "FchVto", "20241345",
         "ResultGet/FchVto = \"20241345\", que no es una fecha"},
        {"vencimiento del año anterior al calendario", Query, "FchVto", "18991231", "FchVto = \"18991231\""},
        {"vencimiento del año siguiente al calendario", Query, "FchVto", "21010101", "FchVto = \"21010101\""},
        {"vencimiento del año 9999", Query, "FchVto", "99991231", "FchVto = \"99991231\""},
        {"vencimiento del año 0", Query, "FchVto", "00001231", "FchVto = \"00001231\""},
        {"código de autorización sin vencimiento", Query, "FchVto", "", "FchVto = \"\""},
    };
    const char* operacion[] = {"FECompUltimoAutorizado", "FECAESolicitar", "FECompConsultar",
                               "FECompConsultar"};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        const std::string op = operacion[c.op];
        alteration.set([&](const std::string& operation, std::string a) {
            if (operation != op) return a;
            a = withQueryLists(std::move(a));
            if (c.removed) return testnet::withoutElement(std::move(a), c.element);
            return *c.element ? testnet::withText(std::move(a), c.element, c.value, c.skip)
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

    // The limits themselves are read as they are, and so are the voucher's lists.
    EXPECT_EQ(client.lastAuthorised(kAuth, 99999, 1).ptoVta, 99999);
    const auto alter = [&](const char* element, const std::string& value) {
        alteration.set([=](const std::string&, std::string a) {
            return testnet::withText(withQueryLists(std::move(a)), element, value);
        });
    };
    // A book without vouchers: AFIP's last number is 0.
    alter("CbteNro", "0");
    EXPECT_EQ(client.lastAuthorised(kAuth, 3, 1).cbteNro, 0);
    // The calendar's first and last years, and a voucher refused by AFIP: taken as they are.
    for (const char* fecha : {"19000101", "21001231"}) {
        SCOPED_TRACE(fecha);
        alter("CbteFch", fecha);
        EXPECT_EQ(client.queryVoucher(kAuth, 1, 42, 3).resultGet.value().cbteFch, fecha);
        alter("FchVto", fecha);
        EXPECT_EQ(client.queryVoucher(kAuth, 1, 42, 3).resultGet.value().fchVto, fecha);
    }
    alter("Resultado", "R");
    EXPECT_EQ(client.queryVoucher(kAuth, 1, 42, 3).resultGet.value().resultado, "R");
    alter("CodAutorizacion", "00000000000001");
    EXPECT_EQ(client.queryVoucher(kAuth, 1, 42, 3).resultGet.value().codAutorizacion, "00000000000001");
    alter("CodAutorizacion", "");
    EXPECT_EQ(client.queryVoucher(kAuth, 1, 42, 3).resultGet.value().codAutorizacion, "");
    // An element without a value reads as none.
    alter("DocNro", "");
    EXPECT_EQ(client.queryVoucher(kAuth, 1, 42, 3).resultGet.value().docNro, 0);
    alter("ImpTrib", "");
    EXPECT_EQ(client.queryVoucher(kAuth, 1, 42, 3).resultGet.value().impTrib, 0);
    alter("ImpTotal", "-9999999999999.99");
    const auto found = client.queryVoucher(kAuth, 1, 42, 3).resultGet;
    ASSERT_TRUE(found);
    EXPECT_DOUBLE_EQ(found->impTotal, -9999999999999.99);
    ASSERT_EQ(found->cbtesAsoc.size(), 1u);
    const net::wsfe::CbteAsoc& asociado = found->cbtesAsoc[0];
    EXPECT_EQ(std::tie(asociado.tipo, asociado.ptoVta, asociado.nro, asociado.cuit, asociado.cbteFch),
              std::make_tuple(1, 3, 17LL, std::string("20111111112"), std::string("20240215")));
    ASSERT_EQ(found->tributos.size(), 2u);
    EXPECT_EQ(found->tributos[1].id, 1);
    EXPECT_EQ(found->tributos[1].desc, "Percepción de IVA");
    EXPECT_DOUBLE_EQ(found->tributos[1].baseImp, 1000);
    EXPECT_DOUBLE_EQ(found->tributos[1].alic, 8.61);
    EXPECT_DOUBLE_EQ(found->tributos[1].importe, 86.1);
    ASSERT_EQ(found->iva.size(), 1u);
    EXPECT_EQ(found->iva[0].id, 5);
    EXPECT_DOUBLE_EQ(found->iva[0].importe, 210);
    ASSERT_EQ(found->opcionales.size(), 1u);
    EXPECT_EQ(found->opcionales[0].valor, "0140999801200012345678");
}

// A fault always names something to report, cut to what a box shows; the copy keeps all of it.
TEST_F(WsfeTest, FaultTextsNameTheirCodeAndFitABox) {
    Alteration alteration;
    wsfe.alterAnswer = [&](const std::string& op, std::string a) { return alteration(op, std::move(a)); };
    const auto received = dir / "recibido.xml";
    net::WsfeClient client(options());
    client.setCopyFiles("", received.string());
    std::string enorme;
    // 3.9 MB of two-byte characters: within the answer's size bound, past any box.
    for (int i = 0; i < 300'000; ++i) enorme += "Señal falla ";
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
        bool whole = true;  // describe() is just that
    } casos[] = {
        {"sin texto", fault("soap:Server", ""), "AFIP respondió con la falla Server sin texto"},
        {"texto sin código", fault("", "Pedido inválido"), "Pedido inválido"},
        {"texto igual al código", fault("soap:Server", "Server"), "Server"},
        {"sin texto ni código", fault("", "  "), "AFIP respondió con una falla sin código ni texto"},
        {"texto enorme", fault("soap:Server", enorme), "Señal falla Señal falla", false},
        {"texto y código", fault("soap:Client", "Pedido inválido"), "Pedido inválido (Client)"},
        {"código que termina en dos puntos", fault("a:b:c:", ""),
         "AFIP respondió con la falla a:b:c: sin texto"},
        // Bytes that start no character: each one a replacement character, cut as any text.
        {"bytes de continuación", fault("soap:Server", std::string(4'000'000, '\x80')),
         "\xEF\xBF\xBD\xEF\xBF\xBD", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        alteration.set([&](const std::string&, std::string) { return c.answer; });
        const auto a = client.lastAuthorised(kAuth, 3, 1);
        ASSERT_TRUE(a.fault);
        const std::string shown = a.fault->describe();
        EXPECT_EQ(shown.rfind(c.shown, 0), 0u) << shown.substr(0, 200);
        if (c.whole) {
            EXPECT_EQ(shown, c.shown);
        }
        EXPECT_LE(os::utf8Length(shown), net::kMaxAnswerText + 20);
        EXPECT_TRUE(os::isValidUtf8(shown));
        EXPECT_EQ(prueba::readFile(received).size(), c.answer.size());  // the whole answer kept
    }
}

// The CAE answer is taken only as the answer to the request sent: one detail per voucher asked, for
// those vouchers, under the company's CUIT. Anything else is refused as an unreadable answer is (the
// caller settles the request by AFIP's voucher); AFIP authorised the voucher all the same.
TEST_F(WsfeTest, ACaeAnswerThatDoesNotAnswerTheRequestIsRefused) {
    Alteration alteration;
    wsfe.alterAnswer = [&](const std::string& op, std::string a) {
        return op == "FECAESolicitar" ? alteration(op, std::move(a)) : a;
    };
    using Fn = std::function<std::string(std::string)>;
    const auto text = [](const char* element, std::string value, std::size_t skip = 0) -> Fn {
        return [=](std::string a) { return testnet::withText(std::move(a), element, value, skip); };
    };
    const auto details = [](int count) -> Fn {
        return [count](std::string a) {
            const std::size_t from = a.find("<FECAEDetResponse>");
            const std::string close = "</FECAEDetResponse>";
            const std::size_t to = a.find(close) + close.size();
            std::string one = a.substr(from, to - from), all;
            for (int i = 0; i < count; ++i) all += one;
            return a.replace(from, to - from, all);
        };
    };
    struct Caso {
        const char* caso;
        Fn alter;
        const char* texto;      // "" = taken
        bool sinFecha = false;  // the voucher sent without its date, which AFIP then gives
    } casos[] = {
        {"la respuesta de AFIP", nullptr, ""},
        {"un detalle por comprobante pedido", details(1), ""},
        {"ningún detalle", details(0), "trae 0 detalles (FECAEDetResponse) para los 1 comprobantes pedidos"},
        {"dos detalles", details(2), "trae más detalles (FECAEDetResponse) que los 1 comprobantes pedidos"},
        {"veinte mil detalles", details(20'000), "trae más detalles"},
        {"la CUIT de otra empresa", text("Cuit", "20222222223"),
         "FeCabResp/Cuit = 20222222223 no es la CUIT de la empresa (20111111112)"},
        {"sin CUIT", text("Cuit", ""), "FeCabResp/Cuit =  no es la CUIT"},
        {"otro punto de venta", text("PtoVta", "4"), "FeCabResp es del punto de venta 4 y tipo 1"},
        {"otro tipo", text("CbteTipo", "6"), "FeCabResp es del punto de venta 3 y tipo 6"},
        {"resultado general desconocido", text("Resultado", "X"), "FeCabResp/Resultado = \"X\""},
        {"otro comprobante", text("CbteDesde", "99"), "el detalle 1 es de los comprobantes 99 a"},
        {"hasta otro comprobante", text("CbteHasta", "99"), "a 99, y se pidieron los"},
        {"hasta antes de desde", text("CbteHasta", "1"), "(CbteDesde, CbteHasta)"},
        {"resultado del comprobante desconocido", text("Resultado", "", 1),
         "el detalle 1 tiene Resultado = \"\""},
        {"CAE de ceros", text("CAE", "00000000000000"), "el detalle 1 tiene un CAE de ceros"},
        {"CAE de ceros y un uno", text("CAE", "00000000000001"), ""},
        {"sin CAE", text("CAE", ""), ""},
        {"vencimiento que no es fecha", text("CAEFchVto", "20241345"),
         "CAEFchVto = \"20241345\", que no es una fecha"},
        {"vencimiento vacío con CAE", text("CAEFchVto", ""), "CAEFchVto = \"\""},
        {"vencimiento el 29 de febrero de un año bisiesto", text("CAEFchVto", "20240229"), ""},
        {"vencimiento el 29 de febrero de un año común", text("CAEFchVto", "20260229"),
         "CAEFchVto = \"20260229\", que no es una fecha"},
        // The due date within the years a stored date may have: 1900 to 2100.
        {"vencimiento el primer día del calendario", text("CAEFchVto", "19000101"), ""},
        {"vencimiento el día anterior al calendario", text("CAEFchVto", "18991231"),
         "CAEFchVto = \"18991231\", que no es una fecha"},
        {"vencimiento el último día del calendario", text("CAEFchVto", "21001231"), ""},
        {"vencimiento el día siguiente al calendario", text("CAEFchVto", "21010101"),
         "CAEFchVto = \"21010101\", que no es una fecha"},
        {"vencimiento del año 9999", text("CAEFchVto", "99991231"), "CAEFchVto = \"99991231\""},
        {"vencimiento del año 0", text("CAEFchVto", "00001231"), "CAEFchVto = \"00001231\""},
        // The detail is the voucher sent (concept 3, a CUIT, 30700112234, 1 March 2024): one apart either
        // way is another voucher's.
        {"otro concepto, uno menos", text("Concepto", "2"), "el detalle 1 tiene Concepto = 2, y se pidió 3"},
        {"otro concepto, uno más", text("Concepto", "4"), "el detalle 1 tiene Concepto = 4, y se pidió 3"},
        {"otro tipo de documento, uno menos", text("DocTipo", "79"),
         "el detalle 1 tiene DocTipo = 79, y se pidió 80"},
        {"otro tipo de documento, uno más", text("DocTipo", "81"),
         "el detalle 1 tiene DocTipo = 81, y se pidió 80"},
        {"otro documento, uno menos", text("DocNro", "30700112233"),
         "el detalle 1 tiene DocNro = 30700112233, y se pidió 30700112234"},
        {"otro documento, uno más", text("DocNro", "30700112235"),
         "el detalle 1 tiene DocNro = 30700112235, y se pidió 30700112234"},
        {"la fecha del día anterior", text("CbteFch", "20240229"),
         "el detalle 1 tiene CbteFch = \"20240229\", y se pidió \"20240301\""},
        {"la fecha del día siguiente", text("CbteFch", "20240302"),
         "el detalle 1 tiene CbteFch = \"20240302\", y se pidió \"20240301\""},
        {"sin fecha", text("CbteFch", ""), "el detalle 1 tiene CbteFch = \"\", y se pidió \"20240301\""},
        {"la fecha del día, sin fecha pedida", text("CbteFch", "20240305"), "", true},
        {"sin fecha pedida ni respondida", text("CbteFch", ""), "", true},
        {"sin fecha pedida, una que no es fecha", text("CbteFch", "20241345"),
         "el detalle 1 tiene CbteFch = \"20241345\", que no es una fecha", true},
    };
    net::WsfeClient client(options());
    long long next = 1;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        alteration.set(c.alter ? [&](const std::string&, std::string a) { return c.alter(std::move(a)); }
                               : Alteration::Fn());
        const long long numero = next++;
        net::wsfe::CaeRequest pedido = request(numero);
        if (c.sinFecha) pedido.detalle[0].cbteFch.clear();
        try {
            const auto answer = client.requestCae(kAuth, pedido);
            EXPECT_FALSE(*c.texto) << "taken";
            ASSERT_EQ(answer.detalle.size(), 1u);
            EXPECT_EQ(answer.detalle[0].cbteDesde, numero);
        } catch (const net::WsfeError& e) {
            const std::string message = e.what();
            EXPECT_TRUE(*c.texto) << message;
            EXPECT_EQ(e.failure(), net::WsfeFailure::MalformedAnswer);
            EXPECT_NE(message.find("(FECAESolicitar)"), std::string::npos) << message;
            EXPECT_NE(message.find(c.texto), std::string::npos) << message;
        }
        EXPECT_TRUE(wsfe.voucher(3, 1, numero));  // AFIP holds it: the caller settles the request
    }
    // A request AFIP refuses whole carries its errors and no voucher's detail: it is AFIP's answer.
    alteration.set(nullptr);
    wsfe.setMode(FakeWsfe::Mode::Errors);
    wsfe.setErrors({{600, "ValidacionDeToken: token vencido"}});
    const auto refused = client.requestCae(kAuth, request(next));
    EXPECT_TRUE(refused.detalle.empty());
    ASSERT_EQ(refused.errors.size(), 1u);
}

// AFIP's lists are kept to kMaxAnswerMessages entries, the rest only counted; an answer past the size
// bound is refused while it arrives, and leaves an empty copy.
TEST_F(WsfeTest, ListsAndAnswersAreKeptToTheirBounds) {
    net::WsfeClient client(options());
    const auto lista = [](std::size_t n) {
        std::vector<net::wsfe::Message> m;
        for (std::size_t i = 0; i < n; ++i)
            m.push_back({static_cast<int>(1000 + i), "Error " + std::to_string(i)});
        return m;
    };
    for (std::size_t n : {net::kMaxAnswerMessages - 1, net::kMaxAnswerMessages, net::kMaxAnswerMessages + 1,
                          std::size_t{50'000}}) {
        SCOPED_TRACE(n);
        wsfe.setLastAuthorisedErrors(lista(n));
        const auto a = client.lastAuthorised(kAuth, 3, 1);
        EXPECT_EQ(a.errors.size(), std::min(n, net::kMaxAnswerMessages));
        EXPECT_EQ(a.moreErrors, n - a.errors.size());
        EXPECT_EQ(a.errors.back(), (net::wsfe::Message{static_cast<int>(1000 + a.errors.size() - 1),
                                                       "Error " + std::to_string(a.errors.size() - 1)}));
    }
    wsfe.setLastAuthorisedErrors({});
    wsfe.setObservations(lista(net::kMaxAnswerMessages + 2));
    const auto cae = client.requestCae(kAuth, request(1));
    ASSERT_EQ(cae.detalle.size(), 1u);
    EXPECT_EQ(cae.detalle[0].observaciones.size(), net::kMaxAnswerMessages);
    EXPECT_EQ(cae.detalle[0].moreObservaciones, 2u);

    Alteration alteration;
    wsfe.alterAnswer = [&](const std::string& op, std::string a) { return alteration(op, std::move(a)); };
    const auto received = dir / "recibido.xml";
    client.setCopyFiles("", received.string());
    for (std::size_t size : {net::kMaxAnswerBytes - 1, net::kMaxAnswerBytes, net::kMaxAnswerBytes + 1,
                             std::size_t{200} * 1024 * 1024}) {
        SCOPED_TRACE(size);
        // AFIP's answer followed by blanks up to `size` bytes: still a well-formed answer.
        alteration.set(
            [size](const std::string&, std::string a) { return a + std::string(size - a.size(), ' '); });
        try {
            EXPECT_EQ(client.lastAuthorised(kAuth, 3, 1).cbteNro, 1);
            EXPECT_LE(size, net::kMaxAnswerBytes);
            EXPECT_EQ(prueba::readFile(received).size(), size);
        } catch (const net::WsfeError& e) {
            EXPECT_GT(size, net::kMaxAnswerBytes);
            EXPECT_EQ(e.failure(), net::WsfeFailure::MalformedAnswer);
            EXPECT_NE(std::string(e.what()).find("supera los 8 MB"), std::string::npos) << e.what();
            EXPECT_TRUE(prueba::readFile(received).empty());
        }
    }
}

// The nesting bound counts elements: 64 of them are read, the text inside the 64th included; 65 are not.
TEST(NetAnswerXml, TheDepthBoundCountsElements) {
    const auto nested = [](int levels, const std::string& inner) {
        std::string x;
        for (int i = 0; i < levels; ++i) x += "<a>";
        x += inner;
        for (int i = 0; i < levels; ++i) x += "</a>";
        return x;
    };
    struct Caso {
        int levels;
        std::string inner;
        net::AnswerXml read;
    } casos[] = {
        {net::kMaxAnswerDepth - 1, "41", net::AnswerXml::Xml},
        {net::kMaxAnswerDepth, "", net::AnswerXml::Xml},
        {net::kMaxAnswerDepth, "41", net::AnswerXml::Xml},
        {net::kMaxAnswerDepth, "<![CDATA[41]]>", net::AnswerXml::Xml},
        {net::kMaxAnswerDepth + 1, "", net::AnswerXml::TooDeep},
        {net::kMaxAnswerDepth + 1, "41", net::AnswerXml::TooDeep},
        {net::kMaxAnswerDepth - 1, "<b/>", net::AnswerXml::Xml},
        {net::kMaxAnswerDepth, "<b/>", net::AnswerXml::TooDeep},
    };
    for (const Caso& c : casos) {
        pugi::xml_document doc;
        EXPECT_EQ(net::loadAnswer(doc, nested(c.levels, c.inner)), c.read) << c.levels << " " << c.inner;
    }
}

// The lookups of every answer reader take the elements of a local name, whatever their prefix, and
// nothing beside them: no text, comment, element of another name or deeper element of that name.
TEST(NetSoapLookups, TakeTheElementsOfTheirNameOnly) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(
        "<r><x:Err> 1 </x:Err>texto<!--Err--><Evt>2</Evt><Err>3</Err><g><Err>4</Err></g></r>"));
    const pugi::xml_node r = doc.first_child();
    const auto texts = [](const std::vector<pugi::xml_node>& nodes) {
        std::vector<std::string> out;
        for (const pugi::xml_node& n : nodes) out.push_back(n.text().as_string());
        return out;
    };
    std::vector<pugi::xml_node> walked;
    for (pugi::xml_node e = net::childLocal(r, "Err"); e; e = net::nextLocal(e, "Err")) walked.push_back(e);
    EXPECT_EQ(texts(walked), (std::vector<std::string>{" 1 ", "3"}));
    EXPECT_EQ(texts(net::childrenLocal(r, "Err")), (std::vector<std::string>{" 1 ", "3"}));
    EXPECT_EQ(net::childText(r, "Err"), "1");
    EXPECT_EQ(net::childText(r, "Nada"), "");
    EXPECT_EQ(texts({net::findLocal(net::findLocal(doc, "g"), "Err")}), (std::vector<std::string>{"4"}));
}

// A text from outside reaches a box as well-formed UTF-8 cut by characters, reading no more of it than
// it keeps; a quoted value is cut shorter, the same way.
TEST(NetBoxText, TextsAreMadeValidAndCutByCharacters) {
    const std::string e = "é", fffd = "\xEF\xBF\xBD";
    const auto times = [](const std::string& s, std::size_t n) {
        std::string out;
        for (std::size_t i = 0; i < n; ++i) out += s;
        return out;
    };
    struct Caso {
        std::string text, shown;
    } casos[] = {
        {"", ""},
        {times(e, net::kMaxAnswerText - 1), times(e, net::kMaxAnswerText - 1)},
        {times(e, net::kMaxAnswerText), times(e, net::kMaxAnswerText)},
        {times(e, net::kMaxAnswerText + 1), times(e, net::kMaxAnswerText) + "..."},
        {times(e, 500'000), times(e, net::kMaxAnswerText) + "..."},
        {std::string(10'000'000, '\x80'), times(fffd, net::kMaxAnswerText) + "..."},
        {"a\xC3(b\xFF", "a" + fffd + "(b" + fffd},
        {"\xED\xA0\x80", times(fffd, 3)},  // a surrogate is no character
        {"a\xF0\x9F\x98", "a" + times(fffd, 3)},
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.text.substr(0, 20));
        const std::string shown = net::boxText(c.text);
        EXPECT_EQ(shown, c.shown);
        EXPECT_TRUE(os::isValidUtf8(shown));
    }
    EXPECT_EQ(net::quotedValue(std::string(1'000'000, '0')), std::string(net::kMaxQuotedValue, '0') + "...");
    EXPECT_EQ(net::quotedValue(times("\x80", net::kMaxQuotedValue)), times(fffd, net::kMaxQuotedValue));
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
    // No amount is "-0.00", a number without figures is 0, and a quote inside a text is escaped.
    d.importe = -0.004;
    d.cuit = "";
    d.moneda = "P\"S\\";
    const std::string odd = net::wsfe::qrJson(d);
    for (const char* part : {"\"importe\":0.00,", "\"cuit\":0,", "\"moneda\":\"P\\\"S\\\\\","})
        EXPECT_NE(odd.find(part), std::string::npos) << part << " in " << odd;
}

TEST(WsfeMask, HidesTokenAndSignWhateverThePrefix) {
    EXPECT_EQ(
        net::wsfe::maskCredentials("<a:Auth><a:Token>t0k</a:Token><Sign attr=\"1\">s1g</Sign><Cuit>2</Cuit>"),
        "<a:Auth><a:Token>***</a:Token><Sign attr=\"1\">***</Sign><Cuit>2</Cuit>");
    // A credential written as CDATA, or with a comment inside, is text all the same.
    struct Caso {
        const char *xml, *masked;
    } casos[] = {
        {"<Token><![CDATA[t0k]]></Token>", "<Token>***</Token>"},
        {"<ar:Sign>s1<![CDATA[g]]>x</ar:Sign><Cuit>2</Cuit>", "<ar:Sign>***</ar:Sign><Cuit>2</Cuit>"},
        {"<token><![CDATA[a</token>b]]></token>", "<token>***</token>"},
        {"<sign>s<!-- x </sign> -->g</sign>", "<sign>***</sign>"},
        {"<Token><![CDATA[sin fin</Token>", "<Token><![CDATA[sin fin</Token>"},
        // A section that ends right before the closing tag, and one a character short of its end.
        {"<Token><!--x-->t</Token>", "<Token>***</Token>"},
        {"<Token><!--x--t</Token>", "<Token><!--x--t</Token>"},
        {"<Token><![CDATA[x]]></Token>", "<Token>***</Token>"},
        {"<Token><![CDATA[x]]</Token>", "<Token><![CDATA[x]]</Token>"},
        {"<Token><![CDATA[a<b]]></Token>", "<Token>***</Token>"},
        // The whole content up to the credential's own closing tag, child elements and all.
        {"<Token><![CDATA[t]]><b/></Token>", "<Token>***</Token>"},
        {"<Token><![CDATA[t]]>u<b>v</b>w</Token><Cuit>2</Cuit>", "<Token>***</Token><Cuit>2</Cuit>"},
        {"<Token>t<b>u</b></Token>", "<Token>***</Token>"},
        {"<Token><Sign>s</Sign>t</Token>", "<Token>***</Token>"},
        {"<Token>t<b><c/></b></Token>", "<Token>***</Token>"},
        // A child left open, or a '<' that starts nothing: no element the parser reads; the credential
        // after it is masked all the same.
        {"<Token>t<b>u</Token>", "<Token>t<b>u</Token>"},
        {"<Token>t<1</Token><Sign>s</Sign>", "<Token>t<1</Token><Sign>***</Sign>"},
        {"<Token><!--<Sign>s</Sign>", "<Token><!--<Sign>***</Sign>"},
        {"<Token>t<1<b></b></Token><Sign>s</Sign>", "<Token>t<1<b></b></Token><Sign>***</Sign>"},
        // A prefix with digits in it.
        {"<ns9:Token>t0k</ns9:Token>", "<ns9:Token>***</ns9:Token>"},
        // A processing instruction inside, and a child's quoted attribute holding '>' or "/>": markup
        // the parser reads to its own end.
        {"<Token>sec<?pi x?>ret</Token>", "<Token>***</Token>"},
        {"<Token>sec<?pi </Token> ?>ret</Token>", "<Token>***</Token>"},
        {"<Token><b a='>'/>secret</Token>", "<Token>***</Token>"},
        {"<Token><b a=\"/>\" c='\"'>x</b>secret</Token>", "<Token>***</Token>"},
        {"<Sign x = '>' y=\"/>\">secret</Sign>", "<Sign x = '>' y=\"/>\">***</Sign>"},
        // Names and prefixes starting with a letter beyond ASCII, or with ':'.
        {"<Token>sec<ñ/>ret</Token>", "<Token>***</Token>"},
        {"<Token>sec<ñ a='1'>x</ñ>ret</Token>", "<Token>***</Token>"},
        {"<ñs:Token>secret</ñs:Token>", "<ñs:Token>***</ñs:Token>"},
        {"<Token>sec<:b/>ret</Token>", "<Token>***</Token>"},
        {"<:Token>t</:Token>", "<:Token>***</:Token>"},
        {"<a:b:Sign>s</a:b:Sign>", "<a:b:Sign>***</a:b:Sign>"},
        {"<Tokenñ>t</Tokenñ><ñToken>t</ñToken>", "<Tokenñ>t</Tokenñ><ñToken>t</ñToken>"},
        // A credential that is empty holds nothing: what follows it is not its content.
        {"<Auth><Token a=\"1\"/><Cuit>2</Cuit></Auth>", "<Auth><Token a=\"1\"/><Cuit>2</Cuit></Auth>"},
        // A credential's opening inside a comment, a CDATA section or a processing instruction outside
        // every credential opens nothing, whatever follows it.
        {"<r><!-- <Token><![CDATA[ --><Token>secret</Token><![CDATA[x]]></r>",
         "<r><!-- <Token><![CDATA[ --><Token>***</Token><![CDATA[x]]></r>"},
        {"<r><![CDATA[<Sign><!--]]><Sign>secret</Sign><!-- x --></r>",
         "<r><![CDATA[<Sign><!--]]><Sign>***</Sign><!-- x --></r>"},
        {"<?x <Token><? ?><Token>secret</Token><?y?>", "<?x <Token><? ?><Token>***</Token><?y?>"},
        // So does one inside the document type declaration's literals, comments or instructions.
        {"<!DOCTYPE r [<!ENTITY e \"<Token><?\"><!-- ']' --><?p \"?>]><r><Token>secret</Token><?pi?></r>",
         "<!DOCTYPE r [<!ENTITY e \"<Token><?\"><!-- ']' --><?p \"?>]><r><Token>***</Token><?pi?></r>"},
        {"<!DOCTYPE r SYSTEM 'a>b'><r><Sign>secret</Sign></r>",
         "<!DOCTYPE r SYSTEM 'a>b'><r><Sign>***</Sign></r>"},
    };
    for (const Caso& c : casos) EXPECT_EQ(net::wsfe::maskCredentials(c.xml), c.masked) << c.xml;
}

// The mask reads the text once, whatever it holds: texts that made the earlier mask search to their end
// from every credential (40,000 "<Token><!--" took half a minute) are masked in milliseconds.
TEST(WsfeMask, AHostileTextIsReadOnce) {
    for (const testnet::HostileMaskText& h : testnet::hostileMaskTexts(400 * 1024)) {
        SCOPED_TRACE(h.name);
        const auto t0 = std::chrono::steady_clock::now();
        const std::string masked = net::wsfe::maskCredentials(h.text);
        EXPECT_LT(std::chrono::steady_clock::now() - t0, 1s);
        EXPECT_EQ(masked, testnet::maskedHostile(h.text));
    }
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
        "<Token>sin cierre",
        "<Token>t<",
        "<Token>a</",
        "<Token attr=\"1\"",
        "<Token:Token>t</Token:Token>",
        "<a:Sign></a:Sign><<Token>></Token>",
        "<Token\n>multi\nline</Token>",
        "<Token\v>t</Token><Sign\f>s</Sign><Token\r>t</Token>",
        "<Token>a</<Sign>s</Sign>",
    };
    for (const char* c : casos) {
        SCOPED_TRACE(c);
        EXPECT_EQ(net::wsfe::maskCredentials(c), std::regex_replace(std::string(c), patron, "$1***$2"));
    }
}

// Well-formed texts with credentials inside, made from a seed (its own numbers, the same on every
// platform), each with the copy the mask must make of it: elements nested, attributes whose quoted
// values hold '<', '>', "/>" and the other quote, comments, CDATA sections and processing instructions
// holding credentials' openings and closings, prefixes ASCII and not, names starting with ':' or a letter
// beyond ASCII, and Token and Sign (token and sign, as WSLPG writes them) at every depth, empty, nested
// in one another, their text broken by children and sections. Each credential's text is "ZZ" and a
// number, a pair of letters the rest of the text never has.
class CredentialShapes {
  public:
    explicit CredentialShapes(std::uint64_t seed) : state_(seed * 2654435761u + 1) {}

    struct Shape {
        std::string xml, masked;
    };

    // A document: a prolog of a declaration, comments and instructions, one root element, more after it.
    Shape document() {
        out_ = {};
        if (chance(2)) emit("<?xml version=\"1.0\" encoding=\"utf-8\"?>");
        misc();
        if (chance(3)) doctype();
        misc();
        element(0);
        misc();
        return out_;
    }
    // About `bytes` of elements inside one root, for the time the mask takes on a large text.
    Shape large(std::size_t bytes) {
        out_ = {};
        emit("<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">");
        while (out_.xml.size() < bytes) element(1);
        emit("</soap:Envelope>");
        return out_;
    }

  private:
    std::uint32_t next(std::uint32_t bound) {
        state_ = state_ * 6364136223846793005u + 1442695040888963407u;
        return static_cast<std::uint32_t>(state_ >> 33) % bound;
    }
    bool chance(std::uint32_t oneIn) { return next(oneIn) == 0; }
    template <std::size_t N>
    const char* pick(const char* const (&list)[N]) {
        return list[next(N)];
    }

    // Into the text; into the copy too unless inside a credential, whose content the copy has as "***".
    void emit(const std::string& text) {
        out_.xml += text;
        if (masking_ == 0) out_.masked += text;
    }
    void space() {
        static const char* const kSpaces[] = {"", "", " ", "\n", "\t", "  "};
        emit(pick(kSpaces));
    }

    std::string name() {
        static const char* const kPrefixes[] = {
            "", "", "", "ar:", "soap:", "ns9:", "ñs:", "ß:", ":", "x.y-z:"};
        static const char* const kNames[] = {"a",     "b",  "Cuit",  "Tokens", "TokenX", "Signo",
                                             "ñandú", "_n", "x.y-z", "Auth",   "ß",      "Token_1"};
        return std::string(pick(kPrefixes)) + pick(kNames);
    }
    std::string credentialName() {
        static const char* const kPrefixes[] = {"", "", "ar:", "soap:", "ñs:", ":", "a:b:"};
        static const char* const kNames[] = {"Token", "Sign", "token", "sign"};
        return std::string(pick(kPrefixes)) + pick(kNames);
    }
    // What a quoted value holds: anything but its own quote (and '&' unescaped).
    std::string value(char quote) {
        static const char* const kPieces[] = {"x",   ">",  "/>",   "<",         "<Token>", "</Token>", "-->",
                                              "]]>", "?>", "<!--", "<![CDATA[", "<?",      "&amp;",    " "};
        std::string v;
        for (std::uint32_t i = next(4); i > 0; --i)
            v += chance(5) ? (quote == '"' ? "'" : "\"") : pick(kPieces);
        return v;
    }
    void attributes() {
        for (std::uint32_t i = next(3); i > 0; --i) {
            emit(chance(2) ? " " : "\n ");
            const char quote = chance(2) ? '"' : '\'';
            emit(name() + (chance(3) ? " = " : "=") + quote + value(quote) + quote);
        }
        space();
    }

    // Sections, whose content never holds their own closing text.
    void comment() {
        static const char* const kPieces[] = {"c",  " <Token> ", "</Sign>", "<![CDATA[", "<?", "'",
                                              "\"", ">",         "/>",      "]]>",       "?>"};
        std::string c = "<!--";
        for (std::uint32_t i = next(4); i > 0; --i) c += pick(kPieces);
        emit(c + " -->");
    }
    void cdata(bool secret) {
        static const char* const kPieces[] = {"<Token>", "</Token>", "<!--",   "-->", "<?", "?>",
                                              "'",       "\"",       "<b a='", "x",   "]",  ">"};
        std::string c = "<![CDATA[";
        for (std::uint32_t i = next(4); i > 0; --i) {
            const std::string piece = pick(kPieces);
            // "]" then ">" would end the section.
            if (piece == ">" && !c.empty() && c.back() == ']') continue;
            if (piece == "]" && next(2) == 0) continue;
            c += piece;
        }
        if (!c.empty() && c.back() == ']') c += ' ';
        if (secret) c += secretText();
        emit(c + "]]>");
    }
    void instruction() {
        static const char* const kTargets[] = {"pi", "x", "ñpi", "a-b"};
        static const char* const kPieces[] = {"<Token>", "</Sign>", "<!--", "-->", "<![CDATA[", "]]>",
                                              "'",       "\"",      ">",    "/>",  "v"};
        std::string p = std::string("<?") + pick(kTargets);
        if (chance(2)) {
            p += ' ';
            for (std::uint32_t i = next(4); i > 0; --i) p += pick(kPieces);
        }
        emit(p + "?>");
    }
    // A document type declaration whose literals, comments and instructions hold credentials' openings.
    void doctype() {
        static const char* const kPieces[] = {"<Token>", "<Sign>", "<?", "<!--", "<![CDATA[", "]", ">", "x"};
        std::string d = "<!DOCTYPE r";
        if (chance(2)) d += " SYSTEM \"r>.dtd\"";
        d += " [";
        for (std::uint32_t i = next(4); i > 0; --i) {
            const char quote = chance(2) ? '"' : '\'';
            std::string v;
            for (std::uint32_t j = next(4); j > 0; --j) v += pick(kPieces);
            d += "<!ENTITY e" + std::to_string(i) + " " + quote + v + quote + ">";
        }
        emit(d);
        if (chance(2)) comment();
        if (chance(2)) instruction();
        emit("<!ELEMENT r ANY><!ATTLIST r a CDATA '>'>]>");
    }
    void misc() {
        for (std::uint32_t i = next(3); i > 0; --i) {
            if (chance(2))
                comment();
            else
                instruction();
            if (chance(2)) emit("\n");
        }
    }
    void text() {
        static const char* const kPieces[] = {
            "t", "uno dos", "&lt;Token&gt;", "&amp;", ">", "/", "=", "'", "\"", "-", "ñ"};
        std::string t;
        for (std::uint32_t i = next(3); i > 0; --i) t += pick(kPieces);
        emit(t);
    }
    std::string secretText() { return "ZZ" + std::to_string(++secrets_); }

    // One element, its content, and its end; a credential about one time in four.
    void element(int depth) {
        if (chance(4)) return credential(depth);
        const std::string n = name();
        emit("<" + n);
        attributes();
        if (chance(5)) return emit("/>");
        emit(">");
        content(depth + 1);
        emit("</" + n);
        space();
        emit(">");
    }
    void credential(int depth) {
        const std::string n = credentialName();
        emit("<" + n);
        if (chance(3)) attributes();
        if (chance(8)) return emit("/>");  // empty: nothing to mask
        emit(">");
        if (masking_++ == 0) out_.masked += "***";
        // Its text, broken by everything the content may hold.
        for (std::uint32_t i = next(4) + 1; i > 0; --i) {
            emit(secretText());
            switch (next(6)) {
                case 0:
                    comment();
                    break;
                case 1:
                    instruction();
                    break;
                case 2:
                    cdata(chance(2));
                    break;
                case 3:
                    if (depth < kMaxDepth) element(depth + 1);
                    break;
                default:
                    break;
            }
        }
        --masking_;
        emit("</" + n);
        space();
        emit(">");
    }
    void content(int depth) {
        for (std::uint32_t i = next(5); i > 0; --i) {
            switch (next(6)) {
                case 0:
                    text();
                    break;
                case 1:
                    comment();
                    break;
                case 2:
                    instruction();
                    break;
                case 3:
                    cdata(false);
                    break;
                default:
                    if (depth < kMaxDepth) element(depth);
                    break;
            }
        }
    }

    static constexpr int kMaxDepth = 6;
    std::uint64_t state_;
    Shape out_;
    int masking_ = 0;
    int secrets_ = 0;
};

// Thousands of well-formed shapes, each with credentials: the copy is the text with each outermost
// credential's content as "***", and none of any credential's text is left in it.
TEST(WsfeMask, NoCredentialIsLeftInAnyWellFormedShape) {
    int conCredenciales = 0;
    for (std::uint64_t seed = 1; seed <= 4000; ++seed) {
        CredentialShapes shapes(seed);
        const CredentialShapes::Shape shape = shapes.document();
        const std::string masked = net::wsfe::maskCredentials(shape.xml);
        if (shape.xml.find("ZZ") != std::string::npos) ++conCredenciales;
        if (masked.find("ZZ") != std::string::npos || masked != shape.masked) {
            ADD_FAILURE() << "seed " << seed << "\n" << shape.xml << "\n" << masked;
            break;
        }
    }
    EXPECT_GT(conCredenciales, 1000);  // the shapes are not empty of credentials
}

// The time the mask takes grows with the text, not faster: 8 MB, of well-formed shapes or of the texts it
// meets at its worst, in well under two seconds, and within four times the eight times 1 MB takes (a text
// eight times larger no longer fits in the processor's caches, and the sanitizers' build doubles what it
// touches; a mask that read parts twice would take sixty-four times as long).
TEST(WsfeMask, ItsTimeIsLinearInTheText) {
    const auto tiempo = [](const std::string& text, int veces) {
        auto mejor = std::chrono::steady_clock::duration::max();
        for (int i = 0; i < veces; ++i) {
            const auto t0 = std::chrono::steady_clock::now();
            const std::string masked = net::wsfe::maskCredentials(text);
            mejor = std::min(mejor, std::chrono::steady_clock::now() - t0);
            EXPECT_LT(masked.size(), text.size() + 16);
        }
        return mejor;
    };
    struct Texto {
        std::string nombre, mega, ocho;
    };
    std::vector<Texto> textos;
    {
        CredentialShapes mega(7), ocho(7);
        const auto chico = mega.large(1 << 20), grande = ocho.large(8 << 20);
        EXPECT_EQ(net::wsfe::maskCredentials(grande.xml), grande.masked);
        textos.push_back({"formas bien formadas", chico.xml, grande.xml});
    }
    const auto hostilesMega = testnet::hostileMaskTexts(1 << 20),
               hostilesOcho = testnet::hostileMaskTexts(8 << 20);
    for (std::size_t i = 0; i < hostilesMega.size(); ++i)
        textos.push_back({hostilesMega[i].name, hostilesMega[i].text, hostilesOcho[i].text});
#if defined(__SANITIZE_ADDRESS__)
    constexpr auto kTope = 10s;  // the sanitizers' build runs several times slower
#else
    constexpr auto kTope = 2s;
#endif
    for (const Texto& t : textos) {
        SCOPED_TRACE(t.nombre);
        const auto mega = tiempo(t.mega, 3), ocho = tiempo(t.ocho, 2);
        EXPECT_LT(ocho, kTope);
        EXPECT_LT(ocho, 32 * mega + 50ms)
            << "1 MB: " << std::chrono::duration<double>(mega).count()
            << " s, 8 MB: " << std::chrono::duration<double>(ocho).count() << " s";
    }
}

}  // namespace
