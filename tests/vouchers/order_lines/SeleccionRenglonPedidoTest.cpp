// The order-line selection headless on both engines: the line capacity by order line and by row, the
// barter kind, VAT rate, due date and payment-form checks, the netting of the loaded rows, an empty
// account, "&Marcar Todo" in batch mode, "&Generar" in selection mode and towards the voucher forms.
#include "tests/support/Aperturas.h"
#include "tests/vouchers/order_lines/Pedidos.h"
#include "vouchers/order_lines/MFRMSeleccionRenglonPedido.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

namespace {

using namespace pedidostest;
using namespace vouchers;
using namespace documents::colpedido;

class SeleccionRenglonPedido : public Pedidos {
  protected:
    void SetUp() override {
        Pedidos::SetUp();
        if (IsSkipped()) return;
        s().Ini.GLO_ComprobanteVentaB = "FA";
        codigo("FA", "FV", 1, 3);
        codigo("NK", "NK", 30, 20);
        codigo("FA", "FK", 1, 3);
        codigo("AI", "AIVEN", 31, 5);
        condicionSinDiscriminar();
    }
    void TearDown() override {
        form_.reset();
        Pedidos::TearDown();
    }
    // The dialog as its callers open it for the account 1-100 (fixed, or typed by the user when
    // `fija` is false): mode, voucher code to issue and, in selection mode, the lines the caller still
    // takes; the grid loaded.
    MFRMSeleccionRenglonPedido& abrir(const std::string& modo, const std::string& emitir, int capacidad = 0,
                                      const std::function<void(MFRMSeleccionRenglonPedido&)>& antes = {},
                                      bool fija = true) {
        s().GLO_Modo = modo;
        s().GLO_CodigoComprobanteEmitir = emitir;
        s().GLO_TipoComprobante = "PE";
        s().GLO_CodigoComprobante = "NV";
        s().GLO_LetraComprobante = "X";
        s().GLO_SucursalComprobante = 0;
        s().GLO_NumeroComprobante = 0;
        s().GLO_FechaComprobante = s().GLO_FechaResto;
        s().GLO_UenCuentaComprobante = 1;
        s().GLO_CodigoCuentaComprobante = fija ? 100 : 0;
        s().GLO_DescripcionElegida = "O'Neil, Hnos.";
        form_ = std::make_unique<MFRMSeleccionRenglonPedido>(s());
        form_->PrimeraActivacion = true;
        form_->RmCantRenglones = static_cast<i16>(capacidad);
        if (antes) antes(*form_);
        form_->show();
        if (!fija) {
            // The focus went to the first field to fill: the account (after the credit-notes check of
            // an input application).
            if (emitir != "AIVEN") {
                EXPECT_EQ(form_->activeControl(), &form_->FPLICodigoCuenta);
            }
            form_->FPLICodigoCuenta.setFocus();
            form_->FPLICodigoCuenta.setText("100");
        }
        form_->FSPRPedidosRenglon.setFocus();
        return *form_;
    }
    // The user ticks (or unticks) the mark of a row.
    static void tildar(MFRMSeleccionRenglonPedido& f, int fila) {
        f.FSPRPedidosRenglon.userClickCell(fila, ColMarca);
    }
    static bool marcada(MFRMSeleccionRenglonPedido& f, int fila) {
        return f.FSPRPedidosRenglon.value(fila, ColMarca) == "1";
    }
    static std::vector<std::string> columna(MFRMSeleccionRenglonPedido& f, int col) {
        std::vector<std::string> v;
        for (int r = 1; r <= f.FSPRPedidosRenglon.maxRows(); ++r)
            v.push_back(f.FSPRPedidosRenglon.value(r, col));
        return v;
    }
    void notaCanje(std::int32_t numero, const char* letra) {
        admin->execute(
            "UPDATE APLIFACVTAREMITO SET ARF_NKTIPO = 'NK', ARF_NKCODIGO = 'NK', ARF_NKLETRA = ? WHERE "
            "ARF_PEDIDONUMERO = ?",
            {Value(letra), Value(numero)});
    }

