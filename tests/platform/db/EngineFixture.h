// A fresh, empty company database per test on each engine: a new SQLite file under ORV_TEST_TMP, or
// a new schema on the PostgreSQL server of ORV_PG_CONNINFO (skipped with the reason when unset).
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include <unistd.h>

#include "platform/db/Connection.h"

namespace db {
// Gives each parameterised test its own database and removes it afterwards. EngineTest asks for a
// skip reason first, then builds a FreshDatabase and opens a connection on it; teardown runs the
// other way round. The printer stands in the engine type's own namespace because GoogleTest finds
// it by argument-dependent lookup.
inline void PrintTo(Engine engine, std::ostream* os) {
    *os << engineName(engine);
}
}  // namespace db

namespace dbtest {

inline std::filesystem::path scratchFolder() {
    const char* tmp = std::getenv("ORV_TEST_TMP");
    // A variable that is set but empty counts as unset.
    std::filesystem::path dir = tmp && *tmp ? tmp : std::filesystem::temp_directory_path() / "orv-test";
    std::filesystem::create_directories(dir);
    return dir;
}

inline std::string uniqueName(const char* prefix) {
    // The process id keeps test processes running side by side apart, and the counter keeps names
    // apart within one: in process 812, "db_" gives db_812_1, then db_812_2.
    static std::atomic<int> counter{0};
    return std::string(prefix) + std::to_string(getpid()) + "_" + std::to_string(++counter);
}

// Why PostgreSQL cases cannot run here, or "" when they can.
inline std::string postgresSkipReason() {
    const char* info = std::getenv("ORV_PG_CONNINFO");
    if (info && *info) return {};
    const char* reason = std::getenv("ORV_PG_SKIP_REASON");
    return reason && *reason ? reason : "ORV_PG_CONNINFO not set";
}

class FreshDatabase {
  public:
    // For PostgreSQL, ORV_PG_CONNINFO must be set; EngineTest makes sure of it through
    // postgresSkipReason before constructing this.
    explicit FreshDatabase(db::Engine engine) : engine_(engine) {
        if (engine == db::Engine::SQLite) {
            path_ = scratchFolder() / (uniqueName("db_") + ".db");
            cs_ = db::ConnectionString::sqlite(path_.string());
            cs_.set("busy_timeout", "5000");
            db::createDatabase(cs_);
        } else {
            cs_ = db::ConnectionString::postgresql(std::getenv("ORV_PG_CONNINFO"));
            schema_ = uniqueName("t_");
            auto admin = db::open(cs_);
            admin->execute("CREATE SCHEMA " + schema_);
            // The collation that database/schema/001_base.sql creates in a company database.
            admin->execute("CREATE COLLATION " + schema_ +
                           ".es_ci (provider = icu, locale = 'es-u-ks-level2', deterministic = false)");
            // Set only after the schema exists: the admin connection above opens without it, while
            // every later open() carries it.
            cs_.set("schema", schema_);
        }
    }
    // Cleanup is best effort: an exception leaving a destructor would end the whole test run, so a
    // failed removal just leaves the file or schema behind.
    ~FreshDatabase() {
        try {
            if (engine_ == db::Engine::SQLite) {
                // In WAL mode SQLite keeps these two files beside the database; remove returns
                // false for a missing one and does not throw.
                for (const char* suffix : {"", "-wal", "-shm"})
                    std::filesystem::remove(path_.string() + suffix);
            } else {
                auto admin = db::ConnectionString::postgresql(std::getenv("ORV_PG_CONNINFO"));
                db::open(admin)->execute("DROP SCHEMA " + schema_ + " CASCADE");
            }
        } catch (...) {
        }
    }
    const db::ConnectionString& cs() const { return cs_; }
    std::unique_ptr<db::Connection> open() const { return db::open(cs_); }

  private:
    db::Engine engine_;
    db::ConnectionString cs_;
    std::filesystem::path path_;
    std::string schema_;
};

// Parameterised over the two engines; conn is an open connection to a fresh database.
class EngineTest : public ::testing::TestWithParam<db::Engine> {
  protected:
    void SetUp() override {
        if (GetParam() == db::Engine::PostgreSQL) {
            std::string reason = postgresSkipReason();
            // GTEST_SKIP returns from SetUp, so fresh and conn stay null; TearDown still runs, and
            // resetting null pointers does nothing.
            if (!reason.empty()) GTEST_SKIP() << reason;
        }
        fresh = std::make_unique<FreshDatabase>(GetParam());
        conn = fresh->open();
    }
    void TearDown() override {
        // The connection closes before its database is deleted or its schema dropped.
        conn.reset();
        fresh.reset();
    }
    bool isSqlite() const { return GetParam() == db::Engine::SQLite; }

    std::unique_ptr<FreshDatabase> fresh;
    std::unique_ptr<db::Connection> conn;
};

// Becomes the last part of the test name, where GoogleTest accepts only letters, digits and
// underscores.
inline std::string engineLabel(const ::testing::TestParamInfo<db::Engine>& info) {
    return info.param == db::Engine::SQLite ? "SQLite" : "PostgreSQL";
}

#define ORV_ON_BOTH_ENGINES(Suite)                                                                          \
    INSTANTIATE_TEST_SUITE_P(Engines, Suite, ::testing::Values(db::Engine::SQLite, db::Engine::PostgreSQL), \
                             dbtest::engineLabel)

}  // namespace dbtest
