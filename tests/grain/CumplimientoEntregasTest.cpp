// The delivery-compliance listing: the coefficient of a remito line against its order line, and the
// work table that each workstation's run replaces for itself.
#include "grain/library/CumplimientoEntregas.h"
#include "reports/Reportes.h"
#include "tests/support/Empresa.h"
#include "tests/support/Scratch.h"

#include <gtest/gtest.h>

namespace {

using db::Value;

// Every date in these tests falls in March 2024, so a case is written with day numbers alone.
db::DateTime marzo(int dia) {
    return db::DateTime::date(2024, 3, dia);
}

// The expected values agree with dividing the promised term by the days between promise and
// remito. Promised in 10 days and delivered 5 days early gives 10 / 5 = 2, and 5 days late gives
// 10 / -5 = -2.
TEST(CumplimientoEntregas, TheCoefficient) {
    // The remaining cases are the ones that division cannot answer. Delivery on the promised day
    // has no difference to divide by and gives 1. An order promised for its own day has a term of
    // 0: 3 days late gives 3, while on time or early gives 1. A promise dated before the order (5
    // and 3) gives 1 whatever the remito's day.
    struct Caso {
        int pedido, prevista, remito;
        double coeficiente;
    } casos[] = {{1, 11, 6, 2}, {1, 11, 16, -2}, {1, 11, 11, 1}, {1, 1, 4, 3},
                 {1, 1, 1, 1},  {2, 2, 1, 1},    {5, 3, 9, 1},   {5, 3, 1, 1}};
    for (const Caso& c : casos)
        EXPECT_DOUBLE_EQ(grain::CoeficienteCumplimiento(marzo(c.pedido), marzo(c.prevista), marzo(c.remito)),
                         c.coeficiente)
            << c.pedido << " " << c.prevista << " " << c.remito;
}

// Rows are seeded through admin, while the listing is generated through a station's session. The
// two stations let a test see whether one run touches the other's rows.
class ListadoCumplimiento : public prueba::EmpresaTest {
  protected:
    void SetUp() override {
        EmpresaTest::SetUp();
        // A skip raised in the base SetUp ends that function alone, so this one has to stop by
        // itself before it uses a connection that may not be there.
        if (IsSkipped()) return;
        ana = estacion("ANA", "PC-ANA");
        beto = estacion("BETO", "PC-BETO");
        // The subsystem is set before any run because the listing's rows are later counted by
        // LST_SUBSISTEMA = 'Ventas'.
        for (auto* e : {ana.get(), beto.get()}) (**e).GLO_Subsistema = "Ventas";
        // Order NV 1-7 line 1 of 1 March promised for the 11th; remitos on the 6th, 16th and 11th.
        prueba::fila(*admin, "PEDIDOSRENGLON",
                     {{"RPE_TIPOCOMPROBANTE", Value("PG")},
                      {"RPE_CODIGOCOMPROBANTE", Value("NV")},
                      {"RPE_LETRACOMPROBANTE", Value("X")},
                      {"RPE_SUCURSALCOMPROBANTE", Value(std::int16_t{1})},
                      {"RPE_NUMEROCOMPROBANTE", Value(7)},
                      {"RPE_RENGLON", Value(std::int16_t{1})},
                      {"RPE_FECHA", Value(marzo(1))},
                      {"RPE_FECHAENTREGA", Value(marzo(11))},
                      {"RPE_CANTIDAD", Value(40.0)}});
        remito(1, 6);
        remito(2, 16);
        remito(3, 11);
    }
    // The RRE_PEDIDO columns repeat the key of the order line inserted in SetUp, and that is what
    // ties the remito to it. The remito's own key varies by numero alone, so each call needs a
    // different one.
    void remito(std::int32_t numero, int dia) {
        prueba::fila(*admin, "REMITOSRENGLON",
                     {{"RRE_PEDIDOTIPO", Value("PG")},
                      {"RRE_PEDIDOCODIGO", Value("NV")},
                      {"RRE_PEDIDOLETRA", Value("X")},
                      {"RRE_PEDIDOSUCURSAL", Value(std::int16_t{1})},
                      {"RRE_PEDIDONUMERO", Value(7)},
                      {"RRE_PEDIDORENGLON", Value(std::int16_t{1})},
                      {"RRE_TIPOCOMPROBANTE", Value("PG")},
                      {"RRE_CODIGOCOMPROBANTE", Value("RP")},
                      {"RRE_LETRACOMPROBANTE", Value("R")},
                      {"RRE_SUCURSALCOMPROBANTE", Value(std::int16_t{1})},
                      {"RRE_NUMEROCOMPROBANTE", Value(numero)},
                      {"RRE_RENGLON", Value(std::int16_t{1})},
                      {"RRE_CODIGOUENCTA", Value(std::int16_t{1})},
                      {"RRE_CODIGOMAE", Value(300)},
                      {"RRE_FECHA", Value(marzo(dia))},
                      {"RRE_RUBRO", Value("AG")},
                      {"RRE_ARTICULO", Value(12)}});
    }
    // The code decides the letter: the order is an X, the remitos are R. Comparing against a
    // std::string compares the text, where two const char pointers would compare addresses. The
    // default days cover all of March.
    bool generar(prueba::Estacion& e, const char* codigo, std::int32_t numero, int desde = 1,
                 int hasta = 31) {
        return grain::GenerarListadoCoefCumplimientoEntregas(
            *e, codigo, codigo == std::string("NV") ? "X" : "R", 1, numero, 1, marzo(desde), marzo(hasta), 0,
            0, "", 0);
    }
    // Each row becomes "remito:coefficient/days of difference", so "1:2/5 " is remito 1,
    // coefficient 2, 5 days early. The cast to int drops decimals, which is enough for the whole
    // coefficients seeded here. The ORDER BY keeps the text comparable between engines.
    std::string coeficientes(const char* puesto) {
        std::string r;
        for (db::RecordSet rs = admin->query("SELECT REMITONUMERO, COEFICIENTE, DIF_PREVISTO_REMITO FROM "
                                             "LST_COEFCUMPLIMIENTOENTREGAS WHERE LST_NOMBREPC = ? ORDER BY "
                                             "REMITONUMERO",
                                             {Value(puesto)});
             !rs.eof(); rs.moveNext())
            r += std::to_string(rs[0].toInt32()) + ":" + std::to_string(static_cast<int>(rs[1].toDouble())) +
                 "/" + std::to_string(rs[2].toInt32()) + " ";
        return r;
    }
    std::unique_ptr<prueba::Estacion> ana, beto;
};
ORV_ON_BOTH_ENGINES(ListadoCumplimiento);

// By the order, by one remito and by dates; twice in a row; two workstations keep their own rows.
TEST_P(ListadoCumplimiento, EachStationReplacesItsRows) {
    ASSERT_TRUE(generar(*ana, "NV", 7));
    EXPECT_EQ(coeficientes("PC-ANA"), "1:2/5 2:-2/-5 3:1/0 ");
    // The same run again must leave the same three rows; a run that added to the table would show
    // each remito twice.
    ASSERT_TRUE(generar(*ana, "NV", 7));
    EXPECT_EQ(coeficientes("PC-ANA"), "1:2/5 2:-2/-5 3:1/0 ");
    ASSERT_TRUE(generar(*beto, "RP", 2));
    EXPECT_EQ(coeficientes("PC-BETO"), "2:-2/-5 ");
    EXPECT_EQ(coeficientes("PC-ANA"), "1:2/5 2:-2/-5 3:1/0 ");
    // Number 0 names no single remito, so the dates select: the 6th falls outside 10 to 16, and
    // the remito of the 16th shows that the last day is included.
    ASSERT_TRUE(generar(*ana, "RP", 0, 10, 16));
    EXPECT_EQ(coeficientes("PC-ANA"), "2:-2/-5 3:1/0 ");
    EXPECT_EQ(coeficientes("PC-BETO"), "2:-2/-5 ");
    // Two rows are left from ANA's last run and one from BETO's, hence 3. The quantity 40 can come
    // from the order line alone, since the remitos are seeded without one.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM LST_COEFCUMPLIMIENTOENTREGAS WHERE LST_SUBSISTEMA = 'Ventas' AND "
                     "FECHAPEDIDO IS NOT NULL AND CANTIDAD = 40"),
              3);
}

