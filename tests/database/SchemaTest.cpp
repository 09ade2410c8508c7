// The schema runner and the company database on both engines: files applied in order once, recorded
// in the version table, engine lines, and a failing file leaving nothing of itself.
#include "database/CompanyDatabase.h"
#include "platform/db/Catalogue.h"
#include "platform/db/Schema.h"
#include "platform/db/TextTooLong.h"
#include "tests/support/Engines.h"
#include "tests/support/EsperasEstacion.h"
#include "tests/support/Scratch.h"

#include <cmath>
#include <deque>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <thread>

using db::SchemaFile;

namespace {

class Schema : public prueba::EmptyDatabaseTest {};

ORV_ON_BOTH_ENGINES(Schema);

TEST_P(Schema, FilesAreAppliedInOrderOnceAndRecorded) {
    std::vector<SchemaFile> files = {
        {2, "002_uen.sql",
         "CREATE TABLE UEN (UEN_CODIGO SMALLINT PRIMARY KEY, UEN_NOMBRE VARCHAR(40) COLLATE es_ci);\n"
         "INSERT INTO UEN VALUES (1, 'Casa Central; Rosario');"},
        {1, "001_base.sql",
         "--@postgresql CREATE COLLATION IF NOT EXISTS es_ci "
         "(provider = icu, locale = 'es-u-ks-level2', deterministic = false);"},
    };
    std::sort(files.begin(), files.end(), [](auto& a, auto& b) { return a.number < b.number; });
    EXPECT_EQ(db::SchemaRunner::currentVersion(*conn), 0);
    EXPECT_EQ(db::SchemaRunner::apply(*conn, files), 2);
    EXPECT_EQ(db::SchemaRunner::apply(*conn, files), 0);
    EXPECT_EQ(db::SchemaRunner::currentVersion(*conn), 2);
    EXPECT_EQ(
        conn->scalar("SELECT UEN_NOMBRE FROM UEN WHERE UEN_NOMBRE = ?", {db::Value("CASA CENTRAL; ROSARIO")})
            .toText(),
        "Casa Central; Rosario");
    EXPECT_EQ(conn->scalar("SELECT VES_ARCHIVO FROM VERSIONESQUEMA WHERE VES_NUMERO = 2").toText(),
              "002_uen.sql");
}

TEST_P(Schema, AFailingFileLeavesNothingOfItselfAndNamesTheFile) {
    std::vector<SchemaFile> files = {
        {1, "001_ok.sql", "CREATE TABLE A (X INTEGER);"},
        {2, "002_bad.sql", "CREATE TABLE B (X INTEGER); INSERT INTO NO_EXISTE VALUES (1);"},
    };
    try {
        db::SchemaRunner::apply(*conn, files);
        FAIL();
    } catch (const db::Error& e) {
        EXPECT_NE(std::string(e.what()).find("002_bad.sql"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(conn->tableExists("A"));
    EXPECT_FALSE(conn->tableExists("B"));
    EXPECT_EQ(db::SchemaRunner::currentVersion(*conn), 1);
}

TEST_P(Schema, TheCompanySchemaBuildsADatabaseFromNothing) {
    EXPECT_GE(db::SchemaRunner::apply(*conn, database::schemaFolder()), 1);
    EXPECT_EQ(db::SchemaRunner::apply(*conn, database::schemaFolder()), 0);
    // The collation exists on both engines after the base file.
    conn->execute("CREATE TABLE N (NOMBRE VARCHAR(20) COLLATE es_ci)");
    conn->execute("INSERT INTO N VALUES ('Muñoz')");
    EXPECT_EQ(conn->query("SELECT * FROM N WHERE NOMBRE = 'MUÑOZ'").recordCount(), 1);
    EXPECT_EQ(conn->query("SELECT * FROM N WHERE NOMBRE = 'MUNOZ'").recordCount(), 0);
}

TEST_P(Schema, TwoStationsOpeningAtOnceApplyEachFileOnce) {
    std::vector<SchemaFile> files;
    for (int n = 1; n <= 5; ++n)
        files.push_back(
            {n, "00" + std::to_string(n) + "_t.sql", "CREATE TABLE T" + std::to_string(n) + " (X INTEGER);"});
    std::vector<int> applied(4, -1);
    std::vector<std::string> errors(4);
    std::deque<prueba::EstacionEnHilo> stations;
    for (int i = 0; i < 4; ++i)
        stations.emplace_back([&, i] {
            try {
                auto c = fresh->open();
                applied[static_cast<size_t>(i)] = db::SchemaRunner::apply(*c, files);
            } catch (const std::exception& e) {
                errors[static_cast<size_t>(i)] = e.what();
            }
        });
    for (auto& t : stations) t.terminar();
    int total = 0;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(errors[static_cast<size_t>(i)], "");
        total += applied[static_cast<size_t>(i)];
    }
    EXPECT_EQ(total, 5);
    EXPECT_EQ(conn->scalar("SELECT COUNT(*) FROM VERSIONESQUEMA").toInt32(), 5);
}

// A text wider than its VARCHAR(n) is refused alike on both engines, whatever road it takes (a
// statement, a prepared one, a stored procedure, a bulk load), with one Spanish message naming the
// column; nothing of the row stays. A text as wide as its column, counted in characters, goes in.
TEST_P(Schema, TextsWiderThanTheirColumnAreRefusedAlike) {
    db::SchemaRunner::apply(
        *conn,
        {{1, "001_t.sql",
          "CREATE TABLE T (C INTEGER, A VARCHAR(5), B VARCHAR(10), N CHAR(3), L VARCHAR(255), X TEXT);"}});
    // The engine's checks are not the database's triggers (the replication counts them).
    EXPECT_TRUE(conn->triggers().empty());
    db::Catalogue catalogo;
    catalogo.add(
        {"Alta_T", {{"A", db::adVarChar}, {"B", db::adVarChar}}, std::nullopt, [](db::ProcedureCall& c) {
             c.connection().execute("INSERT INTO T (C, A, B) VALUES (9, ?, ?)", {c.arg(0), c.arg(1)});
         }});
    const std::string seis(6, 'x'), once(11, 'y');
    struct Caso {
        const char* nombre;
        std::function<void()> escribir;
        const char* columna;  // "" when it goes in
    };
    for (const Caso& c : std::vector<Caso>{
             {"insert", [&] { conn->execute("INSERT INTO T (C, A) VALUES (1, ?)", {db::Value(seis)}); }, "A"},
             {"insert with a cast",
              [&] {
                  conn->execute("INSERT INTO T (C, B) VALUES (1, CAST(? AS VARCHAR(20)))", {db::Value(once)});
              },
              "B"},
             {"prepared",
              [&] {
                  conn->prepare("INSERT INTO T (B, C) VALUES (?, ?)")->execute({db::Value(once), 1});
              },
              "B"},
             {"two too wide: the first in the table's order",
              [&] {
                  conn->execute("INSERT INTO T (B, A) VALUES (?, ?)", {db::Value(once), db::Value(seis)});
              },
              "A"},
             {"a shorter text too wide for its own narrower column",
              [&] {
                  conn->execute("INSERT INTO T (B, A) VALUES (?, ?)", {db::Value(seis), db::Value(seis)});
              },
              "A"},
             {"procedure",
              [&] {
                  catalogo.call(*conn, "Alta_T", {db::Value("ok"), db::Value(once)});
              },
              "B"},
             {"update",
              [&] {
                  conn->execute("INSERT INTO T (C, A) VALUES (2, 'abc')");
                  conn->execute("UPDATE T SET A = ? WHERE C = ?", {db::Value(seis), 2});
              },
              "A"},
             {"bulk load",
              [&] {
                  auto w = conn->bulkWriter("T", {"C", "L"});
                  w->addRow({"3", std::string(256, 'z')});
                  w->finish();
              },
              "L"},
             {"as wide as the column, in characters",
              [&] {
                  conn->execute("INSERT INTO T (C, A, L) VALUES (4, ?, ?)",
                                {db::Value("ñáéíó"), db::Value(std::string(255, 'z'))});
              },
              ""},
             {"excess blanks are cut, not refused",
              [&] { conn->execute("INSERT INTO T (C, N) VALUES (5, ?)", {db::Value("abc   ")}); }, ""},
             {"a text column has no width",
              [&] {
                  conn->execute("INSERT INTO T (C, X) VALUES (6, ?)", {db::Value(std::string(10000, 'x'))});
              },
              ""},
         }) {
        SCOPED_TRACE(c.nombre);
        conn->execute("DELETE FROM T");
        db::Transaction tx(*conn);
        if (!*c.columna) {
            EXPECT_NO_THROW(c.escribir());
            continue;
        }
        try {
            c.escribir();
            ADD_FAILURE() << "stored";
        } catch (const db::TextTooLong& e) {
            EXPECT_EQ(e.column(), c.columna);
            EXPECT_EQ(e.table(), "T");
            const std::string ancho = std::string(c.columna) == "A"   ? "5"
                                      : std::string(c.columna) == "B" ? "10"
                                                                      : "255";
            EXPECT_EQ(std::string(e.what()), std::string("El dato ") + c.columna +
                                                 " (tabla T) admite hasta " + ancho +
                                                 " caracteres: el texto es más largo y no se grabó.");
        }
        tx.rollback();
        EXPECT_EQ(conn->scalar("SELECT COUNT(*) FROM T").toInt32(), 0);
    }
    // A bulk load, in a transaction of its own or of the caller's, leaves the checks as it found them.
    for (bool propia : {true, false}) {
        std::optional<db::Transaction> tx;
        if (!propia) tx.emplace(*conn);
        auto w = conn->bulkWriter("T", {"C", "A"});
        w->addRow({"7", "abc"});
        w->finish();
        if (tx) tx->commit();
        EXPECT_THROW(conn->execute("INSERT INTO T (A) VALUES (?)", {db::Value(seis)}), db::TextTooLong);
    }
    // Opened again, the checks are still there; a database that has none gets them.
    EXPECT_EQ(db::SchemaRunner::apply(*conn, {{1, "001_t.sql", ""}}), 0);
    EXPECT_THROW(conn->execute("INSERT INTO T (A) VALUES (?)", {db::Value(seis)}), db::TextTooLong);
}

// A whole number beyond its SMALLINT or INTEGER column is refused alike on both engines, by the column
// it is written to whatever road it takes (a statement, a prepared one, a procedure whose parameter
// is declared 32-bit, an update, a bulk load), with one Spanish message naming the column; the limits
// themselves go in, and nothing of a refused row stays.
TEST_P(Schema, WholeNumbersBeyondTheirColumnAreRefusedAlike) {
    db::SchemaRunner::apply(*conn, {{1, "001_r.sql", "CREATE TABLE R (C INTEGER, S SMALLINT, I INTEGER);"}});
    db::Catalogue catalogo;
    catalogo.add({"Alta_R", {{"S", db::adInteger}}, std::nullopt, [](db::ProcedureCall& c) {
                      c.connection().execute("INSERT INTO R (C, S) VALUES (1, ?)", {c.arg(0)});
                  }});
    using Escribir = std::function<void(db::Connection&, const db::Value&)>;
    struct Via {
        const char* nombre;
        Escribir escribir;
        bool soloSmallint;
    };
    const std::vector<Via> vias{
        {"insert",
         [](db::Connection& c, const db::Value& v) { c.execute("INSERT INTO R (C, S) VALUES (1, ?)", {v}); },
         true},
        {"insert into the integer",
         [](db::Connection& c, const db::Value& v) { c.execute("INSERT INTO R (C, I) VALUES (1, ?)", {v}); },
         false},
        {"prepared",
         [](db::Connection& c, const db::Value& v) {
             c.prepare("INSERT INTO R (S, C) VALUES (?, ?)")->execute({v, db::Value(1)});
         },
         true},
        {"procedure declared 32-bit",
         [&catalogo](db::Connection& c, const db::Value& v) { catalogo.call(c, "Alta_R", {v}); }, true},
        {"update",
         [](db::Connection& c, const db::Value& v) {
             c.execute("INSERT INTO R (C, S) VALUES (1, 0)");
             c.execute("UPDATE R SET S = ? WHERE C = 1", {v});
         },
         true},
        {"bulk load",
         [](db::Connection& c, const db::Value& v) {
             auto w = c.bulkWriter("R", {"C", "S"});
             w->addRow({"1", v.toText()});
             w->finish();
         },
         true},
    };
    struct Valor {
        double numero;
        bool entra;
    };
    const std::vector<Valor> smallint{
        {32767, true}, {-32768, true}, {32768, false}, {-32769, false}, {99999, false}};
    const std::vector<Valor> integer{
        {2147483647.0, true}, {-2147483648.0, true}, {2147483648.0, false}, {-2147483649.0, false}};
    for (const Via& via : vias) {
        for (const Valor& v : via.soloSmallint ? smallint : integer) {
            SCOPED_TRACE(std::string(via.nombre) + " " + std::to_string(static_cast<long long>(v.numero)));
            const db::Value valor = std::abs(v.numero) < 2147483648.0
                                        ? db::Value(static_cast<std::int32_t>(v.numero))
                                        : db::Value(v.numero);
            auto cn = fresh->open();
            db::Transaction tx(*cn);
            if (v.entra) {
                EXPECT_NO_THROW(via.escribir(*cn, valor));
                tx.rollback();
                continue;
            }
            const std::string columna = via.soloSmallint ? "S" : "I";
            try {
                via.escribir(*cn, valor);
                ADD_FAILURE() << "stored";
            } catch (const db::IntegerOutOfRange& e) {
                EXPECT_EQ(e.table(), "R");
                EXPECT_EQ(e.column(), columna);
                EXPECT_EQ(std::string(e.what()), "Valor inválido en " + columna +
                                                     " (tabla R): no cabe en la columna (hasta " +
                                                     (via.soloSmallint ? "32767" : "2147483647") + ").");
            }
            tx.rollback();
            EXPECT_EQ(cn->scalar("SELECT COUNT(*) FROM R").toInt32(), 0);
        }
    }
    // A column the checks name can still be dropped on a connection that wrote the table; the checks of
    // the others stay.
    {
        auto cn = fresh->open();
        cn->execute("INSERT INTO R (C, S, I) VALUES (1, 1, 1)");
        EXPECT_NO_THROW(cn->execute("ALTER TABLE R DROP COLUMN I"));
        EXPECT_THROW(cn->execute("INSERT INTO R (S) VALUES (?)", {db::Value(40000)}), db::IntegerOutOfRange);
        cn->execute("DELETE FROM R");
    }
    // A file whose widths were written before the ranges were kept gets them when it is opened.
    if (isSqlite()) {
        conn->execute("DELETE FROM ORV_ANCHOS WHERE ANC_ANCHO < 0");
        EXPECT_EQ(db::SchemaRunner::apply(*conn, {{1, "001_r.sql", ""}}), 0);
        auto cn = fresh->open();
        EXPECT_THROW(cn->execute("INSERT INTO R (S) VALUES (?)", {db::Value(40000)}), db::IntegerOutOfRange);
    }
    // A bulk load's number written otherwise than as whole digits is read as the column's affinity
    // stores it (PostgreSQL refuses these texts for a SMALLINT on its own).
    if (isSqlite()) {
        for (const char* texto : {"4e4", "40000.0", " 40000", "-4e4"}) {
            SCOPED_TRACE(texto);
            auto w = conn->bulkWriter("R", {"C", "S"});
            EXPECT_THROW(w->addRow({"1", texto}), db::IntegerOutOfRange);
        }
        auto w = conn->bulkWriter("R", {"C", "S"});
        EXPECT_NO_THROW(w->addRow({"1", "3.2e4"}));
        EXPECT_NO_THROW(w->addRow({"2", "abc"}));
        w->finish();
    }
}

// An update is refused by the texts it writes, whatever shape its values take: a literal that fits
// goes in, one too long is refused as a marker's value is, and so is any value built from one. An
// update that went in first leaves no gap for the ones that follow on its connection.
TEST_P(Schema, UpdatesAreRefusedByTheTextsTheyWrite) {
    db::SchemaRunner::apply(*conn, {{1, "001_t.sql",
                                     "CREATE TABLE T (C INTEGER, A VARCHAR(5), B VARCHAR(10), N CHAR(3));"
                                     "CREATE UNIQUE INDEX T_C ON T (C);"}});
    const std::string seis(6, 'x'), once(11, 'y');
    const db::Params ninguno;
    struct Caso {
        const char* nombre;
        std::string sql;
        db::Params valores;
        const char* columna;  // "" when it goes in
        bool soloSqlite;      // SQLite's own reading of the text
    };
    for (const Caso& c : std::vector<Caso>{
             {"a literal that fits", "UPDATE T SET A = 'abcde', C = 2 WHERE C = 1", ninguno, "", false},
             {"a literal that fits once its blanks are cut", "UPDATE T SET N = 'abc   '", ninguno, "", false},
             {"NULL", "UPDATE T SET A = NULL, B = NULL WHERE C = 1", ninguno, "", false},
             {"a literal as wide as the column, in characters", "UPDATE T SET A = 'ñáéíó'", ninguno, "",
              false},
             {"a literal too long", "UPDATE T SET A = 'abcdef' WHERE C = 1", ninguno, "A", false},
             {"a literal too long for its own narrower column", "UPDATE T SET B = 'abc', N = 'abcd'", ninguno,
              "N", false},
             {"a literal that fits beside a marker too long",
              "UPDATE T SET A = 'ab', B = ? WHERE C = 1",
              {db::Value(once)},
              "B",
              false},
             {"a literal joined to a marker", "UPDATE T SET A = 'abc' || ?", {db::Value("xyz")}, "A", false},
             {"a literal too long after a value of another shape", "UPDATE T SET C = C + 1, A = 'abcdef'",
              ninguno, "A", false},
             {"two literals too long: the first in the table's order",
              "UPDATE T SET B = '" + once + "', A = '" + seis + "'", ninguno, "A", false},
             {"a literal in a conflicting insert",
              "INSERT INTO T (C, A) VALUES (1, 'abcd') ON CONFLICT (C) DO UPDATE SET A = 'abcdef'", ninguno,
              "A", false},
             {"a text in double quotes", "UPDATE T SET N = \"NULL\"", ninguno, "N", true},
         }) {
        SCOPED_TRACE(c.nombre);
        if (c.soloSqlite && !isSqlite()) continue;
        // Each on a connection of its own: the first statement that writes the table.
        auto cn = fresh->open();
        db::Transaction tx(*cn);
        cn->execute("INSERT INTO T (C, A, B, N) VALUES (1, 'abc', 'b', 'n')");
        if (!*c.columna) {
            EXPECT_NO_THROW(cn->execute(c.sql, c.valores));
        } else {
            try {
                cn->execute(c.sql, c.valores);
                ADD_FAILURE() << "stored";
            } catch (const db::TextTooLong& e) {
                EXPECT_EQ(e.table(), "T");
                // PostgreSQL names no column for a value other than a marker alone.
                if (isSqlite()) {
                    EXPECT_EQ(e.column(), c.columna);
                }
            }
        }
        tx.rollback();
    }
    // A literal that fits first, then one too long and a marker too long.
    auto otra = fresh->open();
    otra->execute("INSERT INTO T (C, A) VALUES (1, 'abc')");
    EXPECT_NO_THROW(otra->execute("UPDATE T SET A = 'B'"));
    EXPECT_THROW(otra->execute("UPDATE T SET A = ?", {db::Value(seis)}), db::TextTooLong);
    EXPECT_NO_THROW(otra->execute("UPDATE T SET A = 'B'"));
    EXPECT_THROW(otra->execute("UPDATE T SET A = 'abcdef'"), db::TextTooLong);
    EXPECT_EQ(otra->scalar("SELECT A FROM T").toText(), "B");
}

// A table declared in other than upper case is checked too, whatever case a statement names it in,
// its columns in the table's order; after one declared in upper case on the same connection.
TEST_P(Schema, ATableDeclaredInLowerCaseIsCheckedToo) {
    db::SchemaRunner::apply(*conn, {{1, "001_t.sql",
                                     "CREATE TABLE T (A VARCHAR(5));"
                                     "CREATE TABLE Minusculas (B VARCHAR(10), A VARCHAR(2));"}});
    const std::string seis(6, 'x'), once(11, 'y');
    EXPECT_THROW(conn->execute("INSERT INTO T (A) VALUES (?)", {db::Value(seis)}), db::TextTooLong);
    for (const char* nombre : {"minusculas", "MINUSCULAS", "Minusculas"}) {
        SCOPED_TRACE(nombre);
        auto cn = fresh->open();
        const std::string insercion = std::string("INSERT INTO ") + nombre + " (B, A) VALUES (?, ?)";
        EXPECT_NO_THROW(cn->execute(insercion, {db::Value("abc"), db::Value("ab")}));
        try {
            cn->execute(insercion, {db::Value(once), db::Value("abc")});
            ADD_FAILURE() << "stored";
        } catch (const db::TextTooLong& e) {
            if (isSqlite()) {
                EXPECT_EQ(e.table(), "Minusculas");
                EXPECT_EQ(e.column(), "B");
            }
        }
        cn->execute(std::string("DELETE FROM ") + nombre);
    }
}

TEST(SchemaFolder, ScanSortsByNumberAndRefusesDuplicates) {
    auto dir = prueba::scratchFolder("schema");
    std::filesystem::create_directories(dir);
    for (const char* name : {"010_treasury.sql", "002_app.sql", "notes.txt", "2_bad.sql"})
        std::ofstream(dir / name) << "SELECT 1;";
    auto files = db::SchemaRunner::scan(dir);
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].name, "002_app.sql");
    EXPECT_EQ(files[1].number, 10);
    std::ofstream(dir / "010_other.sql") << "SELECT 1;";
    EXPECT_THROW(db::SchemaRunner::scan(dir), db::Error);
    EXPECT_THROW(db::SchemaRunner::scan(dir / "missing"), db::Error);
    std::filesystem::remove_all(dir);
}

// Opening a company database that does not exist yet creates it with the schema.
class CompanyDatabase : public prueba::EngineTest {};

ORV_ON_BOTH_ENGINES(CompanyDatabase);

TEST_P(CompanyDatabase, OpeningCreatesAMissingDatabase) {
    if (isSqlite()) {
        auto path = prueba::scratchFolder("empresa") / "empresa.db";
        auto cs = db::ConnectionString::sqlite(path.string());
        auto conn = database::openCompanyDatabase(cs);
        EXPECT_TRUE(conn->tableExists("VERSIONESQUEMA"));
        EXPECT_GE(db::SchemaRunner::currentVersion(*conn), 1);
        conn.reset();
        std::filesystem::remove_all(path.parent_path());
        return;
    }
    auto admin = prueba::postgresServer();
    auto cs = admin;
    cs.set("dbname", prueba::uniqueName("orv_empresa_"));
    EXPECT_FALSE(db::databaseExists(cs));
    {
        auto conn = database::openCompanyDatabase(cs);
        EXPECT_TRUE(db::databaseExists(cs));
        EXPECT_GE(db::SchemaRunner::currentVersion(*conn), 1);
        EXPECT_THROW(db::createDatabase(cs), db::Error);
    }
    db::open(admin)->execute("DROP DATABASE " + cs.value("dbname"));
}

namespace fs = std::filesystem;

// A new company file is the owner's alone (the folders made for it too) and syncs its commits.
TEST(CompanyDatabaseFile, ANewCompanyIsCreatedForItsOwnerAlone) {
    fs::path dir = prueba::scratchFolder("empresa");
    fs::path file = dir / "empresas" / "sur" / "empresa.db";
    mode_t antes = ::umask(0);
    auto conn = database::openCompanyDatabase(db::ConnectionString::sqlite(file.string()));
    ::umask(antes);
    auto modo = [](const fs::path& p) { return fs::status(p).permissions() & fs::perms::all; };
    EXPECT_EQ(modo(file), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(modo(file.string() + "-wal"), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(modo(file.string() + "-shm"), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(modo(dir / "empresas"), fs::perms::owner_all);
    EXPECT_EQ(modo(dir / "empresas" / "sur"), fs::perms::owner_all);
    EXPECT_EQ(conn->scalar("PRAGMA synchronous").toInt32(), 2);  // FULL
}

// A damaged or empty company file is refused when opened, naming it, and nothing is written to it:
// an empty file where a company was is lost data, not a new company.
TEST(CompanyDatabaseFile, ADamagedOrEmptyFileIsRefusedAndNeverGivenASchema) {
    fs::path dir = prueba::scratchFolder("empresa");
    struct Caso {
        const char* nombre;
        std::function<void(const fs::path&)> preparar;
        const char* mensaje;
    };
    const Caso casos[] = {
        {"vacia", [](const fs::path& f) { prueba::writeFile(f, ""); }, " está vacío (0 bytes)"},
        {"danada",
         [](const fs::path& f) {
             db::createDatabase(db::ConnectionString::sqlite(f.string()));
             auto c = db::open(db::ConnectionString::sqlite(f.string()));
             c->execute(
                 "CREATE TABLE PARAMETROSGRALES (PAR_CODIGO INTEGER PRIMARY KEY, PAR_TEXTO VARCHAR(200))");
             for (int i = 1; i <= 100; ++i)
                 c->execute("INSERT INTO PARAMETROSGRALES VALUES (?, ?)",
                            {db::Value(i), db::Value(std::string(200, 'x'))});
             int ultima =
                 c->scalar("SELECT MAX(pageno) FROM dbstat WHERE name = 'PARAMETROSGRALES'").toInt32();
             int pagina = c->scalar("PRAGMA page_size").toInt32();
             c.reset();
             std::fstream out(f, std::ios::in | std::ios::out | std::ios::binary);
             out.seekp(static_cast<std::streamoff>(ultima - 1) * pagina);
             std::string basura(static_cast<size_t>(pagina), '\xFF');
             out.write(basura.data(), pagina);
         },
         " está dañada"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        fs::path file = dir / (std::string(c.nombre) + ".db");
        c.preparar(file);
        const std::string antes = prueba::readFile(file);
        try {
            database::openCompanyDatabase(db::ConnectionString::sqlite(file.string()));
            ADD_FAILURE() << "opened";
        } catch (const db::CorruptDatabase& e) {
            EXPECT_NE(std::string(e.what()).find(file.string() + c.mensaje), std::string::npos) << e.what();
        }
        EXPECT_EQ(prueba::readFile(file), antes);
        EXPECT_FALSE(fs::exists(file.string() + "-wal"));
    }
}

}  // namespace
