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

// Fixture for loads and load types together, built on the shared voucher catalogue set-up. It adds
// one helper, agregar, which fills in a new load and presses Grabar; the tests that use it differ
// in the type, the AFIP code and what they expect of the form afterwards.
class Cargas : public catalogostest::CatalogosComprobantes {
  protected:
    // A new load of the type, AFIP code and product given, saved with Grabar.
    void agregar(const char* tipo, const char* dgi,
                 const std::function<void(MFRMNovedadesCargas&)>& despues) {
        // despues runs after the click on Grabar whatever the outcome, with the form still at
        // hand, so the caller decides whether it should have closed or stayed open. The
        // description, product and COT code are fixed, and the expected rows below repeat them.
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
    // The counter starts at 40 and the saved load carries 41. The first attempt, refused by the
    // check, therefore used up no number.
    admin->execute("UPDATE PARAMETROSGRALES SET PAR_IDENTIFICACION = 40");
    s().GLO_CodigoUEN = 2;
    host_.expectMessage(ui::MsgIcon::Exclamation, "Debe Informar un Código de DGI", ui::MsgResult::OK,
                        "Advertencia");
    agregar("1", "0", [&](MFRMNovedadesCargas& f) {
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.activeControl(), &f.FPLICodigoDGI);
    });
    // The same AFIP code 0 is accepted with type 2, so the check depends on the type and not on
    // the box alone.
    agregar("2", "0", [](MFRMNovedadesCargas& f) { EXPECT_FALSE(f.isVisible()); });
    // The seeded loads are 7, 8 and 9, so the new one gets code 10. The last three values are the
    // operation, the identification and the sucursal, which holds the 2 set in GLO_CodigoUEN.
    EXPECT_EQ(consulta("SELECT CAR_CODIGO, CAR_DESCRIPCION, CAR_TIPOCARGA, CAR_CODIGOPRODUCTO, CAR_COSECHA, "
                       "CAR_SEINFORMAAONCA, CAR_HABILITAROMANEO, CAR_CODIGOCOT, CAR_CODIGOTIPOGRANO, "
                       "CAR_REQUIEREANALISIS, TRA_OPERACION, TRA_IDENTIFICACION, TRA_SUCURSAL FROM CARGAS "
                       "WHERE CAR_CODIGO = 10"),
              (Lista{"10|Girasol alto oleico|2|6|F|S|S|1234|0|0|A|41|2"}));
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
    // Three is the number of seeded loads: the failed add left none behind, nor an audit row.
    EXPECT_EQ(consulta("SELECT COUNT(*) FROM CARGAS"), Lista{"3"});
    EXPECT_EQ(consulta("SELECT COUNT(*) FROM AUDITORIA"), Lista{"0"});
}

