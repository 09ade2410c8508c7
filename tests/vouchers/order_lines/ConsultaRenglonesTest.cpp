// The selection's statement and its row-information box on both engines: the rows each voucher code and
// option brings (own counters before the implementation date, "FN" across accounts, account 0 the whole
// UEN, a future exchange that needs its barter note, the authorisation by list price), texts that are
// plain data, the unloadable code; the box of a bare line, of an invoice with three remittances, of the
// deliver-no-more and invoice-no-more lines, of a row whose application is gone; F8 and F12.
#include "platform/os/Text.h"
#include "tests/vouchers/order_lines/Pedidos.h"
#include "vouchers/order_lines/MFRMSeleccionRenglonPedido.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using namespace pedidostest;
using namespace vouchers;
using namespace documents::colpedido;

class ConsultaRenglones : public Pedidos {
  protected:
    void SetUp() override {
        Pedidos::SetUp();
        if (IsSkipped()) return;
        s().Ini.GLO_ComprobanteVentaB = "FA";
        codigo("FA", "FN", 1, 20);
        codigo("FA", "FK", 1, 20);
        admin->execute("UPDATE IETCOMPROBTCODIGO SET TCC_CANTIDADRENGLONES = 20");
        condicionSinDiscriminar();
    }
    void TearDown() override {
        form_.reset();
        Pedidos::TearDown();
    }
    MFRMSeleccionRenglonPedido& abrir(const std::string& emitir, std::int32_t cuenta = 100,
                                      const std::function<void(MFRMSeleccionRenglonPedido&)>& antes = {}) {
        s().GLO_Modo = "A";
        s().GLO_CodigoComprobanteEmitir = emitir;
        s().GLO_TipoComprobante = "PE";
        s().GLO_CodigoComprobante = "NV";
        s().GLO_LetraComprobante = "X";
        s().GLO_SucursalComprobante = 0;
        s().GLO_NumeroComprobante = 0;
        s().GLO_UenCuentaComprobante = 1;
        s().GLO_CodigoCuentaComprobante = cuenta;
        s().GLO_DescripcionElegida = "O'Neil, Hnos.";
        form_ = std::make_unique<MFRMSeleccionRenglonPedido>(s());
        form_->PrimeraActivacion = true;
        if (antes) antes(*form_);
        form_->show();
        form_->FSPRPedidosRenglon.setFocus();
        return *form_;
    }
    static std::vector<std::string> filas(MFRMSeleccionRenglonPedido& f) {
        std::vector<std::string> v;
        for (int r = 1; r <= f.FSPRPedidosRenglon.maxRows(); ++r) {
            char cantidad[32];
            std::snprintf(cantidad, sizeof cantidad, "%.2f",
                          std::strtod(f.FSPRPedidosRenglon.value(r, ColCantidad).c_str(), nullptr));
            v.push_back(f.FSPRPedidosRenglon.value(r, ColPedido) + " " +
                        f.FSPRPedidosRenglon.value(r, ColComprobante) + " " + cantidad);
        }
        return v;
    }
    std::unique_ptr<MFRMSeleccionRenglonPedido> form_;
};
ORV_ON_BOTH_ENGINES(ConsultaRenglones);

