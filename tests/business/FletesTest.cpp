/*
 * Prices the freight of a load and works out the weight lost to humidity, first on in-memory data
 * and then on both database engines. CalcularTarifaFlete takes the load in a DatosFlete and uses
 * ResultadosFlete in both directions: the caller puts the tariffs in, and the call adds the
 * amounts or replaces what it must. The tariff table is reached through the two functions of
 * TarifasFlete, so the same calculation runs on a map or on TarifasDeBase. A refusal shows a box
 * through the host and returns false, which is why the tests script the box before calling.
 */
#include "business/Fletes.h"
#include "platform/ui/TestHost.h"
#include "tests/business/BaseNegocio.h"

#include <gtest/gtest.h>
#include <map>

namespace {

using namespace business;

// Tariff "T1": longest distance 130 km; amounts by kilometre.
TarifasFlete tarifasEnMemoria(std::map<double, double> montos = {{100, 20.0}, {110, 22.5}, {130, 25.0}}) {
    TarifasFlete t;
    // The map is sorted by kilometre, so its last key is the longest distance, 130 here. An
    // unknown code gives 0, which makes a real distance too long. The map is captured by value
    // because the function outlives this call's argument.
    t.kilometroMaximo = [montos](const std::string& codigo) {
        return codigo == "T1" && !montos.empty() ? static_cast<std::int32_t>(montos.rbegin()->first) : 0;
    };
    // Only an exact kilometre matches, with no interpolation: 110 finds 22.5, while 115 finds
    // nothing.
    t.monto = [montos](const std::string& codigo, double km) -> std::optional<double> {
        auto it = montos.find(km);
        if (codigo != "T1" || it == montos.end()) return std::nullopt;
        return it->second;
    };
    return t;
}

// Base load for the cases: 30000 kg, that is 30 tonnes or 300 quintals, over 100 km of asphalt.
// Tests change only the fields they are about.
DatosFlete pesada() {
    DatosFlete d;
    d.flete = true;
    d.convenio = 5;
    d.codigoTarifa = "T1";
    d.kmsAsfalto = 100;
    d.kilosNetos = 30000;
    return d;
}

// The tariffs are inputs that the calculation may overwrite, so tests build a new result before
// each call instead of reusing the last one.
ResultadosFlete conTarifa(double tarifa, double tarifaTierra = 0) {
    ResultadosFlete r;
    r.tarifa = tarifa;
    r.tarifaTierra = tarifaTierra;
    return r;
}

class CalcularTarifaFleteTest : public testing::Test {
  protected:
    // Runs after each test of this fixture, so a failure recorded by the host counts even where
    // the test body does not look for it.
    void TearDown() override { EXPECT_TRUE(host.failures().empty()); }
    ui::TestHost host;
    TarifasFlete tarifas = tarifasEnMemoria();
};

// The unit decides the divisor of the kilos: 30000 / 1000 x 25.50 = 765.00 by the tonne, and 30000
// / 100 x 25.50 = 7650.00 by the quintal.
TEST_F(CalcularTarifaFleteTest, UnidadToneladaOQuintal) {
    auto r = conTarifa(25.50);
    ASSERT_TRUE(CalcularTarifaFlete(host, tarifas, "TN", pesada(), r));
    EXPECT_DOUBLE_EQ(r.importeFlete, 765.00);
    EXPECT_DOUBLE_EQ(r.total, 765.00);
    r = conTarifa(25.50);
    ASSERT_TRUE(CalcularTarifaFlete(host, tarifas, "QQ", pesada(), r));
    EXPECT_DOUBLE_EQ(r.importeFlete, 7650.00);
    r = conTarifa(25.50);
    ASSERT_TRUE(CalcularTarifaFlete(host, tarifas, "", pesada(), r));  // anything but "TN" is quintals
    EXPECT_DOUBLE_EQ(r.importeFlete, 7650.00);
    EXPECT_TRUE(host.messages().empty());
}

// With adjusted kilos the charge is 28 x 25.50 = 714.00, and with net kilos 30 x 25.50 = 765.00.
// Agreement 98 ignores the adjusted figure even though the flag is set.
TEST_F(CalcularTarifaFleteTest, KilosAforadosSegunElConvenio) {
    struct {
        std::int16_t convenio;
        double importe;
    } casos[] = {{98, 765.00}, {99, 714.00}, {5, 714.00}};  // 98 keeps the net kilos
    for (const auto& c : casos) {
        DatosFlete d = pesada();
        d.convenio = c.convenio;
        d.aforado = true;
        d.kilosAforados = 28000;
        auto r = conTarifa(25.50);
        ASSERT_TRUE(CalcularTarifaFlete(host, tarifas, "TN", d, r));
        EXPECT_DOUBLE_EQ(r.importeFlete, c.importe) << c.convenio;
    }
}

// Amounts are kilos / 100 x tariff, rounded to cents: 150 kg at 1.35 is 2.025 and gives 2.03. The
// nearest double to 2.675 lies slightly below it, yet the expected result is 2.68, so rounding has
// to follow the decimal figure and not the stored one.
TEST_F(CalcularTarifaFleteTest, RedondeaLosMediosHaciaAfuera) {
    struct {
        std::int32_t kilos;
        double tarifa;
        double importe;
    } casos[] = {
        {100, 2.665, 2.67},  // half away from zero (half to even would give 2.66)
        {150, 1.35, 2.03},   // 2.025
        {100, 2.675, 2.68}, {12345, 10.0, 1234.50}, {1, 0.5, 0.01},  // 0.005
        {1, 0.4, 0.00},                                              // 0.004
    };
    for (const auto& c : casos) {
        DatosFlete d = pesada();
        d.kilosNetos = c.kilos;
        auto r = conTarifa(c.tarifa);
        ASSERT_TRUE(CalcularTarifaFlete(host, tarifas, "QQ", d, r));
        EXPECT_DOUBLE_EQ(r.importeFlete, c.importe) << c.kilos << " x " << c.tarifa;
    }
}

TEST_F(CalcularTarifaFleteTest, RechazosMuestranSuAvisoYLimpianLosResultados) {
    struct {
        const char* mensaje;
        // A plain function pointer, so the lambdas below cannot capture anything; each one spoils
        // a single aspect of the valid load.
        void (*preparar)(DatosFlete&);
    } casos[] = {
        {"No esta Informado el Flete", [](DatosFlete& d) { d.flete = false; }},
        {"Debe Informar un Convenio", [](DatosFlete& d) { d.convenio = 0; }},
        {"Los Kilometros de Recorrido Exeden el Máximo Permitido Para la Tarifa Relacionada: 130",
         [](DatosFlete& d) { d.kmsAsfalto = 120, d.kmsTierra = 15; }},
        {"Los Kilometros de Recorrido Exeden el Máximo Permitido Para la Tarifa Relacionada: 0",
         [](DatosFlete& d) { d.codigoTarifa = "SIN"; }},
    };
    for (const auto& c : casos) {
        DatosFlete d = pesada();
        c.preparar(d);
        // The seven results start at non-zero values, so a sum of 0 after the refusal shows that
        // they were cleared. The distance refusals come from 120 + 15 = 135 km against a limit of
        // 130, and from an unknown tariff code, whose limit is 0.
        ResultadosFlete r{1, 2, 3, 4, 5, 6, 7};
        host.expectMessage(ui::MsgIcon::Exclamation, c.mensaje, ui::MsgResult::OK, "Advertencia");
        EXPECT_FALSE(CalcularTarifaFlete(host, tarifas, "TN", d, r)) << c.mensaje;
        EXPECT_EQ(r.tarifa + r.tarifaTierra + r.importeFlete + r.importeTierra + r.importeAdicionalCereal +
                      r.descuento + r.total,
                  0);
    }
}

// Code 0 is not in the table, so its limit would be 0 and 900 km would be refused if agreement 99
// were checked. The incoming tariff is used as it stands: 30 t x 10 = 300.00.
TEST_F(CalcularTarifaFleteTest, ConveniosSinTarifaNoControlanLaDistancia) {
    DatosFlete d = pesada();
    d.convenio = 99;
    d.codigoTarifa = "0";
    d.kmsAsfalto = 900;
    auto r = conTarifa(10);
    EXPECT_TRUE(CalcularTarifaFlete(host, tarifas, "TN", d, r));
    EXPECT_DOUBLE_EQ(r.importeFlete, 300.00);
}

TEST_F(CalcularTarifaFleteTest, AdicionalTierraYAdicionalCereal) {
    DatosFlete d = pesada();
    d.kmsAsfalto = 90;
    d.kmsTierra = 10;
    // The threshold is inclusive: 10 km of dirt road against a threshold of 10 does earn the
    // surcharge.
    d.umbralTierra = 10;
    d.porcentajeAdicionalTierra = 20;
    d.aplicaAdicionalCereal = true;
    d.porcentajeAdicionalCereal = 5;
    auto r = conTarifa(25.50, 10);
    ASSERT_TRUE(CalcularTarifaFlete(host, tarifas, "QQ", d, r));
    EXPECT_DOUBLE_EQ(r.importeFlete, 7650.00);
    EXPECT_DOUBLE_EQ(r.importeTierra, 600.00);           // 300 qq x 10 x 20 %
    EXPECT_DOUBLE_EQ(r.importeAdicionalCereal, 412.50);  // (7650 + 600) x 5 %
    EXPECT_DOUBLE_EQ(r.descuento, 0);                    // no split charge, no discount
    EXPECT_DOUBLE_EQ(r.total, 8662.50);
    EXPECT_DOUBLE_EQ(r.tarifaTierra, 10);

    // Missing the threshold also sets the dirt tariff in the result to 0, and the cereal surcharge
    // then applies to the freight alone: 7650 x 5 % = 382.50.
    d.umbralTierra = 11;  // below the agreement's threshold
    r = conTarifa(25.50, 10);
    ASSERT_TRUE(CalcularTarifaFlete(host, tarifas, "QQ", d, r));
    EXPECT_DOUBLE_EQ(r.importeTierra, 0);
    EXPECT_DOUBLE_EQ(r.tarifaTierra, 0);
    EXPECT_DOUBLE_EQ(r.importeAdicionalCereal, 382.50);

    // The percentage is still 5; the flag alone switches the surcharge off.
    d.aplicaAdicionalCereal = false;
    r = conTarifa(25.50, 10);
    ASSERT_TRUE(CalcularTarifaFlete(host, tarifas, "QQ", d, r));
    EXPECT_DOUBLE_EQ(r.importeAdicionalCereal, 0);
    EXPECT_DOUBLE_EQ(r.total, 7650.00);
}

TEST_F(CalcularTarifaFleteTest, CobroDividido) {
    DatosFlete d = pesada();
    d.cobroDividido = true;
    d.kmsAdicionalesDivididos = 20;
    d.porcentajeConvenio = 50;  // the split part travels 100 + 20 x 50 % = 110 km
    d.kilosDivididos = 10000;
    d.descuentoDividido = 1.5;
    // The incoming 99 is deliberately absent from the table. Both parts must be priced by lookup:
    // 100 quintals at the 110 km tariff of 22.5 plus 200 at the 100 km tariff of 20, or 6250.00.
    // The discount counts the split part only, 100 x 1.5 = 150.00.
    auto r = conTarifa(99);
    ASSERT_TRUE(CalcularTarifaFlete(host, tarifas, "QQ", d, r));
    EXPECT_DOUBLE_EQ(r.importeFlete, 100 * 22.5 + 200 * 20.0);
    EXPECT_DOUBLE_EQ(r.tarifa, 20.0);  // the tariff of the real distance
    EXPECT_DOUBLE_EQ(r.descuento, 150.00);
    EXPECT_DOUBLE_EQ(r.total, 6250.00 - 150.00);

    // Split kilos covering the whole load: everything at the incoming tariff.
    d.kilosDivididos = 30000;
    // No lookup takes place here: 300 quintals x 21 = 6300.00, and the discount now covers the
    // whole load, 300 x 1.5 = 450.00.
    r = conTarifa(21);
    ASSERT_TRUE(CalcularTarifaFlete(host, tarifas, "QQ", d, r));
    EXPECT_DOUBLE_EQ(r.importeFlete, 6300.00);
    EXPECT_DOUBLE_EQ(r.descuento, 450.00);

    // Agreements 98 and 99 charge both parts at the incoming tariff.
    d.convenio = 98;
    d.kilosDivididos = 10000;
    r = conTarifa(21);
    ASSERT_TRUE(CalcularTarifaFlete(host, tarifas, "QQ", d, r));
    EXPECT_DOUBLE_EQ(r.importeFlete, 6300.00);

    // Extra km below 1: the plain charge, no discount.
    d.convenio = 5;
    d.kmsAdicionalesDivididos = 0;
    // The split flag and the split kilos are still set, so the extra kilometres by themselves
    // decide that no discount is given.
    r = conTarifa(21);
    ASSERT_TRUE(CalcularTarifaFlete(host, tarifas, "QQ", d, r));
    EXPECT_DOUBLE_EQ(r.descuento, 0);
}

// Differs from the other refusals: when the lookup for 100 + 15 x 100 % = 115 km finds no row, the
// tariffs and total keep what the caller put in. Callers therefore have to go by the returned
// false, not by zeroed results.
TEST_F(CalcularTarifaFleteTest, CobroDivididoSinTarifaNoLimpiaLosResultados) {
    DatosFlete d = pesada();
    d.cobroDividido = true;
    d.kmsAdicionalesDivididos = 15;
    d.porcentajeConvenio = 100;  // 115 km: no row
    d.kilosDivididos = 10000;
    auto r = conTarifa(21, 3);
    r.total = 77;
    host.expectMessage(ui::MsgIcon::Critical, "No se Encontró la Tarifa", ui::MsgResult::OK, "Advertencia");
    EXPECT_FALSE(CalcularTarifaFlete(host, tarifas, "QQ", d, r));
    EXPECT_DOUBLE_EQ(r.tarifa, 21);
    EXPECT_DOUBLE_EQ(r.tarifaTierra, 3);
    EXPECT_DOUBLE_EQ(r.total, 77);
}

TEST(CalcularMermaHumedad, TablaDeHumedades) {
    // Base humidity, coefficient and handling percentage, in that order. The shrink is measured
    // from 0.1 below the base, lowered further by the coefficient: at 16.0 it is (16 - 14.4) /
    // (100 - 14.4) = 1.6 / 85.6, and with coefficient 1 it is 2.6 / 86.6. Handling of 0.25 % then
    // adds 0.0025, but at 14.4, below the base, even that is left out.
    const DatosMermaCereal soja{14.5, 0, 0.25};
    const DatosMermaCereal conCoeficiente{14.5, 1, 0.25};
    struct {
        std::optional<DatosMermaCereal> cereal;
        double humedad;
        double merma;
    } casos[] = {
        {soja, 16.0, 1.6 / 85.6 + 0.0025},  // about 0.0212
        {soja, 14.5, 0.1 / 85.6 + 0.0025},  // the base humidity already shrinks (about 0.0037)
        {soja, 14.4, 0},                    // below the base humidity
        {soja, 25.0, 10.6 / 85.6 + 0.0025},
        {conCoeficiente, 16.0, 2.6 / 86.6 + 0.0025},
        {std::nullopt, 16.0, 0},  // no cereal for the load
    };
    for (const auto& c : casos)
        EXPECT_FLOAT_EQ(CalcularMermaHumedad(c.humedad, c.cereal), static_cast<float>(c.merma)) << c.humedad;
    // Fixed figures beside the table, whose expected values repeat the formula and would share a
    // mistake in it.
    EXPECT_NEAR(CalcularMermaHumedad(16.0, soja), 0.0212, 0.0001);
    EXPECT_NEAR(CalcularMermaHumedad(14.5, soja), 0.0037, 0.0001);
}

class FletesEnBase : public biztest::BaseNegocio {};

// Loads the same three rows as the in-memory tariff, so both sources can be held to the same
// answers, including 0 for an unknown code and no value for a kilometre without a row.
TEST_P(FletesEnBase, TarifasYTarifasOficiales) {
    for (auto [km, monto] : {std::pair{100, 20.0}, {110, 22.5}, {130, 25.0}})
        con().execute("INSERT INTO TARIFAS (TAR_Codigo, TAR_Kilometro, TAR_Monto) VALUES (?, ?, ?)",
                      {db::Value("T1"), db::Value(km), db::Value(monto)});
    con().execute("INSERT INTO TARIFASOFICIAL (TAO_TARIFA) VALUES (?)", {db::Value("T1")});
    TarifasFlete tarifas = TarifasDeBase(con());
    EXPECT_EQ(tarifas.kilometroMaximo("T1"), 130);
    EXPECT_EQ(tarifas.kilometroMaximo("T2"), 0);
    EXPECT_EQ(tarifas.monto("T1", 110), std::optional<double>(22.5));
    EXPECT_EQ(tarifas.monto("T1", 111), std::nullopt);
    EXPECT_TRUE(ExisteTarifaOficial(con(), "T1"));
    // The quotes must be compared as part of the code. Spliced into the statement's text they
    // would make the condition true and report a tariff that does not exist.
    EXPECT_FALSE(ExisteTarifaOficial(con(), "T1' OR '1'='1"));

    ui::TestHost host;
    DatosFlete d = pesada();
    d.kmsAsfalto = 120;
    d.kmsTierra = 15;
    ResultadosFlete r = conTarifa(25);
    // Only a fragment of the message is given; the 130 in it shows that the limit came from the
    // table, against 120 + 15 = 135 km.
    host.expectMessage("Relacionada: 130", ui::MsgResult::OK, "Advertencia");
    EXPECT_FALSE(CalcularTarifaFlete(host, tarifas, "TN", d, r));
}

TEST_P(FletesEnBase, MermaDelCerealDeLaCarga) {
    // The cereal with the columns the shrink reads.
    con().execute(
        "INSERT INTO CEREALES (CER_CODIGO, CER_DESCRIPCION, CER_HUMEDADINICIAL, CER_COEFICIENTE, "
        "CER_MANIPULEO) "
        "VALUES (23, 'Soja', 14.5, 0, 0.25)");
    // Load 7 points to cereal 23 through CAR_CODIGODGI. The two codes differ, so looking the
    // cereal up by the load code would find nothing.
    con().execute("INSERT INTO CARGAS (CAR_CODIGO, CAR_DESCRIPCION, CAR_CODIGODGI) VALUES (7, 'Soja', 23)");
    EXPECT_NEAR(CalcularMermaHumedad(con(), 16.0, 7), 0.0212, 0.0001);
    // Load 8 has no row, which counts as no cereal and therefore no shrink.
    EXPECT_EQ(CalcularMermaHumedad(con(), 16.0, 8), 0.0f);
}

ORV_ON_BOTH_ENGINES(FletesEnBase);

}  // namespace
