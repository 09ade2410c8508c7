// The sales voucher's whole save as the button runs it, on the company database: the add with its
// audit row in one transaction, a line writer failing half way rolling everything back while the
// form keeps what was typed, the deletion of what the add wrote, and the unhooking that removes
// nothing.
#include "tests/vouchers/sales_invoicing/GrabacionFacturacion.h"

namespace {

using namespace facturacion;
using namespace retenciones;
using namespace vouchers;

// The company's procedures with the line writer answering an error on its `n`-th call.
class CatalogoTercerRenglon {
  public:
    explicit CatalogoTercerRenglon(int n) {
        for (const std::string& nombre : db::Catalogue::global().names()) {
            db::Procedure p = *db::Catalogue::global().find(nombre);
            if (nombre == "ALTA_FACTURAVENTARENGLON") {
                auto original = p.body;
                p.body = [original, n, llamadas = std::make_shared<int>(0)](db::ProcedureCall& c) {
                    if (++*llamadas == n)
                        c.setReturn(db::Value(547));
                    else
                        original(c);
                };
            }
            catalogo_.add(std::move(p));
        }
    }
    const db::Catalogue* get() const { return &catalogo_; }

  private:
    db::Catalogue catalogo_;
};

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
    CatalogoTercerRenglon catalogo(3);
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
