// The sales voucher's save on an electronic book against the fake AFIP: a refused CAE writes nothing,
// an authorised one puts AFIP's number and date in the form, and a save that fails after it keeps
// them and the kept CAE, so that the retry commits without asking AFIP again.
#include "tests/vouchers/AfipDePrueba.h"
#include "tests/vouchers/sales_invoicing/GrabacionFacturacion.h"
#include "tests/vouchers/sales_invoicing/electronic/ReceptorAFIP.h"

namespace {

using namespace facturacion;
using namespace retenciones;
using namespace vouchers;

class GrabarCAEFacturacion : public GrabacionFacturacion {
  protected:
    void SetUp() override {
        GrabacionFacturacion::SetUp();
        if (IsSkipped()) return;
        afip.Preparar(s(), *admin);
        facturacion::ReceptorInscriptoAFIP(*admin);
        admin->execute(
            "UPDATE IETCOMPROBSUC SET TCO_TIPOTALONARIO = 3, TCO_DOCCONTABLE = '1' WHERE TCO_TIPO = 'DA'");
        s().GLO_TipoTalonario = 3;
        s().GLO_DocContableAFIP = 1;
        s().GLO_MonedaImpresionComprobante = 1;
        s().GLO_DocContable = " ";
        wsfe.setLast(1, 1, 41);
        SetUpFormulario();
    }
    // The form of the fixture's invoice as an electronic book's save finds it.
    void SetUpFormulario() {
        F& x = f();
        x.RsCuenta =
            admin->query("SELECT * FROM MAESTROCUENTAS WHERE MAE_CODIGOUEN = 1 AND MAE_CODIGO = 100");
        x.FTXTComprobante.setText("Factura");
        x.FTXTLetracomprobante.setText("A");
        x.FPLISucursal.setText("1");
        x.FPLIDNICUIT.setText("80");
        x.FMSKDnicuit.setText("20-12345678-6");
        x.LOC_Comportamiento93 = "N";
        x.MCBXMoneda.addItem("Pesos", 1);
        x.MCBXMoneda.setListIndex(0);
        x.Stabsolapas.setTabVisible(3, false);
        x.TablaAlicuotasIva = {{21, db::Currency::fromDouble(1000), db::Currency::fromDouble(210), 0, {}}};
        x.TotalIva = 210;
        for (int fila = 1; fila <= x.FSPRFacturaRenglon.maxRows(); ++fila)
            x.FSPRFacturaRenglon.setText(fila, RenColTipoInsumo, "A");
        x.SolicitarComprobante = afip.Enviador(s());
    }

