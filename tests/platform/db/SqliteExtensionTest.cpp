// The es_ci extension for the sqlite3 shell and other tools: a company database opened without the
// program's registration of the collation cannot be written or compared on; with the extension
// loaded, names compare and order exactly as the program's db::compareSpanish does.
#include "platform/db/Collation.h"
#include "platform/db/Connection.h"
#include "platform/os/Process.h"
#include "tests/support/Scratch.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <string>
#include <utility>
#include <vector>

namespace {

const std::filesystem::path kExtension = ORV_ES_CI_EXTENSION;

int sign(int n) {
    return (n > 0) - (n < 0);
}

// A connection through the plain SQLite API, as a tool opens the file.
class ToolConnection {
  public:
    explicit ToolConnection(const std::filesystem::path& file) {
        if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            ADD_FAILURE() << "cannot open " << file << ": " << sqlite3_errmsg(db_);
    }
    ~ToolConnection() { sqlite3_close(db_); }
    ToolConnection(const ToolConnection&) = delete;
    ToolConnection& operator=(const ToolConnection&) = delete;

    // "" when the extension loaded, else SQLite's message.
    std::string loadExtension(const std::filesystem::path& file) {
        sqlite3_enable_load_extension(db_, 1);
        char* message = nullptr;
        // No entry-point name: SQLite derives it from the file name, as the shell's ".load" does.
        int rc = sqlite3_load_extension(db_, file.c_str(), nullptr, &message);
        std::string error = rc == SQLITE_OK ? "" : (message ? message : "error " + std::to_string(rc));
        sqlite3_free(message);
        return error;
    }

    // Runs `sql` with the texts bound to ?1, ?2 ... and returns the first column of every row as
    // text; `error` is "" when it ran, else SQLite's message.
    std::vector<std::string> query(const std::string& sql, const std::vector<std::string>& params = {}) {
        std::vector<std::string> rows;
        error.clear();
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr);
        if (rc == SQLITE_OK) {
            for (size_t i = 0; i < params.size(); ++i)
                sqlite3_bind_text(st, static_cast<int>(i + 1), params[i].c_str(), -1, SQLITE_TRANSIENT);
            while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
                auto text = sqlite3_column_text(st, 0);
                rows.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
            }
        }
        if (rc != SQLITE_OK && rc != SQLITE_DONE) error = sqlite3_errmsg(db_);
        sqlite3_finalize(st);
        return rows;
    }

    std::string error;

  private:
    sqlite3* db_ = nullptr;
};

// A company database file with the users table as database/schema creates it: the login name
// takes es_ci and is part of the primary key.
class SqliteExtension : public ::testing::Test {
  protected:
    void SetUp() override {
        file = prueba::scratchFolder("es_ci") / "empresa.db";
        auto cs = db::ConnectionString::sqlite(file.string());
        db::createDatabase(cs);
        db::open(cs)->execute(
            "CREATE TABLE SEG_USUARIOS (USU_UENUSUARIO SMALLINT NOT NULL, "
            "USU_USUARIO VARCHAR(20) COLLATE es_ci NOT NULL, USU_NOMBRE VARCHAR(60) COLLATE es_ci, "
            "PRIMARY KEY (USU_UENUSUARIO, USU_USUARIO))");
    }
    void TearDown() override {
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
    }

    std::filesystem::path file;
};

TEST_F(SqliteExtension, WithoutItAToolCanNeitherWriteNorCompare) {
    ToolConnection tool(file);
    tool.query("INSERT INTO SEG_USUARIOS (USU_UENUSUARIO, USU_USUARIO) VALUES (1, 'JUAN')");
    EXPECT_EQ(tool.error, "no such collation sequence: es_ci");
    tool.query("SELECT COUNT(*) FROM SEG_USUARIOS WHERE USU_USUARIO = 'juan'");
    EXPECT_EQ(tool.error, "no such collation sequence: es_ci");
}

