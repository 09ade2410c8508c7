// The design every lookup shares, shown on the branch lookup (a search dialog, V = 14) and on the
// postal codes (a filter dialog): the first activation, the load that writes only the page, the
// scroll and jumps, the keys at the ends, sorting, choosing, the empty list, closing and reopening.
#include "business/ValidadoresCodigo.h"
#include "lookups/Apertura.h"
#include "lookups/IEMFRMAyuCodigoPostal.h"
#include "lookups/MFRMAyuSucursales.h"
#include "tests/lookups/Ayudas.h"

#include <cstdio>

namespace {

using lookups::MFRMAyuSucursales;

class DisenoAyuda : public ayudastest::Ayudas {
  protected:
    // Branches 1..n; names run against the codes ("SUC 0500" is branch 1), so the two orders differ.
    void sucursales(int n) {
        auto w = admin->bulkWriter("IESUCURSALES", {"SUC_CODIGO", "SUC_DENOMINACION"});
        char nombre[32];
        for (int i = 1; i <= n; ++i) {
            std::snprintf(nombre, sizeof nombre, "SUC %04d", n + 1 - i);
            w->addRow({std::to_string(i), nombre});
        }
        w->finish();
    }
    // Opens the branch lookup and lists the whole catalogue (Enter in the empty search field).
    void listar(MFRMAyuSucursales& d) {
        abrir(d);
        d.pressKey(ui::keys::Return);
    }
};

TEST_P(DisenoAyuda, ASearchDialogOpensEmptyInItsFieldAndEnterListsTheWholeCatalogueFromRowOne) {
    sucursales(20);
    MFRMAyuSucursales d(s());
    abrir(d);
    EXPECT_EQ(d.activeControl(), &d.FTXTBuscar);
    EXPECT_EQ(d.grilla.maxRows(), 0);
    EXPECT_EQ(d.selfila, -1);
    EXPECT_FALSE(d.SCMDSeleccionar.enabled());

    d.pressKey(ui::keys::Return);
    EXPECT_EQ(d.activeControl(), &d.grilla);
    EXPECT_EQ(d.grilla.maxRows(), 20);
    EXPECT_EQ(d.grilla.topRow(), 1);
    esperarCursor(d, 1);
    EXPECT_TRUE(d.SCMDSeleccionar.enabled());
    EXPECT_TRUE(d.isVisible()) << "the Enter that moved to the grid chose nothing";
    EXPECT_EQ(d.grilla.text(1, 1), "1");
    EXPECT_EQ(d.grilla.text(1, 2), "SUC 0020");

    // Enter in the grid chooses the cursor row; the list stays open on it for the caller.
    d.grilla.userClickCell(3, 2);
    esperarCursor(d, 3);
    d.pressKey(ui::keys::Return);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.selfila, 3);
    ASSERT_TRUE(d.GR_Det);
    EXPECT_EQ(d.GR_Det->Campo("SUC_CODIGO").toInt32(), 3);
}

