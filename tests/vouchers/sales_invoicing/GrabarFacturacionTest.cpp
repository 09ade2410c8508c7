// The sales voucher's whole save as the button runs it, on the company database: the add with its
// audit row in one transaction, a line writer failing half way rolling everything back while the
// form keeps what was typed, the deletion of what the add wrote, and the unhooking that removes
// nothing.
#include "tests/support/CatalogoConFalla.h"
#include "tests/support/Scratch.h"
#include "tests/vouchers/sales_invoicing/GrabacionFacturacion.h"
#include "vouchers/sales_invoicing/posting/GrabarFacturaVenta.h"

#include <optional>

namespace {

using namespace facturacion;
using namespace retenciones;
using namespace vouchers;

class GrabarFacturacion : public GrabacionFacturacion {
  protected:
    void SetUp() override {
        GrabacionFacturacion::SetUp();
        if (IsSkipped()) return;
        f().FTXTComprobante.setText("Factura");
        f().FTXTLetracomprobante.setText("A");
        f().FPLISucursal.setText("1");
    }
    std::int32_t auditoria(const char* operacion) {
        return contar(std::string("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_OPERACION = '") + operacion +
                      "'");
    }
    std::int32_t comprobante() {
        return filas("FACTURAVENTACABEZA") + filas("FACTURAVENTARENGLON") + filas("IECTASCTES");
    }
};

ORV_ON_BOTH_ENGINES(GrabarFacturacion);

// The third line's writer fails: no header, line, account movement, entry or audit row remains, the
// answer is False, the box names the writer and the form still holds its lines and typed number.
TEST_P(GrabarFacturacion, AFailingLineWriterRollsTheWholeSaveBack) {
    renglones(3);
    prueba::CatalogoConFallaEn catalogo("ALTA_FACTURAVENTARENGLON", 3, 547);
    const db::Catalogue* propio = s().Catalogo;
    s().Catalogo = catalogo.get();
    host_.expectMessage(std::string(kGrabar) + "{?=CALL ALTA_FACTURAVENTARENGLON", ui::MsgResult::OK);
    s().GLO_Respuesta = db::Value(true);
    EXPECT_FALSE(f().GrabarComprobante());
    s().Catalogo = propio;
    EXPECT_FALSE(s().GLO_Respuesta.toBoolOr(true));
    EXPECT_EQ(comprobante() + filas("IECTASCTESIM") + filas("RETENCIONESMENSUALES") + filas("AUDITORIA") +
                  filas("APLIFACVTAREMITO"),
              0);
    EXPECT_EQ(libro("DA"), 41);
    EXPECT_EQ(numerador("NUMERADOR_ASIENTOS"), 500);
    EXPECT_EQ(f().FSPRFacturaRenglon.maxRows(), 3);
    EXPECT_EQ(f().FPLINumeroComprobante.value(), "7");
}

// The book's number drawn inside the save travels in the session's key and reaches the number field
// only once the save has committed: while the save runs (and after a rollback) the field shows what
// was typed.
TEST_P(GrabarFacturacion, TheDrawnNumberReachesTheNumberFieldOnlyOnceCommitted) {
    s().GLO_DocContable = " ";
    {
        data::TransaccionGrabacion grabacion(s());
        ASSERT_TRUE(f().GrabarAltaCabeza());
        EXPECT_EQ(s().GLO_NumeroComprobante, 42);
        EXPECT_EQ(f().FPLINumeroComprobante.value(), "7");
    }
    EXPECT_EQ(f().FPLINumeroComprobante.value(), "7");
    ASSERT_TRUE(f().GrabarComprobante());
    EXPECT_EQ(f().FPLINumeroComprobante.value(), "42");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM FACTURAVENTACABEZA WHERE FVE_NUMEROCOMPROBANTE = 42"), 1);
}

// The deletion from its record, with no form: a line whose order predates the application rows gives
// its quantity back to the order line; that call refused, the save error box names it once and
// nothing is deleted or audited.
TEST_P(GrabarFacturacion, FromARecordARefusedOrderLinkStopsTheDeletionWithOneBox) {
    s().GLO_DocContable = " ";
    ASSERT_TRUE(f().GrabarComprobante());
    const std::int32_t escritas = comprobante();
    ASSERT_GT(escritas, 0);
    namespace si = vouchers::sales_invoicing;
    si::FacturaVentaAGrabar r;
    r.modo = "B";
    r.clave = {"DA", "FV", "A", 1, 42, 1, 100, kFecha};
    r.nombre = "Cuenta 100";
    r.denominacion = "Factura";
    si::RenglonFacturaVentaAGrabar l;
    l.pedidoTipo = "PE";
    l.pedidoCodigo = "PED";
    l.pedidoLetra = "A";
    l.pedidoSucursal = 1;
    l.pedidoNumero = 90;
    l.pedidoRenglon = 1;
    l.fechaPedido = "01/03/2024";
    l.fechaImplementacion = "01/04/2024";
    l.cantidad = 2;
    r.renglones = {l};
    prueba::CatalogoConFallaEn catalogo("MODI_FACTURAPEDIDO", 1, 547);
    const db::Catalogue* propio = s().Catalogo;
    s().Catalogo = catalogo.get();
    host_.expectMessage(std::string(kGrabar) + "{?=CALL MODI_FACTURAPEDIDO", ui::MsgResult::OK);
    si::NumerosFacturaVenta n;
    EXPECT_FALSE(si::GrabarFacturaVenta(s(), r, n));
    s().Catalogo = propio;
    EXPECT_EQ(host_.pendingAnswers(), 0u);
    EXPECT_EQ(comprobante(), escritas);
    EXPECT_EQ(auditoria("B"), 0);
}

// The add commits with its standard audit row; the deletion then removes what it wrote and audits
// "B"; the unhooking removes nothing and audits "M".
TEST_P(GrabarFacturacion, AddThenDeleteOrOnlyUnhook) {
    for (bool soloDesenganchar : {false, true}) {
        SCOPED_TRACE(soloDesenganchar ? "unhook" : "delete");
        f_ = formulario(s(), "7");
        renglones(2);
        f().FTXTComprobante.setText("Factura");
        f().FTXTLetracomprobante.setText("A");
        f().FPLISucursal.setText("1");
        if (soloDesenganchar) codigo("DA", "FV", "Factura", 1, "DIFCAMBIO");
        clave(s(), "DA", "FV", 7);
        // No accounting document: the entries are the entry tests' matter.
        s().GLO_DocContable = " ";
        s().GLO_Respuesta = db::Value(false);
        ASSERT_TRUE(f().GrabarComprobante());
        EXPECT_TRUE(s().GLO_Respuesta.toBoolOr(false));
        EXPECT_EQ(auditoria("A"), 1);
        EXPECT_EQ(admin->scalar("SELECT AUD_INFORMACION FROM AUDITORIA").toText(),
                  "FV A 0001-00000042 (01-000100) Cuenta 100");
        const std::int32_t escritas = comprobante();
        ASSERT_GT(escritas, 0);
        f().LOC_Modo = "B";
        f().LOC_SoloDesenganchar = soloDesenganchar;
        ASSERT_TRUE(f().GrabarComprobante());
        EXPECT_EQ(comprobante(), soloDesenganchar ? escritas : 0);
        EXPECT_EQ(auditoria(soloDesenganchar ? "M" : "B"), 1);
        for (const char* t : {"FACTURAVENTACABEZA", "FACTURAVENTARENGLON", "IECTASCTES", "AUDITORIA"})
            admin->execute(std::string("DELETE FROM ") + t);
        admin->execute("UPDATE IETCOMPROBSUC SET TCO_NUMEROINICIO = 41");
    }
}

}  // namespace