    prueba::AfipDePrueba afip{"grabar_facturacion_wsfe"};
    testnet::FakeWsfe& wsfe = afip.wsfe;
};
ORV_ON_BOTH_ENGINES(GrabarCAEFacturacion);

TEST_P(GrabarCAEFacturacion, ARefusalWritesNothing) {
    wsfe.setMode(testnet::FakeWsfe::Mode::Reject);
    wsfe.setObservations({{10015, "DocTipo"}});
    host_.expectMessage("10015 DocTipo", ui::MsgResult::OK, "Errores AFIP - Solicitud Rechazada ");
    host_.expectMessage(ui::MsgIcon::Critical, "No Se Pudo Obtener el CAE.-", ui::MsgResult::OK, "Atención");
    EXPECT_FALSE(f().AutorizarComprobante());
    EXPECT_EQ(f().caeFactura_.CbteNro, 0);
    EXPECT_EQ(filas("FACTURAVENTACABEZA") + filas("AUDITORIA"), 0);
    EXPECT_EQ(f().FPLINumeroComprobante.value(), "7");
}

// The writer of the current account fails after AFIP's authorisation: everything rolls back, the form
// keeps AFIP's number and the CAE, and the retry commits that same authorisation, the kept CAE gone with
// it; also for the point of sale's first voucher, number 1.
TEST_P(GrabarCAEFacturacion, AFailedSaveKeepsTheCAEForTheRetry) {
    for (long long ultimo : {41, 0}) {
        const std::string numero = std::to_string(ultimo + 1);
        SCOPED_TRACE(numero);
        admin->execute("DELETE FROM AUDITORIA");
        admin->execute("UPDATE IETCOMPROBSUC SET TCO_NUMEROINICIO = ? WHERE TCO_TIPO = 'DA'",
                       {Value(static_cast<std::int32_t>(ultimo))});
        wsfe.setLast(1, 1, ultimo);
        clave(s(), "DA", "FV", 7);
        f_ = formulario(s(), "7");
        renglones(2);
        SetUpFormulario();
        const int pedidos = wsfe.requestCount("FECAESolicitar");
        ASSERT_TRUE(f().AutorizarComprobante());
        EXPECT_EQ(f().FPLINumeroComprobante.value(), numero);
        EXPECT_EQ(f().FPDTFecha.text(), "05/03/2024");
        const std::string cae = s().GLO_CAEComprobante;
        EXPECT_EQ(cae, wsfe.voucher(1, 1, ultimo + 1)->cae);
        const db::Catalogue* propio = s().Catalogo;
        {
            prueba::CatalogoConFalla catalogo("ALTA_IECTASCTES", 547);
            s().Catalogo = catalogo.get();
            host_.expectMessage(kGrabar, ui::MsgResult::OK);
            EXPECT_FALSE(f().GrabarComprobante());
            s().Catalogo = propio;
        }
        EXPECT_EQ(filas("FACTURAVENTACABEZA") + filas("FACTURAVENTARENGLON") + filas("AUDITORIA"), 0);
        EXPECT_EQ(filas("WSFECAEPENDIENTES"), 1);
        EXPECT_EQ(f().FPLINumeroComprobante.value(), numero);
        EXPECT_EQ(s().GLO_CAEComprobante, cae);
        EXPECT_EQ(wsfe.requestCount("FECAESolicitar"), pedidos + 1);

        ASSERT_TRUE(f().AutorizarComprobante());
        ASSERT_TRUE(f().GrabarComprobante());
        EXPECT_EQ(wsfe.requestCount("FECAESolicitar"), pedidos + 1);
        db::RecordSet r = admin->query("SELECT FVE_NUMEROCOMPROBANTE, FVE_CAI FROM FACTURAVENTACABEZA");
        ASSERT_FALSE(r.eof());
        EXPECT_EQ(r[0].toInt32(), ultimo + 1);
        EXPECT_EQ(r[1].toText(), cae);
        EXPECT_EQ(filas("WSFECAEPENDIENTES"), 0);
        EXPECT_EQ(filas("AUDITORIA"), 1);
        for (const char* t : {"FACTURAVENTACABEZA", "FACTURAVENTARENGLON", "IECTASCTES", "IECTASCTESIM"})
            admin->execute(std::string("DELETE FROM ") + t);
    }
}

// Cut short at each point between the CAE request and the commit, then tried again: the retry asks AFIP
// for no CAE, AFIP holds the voucher once, and it is stored once with AFIP's number and CAE, nothing of
// the request left behind.
TEST_P(GrabarCAEFacturacion, AnInterruptedAuthorisationOrSaveAsksAfipOnce) {
    long long numero = 42;
    for (const prueba::CasoCorteCAE& k : prueba::kCortesCAE) {
        SCOPED_TRACE(k.caso);
        {
            prueba::CorteDeCAE corte(k.corte, wsfe, s(), "ALTA_IECTASCTES");
            corte.Esperar(host_, [&] { host_.expectMessage(kGrabar, ui::MsgResult::OK); });
            if (f().AutorizarComprobante()) {
                EXPECT_FALSE(f().GrabarComprobante());
            }
            EXPECT_EQ(host_.pendingAnswers(), 0u);
        }
        EXPECT_EQ(filas("FACTURAVENTACABEZA"), numero - 42);
        const int pedidos = wsfe.requestCount("FECAESolicitar");
        ASSERT_TRUE(f().AutorizarComprobante()) << s().GLO_TextoAuxiliar;
        ASSERT_TRUE(f().GrabarComprobante());
        EXPECT_EQ(wsfe.requestCount("FECAESolicitar"), pedidos);
        EXPECT_EQ(f().FPLINumeroComprobante.value(), std::to_string(numero));
        db::RecordSet r =
            admin->query("SELECT FVE_CAI FROM FACTURAVENTACABEZA WHERE FVE_NUMEROCOMPROBANTE = ?",
                         {db::Value(static_cast<std::int32_t>(numero))});
        ASSERT_FALSE(r.eof());
        EXPECT_EQ(r[0].toText(), wsfe.voucher(1, 1, numero)->cae);
        EXPECT_EQ(wsfe.last(1, 1), numero);
        EXPECT_EQ(filas("WSFECAEPENDIENTES"), 0);
        ++numero;
    }
}

}  // namespace

namespace {

using namespace facturacion;

// Through the button: AFIP authorises, the save then fails; the user is told the number is
// authorised and not stored, and the form stays as it was with that number, ready for the retry.
TEST_P(GrabarCAEFacturacion, TheButtonTellsTheAuthorisedNumberWasNotStored) {
    // The button's checks read the company on the session's own connection.
    if (!s().GLO_ConexionADO) s().GLO_ConexionADO = base->open();
    f().SCMDVencimientos.setEnabled(false);   // no instalment plan to check against the total
    f().Stabsolapas.setTabVisible(2, false);  // no delivery tab
    f().MDBCFormaPago.addItem("Contado", 1);
    f().MDBCFormaPago.setListIndex(0);
    // The lines' ledger account and amount, which the button's line check asks for.
    for (int fila = 1; fila <= f().FSPRFacturaRenglon.maxRows(); ++fila) {
        f().FSPRFacturaRenglon.setText(fila, RenColImputacion, "4.1.1.01");
        f().FSPRFacturaRenglon.setText(fila, RenColImporte, "500");
    }
    prueba::CatalogoConFalla catalogo("ALTA_FACTURAVENTARENGLON", 547);
    const db::Catalogue* propio = s().Catalogo;
    s().Catalogo = catalogo.get();
    host_.expectMessage(kGrabar, ui::MsgResult::OK);
    host_.expectMessage("AFIP autorizó el comprobante 0001-00000042 con C.A.E. ", ui::MsgResult::OK,
                        "Atención");
    f().SCMDGrabar_Click();
    s().Catalogo = propio;
    EXPECT_EQ(host_.pendingAnswers(), 0u);
    EXPECT_EQ(filas("FACTURAVENTACABEZA") + filas("AUDITORIA"), 0);
    EXPECT_EQ(filas("WSFECAEPENDIENTES"), 1);
    EXPECT_EQ(f().FPLINumeroComprobante.value(), "42");
    EXPECT_TRUE(f().SCMDGrabar.enabled());
    EXPECT_EQ(wsfe.requestCount("FECAESolicitar"), 1);
    const ui::MessageBox& aviso = host_.messages().back().box;
    EXPECT_EQ(aviso.icon, ui::MsgIcon::Exclamation);
    EXPECT_NE(aviso.text.find(s().GLO_CAEComprobante + ", pero no se pudo grabar."), std::string::npos);
}

}  // namespace
