// The groupings master headless on both engines: the browse and lookup, the edit form with its
// ledger-account check (the chart lookup through the registry) and its save, and the vouchers
// enabled for a grouping, replaced whole in one transaction.
#include "accounts/groupings/MFRMGrillaAgrupaciones.h"
#include "accounts/groupings/MFRMNovedadesAgrupaciones.h"
#include "accounts/groupings/MFRMNovedadesAgrupacionesCbtes.h"
#include "tests/accounts/groupings/Agrupaciones.h"
#include "tests/support/Aperturas.h"

#include <functional>

namespace {

using accounts::MFRMGrillaAgrupaciones;
using accounts::MFRMNovedadesAgrupaciones;
using accounts::MFRMNovedadesAgrupacionesCbtes;
using cuentastest::cuentaInterna;
using db::Value;
using ui::MsgIcon;
using ui::MsgResult;

// Expected in two situations: a search text beyond the last grouping, and a lookup that loads an
// empty table.
constexpr const char* kSinRegistros = "No Hay Registros para Visualizar";

// The browse and the voucher form live in members because their openers return references to them.
// The edit form is handed to the test as a unique_ptr instead, so a test can hold two of them at
// once.
class Agrupaciones : public cuentastest::Agrupaciones {
  protected:
    // The forms were built on the session s(), so they go before the base fixture is torn down. As
    // plain members they would otherwise last until the fixture object itself is destroyed.
    void TearDown() override {
        grilla_.reset();
        cbtes_.reset();
        cuentastest::Agrupaciones::TearDown();
    }
    // The mode is set before the form is built: empty for the ordinary browse, "S" for the lookup.
    // A second call destroys the form of the first, so a reference kept from an earlier call must
    // not be used again.
    MFRMGrillaAgrupaciones& abrir(const std::string& modo) {
        s().GLO_Modo = modo;
        grilla_ = std::make_unique<MFRMGrillaAgrupaciones>(s());
        grilla_->primeractivacion = true;
        grilla_->show();
        return *grilla_;
    }
    // Grid rows count from 1 to maxRows, and column 1 holds the description.
    static std::vector<std::string> descripciones(const ui::Grid& g) {
        std::vector<std::string> out;
        for (int r = 1; r <= g.maxRows(); ++r) out.push_back(g.text(r, 1));
        return out;
    }
    // Registers the script for the next modal opening of the edit form, so it must be called
    // before the click that opens it. The script usually captures locals of the test by reference,
    // which therefore have to outlive that click.
    void editar(std::function<void(MFRMNovedadesAgrupaciones&)> script) {
        host_.onModal("MFRMNovedadesAgrupaciones",
                      [script](ui::Form& f) { script(static_cast<MFRMNovedadesAgrupaciones&>(f)); });
    }
    // The edit form on its own, in a mode, on a grouping.
    std::unique_ptr<MFRMNovedadesAgrupaciones> novedades(const std::string& modo,
                                                         std::int16_t agrupacion = 0) {
        // The mode and the grouping travel through the session, as they do from the browse. The
        // modes used are "A" to add, "M" to change and "B" to delete, while the browse itself
        // passes "C" to consult. An add needs no grouping, hence the default of 0.
        s().GLO_Modo = modo;
        s().GLO_AgrupacionElegida = agrupacion;
        auto f = std::make_unique<MFRMNovedadesAgrupaciones>(s());
        f->PrimeraActivacion = true;
        f->show();
        return f;
    }
    MFRMNovedadesAgrupacionesCbtes& habilitacion() {
        s().GLO_Modo = "";
        cbtes_ = std::make_unique<MFRMNovedadesAgrupacionesCbtes>(s());
        cbtes_->PrimeraActivacion = true;
        cbtes_->show();
        return *cbtes_;
    }
    // Types a grouping code and leaves the box, as the user does.
    static void elegirAgrupacion(MFRMNovedadesAgrupacionesCbtes& f, const std::string& codigo) {
        f.FPLICodigo.setText(codigo);
        // Moving the focus to another control is what makes this a departure from the code box,
        // after which the tests expect the description and both lists to be filled.
        f.requestFocus(f.MLBXDisponibles);
    }
    // Finds the item by its whole text, such as "FC-FCB-Factura B", selects it and presses the
    // button that matches the list it came from. It returns straight after the click because the
    // move changes the list the loop is walking. An item that is not there fails the test without
    // stopping it.
    static void mover(MFRMNovedadesAgrupacionesCbtes& f, ui::ListBox& desde, const std::string& item) {
        for (int i = 0; i < desde.listCount(); ++i)
            if (desde.list(i) == item) {
                desde.userClickItem(i);
                // The address tells the two lists apart: from the available ones the voucher is
                // enabled, from the other list it is disabled.
                f.clickControl(&desde == &f.MLBXDisponibles ? f.SCMDHabilitar : f.SCMDDeshabilitar);
                return;
            }
        ADD_FAILURE() << "no item " << item;
    }

