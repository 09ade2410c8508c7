// The permission keys kept by the transactions grid and its edit form: a key written here is the one
// the permission check applies; a key is not added twice; the grid's own buttons follow their keys.
#include "app/security/MFRMGrillaTransacciones.h"
#include "app/security/MFRMNovedadesTransacciones.h"
#include "app/security/Registro.h"
#include "security/MFRMAutorizaTransaccion.h"
#include "security/Permisos.h"
#include "tests/app/security/Seguridad.h"
#include "tests/support/Filas.h"

#include <gtest/gtest.h>

using db::Value;
using ui::MsgResult;

namespace {

using G = permisos::MFRMGrillaTransacciones;
using E = permisos::MFRMNovedadesTransacciones;
using Lista = std::vector<std::string>;

constexpr const char* kNoAutorizado = "Usuario NO AUTORIZADO a ejecutar la Transaccion Seleccionada";

class Transacciones : public segtest::SesionSegura {
  protected:
    Transacciones() { permisos::RegistrarFormularios(); }
    void SetUp() override {
        SesionSegura::SetUp();
        if (IsSkipped()) return;
        admin->execute("INSERT INTO PARAMETROSGRALES (PAR_REGISTRO, PAR_IDENTIFICACION) VALUES (1, 0)");
        s().GLO_NivelUsuario = 3;
    }

    // The grid as the define-security step opens it for one object, with a script while it is shown.
    void definir(const std::string& objeto, const std::string& indice,
                 const std::function<void(G&)>& script) {
        host().onModal("MFRMGrillaTransacciones", [&](ui::Form& f) { script(static_cast<G&>(f)); });
        forms::Apertura a{s(), "MFRMGrillaTransacciones"};
        a.propiedades = {{"PrimeraActivacion", Value(true)},
                         {"LOC_Accion", Value("U")},
                         {"FTXTNombreFormulario", Value("MFRMNovedadesAsientos")},
                         {"FTXTNombreObjeto", Value(objeto)},
                         {"FPLIIndexObjeto", Value(indice)}};
        ASSERT_TRUE(forms::AbrirFormulario(a));
    }
    // Agregar in that grid: the key's description and levels typed and saved.
    void agregarClave(G& g, int visible, int enabled, int contrasenia,
                      const std::function<void(E&)>& despues = {}) {
        host().onModal("MFRMNovedadesTransacciones", [&](ui::Form& f) {
            auto& e = static_cast<E&>(f);
            EXPECT_EQ(e.FTXTNombreSubsistema.text(), "Cereales");
            EXPECT_TRUE(e.FTXTNombreObjeto.readOnly());
            e.FTXTDescripcionObjeto.setText("Borrar asientos");
            e.FPLINivelVisible.setText(std::to_string(visible));
            e.FPLINivelEnabled.setText(std::to_string(enabled));
            e.FPLINivelContraseña.setText(std::to_string(contrasenia));
            e.clickControl(e.SCMDGrabar);
            if (despues) despues(e);
        });
        g.clickControl(g.SCMDAgregar);
    }
    Lista claves() {
        Lista out;
        for (db::RecordSet rs = admin->query("SELECT TNS_NOMBREOBJETO, TNS_INDEXOBJETO, TNS_DESCRIPCION, "
                                             "TNS_NIVELVISIBLE, TNS_NIVELENABLED, "
                                             "TNS_NIVELCONTRASENIA FROM SEG_TRANSACCIONES ORDER BY 1, 2");
             !rs.eof(); rs.moveNext())
            out.push_back(rs[0].toText() + "/" + rs[1].toText() + " " + rs[2].toText() + " " +
                          rs[3].toText() + rs[4].toText() + rs[5].toText());
        return out;
    }
    bool permiso(const std::string& objeto) {
        return permisos::VerificarPermisoTransaccion(s(), "Cereales", "MFRMNovedadesAsientos", objeto, 0);
    }
};
ORV_ON_BOTH_ENGINES(Transacciones);

// Keys defined through the grid (mode "U") are the ones the check applies, for a user of level 3.
TEST_P(Transacciones, KeysWrittenHereAreHonouredByThePermissionCheck) {
    const struct {
        const char* caso;
        const char* objeto;
        int visible, enabled, contrasenia;  // -1: no key
        const char* mensaje;                // "" allowed
    } casos[] = {
        {"no key", "SCMDLibre", -1, -1, -1, ""},
        {"all levels 0", "SCMDCero", 0, 0, 0, ""},
        {"at the user's levels", "SCMDIgual", 3, 3, 3, ""},
        {"below the password level", "SCMDClave", 0, 0, 4, "Requiere Autorización por Contraseña"},
        {"below the enabled level", "SCMDHabilitado", 0, 4, 0, kNoAutorizado},
    };
    int autorizaciones = 0;
    host().onModal("MFRMAutorizaTransaccion", [&](ui::Form& f) {
        ++autorizaciones;
        static_cast<permisos::MFRMAutorizaTransaccion&>(f).hide();
    });
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        autorizaciones = 0;
        if (c.visible >= 0) {
            host().expectMessage("No Hay Registros para Visualizar\rDebe Actualizar esta Tabla",
                                 MsgResult::OK);
            definir(c.objeto, "0", [&](G& g) {
                agregarClave(g, c.visible, c.enabled, c.contrasenia);
                EXPECT_FALSE(g.isVisible());  // one definition closes the grid
            });
        }
        if (*c.mensaje) host().expectMessage(c.mensaje, MsgResult::OK);
        EXPECT_EQ(permiso(c.objeto), *c.mensaje == 0);
        EXPECT_EQ(autorizaciones, c.contrasenia > 3 ? 1 : 0);
    }
    EXPECT_EQ(claves(), (Lista{"SCMDCero/0 Borrar asientos 000", "SCMDClave/0 Borrar asientos 004",
                               "SCMDHabilitado/0 Borrar asientos 040", "SCMDIgual/0 Borrar asientos 333"}));
}

