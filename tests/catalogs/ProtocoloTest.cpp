// The protocol every catalogue lookup follows: opened by name in selection mode, a choice puts the
// row into the lookup's globals and Salir clears or keeps them as the lookup says; both write the
// caller's mode back.
#include "tests/catalogs/Catalogos.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using Globales = std::function<std::vector<std::string>(const data::Session&)>;

std::string n(int v) {
    return std::to_string(v);
}
std::string respuesta(const data::Session& s) {
    return s.GLO_Respuesta.isNull() ? "-" : s.GLO_Respuesta.toBool() ? "True" : "False";
}

// What a caller left in the globals before it opened the lookup.
void sembrar(data::Session& s) {
    s.GLO_DescripcionElegida = "previa";
    s.GLO_CodigoPostalElegido = 91;
    s.GLO_CodigoOficialElegido = "9999";
    s.GLO_TelediscadoElegido = "099";
    s.GLO_ProvinciaElegida = 92;
    s.GLO_BancoElegido = 93;
    s.GLO_ZonaElegida = 94;
    s.GLO_ActividadElegida = 95;
    s.GLO_RubroElegido = "";
    s.GLO_SubrubroElegido = "PP";
    s.GLO_ArticuloElegido = 96;
    s.GLO_CargaElegida = 97;
    s.GLO_CerealElegido = 98;
    s.GLO_DepositoElegido = 99;
    s.GLO_UenElegida = 88;
    s.GLO_CodigoElegido = 89;
    s.GLO_NombreElegido = "previo";
    s.GLO_Respuesta = db::Value();
}

struct Caso {
    const char* formulario;
    std::vector<forms::PropiedadApertura> entradas;
    std::function<void(data::Session&)> preparar;  // after the callers' leftovers, before opening
    std::vector<std::string> listadas;             // column 1 of the whole list
    Globales globales;                             // the ones the lookup sets
    std::vector<std::string> alElegirLaFila2;
    std::vector<std::string> alSalir;
    // The mode Salir is tried in: a lookup without Salir (postal codes, sellers while they list rows)
    // has it in maintenance only.
    const char* modoSalir = "S";
};

class Protocolo : public catalogostest::Catalogos {};

