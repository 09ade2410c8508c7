#include "platform/db/Schema.h"

#include "platform/db/Engines.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace db {

namespace {

const char* kVersionTable =
    "CREATE TABLE IF NOT EXISTS VERSIONESQUEMA (VES_NUMERO INTEGER NOT NULL PRIMARY KEY, "
    "VES_ARCHIVO VARCHAR(100) NOT NULL, VES_FECHA VARCHAR(19) NOT NULL)";

}  // namespace

std::vector<SchemaFile> SchemaRunner::scan(const std::filesystem::path& folder) {
    if (!std::filesystem::is_directory(folder))
        throw Error(ErrorKind::NotFound, "schema folder not found: " + folder.string());
    static const std::regex kName(R"(^(\d{3})_[A-Za-z0-9_]+\.sql$)");
    std::vector<SchemaFile> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        std::smatch m;
        if (!entry.is_regular_file() || !std::regex_match(name, m, kName)) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        files.push_back(SchemaFile{std::stoi(m[1].str()), name, text.str()});
    }
    std::sort(files.begin(), files.end(),
              [](const SchemaFile& a, const SchemaFile& b) { return a.number < b.number; });
    for (size_t i = 1; i < files.size(); ++i)
        if (files[i].number == files[i - 1].number)
            throw Error(ErrorKind::BadArgument, "two schema files share number " +
                                                    std::to_string(files[i].number) + ": " +
                                                    files[i - 1].name + ", " + files[i].name);
    return files;
}

int SchemaRunner::currentVersion(Connection& conn) {
    if (!conn.tableExists("VERSIONESQUEMA")) return 0;
    return conn.scalar("SELECT COALESCE(MAX(VES_NUMERO), 0) FROM VERSIONESQUEMA").toInt32Or(0);
}

namespace {

// Two stations opening one company at the same time must not both apply a file: each file runs
// under the database's write lock (SQLite: BEGIN IMMEDIATE; PostgreSQL: a transaction advisory lock).
// A station waits for another one's upgrade however long it takes, not the few seconds of a save.
void lockSchema(Connection& conn) {
    if (conn.engine() != Engine::PostgreSQL) return;
    conn.executeScript("SET LOCAL lock_timeout = 0");
    conn.query("SELECT pg_advisory_xact_lock(749211003)");
}

}  // namespace