// Lines older than the implementation date count with their own counters; "FN" takes the remittances of
// every account of its direct sales and no bare line; a future exchange needs its barter note's letter
// and brings no bare line.
TEST_P(ConsultaRenglones, EachCodeAndOptionBringsItsRows) {
    prueba::fila(
        *admin, "IMPLEMENTACIONESFECHA",
        {{"IFH_CODIGO", Value(i16{3})}, {"IFH_FECHAVIGENCIA", Value(db::DateTime::date(2024, 3, 1))}});
    pedido(1, 1, 10);
    admin->execute("UPDATE PEDIDOSRENGLON SET RPE_CANTIDADFACTURADA = 4");
    facturado(1, 1, 1);  // counted by its own counter, not by the lines
    MFRMSeleccionRenglonPedido& f = abrir("FV");
    EXPECT_EQ(filas(f), (std::vector<std::string>{"NV-01-000001/1  6.00"}));
    f.hide();

    pedido(2, 1, 8, 200);
    admin->execute("UPDATE PEDIDOSRENGLON SET RPE_COMERCIALIZACION = 'DIR' WHERE RPE_NUMEROCOMPROBANTE = 2");
    aplicacion(2, 1, 502, 0, 3, "S", "D", 200);
    MFRMSeleccionRenglonPedido& g = abrir("FN");
    EXPECT_EQ(filas(g), (std::vector<std::string>{"NV-01-000002/1 RP-0001-00000502/1 3.00"}));
    g.hide();

    admin->execute("UPDATE PEDIDOSRENGLON SET RPE_COMERCIALIZACION = 'CAN'");
    aplicacion(1, 1, 503, 0, 2);
    aplicacion(1, 1, 504, 0, 1, "S", "D", 100, db::DateTime::date(2024, 2, 12));
    admin->execute("UPDATE APLIFACVTAREMITO SET ARF_NKLETRA = 'A' WHERE ARF_REMITONUMERO = 504");
    // Its invoice part a barter note's: the description names the note first.
    admin->execute(
        "UPDATE APLIFACVTAREMITO SET ARF_FACTURATIPO = 'NC', ARF_FACTURACODIGO = 'NK', "
        "ARF_FACTURALETRA = 'X', ARF_FACTURASUCURSAL = 3, ARF_FACTURANUMERO = 77, ARF_FACTURARENGLON = 2 "
        "WHERE ARF_REMITONUMERO = 504");
    // "Permuta", the option the code starts with, has nothing of these lines.
    host_.expectMessage("No Hay Registros para Visualizar", ui::MsgResult::OK, "Advertencia");
    MFRMSeleccionRenglonPedido& h = abrir("FK");
    h.FTXTRubro.setFocus();
    h.SOPTCanjeFuturo.setValue(true);
    EXPECT_EQ(filas(h), (std::vector<std::string>{"NV-01-000001/1 RP-0001-00000504/1 1.00"}));
    EXPECT_EQ(h.FSPRPedidosRenglon.value(1, ColDescripcion),
              "NK-03-000077/2  **|**  (01-000015) Semilla de soja");
}

// Account 0 brings the UEN's application rows; authorisation mode 3 lets a line through at the list
// price less the tolerance and stops it below; a rubro or a name with "'" or "%" is plain data.
TEST_P(ConsultaRenglones, AccountZeroAuthorisationAndPlainTexts) {
    pedido(1, 1, 10);
    pedido(2, 1, 5, 200);
    aplicacion(2, 1, 502, 0, 3, "S", "D", 200);
    MFRMSeleccionRenglonPedido& f = abrir("FV");
    f.FPLICodigoCuenta.setText("0");
    f.FTXTRubro.setFocus();
    f.FSPRPedidosRenglon.setFocus();
    EXPECT_EQ(filas(f), (std::vector<std::string>{"NV-01-000002/1 RP-0001-00000502/1 3.00"}));
    f.hide();

    prueba::opcion(*admin, 1, 25, "3");
    prueba::opcion(*admin, 1, 156, "10");
    admin->execute("UPDATE PEDIDOSRENGLON SET RPE_LISTACOSTO = 1, RPE_PRECIOARTICULO = 90");
    admin->execute(
        "INSERT INTO LCOSTORENGLON (LIR_NUMEROLISTA, LIR_RUBRO, LIR_SUBRUBRO, LIR_CODIGOARTICULO, "
        "LIR_PRECIOVENTA) VALUES (1, '01', '01', 15, 100)");
    MFRMSeleccionRenglonPedido& g = abrir("FV");
    EXPECT_EQ(filas(g), (std::vector<std::string>{"NV-01-000001/1  10.00"}));
    g.hide();
    admin->execute("UPDATE PEDIDOSRENGLON SET RPE_PRECIOARTICULO = 89.99");
    host_.expectMessage("No Hay Registros para Visualizar", ui::MsgResult::OK, "Advertencia");
    MFRMSeleccionRenglonPedido& h = abrir("FV");
    EXPECT_EQ(h.FSPRPedidosRenglon.maxRows(), 0);
    h.hide();

    admin->execute("UPDATE PEDIDOSRENGLON SET RPE_PRECIOARTICULO = 90");
    prueba::fila(*admin, "RUBROARTICULO",
                 {{"RUB_CODIGO", Value("'%")}, {"RUB_DESCRIPCION", Value("Comodines")}});
    MFRMSeleccionRenglonPedido& k = abrir("FV");
    host_.expectMessage("No Hay Registros para Visualizar", ui::MsgResult::OK, "Advertencia");
    k.FTXTRubro.setFocus();
    k.FTXTRubro.setText("'%");
    k.FSPRPedidosRenglon.setFocus();
    EXPECT_EQ(k.FSPRPedidosRenglon.maxRows(), 0);
}

