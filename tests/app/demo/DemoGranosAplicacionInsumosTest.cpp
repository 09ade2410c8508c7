// The demo's input application: the order-line selection of "AIVEN" on Los Aromos lists the remittance
// still pending (20 of its 30, the barter note took 10) and the invoice of 10 of order NV X-1-000101's
// first line; "&Generar" opens the input application on them, which plans and saves one voucher.
#include "documents/order_lines/ColumnasRenglonPedido.h"
#include "forms/Libreria.h"
#include "grain/input_application/MFRMAplicacionInsumos.h"
#include "grain/input_application/Registro.h"
#include "grain/input_application/posting/GrabarAplicacionInsumos.h"
#include "platform/ui/TestHost.h"
#include "tests/app/demo/Demo.h"
#include "tests/support/FilasEscritas.h"
#include "treasury/library/Parametros.h"
#include "vouchers/order_lines/MFRMSeleccionRenglonPedido.h"

#include <functional>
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

// The tables an input application's save writes: its header, the application rows, the audit, the book.
const std::vector<std::string> kTablasAplicacion = {"FACTURAVENTACABEZA", "APLIFACVTAREMITO", "AUDITORIA",
                                                    "IETCOMPROBSUC"};

// The demo's input application as its test makes it: the selection of "AIVEN" on Los Aromos, the two
// lines of order NV X-1-000101's first line marked, "&Generar"; `enLaAplicacion` runs on the open form.
void aplicacionPorSeleccion(ui::TestHost& host, data::Session& s,
                            const std::function<void(MFRMAplicacionInsumos&)>& enLaAplicacion) {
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
    d.FPLICodigoCuenta.setFocus();
    d.FPLICodigoCuenta.setText("1001");
    d.FSPRPedidosRenglon.setFocus();
    ui::Grid& g = d.FSPRPedidosRenglon;
    for (int r = 1; r <= g.maxRows(); ++r)
        if (g.value(r, cp::ColPedidoNumero) == "101" && g.value(r, cp::ColPedidoRenglon) == "1")
            g.userClickCell(r, cp::ColMarca);
    bool visto = false;
    host.onModal("MFRMAplicacionInsumos", [&](ui::Form& f) {
        visto = true;
        enLaAplicacion(dynamic_cast<MFRMAplicacionInsumos&>(f));
    });
    d.SCMDGrabar_Click();
    EXPECT_TRUE(visto);
}

// The same voucher as a test writes it down: AIVEN X 1 of account 1-1001 on the session's date; of the
// remittance's row 102 the 10 still pending stay ("Cant"), the invoice's row 103 is completed with 10, and
// the 10 the voucher takes of the remittance go on a new row, the voucher on its invoice part.
grain::input_application::AplicacionInsumosAGrabar aplicacionDeRegistros(const data::Session& s) {
    namespace ia = grain::input_application;
    using Paso = ia::LadoAplicacionAGrabar::Paso;
    ia::AplicacionInsumosAGrabar a;
    a.modo = "A";
    a.clave.Tipo = "AI";
    a.clave.Codigo = "AIVEN";
    a.clave.Letra = "X";
    a.clave.Sucursal = 1;
    a.clave.Fecha = s.GLO_FechaResto.dateOnly();
    a.comprobante = "Aplicación de Insumos";
    ia::LadoAplicacionAGrabar queda;
    queda.paso = Paso::Cantidad;
    queda.cantidad = 10;
    queda.identificacion = 102;
    queda.parte = "R";
    ia::LadoAplicacionAGrabar factura;
    factura.paso = Paso::Completar;
    factura.cantidad = -10;
    factura.identificacion = 103;
    factura.parte = "R";
    factura.letra = "H";
    ia::LadoAplicacionAGrabar remito;
    remito.paso = Paso::Nueva;
    remito.cantidad = 10;
    remito.comprobante = "RP-0001-00000002/1";
    remito.fila = {"PE", "NV", "X", 1, 101,          1,   "15/02/2024", "RA", "RP",
                   "R",  1,    2,   1, "20/02/2024", "S", "VS",         1};
    remito.lado = {false, "S", "E", "A"};
    ia::ComprobanteAplicacionAGrabar c;
    c.uenCuenta = 1;
    c.codigoCuenta = 1001;
    c.lados = {queda, factura, remito};
    a.comprobantes = {c};
    return a;
}

// The voucher saved through its form on one demo and from the record on another: the same rows.
TEST_F(Demo, FromRecordsAnInputApplicationWritesTheRowsItsFormWritesOnTheDemo) {
    const std::vector<std::string> conForm =
        filasNuevas(kTablasAplicacion, [](ui::TestHost& host, data::Session& s) {
            aplicacionPorSeleccion(host, s, [](MFRMAplicacionInsumos& a) {
                a.SCMDGrabar_Click();
                EXPECT_FALSE(a.isVisible());
            });
        });
    const std::vector<std::string> deRegistros =
        filasNuevas(kTablasAplicacion, [](ui::TestHost& host, data::Session& s) {
            grain::input_application::RegistrarFormularios();
            forms::Libreria libreria(host);
            forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
            treasury::IECargarParametros(s);
            EXPECT_TRUE(grain::input_application::GrabarAplicacionInsumos(s, aplicacionDeRegistros(s)));
        });
    // The header, the two rows completed, the new one, the audit.
    EXPECT_EQ(conForm.size(), 5u);
    EXPECT_EQ(deRegistros, conForm);
}

}  // namespace
