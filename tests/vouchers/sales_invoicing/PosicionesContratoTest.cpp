// After an "RP" remito's commit, the exit positions of the toll-processing contracts on the purchase
// order that carries its customer order take the kilos remitted, read from and saved to the company
// database; without positions nothing changes and the remito stays stored.
#include "tests/vouchers/sales_invoicing/GrabacionFacturacion.h"
#include "tests/vouchers/sales_invoicing/MovimientosRemito.h"
#include "vouchers/sales_invoicing/RutinasGranos.h"

namespace {

using namespace facturacion;
using namespace vouchers;

class PosicionesContrato : public GrabacionFacturacion {
  protected:
    void SetUp() override {
        GrabacionFacturacion::SetUp();
        if (IsSkipped()) return;
        clave(s(), "RA", "RP", 7);
        s().GLO_ClaseMovimiento = 9;
        s().GLO_EntradaSalidaRemito = "S";
        f().PedidoCodigo = "PE";
        prueba::diccionarioGranosAG(*admin);
        prueba::fila(*admin, "OOPPDICCIONARIO",
                     {{"OOPP_DIC_RUBRO", Value("AG")},
                      {"OOPP_DIC_SUBRUBRO", Value("AG")},
                      {"OOPP_DIC_ARTICULO", Value(6)},
                      {"OOPP_DIC_CARGA", Value(i16(15))},
                      {"OOPP_DIC_CEREALENARCHIVO", Value("SOJA")}});
        // The purchase order PG NP X 1-500 that carries the customer order 4-800, its line 1 of AG 6
        // and line 2 of another article.
        prueba::fila(*admin, "PEDIDOSCABEZA",
                     {{"CPE_TIPOCOMPROBANTE", Value("PG")},
                      {"CPE_CODIGOCOMPROBANTE", Value("NP")},
                      {"CPE_LETRACOMPROBANTE", Value("X")},
                      {"CPE_SUCURSALCOMPROBANTE", Value(i16(1))},
                      {"CPE_NUMEROCOMPROBANTE", Value(500)},
                      {"CPE_SUCURSALORDCOMCLTE", Value(i16(4))},
                      {"CPE_NUMEROORDCOMCLTE", Value(800)}});
        for (auto [renglon, articulo] : {std::pair{1, 6}, {2, 8}})
            prueba::fila(*admin, "PEDIDOSRENGLON",
                         {{"RPE_TIPOCOMPROBANTE", Value("PG")},
                          {"RPE_CODIGOCOMPROBANTE", Value("NP")},
                          {"RPE_LETRACOMPROBANTE", Value("X")},
                          {"RPE_SUCURSALCOMPROBANTE", Value(i16(1))},
                          {"RPE_NUMEROCOMPROBANTE", Value(500)},
                          {"RPE_RENGLON", Value(i16(renglon))},
                          {"RPE_RUBRO", Value("AG")},
                          {"RPE_SUBRUBRO", Value("AG")},
                          {"RPE_ARTICULO", Value(articulo)}});
        prueba::fila(*admin, "MQLCONTRATO",
                     {{"MQL_CTO_COMPRAVENTA", Value("C")},
                      {"MQL_CTO_UENCONTRATO", Value(i16(1))},
                      {"MQL_CTO_NUMEROCONTRATO", Value(10)},
                      {"MQL_CTO_RELACIONFIJAVARIABLE", Value("F")}});
        // One line of 30 units of AG 6 on the customer order's line 1.
        ui::Grid& g = f().FSPRFacturaRenglon;
        renglones(1);
        g.setText(1, RenColRubro, "AG");
        g.setText(1, RenColArticulo, "6");
        g.setText(1, RenColCantidad, "30");
        g.setText(1, RenColPedidoTipo, "PG");
        g.setText(1, RenColPedidoCodigo, "NV");
        g.setText(1, RenColPedidoLetra, "X");
        g.setText(1, RenColPedidoSucursal, "4");
        g.setText(1, RenColPedidoNumero, "800");
        g.setText(1, RenColPedidoRenglon, "1");
        ajusteAntes_ = GenerarAjusteRomaneo;
        GenerarAjusteRomaneo = [](data::Session&, const AjusteRomaneo&) { return true; };
    }
    void TearDown() override {
        // A case skipped before its set-up reached the seam leaves nothing to put back.
        if (ajusteAntes_) GenerarAjusteRomaneo = ajusteAntes_;
        GrabacionFacturacion::TearDown();
    }
    void posicion(const char* lado, int renglon, int secuencia, double artKilos, double cerealKilos,
                  double relacion) {
        prueba::fila(*admin, "MQLPOSICION",
                     {{"MQL_POS_ENTRADASALIDA", Value(lado)},
                      {"MQL_POS_CBTETIPO", Value("PG")},
                      {"MQL_POS_CBTECODIGO", Value("NP")},
                      {"MQL_POS_CBTELETRA", Value("X")},
                      {"MQL_POS_CBTESUCURSAL", Value(i16(1))},
                      {"MQL_POS_CBTENUMERO", Value(500)},
                      {"MQL_POS_CBTERENGLON", Value(i16(renglon))},
                      {"MQL_POS_SECUENCIA", Value(secuencia)},
                      {"MQL_POS_COMPRAVENTA", Value("C")},
                      {"MQL_POS_UENCONTRATO", Value(i16(1))},
                      {"MQL_POS_NUMEROCONTRATO", Value(10)},
                      {"MQL_POS_CODIGOUEN", Value(i16(1))},
                      {"MQL_POS_CODIGOMAE", Value(100)},
                      {"MQL_POS_CARGA", Value(i16(15))},
                      {"MQL_POS_ARTKILOS", Value(artKilos)},
                      {"MQL_POS_CEREALKILOS", Value(cerealKilos)},
                      {"MQL_POS_KILOSDECARGAPORKILODEARTICULO", Value(relacion)},
                      {"MQL_POS_PRECIOFINALART", Value(0.0)},
                      {"MQL_POS_PRECIOFINALCEREAL", Value(0.0)}});
    }
    // Article and grain kilos of a position.
    std::pair<double, double> kilos(const char* lado, int renglon, int secuencia) {
        db::RecordSet rs = admin->query(
            "SELECT MQL_POS_ARTKILOS, MQL_POS_CEREALKILOS FROM MQLPOSICION WHERE MQL_POS_ENTRADASALIDA = ? "
            "AND "
            "MQL_POS_CBTERENGLON = ? AND MQL_POS_SECUENCIA = ?",
            {Value(lado), Value(i16(renglon)), Value(secuencia)});
        return {rs[0].toDouble(), rs[1].toDouble()};
    }
    void grabarYProcesar() {
        ASSERT_TRUE(documents::GrabarEnTransaccion(s(), [&] { return f().GrabarAltaComprobante(false); }));
        EXPECT_TRUE(f().ProcesarOOPPyMQL());
        EXPECT_EQ(admin->scalar("SELECT COUNT(*) FROM REMITOSRENGLON WHERE RRE_PEDIDONUMERO = 800").toInt32(),
                  1);
    }
    std::function<bool(data::Session&, const AjusteRomaneo&)> ajusteAntes_;
};
ORV_ON_BOTH_ENGINES(PosicionesContrato);

// Sequence 1 takes the 30 kilos and gives its grain kilos as the base; the fixed-ratio position after
// it takes 30 kilos and 0.5 x 30 less the base; the entry position and the other line stay.
TEST_P(PosicionesContrato, TheFixedRatioPositionTakesTheKilosRemitted) {
    posicion("S", 1, 1, 10, 4, 0.5);
    posicion("S", 1, 2, 10, 2, 0.5);
    posicion("E", 1, 1, 10, 4, 0.5);
    posicion("S", 2, 1, 10, 4, 0.5);
    grabarYProcesar();
    EXPECT_EQ(kilos("S", 1, 1), (std::pair{30.0, 4.0}));
    EXPECT_EQ(kilos("S", 1, 2), (std::pair{30.0, 15.0 - 4.0}));
    EXPECT_EQ(kilos("E", 1, 1), (std::pair{10.0, 4.0}));
    EXPECT_EQ(kilos("S", 2, 1), (std::pair{10.0, 4.0}));
    EXPECT_TRUE(host_.messages().empty());
}

TEST_P(PosicionesContrato, WithoutPositionsNothingChangesAndTheRemitoStays) {
    grabarYProcesar();
    EXPECT_EQ(admin->scalar("SELECT COUNT(*) FROM MQLPOSICION").toInt32(), 0);
    EXPECT_TRUE(host_.messages().empty());
}

}  // namespace
