// The input-application voucher ("AI" / "AIVEN") on the company database: the plan of each order
// line's pending quantities, the balance check, the save of several order lines in one transaction
// (numbers, audit rows, line numbers, the parts and letters of each application), a failure that
// leaves nothing, the view of a stored voucher and its deletion.
#include "tests/grain/input_application/AplicacionInsumos.h"
#include "tests/support/CatalogoConFalla.h"

namespace {

using namespace aplicacioninsumostest;

ORV_ON_BOTH_ENGINES(AplicacionInsumos);

// Each order line's pending quantities netted: the larger side's first rows stay pending up to the
// net, the row that crosses it is split into the part kept ("Cant") and the part taken ("Aplic", with
// no identification), and everything after it with the whole other side is taken.
TEST_P(AplicacionInsumos, ThePlanNetsEachOrderLine) {
    struct Caso {
        const char* nombre;
        std::vector<Pendiente> filas;
        std::vector<std::string> plan;
    };
    const Caso casos[] = {
        {"delivery 100, return -20",
         {{1, 100, "S", "RG", 501, 11}, {1, -20, "E", "RG", 502, 12}},
         {"Cant 80.00 11 | Aplic -20.00 12", "Aplic 20.00  | -"}},
        {"deliveries 50 and 50, return -30",
         {{1, 50, "S", "RG", 501, 11}, {1, 50, "S", "RG", 502, 12}, {1, -30, "E", "RG", 503, 13}},
         {"--- 50.00 11 | Aplic -30.00 13", "Cant 20.00 12 | -", "Aplic 30.00  | -"}},
        {"equal totals",
         {{1, 30, "S", "RG", 501, 11}, {1, -30, "D", "FA", 601, 12}},
         {"Aplic 30.00 11 | Aplic -30.00 12"}},
        {"more returns than deliveries",
         {{1, 10, "S", "RG", 501, 11}, {1, -30, "D", "FA", 601, 12}, {1, -20, "D", "FA", 602, 13}},
         {"Aplic 10.00 11 | --- -30.00 12", "- | Cant -10.00 13", "- | Aplic -10.00 "}},
        {"only deliveries",
         {{1, 10, "S", "RG", 501, 11}, {1, 5, "S", "RG", 502, 12}},
         {"--- 10.00 11 | -", "--- 5.00 12 | -"}},
        {"two order lines",
         {{1, 10, "S", "RG", 501, 11}, {1, -10, "D", "FA", 601, 12}, {2, 7, "S", "RG", 502, 13}},
         {"Aplic 10.00 11 | Aplic -10.00 12", "--- 7.00 13 | -"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        seleccion_->FSPRPedidosRenglon.setMaxRows(0);
        for (const Pendiente& v : c.filas) marcar(v);
        abrir("A", [&](MFRMAplicacionInsumos& f) {
            EXPECT_EQ(f.caption(), "Alta de Comprobante: Aplicación de Insumos");
            EXPECT_EQ(f.FSPRFacturaAplicacion.maxRows(), static_cast<int>(c.filas.size()));
            EXPECT_EQ(plan(f), c.plan);
            EXPECT_EQ(f.FSPRAplicado.text(1, PlnPedido), "NV-01-000001/1");
            host_.expectMessage("descartar", ui::MsgResult::Yes);
            f.SCMDSalir_Click();
        });
    }
}

// Rows the plan leaves out (no order-line text above the first one) make the totals differ: the form
// says so with the four totals and closes without asking, nothing written.
TEST_P(AplicacionInsumos, APlanThatDoesNotBalanceClosesTheForm) {
    marcar({1, 5, "S", "RG", 500, 10});
    seleccion_->FSPRPedidosRenglon.setText(1, cp::ColPedido, "");
    marcar({1, 100, "S", "RG", 501, 11});
    marcar({1, -20, "E", "RG", 502, 12});
    host_.expectMessage(ui::MsgIcon::Exclamation,
                        "No balancean las aplicaciones, con las cantidades a aplicar.\r\r"
                        "A Aplicar Positivo = 105\rA Aplicar Negativo = -20\rAplicado Positivo = 100\r"
                        "Aplicado Negativo = -20\r\rSeleccione menos pedidos e intente nuevamente.",
                        ui::MsgResult::OK, "Atención");
    bool mostrado = false;
    abrir("A", [&](MFRMAplicacionInsumos&) { mostrado = true; });
    EXPECT_FALSE(mostrado);
    EXPECT_FALSE(s().GLO_Respuesta.toBoolOr(true));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM FACTURAVENTACABEZA"), 0);
}

// Three order lines, each with a remito of 30 not invoiced and an invoice of 10 not delivered: three
// headers with the numbers the book's writer gives them, three audit rows, and per voucher its lines
// from 1, only what it takes counting. The invoice (it has its row) is completed on its remito part with
// the mirrored letter; the remito keeps 20 pending and the 10 taken go to a new row whose invoice part
// is the voucher, with the mirrored letter.
TEST_P(AplicacionInsumos, EachOrderLineIsSavedAsAVoucherOfItsOwn) {
    for (std::int32_t n = 1; n <= 3; ++n) {
        pendiente({n, 30, "S", "RG", 500 + n, 10 * n + 1});
        pendiente({n, -10, "D", "FA", 600 + n, 10 * n + 2});
    }
    abrir("A", [&](MFRMAplicacionInsumos& f) {
        EXPECT_EQ(plan(f).size(), 6u);
        f.SCMDGrabar_Click();
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(f.FPLINumeroComprobante.text(), "3");
    });
    EXPECT_TRUE(s().GLO_Respuesta.toBoolOr(false));
    EXPECT_EQ(s().GLO_NumeroComprobante, 3);
    db::RecordSet h = admin->query(
        "SELECT FVE_NUMEROCOMPROBANTE, FVE_CODIGOMAE, FVE_CONDICIONVENTA, FVE_IMPORTETOTAL FROM "
        "FACTURAVENTACABEZA WHERE FVE_TIPOCOMPROBANTE = 'AI' AND FVE_CODIGOCOMPROBANTE = 'AIVEN' AND "
        "FVE_LETRACOMPROBANTE = 'X' ORDER BY FVE_NUMEROCOMPROBANTE");
    for (int n = 1; n <= 3; ++n, h.moveNext()) {
        ASSERT_FALSE(h.eof());
        EXPECT_EQ(h[0].toInt32(), n);
        EXPECT_EQ(h[1].toInt32(), 100);
        EXPECT_EQ(h[2].toText(), "AI");
        EXPECT_DOUBLE_EQ(h[3].toDouble(), 0);
    }
    EXPECT_TRUE(h.eof());
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(
            contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_OPERACION = 'A' AND AUD_INFORMACION = ? AND "
                   "AUD_TABLA = 'Aplicación de Insumos'",
                   {Value("AIVEN X 0001-0000000" + std::to_string(n) + " (01-000100) O'Neil, Hnos.")}),
            1);
    for (std::int32_t n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        // The invoice completed on its remito part: line 1.
        db::RecordSet r = admin->query(
            "SELECT ARF_REMITOTIPO, ARF_REMITOCODIGO, ARF_REMITONUMERO, ARF_REMITORENGLON, ARF_REMITOENTSAL, "
            "ARF_REMITOCANTIDAD, ARF_FACTURANUMERO FROM APLIFACVTAREMITO WHERE TRA_IDENTIFICACION = ?",
            {Value(10 * n + 2)});
        ASSERT_FALSE(r.eof());
        EXPECT_EQ(r[0].toText(), "AI");
        EXPECT_EQ(r[1].toText(), "AIVEN");
        EXPECT_EQ(r[2].toInt32(), n);
        EXPECT_EQ(r[3].toInt32(), 1);
        EXPECT_EQ(r[4].toText(), "H");
        EXPECT_DOUBLE_EQ(r[5].toDouble(), 10);
        EXPECT_EQ(r[6].toInt32(), 600 + n);
        // The remito keeps 20 pending, its invoice part still open.
        r = admin->query(
            "SELECT ARF_REMITOCANTIDAD, ARF_FACTURALETRA FROM APLIFACVTAREMITO WHERE "
            "TRA_IDENTIFICACION = ?",
            {Value(10 * n + 1)});
        ASSERT_FALSE(r.eof());
        EXPECT_DOUBLE_EQ(r[0].toDouble(), 20);
        EXPECT_TRUE(r[1].isNull());
        // The 10 taken: a new row, the voucher's line 2 on the invoice part.
        r = admin->query(
            "SELECT ARF_FACTURATIPO, ARF_FACTURANUMERO, ARF_FACTURARENGLON, ARF_AFECTACION, "
            "ARF_FACTURACANTIDAD, "
            "ARF_REMITONUMERO, ARF_REMITOENTSAL, ARF_REMITOCANTIDAD, ARF_PEDIDONUMERO FROM APLIFACVTAREMITO "
            "WHERE ARF_FACTURATIPO = 'AI' AND ARF_FACTURANUMERO = ?",
            {Value(n)});
        ASSERT_FALSE(r.eof());
        EXPECT_EQ(r[2].toInt32(), 2);
        EXPECT_EQ(r[3].toText(), "E");
        EXPECT_DOUBLE_EQ(r[4].toDouble(), 10);
        EXPECT_EQ(r[5].toInt32(), 500 + n);
        EXPECT_EQ(r[6].toText(), "S");
        EXPECT_DOUBLE_EQ(r[7].toDouble(), 10);
        EXPECT_EQ(r[8].toInt32(), n);
        r.moveNext();
        EXPECT_TRUE(r.eof());
    }
}

// An invoice of 30 against a remito of 10: the invoice is split and its 20 kept; the 10 taken go to a
// new row. A debit or credit row puts the voucher on the remito part, unless the row is a barter note
// or the return credit-note option is on: then on the invoice part, the row's voucher on the remito
// part with its own letter.
TEST_P(AplicacionInsumos, TheSideOfASplitDebitRow) {
    struct Caso {
        const char* tipo;
        bool notaCredito;
        const char* parteVoucher;  // where the voucher went: "REMITO" or "FACTURA"
    };
    for (const Caso& c :
         {Caso{"FA", false, "REMITO"}, Caso{"FA", true, "FACTURA"}, Caso{"NK", false, "FACTURA"}}) {
        SCOPED_TRACE(std::string(c.tipo) + (c.notaCredito ? " credit-note option" : ""));
        admin->execute("DELETE FROM APLIFACVTAREMITO");
        admin->execute("DELETE FROM FACTURAVENTACABEZA");
        seleccion_->FSPRPedidosRenglon.setMaxRows(0);
        pendiente({1, 10, "S", "RG", 501, 11});
        pendiente({1, -30, "D", c.tipo, 601, 12});
        abrir(
            "A",
            [&](MFRMAplicacionInsumos& f) {
                EXPECT_EQ(plan(f),
                          (std::vector<std::string>{"Aplic 10.00 11 | Cant -20.00 12", "- | Aplic -10.00 "}));
                f.SCMDGrabar_Click();
                EXPECT_FALSE(f.isVisible());
            },
            c.notaCredito);
        const std::string p = c.parteVoucher, o = p == "REMITO" ? "FACTURA" : "REMITO";
        db::RecordSet r =
            admin->query("SELECT ARF_" + p + "NUMERO, ARF_" + p + "RENGLON, ARF_" + o + "NUMERO, " +
                         "ARF_REMITOENTSAL, ARF_AFECTACION FROM APLIFACVTAREMITO WHERE ARF_" + p +
                         "TIPO = 'AI' AND ARF_" + o + "NUMERO = 601");
        ASSERT_FALSE(r.eof());
        EXPECT_EQ(r[0].toInt32(), 1);
        EXPECT_EQ(r[1].toInt32(), 2);
        EXPECT_EQ(r[2].toInt32(), 601);
        // The voucher's part takes the mirrored letter, the row's voucher keeps its "D".
        EXPECT_EQ(r[3].toText(), p == "REMITO" ? "H" : "D");
        EXPECT_EQ(r[4].toText(), p == "REMITO" ? "D" : "H");
    }
}

// The second voucher's application is gone (another station took it): the whole save rolls back, the
// first voucher too, and the form stays open with its plan and the number it showed.
TEST_P(AplicacionInsumos, AFailureOnTheSecondVoucherLeavesNothing) {
    pendiente({1, 30, "S", "RG", 501, 11});
    pendiente({1, -10, "D", "FA", 601, 12});
    pendiente({2, 30, "S", "RG", 502, 13});
    marcar({2, -10, "D", "FA", 602, 99});
    abrir("A", [&](MFRMAplicacionInsumos& f) {
        const std::vector<std::string> antes = plan(f);
        host_.expectMessage(std::string(kGrabar) + "{?=CALL MODI_APLICFACVTAREMITO", ui::MsgResult::OK);
        f.SCMDGrabar_Click();
        EXPECT_TRUE(f.isVisible());
        EXPECT_TRUE(f.SCMDGrabar.enabled());
        EXPECT_EQ(plan(f), antes);
        EXPECT_EQ(f.FPLINumeroComprobante.text(), "0");
        host_.expectMessage("descartar", ui::MsgResult::Yes);
        f.SCMDSalir_Click();
    });
    EXPECT_FALSE(s().GLO_Respuesta.toBoolOr(true));
    EXPECT_EQ(s().GLO_TipoComprobante, "AI");
    EXPECT_EQ(s().GLO_NumeroComprobante, 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM FACTURAVENTACABEZA"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_OPERACION = 'A'"), 0);
    EXPECT_EQ(
        contar("SELECT COUNT(*) FROM APLIFACVTAREMITO WHERE ARF_REMITOTIPO = 'AI' OR ARF_FACTURATIPO = 'AI'"),
        0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM APLIFACVTAREMITO WHERE ARF_REMITOCANTIDAD = 30"), 2);
}

// The account of an order line's voucher is read as the save reads it, with no lookup: one that does not
// exist, or one the user may not consult, stops the save with error 3 under its step; nothing is written.
TEST_P(AplicacionInsumos, AnAccountTheSaveCannotReadStopsIt) {
    struct Caso {
        const char* nombre;
        std::int32_t cuenta;
        bool restringida;
    };
    pendiente({1, 30, "S", "RG", 501, 11});
    pendiente({1, -30, "D", "FA", 601, 12});
    AplicacionInsumosAGrabar a;
    abrir("A", [&](MFRMAplicacionInsumos& f) { a = f.ArmarAplicacionInsumosAGrabar(); });
    ASSERT_EQ(a.comprobantes.size(), 1u);
    for (const Caso& c : {Caso{"an account that does not exist", 999, false},
                          Caso{"an account the user may not consult", 100, true}}) {
        SCOPED_TRACE(c.nombre);
        admin->execute("DELETE FROM SEG_USUARIOSRESTRICCIONES");
        if (c.restringida) {
            admin->execute(
                "INSERT INTO SEG_USUARIOSRESTRICCIONES (SUC_UENUSUARIO, SUC_USUARIO, SUC_TIPOENTIDAD, "
                "SUC_CAMPO1ENTIDAD, SUC_CAMPO2ENTIDAD, SUC_OPERACION, SUC_INCLUYEEXCLUYE) VALUES (?, ?, '1', "
                "'1', "
                "'100', 'C', 'E')",
                {Value(s().GLO_CodigoUEN), Value(s().GLO_Usuario)});
            host_.expectMessage("Autorizado a Trabajar con", ui::MsgResult::OK, "Advertencia");
        }
        a.comprobantes[0].codigoCuenta = c.cuenta;
        host_.expectMessage(std::string(kGrabar) + "SCMDGrabar", ui::MsgResult::OK);
        EXPECT_FALSE(GrabarAplicacionInsumos(s(), a));
        EXPECT_EQ(host_.pendingAnswers(), 0u);
        ASSERT_NE(host_.lastMessage(), nullptr);
        EXPECT_NE(host_.lastMessage()->text.find("Error: (3) - No se puede leer la cuenta del comprobante"),
                  std::string::npos)
            << host_.lastMessage()->text;
        for (const std::string& abierto : host_.modalLog()) EXPECT_NE(abierto, "MFRMGrillaMaestroCuentas");
        EXPECT_EQ(contar("SELECT COUNT(*) FROM FACTURAVENTACABEZA"), 0);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA"), 0);
    }
}

// The first voucher's header refused: the save stops there, with one error box, the second order
// line's voucher never tried, and nothing written.
TEST_P(AplicacionInsumos, ARefusedHeaderStopsTheSaveAtOnce) {
    pendiente({1, 30, "S", "RG", 501, 11});
    pendiente({1, -30, "D", "FA", 601, 12});
    pendiente({2, 30, "S", "RG", 502, 13});
    pendiente({2, -30, "D", "FA", 602, 14});
    AplicacionInsumosAGrabar a;
    abrir("A", [&](MFRMAplicacionInsumos& f) { a = f.ArmarAplicacionInsumosAGrabar(); });
    ASSERT_EQ(a.comprobantes.size(), 2u);
    prueba::CatalogoConFalla falla("ALTA_FACTURAVENTACABEZA", 547);
    const db::Catalogue* propio = s().Catalogo;
    s().Catalogo = falla.get();
    host_.expectMessage(std::string(kGrabar) + "{?=CALL ALTA_FACTURAVENTACABEZA", ui::MsgResult::OK);
    const size_t antes = host_.messages().size();
    EXPECT_FALSE(GrabarAplicacionInsumos(s(), a));
    s().Catalogo = propio;
    EXPECT_EQ(host_.messages().size(), antes + 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM FACTURAVENTACABEZA"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA"), 0);
    EXPECT_EQ(
        contar("SELECT COUNT(*) FROM APLIFACVTAREMITO WHERE ARF_REMITOTIPO = 'AI' OR ARF_FACTURATIPO = 'AI'"),
        0);
}

// A pre-numbered book that gives no number fails the save: nothing is written under number 0.
TEST_P(AplicacionInsumos, APreNumberedBookWithoutNumbersFailsTheSave) {
    admin->execute(
        "UPDATE IETCOMPROBSUC SET TCO_PRENUMERADO = 1, TCO_NUMEROINICIO = 5, TCO_NUMEROFINAL = 5, "
        "TCO_VENCIMIENTO = ? WHERE TCO_TIPO = 'AI'",
        {Value(db::DateTime::date(2030, 1, 1))});
    pendiente({1, 30, "S", "RG", 501, 11});
    pendiente({1, -30, "D", "FA", 601, 12});
    abrir("A", [&](MFRMAplicacionInsumos& f) {
        // The book says it has none, naming itself, and that nothing was saved; the save stops with
        // nothing more.
        host_.expectMessage("El talonario de comprobantes AI de la sucursal", ui::MsgResult::OK,
                            "Numerador Agotado");
        f.SCMDGrabar_Click();
        EXPECT_TRUE(f.isVisible());
        host_.expectMessage("descartar", ui::MsgResult::Yes);
        f.SCMDSalir_Click();
    });
    EXPECT_EQ(contar("SELECT COUNT(*) FROM FACTURAVENTACABEZA"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM APLIFACVTAREMITO WHERE ARF_REMITOTIPO = 'AI'"), 0);
}

// A saved voucher viewed: its header and its applications of both parts, in its line order, locked,
// nothing to save; deleted: the header and its part of every application, in one transaction. A
// header another station deleted meanwhile refuses the deletion and leaves the applications.
TEST_P(AplicacionInsumos, AStoredVoucherIsShownAndDeleted) {
    pendiente({1, 30, "S", "RG", 501, 11});
    pendiente({1, -10, "D", "FA", 601, 12});
    abrir("A", [&](MFRMAplicacionInsumos& f) { f.SCMDGrabar_Click(); });
    claveGrabada(1);
    abrir("C", [&](MFRMAplicacionInsumos& f) {
        EXPECT_EQ(f.caption(), "Consulta de Comprobante");
        EXPECT_EQ(f.FTXTComprobante.text(), "Aplicación de Insumos");
        EXPECT_EQ(f.FPLINumeroComprobante.text(), "1");
        EXPECT_EQ(f.FTXTNombre.text(), "O'Neil, Hnos.");
        EXPECT_FALSE(f.SCMDGrabar.enabled());
        EXPECT_TRUE(f.FPDTFecha.readOnly());
        const ui::Grid& g = f.FSPRFacturaAplicacion;
        ASSERT_EQ(g.maxRows(), 2);
        EXPECT_TRUE(g.locked(1, AplCantidad));
        EXPECT_EQ(g.text(1, AplComprobante), "FV-01-000601/1");
        EXPECT_EQ(g.text(1, AplEntradaSalida), "D");
        EXPECT_EQ(g.text(1, AplCantidad), "-10.00");
        EXPECT_EQ(g.text(1, AplRenglonAplicacion), "1");
        EXPECT_EQ(g.text(2, AplComprobante), "RP-01-000501/1");
        EXPECT_EQ(g.text(2, AplEntradaSalida), "S");
        EXPECT_EQ(g.text(2, AplCantidad), "-10.00");
        EXPECT_EQ(g.text(2, AplPedido), "NV-01-000001/1");
        EXPECT_EQ(g.text(2, AplRenglonAplicacion), "2");
        f.SCMDSalir_Click();
    });

    abrir("B", [&](MFRMAplicacionInsumos& f) {
        EXPECT_EQ(f.SCMDGrabar.caption(), "&Borrar");
        admin->execute("DELETE FROM FACTURAVENTACABEZA");
        host_.expectMessage(std::string(kGrabar) + "{?=CALL BAJA_FACTURAVENTA", ui::MsgResult::OK);
        f.SCMDGrabar_Click();
        EXPECT_TRUE(f.isVisible());
        f.SCMDSalir_Click();
    });
    EXPECT_EQ(
        contar("SELECT COUNT(*) FROM APLIFACVTAREMITO WHERE ARF_REMITOTIPO = 'AI' OR ARF_FACTURATIPO = 'AI'"),
        2);

    admin->execute("DELETE FROM APLIFACVTAREMITO");
    admin->execute("DELETE FROM AUDITORIA");
    seleccion_->FSPRPedidosRenglon.setMaxRows(0);
    pendiente({1, 30, "S", "RG", 501, 11});
    pendiente({1, -10, "D", "FA", 601, 12});
    abrir("A", [&](MFRMAplicacionInsumos& f) { f.SCMDGrabar_Click(); });
    claveGrabada(1);
    abrir("B", [&](MFRMAplicacionInsumos& f) {
        f.SCMDGrabar_Click();
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_TRUE(s().GLO_Respuesta.toBoolOr(false));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM FACTURAVENTACABEZA"), 0);
    EXPECT_EQ(
        contar("SELECT COUNT(*) FROM APLIFACVTAREMITO WHERE ARF_REMITOTIPO = 'AI' OR ARF_FACTURATIPO = 'AI'"),
        0);
    // The invoice is pending again; the taken 10 of the remito stay a remito row of their own.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM APLIFACVTAREMITO WHERE TRA_IDENTIFICACION = 12 AND "
                     "ARF_REMITOLETRA IS NULL"),
              1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM APLIFACVTAREMITO WHERE ARF_FACTURALETRA IS NULL"), 2);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_OPERACION = 'B'"), 1);
}

// The deletion from its record, with no form: the header gone and the voucher's part of each of its
// applications, the audit row of the deletion, as the form's deletion leaves them.
TEST_P(AplicacionInsumos, ADeletionFromItsRecordRemovesTheVoucherAndItsParts) {
    namespace ia = grain::input_application;
    pendiente({1, 30, "S", "RG", 501, 11});
    pendiente({1, -10, "D", "FA", 601, 12});
    abrir("A", [&](MFRMAplicacionInsumos& f) { f.SCMDGrabar_Click(); });
    ia::AplicacionInsumosAGrabar a;
    a.modo = "B";
    a.clave = {"AI", "AIVEN", "X", 1, 1, 1, 100, s().GLO_FechaResto.dateOnly()};
    a.comprobante = "Aplicación de Insumos";
    a.nombre = "O'Neil, Hnos.";
    // The voucher's part of each row: the remito part of the invoice's row, the invoice part of the remito's.
    for (const auto& [parte, columna] : {std::pair{"R", "ARF_REMITOTIPO"}, std::pair{"F", "ARF_FACTURATIPO"}})
        for (db::RecordSet r = admin->query(
                 std::string("SELECT TRA_IDENTIFICACION FROM APLIFACVTAREMITO WHERE ") + columna + " = 'AI'");
             !r.eof(); r.moveNext())
            a.bajas.push_back({parte, r[0].toInt32()});
    ASSERT_EQ(a.bajas.size(), 2u);
    s().GLO_NumeroComprobante = 0;
    s().GLO_CodigoCuentaComprobante = 0;
    EXPECT_TRUE(ia::GrabarAplicacionInsumos(s(), a));
    EXPECT_EQ(s().GLO_NumeroComprobante, 1) << "the session's key is the deleted voucher's";
    EXPECT_EQ(s().GLO_CodigoCuentaComprobante, 100);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM FACTURAVENTACABEZA"), 0);
    EXPECT_EQ(
        contar("SELECT COUNT(*) FROM APLIFACVTAREMITO WHERE ARF_REMITOTIPO = 'AI' OR ARF_FACTURATIPO = 'AI'"),
        0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM APLIFACVTAREMITO WHERE ARF_FACTURALETRA IS NULL"), 2);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_OPERACION = 'B'"), 1);
}

// A voucher whose applications are gone still shows: the form says so and goes on.
TEST_P(AplicacionInsumos, AVoucherWithoutApplicationsSaysSo) {
    pendiente({1, 30, "S", "RG", 501, 11});
    pendiente({1, -30, "D", "FA", 601, 12});
    abrir("A", [&](MFRMAplicacionInsumos& f) { f.SCMDGrabar_Click(); });
    admin->execute("DELETE FROM APLIFACVTAREMITO");
    claveGrabada(1);
    host_.expectMessage(ui::MsgIcon::Critical, "No se Pueden Leer los Aplicacion del Movimiento seleccionado",
                        ui::MsgResult::OK, "Advertencia");
    abrir("C", [&](MFRMAplicacionInsumos& f) {
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.FPLINumeroComprobante.text(), "1");
        EXPECT_EQ(f.FTXTComprobante.text(), "Aplicación de Insumos");
        EXPECT_EQ(f.FSPRFacturaAplicacion.maxRows(), 0);
        f.SCMDSalir_Click();
    });
}

