/*
 * Exercises the loading of a voucher code with its number book, the fixed-width movement key, and
 * the checks on posting models and AFIP document types. The fixture stores one code, FC/FCA, with
 * two books for branch 1, letters A and B, and opens a station whose session supplies the date and
 * receives the GLO_ values. The tests then alter those rows through the admin connection and load
 * again through that station. Message boxes are queued on the host before the call that raises
 * them, and a pending count of zero afterwards shows that they appeared.
 */
#include "business/journal/Comprobantes.h"
#include "tests/business/journal/Contabilidad.h"

using namespace asientostest;
using business::DatosComprobante;

namespace {

TEST(ClaveMovimiento, ThirtySixCharactersInTheirFixedPlaces) {
    struct Caso {
        business::ClaveDocumento clave;
        const char* texto;
    };
    // Text is left-aligned and padded with blanks, numbers are filled with zeros: FC, FCA padded
    // to 5, the letter, 0001, 00000123, 02, 004567 and 20210702 make 2+5+1+4+8+2+6+8 = 36. The
    // second case fills the eight-digit number completely and has an empty letter, which must
    // still take up one blank.
    const Caso casos[] = {
        {{"FC", "FCA", "A", 1, 123, 2, 4567, db::DateTime::date(2021, 7, 2)},
         "FCFCA  A0001000001230200456720210702"},
        {{"R", "RC", "", 12, 99999999, 0, 0, db::DateTime::date(2020, 12, 31)},
         "R RC    0012999999990000000020201231"},
    };
    for (const Caso& c : casos) {
        std::string t = business::ClaveMovimiento(c.clave);
        EXPECT_EQ(t, c.texto);
        EXPECT_EQ(t.size(), 36u);
    }
    // The entity code is the 02 and 004567 stretch of the key: two digits, then six.
    EXPECT_EQ(business::CodigoEntidad(casos[0].clave), "02004567");
    EXPECT_FALSE(business::LetraRequiereCAI("A"));
}

class Comprobantes : public BaseContable {
  protected:
    void SetUp() override {
        BaseContable::SetUp();
        // Without an admin connection no rows can be inserted, and e stays null.
        if (!admin) return;
        // TCC_MONEDA is NULL while TCC_MONEDAIMPRESION is 5, so this one row covers both the
        // currency fallback and an explicit currency.
        admin->execute(
            "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_LETRA, tcc_denominacion, "
            "TCC_CANTIDADRENGLONES, "
            "TCC_IMPRIME, TCC_CUENTAFISICA, TCC_DOCCONTABLE, TCC_AFECTACION, TCC_LEYENDA, TCC_CLASEMOV, "
            "TCC_COPIAS, "
            "TCC_REPORTE, TCC_CODIGOCTACTE, TCC_MONEDA, TCC_MONEDAIMPRESION) VALUES "
            "('FC', 'FCA', 'A', 'Factura A', 20, 'S', 'CTA', 'FACVE', 'D', 'Gracias', 1, 2, 'FACTURA', 7, "
            "NULL, 5)");
        // Book A has 1000 - 960 = 40 numbers left, which is under its threshold of 50 and a
        // multiple of its step of 10, so it is due a low-stock warning once marked pre-numbered.
        // Book B has a NULL expiry.
        admin->execute(
            "INSERT INTO IETCOMPROBSUC (TCO_TIPO, TCO_SUCURSAL, TCO_LETRA, TCO_NUMEROINICIO, "
            "TCO_NUMEROFINAL, "
            "TCO_ULTIMAGENERACION, TCO_PRENUMERADO, TCO_TIPOTALONARIO, TCO_DOCCONTABLE, TCO_CODIGOFECHA, "
            "TCO_VENCIMIENTO, TCO_AVISAQUEDAN, TCO_AVISACADA, TCO_CANTIDADEMISION, TCO_ULTIMAEMISION, "
            "TCO_AVISAVENCIM) "
            "VALUES ('FC', 1, 'A', 960, 1000, '2021-07-01', 0, 3, 1, 2, '2021-12-31', 50, 10, 500, "
            "'2021-01-05', "
            "'2021-12-01'), ('FC', 1, 'B', 1, 1000, '2021-07-01', 0, 1, 6, 2, NULL, 0, 0, 0, NULL, NULL)");
        e = estacion("ANA");
    }
    // An empty modo loads a voucher to show it; "A" loads it for a new one, with stricter checks.
    // d.Letra is input as well as output: when blank, it takes the code's letter.
    bool cargar(const std::string& modo, DatosComprobante& d) {
        return business::CargarTalonarioComprobante(*e->s, parametros(), nullptr, modo, "FC", "FCA", 1, d);
    }
    std::unique_ptr<prueba::Estacion> e;
};

TEST_P(Comprobantes, LoadsTheCodeAndItsBook) {
    DatosComprobante d;
    d.Letra = "  ";
    ASSERT_TRUE(cargar("", d));
    EXPECT_EQ(d.Denominacion, "Factura A");
    EXPECT_EQ(d.Letra, "A");  // the code's own letter chose the book
    EXPECT_EQ(d.TipoTalonario, 3);
    EXPECT_EQ(d.DocContableAFIP, 1);
    EXPECT_EQ(d.Reporte, "FACTURA");
    EXPECT_EQ(d.Leyenda.toText(), "Gracias");
    EXPECT_EQ(e->s->GLO_NumeroInicioTalonario, 960);
    EXPECT_EQ(e->s->GLO_CodigoFechaTalonario, 2);
    EXPECT_EQ(e->s->GLO_MonedaComprobante, 2);           // null: the dollar currency
    EXPECT_EQ(e->s->GLO_MonedaImpresionComprobante, 5);  // its own
    // Carries the loaded denomination into the session; the book and currency globals checked
    // above were already set by the loader.
    business::PasarASesion(*e->s, d);
    EXPECT_EQ(e->s->GLO_DenominacionComprobante, "Factura A");

    DatosComprobante b;
    // A letter given by the caller wins over the code's own A and selects book B, whose NULL
    // expiry reaches the session as 01/01/1900.
    b.Letra = "B";
    ASSERT_TRUE(cargar("A", b));
    EXPECT_EQ(b.Letra, "B");
    EXPECT_EQ(e->s->GLO_VencimientoTalonario, db::DateTime::date(1900, 1, 1));
}

TEST_P(Comprobantes, RefusalsOfTheLoader) {
    struct Caso {
        const char* nombre;
        const char* cambio;
        const char* modo;
        bool esperado;
        int cajas;
    };
    // An expiry of 30/07 blocks a new voucher but not the showing of one, whereas a missing expiry
    // on pre-numbered stock is refused even to show. The case expiring today also sets
    // TCO_AVISAQUEDAN to 0, since the 40 numbers left would otherwise raise the low-stock box,
    // which this case does not queue.
    const Caso casos[] = {
        {"class 0 is refused", "UPDATE IETCOMPROBTCODIGO SET TCC_CLASEMOV = 0", "", false, 0},
        {"disabled, new voucher", "UPDATE IETCOMPROBTCODIGO SET TCC_INHABILITADO = 1", "A", false, 0},
        {"disabled, to show", "UPDATE IETCOMPROBTCODIGO SET TCC_INHABILITADO = 1", "", true, 0},
        {"pre-numbered without expiry",
         "UPDATE IETCOMPROBSUC SET TCO_PRENUMERADO = 1, TCO_VENCIMIENTO = NULL", "", false, 1},
        {"expired, new printed voucher",
         "UPDATE IETCOMPROBSUC SET TCO_PRENUMERADO = 1, TCO_VENCIMIENTO = '2021-07-30'", "A", false, 1},
        {"expired, to show", "UPDATE IETCOMPROBSUC SET TCO_PRENUMERADO = 1, TCO_VENCIMIENTO = '2021-07-30'",
         "", true, 0},
        // The stock is usable on its expiry day itself (the session date is 31/07/2021).
        {"expiring today, new printed voucher",
         "UPDATE IETCOMPROBSUC SET TCO_PRENUMERADO = 1, TCO_VENCIMIENTO = '2021-07-31', TCO_AVISAQUEDAN = 0",
         "A", true, 0},
        {"not printed: no warnings",
         "UPDATE IETCOMPROBTCODIGO SET TCC_IMPRIME = 'N'; UPDATE IETCOMPROBSUC SET TCO_PRENUMERADO = 1", "A",
         true, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Puts the rows back first, because the change made by the previous case stays in the
        // database. The reset leaves the books not pre-numbered, so the cases about expiry switch
        // that on themselves.
        admin->executeScript(
            "UPDATE IETCOMPROBTCODIGO SET TCC_CLASEMOV = 1, TCC_INHABILITADO = NULL, TCC_IMPRIME = 'S'; "
            "UPDATE IETCOMPROBSUC SET TCO_PRENUMERADO = 0, TCO_VENCIMIENTO = '2021-12-31', "
            "TCO_AVISAQUEDAN = 50");
        // Run as a script because the last case holds two statements, one for each table.
        admin->executeScript(c.cambio);
        for (int i = 0; i < c.cajas; ++i)
            e->host.expectMessage(ui::MsgIcon::Critical,
                                  "El preimpreso ha vencido, no se puede utilizar..!!!", ui::MsgResult::OK,
                                  "Atención");
        DatosComprobante d;
        EXPECT_EQ(cargar(c.modo, d), c.esperado);
        // The disabled code is refused before anything is written; the others after the code's columns.
        EXPECT_EQ(d.Denominacion, std::string(c.nombre) == "disabled, new voucher" ? "" : "Factura A");
        EXPECT_EQ(e->host.pendingAnswers(), 0u);
    }
}

TEST_P(Comprobantes, LowStockWarningEveryStepUpToTheThreshold) {
    admin->execute("UPDATE IETCOMPROBSUC SET TCO_PRENUMERADO = 1, TCO_AVISAVENCIM = '2021-12-01'");
    struct Caso {
        int inicio, cada;
        bool aviso;
    };
    // The final number is 1000. Starting at 960 leaves 40, a multiple of 10, and warns; 955 leaves
    // 45, which is not a multiple and stays quiet; a step of 0 warns at 45 all the same; 940
    // leaves 60, a multiple of 10 but over the threshold of 50.
    for (Caso c : {Caso{960, 10, true}, Caso{955, 10, false}, Caso{955, 0, true}, Caso{940, 10, false}}) {
        admin->execute("UPDATE IETCOMPROBSUC SET TCO_NUMEROINICIO = ?, TCO_AVISACADA = ?",
                       {db::Value(std::int32_t{c.inicio}), db::Value(std::int32_t{c.cada})});
        if (c.aviso)
            e->host.expectMessage(ui::MsgIcon::Exclamation,
                                  "Solo quedan " + std::to_string(1000 - c.inicio) +
                                      " comprobantes físicos,\rde los 500 adquiridos el 05/01/2021",
                                  ui::MsgResult::OK, "Atención");
        DatosComprobante d;
        EXPECT_TRUE(cargar("A", d));
        EXPECT_TRUE(d.Prenumerado);
        EXPECT_EQ(e->host.pendingAnswers(), 0u) << c.inicio << " " << c.cada;
    }
}

TEST_P(Comprobantes, PrePrintedFormSuffixOfTheReport) {
    // NULL keeps the report name as it is. Any other suffix is trimmed and added with an
    // underscore and .RPT, so two blanks give FACTURA_.RPT and do not count as having no suffix.
    for (auto [sufijo, reporte] : {std::pair{"'LASER'", "FACTURA_LASER.RPT"},
                                   std::pair{"'  '", "FACTURA_.RPT"}, std::pair{"NULL", "FACTURA"}}) {
        admin->execute(std::string("UPDATE IETCOMPROBSUC SET TCO_FORPREIMPRESO = ") + sufijo);
        DatosComprobante d;
        ASSERT_TRUE(cargar("", d));
        EXPECT_EQ(d.Reporte, reporte);
    }
    DatosComprobante t;
    ASSERT_TRUE(business::CargarTipoComprobante(*e->s, "FC", "FCA", t));
    EXPECT_EQ(t.Reporte, "FACTURA");
    EXPECT_EQ(business::ObtenerClaseMovComprobante(*e->s, "FC", "FCA"), 1);
    // An unknown code answers class 0, the same class that the loader refuses.
    EXPECT_EQ(business::ObtenerClaseMovComprobante(*e->s, "FC", "NOEXI"), 0);
}

TEST_P(Comprobantes, AfipVoucherTypesAndModelChecks) {
    EXPECT_FALSE(business::VerificarDocContableAFIP(*e->s, "XX", 1));
    admin->execute("UPDATE IETCOMPROBSUC SET TCO_DOCCONTABLE = 991 WHERE TCO_LETRA = 'A'");
    // With book B gone, the answers below depend on the TCO_DOCCONTABLE of a single book.
    admin->execute("DELETE FROM IETCOMPROBSUC WHERE TCO_LETRA = 'B'");
    EXPECT_TRUE(business::VerificarDocContableAFIP(*e->s, "FC", 1));
    admin->execute("UPDATE IETCOMPROBSUC SET TCO_DOCCONTABLE = 11");
    EXPECT_FALSE(business::VerificarDocContableAFIP(*e->s, "FC", 1));

    cargarModelos(*admin);
    admin->execute("UPDATE IECTBDOCCONTABLES SET CTD_SUBDIARIOIVA = 'V' WHERE CTD_DOCCONTABLE = 'FACVE'");
    // Starts as "x" so that finding "V" proves the call wrote CTD_SUBDIARIOIVA into it.
    std::string iva = "x";
    EXPECT_TRUE(business::VerificarModeloAsiento(*e->s, 1, "FACVE", iva, ""));
    EXPECT_EQ(iva, "V");
    EXPECT_FALSE(business::VerificarModeloAsiento(*e->s, 1, "NOEXI", iva, "C"));  // silent
    e->host.expectMessage(ui::MsgIcon::Exclamation, "Modelo Asiento Contable Inexistente", ui::MsgResult::OK,
                          "Atención");
    EXPECT_FALSE(business::VerificarModeloAsiento(*e->s, 1, "NOEXI", iva, ""));
    e->host.expectMessage(ui::MsgIcon::Exclamation, "Comprobante sin Modelo Asiento Contable Asociado",
                          ui::MsgResult::OK, "Atención");
    // The last argument "C" silences the box for a model that does not exist, but not this one for
    // a blank model.
    EXPECT_FALSE(business::VerificarModeloAsiento(*e->s, 1, " ", iva, "C"));
    // Once the code names no model, an empty one is accepted without a box.
    admin->execute("UPDATE IETCOMPROBTCODIGO SET TCC_DOCCONTABLE = NULL");
    EXPECT_TRUE(business::VerificarModeloAsiento(*e->s, 1, "", iva, ""));
    EXPECT_FALSE(business::ExisteComprobanteCAFC(*e->s));
    EXPECT_EQ(e->host.pendingAnswers(), 0u);
}

ORV_ON_BOTH_ENGINES(Comprobantes);

}  // namespace