// A voucher with a later application is not deleted from the button: nothing changes and the opener
// reads False, not the True it held; without it the same click deletes and answers True.
TEST_P(GrabarFacturacion, ALaterApplicationRefusesTheDeletion) {
    codigo("DA", "FV", "Factura", 1);
    s().GLO_DocContable = " ";
    ASSERT_TRUE(f().GrabarComprobante());
    const std::int32_t escritas = comprobante();
    prueba::fila(*admin, "APLIFACVTAREMITO",
                 {{"ARF_IDENTIFICACION", Value(1)},
                  {"ARF_FACTURATIPO", Value("DA")},
                  {"ARF_FACTURACODIGO", Value("FV")},
                  {"ARF_FACTURALETRA", Value("A")},
                  {"ARF_FACTURASUCURSAL", Value(i16(1))},
                  {"ARF_FACTURANUMERO", Value(42)},
                  {"ARF_FACTURAFECHA", Value(kFecha)},
                  {"ARF_CODIGOUEN", Value(i16(1))},
                  {"ARF_CODIGOMAE", Value(100)},
                  {"ARF_REMITOTIPO", Value("PE")},
                  {"ARF_REMITOCODIGO", Value("PED")}});
    f().LOC_Modo = "B";
    s().GLO_Respuesta = db::Value(true);
    host_.expectMessage("Está seguro que desea borrar el comprobante..?", ui::MsgResult::Yes, "Atención");
    host_.expectMessage("El comprobante que desea dar de baja, posee aplicado", ui::MsgResult::OK);
    f().SCMDGrabar_Click();
    EXPECT_FALSE(s().GLO_Respuesta.toBoolOr(true));
    EXPECT_EQ(comprobante(), escritas);
    EXPECT_TRUE(f().SCMDGrabar.enabled());

    admin->execute("DELETE FROM APLIFACVTAREMITO");
    host_.expectMessage("Está seguro que desea borrar el comprobante..?", ui::MsgResult::Yes, "Atención");
    f().SCMDGrabar_Click();
    EXPECT_TRUE(s().GLO_Respuesta.toBoolOr(false));
    EXPECT_EQ(comprobante(), 0);
    EXPECT_EQ(s().GLO_Modo, "B");
}

