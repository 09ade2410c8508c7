// The service tariffs of a batch of grain and the terms of a customer-grain agreement, on both
// engines: which agreement applies, the grain's class columns without one, drying by humidity limits
// and by per-point bands, the paritarias conditions and the excess points.
#include "grain/library/TarifasServicios.h"
#include "tests/support/Empresa.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using db::Value;
using std::int16_t;
using std::int32_t;

constexpr int16_t kCampania = 2021;

class TarifasServicios : public prueba::EmpresaTest {
  protected:
    void SetUp() override {
        EmpresaTest::SetUp();
        if (IsSkipped()) return;
        ana = estacion("ANA", "PC-ANA");
        // Grain 23: each class with tariffs of its own, drying from 14.5 %.
        cereal(23);
        // Grain 24: the same, its mixing tariff including the customers' paritarias.
        cereal(24, {{"CER_PARITARIASMEZCLA", Value(int16_t{-1})}});
        // Grain 25: no per-point bands at any level.
        cereal(25);
        convenio(1, 100, 23, 100, 2, "7", Value("12"), Value(db::DateTime::date(2021, 4, 1)));
        convenio(2, 0, 23, 200, 3, "", Value(), Value());
        convenio(0, 0, 23, 300, 4, "ABC", Value(), Value());
        convenio(0, 0, 25, 300, 4, "ABC", Value(), Value());
        // The grain's bands, stored highest first: the walk takes them lowest first.
        banda("TARIFASSECADAXPUNTO", {{"TSP_CEREAL", Value(int16_t{23})}}, "TSP_", 15.6, 16.5, 2, 4, 0, 3);
        banda("TARIFASSECADAXPUNTO", {{"TSP_CEREAL", Value(int16_t{23})}}, "TSP_", 14.6, 15.5, 1.5, 3.5, 0,
              2.5);
        banda("TARIFASSECADAXPUNTO", {{"TSP_CEREAL", Value(int16_t{24})}}, "TSP_", 14.6, 15.5, 1, 1, -1, 1);
        // The producer's own band, including the paritarias charge.
        banda("TARIFASSECADAXPUNTOCLI",
              {{"TSC_UENPRODUCTOR", Value(int16_t{1})},
               {"TSC_CODIGOPRODUCTOR", Value(100)},
               {"TSC_CEREAL", Value(int16_t{23})},
               {"TSC_CAMPANIA", Value(kCampania)}},
              "TSC_", 14.0, 20.0, 9, 9.5, -1, 0);
    }
    data::Session& s() { return **ana; }