// Paging over 500 rows with V = 14: only what is seen is written, the keys at the ends.
TEST_P(DisenoAyuda, PagingWritesOnlyWhatIsSeenAndTheEndsOfTheListStay) {
    sucursales(500);
    MFRMAyuSucursales d(s());
    listar(d);
    ASSERT_EQ(d.grilla.maxRows(), 500);
    EXPECT_EQ(d.grilla.visibleRows(), 14);
    EXPECT_EQ(filasEscritas(d.grilla), 15) << "a load writes the page and one row more";
    EXPECT_FALSE(d.grilla.isCellEmpty(15, 1));

    // A one-row scroll writes the one row it uncovers; the cursor keeps its place on the screen.
    d.grilla.userClickCell(4, 1);
    vaciar(d.grilla);
    d.grilla.userScroll(2, 1);
    EXPECT_EQ(filasEscritas(d.grilla), 1);
    EXPECT_EQ(d.grilla.text(15, 1), "15");
    esperarCursor(d, 5);

    // Down between the ends scrolls the list under the cursor, one row written.
    vaciar(d.grilla);
    d.pressKey(ui::keys::Down);
    EXPECT_EQ(d.grilla.topRow(), 3);
    EXPECT_EQ(filasEscritas(d.grilla), 1);
    esperarCursor(d, 6);

    // A jump writes one page.
    vaciar(d.grilla);
    d.grilla.userScroll(200, 1);
    EXPECT_EQ(filasEscritas(d.grilla), 14);
    EXPECT_EQ(d.grilla.text(200, 1), "200");
    EXPECT_EQ(d.grilla.text(213, 1), "213");
    esperarCursor(d, 203);

    // End: the last row becomes the top row, with the cursor on it; Down there does nothing.
    d.pressKey(ui::keys::End);
    EXPECT_EQ(d.grilla.topRow(), 500);
    esperarCursor(d, 500);
    EXPECT_EQ(d.grilla.text(500, 1), "500");
    d.pressKey(ui::keys::Down);
    EXPECT_EQ(d.grilla.topRow(), 500);
    esperarCursor(d, 500);

    // Home: back to row 1; Up there does nothing.
    d.pressKey(ui::keys::Home);
    EXPECT_EQ(d.grilla.topRow(), 1);
    esperarCursor(d, 1);
    EXPECT_EQ(d.grilla.text(1, 1), "1");
    d.pressKey(ui::keys::Up);
    EXPECT_EQ(d.grilla.topRow(), 1);
    esperarCursor(d, 1);

    // On the first page Down moves the cursor only when the last row is visible; PageDown near the
    // end shows the last page, and Down then walks to the last row.
    d.pressKey(ui::keys::PageDown);
    EXPECT_EQ(d.grilla.topRow(), 15);
    esperarCursor(d, 15);
    d.grilla.userScroll(480, 1);
    d.pressKey(ui::keys::PageDown);
    EXPECT_EQ(d.grilla.topRow(), 487);
    const int cursor = d.grilla.activeRow();
    d.pressKey(ui::keys::Down);
    esperarCursor(d, cursor + 1);
    EXPECT_EQ(d.grilla.topRow(), 487);
    EXPECT_TRUE(d.isVisible());
}