// The object's key is shown; adding it again is refused and rolled back (the form stays open with
// what was typed); an index of -1 is the single control's 0. Modificar and Borrar write their audit
// rows, named by the four key fields.
TEST_P(Transacciones, AKeyIsAddedOnceAndChangedOrDeletedByItsFourFields) {
    host().expectMessage("No Hay Registros para Visualizar", MsgResult::OK);
    definir("SCMDBorrar", "-1", [&](G& g) { agregarClave(g, 1, 2, 3); });
    EXPECT_EQ(claves(), (Lista{"SCMDBorrar/0 Borrar asientos 123"}));

    definir("SCMDBorrar", "0", [&](G& g) {
        EXPECT_EQ(g.FSPRTransacciones.maxRows(), 1);
        EXPECT_EQ(g.FSPRTransacciones.text(1, 4), "Borrar asientos");
        EXPECT_FALSE(g.FTXTBuscar.isEffectivelyVisible());
        host().expectMessage("La Transacción que se Intenta dar de Alta ya Existe", MsgResult::OK,
                             "Advertencia");
        agregarClave(g, 9, 9, 9, [](E& e) {
            EXPECT_TRUE(e.isVisible());
            EXPECT_EQ(e.FPLINivelVisible.text(), "9");
            e.clickControl(e.SCMDSalir);
        });
    });
    EXPECT_EQ(claves(), (Lista{"SCMDBorrar/0 Borrar asientos 123"}));

    definir("SCMDBorrar", "0", [&](G& g) {
        host().onModal("MFRMNovedadesTransacciones", [](ui::Form& f) {
            auto& e = static_cast<E&>(f);
            EXPECT_EQ(e.SCMDGrabar.caption(), "&Aceptar");
            EXPECT_TRUE(e.FTXTNombreFormulario.readOnly());
            e.FPLINivelEnabled.setText("5");
            e.clickControl(e.SCMDGrabar);
        });
        g.clickControl(g.SCMDModificar);
    });
    EXPECT_EQ(claves(), (Lista{"SCMDBorrar/0 Borrar asientos 153"}));
    definir("SCMDBorrar", "0", [&](G& g) {
        host().onModal("MFRMNovedadesTransacciones", [](ui::Form& f) {
            auto& e = static_cast<E&>(f);
            EXPECT_EQ(e.SCMDGrabar.caption(), "&Borrar");
            e.clickControl(e.SCMDGrabar);
        });
        g.clickControl(g.SCMDBorrar);
    });
    EXPECT_TRUE(claves().empty());
    Lista auditoria;
    for (db::RecordSet rs =
             admin->query("SELECT AUD_OPERACION, AUD_INFORMACION, AUD_TABLA FROM AUDITORIA ORDER BY "
                          "AUD_OPERACION");
         !rs.eof(); rs.moveNext())
        auditoria.push_back(rs[0].toText() + "|" + rs[1].toText() + "|" + rs[2].toText());
    EXPECT_EQ(auditoria, (Lista{"A|Cereales-MFRMNovedadesAsientos-SCMDBorrar-0|SEG_Transacciones",
                                "B|Cereales-MFRMNovedadesAsientos-SCMDBorrar-0|SEG_Transacciones",
                                "M|Cereales-MFRMNovedadesAsientos-SCMDBorrar-0|SEG_Transacciones"}));
}

// The grid's own buttons follow their keys under the program's module: below the visible level a
// button is hidden, below the enabled level disabled; the module combo lists the modules that have
// keys and the program's own, alphabetically.
TEST_P(Transacciones, TheGridsOwnButtonsFollowTheirKeys) {
    for (const auto& [objeto, visible, enabled] :
         {std::tuple{"SCMDAgregar", 5, 0}, {"SCMDBorrar", 0, 5}, {"SCMDModificar", 3, 3}})
        admin->execute(
            "INSERT INTO SEG_TRANSACCIONES (TNS_NOMBRESUBSISTEMA, TNS_NOMBREFORMULARIO, TNS_NOMBREOBJETO, "
            "TNS_INDEXOBJETO, TNS_DESCRIPCION, TNS_NIVELVISIBLE, TNS_NIVELENABLED, TNS_NIVELCONTRASENIA) "
            "VALUES ('Cereales', 'MFRMGrillaTransacciones', ?, 0, 'x', ?, ?, 0)",
            {Value(objeto), Value(std::int16_t(visible)), Value(std::int16_t(enabled))});
    admin->execute(
        "INSERT INTO SEG_TRANSACCIONES (TNS_NOMBRESUBSISTEMA, TNS_NOMBREFORMULARIO, TNS_NOMBREOBJETO, "
        "TNS_INDEXOBJETO) VALUES ('Acopio', 'MFRMMenuPrincipal', 'MNUSalir', 0)");
    host().expectMessage("No Hay Registros para Visualizar", MsgResult::OK);
    definir("SCMDBorrar", "0", [&](G& g) {
        EXPECT_FALSE(g.SCMDAgregar.visible());
        EXPECT_TRUE(g.SCMDBorrar.visible());
        EXPECT_FALSE(g.SCMDBorrar.enabled());
        EXPECT_TRUE(g.SCMDModificar.enabled());
        ASSERT_EQ(g.MDBCNombreSubsistema.listCount(), 2);
        EXPECT_EQ(g.MDBCNombreSubsistema.list(0), "Acopio");
        EXPECT_EQ(g.MDBCNombreSubsistema.text(), "Cereales");
        g.clickControl(g.SCMDSalir);
    });
}

}  // namespace
