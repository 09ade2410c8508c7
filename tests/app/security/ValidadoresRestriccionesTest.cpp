// The restrictions editor's key checks with the catalogue lookups they open.
#include "app/security/ValidadoresRestricciones.h"
#include "catalogs/Registro.h"
#include "forms/Libreria.h"
#include "lookups/AyudaBusqueda.h"
#include "tests/app/security/Seguridad.h"
#include "tests/support/Filas.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

class ValidadoresRestricciones : public segtest::SesionSegura {
  protected:
    void SetUp() override {
        catalogs::RegistrarFormularios();
        SesionSegura::SetUp();
        if (IsSkipped()) return;
        admin->execute(
            "INSERT INTO DEPOSITOS (DEP_DEPOSITO, DEP_DESCRIPCION, DEP_UEN) VALUES (4, 'Depósito Cuatro', "
            "1), "
            "(5, 'Depósito Cinco', 1)");
        s().GLO_UenProceso = 1;
        lib_ = std::make_unique<forms::Libreria>(host());
    }
    void TearDown() override {
        lib_.reset();
        SesionSegura::TearDown();
    }
    std::unique_ptr<forms::Libreria> lib_;
};

// A deposit chosen in an earlier lookup is no answer to this one: left without a choice, the typed
// deposit does not exist.
TEST_P(ValidadoresRestricciones, ADepositLookupLeftWithoutAChoiceChoosesNoDeposit) {
    s().GLO_DepositoElegido = 4;
    host().onModal("MFRMGrillaDepositos", [](ui::Form& f) {
        auto& g = static_cast<lookups::AyudaBusqueda&>(f);
        g.clickControl(g.SCMDCerrar);
    });
    host().expectMessage("El Depósito seleccionado No Existe", ui::MsgResult::OK, "Advertencia");
    db::RecordSet rs;
    EXPECT_FALSE(permisos::ValidarDeposito(s(), 9, "V", rs));

    host().onModal("MFRMGrillaDepositos", [](ui::Form& f) {
        auto& g = static_cast<lookups::AyudaBusqueda&>(f);
        g.pressKey(ui::keys::Return);
        g.grilla.userClickCell(2, 1);
        g.clickControl(g.SCMDSeleccionar);
    });
    ASSERT_TRUE(permisos::ValidarDeposito(s(), 9, "V", rs));
    EXPECT_EQ(rs["DEP_DESCRIPCION"].toText(), "Depósito Cuatro");
}

// The editor's plant check opens the plant lookup on the UEN it was given, and reads the plant chosen
// there (its UEN and code); the deposit check reads the deposit chosen in the deposit lookup.
TEST_P(ValidadoresRestricciones, APlantAndADepositAreFoundThroughTheirLookups) {
    prueba::uen(*admin, 2, "Norte");
    admin->execute(
        "INSERT INTO PLANTAS (PTA_CODIGOUEN, PTA_CODIGO, PTA_DESCRIPCION, PTA_TIPO) VALUES (2, 3, "
        "'Planta Tres', 'F'), (1, 3, 'Otra Tres', 'F')");
    host().onModal("MFRMGrillaPlantas", [](ui::Form& f) {
        auto& g = static_cast<lookups::AyudaBusqueda&>(f);
        g.grilla.setFocus();
        EXPECT_EQ(g.grilla.maxRows(), 1);
        g.grilla.userClickCell(1, 1);
        g.clickControl(g.SCMDSeleccionar);
    });
    db::RecordSet rs;
    ASSERT_TRUE(permisos::ValidarPlanta(s(), 2, 99, "V", rs));
    EXPECT_EQ(rs["PTA_CODIGOUEN"].toInt16(), 2);
    EXPECT_EQ(rs["PTA_CODIGO"].toInt16(), 3);
    EXPECT_EQ(rs["PTA_DESCRIPCION"].toText(), "Planta Tres");
    EXPECT_FALSE(permisos::ValidarPlanta(s(), 2, 99, "L", rs));

    host().onModal("MFRMGrillaDepositos", [](ui::Form& f) {
        auto& g = static_cast<lookups::AyudaBusqueda&>(f);
        g.pressKey(ui::keys::Return);
        g.grilla.userClickCell(1, 1);
        g.clickControl(g.SCMDSeleccionar);
    });
    ASSERT_TRUE(permisos::ValidarDeposito(s(), 99, "V", rs));
    EXPECT_EQ(rs["DEP_DESCRIPCION"].toText(), "Depósito Cinco");
}

ORV_ON_BOTH_ENGINES(ValidadoresRestricciones);

}  // namespace
