// The demo's grain balances once the balances' key takes the plant and the silo: the producer 1-1001's
// opening balances of storage and services, as the producer movements read them, and a second silo of
// one plant UEN stored beside the first. Run on each engine (the binary is registered twice, the second
// time with ORV_TEST_DEMO_ENGINE=postgresql).
#include "app/demo/EmpresaDemo.h"
#include "database/procedures/MovimientosGranos.h"
#include "database/startup/StartupDatabase.h"
#include "tests/app/demo/Demo.h"
#include "tests/app/demo/DemoCopiada.h"
#include "tests/support/Engines.h"
#include "tests/support/Scratch.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

class DemoGranosSaldos : public ::testing::Test {
  protected:
    DemoGranosSaldos() : carpeta_(prueba::scratchFolder("demo-granos-saldos")) {
        std::filesystem::create_directories(carpeta_ / "bin");
    }
    ~DemoGranosSaldos() override {
        std::error_code ec;
        std::filesystem::remove_all(carpeta_, ec);
    }
    // The demo made on the engine of the run, its company database opened.
    void SetUp() override {
        ::unsetenv(demo::kVariableServidor);
        if (pruebademo::MotorDemo() == db::Engine::PostgreSQL) {
            ORV_SKIP_WITHOUT_ENGINE(db::Engine::PostgreSQL);
            servidor_ = pruebademo::NombrarBaseServidor();
        }
        const std::filesystem::path carpetaDemo = carpeta_ / "datos" / "orvanel" / "demo";
        ASSERT_TRUE(prueba::DemoCopiada(carpetaDemo, carpeta_ / "bin").creada);
        empresa_ = db::open(database::StartupDatabase(carpetaDemo / demo::kArchivoBaseInicio)
                                .companies()
                                .at(0)
                                .connectionString(carpetaDemo));
    }
    void TearDown() override {
        empresa_.reset();
        ::unsetenv(demo::kVariableServidor);
        if (servidor_) pruebademo::BorrarBaseServidor(*servidor_);
    }
    std::int32_t saldoInicio(std::int16_t tipo) {
        movimientos_granos::Filtro f;
        f.tipoMovimiento = tipo;
        f.uenCuenta = 1;
        f.cuenta = 1001;
        f.carga = 1;
        f.campania = static_cast<std::int16_t>(db::DateTime::now().year);
        const movimientos_granos::Consulta c = movimientos_granos::ConsultaSaldoInicio(f);
        EXPECT_EQ(empresa_->scalar(c.sql, c.parametros).toInt32(),
                  movimientos_granos::LeerKilos(*empresa_, f).saldoInicio);
        return empresa_->scalar(c.sql, c.parametros).toInt32();
    }
    std::filesystem::path carpeta_;
    std::optional<db::ConnectionString> servidor_;
    std::unique_ptr<db::Connection> empresa_;
};

TEST_F(DemoGranosSaldos, TheProducersOpeningBalancesReadAsBeforeAndTwoSilosAreTwoBalances) {
    EXPECT_EQ(saldoInicio(1), 8000);
    EXPECT_EQ(saldoInicio(2), 1500);
    // The demo's balances are at plant and silo 0.
    EXPECT_EQ(empresa_
                  ->scalar("SELECT COUNT(*) FROM SALDOSCEREAL WHERE SCA_NUMEROCUENTA = 1001 AND "
                           "(SCA_CODIGOPLANTA <> 0 OR SCA_CODIGOSILO <> 0)")
                  .toInt32(),
              0);
    const std::string alta =
        "INSERT INTO SALDOSCEREAL (SCA_TIPOSALDO, SCA_UENCUENTA, SCA_NUMEROCUENTA, SCA_CEREAL, SCA_CAMPANIA, "
        "SCA_UENPLANTA, SCA_CODIGOPLANTA, SCA_CODIGOSILO, SCA_KILOSSALDO) VALUES ('A', 1, 1001, 1, 1990, 2, "
        "5, ?, "
        "100)";
    empresa_->execute(alta, {db::Value(std::int16_t{1})});
    empresa_->execute(alta, {db::Value(std::int16_t{2})});
    EXPECT_THROW(empresa_->execute(alta, {db::Value(std::int16_t{2})}), db::Error);
    EXPECT_EQ(empresa_->scalar("SELECT COUNT(*) FROM SALDOSCEREAL WHERE SCA_CAMPANIA = 1990").toInt32(), 2);
}

}  // namespace
