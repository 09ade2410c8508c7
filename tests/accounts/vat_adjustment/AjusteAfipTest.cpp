// An electronic sales VAT adjustment against the loopback fake WSAA and WSFEv1 of the network tests,
// on both engines: the request AFIP receives, AFIP's number and date on the stored row with its CAE,
// and a CAE whose save failed used again by the next save without a second request.
#include "business/TicketAccesoAFIP.h"
#include "documents/wsfe/SolicitarCAE.h"
#include "platform/os/ProfileFile.h"
#include "support/FakeWsaa.h"
#include "support/FakeWsfe.h"
#include "support/TestPki.h"
#include "tests/accounts/vat_adjustment/AjusteNuevo.h"
#include "tests/support/Scratch.h"
#include "tests/vouchers/AfipDePrueba.h"

#include <filesystem>

namespace ajustesivatest {
namespace {

using accounts::IEMFRMAjustesIva;
using testnet::FakeWsfe;
using testnet::TestPki;

constexpr const char* kCuit = "20111111112";

class AjusteAfip : public AjusteNuevo {
  protected:
    AjusteAfip()
        : clock(net::systemNow()),
          wsaa(TestPki::instance().ca().cert.get(), clock, TestPki::serverTls()),
          wsfe(TestPki::serverTls()) {}

    void SetUp() override {
        AjusteNuevo::SetUp();
        if (IsSkipped()) return;
        // The company's row that keeps the access ticket, for the request and its recovery.
        if (admin->scalar("SELECT COUNT(*) FROM PARAMETROSGRALES").toInt32Or(0) == 0)
            admin->execute("INSERT INTO PARAMETROSGRALES (PAR_REGISTRO) VALUES (1)");
        admin->execute("UPDATE CONDICIONIVA SET IVA_CODIGOAFIP = 1 WHERE IVA_CODIGO = 1");
        admin->execute("UPDATE MAESTROCUENTAS SET MAE_CODIGOIDENTIFICACION = '80' WHERE MAE_CODIGO = 10");
        admin->execute(
            "UPDATE IETCOMPROBSUC SET TCO_DOCCONTABLE = 3, TCO_TIPOTALONARIO = 3 WHERE TCO_TIPO = 'NA'");
        s().GLO_CuitEmpresa = kCuit;
        s().GLO_Path = dir.string();
        s().GLO_PathWSFE = (dir / "Exportaciones/WSAFIP/WSFE").string();
        std::filesystem::create_directories(s().GLO_PathWSFE);
        std::filesystem::create_directories(dir / "CTG/Certificados");
        TestPki::writePkcs12(TestPki::instance().company(),
                             dir / "CTG/Certificados" / (std::string(kCuit) + ".pfx"), kCuit);
        TestPki::writeCertPem(TestPki::instance().ca().cert.get(), dir / "ca.pem");
        wsfe.setTokenCheck([this](const std::string& token) { return token == wsaa.tokenFor("wsfe"); });
        wsfe.setLast(3, 3, 7);
    }

    // The form's request as the program sends it, with Sistema.ini's settings pointing at the fakes.
    void contraAfip(IEMFRMAjustesIva& f) {
        f.SolicitarComprobante = [this](documents::ComprobanteWSFE& c) {
            auto config = business::LeerConfiguracionWSAFIP(os::ProfileFile::fromText(
                "[CERTIFICADOAFIP]\r\nConClave=S\r\n[WSAFIP]\r\nUrlWSAA=" + wsaa.url() + "\r\nUrlWSFE=" +
                wsfe.url() + "\r\nTiempoConexion=2\r\nTiempoRespuesta=3\r\nCertificadosConfianza=" +
                (dir / "ca.pem").string() + "\r\n"));
            config.reloj = [this] { return clock.now(); };
            return documents::SolicitarCAE(s(), c, config);
        };
    }
    int pedidosCAE() const { return wsfe.requestCount("FECAESolicitar"); }

