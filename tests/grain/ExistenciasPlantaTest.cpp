// The plant's stock before a date (the movements that count and those that do not), the silos with a
// transit-deposit number, and the plot's assigned plant.
#include "grain/library/ExistenciasPlanta.h"
#include "tests/support/Empresa.h"

#include <gtest/gtest.h>

namespace {

using db::Value;
using std::int16_t;
using std::int32_t;

constexpr int16_t kUen = 1, kPlanta = 3, kCereal = 23, kCampania = 2024;
// The three loads belong to the same cereal and differ in one thing each: the second has another
// product code, the third is not marked as reported.
constexpr int16_t kCarga = 1, kCargaOtroProducto = 2, kCargaNoInformada = 3;

// Each test starts from one plant that meets every condition for having a stock, and then adds
// tickets or breaks one condition at a time.
class ExistenciasPlanta : public prueba::EmpresaTest {
  protected:
    void SetUp() override {
        EmpresaTest::SetUp();
        if (IsSkipped()) return;
        ana = estacion("ANA", "PC-ANA");
        admin->execute("INSERT INTO CEREALES (CER_CODIGO, CER_DESCRIPCION) VALUES (23, 'SOJA')");
        for (const auto& [carga, producto, informa] :
             {std::tuple{kCarga, 9999, "S"}, std::tuple{kCargaOtroProducto, 12, "S"},
              std::tuple{kCargaNoInformada, 9999, "N"}})
            prueba::fila(*admin, "CARGAS",
                         {{"CAR_CODIGO", Value(carga)},
                          {"CAR_DESCRIPCION", Value("SOJA " + std::to_string(carga))},
                          {"CAR_CODIGODGI", Value(kCereal)},
                          {"CAR_CODIGOPRODUCTO", Value(int16_t(producto))},
                          {"CAR_SEINFORMAAONCA", Value(informa)}});
        admin->execute("INSERT INTO CAMPANIAS (CAM_CODIGO, CAM_ESTADO) VALUES (2024, 'A')");
        // The parameters row is inserted only if the test company does not bring it already, which
        // avoids a second row with the same number.
        if (contar("SELECT COUNT(*) FROM PARAMETROSGRALES WHERE PAR_REGISTRO = 1") == 0)
            admin->execute("INSERT INTO PARAMETROSGRALES (PAR_REGISTRO) VALUES (1)");
        planta(kPlanta, "F", true);
        silo(kPlanta, 1, 0);
        silo(kPlanta, 2, 55);  // a transit deposit
    }
    // The presentation number is derived from the plant, 103 for plant 3, so plants do not share
    // one. With conPresentacion false the plant exists but has no presentation, a state two of the
    // tests depend on.
    void planta(int16_t codigo, const char* tipo, bool conPresentacion) {
        prueba::fila(*admin, "PLANTAS",
                     {{"PTA_CODIGOUEN", Value(kUen)},
                      {"PTA_CODIGO", Value(codigo)},
                      {"PTA_DESCRIPCION", Value("PLANTA " + std::to_string(codigo))},
                      {"PTA_TIPO", Value(tipo)}});
        if (!conPresentacion) return;
        const int32_t presentacion = 100 + codigo;
        prueba::fila(*admin, "PRESENTACIONESPLANTA", {{"PPL_CODIGO", Value(presentacion)}});
        prueba::fila(*admin, "PLANTASPRESENTACION",
                     {{"PLP_UENPLANTA", Value(kUen)},
                      {"PLP_CODIGOPLANTA", Value(codigo)},
                      {"PLP_CODIGOPRESENTACION", Value(presentacion)}});
    }
    // A deposit of 0 marks an ordinary silo; any other number makes it a transit deposit, whose
    // grain is left out of the stock.
    void silo(int16_t planta, int16_t codigo, int32_t deposito) {
        prueba::fila(*admin, "SILOS",
                     {{"SIL_UENPLANTA", Value(kUen)},
                      {"SIL_PLANTA", Value(planta)},
                      {"SIL_CODIGO", Value(codigo)},
                      {"SIL_NUMERODEPTRANS", Value(deposito)}});
    }
    // One ticket: direction, number, sequence, kilos, day of May 2024 (and hour), load and silo.
    void movimiento(const char* operacion, int32_t numero, int16_t secuencia, int32_t kilos, int dia,
                    int hora = 10, int16_t carga = kCarga, int16_t silo = 1) {
        // Only the first letter is looked at: E writes an entry ticket, anything else an exit.
        const bool e = operacion[0] == 'E';
        const std::string p = e ? "ROE_" : "SAL_";
        // Both ticket tables use the same column names behind their prefix, except for the kilos,
        // which are therefore chosen separately.
        prueba::fila(*admin, e ? "ROMANEOSENTRADA" : "ROMANEOSSALIDA",
                     {{p + "UENROMANEO", Value(kUen)},
                      {p + "NUMEROROMANEO", Value(numero)},
                      {p + "SECUENCIA", Value(secuencia)},
                      {p + "FECHA", Value(db::DateTime(2024, 5, dia, hora, 0, 0))},
                      {p + "CARGA", Value(carga)},
                      {p + "CAMPANIA", Value(kCampania)},
                      {p + "UENPLANTA", Value(kUen)},
                      {p + "PLANTA", Value(kPlanta)},
                      {p + "SILO", Value(silo)},
                      {e ? "ROE_KILOSNETOREMANENTE" : "SAL_KILOSNETOSALIDA", Value(kilos)}});
    }
    // The date passed is midnight of that day, and the stock covers what came strictly before it.
    int32_t existencia(int dia) {
        return grain::ObtenerExistenciaAnteriorPlanta(s(), kCereal, kCampania, kUen, kPlanta,
                                                      db::DateTime::date(2024, 5, dia));
    }
    data::Session& s() { return **ana; }
    std::unique_ptr<prueba::Estacion> ana;
};
ORV_ON_BOTH_ENGINES(ExistenciasPlanta);

// One ticket for each rule, with distinct kilos, so that a wrong total points to the ticket that
// was counted or missed.
TEST_P(ExistenciasPlanta, OnlyTheReportedGrainMovementsBeforeTheDateCount) {
    movimiento("E", 1, 1, 10000, 9, 23);  // the day before, late: counts
    movimiento("E", 2, 2, 4000, 9);       // an entry's second sequence: not counted
    movimiento("E", 3, 1, 700, 10, 0);    // on the date itself: not counted
    movimiento("S", 4, 0, 1500, 8);       // exits count every sequence
    movimiento("S", 5, 3, 500, 8);
    movimiento("E", 6, 1, 111, 5, 10, kCargaOtroProducto);  // another product
    movimiento("E", 7, 1, 222, 5, 10, kCargaNoInformada);   // not reported to ONCCA
    movimiento("E", 8, 1, 333, 5, 10, kCarga, 2);           // in the transit deposit
    // Before the 10th there is one entry of 10000 less exits of 1500 and 500, which is 8000. A day
    // later the 700 kilos of midnight on the 10th join in, giving 8700. Before the 1st nothing has
    // moved and the answer is 0, not an error.
    EXPECT_EQ(existencia(10), 10000 - 1500 - 500);
    EXPECT_EQ(existencia(11), 10700 - 2000);
    EXPECT_EQ(existencia(1), 0);
}

// The stock summed from the ticket tables is the one summed through Vist_EntradasSalidasPlanta, as it
// was read before, on every kind of movement and on dates around them.
TEST_P(ExistenciasPlanta, TheStockIsTheViewsSum) {
    movimiento("E", 1, 1, 10000, 9, 23);
    movimiento("E", 2, 2, 4000, 9);
    movimiento("E", 3, 1, 700, 10, 0);
    movimiento("S", 4, 0, 1500, 8);
    movimiento("S", 5, 3, 500, 8);
    movimiento("E", 6, 1, 111, 5, 10, kCargaOtroProducto);
    movimiento("E", 7, 1, 222, 5, 10, kCargaNoInformada);
    movimiento("E", 8, 1, 333, 5, 10, kCarga, 2);
    // Silo 3 has no row in SILOS, so this ticket checks that the function and the view agree on a
    // movement whose silo cannot be found.
    movimiento("S", 9, 1, 44, 6, 10, kCarga, 3);  // a silo the plant does not have
    // The placeholders are filled by position: direction, cereal, business unit, plant, campaign
    // and date. A condition added here with its own placeholder must keep that order in suma.
    const std::string vista =
        "FROM Vist_EntradasSalidasPlanta V WHERE V.OPERACION = ? AND V.SEINFORMAAONCA = 'S' AND "
        "V.CODIGOCEREAL = ? AND V.UENPLANTA = ? AND V.PLANTA = ? AND V.CAMPANIA = ? AND "
        "V.DEPOSITOTRANSITORIO = 0 AND V.CODIGOPRODUCTO = 9999 AND V.FECHA < ?";
    // Day 1 precedes every ticket and 31 follows them all. The days between step across the ticket
    // dates, where a wrong comparison at the limit would show.
    for (int dia : {1, 6, 7, 8, 9, 10, 11, 31}) {
        SCOPED_TRACE(dia);
        const Value d(db::DateTime::date(2024, 5, dia));
        // The extra condition goes after the last placeholder and carries no parameter. COALESCE
        // turns the NULL sum of no rows into 0, so early dates can be compared too.
        auto suma = [&](const char* columna, const char* operacion, const char* mas) {
            return admin
                ->scalar(std::string("SELECT COALESCE(SUM(V.") + columna + "), 0) " + vista + mas,
                         {Value(operacion), Value(kCereal), Value(kUen), Value(kPlanta), Value(kCampania), d})
                .toDouble();
        };
        // The sequence condition applies to entries alone; exits are summed whatever their
        // sequence.
        const double anterior =
            suma("KILOSNETOENTRADA", "E", " AND V.SECUENCIA = 1") - suma("KILOSNETOSALIDA", "S", "");
        EXPECT_EQ(existencia(dia), static_cast<int32_t>(anterior));
    }
}

TEST_P(ExistenciasPlanta, APlantWithoutPresentationOrAMissingCampaignIsAnError) {
    // Campaign 2030 has no row in CAMPANIAS. Missing setup raises an exception, so it cannot be
    // mistaken for a plant whose stock is 0.
    EXPECT_ANY_THROW(grain::ObtenerExistenciaAnteriorPlanta(s(), kCereal, 2030, kUen, kPlanta,
                                                            db::DateTime::date(2024, 5, 10)));
    planta(4, "F", false);
    EXPECT_ANY_THROW(grain::ObtenerExistenciaAnteriorPlanta(s(), kCereal, kCampania, kUen, 4,
                                                            db::DateTime::date(2024, 5, 10)));
}

TEST_P(ExistenciasPlanta, SilosWithATransitDepositCountOnlyInPlantsOfTypeFWithPresentations) {
    // Changing every plant before adding plant 5 leaves each of the two failing one condition:
    // plant 3 has a presentation and deposit 55 but the wrong type, plant 5 has type F and deposit
    // 77 but no presentation.
    admin->execute("UPDATE PLANTAS SET PTA_TIPO = 'A'");
    planta(5, "F", false);
    silo(5, 1, 77);
    EXPECT_FALSE(grain::ExistenSilosConDepTrans(s()));
    // Giving plant 3 its type back is the single change, and it is enough to turn the answer to
    // true.
    admin->execute("UPDATE PLANTAS SET PTA_TIPO = 'F' WHERE PTA_CODIGO = 3");
    EXPECT_TRUE(grain::ExistenSilosConDepTrans(s()));
}

TEST_P(ExistenciasPlanta, TheAssignedPlantOfAPlot) {
    // Producer 1001 and establishment 1 are fixed, so a plot number alone separates the cases.
    auto km = [&](int16_t lote, int32_t planta, int16_t asignada, int16_t distancia) {
        prueba::fila(*admin, "KILOMETROSCAMPOS",
                     {{"KMS_USOPLANTAODESTINO", Value("P")},
                      {"KMS_UENPRODUCTOR", Value(kUen)},
                      {"KMS_CODIGOPRODUCTOR", Value(int32_t{1001})},
                      {"KMS_ESTABLECIMIENTO", Value(int32_t{1})},
                      {"KMS_LOTE", Value(int32_t{lote})},
                      {"KMS_UENPLANTAODESTINO", Value(kUen)},
                      {"KMS_CODIGOPLANTAODESTINO", Value(planta)},
                      {"KMS_PLANTAODESTINOASIGNADO", Value(asignada)},
                      {"KMS_KMSDISTANCIA", Value(distancia)}});
    };
    km(1, 3, 1, 42);
    km(1, 4, 0, 10);  // not the assigned one
    km(2, 3, 1, 5);
    km(2, 4, 1, 6);  // two assigned plants
    // The outputs start at 9, a value no row holds, so a result the function failed to write would
    // be noticed.
    int16_t uen = 9, planta = 9, kms = 9;
    db::RecordSet rs;
    // Plot 1 has two plants on file but one assigned, and the record set holds that one alone.
    EXPECT_TRUE(grain::ObtenerPlantaAsignadaCampo(s(), kUen, 1001, 1, 1, uen, planta, kms, rs));
    EXPECT_EQ(uen, kUen);
    EXPECT_EQ(planta, 3);
    EXPECT_EQ(kms, 42);
    EXPECT_EQ(rs.recordCount(), 1);
    // Two assigned plants are ambiguous, so the answer is false and the outputs go back to 0,
    // although the previous call had left plant 3 and 42 km in them.
    EXPECT_FALSE(grain::ObtenerPlantaAsignadaCampo(s(), kUen, 1001, 1, 2, uen, planta, kms, rs));
    EXPECT_EQ(uen, 0);
    EXPECT_EQ(planta, 0);
    EXPECT_EQ(kms, 0);
    EXPECT_EQ(rs.recordCount(), 2);  // left for the caller
    // Plot 3 has no rows and also gives false. The record count is what tells the caller none, 0,
    // from several, 2.
    EXPECT_FALSE(grain::ObtenerPlantaAsignadaCampo(s(), kUen, 1001, 1, 3, uen, planta, kms, rs));
    EXPECT_EQ(rs.recordCount(), 0);
}

}  // namespace
