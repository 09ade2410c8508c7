// The start-up database: CerealesIn rows and the connection data they give.
#include "database/startup/StartupDatabase.h"
#include "tests/support/Scratch.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

fs::perms modo(const fs::path& p) {
    return fs::status(p).permissions() & fs::perms::all;
}

TEST(StartupDatabase, ListsCompaniesInCodeOrderAndBuildsTheirConnectionData) {
    auto file = prueba::scratchFolder("startup") / "CerealesIn.db";
    database::StartupDatabase::create(file);
    EXPECT_THROW(database::StartupDatabase::create(file), db::Error);
    database::StartupDatabase startup(file);
    database::Company local{2, "Acopio Sur", "", "sur.db", "", std::nullopt, "", "C", db::Engine::SQLite};
    database::Company shared{
        1,   "Casa Central",        "db1:5433", "central", "orv", std::string("s3cr;et"), "",
        "G", db::Engine::PostgreSQL};
    startup.add(local);
    startup.add(shared);
    auto all = startup.companies();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].IN_EMPRESA, "Casa Central");
    EXPECT_EQ(all[1].IN_MOTOR, db::Engine::SQLite);
    EXPECT_FALSE(all[1].IN_CLAVEBASESQL);

    auto pg = all[0].connectionString();
    EXPECT_EQ(pg.engine(), db::Engine::PostgreSQL);
    EXPECT_EQ(pg.value("host"), "db1");
    EXPECT_EQ(pg.value("port"), "5433");
    EXPECT_EQ(pg.value("dbname"), "central");
    EXPECT_EQ(pg.value("password"), "s3cr;et");
    EXPECT_EQ(pg.redacted().find("s3cr"), std::string::npos);
    // A local server reached through its socket folder, on a port of its own.
    database::Company porSocket = all[0];
    porSocket.IN_SERVIDOR = "/tmp/pg-prueba:55442";
    EXPECT_EQ(porSocket.connectionString().value("host"), "/tmp/pg-prueba");
    EXPECT_EQ(porSocket.connectionString().value("port"), "55442");
    porSocket.IN_SERVIDOR = "/tmp/pg:prueba";
    EXPECT_EQ(porSocket.connectionString().value("host"), "/tmp/pg:prueba");
    EXPECT_EQ(all[1].connectionString(file.parent_path()).value("path"),
              (file.parent_path() / "sur.db").string());

    auto one = startup.companies(2);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].IN_PRODUCTO, "C");
    EXPECT_TRUE(startup.companies(99).empty());
    std::filesystem::remove_all(file.parent_path());
}

TEST(StartupDatabase, AMissingFileIsAClearError) {
    EXPECT_THROW(database::StartupDatabase("/nonexistent/CerealesIn.db"), db::Error);
}

// It holds the company databases' passwords: the file, its log and the folders made for it are the
// owner's alone whatever the umask, and a commit is on disk when it returns.
TEST(StartupDatabase, IsCreatedForItsOwnerAloneAndSyncsItsCommits) {
    fs::path dir = prueba::scratchFolder("startup");
    fs::path file = dir / "programa" / "datos" / "CerealesIn.db";
    mode_t antes = ::umask(0);
    database::StartupDatabase::create(file);
    ::umask(antes);
    database::StartupDatabase startup(file);
    startup.add(database::Company{1, "Casa Central", "", "central.db", "", std::nullopt, "", "C",
                                  db::Engine::SQLite});
    EXPECT_EQ(modo(file), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(modo(file.string() + "-wal"), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(modo(dir / "programa"), fs::perms::owner_all);
    EXPECT_EQ(modo(dir / "programa" / "datos"), fs::perms::owner_all);
    EXPECT_EQ(startup.connection().scalar("PRAGMA synchronous").toInt32(), 2);  // FULL
}

// An empty file where the start-up database was is lost data: refused, and left as it is.
TEST(StartupDatabase, AZeroByteFileIsRefusedNotGivenANewTable) {
    fs::path file = prueba::scratchFolder("startup") / "CerealesIn.db";
    prueba::writeFile(file, "");
    try {
        database::StartupDatabase startup(file);
        FAIL() << "opened";
    } catch (const db::CorruptDatabase& e) {
        EXPECT_NE(std::string(e.what()).find(file.string() + " está vacío (0 bytes)"), std::string::npos)
            << e.what();
    }
    EXPECT_EQ(fs::file_size(file), 0u);
}

}  // namespace
