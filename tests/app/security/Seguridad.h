// What the security tests share: a fresh company database on each engine with the session's and the
// security tables, a session connected to it, and users with hashed passwords.
#pragma once

#include "data/ClaveUsuario.h"
#include "data/Session.h"
#include "tests/data/locks/Estacion.h"

#include <gtest/gtest.h>

namespace segtest {

class SesionSegura : public locktest::BaseConEstaciones {
  protected:
    void SetUp() override {
        BaseConEstaciones::SetUp();
        if (IsSkipped()) return;
        estacion_ = estacion("ANA", "PC-ANA");
        s().GLO_CodigoUEN = 1;
        s().GLO_Subsistema = "Cereales";
    }
    void TearDown() override {
        estacion_.reset();
        BaseConEstaciones::TearDown();
    }
    data::Session& s() { return *estacion_->s; }
    locktest::HostConAcciones& host() { return estacion_->host; }

    // A user of UEN 1; few hash rounds keep the tests quick.
    void usuario(const std::string& nombre, const std::string& clave, const std::string& supervisor = "N",
                 const std::string& defineSeguridad = "N") {
        const data::ClaveGuardada guardada = data::HashearClaves(nombre, clave, 1000);
        admin->execute(
            "INSERT INTO SEG_USUARIOS (USU_UENUSUARIO, USU_USUARIO, USU_CONTRASENIA, "
            "USU_CONTRASENIAMAYUSCULAS, USU_SUPERVISOR, USU_DEFINESEGURIDAD) VALUES (1, ?, ?, ?, ?, ?)",
            {db::Value(nombre), db::Value(guardada.contrasenia), db::Value(guardada.mayusculas),
             db::Value(supervisor), db::Value(defineSeguridad)});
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
    void transaccion(const std::string& objeto, int indice, int visible, int enabled, int contrasenia) {
        admin->execute(
            "INSERT INTO SEG_TRANSACCIONES (TNS_NOMBRESUBSISTEMA, TNS_NOMBREFORMULARIO, TNS_NOMBREOBJETO, "
            "TNS_INDEXOBJETO, TNS_DESCRIPCION, TNS_NIVELVISIBLE, TNS_NIVELENABLED, TNS_NIVELCONTRASENIA) "
            "VALUES ('Cereales', 'MFRMNovedadesAsientos', ?, ?, 'x', ?, ?, ?)",
            {db::Value(objeto), db::Value(std::int16_t(indice)), db::Value(std::int16_t(visible)),
             db::Value(std::int16_t(enabled)), db::Value(std::int16_t(contrasenia))});
    }

    std::unique_ptr<locktest::Estacion> estacion_;
};

}  // namespace segtest
