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
void lockSchema(Connection& conn) {
    if (conn.engine() == Engine::PostgreSQL) conn.query("SELECT pg_advisory_xact_lock(749211003)");
}

}  // namespace

namespace {

// Widths: PostgreSQL refuses a text longer than its VARCHAR(n)/CHAR(n) column, SQLite would keep it
// whole. On SQLite every table with declared widths gets two triggers (before insert, and before an
// update of those columns) that refuse such a text, raised as db::TextTooLong naming the column, so
// that the two engines keep and refuse the same values. They are written from the declared types
// once the pending files are applied (dropped while the files run, so that a rebuilt table gets them
// anew) and whenever the database has none. Excess trailing blanks pass, as PostgreSQL cuts them; an
// update leaves alone a column it does not change (a text stored before the checks existed).

std::string quoted(const std::string& name) {
    std::string out = "\"";
    for (char c : name) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

bool hasWidthChecks(Connection& conn) {
    return !conn.query(
                    "SELECT 1 FROM sqlite_master WHERE type = 'trigger' AND substr(name, 1, ?) = ? LIMIT 1",
                    {Value(static_cast<std::int32_t>(detail::kWidthTriggerPrefix.size())),
                     Value(std::string(detail::kWidthTriggerPrefix))})
                .eof();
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

// The two triggers of one table, or nothing when it declares no width.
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

void createWidthChecks(Connection& conn, const std::string& table, const Retyped& retyped) {
    std::string onInsert, onUpdate, columns;
    for (RecordSet rs = conn.query("SELECT name, type FROM pragma_table_info(?)", {Value(table)}); !rs.eof();
         rs.moveNext()) {
        const std::string column = rs.field(0).toText();
        std::string key = table + "." + column;
        for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        const auto other = retyped.find(key);
        const int width =
            detail::declaredWidth(other == retyped.end() ? rs.field(1).toText() : other->second);
        if (width <= 0) continue;
        const std::string value = "NEW." + quoted(column), n = std::to_string(width);
        std::string refusal;
        for (char c : std::string(detail::kWidthRefusalPrefix) + table + "|" + column + "|" + n)
            refusal += c == '\'' ? std::string("''") : std::string(1, c);
        // length() counts characters, as PostgreSQL does; the trim only runs for a text already too long.
        const std::string tooLong =
            " WHEN length(" + value + ") > " + n + " AND length(rtrim(" + value + ", ' ')) > " + n;
        const std::string raise = " THEN RAISE(ABORT, '" + refusal + "')";
        onInsert += tooLong + raise;
        onUpdate += tooLong + " AND " + value + " IS NOT OLD." + quoted(column) + raise;
        columns += (columns.empty() ? "" : ", ") + quoted(column);
    }
    if (columns.empty()) return;
    const std::string prefix(detail::kWidthTriggerPrefix);
    conn.execute("CREATE TRIGGER " + quoted(prefix + "i_" + table) + " BEFORE INSERT ON " + quoted(table) +
                 " FOR EACH ROW BEGIN SELECT CASE" + onInsert + " END; END");
    conn.execute("CREATE TRIGGER " + quoted(prefix + "u_" + table) + " BEFORE UPDATE OF " + columns + " ON " +
                 quoted(table) + " FOR EACH ROW BEGIN SELECT CASE" + onUpdate + " END; END");
}

// Writes the width checks of every table again.
void writeWidthChecks(Connection& conn, const std::vector<SchemaFile>& files) {
    Transaction tx(conn);
    dropWidthChecks(conn);
    std::vector<std::string> tables;
    for (RecordSet rs = conn.query("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                                   "'sqlite\\_%' ESCAPE '\\'");
         !rs.eof(); rs.moveNext())
        tables.push_back(rs.field(0).toText());
    const Retyped retyped = retypedColumns(files);
    for (const std::string& t : tables) createWidthChecks(conn, t, retyped);
    tx.commit();
}

}  // namespace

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
    return width > 0;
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
    const bool sqlite = conn.engine() == Engine::SQLite;
    const bool pending = std::any_of(files.begin(), files.end(),
                                     [&](const SchemaFile& f) { return !applied.count(f.number); });
    if (sqlite && !pending) {
        if (!hasWidthChecks(conn)) writeWidthChecks(conn, files);
        return 0;
    }
    if (sqlite) {
        Transaction tx(conn);
        dropWidthChecks(conn);
        tx.commit();
    }
    // The checks come back also when a file fails (the files before it stay applied).
    struct Checks {
        Connection& conn;
        const std::vector<SchemaFile>& files;
        bool on;
        ~Checks() {
            if (on) try {
                    writeWidthChecks(conn, files);
                } catch (...) {
                    // Written at the next opening, which finds none.
                }
        }
    } checks{conn, files, sqlite};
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
    checks.on = false;
    if (sqlite) writeWidthChecks(conn, files);
    return count;
}

}  // namespace db
