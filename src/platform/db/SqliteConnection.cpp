// The SQLite engine: one file per company, WAL (readers see the last commit, never a save in progress),
// foreign keys on, a busy time-out long enough for another station's save, saves with BEGIN IMMEDIATE.
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <list>
#include <unordered_map>
#include <utility>

#include "platform/db/Collation.h"
#include "platform/db/Engines.h"

namespace db::detail {

namespace {

constexpr int kDefaultBusyMs = 60000;

// The command time-out: a statement still running at its deadline is interrupted (SQLITE_INTERRUPT).
struct CommandClock {
    using Clock = std::chrono::steady_clock;
    Clock::duration limit = std::chrono::seconds(3600);
    Clock::time_point deadline = Clock::time_point::max();
    void start() { deadline = Clock::now() + limit; }
};

int onProgress(void* clock) {
    auto* c = static_cast<CommandClock*>(clock);
    return CommandClock::Clock::now() > c->deadline ? 1 : 0;
}
constexpr size_t kStatementCache = 128;

Error sqliteError(sqlite3* db, int rc, std::string_view context) {
    int ext = db ? sqlite3_extended_errcode(db) : rc;
    const char* msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    ErrorKind kind = ErrorKind::General;
    if (ext == SQLITE_CONSTRAINT_PRIMARYKEY || ext == SQLITE_CONSTRAINT_UNIQUE)
        kind = ErrorKind::UniqueViolation;
    else if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED)
        kind = ErrorKind::Busy;
    else if ((rc & 0xff) == SQLITE_CANTOPEN)
        kind = ErrorKind::NotFound;
    std::string text = std::string("SQLite: ") + msg;
    if ((rc & 0xff) == SQLITE_INTERRUPT) {
        kind = ErrorKind::Busy;
        text += " (command time-out)";
    }
    if (!context.empty()) text += " [" + std::string(context.substr(0, 300)) + "]";
    return Error(kind, text, ext);
}

std::string upper(const char* s) {
    std::string out = s ? s : "";
    for (auto& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// The Value kind of a declared column type; Null when the type says nothing (expressions).
Type typeOfDecl(const char* decl) {
    std::string d = upper(decl);
    if (d.empty()) return Type::Null;
    auto has = [&](const char* w) { return d.find(w) != std::string::npos; };
    if (has("BOOL") || d == "BIT") return Type::Bool;
    if (has("TINYINT")) return Type::Byte;
    if (has("SMALLINT")) return Type::Int16;
    if (has("INT")) return Type::Int32;
    if (has("CHAR") || has("TEXT") || has("CLOB") || has("BLOB")) return Type::Text;
    if (has("DATE") || has("TIME")) return Type::Date;
    if (has("MONEY") || has("CURRENCY")) return Type::Currency;
    if (has("NUMERIC") || has("DECIMAL")) {
        size_t comma = d.find(',');
        if (comma != std::string::npos)
            return std::atoi(d.c_str() + comma + 1) <= 4 ? Type::Currency : Type::Double;
        return Type::Double;
    }
    if (has("REAL") || has("FLOA") || has("DOUB")) return Type::Double;
    return Type::Null;
}

void bindAll(sqlite3* db, sqlite3_stmt* st, const Params& params, std::vector<std::string>& scratch) {
    int expected = sqlite3_bind_parameter_count(st);
    if (expected != static_cast<int>(params.size()))
        throw Error(ErrorKind::BadArgument, "statement has " + std::to_string(expected) + " markers but " +
                                                std::to_string(params.size()) + " values were given [" +
                                                std::string(sqlite3_sql(st)).substr(0, 300) + "]");
    scratch.clear();
    scratch.reserve(params.size());
    for (int i = 0; i < expected; ++i) {
        const Value& v = params[static_cast<size_t>(i)];
        int rc = SQLITE_OK;
        switch (v.type()) {
            case Type::Null:
                rc = sqlite3_bind_null(st, i + 1);
                break;
            case Type::Text:
                rc = sqlite3_bind_text(st, i + 1, v.text().data(), static_cast<int>(v.text().size()),
                                       SQLITE_STATIC);
                break;
            case Type::Int16:
            case Type::Int32:
            case Type::Byte:
                rc = sqlite3_bind_int(st, i + 1, v.toInt32());
                break;
            case Type::Bool:
                rc = sqlite3_bind_int(st, i + 1, v.toBool() ? 1 : 0);
                break;
            case Type::Double:
                rc = sqlite3_bind_double(st, i + 1, v.toDouble());
                break;
            case Type::Currency: {
                Currency c = v.toCurrency();
                if (c.units % Currency::kScale == 0)
                    rc = sqlite3_bind_int64(st, i + 1, c.units / Currency::kScale);
                else
                    rc = sqlite3_bind_double(st, i + 1, c.toDouble());
                break;
            }
            case Type::Date:
                scratch.push_back(v.toDate().iso());
                rc = sqlite3_bind_text(st, i + 1, scratch.back().data(),
                                       static_cast<int>(scratch.back().size()), SQLITE_STATIC);
                break;
        }
        if (rc != SQLITE_OK) throw sqliteError(db, rc, sqlite3_sql(st));
    }
}

Value readValue(sqlite3_stmt* st, int col, Type& type) {
    int storage = sqlite3_column_type(st, col);
    if (storage == SQLITE_NULL) return Value();
    if (type == Type::Null)
        type = storage == SQLITE_INTEGER ? Type::Int32 : storage == SQLITE_FLOAT ? Type::Double : Type::Text;
    switch (storage) {
        case SQLITE_INTEGER: {
            sqlite3_int64 i = sqlite3_column_int64(st, col);
            bool fits32 = i >= INT32_MIN && i <= INT32_MAX;
            switch (type) {
                case Type::Int16:
                    if (i >= INT16_MIN && i <= INT16_MAX) return Value(static_cast<std::int16_t>(i));
                    return Value(static_cast<std::int32_t>(i));
                case Type::Byte:
                    if (i >= 0 && i <= 255) return Value::byte(static_cast<std::uint8_t>(i));
                    break;
                case Type::Bool:
                    return Value(i != 0);
                case Type::Double:
                    return Value(static_cast<double>(i));
                case Type::Currency:
                    return Value(Currency{static_cast<std::int64_t>(i) * Currency::kScale});
                case Type::Text:
                    return Value(std::to_string(i));
                default:
                    break;
            }
            if (fits32) return Value(static_cast<std::int32_t>(i));
            return Value(static_cast<double>(i));
        }
        case SQLITE_FLOAT: {
            double d = sqlite3_column_double(st, col);
            if (type == Type::Currency) return Value(Currency::fromDouble(d));
            if (type == Type::Text) return Value(formatDouble(d));
            return Value(d);
        }
        default: {
            const char* p = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
            std::string_view s(p ? p : "", static_cast<size_t>(sqlite3_column_bytes(st, col)));
            if (type == Type::Text) return Value(s);
            if (type == Type::Date) {
                if (auto d = DateTime::parse(s)) return Value(*d);
                return Value(s);
            }
            try {
                return Value::fromText(type, s);
            } catch (const ConversionError&) {
                return Value(s);  // SQLite keeps what it was given; show it as text
            }
        }
    }
}

RecordSet collect(sqlite3* db, sqlite3_stmt* st) {
    int n = sqlite3_column_count(st);
    std::vector<Column> cols(static_cast<size_t>(n));
    for (int c = 0; c < n; ++c) {
        cols[static_cast<size_t>(c)].name = sqlite3_column_name(st, c);
        cols[static_cast<size_t>(c)].type = typeOfDecl(sqlite3_column_decltype(st, c));
    }
    std::vector<RecordSet::Row> rows;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        RecordSet::Row row(static_cast<size_t>(n));
        for (int c = 0; c < n; ++c)
            row[static_cast<size_t>(c)] = readValue(st, c, cols[static_cast<size_t>(c)].type);
        rows.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE) throw sqliteError(db, rc, sqlite3_sql(st));
    for (auto& c : cols)
        if (c.type == Type::Null) c.type = Type::Text;
    return RecordSet(std::move(cols), std::move(rows));
}

std::int64_t run(sqlite3* db, sqlite3_stmt* st, const Params& params, RecordSet* out, CommandClock& clock) {
    std::vector<std::string> scratch;
    clock.start();
    struct Reset {
        sqlite3_stmt* s;
        ~Reset() {
            sqlite3_reset(s);
            sqlite3_clear_bindings(s);
        }
    } reset{st};
    bindAll(db, st, params, scratch);
    if (out) {
        *out = collect(db, st);
        return 0;
    }
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) throw sqliteError(db, rc, sqlite3_sql(st));
    return sqlite3_changes64(db);
}

class SqliteStatement : public Statement {
  public:
    SqliteStatement(sqlite3* db, sqlite3_stmt* st, CommandClock& clock)
        : db_(db), st_(st), sql_(sqlite3_sql(st)), clock_(clock) {}
    ~SqliteStatement() override { sqlite3_finalize(st_); }
    std::int64_t execute(const Params& params) override { return run(db_, st_, params, nullptr, clock_); }
    RecordSet query(const Params& params) override {
        RecordSet rs;
        run(db_, st_, params, &rs, clock_);
        return rs;
    }
    const std::string& sql() const override { return sql_; }