// In return mode a remittance whose barter note was settled in part names the settling voucher, and
// marking it says so; a note not settled names nothing.
TEST_P(ConsultaRenglones, AReturnNamesThePartialSettlementOfItsBarterNote) {
    codigo("RG", "DC", 9, 20);
    pedido(1, 1, 10);
    aplicacion(1, 1, 501, 801, 4);
    aplicacion(1, 1, 502, 802, 3);
    admin->execute(
        "UPDATE APLIFACVTAREMITO SET ARF_FACTURATIPO = 'NK', ARF_FACTURACODIGO = 'NK', ARF_NKLETRA = 'A'");
    for (const auto& [numero, letra] : {std::pair{801, "A"}, {802, ""}})
        prueba::fila(*admin, "NOTACANJECABEZA",
                     {{"CNC_TIPOCOMPROBANTE", Value("NK")},
                      {"CNC_CODIGOCOMPROBANTE", Value("NK")},
                      {"CNC_LETRACOMPROBANTE", Value("A")},
                      {"CNC_SUCURSALCOMPROBANTE", Value(i16{1})},
                      {"CNC_NUMEROCOMPROBANTE", Value(numero)},
                      {"CNC_CODIGOUENCTA", Value(i16{1})},
                      {"CNC_CODIGOMAE", Value(100)},
                      {"CNC_FECHA", Value(db::DateTime::date(2024, 2, 10))},
                      {"CNC_PARCIALCODIGO", Value("LQ")},
                      {"CNC_PARCIALLETRA", Value(letra)},
                      {"CNC_PARCIALSUCURSAL", Value(i16{1})},
                      {"CNC_PARCIALNUMERO", Value(123)}});
    MFRMSeleccionRenglonPedido& f =
        abrir("DC", 100, [](MFRMSeleccionRenglonPedido& d) { d.RemitoDevolucion = true; });
    ui::Grid& g = f.FSPRPedidosRenglon;
    int liquidada = 0, libre = 0;
    for (int r = 1; r <= g.maxRows(); ++r) {
        if (g.value(r, ColComprobante).find("501") != std::string::npos) liquidada = r;
        if (g.value(r, ColComprobante).find("502") != std::string::npos) libre = r;
    }
    ASSERT_GT(liquidada, 0);
    ASSERT_GT(libre, 0);
    EXPECT_EQ(g.value(liquidada, ColLiquidacionCanje), "LQ-01-000123");
    EXPECT_EQ(os::Trim(g.value(libre, ColLiquidacionCanje)), "");
    g.userClickCell(libre, ColMarca);
    host_.expectMessage("está liquidada mediante el comprobante LQ-01-000123", ui::MsgResult::OK, "Atención");
    g.userClickCell(liquidada, ColMarca);
}

