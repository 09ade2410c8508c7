#include "tests/support/Engines.h"

#include "tests/support/Scratch.h"

#include <cstdlib>
#include <fcntl.h>
#include <stdexcept>
#include <sys/file.h>
#include <unistd.h>

namespace prueba {

namespace fs = std::filesystem;

namespace {

constexpr const char* kBusyTimeoutMs = "5000";

// An exclusive lock on a file, held until destruction (or the end of the process).
class FileLock {
  public:
    explicit FileLock(const fs::path& file) : fd_(::open(file.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644)) {
        if (fd_ < 0 || ::flock(fd_, LOCK_EX) != 0) {
            if (fd_ >= 0) ::close(fd_);
            throw std::runtime_error("cannot lock " + file.string());
        }
    }
    ~FileLock() { ::close(fd_); }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

  private:
    int fd_;
};

void removeSqlite(const fs::path& file) {
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(file.string() + suffix, ec);
}

// The template's file, built by the first process that asks. It appears under its name only when
// complete (a rename), so a process that finds it never waits for the lock.
fs::path sqliteTemplate(const DatabaseTemplate& t) {
    const fs::path dir = scratchRoot() / "templates";
    const fs::path file = dir / (t.name + ".db");
    if (fs::exists(file)) return file;
    fs::create_directories(dir);
    FileLock lock(dir / (t.name + ".lock"));
    if (fs::exists(file)) return file;
    const fs::path building = dir / (t.name + ".building");
    removeSqlite(building);  // what a builder that died left
    auto cs = db::ConnectionString::sqlite(building.string());
    db::createDatabase(cs);
    {
        auto conn = db::open(cs);
        t.build(*conn);
        conn->query("PRAGMA wal_checkpoint(TRUNCATE)");
    }
    std::error_code ec;
    if (fs::file_size(building.string() + "-wal", ec) > 0 && !ec)
        throw std::runtime_error("the template " + building.string() + " kept a write-ahead log");
    fs::remove(building.string() + "-wal", ec);
    fs::remove(building.string() + "-shm", ec);
    fs::rename(building, file);
    return file;
}

}  // namespace

fs::path templateFolder(const std::string& name, const std::function<void(const fs::path&)>& build) {
    return templateFolder(scratchRoot() / "templates", name, build);
}

fs::path templateFolder(const fs::path& dir, const std::string& name,
                        const std::function<void(const fs::path&)>& build) {
    const fs::path folder = dir / name;
    if (fs::exists(folder)) return folder;
    fs::create_directories(dir);
    FileLock lock(dir / (name + ".lock"));
    if (fs::exists(folder)) return folder;
    const fs::path building = dir / (name + ".building");
    fs::remove_all(building);  // what a builder that died left
    fs::create_directories(building);
    build(building);
    fs::rename(building, folder);
    return folder;
}

namespace {

bool postgresDatabaseExists(db::Connection& server, const std::string& name) {
    return !server.query("SELECT 1 FROM pg_database WHERE datname = ?", {db::Value(name)}).eof();
}

// The template database on the server, built by the first process that asks, under an advisory
// lock. It takes its name only when complete and closed to connections, so CREATE DATABASE ...
// TEMPLATE never meets a template in the making nor a session inside it.
std::string postgresTemplate(const DatabaseTemplate& t) {
    const std::string name = "orv_tpl_" + t.name;
    auto server = db::open(postgresServer());
    if (postgresDatabaseExists(*server, name)) return name;
    server->execute("SELECT pg_advisory_lock(hashtext(?))", {db::Value(name)});
    if (!postgresDatabaseExists(*server, name)) {
        const std::string building = name + "_b";
        server->execute("DROP DATABASE IF EXISTS " + building + " WITH (FORCE)");  // a dead builder's
        server->execute("CREATE DATABASE " + building + " ENCODING 'UTF8' TEMPLATE template0");
        {
            auto cs = postgresServer();
            cs.set("dbname", building);
            auto conn = db::open(cs);
            t.build(*conn);
        }
        server->execute("ALTER DATABASE " + building + " WITH ALLOW_CONNECTIONS false");
        server->execute("ALTER DATABASE " + building + " RENAME TO " + name);
    }
    server->execute("SELECT pg_advisory_unlock(hashtext(?))", {db::Value(name)});
    return name;
}

}  // namespace

std::string engineLabel(const ::testing::TestParamInfo<db::Engine>& info) {
    return info.param == db::Engine::SQLite ? "SQLite" : "PostgreSQL";
}

std::string skipReason(db::Engine engine) {
    if (engine == db::Engine::SQLite) return {};
    const char* info = std::getenv("ORV_PG_CONNINFO");
    if (info && *info) return {};
    const char* reason = std::getenv("ORV_PG_SKIP_REASON");
    return reason && *reason ? reason : "ORV_PG_CONNINFO not set";
}

db::ConnectionString postgresServer() {
    const char* info = std::getenv("ORV_PG_CONNINFO");
    if (!info || !*info) throw std::runtime_error("ORV_PG_CONNINFO not set");
    return db::ConnectionString::postgresql(info);
}

FreshDatabase::FreshDatabase(db::Engine engine) {
    if (engine == db::Engine::SQLite) {
        file_ = scratchRoot() / (uniqueName("db_") + ".db");
        removeSqlite(file_);  // a file a killed run left under this process number
        cs_ = db::ConnectionString::sqlite(file_.string());
        cs_.set("busy_timeout", kBusyTimeoutMs);
        db::createDatabase(cs_);
    } else {
        cs_ = postgresServer();
        schema_ = uniqueName("t_");
        auto server = db::open(cs_);
        server->execute("CREATE SCHEMA " + schema_);
        // The collation that database/schema/001_base.sql creates in a company database.
        server->execute("CREATE COLLATION " + schema_ +
                        ".es_ci (provider = icu, locale = 'es-u-ks-level2', deterministic = false)");
        cs_.set("schema", schema_);
    }
}

FreshDatabase::FreshDatabase(db::Engine engine, const DatabaseTemplate& from) {
    if (engine == db::Engine::SQLite) {
        const fs::path model = sqliteTemplate(from);
        file_ = scratchRoot() / (uniqueName("db_") + ".db");
        removeSqlite(file_);  // a file a killed run left under this process number
        fs::copy_file(model, file_);
        cs_ = db::ConnectionString::sqlite(file_.string());
        cs_.set("busy_timeout", kBusyTimeoutMs);
    } else {
        const std::string model = postgresTemplate(from);
        cs_ = postgresServer();
        database_ = uniqueName("orv_t_");
        db::open(cs_)->execute("CREATE DATABASE " + database_ + " TEMPLATE " + model);
        cs_.set("dbname", database_);
    }
}

FreshDatabase::~FreshDatabase() {
    try {
        if (!file_.empty()) {
            removeSqlite(file_);
        } else if (!schema_.empty()) {
            db::open(postgresServer())->execute("DROP SCHEMA " + schema_ + " CASCADE");
        } else if (!database_.empty()) {
            // Connections a test left open go with it.
            db::open(postgresServer())->execute("DROP DATABASE IF EXISTS " + database_ + " WITH (FORCE)");
        }
    } catch (...) {
    }
}

void EmptyDatabaseTest::SetUp() {
    EngineTest::SetUp();
    if (IsSkipped()) return;
    fresh = std::make_unique<FreshDatabase>(GetParam());
    conn = fresh->open();
}

}  // namespace prueba