    // Customer tariffs 10, 1 (paritarias), 2 (excess), 3, 4, 5 and upper humidity 15.5; third parties
    // 20, 11, 12, 13, 14, 15 and 16.5; internal 30, 21, 22, 23, 24, 25 and 17.
    void cereal(int16_t codigo, prueba::Columnas extra = {}) {
        prueba::Columnas c = {{"CER_CODIGO", Value(codigo)},
                              {"CER_DESCRIPCION", Value("GRANO " + std::to_string(codigo))},
                              {"CER_MONEDATARIFAS", Value(int16_t{1})},
                              {"CER_HUMEDADINICIAL", Value(14.5)},
                              {"CER_HUMEDADSUPERIOR", Value(15.5)},
                              {"CER_TERCEROSSUPERIOR", Value(16.5)},
                              {"CER_INTERNASUPERIOR", Value(17.0)}};
        const char* tarifas[] = {"CER_TARIFASECADO",   "CER_PARITARIAS",     "CER_TARIFAEXESO",
                                 "CER_TARIFAZARANDEO", "CER_TARIFAFUMIGADO", "CER_TARIFAMEZCLA"};
        const double cliente[] = {10, 1, 2, 3, 4, 5};
        for (int i = 0; i < 6; ++i) {
            c.push_back({tarifas[i], Value(cliente[i])});
            c.push_back({std::string(tarifas[i]) + "TER", Value(cliente[i] + 10)});
            c.push_back({std::string(tarifas[i]) + "INT", Value(cliente[i] + 20)});
        }
        for (auto& e : extra) c.push_back(e);
        prueba::fila(*admin, "CEREALES", c);
    }
    // An agreement whose tariffs start at `base`: drying base/base+1, paritarias base+2/base+3, excess
    // 2/4, cleaning base+6/base+7, fumigation base+8/base+9, mixing base+10/base+11; upper humidity
    // 15.5; terms commission base+0.5, volatility base+0.25, storage tariff base+0.75.
    void convenio(int16_t uen, int32_t productor, int16_t cereal, double base, int16_t moneda,
                  const char* fleteCorto, Value fleteDestino, Value fechaAlmacenaje) {
        prueba::fila(*admin, "CONVENIOSCLIENTECEREAL",
                     {{"CCC_UENPRODUCTOR", Value(uen)},
                      {"CCC_CODIGOPRODUCTOR", Value(productor)},
                      {"CCC_CEREAL", Value(cereal)},
                      {"CCC_CAMPANIA", Value(kCampania)},
                      {"CCC_MONEDASERVICIOS", Value(moneda)},
                      {"CCC_TARIFASECADOCLI", Value(base)},
                      {"CCC_TARIFASECADOINT", Value(base + 1)},
                      {"CCC_TARIFAPARITARIASCLI", Value(base + 2)},
                      {"CCC_TARIFAPARITARIASINT", Value(base + 3)},
                      {"CCC_TARIFAEXESOCLI", Value(2.0)},
                      {"CCC_TARIFAEXESOINT", Value(4.0)},
                      {"CCC_TARIFAZARANDEOCLI", Value(base + 6)},
                      {"CCC_TARIFAZARANDEOINT", Value(base + 7)},
                      {"CCC_TARIFAFUMIGADOCLI", Value(base + 8)},
                      {"CCC_TARIFAFUMIGADOINT", Value(base + 9)},
                      {"CCC_TARIFAMEZCLACLI", Value(base + 10)},
                      {"CCC_TARIFAMEZCLAINT", Value(base + 11)},
                      {"CCC_HUMEDADSUPERIORCLI", Value(15.5)},
                      {"CCC_COMISIONCOMPRA", Value(base + 0.5)},
                      {"CCC_CODIGOTARIFAFLETECORTO", Value(fleteCorto)},
                      {"CCC_PORCTARIFAFLETECORTO", Value(1.5)},
                      {"CCC_CODIGOTARIFAFLETEDESTINO", fleteDestino},
                      {"CCC_PORCTARIFAFLETEDESTINO", Value(3.0)},
                      {"CCC_VOLATILIDAD", Value(base + 0.25)},
                      {"CCC_FECHAALMACENAJEDESDE", fechaAlmacenaje},
                      {"CCC_DIASLIBRESALMACENAJE", Value(int16_t{10})},
                      {"CCC_TARIFAALMACENAJECLI", Value(base + 0.75)},
                      {"CCC_PORCENTAJEALIQUIDAR", Value(90.0)}});
    }
    void banda(const char* tabla, prueba::Columnas clave, const std::string& p, double inferior,
               double superior, double cli, double interna, int16_t paritarias, double ter) {
        clave.push_back({p + "HUMEDADINFERIOR", Value(inferior)});
        clave.push_back({p + "HUMEDADSUPERIOR", Value(superior)});
        clave.push_back({p + "TARIFASECADOCLI", Value(cli)});
        clave.push_back({p + "TARIFASECADOINT", Value(interna)});
        clave.push_back({p + "INCLUYEPARITARIAS", Value(paritarias)});
        if (p == "TSP_") clave.push_back({"TSP_TARIFASECADOTER", Value(ter)});
        prueba::fila(*admin, tabla, clave);
    }
    std::unique_ptr<prueba::Estacion> ana;
};
ORV_ON_BOTH_ENGINES(TarifasServicios);