    std::unique_ptr<MFRMGrillaAgrupaciones> grilla_;
    std::unique_ptr<MFRMNovedadesAgrupacionesCbtes> cbtes_;
};
ORV_ON_BOTH_ENGINES(Agrupaciones);

// ---- the browse and the lookup

TEST_P(Agrupaciones, TheSearchListsTheGroupingsFromTheTextOnAtEachChange) {
    MFRMGrillaAgrupaciones& g = abrir("");
    EXPECT_EQ(descripciones(g.FSPRAgrupaciones),
              (std::vector<std::string>{"Cereales", "Hacienda", "Servicios"}));
    // The text is a starting point in alphabetical order, not a filter on content, and case does
    // not matter: from "h" on come Hacienda and Servicios, while Cereales sorts before it. From
    // "T" on nothing is left, since Servicios is the last.
    g.FTXTBuscar.setText("h");
    EXPECT_EQ(descripciones(g.FSPRAgrupaciones), (std::vector<std::string>{"Hacienda", "Servicios"}));
    // The message is raised by the text change itself, so it has to be announced before setText.
    host_.expectMessage(MsgIcon::Critical, kSinRegistros, MsgResult::OK, "Advertencia");
    g.FTXTBuscar.setText("T");
    EXPECT_EQ(g.FSPRAgrupaciones.maxRows(), 0);
    // With no row to act on, changing and deleting are off, but adding stays possible.
    EXPECT_FALSE(g.SCMDModificar.enabled());
    EXPECT_FALSE(g.SCMDBorrar.enabled());
    EXPECT_TRUE(g.SCMDAgregar.enabled());
}

// While there are rows, the exit button is off and the caller gets a grouping by double click.
// With an empty table nothing could be chosen, so the exit is enabled and the answer is false.
TEST_P(Agrupaciones, InLookupModeOnlyAChoiceLeavesUnlessTheLoadFoundNothing) {
    MFRMGrillaAgrupaciones& g = abrir("S");
    for (ui::Button* b : {&g.SCMDAgregar, &g.SCMDModificar, &g.SCMDBorrar, &g.SCMDSalir})
        EXPECT_FALSE(b->enabled());
    EXPECT_TRUE(g.SCMDSeleccionar.enabled());
    // Row 2 in description order is Hacienda, which also has code 2. The click makes the row
    // current and the double click chooses it.
    g.FSPRAgrupaciones.userClickCell(2, 1);
    g.FSPRAgrupaciones.userDblClickCell(2, 1);
    EXPECT_FALSE(g.isVisible());
    EXPECT_EQ(s().GLO_AgrupacionElegida, 2);
    EXPECT_EQ(s().GLO_DescripcionElegida, "Hacienda");
    EXPECT_TRUE(s().GLO_Respuesta.toBoolOr(false));
    EXPECT_EQ(s().GLO_Modo, "S");

    admin->execute("DELETE FROM AGRUPACIONES");
    host_.expectMessage(kSinRegistros, MsgResult::OK);
    // This replaces the form behind g, which must not be touched from here on.
    MFRMGrillaAgrupaciones& vacia = abrir("S");
    EXPECT_TRUE(vacia.SCMDSalir.enabled());
    vacia.clickControl(vacia.SCMDSalir);
    EXPECT_FALSE(vacia.isVisible());
    // The fallback is the opposite of the expected value, so an answer that was never set would
    // fail the check instead of passing by default.
    EXPECT_FALSE(s().GLO_Respuesta.toBoolOr(true));
}

TEST_P(Agrupaciones, OutsideTheCentralInstallationAGroupingCanOnlyBeConsulted) {
    // The unit is set before the browse is opened, as the buttons are already checked right after
    // show.
    s().GLO_Unidad = "S";
    MFRMGrillaAgrupaciones& g = abrir("");
    EXPECT_FALSE(g.SCMDAgregar.enabled());
    EXPECT_FALSE(g.SCMDBorrar.enabled());
    EXPECT_EQ(g.SCMDModificar.caption(), "&Consultar");
    // The mode is copied while the edit form is open and compared after it closes. If the script
    // never ran, the string would still be empty and the comparison with "C" would fail.
    std::string modo;
    editar([&](MFRMNovedadesAgrupaciones& f) {
        modo = s().GLO_Modo;
        EXPECT_EQ(f.caption(), "Consulta de Agrupaciones");
        EXPECT_EQ(f.FTXTDescripcion.text(), "Cereales");
        // The mask's text is the account without separators: 1, 01, 02 and four zeros for
        // cuentaInterna(1, 1, 2), the account SetUp gives to Cereales. The name and the view shown
        // next come from the chart and from current-account code 2.
        EXPECT_EQ(f.FMSKImputacion.unFmtText(), "101020000");
        EXPECT_EQ(f.FTXTImputacion.text(), "Deudores por Ventas");
        EXPECT_EQ(f.MCBXVision.text(), "Acreedores");
        EXPECT_TRUE(f.FTXTDescripcion.readOnly());
        EXPECT_TRUE(f.FMSKImputacion.readOnly());
        EXPECT_FALSE(f.MCBXVision.enabled());
        EXPECT_FALSE(f.SCMDGrabar.visible());
        f.clickControl(f.SCMDSalir);
    });
    g.FSPRAgrupaciones.userDblClickCell(1, 1);
    EXPECT_EQ(modo, "C");
    EXPECT_EQ(host_.modalLog(), (std::vector<std::string>{"MFRMNovedadesAgrupaciones"}));
}

// ---- the edit form

TEST_P(Agrupaciones, AddingSavesTheGroupingWithItsAuditRow) {
    MFRMGrillaAgrupaciones& g = abrir("");
    editar([&](MFRMNovedadesAgrupaciones& f) {
        EXPECT_EQ(f.caption(), "Alta de Agrupaciones");
        // The code stays at 0 while adding; the real number appears in the table after the save.
        EXPECT_EQ(f.FPLICodigo.text(), "0");
        EXPECT_EQ(f.MCBXVision.listIndex(), 0);
        f.FTXTDescripcion.setText("Insumos");
        // The account is typed with the focus in its box and checked when the focus moves on,
        // which is when its name, Anticipos, appears. Typing without the two focus moves would not
        // follow the user's path through that check.
        f.requestFocus(f.FMSKImputacion);
        f.FMSKImputacion.setUnFmtText("101030000");
        f.requestFocus(f.MCBXVision);
        EXPECT_EQ(f.FTXTImputacion.text(), "Anticipos");
        f.MCBXVision.setListIndex(1);
        f.clickControl(f.SCMDGrabar);
        EXPECT_FALSE(f.isVisible());
    });
    g.clickControl(g.SCMDAgregar);
    // The codes in use are 1, 2 and 4, so the new one is 5. Index 1 of the view list was stored as
    // view 1.
    EXPECT_EQ(agrupaciones()[5], "Insumos|" + cuentaInterna(1, 1, 3) + "|1");
    EXPECT_EQ(auditoria("AGRUPACIONES"), (std::vector<std::string>{"A|Insumos"}));
    // The browse shows the new grouping once the form has closed, in its place by description and
    // not at the end.
    EXPECT_EQ(descripciones(g.FSPRAgrupaciones),
              (std::vector<std::string>{"Cereales", "Hacienda", "Insumos", "Servicios"}));
}

// A change stores the description, the ledger account and the view of the grouping it names.
TEST_P(Agrupaciones, AChangeStoresTheDescriptionTheAccountAndTheView) {
    auto f = novedades("M", 4);
    f->FTXTDescripcion.setText("Servicios Rurales");
    f->requestFocus(f->FMSKImputacion);
    f->FMSKImputacion.setUnFmtText("101030000");
    f->requestFocus(f->MCBXVision);
    // The view is found by its code, 2, and not by its position in the list.
    f->MCBXVision.setListIndex(f->MCBXVision.findItemData(2));
    f->clickControl(f->SCMDGrabar);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(agrupaciones()[4], "Servicios Rurales|" + cuentaInterna(1, 1, 3) + "|2");
    // Grouping 2 is read as well to show that the change reached the named row alone.
    EXPECT_EQ(agrupaciones()[2], "Hacienda| |0");
    EXPECT_EQ(auditoria("AGRUPACIONES"), (std::vector<std::string>{"M|Servicios Rurales"}));
}

// The two checks do not stop at the first failure: both messages come in this order, and the focus
// ends on the description, the first box to be put right.
TEST_P(Agrupaciones, AnEmptyDescriptionWithoutALedgerAccountShowsBothMessagesAndSavesNothing) {
    auto f = novedades("A");
    host_.expectMessage(MsgIcon::Exclamation, "Debe ingresar una descripción", MsgResult::OK, "Atención");
    host_.expectMessage(MsgIcon::Exclamation, "Debe indicar una cuenta contable.", MsgResult::OK, "Atención");
    f->clickControl(f->SCMDGrabar);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->activeControl(), &f->FTXTDescripcion);
    EXPECT_EQ(agrupaciones().size(), 3u);
    EXPECT_TRUE(auditoria("AGRUPACIONES").empty());
    // With an account but no view, the view is asked for.
    f->FTXTDescripcion.setText("Insumos");
    f->requestFocus(f->FMSKImputacion);
    f->FMSKImputacion.setUnFmtText("101030000");
    // The view list still stands at its first entry, which means no view, so this save gets past
    // the description and the account and stops at the view.
    host_.expectMessage("No ha definido ninguna visión para la Agrupación", MsgResult::OK);
    f->clickControl(f->SCMDGrabar);
    EXPECT_EQ(f->activeControl(), &f->MCBXVision);
    EXPECT_EQ(agrupaciones().size(), 3u);
}

