// Internal: the engine constructors behind db::open. Not for use outside src/platform/db.
#pragma once

#include "platform/db/Connection.h"
#include "platform/db/TextTooLong.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace db::detail {

std::unique_ptr<Connection> openSqlite(const ConnectionString& cs);
std::unique_ptr<Connection> openPostgres(const ConnectionString& cs);
void createSqlite(const ConnectionString& cs);
void createPostgres(const ConnectionString& cs);
bool sqliteExists(const ConnectionString& cs);
bool postgresExists(const ConnectionString& cs);

// The width checks of an SQLite connection (see Schema.cpp, SqliteConnection.cpp): the triggers' names
// begin with the first, their refusal's text with the second, followed by "TABLE|COLUMN|width".
inline constexpr std::string_view kWidthTriggerPrefix = "orv_ancho_";
inline constexpr std::string_view kWidthRefusalPrefix = "orv_ancho|";
// A whole-number column's range rides with the widths as a negative width: -32767 for SMALLINT,
// -2147483647 for INTEGER (the highest value; the lowest is one below its negative).
// The width n of a declared VARCHAR(n), CHARACTER VARYING(n), CHAR(n) ...; 0 for any other type.
int declaredWidth(const std::string& type);
// The range of a declared SMALLINT / INTEGER as its negative width; 0 for any other type.
int declaredRange(const std::string& type);
// The refusal an SQLite message of a width (or range) check stands for; false when it is no such message.
bool widthRefusal(std::string_view message, std::string& table, std::string& column, int& width);

// The table a writing statement writes and, for each of its markers in order, the column the marker
// fills by itself ("" for a marker inside an expression or a condition); see WriteTarget.cpp.
struct WriteTarget {
    std::string table;
    std::vector<std::string> markerColumns;
};
WriteTarget writeTarget(std::string_view sql);
// The assignments of an UPDATE whose every value is a single token (a text literal, NULL, a marker, a
// number, a column), in order; nullopt for an UPDATE of any other shape, or any other statement.
struct Assignment {
    std::string column;  // as written, quotes removed
    enum Kind { Text, Null, Marker, Other } kind;
    std::string text;  // a literal's text
};
std::optional<std::vector<Assignment>> plainAssignments(std::string_view sql);

// A text about to be bound: throws InvalidText when it holds a NUL or malformed UTF-8.
void requireBindableText(std::string_view text, std::size_t position);

// The SQLite files found damaged in this run, by canonical path (sqliteKey): nothing more is
// written to them (see CorruptDatabase).
std::string sqliteKey(const std::string& path);
void markCorrupt(const std::string& key);
bool isCorrupt(const std::string& key);

// The handle of an SQLite connection (nullptr for another engine), and its own settings put back (the
// command time-out's progress handler, the memory map) after a caller changed them for a while.
sqlite3* sqliteHandle(Connection& conn);
void restoreSqliteSettings(Connection& conn);

}  // namespace db::detail
