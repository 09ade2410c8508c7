// The UEN lookup: the whole table by name, the search that lists from the first name not below the
// typed text, the selection and the empty table.
#include "app/admin/MFRMAuditoria.h"
#include "app/menu/MFRMGrillaUen.h"
#include "business/ValidadoresCodigo.h"
#include "tests/app/menu/SesionMenu.h"

namespace {

class GrillaUen : public menutest::SesionMenu {
  protected:
    std::vector<std::string> nombres(const menu::MFRMGrillaUen& g) {
        std::vector<std::string> out;
        for (int r = 1; r <= g.FSPRUen.maxRows(); ++r) out.push_back(g.FSPRUen.text(r, 1));
        return out;
    }
    // Shows the lookup in selection mode; `accion` runs while it is open.
    void elegir(menu::MFRMGrillaUen& g, std::function<void(menu::MFRMGrillaUen&)> accion) {
        s().GLO_Modo = "S";
        host_.onModal("MFRMGrillaUen", [accion](ui::Form& f) {
            auto& grilla = static_cast<menu::MFRMGrillaUen&>(f);
            accion(grilla);
            if (grilla.isVisible()) grilla.hide();
        });
        g.PrimeraActivacion = true;
        g.showModal();
    }
};

TEST_P(GrillaUen, TypingListsFromTheFirstNameNotBelowTheText) {
    menu::MFRMGrillaUen g(s());
    std::vector<std::vector<std::string>> vistas;
    elegir(g, [&](menu::MFRMGrillaUen& f) {
        vistas.push_back(nombres(f));
        f.FTXTBuscar.setText("d");
        vistas.push_back(nombres(f));
        f.FTXTBuscar.setText("M");
        vistas.push_back(nombres(f));
    });
    g.unload();
    EXPECT_EQ(vistas, (std::vector<std::vector<std::string>>{
                          {"ACOPIO OESTE", "CASA CENTRAL", "DEPOSITO SUR", "PLANTA NORTE"},
                          {"DEPOSITO SUR", "PLANTA NORTE"},
                          {"PLANTA NORTE"}}));
    EXPECT_EQ(g.Numerouen, 0);
}

TEST_P(GrillaUen, SelectingARowGivesItsNumberAndName) {
    menu::MFRMGrillaUen g(s());
    elegir(g, [](menu::MFRMGrillaUen& f) {
        f.requestFocus(f.FSPRUen);
        EXPECT_TRUE(f.SCMDSeleccionar.enabled());
        f.FSPRUen.setActiveCell(3, 1);
        f.dblClickControl(f.FSPRUen);
        EXPECT_FALSE(f.isVisible());
    });
    g.unload();
    EXPECT_EQ(g.Numerouen, 3);
    EXPECT_EQ(g.NombreUen, "DEPOSITO SUR");
    EXPECT_EQ(s().GLO_Modo, "S");
}

TEST_P(GrillaUen, AnEmptyTableSaysSoWhenTheGridGetsTheFocus) {
    admin->execute("DELETE FROM UEN");
    menu::MFRMGrillaUen g(s());
    host_.expectMessage("No Hay Registros para Visualizar\rDebe Actualizar esta Tabla", ui::MsgResult::OK,
                        "Advertencia");
    elegir(g, [](menu::MFRMGrillaUen& f) { f.requestFocus(f.FSPRUen); });
    g.unload();
    EXPECT_EQ(g.Numerouen, 0);
}

// A code validator's lookup reaches this grid through the form registry: a missing UEN typed in
// any form opens it, and the row chosen there is the one validated; closing it chooses nothing.
TEST_P(GrillaUen, AMissingUenOpensThisLookupFromTheCodeValidator) {
    host_.onModal("MFRMGrillaUen", [](ui::Form& f) {
        auto& g = static_cast<menu::MFRMGrillaUen&>(f);
        g.requestFocus(g.FSPRUen);
        g.FSPRUen.setActiveCell(2, 1);  // CASA CENTRAL
        g.dblClickControl(g.FSPRUen);
    });
    db::RecordSet rs;
    EXPECT_TRUE(business::ValidarUen(s(), 9, "V", "", rs));
    EXPECT_EQ(rs["UEN_CODIGO"].toInt16(), 1);
    EXPECT_EQ(s().GLO_NombreElegido, "CASA CENTRAL");
    EXPECT_EQ(host_.modalLog(), std::vector<std::string>{"MFRMGrillaUen"});

    host_.onModal("MFRMGrillaUen", [](ui::Form& f) { f.hide(); });
    host_.expectMessage("La UEN seleccionada No Existe", ui::MsgResult::OK, "Advertencia");
    EXPECT_FALSE(business::ValidarUen(s(), 9, "V", "", rs));
    EXPECT_EQ(host_.pendingAnswers(), 0u);
    for (ui::Form* f : host_.forms()) EXPECT_NE(f->name(), "MFRMGrillaUen") << "still loaded";
}

// The audit viewer opens the same lookup for a UEN that does not exist: the row chosen fills its
// UEN and name.
TEST_P(GrillaUen, AnUnknownUenInTheAuditViewerOpensThisLookup) {
    admin::MFRMAuditoria visor(s());
    visor.PrimeraActivacion = true;
    visor.show();
    host_.onModal("MFRMGrillaUen", [](ui::Form& f) {
        auto& g = static_cast<menu::MFRMGrillaUen&>(f);
        g.requestFocus(g.FSPRUen);
        g.FSPRUen.setActiveCell(4, 1);  // PLANTA NORTE
        g.dblClickControl(g.FSPRUen);
    });
    visor.FPLIUen.setFocus();
    visor.FPLIUen.setText("77");
    visor.FTXTUsuario.setFocus();
    EXPECT_EQ(host_.modalLog(), std::vector<std::string>{"MFRMGrillaUen"});
    EXPECT_EQ(visor.FPLIUen.text(), "2");
    EXPECT_EQ(visor.FTXTNombreUEN.text(), "PLANTA NORTE");
    for (ui::Form* f : host_.forms()) EXPECT_NE(f->name(), "MFRMGrillaUen") << "still loaded";
    visor.unload();
}

ORV_ON_BOTH_ENGINES(GrillaUen);

}  // namespace
