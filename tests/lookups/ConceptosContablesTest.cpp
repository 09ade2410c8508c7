// The accounting-concept lookup and its group lookup: the live concepts of a branch by group, the
// automatic-entry group left out or refused, a fixed group, the group field's checks and the group
// chosen through "...", and the concept's code as the callers write it.
#include "lookups/MFRMAyuConContables.h"
#include "lookups/MFRMAyuGruContables.h"
#include "tests/lookups/Ayudas.h"

namespace {

using lookups::MFRMAyuConContables;

// Seeds accounting groups and concepts, then checks which concepts the lookup lists for branch 1
// and how its group field filters them. A test opens the dialog through `abrirConceptos`, may type
// a group with `escribirGrupo`, and calls `listar`, which moves the focus to the grid. That move
// first runs the check of the group field and only then loads the list. The group lookup behind
// the "..." button is driven by a modal handler that must be registered before the click.
class ConceptosContables : public ayudastest::Ayudas {
  protected:
    void SetUp() override {
        Ayudas::SetUp();
        if (IsSkipped()) return;
        // Makes 9 the automatic-entry group. The update has to come before the parameters are
        // loaded, so that the session works with this value.
        admin->execute("UPDATE IEPARAMETROS SET PAR_CTB_GRUPOASIAUT = 9");
        treasury::IECargarParametros(s());
        // There is no group 7, which the tests use as the unknown one.
        for (auto [codigo, nombre] : {std::pair<int, const char*>{1, "BANCOS"},
                                      {5, "GASTOS"},
                                      {9, "ASIENTOS AUTOMATICOS"},
                                      {12, "MOVIMIENTOS"}})
            prueba::fila(
                *admin, "IECONCONTABLESGRU",
                {{"GCT_CODIGO", db::Value(std::int16_t(codigo))}, {"GCT_DENOMINACION", db::Value(nombre)}});
        // The fields are branch, group, code, name and removal date, where 1900-01-01 stands for a
        // concept still live. "Dado de baja" and "Otra sucursal" must never be listed for branch
        // 1. In group 5, code 12 is inserted before code 3, so the expected order cannot come from
        // insertion.
        const std::tuple<int, int, int, const char*, const char*> conceptos[] = {
            {1, 1, 1, "Depósitos", "1900-01-01"},     {1, 5, 12, "Papelería", "1900-01-01"},
            {1, 5, 3, "Viáticos", "1900-01-01"},      {1, 9, 1, "Automático", "1900-01-01"},
            {1, 12, 7, "Varios", "1900-01-01"},       {1, 5, 20, "Dado de baja", "2020-05-01"},
            {2, 1, 2, "Otra sucursal", "1900-01-01"},
        };
        for (auto [suc, grupo, codigo, nombre, baja] : conceptos)
            prueba::fila(*admin, "IECONCONTABLES",
                         {{"CCT_SUCURSAL", db::Value(std::int16_t(suc))},
                          {"CCT_GRUPOCONTABLE", db::Value(std::int16_t(grupo))},
                          {"CCT_CODIGO", db::Value(codigo)},
                          {"CCT_DENOMINACION", db::Value(nombre)},
                          {"CCT_FECHABAJA", db::Value(*db::DateTime::parse(baja))}});
    }
    // A `grupo` of -2 leaves the automatic-entry group out, -1 allows it, and a positive number
    // fixes that group. Both properties are set before opening because the dialog uses them as it
    // opens.
    void abrirConceptos(MFRMAyuConContables& d, std::int16_t grupo) {
        d.Sucursal = 1;
        d.Grupo = grupo;
        abrir(d);
    }
    // Column 3 of the list (group in two digits and code), read after entering the grid.
    static std::vector<std::string> listar(MFRMAyuConContables& d) {
        // If the group is refused the focus does not reach the grid, and the result is an empty
        // vector.
        d.requestFocus(d.grilla);
        return columna(d.grilla, 3, 1, d.grilla.maxRows());
    }
    // Only types the text; nothing is checked until the focus leaves the field.
    static void escribirGrupo(MFRMAyuConContables& d, const std::string& grupo) {
        d.requestFocus(d.FintCodigoGrupo);
        d.FintCodigoGrupo.setText(grupo);
    }
};

TEST_P(ConceptosContables, TheLiveConceptsOfTheBranchButTheAutomaticEntryGroup) {
    MFRMAyuConContables d(s());
    abrirConceptos(d, -2);
    EXPECT_EQ(d.activeControl(), &d.FintCodigoGrupo);
    EXPECT_EQ(d.grilla.maxRows(), 0);
    // Three of the seven concepts drop out: the one in group 9, the removed one and the one of
    // branch 2. Only the group is padded, so group 5 with code 12 reads "0512" and group 12 with
    // code 7 reads "127". Code 3 before 12 shows that codes sort as numbers, as "12" would come
    // first as text.
    EXPECT_EQ(listar(d), (std::vector<std::string>{"011", "053", "0512", "127"}));
    EXPECT_EQ(d.grilla.text(3, 4), "Papelería");
    EXPECT_EQ(d.grilla.text(3, 1), "5");
    EXPECT_EQ(d.grilla.text(3, 2), "12");
    // The hidden columns hold the plain group and code that column 3 joins.
    EXPECT_TRUE(d.grilla.colHidden(1) && d.grilla.colHidden(2));
    d.grilla.userClickCell(3, 3);
    d.pressKey(ui::keys::Return);
    EXPECT_EQ(d.selfila, 3);
    EXPECT_EQ(d.GR_Det_ConContables->Campo("CCT_GRUPOCONTABLE").toInt32(), 5);
    EXPECT_EQ(d.GR_Det_ConContables->Campo("CCT_CODIGO").toInt32(), 12);
}

// The group field: what each `Grupo` accepts, what it refuses and what it then lists.
TEST_P(ConceptosContables, TheGroupFieldIsCheckedAgainstTheGroupsAndTheAutomaticEntryGroup) {
    struct Caso {
        std::int16_t grupo;
        const char* tipeado;
        const char* mensaje;  // "" accepted
        std::vector<std::string> lista;
        const char* nombre;
    };
    // Group 9 is refused under -2 and accepted under -1, while 7 is unknown under both. An empty
    // group under -1 lists every group, 9 included.
    const Caso casos[] = {
        {-2, "9", "Grupo Contable no Permitido", {}, ""},
        {-1, "9", "", {"091"}, "ASIENTOS AUTOMATICOS"},
        {-2, "7", "Grupo Contable Inexistente", {}, ""},
        {-1, "7", "Grupo Contable Inexistente", {}, ""},
        {-2, "5", "", {"053", "0512"}, "GASTOS"},
        {-1, "", "", {"011", "053", "0512", "091", "127"}, ""},
    };
    for (const Caso& c : casos) {
        MFRMAyuConContables d(s());
        abrirConceptos(d, c.grupo);
        escribirGrupo(d, c.tipeado);
        // A non-empty message marks a refused case. The list and name are then not compared, and
        // the case ends with the dialog closed through Salir.
        if (*c.mensaje) {
            host_.expectMessage(ui::MsgIcon::Exclamation, c.mensaje, ui::MsgResult::OK,
                                "Mensaje de Validacion");
            d.requestFocus(d.grilla);
            EXPECT_EQ(d.activeControl(), &d.FintCodigoGrupo) << c.tipeado;
            EXPECT_EQ(d.grilla.maxRows(), 0) << "not listed with a wrong group";
            // Salir skips the check.
            d.clickControl(d.SCMDCerrar);
            EXPECT_FALSE(d.isVisible());
            continue;
        }
        EXPECT_EQ(listar(d), c.lista) << c.grupo << " " << c.tipeado;
        EXPECT_EQ(d.FtxtNombreGrupo.text(), c.nombre);
    }
}

TEST_P(ConceptosContables, AFixedGroupIsShownAndCannotBeChanged) {
    MFRMAyuConContables d(s());
    abrirConceptos(d, 5);
    EXPECT_EQ(d.FintCodigoGrupo.text(), "5");
    // The name is filled in on opening, with no key pressed in the field.
    EXPECT_EQ(d.FtxtNombreGrupo.text(), "GASTOS");
    EXPECT_FALSE(d.FintCodigoGrupo.enabled());
    EXPECT_FALSE(d.ScmdAyuGrupo.enabled());
    EXPECT_EQ(listar(d), (std::vector<std::string>{"053", "0512"}));
}

TEST_P(ConceptosContables, EmptyingTheGroupEmptiesItsNameAndListsEveryGroupAgain) {
    MFRMAyuConContables d(s());
    abrirConceptos(d, -2);
    escribirGrupo(d, "12");
    EXPECT_EQ(listar(d), (std::vector<std::string>{"127"}));
    EXPECT_EQ(d.FtxtNombreGrupo.text(), "MOVIMIENTOS");
    // The dialog is the same one that was filtered on 12, so this shows that both the filter and
    // the name are cleared.
    escribirGrupo(d, "");
    EXPECT_EQ(listar(d), (std::vector<std::string>{"011", "053", "0512", "127"}));
    EXPECT_EQ(d.FtxtNombreGrupo.text(), "");
}

// The group lookup opened from "...": without the automatic-entry group, searched by name from the
// text on in code order; the group chosen fills the field and the concepts are listed on it.
TEST_P(ConceptosContables, TheGroupChosenThroughTheButtonFiltersTheList) {
    // Filled inside the handler and compared after the click returns, because the group lookup has
    // closed by then.
    std::vector<std::string> grupos, buscados;
    // The same handler serves both openings; this flag decides whether it picks a group or leaves
    // through Salir.
    bool elegir = true;
    host_.onModal("MFRMAyuGruContables", [&](ui::Form& f) {
        auto& g = static_cast<lookups::MFRMAyuGruContables&>(f);
        // The concept lookup was opened with -2, so the group lookup must also leave out the
        // automatic-entry group.
        EXPECT_FALSE(g.Grupoautomatico);
        g.requestFocus(g.grilla);
        grupos = columna(g.grilla, 1, 1, g.grilla.maxRows());
        g.requestFocus(g.FTXTBuscar);
        // GASTOS and MOVIMIENTOS sort from "G" on and BANCOS does not, which leaves groups 5 and
        // 12.
        g.FTXTBuscar.setText("G");
        g.requestFocus(g.grilla);
        buscados = columna(g.grilla, 1, 1, g.grilla.maxRows());
        if (!elegir) {
            g.clickControl(g.SCMDCerrar);
            return;
        }
        // Looks the row up by its code, so the choice does not depend on where 12 falls in the
        // searched list.
        for (int r = 1; r <= g.grilla.maxRows(); ++r)
            if (g.grilla.text(r, 1) == "12") g.grilla.userClickCell(r, 1);
        g.pressKey(ui::keys::Return);
    });
    MFRMAyuConContables d(s());
    abrirConceptos(d, -2);
    d.clickControl(d.ScmdAyuGrupo);
    EXPECT_EQ(grupos, (std::vector<std::string>{"1", "5", "12"}));
    EXPECT_EQ(buscados, (std::vector<std::string>{"5", "12"})) << "names from G on, by code";
    EXPECT_EQ(d.FintCodigoGrupo.text(), "12");
    EXPECT_EQ(d.FtxtNombreGrupo.text(), "MOVIMIENTOS");
    EXPECT_EQ(d.activeControl(), &d.grilla);
    // Read without `listar`: the choice has already moved the focus to the grid and loaded it, and
    // asking for the focus again could hide a missing load.
    EXPECT_EQ(columna(d.grilla, 3, 1, d.grilla.maxRows()), (std::vector<std::string>{"127"}));

    // Closed without a choice: the field as it was, listed again.
    elegir = false;
    d.clickControl(d.ScmdAyuGrupo);
    EXPECT_EQ(d.FintCodigoGrupo.text(), "12");
    EXPECT_EQ(columna(d.grilla, 3, 1, d.grilla.maxRows()), (std::vector<std::string>{"127"}));
}

ORV_ON_BOTH_ENGINES(ConceptosContables);

}  // namespace