  private:
    sqlite3* db_;
    sqlite3_stmt* st_;
    std::string sql_;
    CommandClock& clock_;
};

class SqliteConnection;

class SqliteBulkWriter : public BulkWriter {
  public:
    SqliteBulkWriter(Connection& conn, sqlite3* db, sqlite3_stmt* st, size_t columns, CommandClock& clock)
        : conn_(conn), db_(db), st_(st), columns_(columns), clock_(clock) {
        if (!conn_.inTransaction()) {
            conn_.begin(TransactionMode::Save);
            own_ = true;
        }
    }
    ~SqliteBulkWriter() override {
        sqlite3_finalize(st_);
        if (own_ && !finished_) try {
                conn_.rollback();
            } catch (...) {
            }
    }
    void addRow(const std::string_view* fields, std::size_t count) override {
        if (count != columns_)
            throw Error(ErrorKind::BadArgument, "bulk row " + std::to_string(rows_ + 1) + " has " +
                                                    std::to_string(count) + " fields, " +
                                                    std::to_string(columns_) + " expected");
        for (size_t i = 0; i < count; ++i) {
            const std::string_view& f = fields[i];
            if (f.data() == nullptr)
                sqlite3_bind_null(st_, static_cast<int>(i) + 1);
            else
                sqlite3_bind_text(st_, static_cast<int>(i) + 1, f.data(), static_cast<int>(f.size()),
                                  SQLITE_STATIC);
        }
        clock_.deadline = CommandClock::Clock::time_point::max();  // a load is not one command
        int rc = sqlite3_step(st_);
        sqlite3_reset(st_);
        if (rc != SQLITE_DONE) {
            Error e = sqliteError(db_, rc, "bulk row " + std::to_string(rows_ + 1));
            throw e;
        }
        ++rows_;
    }
    std::int64_t finish() override {
        if (own_ && !finished_) conn_.commit();
        finished_ = true;
        return rows_;
    }

