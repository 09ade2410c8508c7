#include "platform/db/Schema.h"

#include <algorithm>
#include <fstream>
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
    return count;
}

}  // namespace db