TEST_P(Agrupaciones, ALedgerAccountOfAForbiddenKindIsRefusedAndTheFocusStays) {
    auto f = novedades("M", 2);
    f->requestFocus(f->FMSKImputacion);
    // This is cuentaInterna(1, 1, 1), the account SetUp ties to a bank account. It exists in the
    // chart, so the refusal is about its kind and not about a missing code.
    f->FMSKImputacion.setUnFmtText("101010000");
    host_.expectMessage(MsgIcon::Exclamation, "La Cuenta ingresada es una Cuenta Bancaria", MsgResult::OK,
                        "Atención");
    f->requestFocus(f->MCBXVision);
    // The refusal brings the focus back from the view list, and the account's name stays empty, so
    // a rejected account never looks accepted.
    EXPECT_EQ(f->activeControl(), &f->FMSKImputacion);
    EXPECT_EQ(f->FTXTImputacion.text(), "");
}

// A missing account opens the chart's lookup by name; the account chosen there takes the box.
TEST_P(Agrupaciones, AMissingLedgerAccountIsChosenInTheChartLookup) {
    int abierta = 0;
    // Takes the place of the chart's lookup under that name. The answer goes back both in the
    // session and in the result map, where selfila is 1 and the code sits under its column name.
    // The counter then shows that leaving the box opened the lookup exactly once.
    prueba::AperturaSustituta plan("MFRMAyuPlanCuentas", [&](forms::Apertura& a) {
        ++abierta;
        a.sesion.GLO_NombreElegido = cuentaInterna(1, 1, 3);
        a.resultado["selfila"] = Value(std::int32_t{1});
        a.resultado["CTA_CODIGOCUENTA"] = Value(cuentaInterna(1, 1, 3));
    });
    auto f = novedades("M", 2);
    f->requestFocus(f->FMSKImputacion);
    // No such account is in the chart, which is what sends the form to the lookup. The code chosen
    // there, 101030000, replaces the typed one, and the focus goes on to the view list.
    f->FMSKImputacion.setUnFmtText("109090000");
    f->requestFocus(f->MCBXVision);
    EXPECT_EQ(abierta, 1);
    EXPECT_EQ(f->FMSKImputacion.unFmtText(), "101030000");
    EXPECT_EQ(f->FTXTImputacion.text(), "Anticipos");
    EXPECT_EQ(f->activeControl(), &f->MCBXVision);
}

