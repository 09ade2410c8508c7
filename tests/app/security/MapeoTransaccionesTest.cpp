// Each field of a permission key traced to the columns it stores, on both engines
// (tests/catalogs/MapeoFormulario.h): a key added from the transactions grid for one object of a
// form, its description and its three levels (visible, enabled, password) each their own, and the
// session's values, saved into a fresh company and then once per field with only that field changed.
#include "app/security/MFRMGrillaTransacciones.h"
#include "app/security/MFRMNovedadesTransacciones.h"
#include "app/security/Registro.h"
#include "tests/app/security/Seguridad.h"
#include "tests/catalogs/MapeoFormulario.h"

#include <gtest/gtest.h>

namespace {

using catalogostest::CampoFormulario;
using catalogostest::Tecleado;
using db::Value;
using prueba::Clase;
using G = permisos::MFRMGrillaTransacciones;
using E = permisos::MFRMNovedadesTransacciones;

class MapeoTransacciones : public segtest::SesionSegura {
  protected:
    MapeoTransacciones() { permisos::RegistrarFormularios(); }
    void SetUp() override {
        SesionSegura::SetUp();
        if (IsSkipped()) return;
        admin->execute("INSERT INTO PARAMETROSGRALES (PAR_REGISTRO, PAR_IDENTIFICACION) VALUES (1, 0)");
        s().GLO_NivelUsuario = 3;
    }
    // The grid opened for the record's object and index of the journal-entry form (mode "U"), and its
    // Agregar.
    db::Connection& grabar(const std::vector<CampoFormulario<E>>& tabla, const Tecleado& t) {
        empresaNueva();
        s().GLO_CodigoUEN = static_cast<std::int16_t>(std::stoi(t.at("the session's UEN")));
        s().GLO_Usuario = t.at("the user");
        catalogostest::PonerFechaDeSesion(s(), t);
        bool grabado = false;
        host().onModal("MFRMNovedadesTransacciones", [&](ui::Form& f) {
            auto& e = static_cast<E&>(f);
            catalogostest::Teclear(e, tabla, t);
            e.clickControl(e.SCMDGrabar);
            grabado = !e.isVisible();
        });
        host().onModal("MFRMGrillaTransacciones", [&](ui::Form& f) {
            auto& g = static_cast<G&>(f);
            g.clickControl(g.SCMDAgregar);
            g.clickControl(g.SCMDSalir);
        });
        // The object has no key yet: the grid says so first.
        host().expectMessage("No Hay Registros para Visualizar", ui::MsgResult::OK);
        forms::Apertura a{s(), "MFRMGrillaTransacciones"};
        a.propiedades = {{"PrimeraActivacion", Value(true)},
                         {"LOC_Accion", Value("U")},
                         {"FTXTNombreFormulario", Value("MFRMNovedadesAsientos")},
                         {"FTXTNombreObjeto", Value(t.at("the object"))},
                         {"FPLIIndexObjeto", Value(t.at("the object's index"))}};
        forms::AbrirFormulario(a);
        if (!grabado) throw std::runtime_error("the form did not save");
        return *admin;
    }
};
ORV_ON_BOTH_ENGINES(MapeoTransacciones);

TEST_P(MapeoTransacciones, EachFieldOfANewKeyFeedsItsColumns) {
    const auto nada = [](E&, const std::string&) {};
    // The audit's information is "<subsystem>-<form>-<object>-<index>".
    const std::vector<CampoFormulario<E>> t = {
        {"the object",
         Clase::Codigo,
         "SCMDBorrar",
         "SCMDAnular",
         nada,
         {"SEG_TRANSACCIONES.TNS_NOMBREOBJETO", "AUDITORIA.AUD_INFORMACION"}},
        {"the object's index",
         Clase::Codigo,
         "2",
         "3",
         nada,
         {"SEG_TRANSACCIONES.TNS_INDEXOBJETO", "AUDITORIA.AUD_INFORMACION"}},
        {"the description",
         Clase::Texto,
         "Borrar asientos",
         "Anular asientos",
         [](E& e, const std::string& v) { e.FTXTDescripcionObjeto.setText(v); },
         {"SEG_TRANSACCIONES.TNS_DESCRIPCION"}},
        {"the visible level",
         Clase::Codigo,
         "4",
         "14",
         [](E& e, const std::string& v) { e.FPLINivelVisible.setText(v); },
         {"SEG_TRANSACCIONES.TNS_NIVELVISIBLE"}},
        {"the enabled level",
         Clase::Codigo,
         "5",
         "15",
         [](E& e, const std::string& v) { e.FPLINivelEnabled.setText(v); },
         {"SEG_TRANSACCIONES.TNS_NIVELENABLED"}},
        {"the password level",
         Clase::Codigo,
         "6",
         "16",
         [](E& e, const std::string& v) { e.FPLINivelContraseña.setText(v); },
         {"SEG_TRANSACCIONES.TNS_NIVELCONTRASENIA"}},
        {"the session's UEN",
         Clase::Codigo,
         "7",
         "8",
         nada,
         {"SEG_TRANSACCIONES.TRA_SUCURSAL", "AUDITORIA.AUD_UEN"}},
        {"the user", Clase::Texto, "ANA", "PEDRO", nada, {"AUDITORIA.AUD_USUARIO"}},
        // The key's audit row is dated with the working day, the clock giving only its time.
        catalogostest::FechaDeSesion<E>(),
    };
    catalogostest::VerificarFormulario<E>(t,
                                          [&](const Tecleado& x) -> db::Connection& { return grabar(t, x); });
}

}  // namespace