namespace {

// Widths: PostgreSQL refuses a text longer than its VARCHAR(n)/CHAR(n) column, SQLite would keep it
// whole. The runner writes the width of every such column into ORV_ANCHOS (on both engines, so that
// the two hold the same tables), from the declared types and the ones the files give on PostgreSQL
// only, once the pending files are applied and whenever the table is missing; an SQLite connection
// checks what it writes against them (see SqliteConnection.cpp). Schema triggers of earlier
// versions, which every connection had to read when it opened, are dropped.

std::string quoted(const std::string& name) {
    std::string out = "\"";
    for (char c : name) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

void dropWidthChecks(Connection& conn) {
    std::vector<std::string> names;
    for (RecordSet rs =
             conn.query("SELECT name FROM sqlite_master WHERE type = 'trigger' AND substr(name, 1, ?) = ?",
                        {Value(static_cast<std::int32_t>(detail::kWidthTriggerPrefix.size())),
                         Value(std::string(detail::kWidthTriggerPrefix))});
         !rs.eof(); rs.moveNext())
        names.push_back(rs.field(0).toText());
    for (const std::string& n : names) conn.execute("DROP TRIGGER IF EXISTS " + quoted(n));
}

// The types the files give columns on PostgreSQL only ("--@postgresql ALTER TABLE t ALTER COLUMN c
// TYPE VARCHAR(35)": SQLite cannot change a column's type, so its declared one stays the first), by
// "TABLE.COLUMN" in upper case; the checks follow them.
using Retyped = std::map<std::string, std::string>;
Retyped retypedColumns(const std::vector<SchemaFile>& files) {
    static const std::regex kRetype(
        R"(^--@postgresql\s+ALTER\s+TABLE\s+(\w+)\s+ALTER\s+COLUMN\s+(\w+)\s+TYPE\s+([A-Za-z ]+(\(\s*\d+\s*\))?))",
        std::regex::icase);
    auto upper = [](std::string t) {
        for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return t;
    };
    Retyped out;
    for (const SchemaFile& f : files) {
        std::istringstream in(f.sql);
        for (std::string line; std::getline(in, line);) {
            std::smatch m;
            if (std::regex_search(line, m, kRetype))
                out[upper(m[1].str()) + "." + upper(m[2].str())] = m[3].str();
        }
    }
    return out;
}

// Writes ORV_ANCHOS again: table, column (as declared) and width of every column with one.
void writeWidths(Connection& conn, const std::vector<SchemaFile>& files) {
    const bool sqlite = conn.engine() == Engine::SQLite;
    Transaction tx(conn);
    lockSchema(conn);  // two stations opening at once write it one after the other
    if (sqlite) dropWidthChecks(conn);
    conn.execute(
        "CREATE TABLE IF NOT EXISTS ORV_ANCHOS (ANC_TABLA VARCHAR(128) NOT NULL, ANC_COLUMNA VARCHAR(128) "
        "NOT "
        "NULL, ANC_ANCHO INTEGER NOT NULL, PRIMARY KEY (ANC_TABLA, ANC_COLUMNA))");
    conn.execute("DELETE FROM ORV_ANCHOS");
    const Retyped retyped = retypedColumns(files);
    auto alta = conn.prepare("INSERT INTO ORV_ANCHOS (ANC_TABLA, ANC_COLUMNA, ANC_ANCHO) VALUES (?, ?, ?)");
    const char* columnas =
        sqlite
            ? "SELECT m.name, p.name, p.type FROM sqlite_master m, pragma_table_info(m.name) p WHERE m.type "
              "= 'table' AND m.name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY m.name, p.cid"
            : "SELECT upper(table_name), upper(column_name), data_type || '(' || character_maximum_length || "
              "')' FROM information_schema.columns WHERE table_schema = current_schema() AND "
              "character_maximum_length IS NOT NULL ORDER BY table_name, ordinal_position";
    for (RecordSet rs = conn.query(columnas); !rs.eof(); rs.moveNext()) {
        const std::string table = rs.field(0).toText(), column = rs.field(1).toText();
        std::string key = table + "." + column;
        for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        const auto other = retyped.find(key);
        const std::string type = sqlite && other != retyped.end() ? other->second : rs.field(2).toText();
        // SQLite keeps any whole number in any integer column: it gets the ranges PostgreSQL's types have.
        const int width =
            sqlite ? detail::declaredWidth(type) + detail::declaredRange(type) : detail::declaredWidth(type);
        if (width != 0) alta->execute({Value(table), Value(column), Value(width)});
    }
    alta.reset();
    // A change of the schema after the rows tells every connection to read the widths again.
    conn.execute("DROP INDEX IF EXISTS ORV_ANCHOS_ANCHO");
    conn.execute("CREATE INDEX ORV_ANCHOS_ANCHO ON ORV_ANCHOS (ANC_ANCHO)");
    tx.commit();
}

}  // namespace

int detail::declaredRange(const std::string& type) {
    static const std::regex kInteger(R"(^\s*(SMALLINT|INT2|INTEGER|INT|INT4)\b)", std::regex::icase);
    std::smatch m;
    if (!std::regex_search(type, m, kInteger)) return 0;
    const std::string t = m[1].str();
    return t.size() == 8 || (t.size() == 4 && (t[3] == '2')) ? -32767 : -2147483647;
}

int detail::declaredWidth(const std::string& type) {
    static const std::regex kWidth(
        R"(^\s*(N?VARCHAR2?|CHARACTER\s+VARYING|N?CHAR|CHARACTER)\s*\(\s*(\d+)\s*\))", std::regex::icase);
    std::smatch m;
    if (!std::regex_search(type, m, kWidth)) return 0;
    return std::stoi(m[2].str());
}

bool detail::widthRefusal(std::string_view message, std::string& table, std::string& column, int& width) {
    const std::size_t at = message.find(kWidthRefusalPrefix);
    if (at == std::string_view::npos) return false;
    std::string_view rest = message.substr(at + kWidthRefusalPrefix.size());
    const std::size_t a = rest.find('|'), b = a == std::string_view::npos ? a : rest.find('|', a + 1);
    if (b == std::string_view::npos) return false;
    table = std::string(rest.substr(0, a));
    column = std::string(rest.substr(a + 1, b - a - 1));
    width = std::atoi(std::string(rest.substr(b + 1)).c_str());
    return width != 0;
}

int SchemaRunner::apply(Connection& conn, const std::vector<SchemaFile>& files) {
    if (conn.inTransaction())
        throw Error(ErrorKind::General, "the schema is applied outside any transaction");
    {
        Transaction tx(conn);
        lockSchema(conn);
        conn.execute(kVersionTable);
        tx.commit();
    }
    std::set<int> applied;
    for (RecordSet rs = conn.query("SELECT VES_NUMERO FROM VERSIONESQUEMA"); !rs.eof(); rs.moveNext())
        applied.insert(rs.field(0).toInt32());
    const bool pending = std::any_of(files.begin(), files.end(),
                                     [&](const SchemaFile& f) { return !applied.count(f.number); });
    if (!pending) {
        // A file written before the ranges were kept there (ORV_ANCHOS's own ANC_ANCHO is always one)
        // has them written now.
        if (!conn.tableExists("ORV_ANCHOS") ||
            (conn.engine() == Engine::SQLite &&
             conn.query("SELECT 1 FROM ORV_ANCHOS WHERE ANC_ANCHO < 0 LIMIT 1").eof()))
            writeWidths(conn, files);
        return 0;
    }
    int count = 0;
    for (const SchemaFile& file : files) {
        if (applied.count(file.number)) continue;
        Transaction tx(conn);
        lockSchema(conn);
        if (!conn.query("SELECT 1 FROM VERSIONESQUEMA WHERE VES_NUMERO = ?", {Value(file.number)}).eof())
            continue;
        for (const std::string& statement : splitStatements(file.sql, conn.engine())) {
            try {
                conn.execute(statement);
            } catch (const Error& e) {
                throw Error(e.kind(), "schema file " + file.name + ": " + e.what(), e.engineCode());
            }
        }
        conn.execute("INSERT INTO VERSIONESQUEMA (VES_NUMERO, VES_ARCHIVO, VES_FECHA) VALUES (?, ?, ?)",
                     {Value(file.number), Value(file.name), Value(DateTime::now().iso())});
        tx.commit();
        ++count;
    }
    writeWidths(conn, files);
    return count;
}

}  // namespace db