// A list no longer than the page, and a new search shorter than the stored position.
TEST_P(DisenoAyuda, AShorterListKeepsTheCursorWithinItsRows) {
    sucursales(60);
    MFRMAyuSucursales d(s());
    listar(d);
    d.grilla.userScroll(40, 1);
    d.grilla.userClickCell(43, 1);
    esperarCursor(d, 43);

    // Names from "SUC 0055" on: branches 1..6. The whole list fits: written from row 1, the cursor
    // on the last row.
    d.FTXTBuscar.setFocus();
    d.FTXTBuscar.setText("SUC 0055");
    d.pressKey(ui::keys::Return);
    EXPECT_EQ(d.grilla.maxRows(), 6);
    EXPECT_EQ(d.grilla.topRow(), 1);
    EXPECT_EQ(columna(d.grilla, 1, 1, 6), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
    esperarCursor(d, 6);

    // A reload of a short list brings the cursor back to its row.
    d.grilla.userClickCell(2, 1);
    d.FTXTBuscar.setFocus();
    d.pressKey(ui::keys::Return);
    esperarCursor(d, 2);
}

TEST_P(DisenoAyuda, ASortableHeaderReadsTheListAgainFromRowOneInItsOrder) {
    sucursales(100);
    MFRMAyuSucursales d(s());
    listar(d);
    d.grilla.userScroll(50, 1);
    d.grilla.userClickCell(52, 1);

    d.grilla.userDblClickCell(0, 2);
    EXPECT_EQ(d.grilla.topRow(), 1);
    esperarCursor(d, 1);
    EXPECT_EQ(columna(d.grilla, 2, 1, 3), (std::vector<std::string>{"SUC 0001", "SUC 0002", "SUC 0003"}));
    EXPECT_EQ(d.grilla.text(1, 1), "100");
    EXPECT_TRUE(d.isVisible()) << "a header double click chooses nothing";

    // The search then lists the names from the text on, in that order.
    d.FTXTBuscar.setFocus();
    d.FTXTBuscar.setText("SUC 0090");
    d.pressKey(ui::keys::Return);
    EXPECT_EQ(d.grilla.maxRows(), 11);
    EXPECT_EQ(d.grilla.text(1, 2), "SUC 0090");
}

// Names greater than or equal to the text, compared by the database, in the current order (by
// code): a lower code with a greater name is listed too. A quote is a character of the value.
TEST_P(DisenoAyuda, TheSearchListsTheNamesFromTheTextOnAndAQuoteIsACharacter) {
    prueba::fila(*admin, "IESUCURSALES",
                 {{"SUC_CODIGO", db::Value(std::int16_t{1})}, {"SUC_DENOMINACION", db::Value("Rosario")}});
    prueba::fila(*admin, "IESUCURSALES",
                 {{"SUC_CODIGO", db::Value(std::int16_t{2})}, {"SUC_DENOMINACION", db::Value("Arrecifes")}});
    prueba::fila(*admin, "IESUCURSALES",
                 {{"SUC_CODIGO", db::Value(std::int16_t{3})}, {"SUC_DENOMINACION", db::Value("O'Higgins")}});
    prueba::fila(*admin, "IESUCURSALES",
                 {{"SUC_CODIGO", db::Value(std::int16_t{4})}, {"SUC_DENOMINACION", db::Value("Pergamino")}});
    struct Caso {
        const char* texto;
        std::vector<std::string> codigos;
    } casos[] = {
        {"", {"1", "2", "3", "4"}},
        {"p", {"1", "4"}},
        {"O'H", {"1", "3", "4"}},
        {"Z", {}},
    };
    for (const Caso& c : casos) {
        MFRMAyuSucursales d(s());
        abrir(d);
        d.FTXTBuscar.setText(c.texto);
        d.pressKey(ui::keys::Return);
        EXPECT_EQ(columna(d.grilla, 1, 1, d.grilla.maxRows()), c.codigos) << "search \"" << c.texto << "\"";
        d.unload();
    }
    EXPECT_EQ(host_.messages().size(), 0u) << "a quote in the text is no failure";
}

// Nothing found: MaxRows 0, the choice disabled, the focus on "&Salir"; nothing chooses.
TEST_P(DisenoAyuda, AnEmptyListCanOnlyBeLeftAndTheCallerSeesNoChoice) {
    sucursales(5);
    host_.onModal("MFRMAyuSucursales", [](ui::Form& f) {
        auto& d = static_cast<MFRMAyuSucursales&>(f);
        d.FTXTBuscar.setText("ZZZ");
        d.pressKey(ui::keys::Return);
        EXPECT_EQ(d.grilla.maxRows(), 0);
        EXPECT_EQ(d.grilla.dataRowCnt(), 0);
        EXPECT_FALSE(d.SCMDSeleccionar.enabled());
        EXPECT_EQ(d.activeControl(), &d.SCMDCerrar);
        d.grilla.userDblClickCell(1, 1);
        EXPECT_TRUE(d.isVisible());
        d.clickControl(d.SCMDSeleccionar);  // disabled
        EXPECT_TRUE(d.isVisible());
        d.pressKey(ui::keys::Return);  // on "&Salir"
        EXPECT_FALSE(d.isVisible());
    });
    s().GLO_UenElegida = 7;
    forms::Apertura a{s(), "MFRMAyuSucursales"};
    ASSERT_TRUE(forms::AbrirFormulario(a));
    EXPECT_EQ(a.resultado.at("selfila").toInt32(), -1);
    EXPECT_EQ(a.resultado.count("SUC_CODIGO"), 0u);
    EXPECT_EQ(s().GLO_UenElegida, 7);
}

// Closing without a choice and opening again: a fresh dialog (empty search, default order, row 1).
TEST_P(DisenoAyuda, ReopeningAfterLeavingShowsAFreshDialog) {
    sucursales(40);
    int vez = 0;
    host_.onModal("MFRMAyuSucursales", [&](ui::Form& f) {
        auto& d = static_cast<MFRMAyuSucursales&>(f);
        ++vez;
        EXPECT_EQ(d.FTXTBuscar.text(), "");
        EXPECT_EQ(d.grilla.maxRows(), 0);
        d.pressKey(ui::keys::Return);
        EXPECT_EQ(d.grilla.topRow(), 1);
        esperarCursor(d, 1);
        EXPECT_EQ(d.grilla.text(1, 1), "1") << "opening " << vez << " is in the default order";
        d.grilla.userDblClickCell(0, 2);
        d.grilla.userScroll(20, 1);
        d.FTXTBuscar.setFocus();
        d.FTXTBuscar.setText("SUC 0030");
        d.clickControl(d.SCMDCerrar);
    });
    for (int i = 0; i < 2; ++i) {
        forms::Apertura a{s(), "MFRMAyuSucursales"};
        ASSERT_TRUE(forms::AbrirFormulario(a));
        EXPECT_EQ(a.resultado.at("selfila").toInt32(), -1);
    }
    EXPECT_EQ(vez, 2);
    for (ui::Form* f : host_.forms()) EXPECT_NE(f->name(), "MFRMAyuSucursales") << "still loaded";
    EXPECT_TRUE(lib_->TablaFormularios.empty()) << "the registry entry went with the dialog";
}

// Escape moves back to the search field and never closes; in the first field it does nothing.
// Enter in the search field reaches the grid without choosing; a double click chooses.
TEST_P(DisenoAyuda, EscapeGoesBackToTheFieldAndADoubleClickChooses) {
    sucursales(10);
    MFRMAyuSucursales d(s());
    listar(d);
    d.pressKey(ui::keys::Escape);
    EXPECT_EQ(d.activeControl(), &d.FTXTBuscar);
    d.pressKey(ui::keys::Escape);
    EXPECT_EQ(d.activeControl(), &d.FTXTBuscar);
    EXPECT_TRUE(d.isVisible());

    d.pressKey(ui::keys::Return);
    d.grilla.userClickCell(7, 1);
    d.grilla.userDblClickCell(7, 1);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.selfila, 7);
}