TEST_P(Agrupaciones, ALedgerAccountWithLiveJournalLinesCannotBeChanged) {
    // Header and line are joined by branch 1 and internal number 10. The line uses the account of
    // grouping 1, and the cancellation date of 1 January 1900 marks an entry that has not been
    // cancelled.
    admin->execute(
        "INSERT INTO IECTBASIENTO (ASE_SUCURSAL, ASE_NUMEROASIENTOINT, ASE_FECHABAJA) VALUES (1, 10, ?)",
        {Value(db::DateTime::date(1900, 1, 1))});
    admin->execute(
        "INSERT INTO IECTBASIENTODET (ASD_SUCURSAL, ASD_NUMEROASIENTOINT, ASD_NROSECUENCIA, "
        "ASD_CUENTAFISICA) VALUES "
        "(1, 10, 1, ?)",
        {Value(cuentaInterna(1, 1, 2))});
    auto f = novedades("M", 1);
    EXPECT_TRUE(f->FMSKImputacion.readOnly());
    EXPECT_FALSE(f->FTXTDescripcion.readOnly());
    // Grouping 4 has no ledger account, so no journal line can tie it down and its box stays open
    // in the same database.
    auto otra = novedades("M", 4);
    EXPECT_FALSE(otra->FMSKImputacion.readOnly());
}

