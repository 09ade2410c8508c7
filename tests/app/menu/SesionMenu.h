// What the menu tests with a database share: a fresh company database on each engine with the
// company, its four UEN and its dates, a session connected to it as at the end of a good login,
// and the main menu made on it.
#pragma once

#include "app/admin/Registro.h"
#include "app/menu/MFRMMenuPrincipal.h"
#include "app/menu/Registro.h"
#include "app/security/Registro.h"
#include "platform/ui/TestHost.h"
#include "tests/support/Aperturas.h"
#include "tests/support/Empresa.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace menutest {

// The forms the menu opens, registered as the program does.
inline void RegistrarAreasDelMenu() {
    permisos::RegistrarFormularios();
    admin::RegistrarFormularios();
    menu::RegistrarFormularios();
}

class SesionMenu : public prueba::EmpresaTest {
  protected:
    void SetUp() override {
        RegistrarAreasDelMenu();
        EmpresaTest::SetUp();
        if (IsSkipped()) return;
        admin->execute("INSERT INTO PARAMETROSGRALES (PAR_REGISTRO, PAR_UNIDAD) VALUES (1, 'C')");
        admin->execute("INSERT INTO IEEMPRESA (EMP_NOMBRE, EMP_CUIT) VALUES ('Acopios', '30-11111111-1')");
        prueba::parametrosEmpresa(*admin, {{"PAR_GEN_FECHASINI", db::Value("19000101")},
                                           {"PAR_FECHAINICIO_RESTO", db::Value("20240101")}});
        prueba::uen(*admin, 1, "CASA CENTRAL");
        prueba::uen(*admin, 2, "PLANTA NORTE", 1);
        prueba::uen(*admin, 3, "DEPOSITO SUR");
        prueba::uen(*admin, 4, "ACOPIO OESTE", 1);
        admin->execute(
            "INSERT INTO FECHAS (FEH_CODIGO, FEH_DESCRIPCION, FEH_FECHA) VALUES "
            "(0, 'Fecha General', '2024-03-05'), (1, 'Fecha de Caja', '2024-03-06')");
        admin->execute(
            "INSERT INTO SEG_USUARIOS (USU_UENUSUARIO, USU_USUARIO, USU_SUPERVISOR, USU_DEFINESEGURIDAD) "
            "VALUES (1, 'ANA', 'N', 'N')");

        s_ = prueba::sesionIniciada(host_, base->cs(), "ANA", "PC-ANA");
        data::Session& s = *s_;
        s.GLO_Subsistema = "Orvanel";
        s.GLO_CodigoUEN = 1;
        s.GLO_UenProceso = 1;
        s.GLO_FiltroUen = 1;
        s.GLO_NivelUsuario = 5;
        s.GLO_Unidad = "C";
        s.GLO_Producto = "T";
        s.GLO_ProcesoCentralizado = true;
        s.GLO_FechaResto = db::DateTime::date(2024, 3, 5);
        s.GLO_FechaCaja = db::DateTime::date(2024, 3, 6);
        s.GLO_Fechas = {{db::Value(db::DateTime::date(2024, 3, 5)), db::Value("N")},
                        {db::Value(db::DateTime::date(2024, 3, 6)), db::Value("N")}};
    }
    void TearDown() override {
        while (!sustitutas_.empty())
            sustitutas_.pop_back();  // the newest first: each restores the one before
        menu_.reset();
        if (s_) {
            s_->conexion.reset();
            s_->Graba_conexion.reset();
            s_->GLO_ConexionADO.reset();
            s_->GLO_ConexionTransaccion.reset();
        }
        s_.reset();
        EXPECT_TRUE(host_.failures().empty()) << host_.failures().front();
    }

    data::Session& s() { return *s_; }
    // A protected object of the main menu.
    void transaccion(const std::string& objeto, int visible, int enabled, int contrasenia) {
        admin->execute(
            "INSERT INTO SEG_TRANSACCIONES (TNS_NOMBRESUBSISTEMA, TNS_NOMBREFORMULARIO, TNS_NOMBREOBJETO, "
            "TNS_INDEXOBJETO, TNS_DESCRIPCION, TNS_NIVELVISIBLE, TNS_NIVELENABLED, TNS_NIVELCONTRASENIA) "
            "VALUES ('Orvanel', 'MFRMMenuPrincipal', ?, 0, 'x', ?, ?, ?)",
            {db::Value(objeto), db::Value(std::int16_t(visible)), db::Value(std::int16_t(enabled)),
             db::Value(std::int16_t(contrasenia))});
    }

    // A stand-in opener of a target form until the test ends.
    void sustituir(const std::string& formulario, forms::Abridor abridor) {
        sustitutas_.push_back(std::make_unique<prueba::AperturaSustituta>(formulario, std::move(abridor)));
    }

    // The menu, made on the session (and the background window when given).
    menu::MFRMMenuPrincipal& crearMenu(app::MFRMFondo* fondo = nullptr) {
        menu_ = std::make_unique<menu::MFRMMenuPrincipal>(s(), fondo);
        return *menu_;
    }
    // Shows the menu modally with its first activation; `mientras` runs while it is open, then Salir.
    void abrirMenu(std::function<void(menu::MFRMMenuPrincipal&)> mientras, app::MFRMFondo* fondo = nullptr) {
        menu::MFRMMenuPrincipal& m = menu_ ? *menu_ : crearMenu(fondo);
        host_.onModal("MFRMMenuPrincipal", [&m, mientras](ui::Form&) {
            if (mientras) mientras(m);
            m.clickControl(m.item("MMNUSalir"));
        });
        m.PrimeraActivacion = true;
        m.showModal();
        m.unload();
    }
    std::vector<std::string> textos() const {
        std::vector<std::string> out;
        for (const auto& m : host_.messages()) out.push_back(m.box.text);
        return out;
    }

    ui::TestHost host_;
    std::unique_ptr<data::Session> s_;
    std::unique_ptr<menu::MFRMMenuPrincipal> menu_;
    std::vector<std::unique_ptr<prueba::AperturaSustituta>> sustitutas_;
};

}  // namespace menutest
