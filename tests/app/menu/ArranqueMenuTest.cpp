// The whole start-up with the real login and the main menu installed, on the demo company: the
// menu fills the background window after a good login, loads the treasury parameters, changes the UEN
// there and ends the session.
#include "app/menu/MFRMCambioUenProceso.h"
#include "app/menu/Menu.h"
#include "tests/app/login/LoginFixture.h"
#include "tests/app/menu/SesionMenu.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/Parametros.h"

#include <algorithm>

namespace {

class ArranqueMenu : public logintest::LoginTest {
  protected:
    ArranqueMenu() {
        menutest::RegistrarAreasDelMenu();
        menu::InstalarMenuPrincipal(p_);
    }
};

TEST_F(ArranqueMenu, AfterTheLoginTheMenuChangesTheUenInTheBackgroundWindowAndEndsTheSession) {
    alIngresar([this](login::MFRMPassword& d) { logintest::ingresar(d, "SUPERVISOR", clave_); });
    bool visto = false;
    host_.onModal("MFRMMenuPrincipal", [&](ui::Form& f) {
        auto& m = static_cast<menu::MFRMMenuPrincipal&>(f);
        visto = true;
        EXPECT_TRUE(m.imgProductoC.visible());
        EXPECT_EQ(m.left(), primero_->fondo()->left());
        EXPECT_EQ(m.width(), primero_->fondo()->width());
        EXPECT_EQ(s_.GLO_UsuarioBloqueo, "SUPERVISOR");
        // The demo's parameter row and the dollar's rate of today, as the treasury windows read them.
        EXPECT_EQ(treasury::ParametroIE(s_, "PAR_GEN_MONEDAPESOS").toInt16(), 1);
        EXPECT_EQ(treasury::ParametroIE(s_, "PAR_GEN_MONEDADOLARES").toInt16(), 2);
        EXPECT_EQ(treasury::ObtenerCotizacionMoneda(s_, 2, db::DateTime::now().yyyymmdd(), ""),
                  *db::Currency::parse("1074.5"));
        EXPECT_EQ(treasury::ObtenerDenominacionMoneda(s_, 2), "Dólares");
        m.clickControl(m.item("MNUCambioUENProceso"));
        m.clickControl(m.item("MMNUSalir"));
    });
    host_.onModal("MFRMCambioUenProceso", [](ui::Form& f) {
        auto& d = static_cast<menu::MFRMCambioUenProceso&>(f);
        d.MCBXUen.setListIndex(d.MCBXUen.findItemData(demo::kUenSucursal));
        d.clickControl(d.SCMDGrabar);
    });
    arrancar();

    EXPECT_TRUE(visto);
    EXPECT_EQ(s_.GLO_UenProceso, demo::kUenSucursal);
    EXPECT_EQ(primero_->fondo()->SSSPanelDerecho.caption(), "Sucursal Norte ");
    EXPECT_EQ(primero_->fondo()->SSSPanelDerecho.foreColor(), ui::rgb(0, 0, 255));
    std::vector<std::string> filas = auditoria();
    EXPECT_NE(std::find(filas.begin(), filas.end(), "Cambio Uen Proceso a : Sucursal Norte [SUPERVISOR]"),
              filas.end());
    EXPECT_NE(std::find(filas.begin(), filas.end(), "Salida de SUPERVISOR del módulo Orvanel [SUPERVISOR]"),
              filas.end());
}

}  // namespace