// A code that prints: the voucher written is printed through the numbered print, its report chosen
// as the reprint chooses it; a code whose report has no listing prints nothing and says so. Either way
// the voucher stays saved.
TEST_P(AplicacionInsumos, TheVoucherWrittenIsPrintedWhenItsCodePrints) {
    struct Caso {
        const char* reporte;
        const char* mensaje;
        ui::MsgResult respuesta;
    };
    for (const Caso& c :
         {Caso{"ComprobanteFV", "Se va a imprimir: Aplicación de Insumos Nº 1.", ui::MsgResult::No},
          Caso{"", "El comprobante AIVEN no tiene un reporte para imprimir.", ui::MsgResult::OK},
          Caso{"SinListado", "El comprobante AIVEN no tiene un reporte para imprimir.", ui::MsgResult::OK}}) {
        SCOPED_TRACE(c.reporte);
        admin->execute("DELETE FROM APLIFACVTAREMITO");
        admin->execute("DELETE FROM FACTURAVENTACABEZA");
        admin->execute(
            "UPDATE IETCOMPROBTCODIGO SET TCC_IMPRIME = 'S', TCC_REPORTE = ? WHERE TCC_TIPO = 'AI'",
            {Value(c.reporte)});
        seleccion_->FSPRPedidosRenglon.setMaxRows(0);
        pendiente({1, 30, "S", "RG", 501, 11});
        pendiente({1, -30, "D", "FA", 601, 12});
        abrir("A", [&](MFRMAplicacionInsumos& f) {
            host_.expectMessage(c.mensaje, c.respuesta);
            f.SCMDGrabar_Click();
            EXPECT_FALSE(f.isVisible());
        });
        EXPECT_TRUE(s().GLO_Respuesta.toBoolOr(false));
        EXPECT_EQ(contar("SELECT COUNT(*) FROM FACTURAVENTACABEZA WHERE FVE_NUMEROCOMPROBANTE = 1"), 1);
    }
}

}  // namespace