// A change writes every box on its own load and leaves the others alone; a delete takes only its
// load; a load deleted while its form was open is not written back: the change fails naming it.
TEST_P(Cargas, AChangeAndADeleteTouchOnlyTheirLoadAndALoadGoneMeanwhileFailsTheSave) {
    s().GLO_CodigoUEN = 2;
    // Fills the boxes and also presses Grabar, so an expected message has to be registered before
    // calling it. It is used twice, for the change that works and for the one on a load that has
    // gone.
    const auto cambiar = [&](MFRMNovedadesCargas& f) {
        f.FTXTDescripcionCarga.setText("Maíz flint");
        f.FPLICodigoDGI.setText("23");
        f.FPDSPesoEspecifico.setText("74.5");
        f.FPDSAdicionalCereal.setText("1.5");
        f.FPDSVolatilidad.setText("0.25");
        f.SOPTCosechaGruesa.setValue(true);
        f.SOPTAnalisisSi.setValue(true);
        f.SOPTBase.setValue(true);
        f.SOPTOncaNo.setValue(true);
        f.SOPTRomaneoSi.setValue(true);
        f.FTXTCodigoCOT.setText("9876");
        f.MDBCCodigoTipoGrano.setListIndex(2);
        f.clickControl(f.SCMDGrabar);
    };
    s().GLO_CargaElegida = 8;
    editar<MFRMNovedadesCargas>("M", [&](MFRMNovedadesCargas& f) {
        cambiar(f);
        EXPECT_FALSE(f.isVisible());
    });
    // Load 9 is there only to be deleted; 7 is not touched by either form and shows whether a
    // statement reached too far.
    s().GLO_CargaElegida = 9;
    editar<MFRMNovedadesCargas>("B", [&](MFRMNovedadesCargas& f) {
        f.clickControl(f.SCMDGrabar);
        EXPECT_FALSE(f.isVisible());
    });
    // COALESCE turns the columns that are null in an untouched load into "-" or 0, so a row can be
    // compared as one text and a null written by mistake would show.
    const char* sql =
        "SELECT CAR_CODIGO, CAR_DESCRIPCION, CAR_CODIGODGI, CAR_TIPOCARGA, COALESCE(CAR_COSECHA, '-'), "
        "COALESCE(CAR_PESOESPECIFICO, 0), COALESCE(CAR_REQUIEREANALISIS, 0), COALESCE(CAR_TIPOANALISIS, "
        "'-'), "
        "COALESCE(CAR_ADICIONALFLETE, 0), COALESCE(CAR_VOLATILIDAD, 0), CAR_CODIGOPRODUCTO, "
        "COALESCE(CAR_SEINFORMAAONCA, '-'), COALESCE(CAR_HABILITAROMANEO, '-'), COALESCE(CAR_CODIGOCOT, "
        "'-'), "
        "CAR_CODIGOTIPOGRANO, CAR_CODIGOVARIEDAD, COALESCE(TRA_OPERACION, '-'), COALESCE(TRA_SUCURSAL, 0) "
        "FROM CARGAS ORDER BY 1";
    // Load 7 keeps its seeded values. In load 8 the option buttons are stored as letters or
    // numbers: G for the harvest, 1 and B for the analysis, N for ONCA and S for the romaneo. Load
    // 9 is missing because it was deleted.
    const Lista guardadas{"7|Soja|23|1|-|0|0|-|0|0|5|-|-|-|0|1|-|0",
                          "8|Maíz flint|23|1|G|74.5|1|B|1.5|0.25|5|N|S|9876|2|1|M|2"};
    EXPECT_EQ(consulta(sql), guardadas);

    s().GLO_CargaElegida = 8;
    editar<MFRMNovedadesCargas>("M", [&](MFRMNovedadesCargas& f) {
        // Deleted after the form has loaded it, so the opening read succeeds and it is the save
        // that finds no row.
        admin->execute("DELETE FROM CARGAS WHERE CAR_CODIGO = 8");
        host_.expectMessage("La carga 8 no existe", ui::MsgResult::OK, "Error grave..!!!");
        cambiar(f);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.FTXTDescripcionCarga.text(), "Maíz flint");
    });
    EXPECT_EQ(consulta("SELECT CAR_CODIGO FROM CARGAS"), Lista{"7"});
}

