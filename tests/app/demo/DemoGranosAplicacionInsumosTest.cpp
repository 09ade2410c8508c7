// The demo's input application: the order-line selection of "AIVEN" on Los Aromos lists the remittance
// still pending (20 of its 30, the barter note took 10) and the invoice of 10 of order NV X-1-000101's
// first line; "&Generar" opens the input application on them, which plans and saves one voucher.
#include "documents/order_lines/ColumnasRenglonPedido.h"
#include "forms/Libreria.h"
#include "grain/input_application/MFRMAplicacionInsumos.h"
#include "grain/input_application/Registro.h"
#include "platform/ui/TestHost.h"
#include "tests/app/demo/Demo.h"
#include "treasury/library/Parametros.h"
#include "vouchers/order_lines/MFRMSeleccionRenglonPedido.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace cp = documents::colpedido;
using grain::input_application::MFRMAplicacionInsumos;

TEST_F(Demo, AnInputApplicationIsSavedFromTheDemoOrderLines) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        grain::input_application::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        treasury::IECargarParametros(s);
        s.GLO_Modo = "A";
        s.GLO_CodigoComprobanteEmitir = "AIVEN";
        s.GLO_TipoComprobante = "PE";
        s.GLO_CodigoComprobante = "NV";
        s.GLO_LetraComprobante = "X";
        s.GLO_SucursalComprobante = 0;
        s.GLO_NumeroComprobante = 0;
        s.GLO_FechaComprobante = s.GLO_FechaResto;
        s.GLO_UenCuentaComprobante = 1;
        s.GLO_CodigoCuentaComprobante = 0;
        vouchers::MFRMSeleccionRenglonPedido d(s);
        d.PrimeraActivacion = true;
        d.show();
        // The account typed by the user, as an input application asks for it.
        d.FPLICodigoCuenta.setFocus();
        d.FPLICodigoCuenta.setText("1001");
        d.FSPRPedidosRenglon.setFocus();
        ui::Grid& g = d.FSPRPedidosRenglon;
        std::vector<std::string> cantidades;
        for (int r = 1; r <= g.maxRows(); ++r)
            if (g.value(r, cp::ColPedidoNumero) == "101" && g.value(r, cp::ColPedidoRenglon) == "1") {
                g.userClickCell(r, cp::ColMarca);
                cantidades.push_back(g.value(r, cp::ColCantidad));
            }
        ASSERT_EQ(cantidades.size(), 2u);
        bool visto = false;
        host.onModal("MFRMAplicacionInsumos", [&](ui::Form& f) {
            auto& a = dynamic_cast<MFRMAplicacionInsumos&>(f);
            visto = true;
            EXPECT_EQ(a.FTXTNombre.text(), "Agropecuaria Los Aromos S.R.L.");
            EXPECT_EQ(a.FSPRFacturaAplicacion.maxRows(), 2);
            // 20 delivered still pending (the demo's barter note took 10 of the 30) and 10 invoiced: 10
            // stay pending, the voucher takes 10 of each.
            ASSERT_EQ(a.FSPRAplicado.maxRows(), 2);
            a.SCMDGrabar_Click();
            EXPECT_FALSE(a.isVisible());
        });
        d.SCMDGrabar_Click();
        EXPECT_TRUE(visto);
        EXPECT_TRUE(s.GLO_Respuesta.toBoolOr(false));
        for (const auto& m : host.messages()) ADD_FAILURE() << "box: " << m.box.text;
        auto cn = abrirEmpresa();
        EXPECT_EQ(
            cn->scalar(
                  "SELECT COUNT(*) FROM FACTURAVENTACABEZA WHERE FVE_TIPOCOMPROBANTE = 'AI' AND "
                  "FVE_CODIGOCOMPROBANTE = 'AIVEN' AND FVE_CODIGOMAE = 1001 AND FVE_NUMEROCOMPROBANTE = 1")
                .toInt32(),
            1);
        EXPECT_EQ(cn->scalar("SELECT COUNT(*) FROM APLIFACVTAREMITO WHERE ARF_REMITOTIPO = 'AI' OR "
                             "ARF_FACTURATIPO = 'AI'")
                      .toInt32(),
                  2);
        EXPECT_DOUBLE_EQ(
            cn->scalar("SELECT ARF_REMITOCANTIDAD FROM APLIFACVTAREMITO WHERE TRA_IDENTIFICACION = 102")
                .toDouble(),
            10);
    });
}

}  // namespace
