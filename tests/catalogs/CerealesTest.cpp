// The cereal catalogue: its grid's order, the edit form's rules (the supervisor's moisture formula,
// the screening lock, the minimum moistures, a duplicate code) and its saves through Alta_, Modi_
// and Baja_Cereales with the audit row.
#include "business/ValidadoresCodigo.h"
#include "catalogs/MFRMNovedadesCereales.h"
#include "documents/catalog/GrillaCatalogo.h"
#include "tests/catalogs/CatalogosComprobantes.h"

namespace {

using catalogostest::Lista;
using catalogs::MFRMNovedadesCereales;

// Checks the cereal catalogue from the grid down to the stored row, on both database engines. The
// grid tests open the list and read the choice back from the session or from the validator's
// record set. The form tests run a script inside editar, queue the answers to the messages they
// expect before the click that raises them, and then compare CEREALES and AUDITORIA through
// consulta. An expected message that never appears fails the test in TearDown, so the queued
// answers also prove which questions were asked.
class Cereales : public catalogostest::CatalogosComprobantes {
  protected:
    // The cereal 19 shown for a change.
    void modificar(const std::function<void(MFRMNovedadesCereales&)>& script) {
        // The chosen key has to be in the session before editar builds and shows the form, which
        // takes nothing but the session.
        s().GLO_CerealElegido = 19;
        editar<MFRMNovedadesCereales>("M", script);
    }
};

TEST_P(Cereales, TheListOpensDescendingByDescriptionAndAHeaderClickTogglesIt) {
    ASSERT_TRUE(abrir("MFRMGrillaCereales", [](lookups::AyudaBusqueda& g) {
        EXPECT_EQ(g.caption(), "Tabla de Cereales");
        listar(g);
        EXPECT_EQ(columna(g.grilla, 2), (Lista{"Trigo", "Soja", "Maíz"}));
        // Row 0 is the header. Clicking the column that already sorts the list reverses it, and a
        // second click brings back the opening order.
        g.grilla.userClickCell(0, 2);
        EXPECT_EQ(columna(g.grilla, 2), (Lista{"Maíz", "Soja", "Trigo"}));
        g.grilla.userClickCell(0, 2);
        EXPECT_EQ(columna(g.grilla, 2), (Lista{"Trigo", "Soja", "Maíz"}));
        // By code, an empty box lists every cereal from code 0; a number lists from it on.
        g.grilla.userClickCell(0, 1);
        EXPECT_EQ(columna(g.grilla, 1), (Lista{"15", "19", "23"}));
        // listar presses Enter only while the search box is the active control, so Buscar is
        // clicked first to return to it; otherwise the grid would still show 15, 19 and 23.
        g.clickControl(g.SCMDBuscar);
        listar(g, "19");
        EXPECT_EQ(columna(g.grilla, 1), (Lista{"19", "23"}));
        EXPECT_TRUE(static_cast<catalogs::GrillaCatalogo&>(g).SCMDAgregar.isEffectivelyVisible())
            << "a lookup may add";
        // With the list starting at 19, row 1 is Maíz, and Seleccionar leaves its code and
        // description in the session for the caller.
        g.grilla.userClickCell(1, 1);
        g.clickControl(g.SCMDSeleccionar);
    }));
    EXPECT_EQ(s().GLO_CerealElegido, 19);
    EXPECT_EQ(s().GLO_DescripcionElegida, "Maíz");
}

TEST_P(Cereales, OnlyTheSupervisorChangesTheMoistureFormulaOfAStoredCereal) {
    // The same stored cereal is opened by both users: only the formula's frame differs, while the
    // code stays read-only even for the supervisor.
    for (const auto& [usuario, habilitado] : {std::pair{"ANA", false}, {"SUPERVISOR", true}}) {
        SCOPED_TRACE(usuario);
        s().GLO_Usuario = usuario;
        modificar([&](MFRMNovedadesCereales& f) {
            EXPECT_EQ(f.FTXTDescripcionCereal.text(), "Maíz");
            EXPECT_EQ(f.caption(), "Actualización de Cereales");
            EXPECT_NE(f.MLBLReferencias2.caption().find("Resto de los Cereales y Oleaginosas"),
                      std::string::npos);
            EXPECT_EQ(f.SFRMParametrosFormulaHumedad.enabled(), habilitado);
            EXPECT_TRUE(f.FPLICodigoCereal.readOnly());
            EXPECT_EQ(f.SCMDGrabar.caption(), "&Aceptar");
        });
    }
}

TEST_P(Cereales, ScreeningNoZeroesAndLocksThePercentage) {
    modificar([](MFRMNovedadesCereales& f) {
        // 0.5 is the percentage the fixture stored for the cereal.
        EXPECT_EQ(f.FPDSPorcentajeZarandeo.value(), "0.5");
        f.clickControl(f.SOPTZarandeoNo);
        EXPECT_EQ(f.FPDSPorcentajeZarandeo.value(), "0");
        EXPECT_TRUE(f.FPDSPorcentajeZarandeo.readOnly());
        EXPECT_EQ(f.FPDSPorcentajeZarandeo.backColor(), catalogs::kColorBloqueado);
        f.clickControl(f.SOPTZarandeoSi);
        EXPECT_FALSE(f.FPDSPorcentajeZarandeo.readOnly());
        // Going back to Yes unlocks the field but does not bring the 0.5 back; the user has to
        // type it again.
        EXPECT_EQ(f.FPDSPorcentajeZarandeo.value(), "0");
    });
}

// The minimum is compared with the shrink moisture - 0.1 as the single-precision fields hold them:
// exactly that value asks nothing; below it the user is asked, and No keeps the form unsaved.
TEST_P(Cereales, AMinimumBelowShrinkLessATenthIsKeptOnlyWhenConfirmed) {
    struct Caso {
        const char* merma;
        const char* minima;
        bool pregunta;
    };
    // In single precision 14.4 is held as about 14.3999996, so compared with a double-precision
    // 14.5 - 0.1 it would look lower and raise the question wrongly. 14.39 is truly below the
    // limit.
    for (const Caso& c : {Caso{"14.5", "14.4", false}, {"13.5", "13.4", false}, {"14.5", "14.39", true}}) {
        SCOPED_TRACE(std::string(c.merma) + " / " + c.minima);
        s().GLO_Usuario = "SUPERVISOR";
        modificar([&](MFRMNovedadesCereales& f) {
            f.FPDSHumedadMerma.setText(c.merma);
            f.FPDSHumedadMinima.setText(c.minima);
            f.FPDSHumedadMaxima.setText("20");
            // The third parties' minimum stays at the shrink moisture itself, so only
            // FPDSHumedadMinima comes near the limit.
            f.FPDSHumedadMinimaTerceros.setText(c.merma);
            f.FPDSHumedadMaximaTerceros.setText("20");
            // The first message tells the two paths apart: the question about the minimum, or
            // directly the general check. No to either one leaves the form open, so nothing is
            // saved.
            if (c.pregunta)
                host_.expectMessage("¿ Confirma Humedad Mínima de Secado para Clientes ?", ui::MsgResult::No);
            else
                host_.expectMessage("Verifique los Parámetros", ui::MsgResult::No);
            f.clickControl(f.SCMDGrabar);
            EXPECT_TRUE(f.isVisible());
        });
    }
}

TEST_P(Cereales, ADuplicateCodeBlocksGrabarAndSalirUntilAKeyFieldChanges) {
    editar<MFRMNovedadesCereales>("A", [&](MFRMNovedadesCereales& f) {
        EXPECT_EQ(f.activeControl(), &f.FPLICodigoCereal);
        f.FPLICodigoCereal.setText("23");
        host_.expectMessage(ui::MsgIcon::Exclamation, "El Código Ingresado Ya Existe", ui::MsgResult::OK);
        // Leaving the field triggers the duplicate check, and the focus stays on the code.
        f.pressKey(ui::keys::Tab);
        EXPECT_EQ(f.activeControl(), &f.FPLICodigoCereal);
        f.clickControl(f.SCMDGrabar);
        f.clickControl(f.SCMDSalir);
        EXPECT_TRUE(f.isVisible()) << "Grabar and Salir do nothing";
        // A new code lifts the block, so Salir works again; the query after the script proves that
        // leaving stored nothing.
        f.FPLICodigoCereal.setText("31");
        f.clickControl(f.SCMDSalir);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_TRUE(consulta("SELECT CER_CODIGO FROM CEREALES WHERE CER_CODIGO = 31").empty());
}

TEST_P(Cereales, AnAddSavesEveryGroupAndADeleteSendsCodeModeUenAndOne) {
    // The add takes the next number after this one, so 40 here becomes 41 in TRA_IDENTIFICACION;
    // UEN 2 of the session ends in TRA_SUCURSAL.
    admin->execute("UPDATE PARAMETROSGRALES SET PAR_IDENTIFICACION = 40");
    s().GLO_CodigoUEN = 2;
    editar<MFRMNovedadesCereales>("A", [&](MFRMNovedadesCereales& f) {
        f.FPLICodigoCereal.setText("31");
        f.FTXTDescripcionCereal.setText("Girasol");
        f.FPDSHumedadMerma.setText("11");
        // Exactly 11 - 0.1, the lowest value that raises no extra question.
        f.FPDSHumedadMinima.setText("10.9");
        f.FPDSHumedadMaxima.setText("16");
        f.FPDSHumedadMinimaTerceros.setText("11");
        f.FPDSHumedadMaximaTerceros.setText("15");
        // Group 1 is stored in the columns ending in TER and group 2 in those ending in INT: this
        // rate becomes CER_TARIFASECADOTER and the next flag CER_PARITARIASMEZCLAINT.
        f.Tarifas[1].tarifas[0]->setText("2.5");
        f.Tarifas[2].paritarias[3]->setValue(true);
        f.MDBCCodigoTipoGrano.setListIndex(2);
        f.MDBCCodigoVariedad.setListIndex(0);
        host_.expectMessage("Verifique los Parámetros", ui::MsgResult::Yes);
        host_.expectMessage("¿ Confirma la Actualización ?", ui::MsgResult::Yes);
        f.clickControl(f.SCMDGrabar);
        EXPECT_FALSE(f.isVisible());
    });
    // CER_PARITARIASSECADOINT is read as well to show that the unticked flag of the same group
    // stays 0. CER_ZARANDEO is 1 although the script never touched the option.
    EXPECT_EQ(consulta("SELECT CER_DESCRIPCION, CER_ZARANDEO, CER_TARIFASECADOTER, CER_PARITARIASMEZCLAINT, "
                       "CER_PARITARIASSECADOINT, CER_CODIGOTIPOGRANO, TRA_OPERACION, TRA_IDENTIFICACION, "
                       "TRA_SUCURSAL FROM CEREALES WHERE CER_CODIGO = 31"),
              (Lista{"Girasol|1|2.5|1|0|2|A|41|2"}));

    // The delete: only the confirmation, and the four arguments of Baja_Cereales.
    std::vector<db::Value> enviados;
    // The spy still runs the real body, so the arguments and the effect of the delete can both be
    // checked. It is installed after the add, which uses the program's own procedures.
    espiar("Baja_Cereales", enviados);
    s().GLO_Usuario = "SUPERVISOR";
    s().GLO_CerealElegido = 31;
    editar<MFRMNovedadesCereales>("B", [&](MFRMNovedadesCereales& f) {
        EXPECT_EQ(f.SCMDGrabar.caption(), "&Borrar");
        host_.expectMessage("¿ Confirma la Actualización ?", ui::MsgResult::Yes);
        f.clickControl(f.SCMDGrabar);
    });
    // An ASSERT, because the indexes below would run past the end if the procedure had not been
    // called.
    ASSERT_EQ(enviados.size(), 4u);
    EXPECT_EQ(enviados[0].toInt32(), 31);
    EXPECT_EQ(enviados[1].toText(), "B");
    EXPECT_EQ(enviados[2].toInt32(), 2);
    EXPECT_EQ(enviados[3].toInt32(), 1);
    EXPECT_TRUE(consulta("SELECT CER_CODIGO FROM CEREALES WHERE CER_CODIGO = 31").empty());
    // The audit row of the delete still carries the description, although the cereal itself is
    // gone.
    EXPECT_EQ(
        consulta("SELECT AUD_OPERACION, AUD_INFORMACION, AUD_TABLA FROM AUDITORIA ORDER BY AUD_OPERACION"),
        (Lista{"A|Girasol|CEREALES", "B|Girasol|CEREALES"}));
}

// A change writes the typed values on its own code and leaves the other cereals alone; a cereal
// deleted while its form was open is not written back: the change fails and says which one.
TEST_P(Cereales, AChangeIsStoredOnItsCodeAndACerealDeletedMeanwhileFailsTheSave) {
    s().GLO_Usuario = "SUPERVISOR";
    s().GLO_CodigoUEN = 2;
    // Types the same change for both saves; a null falla means that the save must succeed,
    // otherwise it is the error text expected after the two confirmations.
    const auto grabar = [&](MFRMNovedadesCereales& f, const char* falla) {
        f.FTXTDescripcionCereal.setText("Maíz colorado");
        f.FPDSHumedadMinima.setText("14.4");
        f.FPDSHumedadMaxima.setText("20");
        f.FPDSHumedadMinimaTerceros.setText("14.5");
        f.FPDSHumedadMaximaTerceros.setText("20");
        // Choosing No also clears the percentage, so the stored 0.5 ends as 0 without being typed.
        f.clickControl(f.SOPTZarandeoNo);
        f.Tarifas[2].tarifas[5]->setText("3.25");
        f.Tarifas[0].paritarias[0]->setValue(true);
        host_.expectMessage("Verifique los Parámetros", ui::MsgResult::Yes);
        host_.expectMessage("¿ Confirma la Actualización ?", ui::MsgResult::Yes);
        if (falla) host_.expectMessage(falla, ui::MsgResult::OK, "Error grave..!!!");
        f.clickControl(f.SCMDGrabar);
    };
    modificar([&](MFRMNovedadesCereales& f) {
        grabar(f, nullptr);
        EXPECT_FALSE(f.isVisible());
    });
    // Group 0 has columns without a suffix, so its first flag is CER_PARITARIASSECADO, while rate
    // 5 of group 2 is CER_PARITARIASINT. Cereals 15 and 23 keep "-" and 0 because no save has
    // written their TRA_ columns.
    EXPECT_EQ(
        consulta("SELECT CER_CODIGO, CER_DESCRIPCION, CER_ZARANDEO, CER_ZARANDEOPORC, CER_PARITARIASINT, "
                 "CER_PARITARIASSECADO, CER_PARITARIASZARANDEO, CER_HUMEDADINICIAL, "
                 "COALESCE(TRA_OPERACION, '-'), COALESCE(TRA_SUCURSAL, 0) FROM CEREALES ORDER BY 1"),
        (Lista{"15|Trigo|1|0.5|0|0|0|14|-|0", "19|Maíz colorado|0|0|3.25|1|0|14.5|M|2",
               "23|Soja|1|0.5|0|0|0|13.5|-|0"}));

    modificar([&](MFRMNovedadesCereales& f) {
        // Deleted after the form has loaded the cereal and before Grabar, so the save finds no row
        // to change.
        admin->execute("DELETE FROM CEREALES WHERE CER_CODIGO = 19");
        grabar(f, "El cereal 19 no existe");
        EXPECT_TRUE(f.isVisible()) << "the form keeps what was typed";
        EXPECT_EQ(f.FTXTDescripcionCereal.text(), "Maíz colorado");
    });
    EXPECT_EQ(consulta("SELECT CER_CODIGO FROM CEREALES ORDER BY 1"), (Lista{"15", "23"}));
    // The failed change must leave no audit row behind it either.
    EXPECT_EQ(consulta("SELECT AUD_OPERACION, AUD_INFORMACION FROM AUDITORIA"), Lista{"M|Maíz colorado"})
        << "only the first change's audit row";
}

// The validator reads by a bound code; a missing one is chosen in the grid.
TEST_P(Cereales, AMissingCerealIsChosenInTheGrid) {
    // Only registers the script: here the validator opens the grid, not the test. Row 1 is Trigo
    // because the list opens descending by description.
    host_.onModal("MFRMGrillaCereales", [](ui::Form& f) {
        auto& g = static_cast<lookups::AyudaBusqueda&>(f);
        listar(g);
        g.grilla.userClickCell(1, 1);
        g.clickControl(g.SCMDSeleccionar);
    });
    db::RecordSet rs;
    ASSERT_TRUE(business::ValidarCereal(s(), 77, "V", rs));
    EXPECT_EQ(rs["CER_DESCRIPCION"].toText(), "Trigo");
    // With "L" the same missing code gives false instead of a cereal chosen in the grid.
    EXPECT_FALSE(business::ValidarCereal(s(), 77, "L", rs));
}

ORV_ON_BOTH_ENGINES(Cereales);

}  // namespace
