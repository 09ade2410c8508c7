// The AFIP component's electronic-invoicing roles against the fake WSFEv1: a request it refuses to
// send, and its answer read by index.
#include "business/TicketAccesoAFIP.h"
#include "platform/os/Text.h"
#include "support/FakeWsfe.h"
#include "support/HostileXml.h"
#include "tests/support/Scratch.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>

using namespace std::chrono_literals;
using business::ComponenteWSAFIP;
using testnet::FakeWsfe;

namespace {

class ComponenteWsfe : public ::testing::Test {
  protected:
    ComponenteWsfe() {
        business::ConfiguracionWSAFIP c;
        c.wsfe.endpoint = wsfe.url();
        c.wsfe.http.timeout = 5s;
        afip.emplace(c);
        prueba::writeFile(dir / "c.pfx", "certificado");
        EXPECT_TRUE(afip->Inicializar(1, "20-11111111-2", (dir / "c.pfx").string()));
        net::AccessTicket t{"wsfe", "tok", "sig", net::systemNow(), net::systemNow() + 12h};
        EXPECT_TRUE(afip->CargarTicket("F1", t.serialize()));
        afip->PuntoVenta = 3;
        afip->TipoComprobante = 1;
        net::wsfe::DetRequest& d = afip->Comprobante();
        d.concepto = 1;
        d.docTipo = 80;
        d.docNro = 30700112234;
        d.cbteDesde = d.cbteHasta = 1;
        d.cbteFch = "20240301";
        d.impTotal = 100;
        d.impNeto = 100;
        d.monId = "PES";
        d.monCotiz = 1;
    }
    std::filesystem::path dir = prueba::scratchFolder("wsfe");
    FakeWsfe wsfe;
    std::optional<ComponenteWSAFIP> afip;
};

TEST_F(ComponenteWsfe, ARequestOutsideItsLimitsIsNotSent) {
    struct Caso {
        const char* caso;
        std::function<void(ComponenteWSAFIP&)> preparar;
        std::string motivo;  // after "No se envió el pedido: "
    } casos[] = {
        {"una lista más larga que el lugar", [](ComponenteWSAFIP& c) { c.CantidadCbtesAsoc(11); },
         "Una lista del comprobante tiene 11 items y el máximo es 10"},
        {"un item fuera de su lista",
         [](ComponenteWSAFIP& c) {
             c.CantidadIva(1);
             c.IndiceItem = 1;
             c.Iva({5, 100, 21});
         },
         "El item 1 de Iva está fuera de la lista de 1"},
        {"un item antes de su lista",
         [](ComponenteWSAFIP& c) {
             c.CantidadOpcionales(1);
             c.IndiceItem = -1;
             c.Opcional({"2101", "0140999801200012345678"});
         },
         "El item -1 de Opcionales está fuera de la lista de 1"},
        // The first reason found is the one told.
        {"un item fuera y comprobantes que no son los indicados",
         [](ComponenteWSAFIP& c) {
             c.CantidadTributos(0);
             c.IndiceItem = 0;
             c.Tributo({2, "Percepción", 100, 3, 3});
             c.CantidadComprobantes = 2;
         },
         "El item 0 de Tributos está fuera de la lista de 0"},
        {"comprobantes que no son los indicados", [](ComponenteWSAFIP& c) { c.CantidadComprobantes = 2; },
         "El pedido tiene 1 comprobantes y se indicaron 2"},
    };
    for (const Caso& k : casos) {
        ComponenteWSAFIP c(afip->Configuracion());
        ASSERT_TRUE(c.Inicializar(1, "20111111112", (dir / "c.pfx").string()));
        c.CargarTicket("F1", afip->TicketAcceso("F1"));
        c.Comprobante() = afip->Comprobante();
        k.preparar(c);
        c.EnviarSolicitudCAE();
        EXPECT_EQ(c.CodigoErrorAdicional1(), 1) << k.caso;
        EXPECT_EQ(c.TextoErrorAdicional1(), "No se envió el pedido: " + k.motivo) << k.caso;
        EXPECT_EQ(c.Resultado(), "") << k.caso;
    }
    EXPECT_TRUE(wsfe.requests().empty());

    // Raising the room lets eleven through.
    afip->CantidadCbtesAsoc(11);
    for (int i = 0; i < 11; ++i) {
        afip->IndiceItem = i;
        afip->CbteAsoc({1, 3, i + 1, "20111111112", ""});
    }
    afip->CantidadMaximaItems = 11;
    afip->EnviarSolicitudCAE();
    EXPECT_EQ(afip->CodigoErrorAdicional1(), 0);
    EXPECT_EQ(afip->Resultado(), "A");

    ComponenteWSAFIP sinTicket(afip->Configuracion());
    sinTicket.EnviarSolicitudCAE();
    EXPECT_EQ(sinTicket.CodigoError(), 1);
    EXPECT_EQ(sinTicket.TextoError(), "No hay ticket de acceso de AFIP para la facturación electrónica");
    EXPECT_EQ(wsfe.requests().size(), 1u);
}

TEST_F(ComponenteWsfe, TheAnswerIsReadByIndex) {
    wsfe.setObservations({{10063, "Primera"}, {10064, "Segunda"}});
    afip->EnviarSolicitudCAE();
    EXPECT_EQ(afip->CantidadErrores(), 0);
    EXPECT_EQ(afip->Resultado(), "A");
    EXPECT_EQ(afip->CAE(), wsfe.voucher(3, 1, 1)->cae);
    EXPECT_EQ(afip->TipoCodigoAutorizacion(), "E");
    EXPECT_EQ(afip->FechaComprobanteRespuesta(), "20240301");
    EXPECT_EQ(afip->FechaVencimientoCAE(), "20240311");
    ASSERT_EQ(afip->CantidadObservaciones(), 2);
    afip->IndiceItem = 1;
    EXPECT_EQ(afip->CodigoObservacion(), 10064);
    EXPECT_EQ(afip->MensajeObservacion(), "Segunda");
    afip->IndiceItem = 2;
    EXPECT_EQ(afip->CodigoObservacion(), 0);

    EXPECT_EQ(afip->UltimoComprobanteAutorizado(3, 1), 1);
    EXPECT_EQ(afip->CantidadEventos(), 0);

    // AFIP's events (notices of the service) are read by index like the errors.
    wsfe.alterAnswer = [](const std::string& op, std::string a) {
        const std::string fin = "</" + op + "Result>";
        return a.replace(a.find(fin), 0,
                         "<Events><Evt><Code>7</Code><Msg>Servicio en prueba</Msg></Evt></Events>");
    };
    EXPECT_EQ(afip->UltimoComprobanteAutorizado(3, 1), 1);
    wsfe.alterAnswer = nullptr;
    ASSERT_EQ(afip->CantidadEventos(), 1);
    afip->IndiceItem = 0;
    EXPECT_EQ(afip->CodigoEventoItem(), 7);
    EXPECT_EQ(afip->MensajeEventoItem(), "Servicio en prueba");
    afip->IndiceItem = 1;
    EXPECT_EQ(afip->CodigoEventoItem(), 0);
    EXPECT_EQ(afip->MensajeEventoItem(), "");

    FakeWsfe::Voucher caea;
    caea.ptoVta = 3;
    caea.cbteTipo = 1;
    caea.cbteNro = 2;
    caea.cbteFch = "20240302";
    caea.emisionTipo = "CAEA";
    wsfe.authorise(caea);
    afip->ConsultarComprobante(3, 1, 2);
    ASSERT_NE(afip->ComprobanteConsultado(), nullptr);
    EXPECT_EQ(afip->TipoCodigoAutorizacion(), "A");
    EXPECT_EQ(afip->FechaComprobanteRespuesta(), "20240302");
    EXPECT_EQ(afip->CAE(), wsfe.voucher(3, 1, 2)->cae);

    afip->ConsultarComprobante(3, 1, 1);  // the one of a CAE
    ASSERT_NE(afip->ComprobanteConsultado(), nullptr);
    EXPECT_EQ(afip->TipoCodigoAutorizacion(), "E");
    EXPECT_EQ(afip->Resultado(), "A");
    EXPECT_FALSE(afip->RechazoConDetalleAprobado());

    afip->ConsultarComprobante(3, 1, 3);
    EXPECT_EQ(afip->ComprobanteConsultado(), nullptr);
    ASSERT_EQ(afip->CantidadErrores(), 1);
    afip->IndiceItem = 0;
    EXPECT_EQ(afip->CodigoErrorItem(), 602);
    EXPECT_EQ(afip->TextoError(), "602 - " + afip->MensajeErrorItem());
    EXPECT_EQ(afip->CodigoError(), 0);

    wsfe.setMode(FakeWsfe::Mode::Fault);
    afip->Comprobante().cbteDesde = afip->Comprobante().cbteHasta = 3;
    afip->EnviarSolicitudCAE();
    EXPECT_EQ(afip->CodigoError(), 500);
    EXPECT_EQ(afip->TextoError(), "Error interno del servicio de facturación (Server)");
    EXPECT_EQ(wsfe.connections(), 1);
}

// The header's result rules the voucher's: a request refused whole (R) refuses its voucher, whatever its
// detail says, and tells when the detail approved it, for AFIP may hold it; a header that approves all or
// part leaves each voucher its own result.
TEST_F(ComponenteWsfe, AHeaderThatRefusesRefusesTheVoucher) {
    struct Caso {
        const char* caso;
        FakeWsfe::Mode modo;
        const char* cabecera;  // the header's Resultado answered; null: AFIP's own
        const char* resultado;
        bool contradictoria;
    } casos[] = {
        {"aprobado", FakeWsfe::Mode::Approve, nullptr, "A", false},
        {"cabecera R con el detalle A y su CAE", FakeWsfe::Mode::Approve, "R", "R", true},
        {"cabecera R con el detalle A sin CAE", FakeWsfe::Mode::NoCae, "R", "R", true},
        {"rechazado", FakeWsfe::Mode::Reject, nullptr, "R", false},
        {"cabecera P con el detalle A", FakeWsfe::Mode::Approve, "P", "A", false},
        {"cabecera A con el detalle R", FakeWsfe::Mode::Reject, "A", "R", false},
        // Refused whole, with errors and no voucher's detail: no voucher to read.
        {"errores sin detalle, cabecera R", FakeWsfe::Mode::Errors, "R", "", false},
    };
    const char* cabecera = nullptr;
    wsfe.alterAnswer = [&](const std::string& op, std::string a) {
        return op == "FECAESolicitar" && cabecera ? testnet::withText(std::move(a), "Resultado", cabecera)
                                                  : a;
    };
    afip->ArchivoQR = (dir / "qr.jpg").string();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        wsfe.setMode(c.modo);
        wsfe.setErrors({{501, "Error interno de aplicacion"}});
        cabecera = c.cabecera;
        std::filesystem::remove(afip->ArchivoQR);
        afip->Comprobante().cbteDesde = afip->Comprobante().cbteHasta = wsfe.last(3, 1) + 1;
        afip->EnviarSolicitudCAE();
        EXPECT_EQ(afip->CodigoError(), 0);
        EXPECT_EQ(afip->Resultado(), c.resultado);
        EXPECT_EQ(afip->RechazoConDetalleAprobado(), c.contradictoria);
        // The QR image only of a voucher approved with its CAE.
        EXPECT_EQ(std::filesystem::exists(afip->ArchivoQR), std::string(c.resultado) == "A");
    }
}