TEST_F(SqliteExtension, LoadedItComparesAsTheProgram) {
    ToolConnection tool(file);
    ASSERT_EQ(tool.loadExtension(kExtension), "");

    struct Case {
        const char* a;
        const char* b;
        int expected;  // sign of a against b
    };
    const Case cases[] = {
        {"JUAN", "juan", 0},     {"PEÑA", "peña", 0}, {"a", "á", -1},       {"Pérez", "Perez", 1},
        {"n", "ñ", -1},          {"ñ", "o", -1},      {"ñandú", "nube", 1}, {"Pena", "Peña", -1},
        {"Zárate", "zarate", 1}, {"abc", "abcd", -1}, {"", "a", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        auto rows = tool.query(
            "SELECT ((?1 > ?2 COLLATE es_ci) - (?1 < ?2 COLLATE es_ci)) || ' ' || (?1 = ?2 COLLATE es_ci)",
            {c.a, c.b});
        ASSERT_EQ(tool.error, "");
        // The sign of the comparison and whether "=" holds.
        const std::string expected = std::to_string(c.expected) + (c.expected == 0 ? " 1" : " 0");
        EXPECT_EQ(rows, std::vector<std::string>{expected});
        EXPECT_EQ(sign(db::compareSpanish(c.a, c.b)), c.expected);
    }
}

TEST_F(SqliteExtension, LoadedItWritesKeysAndOrdersAsTheProgram) {
    ToolConnection tool(file);
    ASSERT_EQ(tool.loadExtension(kExtension), "");

    const std::vector<std::string> names = {"oveja",   "Ñoquis", "zorro", "nadie", "Árbol",
                                            "ómnibus", "ñandú",  "b",     "Nube",  "arbol"};
    for (const std::string& name : names) {
        tool.query("INSERT INTO SEG_USUARIOS (USU_UENUSUARIO, USU_USUARIO, USU_NOMBRE) VALUES (1, ?1, ?1)",
                   {name});
        ASSERT_EQ(tool.error, "") << name;
    }
    // The key is the login name without regard to case, and with regard to accents.
    const std::pair<const char*, bool> newKeys[] = {
        {"NADIE", true}, {"ÑOQUIS", true}, {"ARBOL", true}, {"ñandu", false}};
    for (const auto& [name, taken] : newKeys) {
        SCOPED_TRACE(name);
        tool.query("INSERT INTO SEG_USUARIOS (USU_UENUSUARIO, USU_USUARIO) VALUES (1, ?1)", {name});
        EXPECT_EQ(tool.error, taken ? "UNIQUE constraint failed: SEG_USUARIOS.USU_UENUSUARIO, "
                                      "SEG_USUARIOS.USU_USUARIO"
                                    : "");
        if (!taken) {
            // Takes only the new row: "ñandú" stays for the ordering below.
            tool.query("DELETE FROM SEG_USUARIOS WHERE USU_USUARIO = ?1", {name});
            ASSERT_EQ(tool.error, "");
        }
    }

    EXPECT_EQ(tool.query("SELECT USU_USUARIO FROM SEG_USUARIOS WHERE USU_USUARIO = 'NUBE'"),
              std::vector<std::string>{"Nube"});

    std::vector<std::string> programOrder = names;
    std::sort(programOrder.begin(), programOrder.end(),
              [](const std::string& a, const std::string& b) { return db::compareSpanish(a, b) < 0; });
    const std::vector<std::string> spanishOrder = {"arbol", "Árbol",  "b",       "nadie", "Nube",
                                                   "ñandú", "Ñoquis", "ómnibus", "oveja", "zorro"};
    EXPECT_EQ(programOrder, spanishOrder);
    EXPECT_EQ(tool.query("SELECT USU_NOMBRE FROM SEG_USUARIOS ORDER BY USU_NOMBRE COLLATE es_ci"),
              spanishOrder);
    EXPECT_EQ(tool.query("SELECT USU_USUARIO FROM SEG_USUARIOS ORDER BY USU_USUARIO"), spanishOrder);
}

// The form the README gives: ".load build/bin/orvanel_es_ci", without the file's suffix.
TEST_F(SqliteExtension, TheSqliteShellWritesWithIt) {
    if (!os::EjecutarYCapturar({"sqlite3", "-version"}).resultado.ok()) GTEST_SKIP() << "no sqlite3 shell";
    const std::string load = ".load " + std::filesystem::path(kExtension).replace_extension().string();
    const std::string insert = "INSERT INTO SEG_USUARIOS (USU_UENUSUARIO, USU_USUARIO) VALUES (1, 'PEÑA')";

    EXPECT_FALSE(os::EjecutarYCapturar({"sqlite3", file.string(), insert}).resultado.ok());
    const std::string select = "SELECT USU_USUARIO FROM SEG_USUARIOS WHERE USU_USUARIO = 'peña'";
    auto shell = os::EjecutarYCapturar({"sqlite3", file.string(), load, insert, select});
    EXPECT_TRUE(shell.resultado.ok()) << shell.resultado.error;
    EXPECT_EQ(shell.salida, "PEÑA\n");
}

}  // namespace