// A code box left with a code that is not there opens its lookup; nothing chosen keeps the focus.
TEST_P(Cargas, TheCodeBoxesAreCheckedAsTheyAreLeft) {
    // Plays the user in the lookup: lists, clicks the second row and selects it. It is registered
    // first because the lookup opens from inside the Tab key press below.
    host_.onModal("MFRMGrillaTipoCargas", [](ui::Form& f) {
        auto& g = static_cast<lookups::AyudaBusqueda&>(f);
        listar(g);
        g.grilla.userClickCell(2, 1);
        g.clickControl(g.SCMDSeleccionar);
    });
    s().GLO_CargaElegida = 8;
    // The descriptions beside the codes are already there on opening, before a box has been left.
    editar<MFRMNovedadesCargas>("M", [&](MFRMNovedadesCargas& f) {
        EXPECT_EQ(f.FTXTDescripcionCodigoDGI.text(), "Maíz");
        EXPECT_EQ(f.FTXTDescripcionProducto.text(), "Grano");
        EXPECT_EQ(f.FTXTDescripcionTipoCarga.text(), "Cereal");
        // The box needs the focus before the text changes, because the check is tied to leaving it
        // and Tab must move away from this box.
        f.FPLICodigoTipoCarga.setFocus();
        // The load types are 1 and 2, so 55 is not found and the lookup opens. The chosen code
        // replaces it, together with its description.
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
        // The answer is queued before the right click because the menu opens and is answered
        // within that call. Row 0 is the heading, and the column clicked decides which field the
        // order applies to.
        host_.answerPopup("OrdenDescendente");
        g.grilla.userRightClick(0, 2, 0, 0);
        EXPECT_EQ(columna(g.grilla, 2), (Lista{"Trigo", "Soja", "Maíz"}));
        host_.answerPopup("OrdenAscendente");
        g.grilla.userRightClick(0, 1, 0, 0);
        g.clickControl(g.SCMDBuscar);
        // With the list in code order the typed text is a number to start from: 8 and 9 remain and
        // 7 drops out.
        listar(g, "8");
        EXPECT_EQ(columna(g.grilla, 1), (Lista{"8", "9"}));
        g.grilla.userClickCell(1, 1);
        g.clickControl(g.SCMDSeleccionar);
    }));
    EXPECT_EQ(s().GLO_CargaElegida, 8);
    // Choosing a load hands back two codes: the load's own, 8, and the AFIP code of its cereal,
    // 19, which callers read from a different session field.
    EXPECT_EQ(s().GLO_CerealElegido, 19);
    db::RecordSet rs;
    // Asserted, not just expected, because the next line reads a column and needs a row to be
    // there.
    ASSERT_TRUE(business::ValidarCarga(s(), 9, "L", rs));
    EXPECT_EQ(rs["CER_DESCRIPCION"].toText(), "Trigo") << "the load with its AFIP cereal";
}

