// The grids that are lookups only (banks, packaging types, tax rates, units, products): what each
// lists and hands back, that Salir keeps the previous choice, and the tax-rate validator that opens
// its grid.
#include "business/ValidadoresCodigo.h"
#include "tests/catalogs/CatalogosComprobantes.h"

namespace {

using catalogostest::Lista;

class SoloConsulta : public catalogostest::CatalogosComprobantes {};

TEST_P(SoloConsulta, EachGridListsItsRowsAndReturnsItsChoice) {
    struct Caso {
        const char* formulario;
        std::function<void(data::Session&)> preparar;
        Lista listadas;  // column 2 of the whole list
        std::function<Lista(const data::Session&)> globales;
        Lista alElegirLaFila2;
    };
    const auto n = [](auto v) { return std::to_string(v); };
    const Caso casos[] = {
        {"MFRMGrillaUnidades",
         [](data::Session&) {},
         {"Kilogramo", "Tonelada"},
         [&](const data::Session& s) {
             return Lista{n(s.GLO_UnidadElegida), s.GLO_DescripcionElegida};
         },
         {"2", "Tn"}},
        {"MFRMGrillaEnvases",
         [](data::Session&) {},
         {"Bolsa", "Granel"},
         [&](const data::Session& s) {
             return Lista{n(s.GLO_EnvaseElegido), s.GLO_DescripcionElegida};
         },
         {"2", "Granel"}},
        // Only the rates of the tax the caller names.
        {"MFRMGrillaImpuestos",
         [](data::Session& s) { s.GLO_CodigoImpuesto = 1; },
         {"Exento", "General", "Reducida"},
         [&](const data::Session& s) {
             return Lista{n(s.GLO_TasaElegida), s.GLO_DescripcionElegida,
                          n(static_cast<int>(s.GLO_PorcentajeElegido))};
         },
         {"1", "General", "21"}},
        {"MFRMGrillaProductos",
         [](data::Session&) {},
         {"Grano", "Pellet"},
         [&](const data::Session& s) {
             return Lista{n(s.GLO_ProductoElegido), s.GLO_DescripcionElegida};
         },
         {"6", "Pellet"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.formulario);
        c.preparar(s());
        ASSERT_TRUE(abrir(c.formulario, [&](lookups::AyudaBusqueda& g) {
            listar(g);
            EXPECT_EQ(columna(g.grilla, 2), c.listadas);
            g.grilla.userClickCell(2, 1);
            g.clickControl(g.SCMDSeleccionar);
        }));
        EXPECT_EQ(c.globales(s()), c.alElegirLaFila2);
        // Salir keeps the previous choice: the caller's second read decides.
        ASSERT_TRUE(abrir(c.formulario, [](lookups::AyudaBusqueda& g) {
            listar(g);
            g.grilla.userClickCell(1, 1);
            g.clickControl(g.SCMDCerrar);
        }));
        EXPECT_EQ(c.globales(s()), c.alElegirLaFila2);
    }
    EXPECT_TRUE(host_.messages().empty());
}

// A tax without rates says so; the bank grid has no Salir and ends only by choosing.
TEST_P(SoloConsulta, AnEmptyListSaysSoAndTheBanksEndOnlyByChoosing) {
    s().GLO_CodigoImpuesto = 9;
    host_.expectMessage(ui::MsgIcon::Critical, "No Hay Registros para Visualizar", ui::MsgResult::OK,
                        "Advertencia");
    ASSERT_TRUE(abrir("MFRMGrillaImpuestos", [](lookups::AyudaBusqueda& g) {
        listar(g);
        EXPECT_FALSE(g.SCMDSeleccionar.enabled());
        g.clickControl(g.SCMDCerrar);
    }));
    ASSERT_TRUE(abrir("MFRMGrillaBanco", [](lookups::AyudaBusqueda& g) {
        EXPECT_FALSE(g.SCMDCerrar.isEffectivelyVisible());
        EXPECT_EQ(g.SCMDSeleccionar.caption(), "&Seleccionar");
        listar(g);
        g.grilla.userClickCell(1, 1);
        g.clickControl(g.SCMDSeleccionar);
    }));
    EXPECT_EQ(s().GLO_BancoElegido, 2);
}

// A rate that is not there opens the tax-rate grid on that tax and reads the rate chosen there.
TEST_P(SoloConsulta, TheTaxValidatorOpensTheRateGridAndReadsTheChoice) {
    host_.onModal("MFRMGrillaImpuestos", [](ui::Form& f) {
        auto& g = static_cast<lookups::AyudaBusqueda&>(f);
        listar(g);
        EXPECT_EQ(columna(g.grilla, 2), (Lista{"Exento", "General", "Reducida"}));
        g.grilla.userClickCell(3, 1);
        g.clickControl(g.SCMDSeleccionar);
    });
    db::RecordSet rs;
    ASSERT_TRUE(business::ValidarImpuesto(s(), 1, 44, "V", "A", rs));
    EXPECT_EQ(rs["ITO_CODIGO"].toInt32(), 2);
    EXPECT_EQ(rs["ITO_DESCRIPCION"].toText(), "Reducida");
    EXPECT_FALSE(business::ValidarImpuesto(s(), 1, 44, "L", "A", rs));
}

ORV_ON_BOTH_ENGINES(SoloConsulta);

}  // namespace