TEST_P(Agrupaciones, AGroupingInUseCannotBeDeleted) {
    cuenta(1, 10, "Agro Norte S.A.");
    // The link to account 1-10 is what blocks the deletion of grouping 4. The focus then goes to
    // the exit button, as nothing on the form can remedy it.
    asociar(1, 10, 4);
    auto f = novedades("B", 4);
    EXPECT_EQ(f->SCMDGrabar.caption(), "&Borrar");
    host_.expectMessage(MsgIcon::Exclamation,
                        "La Agrupacion esta definida para alguna Cuenta Corriente.\rImposible eliminarla.",
                        MsgResult::OK, "Atención");
    f->clickControl(f->SCMDGrabar);
    EXPECT_EQ(f->activeControl(), &f->SCMDSalir);
    EXPECT_EQ(agrupaciones().count(4), 1u);

    // Enabled vouchers do not block a deletion, unlike accounts: they are removed together with
    // grouping 2. The audit then holds one row, for Hacienda, because the refused deletion left
    // none.
    habilitar(2, "FC", "FCA");
    auto libre = novedades("B", 2);
    libre->clickControl(libre->SCMDGrabar);
    EXPECT_FALSE(libre->isVisible());
    EXPECT_EQ(agrupaciones().count(2), 0u);
    EXPECT_TRUE(habilitados(2).empty());
    EXPECT_EQ(auditoria("AGRUPACIONES"), (std::vector<std::string>{"B|Hacienda"}));
}