// The report reads the workstation's own rows only.
TEST_P(ListadoCumplimiento, TheReportReadsTheStationsRows) {
    // ANA's run puts remito 1 in the table, so its absence from BETO's report further down means
    // something.
    ASSERT_TRUE(generar(*ana, "NV", 7));
    ASSERT_TRUE(generar(*beto, "RP", 2));
    reports::Reportes r(**beto);
    reports::SolicitudReporte pedido = grain::PedidoListadoCoefCumplimientoEntregas(r);
    pedido.Destino = "E";
    pedido.ArchivoExportacion =
        (prueba::scratchFolder("cumplimiento_entregas") / "Cumplimiento.pdf").string();
    reports::ImprimirReporte(r, pedido);
    const std::string texto = prueba::pdfText(pedido.ArchivoExportacion);
    EXPECT_NE(texto.find("RP-R 1-2 / 1"), std::string::npos) << texto;
    EXPECT_NE(texto.find("16/03/2024"), std::string::npos) << texto;
    EXPECT_NE(texto.find("-2.0000"), std::string::npos) << texto;
    EXPECT_EQ(texto.find("RP-R 1-1 / 1"), std::string::npos) << texto;
    EXPECT_NE(texto.find("Renglones: 1"), std::string::npos) << texto;
}

}  // namespace