// Outside select mode the list can be browsed; Enter and a double click choose nothing, the button does.
TEST_P(DisenoAyuda, OutsideSelectModeOnlyTheButtonChooses) {
    sucursales(10);
    MFRMAyuSucursales d(s());
    d.Action = 4;
    d.primeractivacion = true;
    d.show();
    EXPECT_TRUE(d.SCMDSeleccionar.enabled());
    d.pressKey(ui::keys::Return);
    d.grilla.userClickCell(2, 1);
    d.pressKey(ui::keys::Return);
    d.grilla.userDblClickCell(2, 1);
    EXPECT_TRUE(d.isVisible());
    d.clickControl(d.SCMDSeleccionar);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.selfila, 2);
}

// A load that fails half-way says so and leaves the grid painting and the pointer as they were.
TEST_P(DisenoAyuda, AFailedLoadSaysSoAndSwitchesRepaintingBackOn) {
    sucursales(3);
    MFRMAyuSucursales d(s());
    abrir(d);
    admin->execute("DROP TABLE IESUCURSALES");
    host_.expectMessage("Numero: ", ui::MsgResult::OK, "Mensaje de Error");
    d.pressKey(ui::keys::Return);
    EXPECT_TRUE(d.grilla.reDraw());
    EXPECT_EQ(d.mousePointer(), ui::MousePointer::Default);
    EXPECT_TRUE(d.isVisible());
}