  private:
    Connection& conn_;
    sqlite3* db_;
    sqlite3_stmt* st_;
    size_t columns_;
    CommandClock& clock_;
    std::int64_t rows_ = 0;
    bool own_ = false, finished_ = false;
};

class SqliteConnection : public Connection {
  public:
    explicit SqliteConnection(const ConnectionString& cs) : Connection(cs) {
        std::string path = cs.value("path");
        if (path.empty()) throw Error(ErrorKind::BadArgument, "SQLite connection string without path");
        if (!std::filesystem::exists(path))
            throw Error(ErrorKind::NotFound, "database file not found: " + path);
        int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        if (rc != SQLITE_OK) {
            Error e = sqliteError(db_, rc, path);
            sqlite3_close_v2(db_);
            throw e;
        }
        sqlite3_extended_result_codes(db_, 1);
        int busy = kDefaultBusyMs;
        if (auto b = cs.get("busy_timeout")) busy = std::atoi(b->c_str());
        sqlite3_busy_timeout(db_, busy);
        sqlite3_progress_handler(db_, 10000, onProgress, &clock_);
        sqlite3_create_collation_v2(db_, kSpanishCollation, SQLITE_UTF8, nullptr, collateSpanish, nullptr);
        // A file that is no database fails at its first statement, below: the handle must not
        // outlive the constructor's throw.
        struct CloseOnFailure {
            sqlite3*& db;
            bool opened = false;
            ~CloseOnFailure() {
                if (!opened) sqlite3_close_v2(std::exchange(db, nullptr));
            }
        } guard{db_};
        // Memory-mapped reads: counting and paging a browse grid over a large table reads the file
        // through the page cache instead of copying every page (about 20x on a million rows).
        executeScript(
            "PRAGMA journal_mode=WAL; PRAGMA foreign_keys=ON; PRAGMA synchronous=NORMAL; "
            "PRAGMA mmap_size=268435456; PRAGMA cache_size=-16384;");
        guard.opened = true;
    }
    ~SqliteConnection() override {
        abandonTransaction();
        for (auto& [sql, st] : cache_) sqlite3_finalize(st.stmt);
        sqlite3_close_v2(db_);
    }

