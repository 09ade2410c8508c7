// A fresh company database per test on each engine with every table up to the business files,
// and a session on it whose message boxes the test answers.
#pragma once

#include "business/journal/Comprobantes.h"
#include "data/Session.h"
#include "database/CompanyDatabase.h"
#include "platform/db/Schema.h"
#include "platform/ui/TestHost.h"
#include "tests/platform/db/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace checkstest {

class Chequeos : public ::testing::TestWithParam<db::Engine> {
  protected:
    void SetUp() override {
        if (GetParam() == db::Engine::PostgreSQL) {
            std::string reason = dbtest::postgresSkipReason();
            if (!reason.empty()) GTEST_SKIP() << reason;
        }
        base_ = std::make_unique<dbtest::FreshDatabase>(GetParam());
        auto c = base_->open();
        std::vector<db::SchemaFile> archivos;
        for (auto& f : db::SchemaRunner::scan(database::schemaFolder()))
            if (f.number < 50) archivos.push_back(std::move(f));
        db::SchemaRunner::apply(*c, archivos);
        s = std::make_unique<data::Session>(host);
        s->conexion = base_->open();
        s->Graba_conexion = base_->open();
        s->GLO_CodigoUEN = 1;
        s->GLO_UenProceso = 1;
        s->GLO_Usuario = "PRUEBA";
        s->GLO_FechaResto = db::DateTime::date(2024, 3, 15);
        s->GLO_Subsistema = "Orvanel";
    }
    void TearDown() override {
        if (s) {
            s->Graba_conexion.reset();
            s->conexion.reset();
        }
        EXPECT_TRUE(host.failures().empty()) << host.failures().front();
    }
    db::Connection& con() { return *s->conexion; }
    void opcion(std::int16_t uen, std::int32_t codigo, const std::string& valor) {
        con().execute(
            "INSERT INTO PARAMETROSCOMPORTAMIENTO (PAR_UEN, PAR_CODIGO, PAR_VALOR) VALUES (?, ?, ?)",
            {db::Value(uen), db::Value(codigo), db::Value(valor)});
    }
    void cuenta(std::int16_t uen, std::int32_t codigo, const std::string& cuit = "", int bloqueada = 0) {
        con().execute(
            "INSERT INTO MAESTROCUENTAS (MAE_CODIGOUEN, MAE_CODIGO, MAE_RAZONSOCIAL, MAE_DNICUIT, "
            "MAE_DESHABILITADO) "
            "VALUES (?, ?, ?, ?, ?)",
            {db::Value(uen), db::Value(codigo), db::Value("Cuenta " + std::to_string(codigo)),
             cuit.empty() ? db::Value() : db::Value(cuit), db::Value(std::int16_t(bloqueada))});
    }
    // One due date of a voucher on its account.
    void movimiento(const business::ClaveDocumento& k, const db::DateTime& vence, double pagado = 0,
                    std::int16_t clase = 1) {
        con().execute(
            "INSERT INTO IECTASCTES (DEU_CODIGOUEN, DEU_CODIGOMAE, DEU_TIPOCONCTACTE, DEU_CONCEPTOCTACTE, "
            "DEU_LETRACBANTE, DEU_PUNTOVENTACBANTE, DEU_NUMEROCBANTE, DEU_FECHACBANTE, DEU_FECHADEUDA, "
            "DEU_CLASEMOV, "
            "DEU_MONEDA, DEU_CAMBIO, DEU_IMPORTE, DEU_IMPORTEPAGADO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
            "1, 1, 100, ?)",
            {db::Value(k.UenCuenta), db::Value(k.CodigoCuenta), db::Value(k.Tipo), db::Value(k.Codigo),
             db::Value(k.Letra), db::Value(k.Sucursal), db::Value(k.Numero), db::Value(k.Fecha),
             db::Value(vence), db::Value(clase), db::Value(pagado)});
    }
    std::int32_t contar(const std::string& tabla) {
        return con().scalar("SELECT COUNT(*) FROM " + tabla).toInt32();
    }

    ui::TestHost host;
    std::unique_ptr<data::Session> s;
    std::unique_ptr<dbtest::FreshDatabase> base_;
};

inline business::ClaveDocumento clave(const std::string& tipo = "CC", const std::string& codigo = "FCV",
                                      std::int32_t numero = 100) {
    business::ClaveDocumento k;
    k.Tipo = tipo;
    k.Codigo = codigo;
    k.Letra = "A";
    k.Sucursal = 1;
    k.Numero = numero;
    k.UenCuenta = 1;
    k.CodigoCuenta = 500;
    k.Fecha = db::DateTime::date(2024, 3, 10);
    return k;
}

inline std::string nombreMotor(const ::testing::TestParamInfo<db::Engine>& info) {
    return db::engineName(info.param);
}

#define CHEQUEOS_EN_AMBOS_MOTORES(Suite)                                                                    \
    INSTANTIATE_TEST_SUITE_P(Motores, Suite, ::testing::Values(db::Engine::SQLite, db::Engine::PostgreSQL), \
                             checkstest::nombreMotor)

}  // namespace checkstest