// The date-change row only when the book follows the server's date and the voucher is dated
// otherwise; the standard row always.
TEST_P(GrabarFacturacion, TheAuditRowsOfTheAdd) {
    struct Caso {
        const char* nombre;
        bool sigueServidor;
        db::DateTime fechaLibro;
        int filasAuditoria;
    };
    s().GLO_DocContable = " ";
    s().GLO_CodigoFechaTalonario = 0;
    f().FPDTFecha.setTag(" gerente ");
    for (const Caso& c : {Caso{"another date", true, db::DateTime::date(2024, 3, 6), 2},
                          Caso{"the same date", true, kFecha, 1},
                          Caso{"a book of its own dates", false, db::DateTime::date(2024, 3, 6), 1}}) {
        SCOPED_TRACE(c.nombre);
        s().GLO_Fechas = {{db::Value(c.fechaLibro), db::Value(c.sigueServidor)}};
        clave(s(), "DA", "FV", 7);
        f().FPLINumeroComprobante.setText("7");
        ASSERT_TRUE(f().GrabarComprobante());
        EXPECT_EQ(filas("AUDITORIA"), c.filasAuditoria);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_INFORMACION = 'gerente autorizó cambio "
                         "fecha en FV A 1-42' AND AUD_OPERACION = 'A' AND AUD_ASIENTO = 0"),
                  c.filasAuditoria - 1);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_INFORMACION = 'FV A 0001-00000042 "
                         "(01-000100) Cuenta 100' AND AUD_TABLA = 'Factura'"),
                  1);
        for (const char* t : {"FACTURAVENTACABEZA", "FACTURAVENTARENGLON", "IECTASCTES", "AUDITORIA"})
            admin->execute(std::string("DELETE FROM ") + t);
        admin->execute("UPDATE IETCOMPROBSUC SET TCO_NUMEROINICIO = 41");
    }
}