    std::int64_t execute(std::string_view sql, const Params& params = {}) override {
        return run(db_, cached(sql), params, nullptr, clock_);
    }
    RecordSet query(std::string_view sql, const Params& params = {}) override {
        RecordSet rs;
        run(db_, cached(sql), params, &rs, clock_);
        return rs;
    }
    std::int64_t forEachRow(std::string_view sql, const Params& params, const RowHandler& handle) override {
        sqlite3_stmt* st = compile(sql);  // its own statement: the handler may run the same text meanwhile
        struct Finalize {
            sqlite3_stmt* s;
            ~Finalize() { sqlite3_finalize(s); }
        } finalize{st};
        std::vector<std::string> scratch;
        bindAll(db_, st, params, scratch);
        clock_.start();
        int n = sqlite3_column_count(st);
        std::vector<Column> cols(static_cast<size_t>(n));
        for (int c = 0; c < n; ++c)
            cols[static_cast<size_t>(c)] =
                Column{sqlite3_column_name(st, c), typeOfDecl(sqlite3_column_decltype(st, c))};
        RecordSet::Row row(static_cast<size_t>(n));
        std::int64_t count = 0;
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            for (int c = 0; c < n; ++c)
                row[static_cast<size_t>(c)] = readValue(st, c, cols[static_cast<size_t>(c)].type);
            handle(cols, row);
            ++count;
        }
        if (rc != SQLITE_DONE) throw sqliteError(db_, rc, sql);
        return count;
    }
    std::unique_ptr<Statement> prepare(std::string_view sql) override {
        return std::make_unique<SqliteStatement>(db_, compile(sql), clock_);
    }
    void executeScript(std::string_view sql) override {
        std::string text(sql);
        char* err = nullptr;
        clock_.start();
        int rc = sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &err);
        if (rc != SQLITE_OK) {
            std::string msg = err ? err : sqlite3_errstr(rc);
            sqlite3_free(err);
            Error base = sqliteError(db_, rc, "");
            throw Error(base.kind(), "SQLite: " + msg, base.engineCode());
        }
    }
    // The command time-out; waiting for another station's save is bounded by busy_timeout instead.
    void setTimeout(std::chrono::seconds seconds) override {
        clock_.limit = seconds.count() == 0 ? std::chrono::seconds(3600) : seconds;
    }
    bool tableExists(std::string_view table) override {
        return !query(
                    "SELECT 1 FROM sqlite_master WHERE type IN ('table','view') AND name = ? COLLATE NOCASE "
                    "UNION ALL SELECT 1 FROM sqlite_temp_master WHERE type IN ('table','view') AND name = ? "
                    "COLLATE NOCASE",
                    {Value(table), Value(table)})
                    .eof();
    }
    bool columnExists(std::string_view table, std::string_view column) override {
        return !query("SELECT 1 FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE",
                      {Value(table), Value(column)})
                    .eof();
    }
    std::vector<std::string> tables() override {
        RecordSet rs = query(
            "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
            "ORDER BY name");
        std::vector<std::string> out;
        for (; !rs.eof(); rs.moveNext()) out.push_back(rs.field(0).toText());
        return out;
    }
    std::vector<std::string> triggers() override {
        RecordSet rs = query("SELECT name FROM sqlite_master WHERE type = 'trigger' ORDER BY name");
        std::vector<std::string> out;
        for (; !rs.eof(); rs.moveNext()) out.push_back(rs.field(0).toText());
        return out;
    }
    std::unique_ptr<BulkWriter> bulkWriter(std::string_view table,
                                           const std::vector<std::string>& columns) override {
        std::string sql = "INSERT INTO " + std::string(table) + " (";
        std::string marks;
        for (size_t i = 0; i < columns.size(); ++i) {
            sql += (i ? ", " : "") + columns[i];
            marks += i ? ", ?" : "?";
        }
        sql += ") VALUES (" + marks + ")";
        sqlite3_stmt* st = compile(sql);
        return std::make_unique<SqliteBulkWriter>(*this, db_, st, columns.size(), clock_);
    }

  protected:
    void doBegin(TransactionMode mode) override {
        executeScript(mode == TransactionMode::Save ? "BEGIN IMMEDIATE" : "BEGIN");
    }
    void doCommit() override { executeScript("COMMIT"); }
    void doRollback() override {
        if (!sqlite3_get_autocommit(db_)) executeScript("ROLLBACK");
    }

  private:
    struct Cached {
        sqlite3_stmt* stmt;
        std::list<std::string>::iterator age;
    };

    sqlite3_stmt* compile(std::string_view sql) {
        sqlite3_stmt* st = nullptr;
        const char* tail = nullptr;
        int rc = sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                                    &st, &tail);
        if (rc != SQLITE_OK) throw sqliteError(db_, rc, sql);
        if (!st) throw Error(ErrorKind::BadArgument, "empty SQL statement");
        std::string_view rest(tail, static_cast<size_t>(sql.data() + sql.size() - tail));
        if (rest.find_first_not_of(" \t\r\n;") != std::string_view::npos) {
            sqlite3_finalize(st);
            throw Error(ErrorKind::BadArgument,
                        "one statement expected, found more [" + std::string(sql.substr(0, 300)) + "]");
        }
        return st;
    }

    // Recently used statements stay prepared: forms run the same reads over and over.
    sqlite3_stmt* cached(std::string_view sql) {
        std::string key(sql);
        auto it = cache_.find(key);
        if (it != cache_.end()) {
            ages_.splice(ages_.begin(), ages_, it->second.age);
            return it->second.stmt;
        }
        sqlite3_stmt* st = compile(sql);
        if (cache_.size() >= kStatementCache) {
            auto old = cache_.find(ages_.back());
            sqlite3_finalize(old->second.stmt);
            cache_.erase(old);
            ages_.pop_back();
        }
        ages_.push_front(key);
        cache_.emplace(std::move(key), Cached{st, ages_.begin()});
        return st;
    }

    sqlite3* db_ = nullptr;
    CommandClock clock_;
    std::unordered_map<std::string, Cached> cache_;
    std::list<std::string> ages_;
};

}  // namespace

std::unique_ptr<Connection> openSqlite(const ConnectionString& cs) {
    return std::make_unique<SqliteConnection>(cs);
}

bool sqliteExists(const ConnectionString& cs) {
    return std::filesystem::exists(cs.value("path"));
}

void createSqlite(const ConnectionString& cs) {
    std::filesystem::path path = cs.value("path");
    if (path.empty()) throw Error(ErrorKind::BadArgument, "SQLite connection string without path");
    if (std::filesystem::exists(path))
        throw Error(ErrorKind::General, "database file already exists: " + path.string());
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        Error e = sqliteError(db, rc, path.string());
        sqlite3_close_v2(db);
        throw e;
    }
    sqlite3_close_v2(db);
}

}  // namespace db::detail
