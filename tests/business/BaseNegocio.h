// A fresh company database per test on each engine with the base schema and the business tables,
// for the helpers that read tables.
#pragma once

#include "database/CompanyDatabase.h"
#include "platform/db/Schema.h"
#include "tests/platform/db/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace biztest {

class BaseNegocio : public ::testing::TestWithParam<db::Engine> {
  protected:
    void SetUp() override {
        if (GetParam() == db::Engine::PostgreSQL) {
            std::string reason = dbtest::postgresSkipReason();
            if (!reason.empty()) GTEST_SKIP() << reason;
        }
        base_ = std::make_unique<dbtest::FreshDatabase>(GetParam());
        conexion_ = base_->open();
        // Only the base and this area's files: other areas' tables are not needed here.
        std::vector<db::SchemaFile> archivos;
        for (auto& archivo : db::SchemaRunner::scan(database::schemaFolder()))
            if (archivo.number == 1 || (archivo.number >= 40 && archivo.number <= 49)) archivos.push_back(archivo);
        db::SchemaRunner::apply(*conexion_, archivos);
    }
    db::Connection& con() { return *conexion_; }

    std::unique_ptr<dbtest::FreshDatabase> base_;
    std::unique_ptr<db::Connection> conexion_;
};

inline std::string nombreMotor(const ::testing::TestParamInfo<db::Engine>& info) {
    return db::engineName(info.param);
}

#define BIZ_EN_AMBOS_MOTORES(Suite) \
    INSTANTIATE_TEST_SUITE_P(Motores, Suite, ::testing::Values(db::Engine::SQLite, db::Engine::PostgreSQL), \
                             biztest::nombreMotor)

}  // namespace biztest