    std::filesystem::path dir = prueba::scratchFolder("ajusteiva-afip");
    testnet::FakeClock clock;
    testnet::FakeWsaa wsaa;
    FakeWsfe wsfe;
};

ORV_ON_BOTH_ENGINES(AjusteAfip);

TEST_P(AjusteAfip, AfipsNumberDateAndCaeAreOnTheRowAndAFailedSaveKeepsThemForTheRetry) {
    auto f = venta();
    contraAfip(*f);
    // The instalment of voucher 8 is already there: the first save fails after AFIP authorised it.
    admin->execute(
        "INSERT INTO IECTASCTES (DEU_TIPOENTIDAD, DEU_CODIGOUEN, DEU_CODIGOMAE, DEU_CODIGOCTACTE, "
        "DEU_TIPOCONCTACTE, DEU_CONCEPTOCTACTE, DEU_LETRACBANTE, DEU_PUNTOVENTACBANTE, DEU_NUMEROCBANTE, "
        "DEU_FECHACBANTE, DEU_CUOTA, DEU_FECHADEUDA) VALUES (1, 1, 10, 1, 'NA', 'AJVTA', 'A', 3, 8, ?, 1, ?)",
        {Value(dia(1, 3, 2024)), Value(dia(1, 3, 2024))});
    // A row already stored: told once, in the procedure's words, with no internal number.
    host().expectMessage(
        ui::MsgIcon::Exclamation,
        "La cuota 1 del comprobante NA AJVTA A 3-8 del 01/03/2024 ya está en la cuenta corriente "
        "1-10: su número está repetido.\r\nNo se grabó nada.",
        ui::MsgResult::OK, "Registro Existente");
    host().expectMessage("AFIP autorizó el comprobante 0003-00000008", ui::MsgResult::OK, "Atención");
    aceptar(*f);
    ASSERT_EQ(host().pendingAnswers(), 0u) << s().GLO_TextoAuxiliar;
    ASSERT_EQ(pedidosCAE(), 1);
    const auto pedido = wsfe.lastRequest("FECAESolicitar");
    ASSERT_TRUE(pedido);
    const std::string d = "FeCAEReq/FeDetReq/FECAEDetRequest/";
    EXPECT_EQ(pedido->value(d + "CbteDesde"), "8");
    EXPECT_EQ(pedido->value(d + "ImpTotal"), "121.00");
    EXPECT_EQ(pedido->value(d + "ImpNeto"), "0.00");
    EXPECT_EQ(pedido->value(d + "ImpIVA"), "121.00");
    EXPECT_EQ(pedido->value(d + "Iva/AlicIva/BaseImp"), "0.00");
    EXPECT_EQ(pedido->value(d + "Iva/AlicIva/Importe"), "121.00");
    EXPECT_EQ(pedido->value(d + "CondicionIVAReceptorId"), "1");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IETERCEROSCOM"), 0);
    const std::string cae = wsfe.voucher(3, 3, 8)->cae;
    EXPECT_EQ(cae.size(), 14u);
    EXPECT_EQ(f->FintComprobante.value(), "8");
    EXPECT_EQ(f->FmskFechaEmision.text(), "01/03/2024");

    // Mended and saved again: AFIP is not asked a second time.
    admin->execute("DELETE FROM IECTASCTES");
    aceptar(*f);
    EXPECT_EQ(pedidosCAE(), 1);
    db::RecordSet r = admin->query("SELECT * FROM IETERCEROSCOM");
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r["TCE_COMPROBANTE"].toInt32(), 8);
    EXPECT_EQ(r["TCE_FECHAEMISION"].toDate().yyyymmdd(), "20240301");
    EXPECT_EQ(r["TCE_CAI"].toText(), cae);
    EXPECT_FALSE(r["TCE_VTOCAI"].isNull());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM WSFECAEPENDIENTES"), 0);
}

// Cut short at each point between the CAE request and the commit, then saved again: the retry asks
// AFIP for no CAE, AFIP holds the adjustment once, and it is stored once with AFIP's number and CAE.
TEST_P(AjusteAfip, AnInterruptedAuthorisationOrSaveAsksAfipOnce) {
    long long numero = 8;
    for (const prueba::CasoCorteCAE& k : prueba::kCortesCAE) {
        SCOPED_TRACE(k.caso);
        auto f = venta();
        contraAfip(*f);
        {
            prueba::CorteDeCAE corte(k.corte, wsfe, s(), "Alta_ComprobantesTerceros");
            corte.Esperar(host(), [&] {
                host().expectMessage("Numero: ", ui::MsgResult::OK, "Mensaje de Error");
                host().expectMessage("AFIP autorizó el comprobante " + prueba::NumeroAFIP(3, numero),
                                     ui::MsgResult::OK, "Atención");
            });
            aceptar(*f);
            EXPECT_EQ(host().pendingAnswers(), 0u);
        }
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IETERCEROSCOM"), numero - 8);
        const int pedidos = pedidosCAE();
        aceptar(*f);
        EXPECT_EQ(pedidosCAE(), pedidos);
        db::RecordSet r = admin->query("SELECT TCE_CAI FROM IETERCEROSCOM WHERE TCE_COMPROBANTE = ?",
                                       {Value(static_cast<std::int32_t>(numero))});
        ASSERT_FALSE(r.eof());
        EXPECT_EQ(r["TCE_CAI"].toText(), wsfe.voucher(3, 3, numero)->cae);
        EXPECT_EQ(wsfe.last(3, 3), numero);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM WSFECAEPENDIENTES"), 0);
        ++numero;
    }
}

}  // namespace
}  // namespace ajustesivatest