namespace {

using namespace facturacion;

// The stored voucher's mode switched to the deletion, or to the unhooking only.
void borrar(F& f, bool soloDesenganchar) {
    f.LOC_Modo = "B";
    f.LOC_SoloDesenganchar = soloDesenganchar;
}

// A freight settlement lets go of the freight vouchers its lines settle: each line's order letter
// becomes "*", the voucher and its account movement stay, the audit row says "M"; a second unhooking
// finds nothing left and is refused, changing nothing.
TEST_P(GrabarFacturacion, UnhookingAFreightSettlementLetsGoOfItsVouchers) {
    s().GLO_DocContable = " ";
    codigo("DA", "FV", "Liquidación de Fletes", 1, "FACTURAVENTACABEZA");
    ASSERT_TRUE(f().GrabarComprobante());
    const std::int32_t movimientos = filas("IECTASCTES");
    borrar(f(), true);
    ASSERT_TRUE(f().GrabarComprobante());
    EXPECT_EQ(filas("FACTURAVENTACABEZA"), 1);
    EXPECT_EQ(filas("FACTURAVENTARENGLON"), 2);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM FACTURAVENTARENGLON WHERE RVE_PEDIDOLETRA = '*'"), 2);
    EXPECT_EQ(filas("IECTASCTES"), movimientos);
    EXPECT_EQ(auditoria("M"), 1);

    host_.expectMessage(kGrabar, ui::MsgResult::OK);
    borrar(f(), true);
    EXPECT_FALSE(f().GrabarComprobante());
    EXPECT_FALSE(s().GLO_Respuesta.toBoolOr(true));
    EXPECT_EQ(auditoria("M"), 1);
    EXPECT_EQ(host_.pendingAnswers(), 0u);
}

// A remito's deletion removes its header, every line and its applications (side "R"), keeps nothing
// of it and audits "B"; a remito that is not there any more is refused and the save rolls back.
TEST_P(GrabarFacturacion, ARemitoDeletionRemovesItsHeaderLinesAndApplications) {
    s().GLO_DocContable = " ";
    codigo("RA", "RP", "Remito", 9);
    clave(s(), "RA", "RP", 7);
    s().GLO_ClaseMovimiento = 9;
    f_ = formulario(s(), "7");
    f().FTXTComprobante.setText("Remito");
    f().FTXTLetracomprobante.setText("A");
    f().FPLISucursal.setText("1");
    renglones(3);
    ASSERT_TRUE(f().GrabarComprobante());
    const auto remito = [&] { return filas("REMITOSCABEZA") + filas("REMITOSRENGLON"); };
    ASSERT_EQ(remito(), 4);
    prueba::fila(*admin, "APLIFACVTAREMITO",
                 {{"ARF_IDENTIFICACION", Value(9)},
                  {"TRA_IDENTIFICACION", Value(9)},
                  {"ARF_CODIGOUEN", Value(i16(1))},
                  {"ARF_CODIGOMAE", Value(100)},
                  {"ARF_REMITOTIPO", Value("RA")},
                  {"ARF_REMITOCODIGO", Value("RP")},
                  {"ARF_REMITOLETRA", Value("A")}});
    ui::Grid& a = f().FSPRFacturaAplicacion;
    a.setMaxCols(AplColumnas);
    a.setMaxRows(1);
    a.setValue(1, AplColIdentificacion, "9");
    borrar(f(), false);
    ASSERT_TRUE(f().GrabarComprobante());
    EXPECT_EQ(remito(), 0);
    EXPECT_EQ(filas("APLIFACVTAREMITO"), 0);
    EXPECT_EQ(auditoria("B"), 1);

    host_.expectMessage(kGrabar, ui::MsgResult::OK);
    a.setMaxRows(0);
    borrar(f(), false);
    EXPECT_FALSE(f().GrabarComprobante());
    EXPECT_EQ(auditoria("B"), 1);
    EXPECT_EQ(host_.pendingAnswers(), 0u);
}

// The freight voucher after a remito from a weighing with freight: "P" asks and only Yes prints, "S"
// prints without asking, "N" and a weighing without freight do nothing. The print shows as the
// report's notice that the voucher (not written here) has no rows.
TEST_P(GrabarFacturacion, TheFreightVoucherQuestion) {
    reports::Reportes r(s());
    r.CarpetaSalida = prueba::scratchFolder("vale-flete-factura");
    f().Reportes = &r;
    f().RemitirDesdePesadas = true;
    struct Caso {
        const char* nombre;
        const char* opcion;
        bool flete;
        std::optional<ui::MsgResult> respuesta;
        bool imprime;
    } casos[] = {
        {"asks, No", "P", true, ui::MsgResult::No, false}, {"asks, Yes", "P", true, ui::MsgResult::Yes, true},
        {"prints", "S", true, std::nullopt, true},         {"never", "N", true, std::nullopt, false},
        {"no freight", "S", false, std::nullopt, false},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        s().GLO_ImprimeValeFlete = k.opcion;
        f().LOC_RsPesada = db::RecordSet({{"PES_FLETE", db::Type::Bool}}, {{Value(k.flete)}});
        if (k.respuesta)
            host_.expectMessage(ui::MsgIcon::Exclamation, "¿ Desea Imprimir el Vale de Flete ?", *k.respuesta,
                                "Advertencia");
        if (k.imprime) host_.expectMessage("No hay datos para listar...", ui::MsgResult::OK);
        const std::size_t antes = host_.messages().size();
        f().ImprimirValeFleteFactura();
        EXPECT_EQ(host_.pendingAnswers(), 0u);
        EXPECT_EQ(host_.messages().size() - antes, (k.respuesta ? 1u : 0u) + (k.imprime ? 1u : 0u));
    }
}

}  // namespace