namespace {

// The add from its record, with no form: one voucher per order line numbered by the book from 1,
// each with its header of condition "AI" and total 0 and its audit row, a line whose quantities are
// all positive a header and no application; the applications numbered from line 1 per voucher; the
// last voucher written given back for the form to show once committed.
TEST_P(AplicacionInsumos, AnAddFromItsRecord) {
    namespace ia = grain::input_application;
    pendiente({1, 30, "S", "RG", 501, 11});
    pendiente({1, -10, "D", "FA", 601, 12});
    pendiente({2, 30, "S", "RG", 502, 21});
    ia::AplicacionInsumosAGrabar a;
    abrir("A", [&](MFRMAplicacionInsumos& f) { a = f.ArmarAplicacionInsumosAGrabar(); });
    ASSERT_EQ(a.comprobantes.size(), 2u);
    ia::NumerosAplicacionInsumos n;
    // An empty plan writes nothing and is not saved.
    ia::AplicacionInsumosAGrabar vacia;
    vacia.modo = "A";
    EXPECT_FALSE(ia::GrabarAplicacionInsumos(s(), vacia, n));
    EXPECT_FALSE(n.escrito);
    ASSERT_TRUE(ia::GrabarAplicacionInsumos(s(), a, n));
    EXPECT_TRUE(n.escrito);
    EXPECT_EQ(n.clave.Numero, 2);
    EXPECT_EQ(n.nombre, "O'Neil, Hnos.");
    EXPECT_EQ(s().GLO_NumeroComprobante, 2);
    EXPECT_EQ(
        contar("SELECT COUNT(*) FROM FACTURAVENTACABEZA WHERE FVE_TIPOCOMPROBANTE = 'AI' AND "
               "FVE_CONDICIONVENTA = 'AI' AND FVE_IMPORTETOTAL = 0 AND FVE_NUMEROCOMPROBANTE IN (1, 2)"),
        2);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_OPERACION = 'A'"), 2);
    // The first voucher: the invoice's remito part on line 1, the 10 taken of the remito on line 2.
    EXPECT_EQ(contar("SELECT ARF_REMITORENGLON FROM APLIFACVTAREMITO WHERE TRA_IDENTIFICACION = 12 AND "
                     "ARF_REMITOTIPO = 'AI' AND ARF_REMITONUMERO = 1"),
              1);
    EXPECT_EQ(contar("SELECT ARF_FACTURARENGLON FROM APLIFACVTAREMITO WHERE ARF_FACTURATIPO = 'AI' AND "
                     "ARF_FACTURANUMERO = 1"),
              2);
    // The second: nothing applied.
    EXPECT_EQ(
        contar("SELECT COUNT(*) FROM APLIFACVTAREMITO WHERE (ARF_FACTURATIPO = 'AI' AND ARF_FACTURANUMERO "
               "= 2) OR (ARF_REMITOTIPO = 'AI' AND ARF_REMITONUMERO = 2)"),
        0);
}

}  // namespace