// Before any operation there is no answer: nothing is read from one, and no QR image is written
// without its file; with its file the image holds AFIP's address.
TEST_F(ComponenteWsfe, BeforeAnyAnswerNothingIsRead) {
    ComponenteWSAFIP c(afip->Configuracion());
    EXPECT_EQ(c.CantidadErrores(), 0);
    EXPECT_EQ(c.ErroresNoLeidos(), 0);
    EXPECT_EQ(c.CantidadEventos(), 0);
    EXPECT_EQ(c.CodigoEventoItem(), 0);
    EXPECT_EQ(c.CodigoErrorItem(), 0);
    EXPECT_EQ(c.CantidadObservaciones(), 0);
    EXPECT_EQ(c.Resultado(), "");
    EXPECT_EQ(c.CAE(), "");
    EXPECT_EQ(c.TipoCodigoAutorizacion(), "E");
    const net::wsfe::QrData datos{"2024-03-01", "20111111112",   3, 1, 1, 100, "PES", 1, 80, 30700112234,
                                  "E",          "70000000000001"};
    EXPECT_FALSE(c.EscribirImagenQR(datos));
    c.ArchivoQR = (dir / "qr.jpg").string();
    c.ConfigurarImagenQR(6, 5, 0);
    EXPECT_TRUE(c.EscribirImagenQR(datos));
    EXPECT_EQ(prueba::qrText(dir / "qr.jpg"), net::wsfe::qrUrl(datos));
}

