// What the security tests share: a fresh company database on each engine, a station of ANA on it,
// and the security rows (users, restrictions, protected objects) the tests start from.
#pragma once

#include "data/ClaveUsuario.h"
#include "data/Session.h"
#include "tests/support/Empresa.h"

#include <gtest/gtest.h>

namespace segtest {

// Rows are inserted through the base fixture's admin connection, while the code under test runs on
// the session of ANA's station.
class SesionSegura : public prueba::EmpresaTest {
  protected:
    void SetUp() override {
        EmpresaTest::SetUp();
        // A return here leaves only this SetUp, so derived fixtures repeat the check before they
        // touch the session.
        if (IsSkipped()) return;
        estacion_ = estacion("ANA", "PC-ANA");
        // The subsystem is the one transaccion() writes into its keys, so those keys apply to this
        // session.
        s().GLO_CodigoUEN = 1;
        s().GLO_Subsistema = "Cereales";
    }
    void TearDown() override {
        estacion_.reset();
        EmpresaTest::TearDown();
    }
    // Valid only after a SetUp that was not skipped and before TearDown, because it dereferences
    // estacion_ unchecked.
    data::Session& s() { return *estacion_->s; }
    prueba::HostEstacion& host() { return estacion_->host; }

    // A user of UEN 1.
    void usuario(const std::string& nombre, const std::string& clave, const std::string& supervisor = "N",
                 const std::string& defineSeguridad = "N") {
        // The qualification is needed: this member hides the free function of the same name.
        prueba::usuario(*admin, nombre, clave, supervisor, defineSeguridad);
    }
    void restriccion(std::int16_t uen, const std::string& usuario, const std::string& tipo,
                     const std::string& c1, const std::string& c2, const std::string& c3,
                     const std::string& c4, const std::string& op, const std::string& ie) {
        admin->execute(
            "INSERT INTO SEG_USUARIOSRESTRICCIONES (SUC_UENUSUARIO, SUC_USUARIO, SUC_TIPOENTIDAD, "
            "SUC_CAMPO1ENTIDAD, SUC_CAMPO2ENTIDAD, SUC_CAMPO3ENTIDAD, SUC_CAMPO4ENTIDAD, SUC_OPERACION, "
            "SUC_INCLUYEEXCLUYE) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {db::Value(uen), db::Value(usuario), db::Value(tipo), db::Value(c1), db::Value(c2), db::Value(c3),
             db::Value(c4), db::Value(op), db::Value(ie)});
    }
    // A key of the form MFRMNovedadesAsientos. The levels are compared with the session's
    // GLO_NivelUsuario: for a user of level 3, an enabled level of 3 allows the action and one of
    // 4 refuses it.
    void transaccion(const std::string& objeto, int indice, int visible, int enabled, int contrasenia) {
        admin->execute(
            "INSERT INTO SEG_TRANSACCIONES (TNS_NOMBRESUBSISTEMA, TNS_NOMBREFORMULARIO, TNS_NOMBREOBJETO, "
            "TNS_INDEXOBJETO, TNS_DESCRIPCION, TNS_NIVELVISIBLE, TNS_NIVELENABLED, TNS_NIVELCONTRASENIA) "
            "VALUES ('Cereales', 'MFRMNovedadesAsientos', ?, ?, 'x', ?, ?, ?)",
            {db::Value(objeto), db::Value(std::int16_t(indice)), db::Value(std::int16_t(visible)),
             db::Value(std::int16_t(enabled)), db::Value(std::int16_t(contrasenia))});
    }

    std::unique_ptr<prueba::Estacion> estacion_;
};

}  // namespace segtest
