// What the gateway and save-protocol tests share: on each engine a fresh, empty database with the
// one table the test procedures write, and a session connected to it.
#pragma once

#include "data/Session.h"
#include "platform/ui/TestHost.h"
#include "tests/support/Engines.h"
#include "tests/support/Estacion.h"

#include <gtest/gtest.h>
#include <memory>

namespace gwtest {

// Rows written by the test procedures.
inline constexpr const char* kTablaPrueba = "GW_PRUEBA";

class SesionConBase : public prueba::EmptyDatabaseTest {
  protected:
    void SetUp() override {
        EmptyDatabaseTest::SetUp();
        if (IsSkipped()) return;
        conn->execute("CREATE TABLE GW_PRUEBA (ID INTEGER PRIMARY KEY, TXT VARCHAR(20))");
        sesion_ = prueba::sesionIniciada(host_, fresh->cs());
    }
    void TearDown() override {
        if (sesion_) {
            EXPECT_TRUE(host_.failures().empty());
        }
        sesion_.reset();  // its connections before the database goes
        EmptyDatabaseTest::TearDown();
    }

    // Rows of the test table as another station sees them.
    int filas() {
        auto otra = fresh->open();
        return otra->scalar("SELECT COUNT(*) FROM GW_PRUEBA").toInt32();
    }

    data::Session& s() { return *sesion_; }
    ui::TestHost host_;
    std::unique_ptr<data::Session> sesion_;
};

}  // namespace gwtest
