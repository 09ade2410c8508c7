// A company's connection data as one text naming its engine, in the original's "key=value;" form:
//   "engine=sqlite;path=/data/empresa1.db"
//   "engine=postgresql;host=db1;port=5432;dbname=empresa1;user=orv;password={p;w}"
// Keys are case-insensitive; a value holding ";", "{" or "}" or with blanks around it goes in braces,
// where "}}" stands for one "}" (so every value, any password, reads back as it was written). SQLite keys:
// path, busy_timeout (ms, default 60000: how long a statement waits for another station's save), lock_timeout
// (as PostgreSQL's: the seconds a save whose lock waits are answered waits for another station's before it
// asks, default 5, or busy_timeout when only that is given), synchronous (full, the default: a commit is on
// disk when it returns; normal only to measure what that costs), mode (ro: opened read-only, nothing
// written), temp_store (memory: the connection's temporary tables, indexes and sorts stay in memory, for a
// process that fills large work tables; file, the default: past a few megabytes they go to a temporary file).
// PostgreSQL keys: any libpq keyword (host, port, dbname, user, password, sslmode...) plus schema (the
// search_path of every connection), lock_timeout, idle_timeout and keepalive (seconds,
// PostgresConnection.cpp); it ignores temp_store. redacted() is the form for logs.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace db {

enum class Engine { SQLite, PostgreSQL };

// The seconds a save waits for a record or file another station's save holds before the lock box asks
// the user, where the connection text names no lock_timeout: the same on both engines.
inline constexpr long kLockWaitSeconds = 5;

const char* engineName(Engine engine);         // "sqlite", "postgresql"
Engine engineFromName(std::string_view name);  // throws db::Error for an unknown engine

class ConnectionString {
  public:
    ConnectionString() = default;
    // Throws db::Error (BadArgument) without engine or with an unknown one.
    static ConnectionString parse(std::string_view text);
    static ConnectionString sqlite(std::string path);
    // From a libpq conninfo ("host=/tmp/pg port=5432 user=postgres dbname=x").
    static ConnectionString postgresql(std::string_view conninfo);

    Engine engine() const { return engine_; }
    std::optional<std::string> get(std::string_view key) const;
    std::string value(std::string_view key, std::string fallback = {}) const;
    void set(std::string_view key, std::string value);
    // A key of seconds: its value when it is a whole number from `minimum` to a day (86400), else
    // `fallback` (a wait of 0 would be no limit on PostgreSQL, so the waits take at least a second).
    long seconds(std::string_view key, long fallback, long minimum = 1) const;
    const std::map<std::string, std::string>& items() const { return items_; }  // lower-case keys, no engine

    std::string text() const;      // the full text (with password)
    std::string redacted() const;  // password shown as "***"

  private:
    Engine engine_ = Engine::SQLite;
    std::map<std::string, std::string> items_;
};

}  // namespace db
