// The groupings of one account headless on both engines, opened as the account browse's pop-up
// opens it: each add, removal and check saved at once with its audit row, the movements that keep a
// grouping, the stored flag compared inside the transaction, and no way out without a grouping.
#include "accounts/browse/MFRMGrillaMaestroCuentas.h"
#include "accounts/groupings/MFRMAgrupacionesXcta.h"
#include "tests/accounts/groupings/Agrupaciones.h"

#include <functional>

namespace {

using accounts::MFRMAgrupacionesXcta;
using db::Value;
using ui::MsgIcon;
using ui::MsgResult;

// The tests work on account 7-45, which starts without groupings; those that need some link them
// before opening the form. The form is a member for the same reason as the reference abrir
// returns: it has to live through the test.
class AgrupacionesCuenta : public cuentastest::Agrupaciones {
  protected:
    void SetUp() override {
        cuentastest::Agrupaciones::SetUp();
        if (IsSkipped()) return;
        // The spaces around the name are deliberate: the form shows it as stored, while the audit
        // row carries it trimmed.
        cuenta(7, 45, "  Agro Norte S.A. ");
    }
    void TearDown() override {
        form_.reset();
        cuentastest::Agrupaciones::TearDown();
    }
    MFRMAgrupacionesXcta& abrir() {
        // The account reaches the form through these three session values, so they are set before
        // it is built.
        s().GLO_UenElegida = 7;
        s().GLO_CodigoElegido = 45;
        s().GLO_NombreElegido = "  Agro Norte S.A. ";
        form_ = std::make_unique<MFRMAgrupacionesXcta>(s());
        form_->PrimeraActivacion = true;
        form_->show();
        return *form_;
    }
    // After a missing item it returns 0, so the test is already marked as failed but goes on with
    // the first item.
    static int indice(const ui::ListBox& l, const std::string& item) {
        for (int i = 0; i < l.listCount(); ++i)
            if (l.list(i) == item) return i;
        ADD_FAILURE() << "no item " << item;
        return 0;
    }
    // Callers read the result with a fallback of -1, which keeps a null flag apart from a stored 0
    // or 1.
    db::Value deshabilitada(std::int32_t agrupacion) {
        return admin->scalar(
            "SELECT ACU_DESHABILITADO FROM AGRUPACIONESCUENTA WHERE ACU_CODIGOUEN = 7 AND ACU_CODIGOMAE = 45 "
            "AND "
            "ACU_CODIGOAGP = ?",
            {Value(agrupacion)});
    }
    std::int64_t asociadas() {
        return contar(
            "SELECT COUNT(*) FROM AGRUPACIONESCUENTA WHERE ACU_CODIGOUEN = 7 AND ACU_CODIGOMAE = 45");
    }

