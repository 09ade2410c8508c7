// The main menu's three analysis items reach their forms through the form registry: each opens by
// name, prepared on its first activation, and is unloaded when it closes.
#include "accounts/analyses/EncabezadoListado.h"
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

// The company heading the ageing, numerals and projection listings print: the name large and bold, the
// address in italics (street, number, floor and flat as given, postcode and town), the telephones, and
// the date at the right when the listing gives one.
TEST_P(RegistroAnalisis, TheListingsHeadingNamesTheCompanyItsAddressAndTelephones) {
    const std::string grande = "/fn\"Arial\"/fz\"18\"/fb1/fi0", cursiva = "/fn\"Arial\"/fz\"10\"/fb0/fi1";
    EXPECT_EQ(accounts::EncabezadoEmpresa(accounts::LeerDatosListado(s()), "05/03/2024"),
              "/n/n/n" + grande + "Acopios del Sur S.A./n" + cursiva +
                  "Belgrano 455 - (2600) Venado Tuerto/nTel-Fax: 03462-421000/rFecha: 05/03/2024/n");
    admin->execute(
        "UPDATE DATOSLISTADOS SET DAT_PISO = '3', DAT_DEPARTAMENTO = 'B', DAT_TELEFONOS = ' 421001 '");
    EXPECT_EQ(accounts::EncabezadoEmpresa(accounts::LeerDatosListado(s()), ""),
              "/n/n/n" + grande + "Acopios del Sur S.A./n" + cursiva +
                  "Belgrano 455 3 B - (2600) Venado Tuerto/nTel-Fax: 421001/n");
}

}  // namespace
