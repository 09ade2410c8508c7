// What the account master tests share: a fresh company database on each engine with three UENs, a
// session connected to it as after a login at the central installation, the account area's forms
// registered, and the rows an account test starts from.
#pragma once

#include "accounts/Registro.h"
#include "accounts/master/Cuenta.h"
#include "platform/ui/TestHost.h"
#include "tests/support/Empresa.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace cuentastest {

class Cuentas : public prueba::EmpresaTest {
  protected:
    void SetUp() override {
        accounts::RegistrarFormularios();
        EmpresaTest::SetUp();
        if (IsSkipped()) return;
        prueba::uen(*admin, 1, "CASA CENTRAL");
        prueba::uen(*admin, 7, "PLANTA SIETE");
        prueba::uen(*admin, 12, "SUCURSAL DOCE");
        s_ = prueba::sesionIniciada(host_, base->cs(), "ANA", "PC-ANA");
        prepararSesion(*s_);
    }
    void TearDown() override {
        if (s_) {
            s_->conexion.reset();
            s_->Graba_conexion.reset();
            s_->GLO_ConexionADO.reset();
            s_->GLO_ConexionTransaccion.reset();
        }
        s_.reset();
        EXPECT_TRUE(host_.failures().empty()) << host_.failures().front();
        EXPECT_EQ(host_.pendingAnswers(), 0u);
    }

    // The globals a login leaves for the installation's own UEN 1, at the central installation.
    static void prepararSesion(data::Session& s) {
        s.GLO_Subsistema = "Orvanel";
        s.GLO_CodigoUEN = 1;
        s.GLO_UenProceso = 1;
        s.GLO_Unidad = "C";
        s.GLO_FechaResto = db::DateTime::date(2024, 3, 5);
    }

    data::Session& s() { return *s_; }

    // An account as the edit form would hold it for a new account of the UEN.
    static accounts::DatosCuenta nueva(std::int16_t uen, const std::string& nombre) {
        accounts::DatosCuenta c;
        c.MAE_CODIGOUEN = uen;
        c.MAE_RAZONSOCIAL = nombre;
        c.MAE_CALLE = "Belgrano";
        c.MAE_NUMERO = 455;
        c.MAE_CODIGOPOSTAL = 2600;
        c.MAE_CODIGOPOSTAL2 = 2600;
        c.MAE_DNICUIT = "20145556667";
        c.MAE_SITUACIONIVA = 1;
        c.Agrupacion = 1;
        return c;
    }
    // An account row with a name, an optional responsible and a classifier.
    void cuenta(std::int16_t uen, std::int32_t codigo, const std::string& nombre,
                std::int16_t uenVendedor = 0, std::int32_t vendedor = 0, std::int32_t clasificador = 0,
                int deshabilitada = 0) {
        prueba::fila(*admin, "MAESTROCUENTAS",
                     {{"MAE_CODIGOUEN", db::Value(uen)},
                      {"MAE_CODIGO", db::Value(codigo)},
                      {"MAE_RAZONSOCIAL", db::Value(nombre)},
                      {"MAE_UENVENDEDOR", db::Value(uenVendedor)},
                      {"MAE_CODIGOVENDEDOR", db::Value(vendedor)},
                      {"MAE_CLASIFICADOR", db::Value(clasificador)},
                      {"MAE_DESHABILITADO", db::Value(static_cast<std::int16_t>(deshabilitada))}});
    }
    // The UEN's account numerator at a value (null: a row without one).
    void numeradorCuentas(std::int16_t uen, const db::Value& valor) {
        admin->execute(
            "INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR) VALUES (?, "
            "'NUMERADOR_CUENTAS', ?)",
            {db::Value(uen), valor});
    }
    void numeradorGeneral(std::int16_t codigo, std::int32_t proxima) {
        admin->execute("INSERT INTO NUMERADORES (NUM_CODIGO, NUM_PROXIMACUENTA) VALUES (?, ?)",
                       {db::Value(codigo), db::Value(proxima)});
    }

    ui::TestHost host_;
    std::unique_ptr<data::Session> s_;
};

}  // namespace cuentastest