TEST_P(Agrupaciones, AFailedSaveKeepsTheFormAsTyped) {
    // The save procedure is made to fail, so the form's own checks pass and the error comes from
    // the database step. The form must stay open with the typed text while the table keeps the old
    // one.
    fallaProcedimiento("Nove_Agrupaciones");
    auto f = novedades("M", 1);
    f->FTXTDescripcion.setText("Cereales y Oleaginosas");
    host_.expectMessage("Ha Ocurrido un Error al Intentar Grabar en:", MsgResult::OK);
    f->clickControl(f->SCMDGrabar);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->FTXTDescripcion.text(), "Cereales y Oleaginosas");
    EXPECT_EQ(agrupaciones()[1], "Cereales|" + cuentaInterna(1, 1, 2) + "|2");
}

// ---- the vouchers enabled for a grouping

TEST_P(Agrupaciones, OnlyLiveAccountVouchersAreOfferedButAnEnabledOneStaysListed) {
    // NCA is disabled in the voucher catalogue, so it would not be offered. Being enabled for
    // grouping 1 already, it has to stay in that list, or the next save would drop it without the
    // user asking.
    habilitar(1, "NC", "NCA");
    MFRMNovedadesAgrupacionesCbtes& f = habilitacion();
    elegirAgrupacion(f, "1");
    EXPECT_EQ(f.FTXTDescripcion.text(), "Cereales");
    EXPECT_EQ(items(f.MLBXHabilitados), (std::vector<std::string>{"NC-NCA-Nota de Crédito A"}));
    EXPECT_EQ(items(f.MLBXDisponibles),
              (std::vector<std::string>{"FC-FCA-Factura A", "FC-FCB-Factura B", "ND-NDA-Nota de Débito A"}));
    EXPECT_EQ(f.FPLIAsociadas.text(), "1");
    EXPECT_EQ(f.FPLIDisponibles.text(), "3");
    mover(f, f.MLBXDisponibles, "FC-FCB-Factura B");
    f.clickControl(f.SCMDGrabar);
    // The save writes the whole right-hand list: the voucher just moved and the one that was there
    // before.
    EXPECT_EQ(habilitados(1), (std::vector<std::string>{"FC-FCB", "NC-NCA"}));
    EXPECT_EQ(auditoria("IeCtasCtesAgrCcod"), (std::vector<std::string>{"|Habil.Cbtes Agrup. 1-Cereales"}));
    // Ready for the next grouping.
    EXPECT_EQ(f.FPLICodigo.text(), "");
    EXPECT_TRUE(f.MLBXHabilitados.listCount() == 0 && f.MLBXDisponibles.listCount() == 0);
    EXPECT_TRUE(s().GLO_Respuesta.toBoolOr(false));
}

TEST_P(Agrupaciones, MovingEveryVoucherBackLeavesTheGroupingWithNone) {
    habilitar(4, "FC", "FCA");
    habilitar(4, "ND", "NDA");
    MFRMNovedadesAgrupacionesCbtes& f = habilitacion();
    elegirAgrupacion(f, "4");
    mover(f, f.MLBXHabilitados, "FC-FCA-Factura A");
    mover(f, f.MLBXHabilitados, "ND-NDA-Nota de Débito A");
    // With the last voucher moved out there is nothing left to disable. The available ones are
    // then FCA, FCB and NDA, so the count is 3.
    EXPECT_FALSE(f.SCMDDeshabilitar.enabled());
    EXPECT_EQ(f.FPLIDisponibles.text(), "3");
    // Saving an empty list is allowed and clears both rows of the grouping.
    f.clickControl(f.SCMDGrabar);
    EXPECT_TRUE(habilitados(4).empty());
}