// Every charge in pairs (class, internal): paritarias, drying, excess, cleaning, fumigation, mixing.
TEST_P(TarifasServicios, TheAgreementTheClassAndTheDryingModeGiveTheTariffs) {
    constexpr double n = -1;  // an output left as the caller passed it
    struct Caso {
        const char* que;
        int16_t uen;
        int32_t productor;
        int16_t cereal;
        const char* modo;
        int16_t clase;
        double humedad;
        bool servicios;  // cleaning (figure 1), fumigation and mixing asked for
        const char* aviso;
        double tarifas[12];
        int16_t moneda;
    } casos[] = {
        {"own agreement over the UEN's and the general one; 1.8 excess points x 2 and x 4",
         1,
         100,
         23,
         "L",
         1,
         17.3,
         true,
         nullptr,
         {102, 103, 100, 101, 3.6, 7.2, 106, 107, 108, 109, 110, 111},
         2},
        {"only the UEN's and the general one: the UEN's",
         2,
         555,
         23,
         "L",
         1,
         17.3,
         true,
         nullptr,
         {202, 203, 200, 201, 3.6, 7.2, 206, 207, 208, 209, 210, 211},
         3},
        {"another UEN: the general one",
         3,
         7,
         23,
         "L",
         4,
         17.3,
         true,
         nullptr,
         {302, 303, 300, 301, 3.6, 7.2, 306, 307, 308, 309, 310, 311},
         4},
        {"producer 0: the grain's customer columns",
         1,
         0,
         23,
         "L",
         1,
         17.3,
         true,
         nullptr,
         {1, 21, 10, 30, 3.6, 39.6, 3, 23, 4, 24, 5, 25},
         1},
        {"class 4 without agreement: the third parties' columns and upper humidity",
         0,
         0,
         23,
         "L",
         4,
         17.3,
         true,
         nullptr,
         {11, 21, 20, 30, 9.6, 17.6, 13, 23, 14, 24, 15, 25},
         1},
        {"class 7: the internal columns on both sides",
         0,
         0,
         23,
         "L",
         7,
         17.3,
         true,
         nullptr,
         {21, 21, 30, 30, 6.6, 6.6, 23, 23, 24, 24, 25, 25},
         1},
        {"below the drying humidity: no drying, no excess",
         0,
         0,
         23,
         "L",
         1,
         14.0,
         true,
         nullptr,
         {1, 21, 0, 0, 0, 0, 3, 23, 4, 24, 5, 25},
         1},
        {"exactly the drying humidity: drying charged, no excess",
         0,
         0,
         23,
         "L",
         1,
         14.5,
         true,
         nullptr,
         {1, 21, 10, 30, 0, 0, 3, 23, 4, 24, 5, 25},
         1},
        {"no service asked: cleaning, fumigation and mixing 0",
         0,
         0,
         23,
         "L",
         1,
         17.3,
         false,
         nullptr,
         {1, 21, 10, 30, 3.6, 39.6, 0, 0, 0, 0, 0, 0},
         1},
        {"mixing includes the customers' paritarias, even unmixed",
         0,
         0,
         24,
         "L",
         1,
         17.3,
         false,
         nullptr,
         {0, 21, 10, 30, 3.6, 39.6, 0, 0, 0, 0, 0, 0},
         1},
        {"per point: both bands, L 16.5, 0.8 rounded up to 1 point",
         0,
         0,
         23,
         "P",
         1,
         17.3,
         true,
         nullptr,
         {1, 21, 3.5, 7.5, 2, 22, 3, 23, 4, 24, 5, 25},
         1},
        {"per point: 18.5 is 2 whole points above 16.5",
         0,
         0,
         23,
         "P",
         1,
         18.5,
         true,
         nullptr,
         {1, 21, 3.5, 7.5, 4, 44, 3, 23, 4, 24, 5, 25},
         1},
        {"per point, class 4: the first band only, below its upper humidity",
         0,
         0,
         23,
         "P",
         4,
         15.0,
         true,
         nullptr,
         {11, 21, 2.5, 3.5, 0, 0, 13, 23, 14, 24, 15, 25},
         1},
        {"per point: a first band including paritarias zeroes both",
         0,
         0,
         24,
         "P",
         1,
         17.3,
         false,
         nullptr,
         {0, 0, 1, 1, 4, 44, 0, 0, 0, 0, 0, 0},
         1},
        {"per point with the producer's own bands",
         1,
         100,
         23,
         "P",
         1,
         17.3,
         true,
         nullptr,
         {0, 0, 9, 9.5, 0, 0, 106, 107, 108, 109, 110, 111},
         2},
        {"per point, agreement without bands: the grain's, in the class's column",
         2,
         555,
         23,
         "P",
         4,
         17.3,
         true,
         nullptr,
         {202, 203, 5.5, 7.5, 2, 4, 206, 207, 208, 209, 210, 211},
         3},
        {"per point, no bands anywhere, no agreement",
         0,
         0,
         25,
         "P",
         1,
         17.3,
         true,
         "No Existen Tarifas de Secada por Punto para el Cereal",
         {n, n, n, n, n, n, n, n, n, n, n, n},
         1},
        {"per point, no bands anywhere, with an agreement",
         1,
         100,
         25,
         "P",
         1,
         17.3,
         true,
         "No Existen Tarifas de Secada por Punto para el Productor, ni para el Cereal",
         {n, n, n, n, n, n, n, n, n, n, n, n},
         4},
        {"a grain not stored",
         1,
         100,
         99,
         "L",
         1,
         17.3,
         true,
         "No se Puede Leer El Cereal del Romaneo",
         {n, n, n, n, n, n, n, n, n, n, n, n},
         -1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        std::vector<double> t(12, n);
        int16_t moneda = -1;
        if (c.aviso)
            ana->host.expectMessage(ui::MsgIcon::Critical, c.aviso, ui::MsgResult::OK, "Advertencia");
        const int16_t si = c.servicios ? -1 : 0;
        grain::ObtenerTarifasServicios(s(), c.uen, c.productor, c.cereal, kCampania, c.modo, c.clase,
                                       c.humedad, si, c.servicios ? 1.0 : 0.0, si, t[0], t[1], t[2], t[3],
                                       t[4], t[5], t[6], t[7], t[8], t[9], t[10], t[11], moneda, si);
        for (int i = 0; i < 12; ++i)
            EXPECT_DOUBLE_EQ(t[static_cast<size_t>(i)], c.tarifas[i]) << "salida " << i;
        EXPECT_EQ(moneda, c.moneda);
        EXPECT_EQ(ana->host.pendingAnswers(), 0u);
    }
}

// The terms: the producer's own agreement, else the general one (never the UEN's); a freight code
// that is not a number gives no tariff; producer 0 or no agreement: false with everything cleared.
TEST_P(TarifasServicios, TheTermsComeFromTheProducersOrTheGeneralAgreement) {
    struct Caso {
        const char* que;
        int16_t uen;
        int32_t productor;
        int16_t cereal;
        bool resultado;
        double comision, porcCorto;
        int16_t codCorto;
        double porcDestino;
        int16_t codDestino;
        double volatilidad;
        db::DateTime desde;
        int16_t dias;
        double almacenaje, liquidar;
        int16_t propio, general;
    } casos[] = {
        {"own", 1, 100, 23, true, 100.5, 1.5, 7, 3, 12, 100.25, db::DateTime::date(2021, 4, 1), 10, 100.75,
         90, -1, 0},
        {"the UEN's is not consulted", 2, 555, 23, true, 300.5, 0, 0, 0, 0, 300.25,
         db::DateTime::fromSerial(0), 10, 300.75, 90, 0, -1},
        {"producer 0", 1, 0, 23, false, 0, 0, 0, 0, 0, 0, db::DateTime::fromSerial(0), 0, 0, 0, 0, 0},
        {"no agreement", 1, 100, 24, false, 0, 0, 0, 0, 0, 0, db::DateTime::fromSerial(0), 0, 0, 0, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        double comision = 9, porcCorto = 9, porcDestino = 9, volatilidad = 9, almacenaje = 9, liquidar = 9;
        int16_t codCorto = 9, codDestino = 9, dias = 9, propio = 9, general = 9;
        db::DateTime desde = db::DateTime::date(2000, 1, 1);
        EXPECT_EQ(grain::ObtenerCondicionesConvenio(s(), c.uen, c.productor, c.cereal, kCampania, comision,
                                                    porcCorto, codCorto, porcDestino, codDestino, volatilidad,
                                                    desde, dias, almacenaje, liquidar, propio, general),
                  c.resultado);
        EXPECT_DOUBLE_EQ(comision, c.comision);
        EXPECT_DOUBLE_EQ(porcCorto, c.porcCorto);
        EXPECT_EQ(codCorto, c.codCorto);
        EXPECT_DOUBLE_EQ(porcDestino, c.porcDestino);
        EXPECT_EQ(codDestino, c.codDestino);
        EXPECT_DOUBLE_EQ(volatilidad, c.volatilidad);
        EXPECT_EQ(desde.dateOnly(), c.desde);
        EXPECT_EQ(dias, c.dias);
        EXPECT_DOUBLE_EQ(almacenaje, c.almacenaje);
        EXPECT_DOUBLE_EQ(liquidar, c.liquidar);
        EXPECT_EQ(propio, c.propio);
        EXPECT_EQ(general, c.general);
    }
}

}  // namespace
