// The main menu's three analysis items reach their forms through the form registry: each opens by
// name, prepared on its first activation, and is unloaded when it closes.
#include "tests/accounts/analyses/Analisis.h"

namespace {

class RegistroAnalisis : public analisistest::Analisis {};
ORV_ON_BOTH_ENGINES(RegistroAnalisis);

TEST_P(RegistroAnalisis, TheMenuOpensEachAnalysisByName) {
    for (const char* nombre : {"MFRMAnticuacion", "MFRMProyeccionDeuda", "MFRMNumerales"}) {
        ASSERT_TRUE(forms::EstaRegistrado(nombre)) << nombre;
        std::string uen;
        host_.onModal(nombre, [&uen](ui::Form& f) {
            uen = f.get<ui::TextBox>("FTXTNombreuen").text();
            f.hide();
        });
        forms::Apertura a{s(), nombre};
        EXPECT_TRUE(forms::AbrirFormulario(a)) << nombre;
        EXPECT_EQ(uen, "Todas las Uen") << nombre << " prepared on its first activation";
    }
    EXPECT_EQ(host_.modalLog(),
              (std::vector<std::string>{"MFRMAnticuacion", "MFRMProyeccionDeuda", "MFRMNumerales"}));
}

}  // namespace