// The postal codes: with an official code given the dialog opens listed, the cursor on the first of
// them; without, in the name field with an empty grid. The province's header does not sort.
TEST_P(DisenoAyuda, ThePostalCodesOpenListedForAGivenOfficialCode) {
    const struct {
        std::int16_t codigo;
        const char* oficial;
        const char* nombre;
    } filas[] = {
        {1, "2700", "PERGAMINO"}, {2, "2000", "ROSARIO"}, {3, "2700", "ACEVEDO"}, {4, "6000", "JUNIN"}};
    for (const auto& f : filas)
        prueba::fila(*admin, "CODIGOPOSTAL",
                     {{"CPT_CODIGO", db::Value(f.codigo)},
                      {"CPT_CODIGOOFICIAL", db::Value(f.oficial)},
                      {"CPT_DESCRIPCION", db::Value(f.nombre)},
                      {"CPT_PROVINCIA", db::Value(std::int16_t{1})}});
    lookups::IEMFRMAyuCodigoPostal d(s());
    d.parcodigooficial = "2700";
    abrir(d);
    EXPECT_EQ(d.activeControl(), &d.grilla);
    EXPECT_EQ(d.FtxtCodigoPostal.text(), "2700");
    EXPECT_EQ(columna(d.grilla, 2, 1, d.grilla.maxRows()),
              (std::vector<std::string>{"ACEVEDO", "PERGAMINO"}));
    esperarCursor(d, 1);
    EXPECT_TRUE(d.SCMDSeleccionar.enabled());

    d.grilla.userClickCell(2, 1);
    d.grilla.userDblClickCell(0, 3);
    esperarCursor(d, 2);  // the province does not sort: nothing was read again
    d.grilla.userDblClickCell(0, 2);
    esperarCursor(d, 1);

    lookups::IEMFRMAyuCodigoPostal todos(s());
    abrir(todos);
    EXPECT_EQ(todos.activeControl(), &todos.FtxtDenominacion);
    EXPECT_EQ(todos.grilla.maxRows(), 0);
    todos.FtxtDenominacion.setText("P");
    todos.pressKey(ui::keys::Return);  // to the postal code
    todos.pressKey(ui::keys::Return);  // to the grid
    EXPECT_EQ(columna(todos.grilla, 2, 1, todos.grilla.maxRows()),
              (std::vector<std::string>{"ROSARIO", "PERGAMINO"}));
}

// Through the registry, as the code validators open it: the chosen row in `resultado` and in the
// session's choice; a lookup nobody registered still says it is not available.
TEST_P(DisenoAyuda, TheRegistryOpensTheLookupAndTheChoiceReachesTheSession) {
    sucursales(8);
    host_.onModal("MFRMAyuSucursales", [](ui::Form& f) {
        auto& d = static_cast<MFRMAyuSucursales&>(f);
        EXPECT_EQ(d.Action, 5);
        d.pressKey(ui::keys::Return);
        d.grilla.userClickCell(5, 1);
        d.clickControl(d.SCMDSeleccionar);
    });
    business::AbrirAyudaSeleccion(s(), "MFRMAyuSucursales");
    EXPECT_EQ(s().GLO_UenElegida, 5);
    EXPECT_EQ(s().GLO_CodigoElegido, 5);
    EXPECT_EQ(s().GLO_NombreElegido, "SUC 0004");

    host_.expectMessage("La ayuda de búsqueda MFRMGrillaImpuestos todavía no está disponible.",
                        ui::MsgResult::OK, "Advertencia");
    business::AbrirAyudaSeleccion(s(), "MFRMGrillaImpuestos");
    EXPECT_EQ(s().GLO_UenElegida, 0);
    EXPECT_EQ(s().GLO_CodigoElegido, 0);
}

ORV_ON_BOTH_ENGINES(DisenoAyuda);

}  // namespace