// A grouping that does not exist is chosen in the groupings lookup, opened by name.
TEST_P(Agrupaciones, AMissingGroupingIsChosenInTheLookup) {
    std::string modo;
    prueba::AperturaSustituta lookup("MFRMGrillaAgrupaciones", [&](forms::Apertura& a) {
        // The mode is noted while the lookup is open because the form puts it back afterwards: "S"
        // inside, empty again at the end.
        modo = a.sesion.GLO_Modo;
        a.sesion.GLO_AgrupacionElegida = 4;
        a.sesion.GLO_DescripcionElegida = "Servicios";
        a.sesion.GLO_Respuesta = true;
    });
    MFRMNovedadesAgrupacionesCbtes& f = habilitacion();
    // Code 9 is not among 1, 2 and 4, so leaving the box opens the lookup, and its answer of 4
    // replaces what was typed.
    elegirAgrupacion(f, "9");
    EXPECT_EQ(modo, "S");
    EXPECT_EQ(f.FPLICodigo.text(), "4");
    EXPECT_EQ(f.FTXTDescripcion.text(), "Servicios");
    EXPECT_EQ(s().GLO_Modo, "");
}

TEST_P(Agrupaciones, AFailedVoucherSaveKeepsThePreviousSetAndTheLists) {
    habilitar(1, "FC", "FCA");
    // The set to save has two vouchers, FCA and NDA. A save that fails must undo whatever it has
    // already replaced, so the table goes back to FCA alone, while the lists keep the move for
    // another try.
    fallaProcedimiento("ALTA_IECTACTEAGRCCOD", 2);
    MFRMNovedadesAgrupacionesCbtes& f = habilitacion();
    elegirAgrupacion(f, "1");
    mover(f, f.MLBXDisponibles, "ND-NDA-Nota de Débito A");
    host_.expectMessage("Ha Ocurrido un Error al Intentar Grabar en:", MsgResult::OK);
    f.clickControl(f.SCMDGrabar);
    EXPECT_EQ(habilitados(1), (std::vector<std::string>{"FC-FCA"}));
    EXPECT_TRUE(auditoria("IeCtasCtesAgrCcod").empty());
    EXPECT_EQ(items(f.MLBXHabilitados),
              (std::vector<std::string>{"FC-FCA-Factura A", "ND-NDA-Nota de Débito A"}));
    EXPECT_FALSE(s().GLO_Respuesta.toBoolOr(true));
}

// The first grouping of an empty catalogue is 1; its audit row names the installation, the user,
// the table, the subsystem and the grouping.
TEST_P(Agrupaciones, TheFirstGroupingIsOneAndItsAuditRowNamesWhoAndWhere) {
    admin->execute("DELETE FROM AGRUPACIONES");
    s().GLO_CodigoUEN = 3;
    s().GLO_Usuario = "LUIS";
    s().GLO_Subsistema = "Cuentas";
    auto f = novedades("A");
    f->FTXTDescripcion.setText("Insumos");
    f->requestFocus(f->FMSKImputacion);
    f->FMSKImputacion.setUnFmtText("101030000");
    f->requestFocus(f->MCBXVision);
    f->MCBXVision.setListIndex(1);
    f->clickControl(f->SCMDGrabar);
    EXPECT_FALSE(f->isVisible());
    // Comparing the whole map proves both the code, 1, and that there is no second row.
    EXPECT_EQ(agrupaciones(),
              (std::map<std::int32_t, std::string>{{1, "Insumos|" + cuentaInterna(1, 1, 3) + "|1"}}));
    db::RecordSet rs = admin->query(
        "SELECT AUD_UEN, AUD_USUARIO, AUD_TABLA, AUD_SUBSISTEMA, AUD_OPERACION, AUD_INFORMACION FROM "
        "AUDITORIA");
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs[0].toInt32(), 3);
    EXPECT_EQ(rs[1].toText() + "|" + rs[2].toText() + "|" + rs[3].toText() + "|" + rs[4].toText() + "|" +
                  rs[5].toText(),
              "LUIS|AGRUPACIONES|Cuentas|A|Insumos");
}

