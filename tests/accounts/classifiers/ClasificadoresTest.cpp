// The classifier catalogue headless on both engines: the two variants of the browse (the secured
// one by absolute value, each row keeping its real code), the edit form in its three modes with its
// audit row, the central-only rule, and a failed save that keeps what was typed.
#include "accounts/classifiers/MFRMGrillaClasificador.h"
#include "accounts/classifiers/MFRMNovedadesClasificador.h"
#include "tests/accounts/Catalogos.h"

#include <functional>

namespace {

using accounts::MFRMGrillaClasificador;
using accounts::MFRMNovedadesClasificador;
using db::Value;
using ui::MsgResult;

// Opens the classifier browse over a seeded table, clicks its buttons and then checks three
// places: the grid, the table itself and the audit rows. The edit form is modal, so a test first
// registers a script for it with editar, queues the message boxes that script will meet, and then
// clicks the browse button that opens the form. The script runs inside that click, and the checks
// after the click see its finished result. The sign of a stored code decides its variant: negative
// codes belong to the secured browse, positive ones to the ordinary browse.
constexpr const char* kConfirmar = "¿ Confirma la Actualización ?";

class Clasificadores : public cuentastest::Catalogos {
  protected:
    // The base set-up may skip the test, and the early return then keeps the insert from running
    // on a connection that may not be there. The codes go in out of order (-1, -5, -2), so a
    // browse that listed them as inserted would fail the order checks.
    void SetUp() override {
        Catalogos::SetUp();
        if (IsSkipped()) return;
        admin->execute(
            "INSERT INTO MAESTROCUENTASCLASIF (MCC_CODIGO, MCC_DESCRIPCION) VALUES (-1, 'Directorio'), "
            "(-5, 'Socios'), (-2, 'Gerencia'), (1, 'Productores'), (3, 'Acopios')");
    }
    // The form was built on the session s(), so it is destroyed before the base class takes its
    // fixtures down.
    void TearDown() override {
        grilla_.reset();
        Catalogos::TearDown();
    }
    // Sets the variant before show(), because the first activation fills the grid from it. A
    // second call replaces grilla_ and destroys the earlier form, so a reference kept from a
    // previous call must not be used afterwards.
    MFRMGrillaClasificador& abrir(bool seguras) {
        s().GLO_Modo = "";
        grilla_ = std::make_unique<MFRMGrillaClasificador>(s());
        grilla_->CuentasSeguras = seguras;
        grilla_->primeractivacion = true;
        grilla_->show();
        return *grilla_;
    }
    // Grid rows count from 1, so the loop includes maxRows(); an empty grid gives an empty vector.
    static std::vector<std::string> columna(const ui::Grid& g, int col) {
        std::vector<std::string> out;
        for (int r = 1; r <= g.maxRows(); ++r) out.push_back(g.text(r, col));
        return out;
    }
    // The edit form as the browse opens it, driven by `script`.
    void editar(std::function<void(MFRMNovedadesClasificador&)> script) {
        host_.onModal("MFRMNovedadesClasificador",
                      [script](ui::Form& f) { script(static_cast<MFRMNovedadesClasificador&>(f)); });
    }
    // Reads the table directly and keeps the signed code as key, so it can tell -5 from 5 where
    // the secured grid shows both as 5. Indexing the returned map with a code that has no row
    // gives an empty string.
    std::map<std::int32_t, std::string> catalogo() {
        std::map<std::int32_t, std::string> out;
        for (db::RecordSet rs = admin->query("SELECT MCC_CODIGO, MCC_DESCRIPCION FROM MAESTROCUENTASCLASIF");
             !rs.eof(); rs.moveNext())
            out[rs[0].toInt32()] = rs[1].toText();
        return out;
    }