// What a line that stopped has left. A withdrawal takes the stock lines still to deliver: of a line that
// invoices no more, what was invoiced less the credit notes (by its own counters before the
// implementation date, by the invoice lines after), less what was delivered. An invoice takes of a line
// that delivers no more what was delivered less what came back, less what was invoiced: a sales line by
// its own counters, a purchase line by its remittances in (6) and back out (1).
TEST_P(ConsultaRenglones, WhatALineThatStoppedHasLeftToDeliverOrInvoice) {
    admin->execute("UPDATE ARTICULOS SET ART_TIPOINSUMO = 'A'");
    pedido(1, 1, 10);
    pedido(2, 1, 10);
    admin->execute(
        "UPDATE PEDIDOSRENGLON SET RPE_NOFACTURARMAS = 1, RPE_CANTIDADFACTURADA = 7, RPE_CANTIDADNC = 1, "
        "RPE_CANTIDADENTREGADA = 3 WHERE RPE_NUMEROCOMPROBANTE = 1");
    admin->execute(
        "UPDATE PEDIDOSRENGLON SET RPE_NOENTREGARMAS = 1, RPE_CANTIDADENTREGADA = 6, RPE_CANTIDADDEVUELTA = "
        "1, "
        "RPE_CANTIDADFACTURADA = 2 WHERE RPE_NUMEROCOMPROBANTE = 2");
    facturado(1, 1, 5);
    facturado(1, 1, 1, true);
    codigo("CC", "FC", 1, 20);
    pedido(3, 1, 10, 100, "NP");
    admin->execute("UPDATE PEDIDOSRENGLON SET RPE_NOENTREGARMAS = 1 WHERE RPE_NUMEROCOMPROBANTE = 3");
    for (const auto& [lado, cantidad] : {std::pair{"E", 6.0}, std::pair{"S", 1.0}})
        prueba::fila(*admin, "REMITOSRENGLON",
                     {{"RRE_PEDIDOTIPO", Value("PE")},
                      {"RRE_PEDIDOCODIGO", Value("NP")},
                      {"RRE_PEDIDOLETRA", Value("X")},
                      {"RRE_PEDIDOSUCURSAL", Value(i16{1})},
                      {"RRE_PEDIDONUMERO", Value(3)},
                      {"RRE_PEDIDORENGLON", Value(i16{1})},
                      {"RRE_CODIGOUENCTA", Value(i16{1})},
                      {"RRE_CODIGOMAE", Value(100)},
                      {"RRE_PEDIDOFECHA", Value(kFechaPedido)},
                      {"RRE_ENTRADASALIDA", Value(lado)},
                      {"RRE_CANTIDAD", Value(db::Currency::fromDouble(cantidad))}});
    struct Caso {
        const char* emitir;
        bool retiro;
        bool vigencia;  // the implementation date 01/03/2024, after the orders
        const char* fila;
        const char* pedido = "NV";
    } casos[] = {{"RP", true, true, "NV-01-000001/1  3.00"},
                 {"RP", true, false, "NV-01-000001/1  4.00"},
                 {"FV", false, true, "NV-01-000002/1  3.00"},
                 {"FC", false, false, "NP-01-000003/1  5.00", "NP"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.pedido) + " " + c.emitir + (c.vigencia ? " vigente" : ""));
        admin->execute("DELETE FROM IMPLEMENTACIONESFECHA");
        if (c.vigencia)
            admin->execute("INSERT INTO IMPLEMENTACIONESFECHA (IFH_CODIGO, IFH_FECHAVIGENCIA) VALUES (3, ?)",
                           {Value(db::DateTime::date(2024, 3, 1))});
        MFRMSeleccionRenglonPedido& f = abrir(c.emitir, 100, [&](MFRMSeleccionRenglonPedido& d) {
            d.RemitoRetiro = c.retiro;
            s().GLO_CodigoComprobante = c.pedido;
        });
        EXPECT_EQ(filas(f), (std::vector<std::string>{c.fila}));
        f.hide();
    }
}