// Between the form's checks and its save another station removed the grouping, or gave it to an
// account: the save is refused with the grouping as it was, its vouchers and no audit row.
TEST_P(Agrupaciones, AGroupingChangedMeanwhileIsRefusedAndKeptAsItWas) {
    // One way for the grouping to change under the form: the mode it is opened in, the statement
    // the other station runs and the error expected from the save.
    struct Caso {
        const char* modo;
        const char* otraEstacion;
        const char* error;  // the procedure's: not there, or used by an account
    };
    const Caso casos[] = {
        {"M", "DELETE FROM AGRUPACIONES WHERE AGP_CODIGO = 1", "Error Interno: 1"},
        {"B", "DELETE FROM AGRUPACIONES WHERE AGP_CODIGO = 1", "Error Interno: 1"},
        {"B",
         "INSERT INTO AGRUPACIONESCUENTA (ACU_CODIGOUEN, ACU_CODIGOMAE, ACU_CODIGOAGP) VALUES (1, 10, 1)",
         "Error Interno: 2"},
    };
    habilitar(1, "FC", "FCA");
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.modo) + " " + c.otraEstacion);
        db::Catalogue catalogo;
        // Copies every procedure into a local catalogue and wraps the save procedure alone, so the
        // global catalogue stays as it was for the other tests.
        for (const std::string& nombre : db::Catalogue::global().names()) {
            db::Procedure p = *db::Catalogue::global().find(nombre);
            if (nombre == "Nove_Agrupaciones")
                p.body = [cuerpo = p.body, sql = std::string(c.otraEstacion)](db::ProcedureCall& llamada) {
                    // Inside this save, so that SQLite's write lock lets it in; the rollback takes it away.
                    llamada.connection().execute(sql);
                    // The original body runs after the foreign change and in the same call, so it
                    // finds the grouping gone or in use although the form saw it free when it
                    // opened.
                    cuerpo(llamada);
                };
            catalogo.add(std::move(p));
        }
        // The session points to a local object from here, so the global catalogue has to be put
        // back before this pass of the loop ends.
        s().Catalogo = &catalogo;
        auto f = novedades(c.modo, 1);
        if (std::string(c.modo) == "M") f->FTXTDescripcion.setText("Cereales y Oleaginosas");
        host_.expectMessage(c.error, MsgResult::OK);
        f->clickControl(f->SCMDGrabar);
        EXPECT_TRUE(f->isVisible());
        s().Catalogo = &db::Catalogue::global();
        // The refused save rolls back the foreign statement too, so the table, the vouchers and
        // the account links are again as at the start, ready for the next case.
        EXPECT_EQ(agrupaciones()[1], "Cereales|" + cuentaInterna(1, 1, 2) + "|2");
        EXPECT_EQ(habilitados(1), (std::vector<std::string>{"FC-FCA"}));
        EXPECT_EQ(contar("SELECT COUNT(*) FROM AGRUPACIONESCUENTA"), 0);
        EXPECT_TRUE(auditoria("AGRUPACIONES").empty());
    }
}

// The groupings listing: code, description, ledger account and its name (none without one), by code.
TEST_P(Agrupaciones, TheGroupingsListingListsByCodeWithTheAccountsName) {
    db::RecordSet rs = db::Catalogue::global().call(*admin, "List_Agrupaciones", {}).firstResult();
    std::vector<std::string> filas;
    // The account is trimmed because a grouping without one stores a blank, which would otherwise
    // show up between the bars. Its name comes out empty as well, as in "2|Hacienda||".
    for (; !rs.eof(); rs.moveNext())
        filas.push_back(rs[0].toText() + "|" + rs[1].toText() + "|" + os::Trim(rs[2].toText()) + "|" +
                        rs[3].toText());
    EXPECT_EQ(filas,
              (std::vector<std::string>{"1|Cereales|" + cuentaInterna(1, 1, 2) + "|Deudores por Ventas",
                                        "2|Hacienda||", "4|Servicios||"}));
}

}  // namespace