    std::unique_ptr<MFRMGrillaClasificador> grilla_;
};
ORV_ON_BOTH_ENGINES(Clasificadores);

TEST_P(Clasificadores, TheSecuredVariantListsByAbsoluteValueAndActsOnTheRealCode) {
    MFRMGrillaClasificador& g = abrir(true);
    EXPECT_EQ(g.SPNLTitulo.caption(), "Tabla de Clasificadores (Cuentas Seguras)");
    EXPECT_EQ(columna(g.FSPRClasificador, 1), (std::vector<std::string>{"1", "2", "5"}));
    EXPECT_EQ(columna(g.FSPRClasificador, 2), (std::vector<std::string>{"Directorio", "Gerencia", "Socios"}));
    // Row 3 shows 5 but stands for the stored code -5, as the order by absolute value is 1, 2, 5.
    g.FSPRClasificador.userClickCell(3, 1);
    editar([&](MFRMNovedadesClasificador& f) {
        EXPECT_EQ(f.FPLICodigo.text(), "5");
        EXPECT_TRUE(f.FPLICodigo.readOnly());
        EXPECT_EQ(f.SCMDGrabar.caption(), "&Aceptar");
        f.FTXTDescripcion.setText("Socios Gerentes");
        host_.expectMessage(kConfirmar, MsgResult::Yes, "Advertencia");
        f.clickControl(f.SCMDGrabar);
    });
    g.clickControl(g.SCMDModificar);
    // The update must land on -5. Had the form saved the code it displays, row -5 would still read
    // Socios.
    EXPECT_EQ(catalogo()[-5], "Socios Gerentes");
    EXPECT_EQ(catalogo()[5], "");
    EXPECT_EQ(auditoria("CLASIFICADOR"), (std::vector<std::string>{"M|Socios Gerentes"}));
    // The chosen classifier is left in the session with its sign, not as the grid shows it.
    EXPECT_EQ(s().GLO_ClasificadorElegido, -5);
    // The grid reloaded with the change.
    EXPECT_EQ(g.FSPRClasificador.text(3, 2), "Socios Gerentes");
}

// The main menu opens the browse by name with its variant as a property.
TEST_P(Clasificadores, TheMenuOpensTheVariantItNames) {
    std::vector<std::string> vistos;
    host_.onModal("MFRMGrillaClasificador", [&](ui::Form& f) {
        auto& g = static_cast<MFRMGrillaClasificador&>(f);
        vistos = columna(g.FSPRClasificador, 2);
        f.clickControl(g.SCMDSalir);
    });
    s().GLO_Modo = "";
    forms::Apertura a{s(), "MFRMGrillaClasificador"};
    // The properties arrive by name as values; the secured list seen below proves that
    // CuentasSeguras was applied before the grid was filled.
    a.propiedades = {{"PrimeraActivacion", Value(true)}, {"CuentasSeguras", Value(true)}};
    ASSERT_TRUE(forms::AbrirFormulario(a));
    EXPECT_EQ(vistos, (std::vector<std::string>{"Directorio", "Gerencia", "Socios"}));
    EXPECT_EQ(s().GLO_Modo, "");
}

TEST_P(Clasificadores, TheOrdinaryVariantListsThePositiveCodesInOrder) {
    MFRMGrillaClasificador& g = abrir(false);
    EXPECT_EQ(g.SPNLTitulo.caption(), "Tabla de Clasificadores");
    EXPECT_EQ(columna(g.FSPRClasificador, 1), (std::vector<std::string>{"1", "3"}));
}

// A new classifier takes the next code of its variant's sign and shows only there.
TEST_P(Clasificadores, AnAddedClassifierTakesTheSignOfItsVariant) {
    struct Caso {
        bool seguras;
        std::int32_t codigo;
    };
    // The next code is one beyond the furthest of its sign: the lowest is -5, so -6 follows, and
    // the highest is 3, so 4 follows. The gaps at -3, -4 and 2 are not filled.
    for (const Caso& c : {Caso{true, -6}, Caso{false, 4}}) {
        SCOPED_TRACE(c.seguras);
        MFRMGrillaClasificador& g = abrir(c.seguras);
        editar([&](MFRMNovedadesClasificador& f) {
            EXPECT_EQ(f.SCMDGrabar.caption(), "&Grabar");
            f.FTXTDescripcion.setText(c.seguras ? "Auditores" : "Transportistas");
            host_.expectMessage(kConfirmar, MsgResult::Yes);
            f.clickControl(f.SCMDGrabar);
        });
        g.clickControl(g.SCMDAgregar);
        EXPECT_EQ(catalogo()[c.codigo], c.seguras ? "Auditores" : "Transportistas");
        g.SCMDSalir.onClick();
    }
    // A fresh ordinary browse shows code 4 last and leaves out Auditores, stored as -6.
    EXPECT_EQ(columna(abrir(false).FSPRClasificador, 2),
              (std::vector<std::string>{"Productores", "Acopios", "Transportistas"}));
    EXPECT_EQ(auditoria("CLASIFICADOR"), (std::vector<std::string>{"A|Auditores", "A|Transportistas"}));
}

TEST_P(Clasificadores, SavingAnUnchangedDescriptionStillWritesTheUpdateAndItsAuditRow) {
    MFRMGrillaClasificador& g = abrir(false);
    // Row 2 of the ordinary list is code 3, Acopios.
    g.FSPRClasificador.userClickCell(2, 1);
    // The script confirms without touching the description, so the audit row below can come only
    // from a save that does not compare old and new text.
    editar([&](MFRMNovedadesClasificador& f) {
        host_.expectMessage(kConfirmar, MsgResult::Yes);
        f.clickControl(f.SCMDGrabar);
    });
    g.clickControl(g.SCMDModificar);
    EXPECT_EQ(auditoria("CLASIFICADOR"), (std::vector<std::string>{"M|Acopios"}));
}

TEST_P(Clasificadores, DeletingAsksAndANoDeletesNothing) {
    MFRMGrillaClasificador& g = abrir(false);
    g.FSPRClasificador.userClickCell(1, 1);
    // No goes first because the row must survive it for the Yes round to have something to delete.
    for (MsgResult respuesta : {MsgResult::No, MsgResult::Yes}) {
        editar([&](MFRMNovedadesClasificador& f) {
            EXPECT_EQ(f.SCMDGrabar.caption(), "&Borrar");
            EXPECT_TRUE(f.FTXTDescripcion.readOnly());
            host_.expectMessage(kConfirmar, respuesta);
            f.clickControl(f.SCMDGrabar);
            // Either answer closes the form in delete mode, so the script needs no click on
            // SCMDSalir.
            EXPECT_FALSE(f.isVisible());
        });
        g.FSPRClasificador.userClickCell(1, 1);
        g.clickControl(g.SCMDBorrar);
        EXPECT_EQ(catalogo().count(1), respuesta == MsgResult::No ? 1u : 0u);
    }
    // One row for two rounds: the refused deletion left no audit trace.
    EXPECT_EQ(auditoria("CLASIFICADOR"), (std::vector<std::string>{"B|Productores"}));
}

// Outside the central installation no button opens the edit form: the catalogue can only be browsed.
TEST_P(Clasificadores, OutsideTheCentralInstallationTheCatalogueCanOnlyBeBrowsed) {
    // The unit is changed before the browse opens, so the form sees it from its first activation.
    s().GLO_Unidad = "S";
    MFRMGrillaClasificador& g = abrir(false);
    for (ui::Button* b : {&g.SCMDAgregar, &g.SCMDModificar, &g.SCMDBorrar}) {
        SCOPED_TRACE(b->name());
        host_.expectMessage(ui::MsgIcon::Exclamation, "No está habilitado para efectuar esta operación",
                            MsgResult::OK, "Advertencia");
        g.clickControl(*b);
    }
    // An empty modal log shows that the buttons stopped at the warning and did not open the edit
    // form behind it.
    EXPECT_TRUE(host_.modalLog().empty());
    EXPECT_EQ(columna(g.FSPRClasificador, 1), (std::vector<std::string>{"1", "3"}));
}

TEST_P(Clasificadores, AnEmptyDescriptionIsRefusedWithNothingWritten) {
    MFRMGrillaClasificador& g = abrir(false);
    editar([&](MFRMNovedadesClasificador& f) {
        // Blanks count as empty. The refusal comes before the confirmation, which is why
        // kConfirmar is not expected here.
        f.FTXTDescripcion.setText("   ");
        host_.expectMessage(ui::MsgIcon::Exclamation, "Debe Informar una Descripción", MsgResult::OK,
                            "Advertencia");
        f.clickControl(f.SCMDGrabar);
        EXPECT_TRUE(f.isVisible());
        // After the refusal the focus goes back to the description and the save button can be
        // pressed again, so the user can correct the text and retry.
        EXPECT_EQ(f.activeControl(), &f.FTXTDescripcion);
        EXPECT_TRUE(f.SCMDGrabar.enabled());
        f.clickControl(f.SCMDSalir);
    });
    g.clickControl(g.SCMDAgregar);
    EXPECT_EQ(catalogo().size(), 5u);
    EXPECT_TRUE(auditoria("CLASIFICADOR").empty());
}

// A save whose audit row fails rolls the update back and keeps the form open as typed.
TEST_P(Clasificadores, AFailedSaveWritesNothingAndKeepsWhatWasTyped) {
    // The audit procedure is made to fail while the update itself can succeed, so the old
    // description found at the end proves that both share one transaction.
    fallaProcedimiento("Alta_Auditoria_NUE");
    MFRMGrillaClasificador& g = abrir(false);
    g.FSPRClasificador.userClickCell(1, 1);
    editar([&](MFRMNovedadesClasificador& f) {
        f.FTXTDescripcion.setText("Productores Asociados");
        host_.expectMessage(kConfirmar, MsgResult::Yes);
        host_.expectMessage("Ha Ocurrido un Error al Intentar Grabar en:", MsgResult::OK);
        f.clickControl(f.SCMDGrabar);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.FTXTDescripcion.text(), "Productores Asociados");
        // The fallback is true, so an answer that was left unset would fail this check too; the
        // form has to store an explicit false.
        EXPECT_FALSE(s().GLO_Respuesta.toBoolOr(true));
        f.clickControl(f.SCMDSalir);
    });
    g.clickControl(g.SCMDModificar);
    EXPECT_EQ(catalogo()[1], "Productores");
    EXPECT_TRUE(auditoria("CLASIFICADOR").empty());
}