// A code the voucher table does not have cannot be loaded.
TEST_P(ConsultaRenglones, AnUnloadableCodeSaysSo) {
    pedido(1, 1, 10);
    host_.expectMessage(ui::MsgIcon::Exclamation, "Comprobante Inexistente", ui::MsgResult::OK, "Atención");
    MFRMSeleccionRenglonPedido& f = abrir("ZZ");
    EXPECT_EQ(f.FSPRPedidosRenglon.maxRows(), 0);
    EXPECT_FALSE(f.SCMDGrabar.enabled());
}

// A statement that fails ends the load with no rows after the gateway's box, the dialog still open; a
// voucher code whose accounting document has no model gives GLO_Respuesta False without reading rows.
TEST_P(ConsultaRenglones, AFailedStatementOrModelCheckLoadsNothing) {
    pedido(1, 1, 10);
    admin->execute("ALTER TABLE IEMONEDAS RENAME TO IEMONEDAS_FUERA");
    host_.expectMessage("No se puede obtener el ADO Recorset", ui::MsgResult::OK);
    MFRMSeleccionRenglonPedido& f = abrir("FV");
    EXPECT_EQ(f.FSPRPedidosRenglon.maxRows(), 0);
    EXPECT_TRUE(f.isVisible());
    f.hide();
    admin->execute("ALTER TABLE IEMONEDAS_FUERA RENAME TO IEMONEDAS");

    admin->execute("UPDATE IETCOMPROBTCODIGO SET TCC_DOCCONTABLE = 'NOMOD' WHERE TCC_CODIGO = 'FV'");
    s().GLO_Respuesta = Value(true);
    host_.answer(ui::MsgResult::OK);  // the model check's own box
    MFRMSeleccionRenglonPedido& g = abrir("FV");
    EXPECT_EQ(s().GLO_Respuesta, Value(false));
    EXPECT_EQ(g.FSPRPedidosRenglon.maxRows(), 0);
}

