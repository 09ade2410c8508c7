// The loads and their types: the load grid's order menu and code search, what its lookup hands
// back, the edit form's checks and save (a failure inside Alta_Cargas rolls the whole save back),
// and the load-type lookup on a full and on an empty table.
#include "business/ValidadoresCodigo.h"
#include "catalogs/MFRMGrillaCargas.h"
#include "catalogs/MFRMGrillaTipoCargas.h"
#include "catalogs/MFRMNovedadesCargas.h"
#include "catalogs/MFRMNovedadesTipoCargas.h"
#include "tests/catalogs/CatalogosComprobantes.h"

namespace {

using catalogostest::Lista;
using catalogs::MFRMNovedadesCargas;

class Cargas : public catalogostest::CatalogosComprobantes {
  protected:
    // A new load of the type, AFIP code and product given, saved with Grabar.
    void agregar(const char* tipo, const char* dgi,
                 const std::function<void(MFRMNovedadesCargas&)>& despues) {
        editar<MFRMNovedadesCargas>("A", [&](MFRMNovedadesCargas& f) {
            EXPECT_FALSE(f.FPLICodigoCarga.isEffectivelyVisible()) << "the database gives the code";
            f.FTXTDescripcionCarga.setText("Girasol alto oleico");
            f.FPLICodigoTipoCarga.setText(tipo);
            f.FPLICodigoDGI.setText(dgi);
            f.FPLICodigoProducto.setText("6");
            f.FTXTCodigoCOT.setText("1234");
            f.clickControl(f.SCMDGrabar);
            despues(f);
        });
    }
};

TEST_P(Cargas, ALoadOfTypeOneNeedsItsAfipCode) {
    host_.expectMessage(ui::MsgIcon::Exclamation, "Debe Informar un Código de DGI", ui::MsgResult::OK,
                        "Advertencia");
    agregar("1", "0", [&](MFRMNovedadesCargas& f) {
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.activeControl(), &f.FPLICodigoDGI);
    });
    agregar("2", "0", [](MFRMNovedadesCargas& f) { EXPECT_FALSE(f.isVisible()); });
    EXPECT_EQ(
        consulta("SELECT CAR_CODIGO, CAR_DESCRIPCION, CAR_TIPOCARGA, CAR_CODIGOPRODUCTO, CAR_COSECHA, "
                 "CAR_SEINFORMAAONCA, CAR_HABILITAROMANEO, CAR_CODIGOCOT, CAR_CODIGOTIPOGRANO FROM CARGAS "
                 "WHERE CAR_CODIGO = 10"),
        (Lista{"10|Girasol alto oleico|2|6|F|S|S|1234|0"}));
    EXPECT_EQ(consulta("SELECT AUD_OPERACION, AUD_INFORMACION, AUD_TABLA FROM AUDITORIA"),
              (Lista{"A|Carga: 10|CARGAS"}));
}

TEST_P(Cargas, AFailureInsideAltaCargasIsShownAndRolledBackWithTheFormKept) {
    conFalla("Alta_Cargas");
    host_.expectMessage("Ha Ocurrido un Error al Intentar Grabar", ui::MsgResult::OK, "Error grave..!!!");
    agregar("2", "0", [](MFRMNovedadesCargas& f) {
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.FTXTDescripcionCarga.text(), "Girasol alto oleico");
    });
    EXPECT_EQ(consulta("SELECT COUNT(*) FROM CARGAS"), Lista{"3"});
    EXPECT_EQ(consulta("SELECT COUNT(*) FROM AUDITORIA"), Lista{"0"});
}

// A code box left with a code that is not there opens its lookup; nothing chosen keeps the focus.
TEST_P(Cargas, TheCodeBoxesAreCheckedAsTheyAreLeft) {
    host_.onModal("MFRMGrillaTipoCargas", [](ui::Form& f) {
        auto& g = static_cast<lookups::AyudaBusqueda&>(f);
        listar(g);
        g.grilla.userClickCell(2, 1);
        g.clickControl(g.SCMDSeleccionar);
    });
    s().GLO_CargaElegida = 8;
    editar<MFRMNovedadesCargas>("M", [&](MFRMNovedadesCargas& f) {
        EXPECT_EQ(f.FTXTDescripcionCodigoDGI.text(), "Maíz");
        EXPECT_EQ(f.FTXTDescripcionProducto.text(), "Grano");
        EXPECT_EQ(f.FTXTDescripcionTipoCarga.text(), "Cereal");
        f.FPLICodigoTipoCarga.setFocus();
        f.FPLICodigoTipoCarga.setText("55");
        f.pressKey(ui::keys::Tab);
        EXPECT_EQ(f.FPLICodigoTipoCarga.text(), "2");
        EXPECT_EQ(f.FTXTDescripcionTipoCarga.text(), "Subproducto");
    });
}

