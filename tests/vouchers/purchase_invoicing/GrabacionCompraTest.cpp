// The purchase voucher's save, run on the company database and read back: the tables of each VAT book
// with their tax items and register rows, internal and settlement vouchers, a voucher without lines, a
// header that fails (nothing left, numbers given back), the spread of the internal taxes, and the
// deletion with its gates.
#include "tests/support/CatalogoConFalla.h"
#include "tests/vouchers/purchase_invoicing/FacturacionCompra.h"

#include <set>

namespace {

using namespace compras;

constexpr const char* kGrabar = "Ha Ocurrido un Error al Intentar Grabar en:  ";

class GrabacionCompra : public FacturacionCompra {
  protected:
    void SetUp() override {
        FacturacionCompra::SetUp();
        if (IsSkipped()) return;
        seleccion_.marcar(1, "10");
        lineas();
        cuotas("1210");
    }
    bool grabar() {
        return documents::GrabarEnTransaccion(
            s(), [&] { return f().GrabarAltaComprobante() && f().GrabarAuditoria(); });
    }
    std::set<std::string> codigos(const char* sql) {
        std::set<std::string> c;
        db::RecordSet rs = admin->query(sql);
        for (; !rs.eof(); rs.moveNext()) c.insert(os::Trim(rs[0].toText()));
        return c;
    }
    std::int32_t numerador(const char* n) {
        return contar(std::string("SELECT SUN_VALOR FROM IESUCURSALESNUM WHERE SUN_NUMERADOR = '") + n + "'");
    }
    void limpiar() {
        for (const char* t :
             {"FACTURACOMPRACABEZA", "FACTURACOMPRARENGLON", "FACTURAVENTACABEZA", "FACTURAVENTARENGLON",
              "IECTASCTES", "IECTASCTESIM", "IETIPOSENTRETEN", "APLIFACVTAREMITO"})
            admin->execute(std::string("DELETE FROM ") + t);
    }
};
ORV_ON_BOTH_ENGINES(GrabacionCompra);

// The book decides the tables: a sales-book document writes the sales header and lines and the
// "I3337"/"B3895" items; the purchase book always the three purchase items, also at zero; no
// sub-journal the purchase tables and no item. An internal voucher gets its entry number and no
// current account; a settlement ("FP") neither.
TEST_P(GrabacionCompra, WhatEachBookAndKindWrites) {
    struct Caso {
        const char* nombre;
        const char* subdiario;
        const char* codigo;
        bool interna, vencimientos;
        const char *percIva, *percIIBB;
        bool ventas;
        std::set<std::string> items, registro;
        int cuentaCorriente, asiento;
    };
    const Caso casos[] = {
        {"libro de ventas",
         "V",
         "FC",
         false,
         true,
         "30",
         "20",
         true,
         {"I3337", "B3895"},
         {"D3337", "D3895"},
         1,
         501},
        {"libro de compras",
         "C",
         "FC",
         false,
         true,
         "21",
         "0",
         false,
         {"I18", "B4396", "G2784"},
         {"C3337"},
         1,
         501},
        {"sin subdiario", "", "FC", false, true, "21", "0", false, {}, {}, 1, 501},
        {"interno", "C", "FCINT", true, false, "0", "0", false, {}, {}, 0, 501},
        {"liquidacion", "C", "FP", false, false, "0", "0", false, {}, {}, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        limpiar();
        admin->execute("UPDATE IESUCURSALESNUM SET SUN_VALOR = 500");
        s().GLO_SubdiarioIva = c.subdiario;
        s().GLO_CodigoComprobante = c.codigo;
        f().FTXTCodigoComprobante.setText(c.codigo);
        f().FacturaInterna = c.interna;
        f().SCMDVencimientos.setEnabled(c.vencimientos);
        f().FPDSPercIVa.setText(c.percIva);
        f().FPDSPercIIBB.setText(c.percIIBB);
        EXPECT_TRUE(grabar());
        EXPECT_EQ(filas("FACTURAVENTACABEZA"), c.ventas ? 1 : 0);
        EXPECT_EQ(filas("FACTURAVENTARENGLON"), c.ventas ? 1 : 0);
        EXPECT_EQ(filas("FACTURACOMPRACABEZA"), c.ventas ? 0 : 1);
        EXPECT_EQ(filas("FACTURACOMPRARENGLON"), c.ventas ? 0 : 1);
        EXPECT_EQ(codigos("SELECT DIM_CODCOMCONIMPOSITIV FROM IECTASCTESIM"), c.items);
        EXPECT_EQ(codigos("SELECT PRR_CODCOMRETENCION FROM IETIPOSENTRETEN"), c.registro);
        EXPECT_EQ(filas("IECTASCTES"), c.cuentaCorriente);
        EXPECT_EQ(contar(c.ventas ? "SELECT FVE_ASIENTO FROM FACTURAVENTACABEZA"
                                  : "SELECT FCO_ASIENTO FROM FACTURACOMPRACABEZA"),
                  c.asiento);
    }
}

// The supplier's CAI and the line's order key reach the purchase tables as typed.
TEST_P(GrabacionCompra, TheHeaderAndLineColumns) {
    ASSERT_TRUE(grabar());
    db::RecordSet r = admin->query("SELECT * FROM FACTURACOMPRACABEZA");
    EXPECT_EQ(r["FCO_CAI"].toText(), "12345678901234");
    EXPECT_EQ(r["FCO_CONFIS"].toText(), "N");
    EXPECT_EQ(r["FCO_VTOCAI"].toDate().dateOnly().ddmmyyyy(), "30/06/2024");
    EXPECT_EQ(r["FCO_IMPORTETOTAL"].toDoubleOr(0), 1210);
    EXPECT_EQ(r["FCO_NUMEROCOMPROBANTE"].toInt32Or(0), 77);
    db::RecordSet l = admin->query("SELECT * FROM FACTURACOMPRARENGLON");
    EXPECT_EQ(l["RCO_CANTIDAD"].toDoubleOr(0), 10);
    EXPECT_EQ(l["RCO_PRECIOCOMPRA"].toDoubleOr(0), 100);
    EXPECT_EQ(l["RCO_PEDIDONUMERO"].toInt32Or(0), 9);
    EXPECT_EQ(l["RCO_PORCENTAJEIVA"].toDoubleOr(0), 21);
}

// Saving without lines is refused with its message before anything else is checked.
TEST_P(GrabacionCompra, NoLinesIsRefused) {
    f().FSPRFacturaRenglon.setMaxRows(0);
    host_.expectMessage("Falta Ingresar Item correspondiente al Concepto de Facturación", ui::MsgResult::OK);
    EXPECT_FALSE(f().VerificoDatosComprobante());
    EXPECT_EQ(filas("FACTURACOMPRACABEZA"), 0);
}

// A header write that fails leaves nothing and gives the entry number back.
TEST_P(GrabacionCompra, AFailingHeaderLeavesNothing) {
    for (const char* paso : {"ALTA_FACTURACOMPRACABEZA", "ALTA_FACTURACOMPRARENGLON", "ALTA_IECTASCTESIM"}) {
        SCOPED_TRACE(paso);
        prueba::CatalogoConFalla catalogo(paso, 547);
        const db::Catalogue* propio = s().Catalogo;
        s().Catalogo = catalogo.get();
        host_.expectMessage(std::string(kGrabar) + "{?=CALL " + paso, ui::MsgResult::OK);
        EXPECT_FALSE(grabar());
        s().Catalogo = propio;
        EXPECT_EQ(filas("FACTURACOMPRACABEZA") + filas("FACTURACOMPRARENGLON") + filas("IECTASCTES") +
                      filas("IECTASCTESIM") + filas("AUDITORIA"),
                  0);
        EXPECT_EQ(numerador("NUMERADOR_ASIENTOS"), 500);
    }
}

// The lines' internal taxes, after the spread, add up exactly to the total typed: the shares by
// quantity rounded to 2, the last line with internal tax taking the rest, a line without it untouched.
TEST_P(GrabacionCompra, TheInternalTaxesSpreadOverTheLines) {
    ui::Grid& g = f().FSPRFacturaRenglon;
    g.setMaxRows(3);
    for (const auto& [fila, cantidad, interno] :
         {std::tuple{1, "1", "10.00"}, std::tuple{2, "5", "0"}, std::tuple{3, "2", "20.00"}}) {
        g.setText(fila, RenColCantidad, cantidad);
        g.setFormula(fila, RenColImporteImpuestoInterno, "");
        g.setText(fila, RenColImporteImpuestoInterno, interno);
    }
    f().FPDSImpuestosInternos.setText("31.00");
    f().AjustarImpuestosInternos();
    EXPECT_EQ(numero(g, 1, RenColImporteImpuestoInterno), 10.33);
    EXPECT_EQ(numero(g, 2, RenColImporteImpuestoInterno), 0);
    EXPECT_EQ(numero(g, 3, RenColImporteImpuestoInterno), 20.67);
    f().FPDSImpuestosInternos.setText("29.99");
    f().AjustarImpuestosInternos();
    EXPECT_NEAR(numero(g, 1, RenColImporteImpuestoInterno) + numero(g, 3, RenColImporteImpuestoInterno),
                29.99, 1e-9);
}

// The deletion: a voucher whose later documents cannot be ruled out is not touched; an ordinary one
// takes its current account with it; a settlement on behalf of others keeps its current-account rows.
TEST_P(GrabacionCompra, TheDeletionAndItsGates) {
    ASSERT_TRUE(grabar());
    ASSERT_EQ(filas("IECTASCTES"), 1);
    f().LOC_Modo = "B";
    s().GLO_Modo = "B";
    host_.expectMessage("No se puede encontrar el comprobante en IETComprobTCodigo: CA-FC",
                        ui::MsgResult::OK);
    f().SCMDGrabar_Click();
    EXPECT_EQ(filas("FACTURACOMPRACABEZA"), 1);
    for (const bool liquidacion : {true, false}) {
        SCOPED_TRACE(liquidacion);
        limpiar();
        f().LOC_Modo = "A";
        f().FSPRFacturaAplicacion.setText(1, AplColIdentificacion, "0");
        ASSERT_TRUE(grabar());
        // As the stored voucher shows its application row: with the identification it was given.
        f().FSPRFacturaAplicacion.setText(
            1, AplColIdentificacion,
            admin->scalar("SELECT MAX(ARF_IDENTIFICACION) FROM APLIFACVTAREMITO").toText());
        f().LOC_Modo = "B";
        f().FacturaLiquidacionCtaOrden = liquidacion;
        EXPECT_TRUE(documents::GrabarEnTransaccion(s(), [&] { return f().GrabarBajaComprobante(); }));
        EXPECT_EQ(filas("FACTURACOMPRACABEZA"), 0);
        EXPECT_EQ(filas("APLIFACVTAREMITO"), 0);
        EXPECT_EQ(filas("IECTASCTES"), liquidacion ? 1 : 0);
    }
}

// "&Grabar" as the user presses it: a save that fails keeps the form shown with what was typed (number,
// entry and the button usable) and leaves nothing; pressed again it saves, hides and answers True.
TEST_P(GrabacionCompra, AFailedSaveKeepsTheFormAsTyped) {
    documents::EditorVencimientos(s()).FPDSCotizacionDolar.setText("1");
    documents::EditorVencimientos(s()).FPDSImporteAcumulado.setText("1210");
    f().show();
    {
        prueba::CatalogoConFalla catalogo("ALTA_FACTURACOMPRARENGLON", 547);
        const db::Catalogue* propio = s().Catalogo;
        s().Catalogo = catalogo.get();
        host_.expectMessage(std::string(kGrabar) + "{?=CALL ALTA_FACTURACOMPRARENGLON", ui::MsgResult::OK);
        f().SCMDGrabar_Click();
        s().Catalogo = propio;
    }
    EXPECT_TRUE(f().isVisible());
    EXPECT_TRUE(f().SCMDGrabar.enabled());
    EXPECT_FALSE(s().GLO_Respuesta.toBoolOr(true));
    EXPECT_EQ(f().FPLINumeroComprobante.text(), "77");
    EXPECT_EQ(f().LOC_NumeroAsiento, 0);
    EXPECT_EQ(filas("FACTURACOMPRACABEZA") + filas("FACTURACOMPRARENGLON") + filas("IECTASCTES"), 0);
    f().SCMDGrabar_Click();
    EXPECT_FALSE(f().isVisible());
    EXPECT_TRUE(s().GLO_Respuesta.toBoolOr(false));
    EXPECT_EQ(filas("FACTURACOMPRACABEZA"), 1);
    EXPECT_EQ(filas("IECTASCTES"), 1);
}

}  // namespace
