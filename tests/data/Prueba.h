// What the gateway and save-protocol tests share: a fresh company database per test on each
// engine with one table the test procedures write, and a session connected to it.
#pragma once

#include "data/Session.h"
#include "platform/ui/TestHost.h"
#include "tests/platform/db/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace db {
inline void PrintTo(const Value& v, std::ostream* os) {
    *os << typeName(v.type()) << " \"" << v.toText() << "\"";
}
}  // namespace db

namespace gwtest {

// Rows written by the test procedures.
inline constexpr const char* kTablaPrueba = "GW_PRUEBA";

class SesionConBase : public ::testing::TestWithParam<db::Engine> {
  protected:
    void SetUp() override {
        if (GetParam() == db::Engine::PostgreSQL) {
            std::string reason = dbtest::postgresSkipReason();
            if (!reason.empty()) GTEST_SKIP() << reason;
        }
        base_ = std::make_unique<dbtest::FreshDatabase>(GetParam());
        base_->open()->execute("CREATE TABLE GW_PRUEBA (ID INTEGER PRIMARY KEY, TXT VARCHAR(20))");
        sesion_ = std::make_unique<data::Session>(host_);
        sesion_->GLO_Conexion = base_->cs().text();
        sesion_->GLO_SQLADO.ConectarASQL(sesion_->GLO_ConexionADO, true);
        sesion_->Graba_conexion = db::open(base_->cs());
    }
    void TearDown() override {
        if (sesion_) {
            EXPECT_TRUE(host_.failures().empty());
        }
    }

    // Rows of the test table as another station sees them.
    int filas() {
        auto otra = base_->open();
        return otra->scalar("SELECT COUNT(*) FROM GW_PRUEBA").toInt32();
    }

    data::Session& s() { return *sesion_; }
    ui::TestHost host_;
    std::unique_ptr<dbtest::FreshDatabase> base_;
    std::unique_ptr<data::Session> sesion_;
};

inline std::string nombreMotor(const ::testing::TestParamInfo<db::Engine>& info) {
    return db::engineName(info.param);
}

}  // namespace gwtest
