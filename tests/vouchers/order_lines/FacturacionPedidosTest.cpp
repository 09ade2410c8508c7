// From the order-line selection to the sales voucher: "&Generar" opens the sales form on the marked
// rows, which come in as its lines (an order line's remittance and its bare row summed into one line)
// and application rows, priced with VAT included for an account that does not discriminate it.
#include "tests/vouchers/order_lines/Pedidos.h"
#include "vouchers/order_lines/MFRMSeleccionRenglonPedido.h"
#include "vouchers/sales_invoicing/GrillasFacturacion.h"
#include "vouchers/sales_invoicing/MFRMVentasFacturacionRenglonPedido.h"

#include <cstdlib>
#include <memory>
#include <tuple>

namespace {

using namespace pedidostest;
using namespace vouchers;
using namespace documents::colpedido;

// Seeds what the sales form reads on top of the order data of the base fixture: the parameters,
// article account, taxes, currency and account group. The test then drives both forms in one call
// chain: marks set in the selection grid go through its generate handler into the modal sales
// form, whose grids are checked while it is open.
class FacturacionPedidos : public Pedidos {
  protected:
    void SetUp() override {
        Pedidos::SetUp();
        // A skip in the base set-up returns only from that function, so this one has to stop by
        // itself before it touches the database.
        if (IsSkipped()) return;
        s().Ini.GLO_ComprobanteVentaB = "FA";
        codigo("FA", "FV", 1, 5);
        condicionSinDiscriminar();
        admin->execute(
            "UPDATE IEPARAMETROS SET PAR_GEN_MONEDAPESOS = 1, PAR_GEN_MONEDADOLARES = 2, PAR_CTB_NIVELCODCTA "
            "= 5, "
            "PAR_CTB_DIGITOSNIVEL1 = 1, PAR_CTB_DIGITOSNIVEL2 = 2, PAR_CTB_DIGITOSNIVEL3 = 2, "
            "PAR_CTB_DIGITOSNIVEL4 = 2, PAR_CTB_DIGITOSNIVEL5 = 2");
        // Read after the update above, because the session gets the result of this query and the
        // account levels have to be in it.
        s().GLO_ParametrosIE = admin->query("SELECT * FROM IEPARAMETROS");
        admin->execute("UPDATE ARTICULOS SET ART_IMPUTACIONVENTA = '00004000010000100001000010000000000'");
        // VAT 21 % and the VAT perception code 0 the account has.
        for (const auto& [impuesto, codigo, porcentaje] : {std::tuple{1, 1, 21.0}, {7, 0, 3.0}})
            prueba::fila(*admin, "IMPUESTOS",
                         {{"ITO_CODIGOIMPUESTO", Value(i16(impuesto))},
                          {"ITO_CODIGO", Value(i16(codigo))},
                          {"ITO_PORCENTAJE", Value(db::Currency::fromDouble(porcentaje))}});
        admin->execute("UPDATE MAESTROCUENTAS SET MAE_CODIGOPERCIVA3337 = 0");
        prueba::fila(*admin, "IEMONEDAS",
                     {{"MON_CODIGO", Value(i16{1})},
                      {"MON_DENOMINACION", Value("Pesos")},
                      {"MON_TIPOUSO", Value(i16{0})}});
        // Group 1 links the account to the voucher code: account 100 of UEN 1 belongs to it, and
        // it is paired with FA/FV.
        prueba::fila(*admin, "AGRUPACIONES",
                     {{"AGP_CODIGO", Value(1)}, {"AGP_DESCRIPCION", Value("General")}});
        prueba::fila(
            *admin, "AGRUPACIONESCUENTA",
            {{"ACU_CODIGOUEN", Value(i16{1})}, {"ACU_CODIGOMAE", Value(100)}, {"ACU_CODIGOAGP", Value(1)}});
        prueba::fila(*admin, "IECTACTEAGRCCOD",
                     {{"ACO_CODIGOAGP", Value(1)}, {"ACO_TIPO", Value("FA")}, {"ACO_CODIGO", Value("FV")}});
    }
};

TEST_P(FacturacionPedidos, GenerateOpensTheSalesFormOnTheMarkedRows) {
    pedido(1, 1, 10);
    pedido(2, 1, 4);
    aplicacion(1, 1, 501, 0, 3);
    s().GLO_Modo = "A";
    s().GLO_CodigoComprobanteEmitir = "FV";
    s().GLO_TipoComprobante = "PE";
    s().GLO_CodigoComprobante = "NV";
    s().GLO_LetraComprobante = "X";
    s().GLO_FechaComprobante = s().GLO_FechaResto;
    s().GLO_UenCuentaComprobante = 1;
    s().GLO_CodigoCuentaComprobante = 100;
    MFRMSeleccionRenglonPedido d(s());
    d.PrimeraActivacion = true;
    d.show();
    d.FSPRPedidosRenglon.setFocus();
    ui::Grid& sel = d.FSPRPedidosRenglon;
    // Order 2 first (the newest), then order 1's remittance and its bare row.
    ASSERT_EQ(sel.maxRows(), 3);
    bool abierta = false;
    // Registered before the click that opens the form. The checks run only if the form opens,
    // which is why the flag is asserted at the end.
    host_.onModal("MFRMVentasFacturacionRenglonPedido", [&](ui::Form& v) {
        abierta = true;
        auto& f = static_cast<MFRMVentasFacturacionRenglonPedido&>(v);
        const ui::Grid& g = f.FSPRFacturaRenglon;
        const ui::Grid& a = f.FSPRFacturaAplicacion;
        // Three marked rows give two lines, since order 1's two rows merge, but three application
        // rows, one for each mark.
        ASSERT_EQ(g.maxRows(), 2);
        ASSERT_EQ(a.maxRows(), 3);
        EXPECT_EQ(g.value(1, RenColPedido), sel.value(1, ColPedido));
        EXPECT_EQ(g.value(2, RenColPedido), sel.value(2, ColPedido));
        EXPECT_EQ(std::atof(g.value(1, RenColCantidad).c_str()), 4);
        const auto cantidad = [&](int r) { return std::atof(sel.value(r, ColCantidad).c_str()); };
        EXPECT_EQ(std::atof(g.value(2, RenColCantidad).c_str()), cantidad(2) + cantidad(3));
        // A net 100 plus 21 % VAT gives 121; the 3 % perception is not part of it.
        EXPECT_EQ(std::atof(g.value(2, RenColPrecioPedido).c_str()), 121);
        // The article's account in groups of five digits reads 4, 1, 1, 1, 1; level widths 1, 2,
        // 2, 2, 2 show it as 4.01.01.01.01.
        EXPECT_EQ(g.text(2, RenColImputacion), "4.01.01.01.01");
        // Application rows keep the selection's order, so the second is order 1's remittance.
        EXPECT_EQ(a.value(2, AplColNumeroRM), "501");
        v.hide();
    });
    for (int r = 1; r <= sel.maxRows(); ++r) sel.userClickCell(r, ColMarca);
    d.SCMDGrabar_Click();
    EXPECT_TRUE(abierta);
}

ORV_ON_BOTH_ENGINES(FacturacionPedidos);

}  // namespace