TEST_P(Protocolo, AChoiceSetsTheLookupsGlobalsAndSalirClearsOrKeepsThem) {
    const auto nada = [](data::Session&) {};
    const Caso casos[] = {
        {"MFRMGrillaCodigopostal",
         {},
         nada,
         {"3", "1", "2"},
         [](const data::Session& s) {
             return std::vector{n(s.GLO_CodigoPostalElegido), s.GLO_CodigoOficialElegido,
                                s.GLO_DescripcionElegida, s.GLO_TelediscadoElegido,
                                n(s.GLO_ProvinciaElegida)};
         },
         {"1", "2700", "PERGAMINO", "02477", "1"},
         {"91", "9999", "previa", "099", "92"},
         ""},
        {"MFRMGrillaVendedores",
         {{"Figura", db::Value("V")}},
         nada,
         {"2", "1"},
         [](const data::Session& s) {
             return std::vector{n(s.GLO_UenElegida), n(s.GLO_CodigoElegido), s.GLO_NombreElegido};
         },
         {"1", "7", "Pérez"},
         // The grid starts with no seller chosen; the name stays. A lookup with rows has no Salir.
         {"0", "0", "previo"},
         ""},
        {"MFRMGrillaBanco",
         {},
         nada,
         {"Galicia", "Macro", "Nación"},
         [](const data::Session& s) {
             return std::vector{s.GLO_DescripcionElegida, n(s.GLO_BancoElegido)};
         },
         {"Macro", "3"},
         // No Salir: the bank lookup ends only by choosing a row.
         {}},
        {"MFRMGrillaZonasAgricolas",
         {},
         nada,
         {"2", "1", "3"},
         [](const data::Session& s) {
             return std::vector{n(s.GLO_ZonaElegida), s.GLO_DescripcionElegida};
         },
         {"1", "Norte"},
         {"0", ""}},
        {"MFRMGrillaActividades",
         {},
         nada,
         {"Agricultura", "Tambo"},
         [](const data::Session& s) {
             return std::vector{n(s.GLO_ActividadElegida), s.GLO_DescripcionElegida};
         },
         {"4", "Tambo"},
         // A lookup listing rows ends only by a choice: its Salir shows on an empty list only.
         {}},
        {"MFRMGrillaRubros",
         {},
         nada,
         {"AG", "SE", "VS"},
         [](const data::Session& s) {
             return std::vector{s.GLO_RubroElegido, s.GLO_DescripcionElegida, respuesta(s)};
         },
         {"SE", "Semillas", "True"},
         {"", "previa", "False"},
         // A lookup listing rows has no Salir: it is tried in maintenance, where it sets the same.
         ""},
        {"MFRMGrillaArticulo",
         {},
         [](data::Session& s) { s.GLO_RubroElegido = "SE "; },
         {"SE-000002", "SE-000001"},
         [](const data::Session& s) {
             return std::vector{s.GLO_RubroElegido, s.GLO_SubrubroElegido, n(s.GLO_ArticuloElegido),
                                s.GLO_DescripcionElegida};
         },
         {"SE", "SE", "1", "Soja DM 4612"},
         // A lookup listing rows ends only by a choice: its Salir is shown on an empty list
         // (ArticulosTest).
         {}},
        {"MFRMGrillaConceptoFacturacion",
         {{"FacturacionExplotacion", db::Value("C")}},
         nada,
         {"VS", "VS"},
         [](const data::Session& s) {
             return std::vector{s.GLO_RubroElegido, s.GLO_SubrubroElegido, n(s.GLO_ArticuloElegido),
                                s.GLO_DescripcionElegida};
         },
         {"VS", "VS", "3", "Flete corto"},
         {"", "", "0", ""}},
        {"MFRMGrillaCargas",
         {},
         nada,
         {"8", "7", "9"},
         [](const data::Session& s) {
             return std::vector{n(s.GLO_CargaElegida), s.GLO_DescripcionElegida, n(s.GLO_CerealElegido)};
         },
         {"7", "Soja", "23"},
         {"0", "", "98"}},
        // The process UEN (1) keeps automatic entries and other UENs' deposits are not used: its own.
        {"MFRMGrillaDepositos",
         {},
         nada,
         {"3", "1"},
         [](const data::Session& s) {
             return std::vector{n(s.GLO_DepositoElegido), s.GLO_DescripcionElegida, respuesta(s)};
         },
         {"1", "Depósito Norte", "True"},
         {"99", "previa", "False"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.formulario);
        sembrar(s());
        c.preparar(s());
        forms::Apertura a{s(), c.formulario};
        ASSERT_TRUE(abrir(
            c.formulario,
            [&](lookups::AyudaBusqueda& g) {
                listar(g);
                EXPECT_EQ(columna(g.grilla, 1), c.listadas);
                g.grilla.userClickCell(2, 1);
                g.clickControl(g.SCMDSeleccionar);
            },
            c.entradas, &a));
        EXPECT_EQ(c.globales(s()), c.alElegirLaFila2);
        EXPECT_EQ(a.resultado.at("selfila").toInt32(), 2);
        EXPECT_EQ(s().GLO_Modo, "S");
        if (c.alSalir.empty()) continue;

        sembrar(s());
        c.preparar(s());
        s().GLO_Modo = c.modoSalir;
        ASSERT_TRUE(abrirEnModo(
            c.formulario,
            [](lookups::AyudaBusqueda& g) {
                listar(g);
                g.clickControl(g.SCMDCerrar);
                EXPECT_FALSE(g.isVisible());
            },
            c.entradas));
        EXPECT_EQ(c.globales(s()), c.alSalir);
        EXPECT_EQ(s().GLO_Modo, c.modoSalir);
    }
    EXPECT_TRUE(host_.messages().empty());
}

// The caller's own mode comes back when the lookup closes; Enter on a row chooses as Seleccionar.
TEST_P(Protocolo, TheLookupWritesItsModeBackAndEnterOnARowChooses) {
    s().GLO_Modo = "s";
    ASSERT_TRUE(abrirEnModo("MFRMGrillaZonasAgricolas", [](lookups::AyudaBusqueda& g) {
        listar(g);
        EXPECT_EQ(g.activeControl(), &g.grilla);
        g.grilla.userClickCell(3, 1);
        g.pressKey(ui::keys::Return);
        EXPECT_FALSE(g.isVisible());
    }));
    EXPECT_EQ(s().GLO_ZonaElegida, 3);
    EXPECT_EQ(s().GLO_DescripcionElegida, "Sur");
    EXPECT_EQ(s().GLO_Modo, "s");
}

// The grids built only as lookups: opened for maintenance (any mode but "S") nothing opens and the
// form counts as not registered, except the banks, which no catalogue edits, and the postal codes and
// loads, whose maintenance is built.
TEST_P(Protocolo, OutsideSelectionModeOnlyTheGridsWithMaintenanceOpen) {
    for (const char* f : {"MFRMGrillaZonasAgricolas", "MFRMGrillaActividades", "MFRMGrillaArticulo"}) {
        SCOPED_TRACE(f);
        s().GLO_Modo = "";
        EXPECT_FALSE(abrirEnModo(f, [](lookups::AyudaBusqueda&) { ADD_FAILURE() << "opened"; }));
        EXPECT_FALSE(forms::EstaRegistrado(f));
        EXPECT_TRUE(forms::Aperturas::global().EsSoloSeleccion(f));
    }
    EXPECT_TRUE(forms::EstaRegistrado("MFRMGrillaBanco"));
    EXPECT_TRUE(forms::EstaRegistrado("MFRMGrillaCodigopostal"));
    EXPECT_TRUE(forms::EstaRegistrado("MFRMGrillaCargas"));
    for (const char* f :
         {"MFRMGrillaPlantas", "MFRMGrillaDepositos", "MFRMGrillaRubros", "MFRMGrillaConceptoFacturacion",
          "MFRMGrillaArticulosImpuestos", "MFRMGrillaVendedores", "MFRMGrillaTipoComprobantes"})
        EXPECT_TRUE(forms::EstaRegistrado(f)) << f;

    // The bank field of an account's bank accounts opens it in its own mode: a double click chooses
    // nothing there, Seleccionar does.
    s().GLO_Modo = "M";
    ASSERT_TRUE(abrirEnModo("MFRMGrillaBanco", [](lookups::AyudaBusqueda& g) {
        listar(g);
        g.grilla.userDblClickCell(1, 1);
        EXPECT_TRUE(g.isVisible());
        g.grilla.userClickCell(3, 1);
        g.clickControl(g.SCMDSeleccionar);
    }));
    EXPECT_EQ(s().GLO_BancoElegido, 1);
    EXPECT_EQ(s().GLO_DescripcionElegida, "Nación");
    EXPECT_EQ(s().GLO_Modo, "M");
}

ORV_ON_BOTH_ENGINES(Protocolo);

}  // namespace