// The row-information box: a bare line shows its order part and two empty lines; an invoice row with three
// remittances lists them with their total and what is not applied; the deliver-no-more line's pendings;
// closing the box keeps the marks; F12 moves to "&Generar".
TEST_P(ConsultaRenglones, TheInformationBoxOfABareLineAndOfAnInvoice) {
    pedido(1, 1, 10);
    MFRMSeleccionRenglonPedido& f = abrir("FV");
    ui::Grid& g = f.FSPRPedidosRenglon;
    g.userClickCell(1, ColMarca);
    g.setActiveCell(1, ColMarca);
    f.pressKey(119);
    EXPECT_TRUE(f.MPICInfoPedRem.visible());
    const std::string t = f.MTXTDetallePedRem.text();
    EXPECT_NE(t.find("Pedido: NV-X-1-1/1 (01/02/2024)"), std::string::npos) << t;
    EXPECT_NE(t.find("             CANTIDAD PEDIDA    : 10.00"), std::string::npos) << t;
    EXPECT_NE(t.find("             Pendiente Facturar : 10.00"), std::string::npos) << t;
    EXPECT_EQ(t.substr(t.size() - 4), "\r\n\r\n");
    f.MCMDCerrarInfoPedRem.onClick();
    EXPECT_FALSE(f.MPICInfoPedRem.visible());
    EXPECT_TRUE(g.hasFocus());
    EXPECT_EQ(g.value(1, ColMarca), "1") << "closing the box does not reload the grid";
    f.pressKey(123);
    EXPECT_EQ(f.activeControl(), &f.SCMDGrabar);
    f.hide();

    // Deliver no more: remitted 4 of 10 and nothing pending to remit; to invoice, what was remitted.
    admin->execute("UPDATE PEDIDOSRENGLON SET RPE_NOENTREGARMAS = 1");
    prueba::fila(*admin, "REMITOSRENGLON",
                 {{"RRE_PEDIDOTIPO", Value("PE")},
                  {"RRE_PEDIDOCODIGO", Value("NV")},
                  {"RRE_PEDIDOLETRA", Value("X")},
                  {"RRE_PEDIDOSUCURSAL", Value(i16{1})},
                  {"RRE_PEDIDONUMERO", Value(1)},
                  {"RRE_PEDIDORENGLON", Value(i16{1})},
                  {"RRE_CODIGOUENCTA", Value(i16{1})},
                  {"RRE_CODIGOMAE", Value(100)},
                  {"RRE_PEDIDOFECHA", Value(kFechaPedido)},
                  {"RRE_ENTRADASALIDA", Value("S")},
                  {"RRE_CANTIDAD", Value(db::Currency::fromDouble(4))}});
    MFRMSeleccionRenglonPedido& g2 = abrir("FV");
    EXPECT_EQ(filas(g2), (std::vector<std::string>{"NV-01-000001/1  4.00"}));
    g2.hide();
    // An invoice of 6 with three remittances of 1, 2 and 1.5 applied.
    aplicacion(1, 1, 0, 701, 6, "S", "D");
    for (const auto& [remito, cantidad] : {std::pair{601, 1.0}, std::pair{602, 2.0}, std::pair{603, 1.5}}) {
        aplicacion(1, 1, remito, 701, cantidad, "S", "D");
        admin->execute(
            "UPDATE APLIFACVTAREMITO SET ARF_FACTURACANTIDAD = NULL, ARF_REMITOCANTIDAD = ? WHERE "
            "ARF_REMITONUMERO = ?",
            {Value(db::Currency::fromDouble(cantidad)), Value(remito)});
    }
    prueba::fila(*admin, "FACTURAVENTARENGLON",
                 {{"RVE_TIPOCOMPROBANTE", Value("FA")},
                  {"RVE_CODIGOCOMPROBANTE", Value("FV")},
                  {"RVE_LETRACOMPROBANTE", Value("A")},
                  {"RVE_SUCURSALCOMPROBANTE", Value(i16{1})},
                  {"RVE_NUMEROCOMPROBANTE", Value(701)},
                  {"RVE_NUMERORENGLON", Value(i16{1})},
                  {"RVE_FECHA", Value(db::DateTime::date(2024, 2, 10))},
                  {"RVE_CANTIDAD", Value(db::Currency::fromDouble(6))}});
    // A credit note lists the invoice not delivered: its box lists the three remittances applied.
    s().Ini.GLO_ComprobanteCreditoVentaB = "CA";
    MFRMSeleccionRenglonPedido& h = abrir("NC");
    ASSERT_EQ(filas(h), (std::vector<std::string>{"NV-01-000001/1 FV-0001-00000701/1 -6.00"}));
    h.FSPRPedidosRenglon.setActiveCell(1, ColMarca);
    h.pressKey(119);
    const std::string u = h.MTXTDetallePedRem.text();
    EXPECT_NE(u.find("             Cant Remitida      : 4.00   (NRM)"), std::string::npos) << u;
    EXPECT_NE(u.find("             Pendiente Remitir  : 0.00"), std::string::npos) << u;
    EXPECT_NE(u.find("             Pendiente Facturar : 4.00"), std::string::npos) << u;
    EXPECT_NE(u.find("Comprobante: FV-A-0001-00000701/01 (10/02/2024)   Cant.: 6"), std::string::npos) << u;
    EXPECT_NE(u.find("        RP-R-0001-00000601/01 (10/02/2024)    1.00"), std::string::npos) << u;
    EXPECT_NE(u.find("        RP-R-0001-00000603/01 (10/02/2024)    1.50"), std::string::npos) << u;
    EXPECT_NE(u.find("           Total aplicado : 4.50"), std::string::npos) << u;
    EXPECT_NE(u.find("           Sin aplicar    : 1.50"), std::string::npos) << u;
    h.MCMDCerrarInfoPedRem.onClick();

    // The application gone: the order part only.
    admin->execute("DELETE FROM APLIFACVTAREMITO WHERE ARF_REMITOLETRA IS NULL");
    h.FSPRPedidosRenglon.setActiveCell(1, ColMarca);
    h.pressKey(119);
    EXPECT_EQ(h.MTXTDetallePedRem.text().find("Comprobante:"), std::string::npos);
}

}  // namespace