TEST_P(Cargas, ACodeSearchListsFromTheNumberOnAndALookupLeavesTheAfipCode) {
    ASSERT_TRUE(abrir("MFRMGrillaCargas", [&](lookups::AyudaBusqueda& g) {
        listar(g);
        EXPECT_EQ(columna(g.grilla, 2), (Lista{"Maíz", "Soja", "Trigo"}));
        host_.answerPopup("OrdenDescendente");
        g.grilla.userRightClick(0, 2, 0, 0);
        EXPECT_EQ(columna(g.grilla, 2), (Lista{"Trigo", "Soja", "Maíz"}));
        host_.answerPopup("OrdenAscendente");
        g.grilla.userRightClick(0, 1, 0, 0);
        g.clickControl(g.SCMDBuscar);
        listar(g, "8");
        EXPECT_EQ(columna(g.grilla, 1), (Lista{"8", "9"}));
        g.grilla.userClickCell(1, 1);
        g.clickControl(g.SCMDSeleccionar);
    }));
    EXPECT_EQ(s().GLO_CargaElegida, 8);
    EXPECT_EQ(s().GLO_CerealElegido, 19);
    db::RecordSet rs;
    ASSERT_TRUE(business::ValidarCarga(s(), 9, "L", rs));
    EXPECT_EQ(rs["CER_DESCRIPCION"].toText(), "Trigo") << "the load with its AFIP cereal";
}

TEST_P(Cargas, ALoadTypeLookupOffersOnlySeleccionarUnlessTheTableIsEmpty) {
    ASSERT_TRUE(abrir("MFRMGrillaTipoCargas", [](lookups::AyudaBusqueda& g) {
        auto& t = static_cast<catalogs::MFRMGrillaTipoCargas&>(g);
        listar(g);
        EXPECT_EQ(columna(g.grilla, 2), (Lista{"Cereal", "Subproducto"}));
        EXPECT_TRUE(t.SCMDSeleccionar.isEffectivelyVisible());
        for (ui::Button* b : {&t.SCMDAgregar, &t.SCMDModificar, &t.SCMDBorrar, &t.SCMDSalir})
            EXPECT_FALSE(b->isEffectivelyVisible()) << b->name();
        g.grilla.userClickCell(1, 1);
        g.clickControl(g.SCMDSeleccionar);
    }));
    EXPECT_EQ(s().GLO_TipoCargaElegido, 1);

    admin->execute("DELETE FROM TIPOCARGA");
    host_.expectMessage(ui::MsgIcon::Exclamation,
                        "No Hay Registros para Visualizar\rDebe actualizar esta Tabla", ui::MsgResult::OK,
                        "Advertencia");
    ASSERT_TRUE(abrir("MFRMGrillaTipoCargas", [](lookups::AyudaBusqueda& g) {
        auto& t = static_cast<catalogs::MFRMGrillaTipoCargas&>(g);
        listar(g);
        EXPECT_TRUE(t.SCMDAgregar.isEffectivelyVisible() && t.SCMDAgregar.enabled());
        EXPECT_TRUE(t.SCMDSalir.isEffectivelyVisible() && t.SCMDSalir.enabled());
        g.clickControl(t.SCMDSalir);
    }));
    EXPECT_EQ(s().GLO_TipoCargaElegido, 0);
}

// The add is one call that gives the code and writes its own audit row.
TEST_P(Cargas, ANewLoadTypeLeavesItsCodeChosen) {
    editar<catalogs::MFRMNovedadesTipoCargas>("A", [](catalogs::MFRMNovedadesTipoCargas& f) {
        EXPECT_FALSE(f.FPLICodigoTipoCarga.isEffectivelyVisible());
        f.FTXTDescripcionTipoCarga.setText("Semilla");
        f.clickControl(f.SCMDGrabar);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(s().GLO_TipoCargaElegido, 3);
    EXPECT_EQ(consulta("SELECT TCA_DESCRIPCION FROM TIPOCARGA WHERE TCA_CODIGO = 3"), Lista{"Semilla"});
    EXPECT_EQ(consulta("SELECT AUD_OPERACION, AUD_INFORMACION, AUD_TABLA FROM AUDITORIA"),
              (Lista{"A|Semilla|TIPOCARGA"}));
}

ORV_ON_BOTH_ENGINES(Cargas);

}  // namespace