TEST_P(Cargas, ALoadTypeLookupOffersOnlySeleccionarUnlessTheTableIsEmpty) {
    ASSERT_TRUE(abrir("MFRMGrillaTipoCargas", [](lookups::AyudaBusqueda& g) {
        auto& t = static_cast<catalogs::MFRMGrillaTipoCargas&>(g);
        listar(g);
        EXPECT_EQ(columna(g.grilla, 2), (Lista{"Cereal", "Subproducto"}));
        EXPECT_TRUE(t.SCMDSeleccionar.isEffectivelyVisible());
        // SCMDSalir is hidden as well while there is something to select; on the empty table below
        // it comes back together with SCMDAgregar.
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
    // The first part of the test left 1 here, so 0 shows that Salir clears an earlier choice.
    EXPECT_EQ(s().GLO_TipoCargaElegido, 0);
}

// The add is one call that gives the code (the next after the highest, 1 on an empty table) and
// writes its own audit row, whose information is the description's first 50 characters (never half
// of an accented letter).
TEST_P(Cargas, ANewLoadTypeLeavesItsCodeChosen) {
    struct Caso {
        bool vacia;
        std::string descripcion;
        int codigo;
        std::string informacion;
    };
    const std::string larga = "Subproductos de la molienda húmeda de maíz en años secos";
    // The cases build on one another and their order matters. With types 1 and 2 seeded the first
    // gets 3; the second empties the table and gets 1; the third follows it with 2. The long text
    // shows the cut: its first 50 characters end at "años", but in UTF-8 those take 53 bytes, and
    // a cut at 50 bytes would split the "ñ".
    for (const Caso& c : {Caso{false, "Semilla", 3, "Semilla"}, Caso{true, "Semilla", 1, "Semilla"},
                          Caso{false, larga, 2, "Subproductos de la molienda húmeda de maíz en años"}}) {
        SCOPED_TRACE(c.descripcion + (c.vacia ? " on an empty table" : ""));
        if (c.vacia) admin->execute("DELETE FROM TIPOCARGA");
        // Cleared for each case, so that the query below finds the one row its own add wrote.
        admin->execute("DELETE FROM AUDITORIA");
        editar<catalogs::MFRMNovedadesTipoCargas>("A", [&](catalogs::MFRMNovedadesTipoCargas& f) {
            EXPECT_FALSE(f.FPLICodigoTipoCarga.isEffectivelyVisible());
            f.FTXTDescripcionTipoCarga.setText(c.descripcion);
            f.clickControl(f.SCMDGrabar);
            EXPECT_FALSE(f.isVisible());
        });
        // The new code is left in the session as if it had been picked in the lookup, so a caller
        // can go on with it at once.
        EXPECT_EQ(s().GLO_TipoCargaElegido, c.codigo);
        EXPECT_EQ(
            consulta("SELECT TCA_DESCRIPCION FROM TIPOCARGA WHERE TCA_CODIGO = " + std::to_string(c.codigo)),
            Lista{c.descripcion});
        EXPECT_EQ(consulta("SELECT AUD_OPERACION, AUD_INFORMACION, AUD_TABLA FROM AUDITORIA"),
                  (Lista{"A|" + c.informacion + "|TIPOCARGA"}));
    }
}

// A change and a delete of a load type: each its own row, each with its audit row (the UEN, the user,
// the description, the table, the operation and the subsystem); a type gone meanwhile fails the save.
TEST_P(Cargas, ALoadTypeChangeAndDeleteAreStoredWithTheirAuditRows) {
    // These three values are not typed in the form; they come back in the audit rows checked below
    // as the UEN, the user and the subsystem.
    s().GLO_CodigoUEN = 2;
    s().GLO_Usuario = "PEDRO";
    s().GLO_Subsistema = "Granos";
    s().GLO_TipoCargaElegido = 2;
    editar<catalogs::MFRMNovedadesTipoCargas>("M", [](catalogs::MFRMNovedadesTipoCargas& f) {
        EXPECT_EQ(f.FTXTDescripcionTipoCarga.text(), "Subproducto");
        f.FTXTDescripcionTipoCarga.setText("Subproductos varios");
        f.clickControl(f.SCMDGrabar);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(consulta("SELECT TCA_CODIGO, TCA_DESCRIPCION FROM TIPOCARGA ORDER BY 1"),
              (Lista{"1|Cereal", "2|Subproductos varios"}));
    // The chosen type is still 2, so the delete opens the row just renamed, and its audit row
    // carries the new description.
    editar<catalogs::MFRMNovedadesTipoCargas>("B", [&](catalogs::MFRMNovedadesTipoCargas& f) {
        f.clickControl(f.SCMDGrabar);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(consulta("SELECT TCA_CODIGO, TCA_DESCRIPCION FROM TIPOCARGA ORDER BY 1"), (Lista{"1|Cereal"}));
    // Descending by operation puts "M" before "B", which here is also the order in which they were
    // done.
    EXPECT_EQ(
        consulta("SELECT AUD_OPERACION, AUD_UEN, AUD_USUARIO, AUD_INFORMACION, AUD_TABLA, AUD_SUBSISTEMA "
                 "FROM AUDITORIA ORDER BY AUD_OPERACION DESC"),
        (Lista{"M|2|PEDRO|Subproductos varios|TIPOCARGA|Granos",
               "B|2|PEDRO|Subproductos varios|TIPOCARGA|Granos"}));

    s().GLO_TipoCargaElegido = 1;
    editar<catalogs::MFRMNovedadesTipoCargas>("M", [&](catalogs::MFRMNovedadesTipoCargas& f) {
        // The form has already read type 1 when the table is emptied, so the failure comes from
        // the save and not from the opening read.
        admin->execute("DELETE FROM TIPOCARGA");
        f.FTXTDescripcionTipoCarga.setText("Cereales");
        host_.expectMessage("El tipo de carga 1 no existe", ui::MsgResult::OK, "Error grave..!!!");
        f.clickControl(f.SCMDGrabar);
        EXPECT_TRUE(f.isVisible());
    });
    // Still the two rows of the earlier change and delete: the save that failed left no audit row
    // of its own.
    EXPECT_EQ(consulta("SELECT COUNT(*) FROM AUDITORIA"), Lista{"2"});
}

ORV_ON_BOTH_ENGINES(Cargas);

}  // namespace
