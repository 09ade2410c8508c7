#pragma once
// Tests on both engines, and a fresh database per test.
//
//   class Connection : public prueba::EmptyDatabaseTest {};      // `conn` on a fresh, empty database
//   ORV_ON_BOTH_ENGINES(Connection);                              // Engines/Connection.X/SQLite and
//                                                                 // Engines/Connection.X/PostgreSQL
// The PostgreSQL cases run on the server of ORV_PG_CONNINFO; without it they report skipped with
// the reason in ORV_PG_SKIP_REASON. `scripts/test -R PostgreSQL` runs every PostgreSQL case.
//
// A database that many tests need filled alike is built once, as a template that every test copies
// (see DatabaseTemplate); the company database of tests/support/Empresa.h is one.
#include "platform/db/Connection.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>

namespace db {
// Readable engines and values in test names and failures.
inline void PrintTo(Engine engine, std::ostream* os) {
    *os << engineName(engine);
}
inline void PrintTo(const Value& v, std::ostream* os) {
    *os << typeName(v.type()) << " \"" << v.toText() << "\"";
}
}  // namespace db

namespace prueba {

// The name of a case's engine in its test name: "SQLite" or "PostgreSQL".
std::string engineLabel(const ::testing::TestParamInfo<db::Engine>& info);

// Why the tests of an engine cannot run here, or "" when they can.
std::string skipReason(db::Engine engine);

// The PostgreSQL server of ORV_PG_CONNINFO (its own database, for administration).
db::ConnectionString postgresServer();

// Skips the running test, with the reason, when `engine` cannot run here.
#define ORV_SKIP_WITHOUT_ENGINE(engine)                                                             \
    do {                                                                                            \
        if (std::string orv_skip_reason_ = ::prueba::skipReason(engine); !orv_skip_reason_.empty()) \
            GTEST_SKIP() << orv_skip_reason_;                                                       \
    } while (0)

// Instantiates a suite deriving from EngineTest (or TestWithParam<db::Engine>) on both engines.
#define ORV_ON_BOTH_ENGINES(Suite)                                                              \
    INSTANTIATE_TEST_SUITE_P(Engines, Suite,                                                    \
                             ::testing::Values(::db::Engine::SQLite, ::db::Engine::PostgreSQL), \
                             ::prueba::engineLabel)

// Instantiates a suite on SQLite alone, for cases whose subject only that engine has (a save that
// waits for the company file, which a PostgreSQL company does not lock): registered where it runs.
#define ORV_ON_SQLITE(Suite) \
    INSTANTIATE_TEST_SUITE_P(Engines, Suite, ::testing::Values(::db::Engine::SQLite), ::prueba::engineLabel)

// A suite parameterised over the engine; SetUp skips the engine that cannot run here. A derived
// SetUp calls it first and returns when IsSkipped().
class EngineTest : public ::testing::TestWithParam<db::Engine> {
  protected:
    void SetUp() override { ORV_SKIP_WITHOUT_ENGINE(GetParam()); }
    db::Engine engine() const { return GetParam(); }
    bool isSqlite() const { return GetParam() == db::Engine::SQLite; }
};

// How a template database is made: a name that tells its contents apart (a hash of what `build`
// runs, so that a change gives a new template) and the steps that fill an empty database.
struct DatabaseTemplate {
    std::string name;  // lower-case letters, digits and '_', at most 40 characters
    std::function<void(db::Connection&)> build;
};

// A folder made once for every test process of the run, as the template databases are: the first
// process that asks runs `build` on an empty folder, under a lock; the folder takes its name only
// when complete. Callers copy what they need out of it and never change it.
std::filesystem::path templateFolder(const std::string& name,
                                     const std::function<void(const std::filesystem::path&)>& build);
// The same below `templates` instead of scratchRoot()/templates (another build tree's folder).
std::filesystem::path templateFolder(const std::filesystem::path& templates, const std::string& name,
                                     const std::function<void(const std::filesystem::path&)>& build);

// A database of its own for one test, removed with the object. Empty: a new SQLite file under
// scratchRoot() or a new schema on the PostgreSQL server. From a template: a copy of the template,
// which the first process that asks builds, under a lock, for all the others (an SQLite file beside
// the scratch files; a database on the server, copied with CREATE DATABASE ... TEMPLATE).
class FreshDatabase {
  public:
    explicit FreshDatabase(db::Engine engine);
    FreshDatabase(db::Engine engine, const DatabaseTemplate& from);
    ~FreshDatabase();
    FreshDatabase(const FreshDatabase&) = delete;
    FreshDatabase& operator=(const FreshDatabase&) = delete;

    db::Engine engine() const { return cs_.engine(); }
    const db::ConnectionString& cs() const { return cs_; }
    std::unique_ptr<db::Connection> open() const { return db::open(cs_); }

  private:
    db::ConnectionString cs_;
    std::filesystem::path file_;  // SQLite
    std::string schema_;          // PostgreSQL, empty
    std::string database_;        // PostgreSQL, a template's copy
};

// On each engine: `fresh`, a fresh empty database, and `conn`, a connection to it. The database
// goes with the fixture, after the suite's own members.
class EmptyDatabaseTest : public EngineTest {
  protected:
    void SetUp() override;

    std::unique_ptr<FreshDatabase> fresh;
    std::unique_ptr<db::Connection> conn;
};

}  // namespace prueba