    std::unique_ptr<MFRMAgrupacionesXcta> form_;
};
ORV_ON_BOTH_ENGINES(AgrupacionesCuenta);

TEST_P(AgrupacionesCuenta, ANewAccountCannotLeaveUntilItHasAGrouping) {
    MFRMAgrupacionesXcta& f = abrir();
    EXPECT_EQ(f.FTXTNombre.text(), "  Agro Norte S.A. ");
    EXPECT_EQ(items(f.MLBXAgrupacionesTodas),
              (std::vector<std::string>{"CEREALES", "HACIENDA", "SERVICIOS"}));
    EXPECT_EQ(f.MLBXAgrupacionesCta.listCount(), 0);
    EXPECT_EQ(f.FPLIDisponibles.text(), "3");
    EXPECT_EQ(f.FPLIAsociadas.text(), "0");
    // Leaving is refused while the account has no grouping. After one is added, the same button
    // closes the form with no message.
    host_.expectMessage(MsgIcon::Critical, "No ha definico ninguna agrupación para esta cuenta",
                        MsgResult::OK, "Atención");
    f.clickControl(f.SCMDSalir);
    EXPECT_TRUE(f.isVisible());

    f.MLBXAgrupacionesTodas.userClickItem(indice(f.MLBXAgrupacionesTodas, "HACIENDA"));
    f.clickControl(f.SCMDAgregar);
    EXPECT_EQ(items(f.MLBXAgrupacionesCta), (std::vector<std::string>{"HACIENDA"}));
    EXPECT_EQ(f.FPLIAsociadas.text(), "1");
    EXPECT_EQ(f.FPLIDisponibles.text(), "2");
    // An add stores an explicit 0, not a null, and it is in the table before the form is closed.
    EXPECT_EQ(deshabilitada(2).toInt32Or(-1), 0);
    EXPECT_EQ(auditoria("AGRUPACIONESCUENTAS"), (std::vector<std::string>{"A|7-45 Agro Norte S.A.       2"}));
    f.clickControl(f.SCMDSalir);
    EXPECT_FALSE(f.isVisible());
}

TEST_P(AgrupacionesCuenta, AGroupingWithMovementsCanBeDisabledButNotRemoved) {
    asociar(7, 45, 1);
    asociar(7, 45, 4);
    // The due item belongs to grouping 1 of the account, so CEREALES has movements and SERVICIOS
    // has none.
    admin->execute(
        "INSERT INTO IECTASCTES (DEU_CODIGOUEN, DEU_CODIGOMAE, DEU_TIPOCONCTACTE, DEU_CONCEPTOCTACTE, "
        "DEU_LETRACBANTE, DEU_PUNTOVENTACBANTE, DEU_NUMEROCBANTE, DEU_FECHACBANTE, DEU_TIPOENTIDAD, "
        "DEU_CUOTA, "
        "DEU_FECHADEUDA, DEU_AGRUPACION) VALUES (7, 45, 'FC', 'FCA', 'A', 1, 100, ?, 1, 1, ?, 1)",
        {Value(db::DateTime::date(2024, 2, 1)), Value(db::DateTime::date(2024, 3, 1))});
    MFRMAgrupacionesXcta& f = abrir();
    const int cereales = indice(f.MLBXAgrupacionesCta, "CEREALES");
    // A click toggles the check mark and saves it at once, and a checked item means a disabled
    // grouping. The item also stays current, so the removal that follows is tried on it.
    f.MLBXAgrupacionesCta.userClickItem(cereales);
    EXPECT_TRUE(f.MLBXAgrupacionesCta.selected(cereales));
    EXPECT_EQ(deshabilitada(1).toInt32Or(-1), 1);
    host_.expectMessage(MsgIcon::Exclamation,
                        "Imposible eliminar el registro porque existen vencimientos de esa agrupacion.",
                        MsgResult::OK, "Atención");
    f.clickControl(f.SCMDQuitar);
    EXPECT_EQ(asociadas(), 2);
    EXPECT_EQ(items(f.MLBXAgrupacionesCta), (std::vector<std::string>{"CEREALES", "SERVICIOS"}));

    // One without movements goes back to the other list.
    f.MLBXAgrupacionesCta.setListIndex(indice(f.MLBXAgrupacionesCta, "SERVICIOS"));
    f.clickControl(f.SCMDQuitar);
    EXPECT_EQ(asociadas(), 1);
    EXPECT_EQ(items(f.MLBXAgrupacionesCta), (std::vector<std::string>{"CEREALES"}));
    EXPECT_EQ(f.MLBXAgrupacionesTodas.listCount(), 2);
    // One row for the disabling and one for the removal, in that order; the refused removal of
    // grouping 1 left none.
    EXPECT_EQ(
        auditoria("AGRUPACIONESCUENTAS"),
        (std::vector<std::string>{"M|Cta: 7-45  Agrup: 1 / INHabilitada", "B|7-45 Agro Norte S.A.       4"}));
}

TEST_P(AgrupacionesCuenta, CheckingThenUncheckingWritesTwoAuditRows) {
    asociar(7, 45, 2);  // a null flag: enabled
    MFRMAgrupacionesXcta& f = abrir();
    EXPECT_FALSE(f.MLBXAgrupacionesCta.selected(0));
    f.MLBXAgrupacionesCta.userClickItem(0);
    f.MLBXAgrupacionesCta.userClickItem(0);
    // Two clicks bring the grouping back to enabled, but the flag is now 0 where it was null, and
    // both changes are recorded.
    EXPECT_EQ(deshabilitada(2).toInt32Or(-1), 0);
    EXPECT_EQ(auditoria("AGRUPACIONESCUENTAS"),
              (std::vector<std::string>{"M|Cta: 7-45  Agrup: 2 / INHabilitada",
                                        "M|Cta: 7-45  Agrup: 2 / Habilitada"}));
}

// The flag is compared with the stored one inside the transaction: what another station did already
// is not written again.
TEST_P(AgrupacionesCuenta, AChangeAnotherStationAlreadyMadeWritesNothing) {
    asociar(7, 45, 4, Value(std::int16_t{0}));
    MFRMAgrupacionesXcta& f = abrir();
    // The form has already loaded the flag as 0, so its list is out of date. The click asks for 1,
    // the stored value is 1 by then, and neither the flag nor the audit is written.
    admin->execute("UPDATE AGRUPACIONESCUENTA SET ACU_DESHABILITADO = 1 WHERE ACU_CODIGOAGP = 4");
    f.MLBXAgrupacionesCta.userClickItem(0);
    EXPECT_EQ(deshabilitada(4).toInt32Or(-1), 1);
    EXPECT_TRUE(auditoria("AGRUPACIONESCUENTAS").empty());
}

TEST_P(AgrupacionesCuenta, AFailedAddLeavesTheListsAsTheyWere) {
    // It is the audit step that fails, not the add itself. The link must not survive without its
    // audit row, so the count goes back to 0 and the lists do not move.
    fallaProcedimiento("Alta_Auditoria_NUE");
    MFRMAgrupacionesXcta& f = abrir();
    f.MLBXAgrupacionesTodas.userClickItem(0);
    host_.expectMessage("Ha Ocurrido un Error al Intentar Grabar en:", MsgResult::OK);
    f.clickControl(f.SCMDAgregar);
    EXPECT_EQ(asociadas(), 0);
    EXPECT_EQ(f.MLBXAgrupacionesTodas.listCount(), 3);
    EXPECT_EQ(f.MLBXAgrupacionesCta.listCount(), 0);
}

// The account browse's pop-up items reach the area's forms through the registry, with the account.
TEST_P(AgrupacionesCuenta, TheAccountBrowseOpensTheGroupingsAndTheMarksOfTheAccount) {
    asociar(7, 45, 1);
    admin->execute("INSERT INTO MAESTROCUENTASMARCAS (MCM_MARCA, MCM_DESCRIPCION) VALUES (1, 'Morosa')");
    std::vector<std::string> vistos;
    // The scripts note what each form was opened with and then close it. The first reads item 0 of
    // the account's list, which is why grouping 1 is linked beforehand.
    host_.onModal("MFRMAgrupacionesXcta", [&](ui::Form& form) {
        auto& f = static_cast<MFRMAgrupacionesXcta&>(form);
        vistos.push_back(f.FPLICodigouen.text() + "-" + f.FPLICodigo.text() + " " +
                         items(f.MLBXAgrupacionesCta)[0]);
        f.clickControl(f.SCMDSalir);
    });
    host_.onModal("MFRMMaestroCuentasMarcas", [&](ui::Form& form) {
        vistos.push_back(form.name());
        form.hide();
    });
    s().GLO_Modo = "";
    accounts::MFRMGrillaMaestroCuentas grilla(s());
    grilla.load();
    // The unit is filled in after load and before the first activation, so the browse opens on
    // unit 7, where the account is.
    grilla.FPLIUen.setText("7");
    grilla.PrimeraActivacion = true;
    grilla.show();
    for (const char* item : {"MNUGrillaAgrupaciones", "MNUGrillaMarcas"}) {
        grilla.requestFocus(grilla.FSPRMaestroCuentas);
        // The answer is given before the right click, because the click is what opens the pop-up.
        // The focus is set again for each item, since the previous pass has opened and closed
        // another form.
        host_.answerPopup(item);
        grilla.FSPRMaestroCuentas.userRightClick(1, 1, 0, 0);
    }
    EXPECT_EQ(vistos, (std::vector<std::string>{"7-45 CEREALES", "MFRMMaestroCuentasMarcas"}));
    grilla.hide();
    grilla.unload();
}

// A grouping another station took off the account meanwhile: the removal fails naming it and writes
// no audit row.
TEST_P(AgrupacionesCuenta, AGroupingTakenOffMeanwhileIsNotRemovedAgain) {
    asociar(7, 45, 1);
    asociar(7, 45, 4);
    MFRMAgrupacionesXcta& f = abrir();
    // The form still lists the grouping, so the removal starts from a stale list. The procedure
    // finds no link for code 4 and the error names it, leaving grouping 1 as the account's one
    // link.
    admin->execute("DELETE FROM AGRUPACIONESCUENTA WHERE ACU_CODIGOAGP = 4");
    f.MLBXAgrupacionesCta.setListIndex(indice(f.MLBXAgrupacionesCta, "SERVICIOS"));
    host_.expectMessage("La agrupación 4 no está asociada a la cuenta.", MsgResult::OK);
    f.clickControl(f.SCMDQuitar);
    EXPECT_EQ(asociadas(), 1);
    EXPECT_TRUE(auditoria("AGRUPACIONESCUENTAS").empty());
}

}  // namespace
