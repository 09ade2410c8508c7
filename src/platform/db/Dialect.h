// The few places where SQLite and PostgreSQL SQL differ, written once. Everything else is the common
// subset: COALESCE, CAST, ||, LIMIT, AS aliases, DELETE FROM, INSERT ... ON CONFLICT, no hints.
// Temporary tables of the original ("#VTOS") map through tempTableName / mapTempTables.
#pragma once

#include "platform/db/ConnectionString.h"

#include <string>
#include <string_view>
#include <vector>

namespace db {

class Dialect {
  public:
    explicit Dialect(Engine engine) : engine_(engine) {}
    Engine engine() const { return engine_; }

    // The "yyyymmdd" text of a date column (CONVERT(VARCHAR(8), x, 112) of the original).
    std::string yyyymmdd(std::string_view expr) const;
    // Case-insensitive LIKE of expr against one "?" marker (SQLite LIKE; PostgreSQL ILIKE, under the
    // default collation since nondeterministic collations refuse LIKE).
    std::string likeInsensitive(std::string_view expr) const;
    // Empties a table (TRUNCATE on PostgreSQL, DELETE FROM on SQLite).
    std::string truncate(std::string_view table) const;
    // INSERT ... ON CONFLICT (keys) DO UPDATE SET every other column = the new value.
    std::string upsert(std::string_view table, const std::vector<std::string>& columns,
                       const std::vector<std::string>& keys) const;
    // One row, one column: how many columns of the database's tables bear the name given in the one
    // "?" marker, compared without regard to case (the catalogue's count of SYSCOLUMNS rows by name).
    std::string countColumnsNamed() const;
    // Column type of binary data.
    std::string blobType() const { return engine_ == Engine::SQLite ? "BLOB" : "BYTEA"; }

  private:
    Engine engine_;
};

// "#PEND_PC-01_202401" -> "tmp_PEND_PC_01_202401": a plain identifier, one per connection.
std::string tempTableName(std::string_view hashName);
// Rewrites the original's temporary-table SQL: every #name outside quotes becomes tempTableName(#name)
// and "CREATE TABLE #x" becomes "CREATE TEMP TABLE tmp_x".
std::string mapTempTables(std::string_view sql);

// Splits SQL text into statements on ";" outside quotes, comments, $$ bodies and CREATE TRIGGER ...
// END blocks. Lines starting "--@sqlite " or "--@postgresql " are kept (without the prefix) only
// for that engine. Empty statements are dropped.
std::vector<std::string> splitStatements(std::string_view sql, Engine engine);

// Replaces each "?" marker outside quotes and comments by $1, $2, ... (PostgreSQL); returns the count.
std::string numberMarkers(std::string_view sql, int* count = nullptr);

}  // namespace db