// A classifier another station removed meanwhile is neither changed nor deleted: the save fails
// naming it and writes no audit row.
TEST_P(Clasificadores, AClassifierRemovedMeanwhileIsNeitherChangedNorDeleted) {
    for (const bool borrar : {false, true}) {
        SCOPED_TRACE(borrar);
        // Delete and insert leave exactly one row with code 3 at the start of each round: the
        // first round still has the seeded row, the second has none because the script removed it.
        admin->execute("DELETE FROM MAESTROCUENTASCLASIF WHERE MCC_CODIGO = 3");
        admin->execute(
            "INSERT INTO MAESTROCUENTASCLASIF (MCC_CODIGO, MCC_DESCRIPCION) VALUES (3, 'Acopios')");
        MFRMGrillaClasificador& g = abrir(false);
        g.FSPRClasificador.userClickCell(2, 1);
        editar([&](MFRMNovedadesClasificador& f) {
            // The row goes away after the browse has listed it and the form is open, so the save
            // itself has to notice that it touched no row.
            admin->execute("DELETE FROM MAESTROCUENTASCLASIF WHERE MCC_CODIGO = 3");
            if (!borrar) f.FTXTDescripcion.setText("Acopiadores");
            host_.expectMessage(kConfirmar, MsgResult::Yes);
            host_.expectMessage("El clasificador 3 no existe.", MsgResult::OK);
            f.clickControl(f.SCMDGrabar);
            EXPECT_TRUE(f.isVisible());
            // The failed save leaves the form open, so the script hides it to let the modal end.
            f.hide();
        });
        g.clickControl(borrar ? g.SCMDBorrar : g.SCMDModificar);
        EXPECT_EQ(catalogo().count(3), 0u);
        EXPECT_TRUE(auditoria("CLASIFICADOR").empty());
    }
}

// In an empty catalogue the first classifier of each sign is 1 away from 0.
TEST_P(Clasificadores, TheFirstClassifierOfEachSignIsOneAwayFromZero) {
    admin->execute("DELETE FROM MAESTROCUENTASCLASIF");
    // The row -1 written in the first round does not move the second: the ordinary variant looks
    // at its own sign, finds nothing and starts at 1.
    for (const bool seguras : {true, false}) {
        MFRMGrillaClasificador& g = abrir(seguras);
        editar([&](MFRMNovedadesClasificador& f) {
            f.FTXTDescripcion.setText(seguras ? "Auditores" : "Transportistas");
            host_.expectMessage(kConfirmar, MsgResult::Yes);
            f.clickControl(f.SCMDGrabar);
        });
        g.clickControl(g.SCMDAgregar);
    }
    EXPECT_EQ(catalogo(), (std::map<std::int32_t, std::string>{{-1, "Auditores"}, {1, "Transportistas"}}));
}

}  // namespace