    std::unique_ptr<MFRMSeleccionRenglonPedido> form_;
};
ORV_ON_BOTH_ENGINES(SeleccionRenglonPedido);

// Capacity 3: a row of a fourth order line is refused and unmarked; more rows of a line already
// counted do not count again. In selection mode every marked row is a line.
TEST_P(SeleccionRenglonPedido, CapacityCountsOrderLinesOrRowsInSelection) {
    for (int n = 1; n <= 4; ++n) pedido(n, 1, 10);
    aplicacion(1, 1, 501, 0, 2);
    MFRMSeleccionRenglonPedido& f = abrir("A", "FV");
    // Line 4 first (the newest order first), then 3, 2 and line 1 with its remittance and bare row.
    ASSERT_EQ(columna(f, ColPedido),
              (std::vector<std::string>{"NV-01-000004/1", "NV-01-000003/1", "NV-01-000002/1",
                                        "NV-01-000001/1", "NV-01-000001/1"}));
    for (int r : {1, 2, 3}) tildar(f, r);
    host_.expectMessage(ui::MsgIcon::Exclamation,
                        "Se ha completado la capacidad de renglones del Comprobante", ui::MsgResult::OK,
                        "Atención");
    tildar(f, 4);
    EXPECT_FALSE(marcada(f, 4));
    tildar(f, 3);  // unticked: line 1 fits now, both of its rows
    tildar(f, 4);
    tildar(f, 5);
    EXPECT_TRUE(marcada(f, 4) && marcada(f, 5));
    EXPECT_EQ(f.CantidadRenglones(), 3);
    f.hide();

    MFRMSeleccionRenglonPedido& g = abrir("S", "FV", 1);
    tildar(g, 4);
    host_.expectMessage("Se ha completado la capacidad de renglones del Comprobante", ui::MsgResult::OK);
    tildar(g, 5);
    EXPECT_FALSE(marcada(g, 5));
}

// The checks of what one voucher may mix: a future exchange after an available one, another VAT rate
// are refused; another due date or payment form only warn.
TEST_P(SeleccionRenglonPedido, BarterKindVatRateDueDateAndPaymentForm) {
    pedido(1, 1, 10);
    pedido(2, 1, 10);
    aplicacion(1, 1, 501, 0, 2);
    aplicacion(2, 1, 502, 0, 3);
    notaCanje(2, "A");
    admin->execute("UPDATE PEDIDOSRENGLON SET RPE_COMERCIALIZACION = 'PER'");
    MFRMSeleccionRenglonPedido& f = abrir("A", "FK");
    // Rows: line 2's remittance (future: its barter note has letter "A"), line 2 bare, line 1's
    // remittance (available), line 1 bare.
    tildar(f, 3);
    host_.expectMessage(ui::MsgIcon::Exclamation,
                        "Esta seleccionando renglones Canje Futuro y Canje Disponible", ui::MsgResult::OK,
                        "Atención");
    tildar(f, 1);
    EXPECT_FALSE(marcada(f, 1));
    f.hide();

    admin->execute("UPDATE PEDIDOSRENGLON SET RPE_COMERCIALIZACION = 'COM'");
    prueba::fila(*admin, "ARTICULOS",
                 {{"ART_RUBRO", Value("02")},
                  {"ART_SUBRUBRO", Value("02")},
                  {"ART_ARTICULO", Value(7)},
                  {"ART_DESCRIPCION", Value("Glifosato")},
                  {"ART_TASAIVA", Value(i16{2})}});
    pedido(3, 1, 5);
    admin->execute(
        "UPDATE PEDIDOSRENGLON SET RPE_RUBRO = '02', RPE_SUBRUBRO = '02', RPE_ARTICULO = 7 WHERE "
        "RPE_NUMEROCOMPROBANTE = 3");
    admin->execute(
        "UPDATE PEDIDOSCABEZA SET CPE_COMERCIALIZACION = ?, CPE_BONIFICACION = 1 WHERE "
        "CPE_NUMEROCOMPROBANTE = 1",
        {Value(db::DateTime::date(2024, 4, 30))});
    admin->execute(
        "UPDATE PEDIDOSCABEZA SET CPE_COMERCIALIZACION = ?, CPE_BONIFICACION = 2 WHERE "
        "CPE_NUMEROCOMPROBANTE = 2",
        {Value(db::DateTime::date(2024, 5, 31))});
    prueba::opcion(*admin, 1, 63, "1");
    MFRMSeleccionRenglonPedido& g = abrir("A", "FV");
    // Rows: line 3 (VAT rate 2), line 2's remittance and bare row, line 1's.
    tildar(g, 2);
    EXPECT_EQ(g.CodigoTasaIVA(), 1);
    host_.expectMessage("Esta seleccionando renglones con diferente Tasa de IVA", ui::MsgResult::OK,
                        "Atención");
    tildar(g, 1);
    EXPECT_FALSE(marcada(g, 1));
    host_.expectMessage(ui::MsgIcon::Exclamation,
                        "Esta seleccionando renglones con diferente Fecha de Vencimiento", ui::MsgResult::OK,
                        "Atención");
    host_.expectMessage(ui::MsgIcon::Exclamation, "Esta seleccionando renglones con diferente Forma de Pago",
                        ui::MsgResult::OK, "Atención");
    tildar(g, 4);
    EXPECT_TRUE(marcada(g, 4));
}

// The netting of the loaded rows: a line with nothing pending leaves the grid, a remittance that
// brings its line to 0 too; an account with nothing to list says so and disables the buttons.
TEST_P(SeleccionRenglonPedido, RowsWithNothingPendingLeaveTheGrid) {
    pedido(1, 1, 5);  // invoiced whole
    facturado(1, 1, 5);
    pedido(2, 1, 5);  // a remittance of 5, then one of 2 that the first already covers
    aplicacion(2, 1, 501, 0, 2);
    aplicacion(2, 1, 502, 0, 5, "S", "D", 100, db::DateTime::date(2024, 2, 20));
    MFRMSeleccionRenglonPedido& f = abrir("A", "FV");
    EXPECT_EQ(columna(f, ColComprobante), (std::vector<std::string>{"RP-0001-00000502/1", ""}));
    EXPECT_EQ(std::stod(columna(f, ColCantidad)[0]), 5);
    EXPECT_EQ(std::stod(columna(f, ColCantidad)[1]), 5);
    EXPECT_EQ(std::stod(columna(f, ColPendiente)[0]), 5);
    EXPECT_EQ(columna(f, ColPedidoVisible), (std::vector<std::string>{"NV-01-000002/1", "NV-01-000002/1"}));
    EXPECT_TRUE(f.SCMDGrabar.enabled());
    f.hide();

    admin->execute("DELETE FROM APLIFACVTAREMITO");
    facturado(2, 1, 5);
    host_.expectMessage(ui::MsgIcon::Critical, "No Hay Registros para Visualizar", ui::MsgResult::OK,
                        "Advertencia");
    MFRMSeleccionRenglonPedido& g = abrir("A", "FV");
    EXPECT_EQ(g.FSPRPedidosRenglon.maxRows(), 0);
    EXPECT_FALSE(g.SCMDGrabar.enabled());
    EXPECT_FALSE(g.SCMDMarcar.enabled());
}

// Batch mode: the run starts on its own, "&Marcar Todo" stops at the first row of another due date and
// the sales form gets those rows; a voucher not saved ends the run and the dialog. "&Generar" with UEN
// 0 only moves the focus.
TEST_P(SeleccionRenglonPedido, BatchMarksOneDueDateAndGenerateWithoutUen) {
    for (int n = 1; n <= 3; ++n) pedido(n, 1, 10);
    admin->execute("UPDATE PEDIDOSCABEZA SET CPE_COMERCIALIZACION = ?",
                   {Value(db::DateTime::date(2024, 4, 30))});
    admin->execute("UPDATE PEDIDOSCABEZA SET CPE_COMERCIALIZACION = ? WHERE CPE_NUMEROCOMPROBANTE = 1",
                   {Value(db::DateTime::date(2024, 6, 30))});
    std::vector<std::string> marcadas;
    bool lote = false;
    prueba::AperturaSustituta ventas("MFRMVentasFacturacionRenglonPedido", [&](forms::Apertura& v) {
        auto& d = *static_cast<const MFRMSeleccionRenglonPedido*>(v.llamador);
        for (int r = 1; r <= d.FSPRPedidosRenglon.maxRows(); ++r)
            if (d.FSPRPedidosRenglon.value(r, ColMarca) == "1")
                marcadas.push_back(d.FSPRPedidosRenglon.value(r, ColPedido));
        lote = v.propiedadBool("FacturaBatch", false);
        v.sesion.GLO_Respuesta = Value(false);
    });
    MFRMSeleccionRenglonPedido& f =
        abrir("A", "FV", 0, [](MFRMSeleccionRenglonPedido& d) { d.FacturaxLote = true; });
    EXPECT_EQ(marcadas, (std::vector<std::string>{"NV-01-000003/1", "NV-01-000002/1"}));
    EXPECT_TRUE(lote);
    EXPECT_FALSE(f.isVisible());

    MFRMSeleccionRenglonPedido& g = abrir("A", "FV", 0, {}, false);
    tildar(g, 1);
    g.FPLICodigoUENCta.setText("0");
    g.SCMDGrabar_Click();
    EXPECT_EQ(g.activeControl(), &g.FPLICodigoUENCta);
    EXPECT_TRUE(g.isVisible());
    EXPECT_TRUE(marcada(g, 1));
}

// "&Generar": in selection mode the marked rows go back with GLO_Respuesta True; in another mode the
// sales form opens on them with the dialog as its caller; the barter note and the input application
// are not available yet.
TEST_P(SeleccionRenglonPedido, GenerateHandsTheRowsBackOrOpensTheVoucherForm) {
    pedido(1, 1, 10);
    pedido(2, 1, 4);
    // The barter note takes the remittances of future-exchange lines.
    admin->execute("UPDATE PEDIDOSRENGLON SET RPE_COMERCIALIZACION = 'CAN'");
    aplicacion(1, 1, 501, 0, 2);
    forms::Apertura a{s(), "MFRMSeleccionRenglonPedido"};
    a.propiedades = {{"PrimeraActivacion", Value(true)}, {"RmCantRenglones", Value(i16{5})}};
    s().GLO_Modo = "S";
    s().GLO_CodigoComprobanteEmitir = "NK";
    s().GLO_TipoComprobante = "PE";
    s().GLO_CodigoComprobante = "NV";
    s().GLO_LetraComprobante = "X";
    s().GLO_UenCuentaComprobante = 1;
    s().GLO_CodigoCuentaComprobante = 100;
    host_.onModal("MFRMSeleccionRenglonPedido", [](ui::Form& d) {
        auto& f = static_cast<MFRMSeleccionRenglonPedido&>(d);
        f.FSPRPedidosRenglon.setFocus();
        EXPECT_EQ(f.FSPRPedidosRenglon.maxRows(), 1);
        tildar(f, 1);
        f.SCMDGrabar_Click();
    });
    ASSERT_TRUE(forms::AbrirFormulario(a));
    EXPECT_EQ(a.resultado["GLO_Respuesta"], Value(true));
    const std::string filas = a.resultado["FSPRPedidosRenglon"].toText();
    EXPECT_EQ(filas.substr(0, 2), "1\t");
    EXPECT_NE(filas.find("NV-01-000001/1"), std::string::npos);
    EXPECT_EQ(std::count(filas.begin(), filas.end(), '\n'), 1);

    admin->execute("UPDATE PEDIDOSRENGLON SET RPE_COMERCIALIZACION = 'COM'");
    const ui::Form* llamador = nullptr;
    std::vector<std::string> marcadas;
    prueba::AperturaSustituta ventas("MFRMVentasFacturacionRenglonPedido", [&](forms::Apertura& v) {
        llamador = v.llamador;
        auto& d = *static_cast<const MFRMSeleccionRenglonPedido*>(v.llamador);
        for (int r = 1; r <= d.FSPRPedidosRenglon.maxRows(); ++r)
            if (d.FSPRPedidosRenglon.value(r, ColMarca) == "1")
                marcadas.push_back(d.FSPRPedidosRenglon.value(r, ColPedido));
        EXPECT_TRUE(v.propiedadBool("PrimeraActivacion", false));
        v.sesion.GLO_Respuesta = Value(false);
    });
    MFRMSeleccionRenglonPedido& f = abrir("A", "FV");
    tildar(f, 1);
    f.SCMDGrabar_Click();
    EXPECT_EQ(llamador, &f);
    EXPECT_EQ(marcadas, (std::vector<std::string>{"NV-01-000002/1"}));
    EXPECT_TRUE(marcada(f, 1)) << "a voucher not saved keeps the marks";
    f.hide();

    // An input application shows an invoice not delivered against a remittance not invoiced.
    aplicacion(1, 1, 0, 701, 3);
    admin->execute("UPDATE PEDIDOSRENGLON SET RPE_COMERCIALIZACION = 'CAN'");
    for (const char* emitir : {"NK", "AIVEN"}) {
        SCOPED_TRACE(emitir);
        MFRMSeleccionRenglonPedido& g = abrir("A", emitir, 0, {}, std::string(emitir) == "NK");
        tildar(g, 1);
        host_.expectMessage(ui::MsgIcon::Information, "Esta función todavía no está disponible.",
                            ui::MsgResult::OK);
        g.SCMDGrabar_Click();
        g.hide();
    }
}

}  // namespace
