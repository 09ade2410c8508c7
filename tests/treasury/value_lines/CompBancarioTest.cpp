// The bank-voucher line dialog as the accounting grids open it by name: edit mode writes back what
// its fields hold on "Grabar", leaving without saving keeps the values passed, view mode is read-only.
#include "forms/Aperturas.h"
#include "forms/Libreria.h"
#include "platform/ui/TestHost.h"
#include "treasury/Registro.h"
#include "treasury/value_lines/MFRMCompBancario.h"

#include <gtest/gtest.h>

namespace {

using db::Value;

class CompBancario : public ::testing::Test {
  protected:
    void SetUp() override { treasury::RegistrarFormularios(); }

    forms::Apertura abrir(std::uint8_t accion,
                          const std::function<void(treasury::MFRMCompBancario&)>& usuario) {
        host_.onModal("MFRMCompBancario",
                      [&](ui::Form& f) { usuario(dynamic_cast<treasury::MFRMCompBancario&>(f)); });
        forms::Apertura a{s_, "MFRMCompBancario"};
        a.propiedades = {{"Action", Value::byte(accion)},
                         {"primeractivacion", Value(true)},
                         {"codigocomp", Value("BCDEP")},
                         {"clavecomp", Value("1234")},
                         {"divcomp", Value("")},
                         {"detallecomp", Value("Depósito")},
                         {"fechamov", Value("20240305")},
                         {"FechaVen", Value("20240306")},
                         {"codigomonedabancaria", Value(std::int16_t{1})},
                         {"cambio", Value(*db::Currency::parse("1"))},
                         {"TOTALMONEDA", Value(*db::Currency::parse("100"))},
                         {"Total", Value(*db::Currency::parse("100"))}};
        EXPECT_TRUE(forms::AbrirFormulario(a));
        return a;
    }

    ui::TestHost host_;
    data::Session s_{host_};
    forms::Libreria lib_{host_};
};

TEST_F(CompBancario, EditModeWritesBackWhatItsFieldsHoldOnGrabar) {
    forms::Apertura a = abrir(2, [](treasury::MFRMCompBancario& d) {
        EXPECT_EQ(d.caption(), "Comprobante Bancario");
        EXPECT_EQ(d.FtxtClaveComp.text(), "1234");
        EXPECT_EQ(d.FmskFechaMov.text(), "05/03/2024");
        d.FtxtClaveComp.setText("5678  ");
        d.FintMoneda.setValue("2");
        d.FdblCambio.setValue("8");
        d.clickControl(d.ScmdGrabar);
    });
    EXPECT_EQ(a.resultado["clavecomp"].toText(), "5678");
    EXPECT_EQ(a.resultado["codigocomp"].toText(), "BCDEP");
    EXPECT_EQ(a.resultado["fechamov"].toText(), "20240305");
    EXPECT_EQ(a.resultado["codigomonedabancaria"].toInt16(), 2);
    EXPECT_EQ(a.resultado["TOTALMONEDA"].toCurrency(), *db::Currency::parse("12.5"));
}

TEST_F(CompBancario, LeavingWithoutSavingKeepsTheValuesPassed) {
    forms::Apertura a = abrir(2, [](treasury::MFRMCompBancario& d) {
        d.FtxtClaveComp.setText("9999");
        d.clickControl(d.ScmdSalir);
    });
    EXPECT_EQ(a.resultado["clavecomp"].toText(), "1234");
    EXPECT_EQ(a.resultado["TOTALMONEDA"].toCurrency(), *db::Currency::parse("100"));
}

TEST_F(CompBancario, ViewModeIsReadOnly) {
    abrir(4, [](treasury::MFRMCompBancario& d) {
        EXPECT_FALSE(d.ScmdGrabar.visible());
        EXPECT_FALSE(d.FtxtClaveComp.enabled());
        EXPECT_FALSE(d.FdblCambio.enabled());
        d.clickControl(d.ScmdSalir);
    });
}

}  // namespace
