#include "Prueba.h"
#include "reports/ConfiguracionReporte.h"

namespace rtest {
namespace {

using reports::CargarConfiguracionReporte;

constexpr int kNulo = -1000;

struct CasoConfiguracion {
    const char* nombre;
    const char* puertoBat;  // nullptr: no REPORTESBAT row
    bool filaPC;            // a REPORTES row for CAJA1
    const char* puertoPC;   // nullptr: null column
    int copias, margen;     // kNulo: null column
    const char* puerto;     // expected
    int copiasEsperadas, margenEsperado;
};

class ConfiguracionReporteTest : public ReportesTest {};

TEST_P(ConfiguracionReporteTest, DefaultsThenReportPortThenTheWorkstationsSettings) {
    const CasoConfiguracion casos[] = {
        {"SinFilaDelReporte", nullptr, true, "LPT3", 4, 20, "lpt1", 1, 0},
        {"SinFilaDelPuesto", "LPT2", false, nullptr, kNulo, kNulo, "LPT2", 1, 0},
        {"PuertoNuloConservaElDelReporte", "LPT2", true, nullptr, 2, 15, "LPT2", 2, 15},
        {"PuestoReemplazaTodo", "LPT2", true, "LPT3", 3, -20, "LPT3", 3, -20},
        {"ColumnasNulasNoCambian", "LPT2", true, "P", kNulo, kNulo, "P", 1, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        cn().begin();
        if (c.puertoBat)
            cn().execute("INSERT INTO REPORTESBAT (REB_REPORTE, REB_PUERTO) VALUES ('FACT', ?)",
                         {c.puertoBat});
        auto nulo = [](int v) { return v == kNulo ? db::Value() : db::Value(std::int16_t(v)); };
        if (c.filaPC)
            cn().execute(
                "INSERT INTO REPORTES (REP_PC, REP_REPORTE, REP_PUERTO, REP_COPIAS, REP_MARGENTOP) "
                "VALUES ('CAJA1', 'FACT', ?, ?, ?)",
                {c.puertoPC ? db::Value(c.puertoPC) : db::Value(), nulo(c.copias), nulo(c.margen)});
        // Another workstation's row never counts.
        cn().execute(
            "INSERT INTO REPORTES (REP_PC, REP_REPORTE, REP_PUERTO, REP_COPIAS) VALUES ('CAJA2', 'FACT', "
            "'X', 9)");
        r().GLO_ConfigReporte.Puerto = "sucio";
        CargarConfiguracionReporte(r(), "FACT");
        EXPECT_EQ(r().GLO_ConfigReporte.Puerto, c.puerto);
        EXPECT_EQ(r().GLO_ConfigReporte.Copias, c.copiasEsperadas);
        EXPECT_EQ(r().GLO_ConfigReporte.MargenSuperior, c.margenEsperado);
        EXPECT_EQ(reports::PrevisualizaEnLugarDeImprimir(r().GLO_ConfigReporte),
                  std::string(c.puerto) == "P");
        cn().rollback();
    }
}

TEST_P(ConfiguracionReporteTest, LaserMarginsOrZero) {
    cn().execute("INSERT INTO REPORTESLASER VALUES ('Factura.rpt', 'A4', 12, 7)");
    std::int32_t top = -1, left = -1;
    reports::ObtenerMargenesLaser(r(), "Factura.rpt", "A4", top, left);
    EXPECT_EQ(top, 12);
    EXPECT_EQ(left, 7);
    reports::ObtenerMargenesLaser(r(), "Factura.rpt", "A5", top, left);
    EXPECT_EQ(top, 0);
    EXPECT_EQ(left, 0);
}

// A voucher form that counts its prints.
struct Formulario : reports::DocumentoImprimible {
    int impresiones = 0;
    // Set: the print job fails as with no printer (the viewer has told the user why).
    reports::Reportes* fallaEn = nullptr;
    void Imprimir() override {
        ++impresiones;
        if (fallaEn) fallaEn->ImpresionFallida = true;
    }
};

class NumeracionTest : public ReportesTest {
  protected:
    // The voucher book is a stand-in with the columns the numbering reads; the vouchers area that
    // makes the real table is left out, and the current accounts, the withholdings, the banks, the
    // voucher-code settings, the voucher books and the cash-flow settings that add columns to it (and the
    // account sub-records, which complete the banks' table of an account's bank accounts; the
    // current-account closing, which completes the withholdings' closings table; the freight statement, which
    // indexes the current accounts' freight columns; the articles' GTINs, which complete the remittance
    // lines; the voucher books' and sellers' columns; the own-farm distribution's item columns; the
    // exchange-difference application's index of the sales headers and lines).
    prueba::Esquema esquema() const override {
        return prueba::Esquema::Sin(
            {"comprobantes",        "ctacte",          "retenciones",          "bancos",
             "codigos_cajas",       "talonarios",      "analisis_contratos",   "cuentas_subregistros",
             "cierre_ctasctes",     "resumen_fletes",  "articulos_gtin",       "talonarios_vendedores",
             "codigos_comprobante", "ajustes_ventas",  "reimpresion",          "reimpresion_granos",
             "ep1_presupuesto",     "distribucion_ep", "aplicacion_difcambio", "diferencias_cambio"});
    }
    void SetUp() override {
        ReportesTest::SetUp();
        if (IsSkipped()) return;
        cn().execute(
            "CREATE TABLE IETCOMPROBSUC (TCO_TIPO VARCHAR(4), TCO_SUCURSAL SMALLINT, TCO_NUMEROIMPRESO "
            "INTEGER)");
        cn().execute("INSERT INTO IETCOMPROBSUC VALUES ('FC', 3, 120)");
        s().GLO_DenominacionComprobante = "  Factura A  ";
    }
    void imprimir(std::int32_t numero, bool reimpresion) {
        reports::ImprimirComprobanteNumerado(r(), form, true, false, 3, numero, "A", "FC", "FA", 1, 100,
                                             db::DateTime::date(2026, 12, 21), reimpresion);
    }
    int libro() { return cn().scalar("SELECT TCO_NUMEROIMPRESO FROM IETCOMPROBSUC").toInt32(); }
    Formulario form;
};

TEST_P(NumeracionTest, NextNumberPrintsAndMovesTheBookOn) {
    host_.expectMessage("Se va a imprimir: Factura A Nº 121.\rDesea continuar...?", ui::MsgResult::Yes,
                        "Atención");
    host_.expectMessage("Se ha impreso correctamente...?", ui::MsgResult::Yes, "Atención");
    imprimir(121, false);
    EXPECT_EQ(form.impresiones, 1);
    EXPECT_EQ(libro(), 121);
}

TEST_P(NumeracionTest, AGapInTheNumbersPrintsNothing) {
    host_.expectMessage(
        "Falta imprimir numeros anteriores al actual.\rImprímalos antes de imprimir este comprobante.",
        ui::MsgResult::OK, "Atención");
    imprimir(123, false);
    EXPECT_EQ(form.impresiones, 0);
    EXPECT_EQ(libro(), 120);
}

TEST_P(NumeracionTest, AReprintLeavesTheBookAlone) {
    host_.answer(ui::MsgResult::Yes);
    host_.answer(ui::MsgResult::Yes);
    imprimir(110, true);
    EXPECT_EQ(form.impresiones, 1);
    EXPECT_EQ(libro(), 120);
}

TEST_P(NumeracionTest, NotPrintedWellAsksAndPrintsAgain) {
    for (auto a : {ui::MsgResult::Yes, ui::MsgResult::No, ui::MsgResult::Yes, ui::MsgResult::Yes})
        host_.answer(a);
    imprimir(121, false);
    EXPECT_EQ(form.impresiones, 2);
    EXPECT_EQ(libro(), 121);
}

// Nothing came out: asking whether it printed well would only loop; the book stays where it was.
TEST_P(NumeracionTest, AFailedPrintAsksNothingMoreAndLeavesTheBook) {
    form.fallaEn = &r();
    host_.expectMessage("Se va a imprimir: Factura A Nº 121.\rDesea continuar...?", ui::MsgResult::Yes,
                        "Atención");
    imprimir(121, false);
    EXPECT_EQ(form.impresiones, 1);
    EXPECT_EQ(host_.messages().size(), 1u);
    EXPECT_FALSE(s().GLO_Respuesta.toBool());
    EXPECT_EQ(libro(), 120);
}

TEST_P(NumeracionTest, NoToTheFirstQuestionPrintsAndRecordsNothing) {
    host_.answer(ui::MsgResult::No);
    imprimir(121, false);
    EXPECT_EQ(form.impresiones, 0);
    EXPECT_EQ(libro(), 120);
}

TEST_P(NumeracionTest, AnUnreadableBookRefusesToPrint) {
    cn().execute("DROP TABLE IETCOMPROBSUC");
    host_.expectMessage("No se puede leer el último número impreso", ui::MsgResult::OK);
    imprimir(121, false);
    EXPECT_EQ(form.impresiones, 0);
}

ORV_ON_BOTH_ENGINES(ConfiguracionReporteTest);
ORV_ON_BOTH_ENGINES(NumeracionTest);

}  // namespace
}  // namespace rtest