// AFIP's errors are read by index up to the lists' bound, the rest counted; the general error joins a
// few of them and tells how many more there are.
TEST_F(ComponenteWsfe, ALongErrorListIsKeptToItsBoundAndToldShort) {
    struct Caso {
        std::size_t errores;
        std::string final;  // how TextoError ends
    } casos[] = {
        {net::kMaxJoinedMessages, "1009 - Error 9"},
        {net::kMaxJoinedMessages + 1, "1009 - Error 9; y 1 error más"},
        {net::kMaxAnswerMessages, "1009 - Error 9; y 90 errores más"},
        {net::kMaxAnswerMessages + 1, "1009 - Error 9; y 91 errores más"},
        {20'000, "1009 - Error 9; y 19990 errores más"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.errores);
        std::vector<net::wsfe::Message> errores;
        for (std::size_t i = 0; i < c.errores; ++i)
            errores.push_back({static_cast<int>(1000 + i), "Error " + std::to_string(i)});
        wsfe.setLastAuthorisedErrors(errores);
        afip->UltimoComprobanteAutorizado(3, 1);
        EXPECT_EQ(afip->CantidadErrores(), static_cast<int>(std::min(c.errores, net::kMaxAnswerMessages)));
        EXPECT_EQ(afip->ErroresNoLeidos(),
                  static_cast<int>(c.errores - std::min(c.errores, net::kMaxAnswerMessages)));
        const std::string texto = afip->TextoError();
        EXPECT_EQ(texto.rfind("1000 - Error 0; 1001 - Error 1; ", 0), 0u) << texto;
        EXPECT_TRUE(texto.ends_with(c.final)) << texto;
        EXPECT_LT(texto.size(), 200u);
    }
}

// A fault's general error is never blank and never the size of the answer: without text it names
// the fault's code, a huge text is cut to what a box shows; the copy keeps the whole answer.
TEST_F(ComponenteWsfe, AFaultsTextNamesItsCodeAndFitsABox) {
    std::string faultstring;
    wsfe.setMode(FakeWsfe::Mode::Fault);
    wsfe.alterAnswer = [&](const std::string&, std::string a) {
        return testnet::withText(std::move(a), "faultstring", faultstring);
    };
    afip->ArchivoCopiaRespuesta = (dir / "recibido.xml").string();
    struct Caso {
        std::string faultstring, texto;
    } casos[] = {
        {"", "AFIP respondió con la falla Server sin texto"},
        {" \r\n ", "AFIP respondió con la falla Server sin texto"},
        {std::string(1'000'000, 'x'), std::string(net::kMaxAnswerText, 'x') + "... (Server)"},
    };
    for (const Caso& c : casos) {
        faultstring = c.faultstring;
        afip->EnviarSolicitudCAE();
        EXPECT_EQ(afip->CodigoError(), 500);
        EXPECT_EQ(afip->TextoError(), c.texto);
        EXPECT_NE(prueba::readFile(dir / "recibido.xml").find(c.faultstring), std::string::npos);
    }
}

}  // namespace
