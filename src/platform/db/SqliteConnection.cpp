// The SQLite engine: one file per company, WAL (readers see the last commit, never a save in progress),
// foreign keys on, a busy time-out long enough for another station's save, saves with BEGIN IMMEDIATE.
// A commit is on stable storage when it returns (synchronous=FULL: the WAL is synced at each commit),
// so a voucher number that was given out never comes back after a power cut.
// A damaged file (SQLITE_CORRUPT, SQLITE_NOTADB) is marked for the rest of the run: every connection
// to it refuses writes from then on (CorruptDatabase), so a damaged company is not written further.
#include "platform/db/Collation.h"
#include "platform/db/Engines.h"
#include "platform/db/Functions.h"
#include "platform/os/Text.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <filesystem>
#include <list>
#include <mutex>
#include <optional>
#include <set>
#include <sqlite3.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include <utility>

namespace db::detail {

namespace {

// How long a statement waits for another station's save to let go of the file. A save whose lock waits
// are answered waits the company's lock wait instead (lock_timeout, as on PostgreSQL), then asks.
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
constexpr long long kMmapBytes = 268435456;

struct CorruptFiles {
    std::mutex mutex;
    std::set<std::string> keys;
    std::atomic<bool> any{false};
};

CorruptFiles& corruptFiles() {
    static CorruptFiles files;
    return files;
}

// The failure of an SQLite call as the exception to throw: a damaged file gives CorruptDatabase and is
// marked; anything else a db::Error of its kind. `message` replaces the connection's last message.
std::exception_ptr sqliteFailure(sqlite3* db, int rc, std::string_view context,
                                 const char* message = nullptr) {
    int ext = db ? sqlite3_extended_errcode(db) : rc;
    const char* msg = message ? message : db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    if ((rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB || (ext & 0xff) == SQLITE_CORRUPT ||
        (ext & 0xff) == SQLITE_NOTADB) {
        const char* name = db ? sqlite3_db_filename(db, "main") : nullptr;
        std::string file = name && *name ? name : std::string(context);
        markCorrupt(sqliteKey(file));
        return std::make_exception_ptr(CorruptDatabase::damaged(file, std::string("SQLite: ") + msg, ext));
    }
    ErrorKind kind = ErrorKind::General;
    if (ext == SQLITE_CONSTRAINT_PRIMARYKEY || ext == SQLITE_CONSTRAINT_UNIQUE)
        kind = ErrorKind::UniqueViolation;
    else if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED)
        kind = ErrorKind::Busy;
    else if ((rc & 0xff) == SQLITE_CANTOPEN)
        kind = ErrorKind::NotFound;
    if (ext == SQLITE_CONSTRAINT_TRIGGER) {
        std::string table, column;
        int width = 0;
        if (widthRefusal(msg, table, column, width))
            return width > 0
                       ? std::make_exception_ptr(TextTooLong(table, column, width))
                       : std::make_exception_ptr(IntegerOutOfRange(table, column, -std::int64_t{width}));
    }
    std::string text = std::string("SQLite: ") + msg;
    if ((rc & 0xff) == SQLITE_INTERRUPT) {
        kind = ErrorKind::Busy;
        text += " (command time-out)";
    }
    if (!context.empty()) text += " [" + std::string(context.substr(0, 300)) + "]";
    // Another station's save keeps the file: a lock wait run out, as PostgreSQL's of a row.
    if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED)
        return std::make_exception_ptr(LockTimeout(text, {}, {}, ext));
    // "UNIQUE constraint failed: TABLE.COLUMN, ...": the table of the key.
    if (kind == ErrorKind::UniqueViolation) {
        const std::string_view m = msg;
        const std::size_t desde = m.find(": ");
        const std::size_t punto = desde == std::string_view::npos ? desde : m.find('.', desde);
        std::string tabla;
        if (punto != std::string_view::npos) {
            tabla = std::string(m.substr(desde + 2, punto - desde - 2));
            for (char& c : tabla) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        return std::make_exception_ptr(DuplicateKey(text, std::move(tabla), ext));
    }
    return std::make_exception_ptr(Error(kind, text, ext));
}

// A zero-byte file with nothing in its write-ahead log: no database at all.
bool isEmptyDatabase(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::file_size(path, ec) != 0 || ec) return false;
    std::uintmax_t wal = std::filesystem::file_size(path + "-wal", ec);
    return ec || wal == 0;
}

// Creates the missing folders of `folder`, each 0700.
void createPrivateFolders(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> missing;
    for (std::filesystem::path p = folder; !p.empty() && !std::filesystem::exists(p); p = p.parent_path()) {
        missing.push_back(p);
        if (p == p.parent_path()) break;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it)
        if (::mkdir(it->c_str(), 0700) != 0 && errno != EEXIST)
            throw Error(ErrorKind::NotFound,
                        "cannot create folder " + it->string() + ": " + std::strerror(errno));
}

// Before the engine's first use: no memory statistics (nothing reads them), so that no allocation
// of any statement takes the global mutex that keeps them.
void configureEngine() {
    static const bool configured = [] {
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);  // refused once the engine is running: harmless
        return true;
    }();
    (void)configured;
}

[[noreturn]] void fail(sqlite3* db, int rc, std::string_view context) {
    std::rethrow_exception(sqliteFailure(db, rc, context));
}

// Refuses writing to a file found damaged in this run.
struct WriteGuard {
    std::string file, key;
    void check() const {
        if (corruptFiles().any.load(std::memory_order_acquire) && isCorrupt(key))
            throw CorruptDatabase::damaged(file, "");
    }
};

// unhex(text), built into SQLite from 3.41: binary columns receive their bytes as hexadecimal text,
// the one form a text parameter carries whole on both engines (PostgreSQL: decode(?, 'hex')).
// Null for Null or for text that is not hexadecimal, as the built-in.
void unhex(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    const unsigned char* t = sqlite3_value_text(argv[0]);
    int n = sqlite3_value_bytes(argv[0]);
    auto digit = [](unsigned char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    if (n % 2 != 0) return sqlite3_result_null(ctx);
    std::string bytes(static_cast<size_t>(n / 2), '\0');
    for (int i = 0; i < n; i += 2) {
        int hi = digit(t[i]), lo = digit(t[i + 1]);
        if (hi < 0 || lo < 0) return sqlite3_result_null(ctx);
        bytes[static_cast<size_t>(i / 2)] = static_cast<char>(hi * 16 + lo);
    }
    sqlite3_result_blob64(ctx, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
}

// How a value reaches SQLite, bound to a statement's marker or given as a function's result: integers
// as integers, a whole currency amount as an integer and any other as a double, a date as its ISO text.
// `to` says how each kind goes (returning SQLite's code); `position` names the marker in a refused text
// (0 for a result).
template <class Target>
int giveValue(const Value& v, std::size_t position, Target& to) {
    switch (v.type()) {
        case Type::Null:
            return to.null();
        case Type::Text:
            requireBindableText(v.text(), position);
            return to.text(v.text());
        case Type::Int16:
        case Type::Int32:
        case Type::Byte:
            return to.integer(v.toInt32());
        case Type::Bool:
            return to.integer(v.toBool() ? 1 : 0);
        case Type::Double:
            return to.real(v.toDouble());
        case Type::Currency: {
            const Currency c = v.toCurrency();
            if (c.units % Currency::kScale == 0) return to.integer64(c.units / Currency::kScale);
            return to.real(c.toDouble());
        }
        case Type::Date:
            return to.date(v.toDate());
    }
    return SQLITE_OK;
}

// A function registered with registerFunction (Functions.h), called by SQLite: the arguments read as
// readValue reads a column without a declared type, the result given as bindAll binds a value.
void callScalar(sqlite3_context* ctx, int n, sqlite3_value** argv) {
    const auto& f = *static_cast<const ScalarFunction*>(sqlite3_user_data(ctx));
    try {
        // A few arguments on the stack: the function runs for every row of its statement.
        std::array<Value, 4> few;
        std::vector<Value> many;
        if (n > static_cast<int>(few.size())) many.resize(static_cast<size_t>(n));
        Value* args = many.empty() ? few.data() : many.data();
        for (int i = 0; i < n; ++i) {
            sqlite3_value* a = argv[i];
            switch (sqlite3_value_type(a)) {
                case SQLITE_NULL:
                    break;
                case SQLITE_INTEGER: {
                    const sqlite3_int64 v = sqlite3_value_int64(a);
                    args[i] = v >= INT32_MIN && v <= INT32_MAX ? Value(static_cast<std::int32_t>(v))
                                                               : Value(static_cast<double>(v));
                    break;
                }
                case SQLITE_FLOAT:
                    args[i] = Value(sqlite3_value_double(a));
                    break;
                default: {
                    const char* t = reinterpret_cast<const char*>(sqlite3_value_text(a));
                    args[i] =
                        Value(std::string_view(t ? t : "", static_cast<size_t>(sqlite3_value_bytes(a))));
                }
            }
        }
        const Value r = f.body(args);
        // A result's text and date are copied by SQLite (the value goes when the call returns).
        struct Result {
            sqlite3_context* ctx;
            int null() { return sqlite3_result_null(ctx), SQLITE_OK; }
            int text(std::string_view t) {
                return sqlite3_result_text(ctx, t.data(), static_cast<int>(t.size()), SQLITE_TRANSIENT),
                       SQLITE_OK;
            }
            int integer(int i) { return sqlite3_result_int(ctx, i), SQLITE_OK; }
            int integer64(sqlite3_int64 i) { return sqlite3_result_int64(ctx, i), SQLITE_OK; }
            int real(double d) { return sqlite3_result_double(ctx, d), SQLITE_OK; }
            int date(const DateTime& d) { return text(d.iso()); }
        } to{ctx};
        giveValue(r, 0, to);
    } catch (const std::exception& e) {
        sqlite3_result_error(ctx, e.what(), -1);
    }
}

// The Value kind of a declared column type; Null when the type says nothing (expressions). Read for
// every column of every result: the text is upper-cased once into a buffer on the stack (declared
// types are short; a longer one is looked at in its first 63 characters), then searched.
Type typeOfDecl(const char* decl) {
    if (!decl || !*decl) return Type::Null;
    char upper[64];
    std::size_t n = 0;
    for (; decl[n] && n < sizeof upper - 1; ++n) {
        const char c = decl[n];
        upper[n] = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    const std::string_view d(upper, n);
    auto has = [&](std::string_view w) { return d.find(w) != std::string_view::npos; };
    if (has("BOOL") || d == "BIT") return Type::Bool;
    if (has("TINYINT")) return Type::Byte;
    if (has("SMALLINT")) return Type::Int16;
    if (has("INT")) return Type::Int32;
    if (has("CHAR") || has("TEXT") || has("CLOB") || has("BLOB")) return Type::Text;
    if (has("DATE") || has("TIME")) return Type::Date;
    if (has("MONEY") || has("CURRENCY")) return Type::Currency;
    if (has("NUMERIC") || has("DECIMAL")) {
        const std::size_t comma = d.find(',');
        if (comma != std::string_view::npos)
            return std::atoi(decl + comma + 1) <= 4 ? Type::Currency : Type::Double;
        return Type::Double;
    }
    if (has("REAL") || has("FLOA") || has("DOUB")) return Type::Double;
    return Type::Null;
}

// The ISO texts of a statement's dates, bound where they stand (SQLITE_STATIC) until the statement
// ends: the first ones in room of the run's own, as a save's rows carry a few dates each and most
// statements none; any further in strings of their own, which never move.
class DateTexts {
  public:
    std::string_view keep(const DateTime& d) {
        std::string iso = d.iso();
        if (used_ < short_.size() && iso.size() <= kWidth) {
            char* at = short_[used_++].data();
            std::memcpy(at, iso.data(), iso.size());
            return {at, iso.size()};
        }
        return long_.emplace_back(std::move(iso));
    }

  private:
    static constexpr std::size_t kWidth = 19;  // "yyyy-mm-dd hh:mm:ss"
    std::array<std::array<char, kWidth>, 8> short_;
    std::size_t used_ = 0;
    std::list<std::string> long_;
};

// What the markers of a statement kept by the connection hold since its last run: a save runs one
// insert row after row, and most of a row's values are the last row's (its NULLs, its document's numbers
// and dates), so only a marker whose value changed is bound again. Every text such a statement reads, a
// date's ISO text among them, is one of these slots' (bound where it stands), never the caller's, so the
// statement may keep it from one run to the next. A slot of unknown kind is bound at the next run.
class BoundValues {
  public:
    enum class Kind : std::uint8_t { Unknown, Null, Integer, Real, Text, Date };
    struct Slot {
        Kind kind = Kind::Unknown;
        sqlite3_int64 integer = 0;
        double real = 0;
        DateTime date;
        std::string text;
    };
    // The slots of a statement of `markers` markers; all unknown when their number changes.
    Slot* slots(std::size_t markers) {
        if (slots_.size() != markers) slots_.assign(markers, Slot{});
        return slots_.data();
    }
    // After a failure the statement's bindings are not known: everything is bound again.
    void forget() {
        for (Slot& s : slots_) s.kind = Kind::Unknown;
    }

  private:
    std::vector<Slot> slots_;
};

// The number of markers of `st`, refusing values of another count.
int markersOf(sqlite3_stmt* st, const Params& params) {
    const int expected = sqlite3_bind_parameter_count(st);
    if (expected != static_cast<int>(params.size()))
        throw Error(ErrorKind::BadArgument, "statement has " + std::to_string(expected) + " markers but " +
                                                std::to_string(params.size()) + " values were given [" +
                                                std::string(sqlite3_sql(st)).substr(0, 300) + "]");
    return expected;
}

// Each value given to its marker through `to` (which `to.marker(i)` points at marker i + 1).
template <class Target>
void bindEach(sqlite3* db, sqlite3_stmt* st, const Params& params, int markers, Target& to) {
    for (int i = 0; i < markers; ++i) {
        to.marker(i);
        const int rc = giveValue(params[static_cast<size_t>(i)], static_cast<std::size_t>(i) + 1, to);
        if (rc != SQLITE_OK) fail(db, rc, sqlite3_sql(st));
    }
}

// Every marker bound for this run: the statement reads texts where they stand until it is reset (and
// its bindings cleared); a date's text is kept in `dates`.
void bindAll(sqlite3* db, sqlite3_stmt* st, const Params& params, DateTexts& dates) {
    const int markers = markersOf(st, params);
    struct Marker {
        sqlite3_stmt* st;
        DateTexts& dates;
        int at = 0;
        void marker(int i) { at = i + 1; }
        int null() { return sqlite3_bind_null(st, at); }
        int text(std::string_view t) {
            return sqlite3_bind_text(st, at, t.data(), static_cast<int>(t.size()), SQLITE_STATIC);
        }
        int integer(int i) { return sqlite3_bind_int(st, at, i); }
        int integer64(sqlite3_int64 i) { return sqlite3_bind_int64(st, at, i); }
        int real(double d) { return sqlite3_bind_double(st, at, d); }
        int date(const DateTime& d) { return text(dates.keep(d)); }
    } to{st, dates};
    bindEach(db, st, params, markers, to);
}

// Only the markers whose value is not the one `kept` says they hold are bound (see BoundValues).
void bindChanged(sqlite3* db, sqlite3_stmt* st, const Params& params, BoundValues& kept) {
    const int markers = markersOf(st, params);
    using Kind = BoundValues::Kind;
    struct Marker {
        sqlite3_stmt* st;
        BoundValues::Slot* slots;
        BoundValues::Slot* slot = nullptr;
        int at = 0;
        void marker(int i) {
            at = i + 1;
            slot = &slots[i];
        }
        int null() {
            if (slot->kind == Kind::Null) return SQLITE_OK;
            slot->kind = Kind::Unknown;
            const int rc = sqlite3_bind_null(st, at);
            if (rc == SQLITE_OK) slot->kind = Kind::Null;
            return rc;
        }
        int text(std::string_view t) {
            if (slot->kind == Kind::Text && slot->text == t) return SQLITE_OK;
            slot->kind = Kind::Unknown;
            slot->text.assign(t);
            return bindText(Kind::Text);
        }
        int integer(int i) { return integer64(i); }
        int integer64(sqlite3_int64 i) {
            if (slot->kind == Kind::Integer && slot->integer == i) return SQLITE_OK;
            slot->kind = Kind::Unknown;
            const int rc = sqlite3_bind_int64(st, at, i);
            if (rc == SQLITE_OK) {
                slot->integer = i;
                slot->kind = Kind::Integer;
            }
            return rc;
        }
        int real(double d) {
            if (slot->kind == Kind::Real && std::memcmp(&slot->real, &d, sizeof d) == 0) return SQLITE_OK;
            slot->kind = Kind::Unknown;
            const int rc = sqlite3_bind_double(st, at, d);
            if (rc == SQLITE_OK) {
                slot->real = d;
                slot->kind = Kind::Real;
            }
            return rc;
        }
        // A date as its ISO text, made only when the date changed.
        int date(const DateTime& d) {
            if (slot->kind == Kind::Date && slot->date == d) return SQLITE_OK;
            slot->kind = Kind::Unknown;
            slot->text = d.iso();
            slot->date = d;
            return bindText(Kind::Date);
        }
        int bindText(Kind kind) {
            const int rc = sqlite3_bind_text(st, at, slot->text.data(), static_cast<int>(slot->text.size()),
                                             SQLITE_STATIC);
            if (rc == SQLITE_OK) slot->kind = kind;
            return rc;
        }
    } to{st, kept.slots(static_cast<std::size_t>(markers))};
    bindEach(db, st, params, markers, to);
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
                    // A whole number beyond what an amount holds is given as the number it is, never
                    // as an amount wrapped around.
                    if (i > INT64_MAX / Currency::kScale || i < INT64_MIN / Currency::kScale)
                        return Value(static_cast<double>(i));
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
    // The shape is taken after the first step: a kept statement whose tables another connection has
    // changed is compiled again there, and its "*" then names the columns the tables have now.
    int rc = sqlite3_step(st);
    int n = sqlite3_column_count(st);
    std::vector<Column> cols(static_cast<size_t>(n));
    for (int c = 0; c < n; ++c) {
        cols[static_cast<size_t>(c)].name = sqlite3_column_name(st, c);
        cols[static_cast<size_t>(c)].type = typeOfDecl(sqlite3_column_decltype(st, c));
    }
    std::vector<RecordSet::Row> rows;
    for (; rc == SQLITE_ROW; rc = sqlite3_step(st)) {
        RecordSet::Row row(static_cast<size_t>(n));
        for (int c = 0; c < n; ++c)
            row[static_cast<size_t>(c)] = readValue(st, c, cols[static_cast<size_t>(c)].type);
        rows.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE) fail(db, rc, sqlite3_sql(st));
    for (auto& c : cols)
        if (c.type == Type::Null) c.type = Type::Text;
    return RecordSet(std::move(cols), std::move(rows));
}

// With `kept` the statement keeps its bindings after the run (see BoundValues), and a failure to bind
// forgets them; without it every marker is bound for the run and cleared after it.
std::int64_t run(sqlite3* db, sqlite3_stmt* st, const Params& params, RecordSet* out, CommandClock& clock,
                 const WriteGuard& guard, BoundValues* kept = nullptr) {
    if (!sqlite3_stmt_readonly(st)) guard.check();
    DateTexts dates;
    clock.start();
    struct Reset {
        sqlite3_stmt* s;
        bool clear;
        ~Reset() {
            sqlite3_reset(s);
            if (clear) sqlite3_clear_bindings(s);
        }
    } reset{st, kept == nullptr};
    if (!kept) {
        bindAll(db, st, params, dates);
    } else {
        try {
            bindChanged(db, st, params, *kept);
        } catch (...) {
            kept->forget();
            throw;
        }
    }
    if (out) {
        *out = collect(db, st);
        return 0;
    }
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) fail(db, rc, sqlite3_sql(st));
    return sqlite3_changes64(db);
}

class SqliteStatement : public Statement {
  public:
    SqliteStatement(sqlite3* db, sqlite3_stmt* st, CommandClock& clock, const WriteGuard& guard)
        : db_(db), st_(st), sql_(sqlite3_sql(st)), clock_(clock), guard_(guard) {}
    ~SqliteStatement() override { sqlite3_finalize(st_); }
    std::int64_t execute(const Params& params) override {
        return run(db_, st_, params, nullptr, clock_, guard_);
    }
    RecordSet query(const Params& params) override {
        RecordSet rs;
        run(db_, st_, params, &rs, clock_, guard_);
        return rs;
    }
    const std::string& sql() const override { return sql_; }

  private:
    sqlite3* db_;
    sqlite3_stmt* st_;
    std::string sql_;
    CommandClock& clock_;
    const WriteGuard& guard_;
};

class SqliteConnection;

bool equalsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) ==
                      std::toupper(static_cast<unsigned char>(y));
           });
}

// What an SQLite connection checks the widths of one table with (see SqliteConnection::widthsOf).
struct TableWidths {
    std::string table;                                 // as declared
    std::vector<std::pair<std::string, int>> columns;  // declared name, width (< 0: a range)
};

// A marker of an update checked against its column's range as it is bound (instead of the table's
// triggers): its position among the statement's markers, the table and column, the range (< 0).
struct MarkerCheck {
    std::size_t marker;
    std::string table, column;
    int range;
};

// Whether a field written in bulk to a column of range `rango` (its negative width: -limit) is a number
// beyond it, as the column's integer affinity would store it ("40000", "4e4", "40000.0", " 40000").
// A text that is no number is the column's to take, as the triggers' typeof test leaves it.
bool fueraDeRango(std::string_view f, int rango) {
    const std::int64_t alto = -std::int64_t{rango}, bajo = std::int64_t{rango} - 1;
    // Four digits fit every column: the common case goes no further.
    if (f.size() <= 4 && f.find_first_not_of("-0123456789") == std::string_view::npos) return false;
    std::int64_t n = 0;
    const auto r = std::from_chars(f.data(), f.data() + f.size(), n);
    if (r.ec == std::errc::result_out_of_range) return true;
    if (r.ec == std::errc() && r.ptr == f.data() + f.size()) return n > alto || n < bajo;
    const std::string_view t = os::trimAsciiWhitespace(f);
    if (t.empty() || t.find_first_not_of("+-.0123456789eE") != std::string_view::npos) return false;
    const std::string texto(t);
    char* fin = nullptr;
    const double d = std::strtod(texto.c_str(), &fin);
    if (fin != texto.c_str() + texto.size()) return false;
    return d > static_cast<double>(alto) || d < static_cast<double>(bajo);
}

// Rows written in bulk. The table's width check would run a trigger for every row, which nearly
// doubles a load: while the load runs it is taken out (`drop`) and the widths are checked here, and it
// is put back (`create`) when the load ends, whichever way.
class SqliteBulkWriter : public BulkWriter {
  public:
    SqliteBulkWriter(Connection& conn, sqlite3* db, sqlite3_stmt* st, const TableWidths& widths,
                     const std::vector<std::string>& columns, std::string drop, std::string create,
                     CommandClock& clock, const WriteGuard& guard)
        : conn_(conn),
          db_(db),
          st_(st),
          columns_(columns.size()),
          batchRows_(rowsPerBatch(db, columns.size())),
          batchSql_(batchInsert(sqlite3_sql(st), batchRows_)),
          clock_(clock),
          guard_(guard),
          table_(widths.table),
          create_(std::move(create)) {
        names_ = columns;
        pending_fields_.resize(batchRows_ * columns_);
        arena_.resize(kArenaBytes);
        widths_.assign(columns.size(), 0);
        for (size_t i = 0; i < columns.size(); ++i)
            for (const auto& [name, width] : widths.columns)
                if (equalsNoCase(columns[i], name)) {
                    names_[i] = name;
                    widths_[i] = width;
                }
        try {
            if (!conn_.inTransaction()) {
                conn_.begin(TransactionMode::Save);
                own_ = true;
            }
            if (!drop.empty()) conn_.executeScript(drop);
        } catch (...) {
            // No destructor runs for a writer that was never made: the statement goes here, or
            // the connection could never be closed.
            sqlite3_finalize(st_);
            if (own_) try {
                    conn_.rollback();
                } catch (...) {
                }
            putWidthCheckBack();
            throw;
        }
    }
    ~SqliteBulkWriter() override {
        sqlite3_finalize(st_);
        sqlite3_finalize(batch_);
        if (own_ && !finished_) try {
                conn_.rollback();
            } catch (...) {
            }
        try {
            putWidthCheckBack();
        } catch (...) {
        }
    }
    void addRow(const std::string_view* fields, std::size_t count) override {
        if (count != columns_)
            throw Error(ErrorKind::BadArgument, "bulk row " + std::to_string(rows_ + pending_ + 1) + " has " +
                                                    std::to_string(count) + " fields, " +
                                                    std::to_string(columns_) + " expected");
        guard_.check();
        size_t bytes = 0;
        for (size_t i = 0; i < count; ++i) {
            bytes += fields[i].size();
            if (widths_.size() > i && widths_[i] < 0) {
                if (fueraDeRango(fields[i], widths_[i]))
                    throw IntegerOutOfRange(table_, names_[i], -std::int64_t{widths_[i]});
            } else if (widths_.size() > i && widths_[i] > 0 && fields[i].data()) {
                std::string_view f = fields[i];
                if (f.size() <= static_cast<size_t>(widths_[i]))
                    continue;  // never more characters than bytes
                while (!f.empty() && f.back() == ' ') f.remove_suffix(1);
                if (os::utf8Length(f) > static_cast<size_t>(widths_[i]))
                    throw TextTooLong(table_, names_[i], widths_[i]);
            }
        }
        // The fields are copied: the caller's texts change with its next line.
        if (used_ + bytes > arena_.size()) {
            flush();
            if (bytes > arena_.size()) arena_.resize(bytes * 2);
        }
        std::string_view* row = &pending_fields_[pending_ * columns_];
        for (size_t i = 0; i < count; ++i) {
            const std::string_view& f = fields[i];
            if (f.data() == nullptr) {
                row[i] = {};
                continue;
            }
            char* at = arena_.data() + used_;
            if (!f.empty()) std::memcpy(at, f.data(), f.size());
            row[i] = std::string_view(at, f.size());
            used_ += f.size();
        }
        if (++pending_ == batchRows_) flush();
    }
    std::int64_t finish() override {
        if (!finished_) flush();
        if (own_ && !finished_) conn_.commit();
        putWidthCheckBack();
        finished_ = true;
        return rows_;
    }
    std::int64_t failedRow() const override { return failedRow_; }

  private:
    // The rows held go in: a full batch through the statement of many rows, a shorter one (or a batch
    // the engine refused, to name the row) through the one-row insert.
    void flush() {
        if (pending_ == 0) return;
        clock_.deadline = CommandClock::Clock::time_point::max();  // a load is not one command
        if (pending_ == batchRows_ && batchRows_ > 1) {
            if (!batch_) {
                const char* tail = nullptr;
                int rc = sqlite3_prepare_v3(db_, batchSql_.data(), static_cast<int>(batchSql_.size()),
                                            SQLITE_PREPARE_PERSISTENT, &batch_, &tail);
                if (rc != SQLITE_OK) fail(db_, rc, batchSql_);
            }
            bindRows(batch_, 0, pending_);
            int rc = sqlite3_step(batch_);
            sqlite3_reset(batch_);
            if (rc == SQLITE_DONE) {
                rows_ += static_cast<std::int64_t>(pending_);
                clear();
                return;
            }
            // The statement was undone; if the engine ended the transaction too, no row may go in
            // outside it.
            if (sqlite3_get_autocommit(db_)) {
                failedRow_ = rows_ + 1;
                fail(db_, rc, "bulk row " + std::to_string(rows_ + 1));
            }
        }
        for (size_t k = 0; k < pending_; ++k) {
            bindRows(st_, k, 1);
            int rc = sqlite3_step(st_);
            sqlite3_reset(st_);
            if (rc != SQLITE_DONE) {
                failedRow_ = rows_ + 1;
                clear();
                fail(db_, rc, "bulk row " + std::to_string(failedRow_));
            }
            ++rows_;
        }
        clear();
    }
    void bindRows(sqlite3_stmt* st, size_t first, size_t count) {
        int param = 1;
        for (size_t k = first; k < first + count; ++k)
            for (size_t i = 0; i < columns_; ++i, ++param) {
                const std::string_view& f = pending_fields_[k * columns_ + i];
                if (f.data() == nullptr)
                    sqlite3_bind_null(st, param);
                else
                    sqlite3_bind_text(st, param, f.data(), static_cast<int>(f.size()), SQLITE_STATIC);
            }
    }
    void clear() {
        pending_ = 0;
        used_ = 0;
    }

  private:
    void putWidthCheckBack() {
        if (create_.empty()) return;
        const std::string create = std::move(create_);
        create_.clear();
        conn_.executeScript(create);
    }
    // Rows per statement: one insert of many rows costs the engine's per-statement work once.
    static size_t rowsPerBatch(sqlite3* db, size_t columns) {
        const size_t limit = static_cast<size_t>(sqlite3_limit(db, SQLITE_LIMIT_VARIABLE_NUMBER, -1));
        return columns == 0 ? 1 : std::max<size_t>(1, std::min<size_t>(kBatchRows, limit / columns));
    }
    // "INSERT INTO t (a, b) VALUES (?, ?)" repeated over `rows` rows.
    static std::string batchInsert(const char* single, size_t rows) {
        const std::string sql(single ? single : "");
        const size_t values = sql.rfind(" VALUES ");
        if (values == std::string::npos) return sql;
        const std::string row = sql.substr(values + 8);
        std::string out = sql.substr(0, values + 8);
        out.reserve(out.size() + rows * (row.size() + 2));
        for (size_t k = 0; k < rows; ++k) {
            if (k) out += ", ";
            out += row;
        }
        return out;
    }

    static constexpr size_t kBatchRows = 64;
    static constexpr size_t kArenaBytes = 64 * 1024;
    Connection& conn_;
    sqlite3* db_;
    sqlite3_stmt* st_;
    sqlite3_stmt* batch_ = nullptr;
    size_t columns_;
    size_t batchRows_;
    std::string batchSql_;
    std::vector<std::string_view> pending_fields_;  // batchRows_ x columns_, into arena_
    std::vector<char> arena_;
    size_t pending_ = 0, used_ = 0;
    std::int64_t failedRow_ = 0;
    CommandClock& clock_;
    const WriteGuard& guard_;
    std::string table_, create_;  // the table's declared name; what puts its check back
    std::vector<std::string> names_;
    std::vector<int> widths_;  // of the load's columns, 0 for a column without one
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
        // An empty file where a database was is lost data: SQLite would take it for a new database.
        if (isEmptyDatabase(path)) throw CorruptDatabase::empty(path);
        std::string synchronous = "FULL";
        if (auto sync = cs.get("synchronous")) {
            synchronous = *sync;
            for (char& c : synchronous) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            if (synchronous != "FULL" && synchronous != "NORMAL")
                throw Error(ErrorKind::BadArgument, "synchronous must be full or normal: " + *sync);
        }
        const std::string temporales = tempStore(cs);
        guard_.file = path;
        guard_.key = sqliteKey(path);
        // mode=ro: a database another program keeps, read and never written (nor its journal mode).
        const bool soloLectura = cs.value("mode") == "ro";
        int rc = sqlite3_open_v2(
            path.c_str(), &db_,
            (soloLectura ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX, nullptr);
        if (rc != SQLITE_OK) {
            std::exception_ptr e = sqliteFailure(db_, rc, path);
            sqlite3_close_v2(db_);
            std::rethrow_exception(e);
        }
        sqlite3_extended_result_codes(db_, 1);
        const std::optional<std::string> busy = cs.get("busy_timeout");
        if (busy) busyMs_ = std::atoi(busy->c_str());
        // A text that chose only a busy time-out keeps it for the save's start too.
        lockWaitMs_ = static_cast<int>(cs.seconds("lock_timeout", busy ? -1 : kLockWaitSeconds));
        lockWaitMs_ = lockWaitMs_ < 0 ? busyMs_ : lockWaitMs_ * 1000;
        sqlite3_busy_timeout(db_, busyMs_);
        restoreCommandClock();
        sqlite3_create_collation_v2(db_, kSpanishCollation, SQLITE_UTF8, nullptr, collateSpanish, nullptr);
        if (sqlite3_libversion_number() < 3041000)
            sqlite3_create_function_v2(db_, "unhex", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, unhex,
                                       nullptr, nullptr, nullptr);
        // Memory-mapped reads: counting and paging a browse grid over a large table reads the file
        // through the page cache instead of copying every page (about 20x on a million rows).
        try {
            const std::string lectura =
                "PRAGMA mmap_size=" + std::to_string(kMmapBytes) + "; PRAGMA cache_size=-16384;" + temporales;
            if (soloLectura)
                runScript("PRAGMA query_only=1; " + lectura);
            else
                runScript("PRAGMA journal_mode=WAL; PRAGMA foreign_keys=ON; PRAGMA synchronous=" +
                          synchronous + "; " + lectura);
        } catch (...) {
            sqlite3_close_v2(db_);
            throw;
        }
    }
    // The pragma of the connection string's temp_store, or nothing for the engine's own default (a file).
    static std::string tempStore(const ConnectionString& cs) {
        const auto store = cs.get("temp_store");
        if (!store) return "";
        const std::string value = upper(*store);
        if (value != "MEMORY" && value != "FILE")
            throw Error(ErrorKind::BadArgument, "temp_store must be memory or file: " + *store);
        return " PRAGMA temp_store=" + value + ";";
    }
    sqlite3* handle() const { return db_; }
    void restoreCommandClock() { sqlite3_progress_handler(db_, 10000, onProgress, &clock_); }
    void restoreSettings() {
        restoreCommandClock();
        runScript("PRAGMA mmap_size=" + std::to_string(kMmapBytes));
    }

    ~SqliteConnection() override {
        abandonTransaction();
        for (auto& [sql, st] : cache_) sqlite3_finalize(st.stmt);
        lecturas_.finalize();
        sqlite3_close_v2(db_);
    }

    std::int64_t execute(std::string_view sql, const Params& params = {}) override {
        Cached& c = cached(sql);
        checkMarkers(c.checks, params);
        return run(db_, c.stmt, params, nullptr, clock_, guard_, &c.bound);
    }
    RecordSet query(std::string_view sql, const Params& params = {}) override {
        RecordSet rs;
        Cached& c = cached(sql);
        checkMarkers(c.checks, params);
        run(db_, c.stmt, params, &rs, clock_, guard_, &c.bound);
        return rs;
    }
    std::int64_t forEachRow(std::string_view sql, const Params& params, const RowHandler& handle) override {
        sqlite3_stmt* st = compile(sql);  // its own statement: the handler may run the same text meanwhile
        struct Finalize {
            sqlite3_stmt* s;
            ~Finalize() { sqlite3_finalize(s); }
        } finalize{st};
        if (!sqlite3_stmt_readonly(st)) guard_.check();
        DateTexts dates;
        bindAll(db_, st, params, dates);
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
            row.resize(static_cast<size_t>(n));  // the handler may have taken the last row
            for (int c = 0; c < n; ++c)
                row[static_cast<size_t>(c)] = readValue(st, c, cols[static_cast<size_t>(c)].type);
            handle(cols, row);
            ++count;
        }
        if (rc != SQLITE_DONE) fail(db_, rc, sql);
        return count;
    }
    std::unique_ptr<Statement> prepare(std::string_view sql) override {
        return std::make_unique<SqliteStatement>(db_, compile(sql), clock_, guard_);
    }
    void executeScript(std::string_view sql) override {
        // On a damaged file only what ends a save or reads may run.
        if (!endsOrReads(sql)) guard_.check();
        runScript(sql);
        // A rollback takes back the width checks written inside what it undoes: they come back at once,
        // for the statements kept prepared that run again.
        const std::size_t at = sql.find_first_not_of(" \t\r\n");
        if (at != std::string_view::npos && upper(std::string(sql.substr(at, 8))) == "ROLLBACK")
            for (const std::string& t : checked_) createWidthChecks(t);
    }
    // The command time-out; waiting for another station's save is bounded by busy_timeout instead.
    void setTimeout(std::chrono::seconds seconds) override {
        clock_.limit = seconds.count() == 0 ? std::chrono::seconds(3600) : seconds;
    }
    std::chrono::seconds timeout() const override {
        return std::chrono::duration_cast<std::chrono::seconds>(clock_.limit);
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
        // The width checks are the engine's own (temporary; a database of an earlier version kept them
        // among its triggers until the schema runner dropped them), not the database's triggers.
        RecordSet rs = query("SELECT name FROM sqlite_master WHERE type = 'trigger' ORDER BY name");
        std::vector<std::string> out;
        for (; !rs.eof(); rs.moveNext())
            if (rs.field(0).toText().rfind(kWidthTriggerPrefix, 0) != 0) out.push_back(rs.field(0).toText());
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
        const TableWidths& widths = widthsOf(table);
        std::string drop, create;
        if (checked_.count(upper(std::string(table))) && !widths.columns.empty()) {
            const auto checks = widthChecks(widths);
            drop = "DROP TRIGGER IF EXISTS temp." +
                   quoted(std::string(kWidthTriggerPrefix) + "i_" + widths.table);
            create = checks.first;
        }
        sqlite3_stmt* st = compile(sql, false);
        return std::make_unique<SqliteBulkWriter>(*this, db_, st, widths, columns, drop, create, clock_,
                                                  guard_);
    }

  protected:
    void doBegin(TransactionMode mode) override {
        // A save waits here for another station's; past the company's lock wait (lock_timeout), a save
        // whose lock waits are answered asks whether to wait again, as PostgreSQL asks of a row. Nothing
        // is held yet, so asking keeps nobody waiting. Any other waits the busy time-out. Once begun,
        // the save holds the only write lock and waits for nothing more.
        const bool pregunta = mode == TransactionMode::Save && answersLockWaits();
        // The shorter wait lasts only as long as the BEGIN: not while the question is up.
        struct Espera {
            sqlite3* db;
            int durante, despues;
            Espera(sqlite3* d, int a, int b) : db(d), durante(a), despues(b) {
                if (durante != despues) sqlite3_busy_timeout(db, durante);
            }
            ~Espera() {
                if (durante != despues) sqlite3_busy_timeout(db, despues);
            }
        };
        for (;;) {
            try {
                Espera espera(db_, pregunta ? lockWaitMs_ : busyMs_, busyMs_);
                executeScript(mode == TransactionMode::Save ? "BEGIN IMMEDIATE" : "BEGIN");
                return;
            } catch (const Error& e) {
                if ((e.engineCode() & 0xff) != SQLITE_BUSY || !pregunta || !askAfterLockWait({})) throw;
            }
        }
    }
    void doCommit() override { executeScript("COMMIT"); }
    void doRollback() override {
        if (!sqlite3_get_autocommit(db_)) executeScript("ROLLBACK");
    }

  private:
    struct Cached {
        sqlite3_stmt* stmt;
        std::list<std::string>::iterator age;
        BoundValues bound;
        std::vector<MarkerCheck> checks;  // see cannotBeRefused
    };

    static bool endsOrReads(std::string_view sql) {
        size_t start = sql.find_first_not_of(" \t\r\n");
        std::string head(sql.substr(start == std::string_view::npos ? sql.size() : start, 8));
        for (char& c : head) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return head.rfind("ROLLBACK", 0) == 0 || head.rfind("SELECT", 0) == 0 ||
               (head.rfind("BEGIN", 0) == 0 && sql.find_first_not_of(" \t\r\n;", start + 5) == sql.npos);
    }

    void runScript(std::string_view sql) {
        std::string text(sql);
        char* err = nullptr;
        clock_.start();
        int rc = sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &err);
        if (rc != SQLITE_OK) {
            std::string msg = err ? err : sqlite3_errstr(rc);
            sqlite3_free(err);
            std::rethrow_exception(sqliteFailure(db_, rc, "", msg.c_str()));
        }
    }

    // `checks`: where an update that can be checked by its markers' values is given those checks (see
    // cannotBeRefused); without it such an update gets the table's triggers.
    sqlite3_stmt* compile(std::string_view sql, bool checkWidths = true,
                          std::vector<MarkerCheck>* checks = nullptr) {
        if (checkWidths) ensureWidthChecks(sql, checks);
        sqlite3_stmt* st = nullptr;
        const char* tail = nullptr;
        int rc = sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                                    &st, &tail);
        if (rc != SQLITE_OK) fail(db_, rc, sql);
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
    Cached& cached(std::string_view sql) {
        // A writer's loop runs one long text row after row, and a save's writers a few in turn: the
        // last one and the last few found are compared (by length first) before any hashing of the text.
        if (ultimo_ && ages_.front() == sql) return *ultimo_;
        for (const Recent& r : recent_)
            if (r.entry && r.text->size() == sql.size() &&
                std::memcmp(r.text->data(), sql.data(), sql.size()) == 0)
                return use(*r.entry);
        // Looked up by the text as given: a statement run again copies nothing.
        auto it = cache_.find(sql);
        if (it != cache_.end()) {
            remember(*it);
            return use(it->second);
        }
        std::string key(sql);
        std::vector<MarkerCheck> checks;
        sqlite3_stmt* st = compile(sql, true, &checks);
        if (cache_.size() >= kStatementCache) {
            auto old = cache_.find(ages_.back());
            for (Recent& r : recent_)
                if (r.entry == &old->second) r = Recent{};
            if (ultimo_ == &old->second) ultimo_ = nullptr;
            sqlite3_finalize(old->second.stmt);
            cache_.erase(old);
            ages_.pop_back();
        }
        ages_.push_front(key);
        auto& entry = *cache_.emplace(std::move(key), Cached{st, ages_.begin(), {}, std::move(checks)}).first;
        remember(entry);
        return *(ultimo_ = &entry.second);
    }
    Cached& use(Cached& c) {
        ages_.splice(ages_.begin(), ages_, c.age);
        return *(ultimo_ = &c);
    }
    void remember(std::pair<const std::string, Cached>& entry) {
        recent_[nextRecent_] = Recent{&entry.first, &entry.second};
        nextRecent_ = (nextRecent_ + 1) % recent_.size();
    }

    // ---- widths (see Schema.cpp): the first statement of this connection that writes a table gives
    // the table two temporary triggers (this connection's own, so that no connection reads the checks
    // of every table when it opens) that refuse a text longer than its column, and a number beyond
    // its SMALLINT or INTEGER column, before an insert and before an update that changes it. The
    // widths and ranges are those of ORV_ANCHOS, read again after any change of the schema; excess
    // trailing blanks pass, as PostgreSQL cuts them.
    // An update that gives each column with a width a literal text that fits, or NULL, can never be
    // refused: it makes no triggers, which would cost it more than the update itself (while none are
    // made it runs without them; once they are, SQLite compiles it again with them).
    static std::string quoted(const std::string& name) {
        std::string out = "\"";
        for (char c : name) out += c == '"' ? std::string("\"\"") : std::string(1, c);
        return out + "\"";
    }
    static std::string upper(std::string t) {
        for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return t;
    }
    void loadWidths() {
        const std::int64_t version = scalarOf("PRAGMA main.schema_version", lecturas_.version);
        if (version == widthsVersion_) return;
        widthsVersion_ = version;
        widths_.clear();
        std::vector<std::string> old;
        for (RecordSet rs = queryPlain(
                 "SELECT name FROM sqlite_temp_master WHERE type = 'trigger' AND substr(name, 1, " +
                 std::to_string(kWidthTriggerPrefix.size()) + ") = '" + std::string(kWidthTriggerPrefix) +
                 "'");
             !rs.eof(); rs.moveNext())
            old.push_back(rs.field(0).toText());
        for (const std::string& n : old) runScript("DROP TRIGGER IF EXISTS temp." + quoted(n));
        hasWidths_ =
            !queryPlain("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'ORV_ANCHOS'").eof();
        // The tables this connection writes keep their checks, with the widths read now (statements
        // it keeps prepared are compiled again with them). A literal found to fit may not fit the new
        // widths: those tables get their checks too.
        checked_.insert(unchecked_.begin(), unchecked_.end());
        unchecked_.clear();
        for (const std::string& t : checked_) createWidthChecks(t);
    }
    // The widths of one table (upper case), read once per schema version, in the order of ORV_ANCHOS.
    // A table declared in upper case is found by the key; any other is looked for in every row.
    const TableWidths& tableWidths(const std::string& table) {
        auto it = widths_.find(table);
        if (it != widths_.end()) return it->second;
        TableWidths& t = widths_[table];
        if (!hasWidths_) return t;
        // Only the columns the table still has (one dropped since the widths were written has none).
        readWidths(
            t, table,
            "SELECT ANC_TABLA, ANC_COLUMNA, ANC_ANCHO FROM ORV_ANCHOS a WHERE ANC_TABLA = ? AND EXISTS "
            "(SELECT 1 FROM pragma_table_info(a.ANC_TABLA) p WHERE p.name = a.ANC_COLUMNA COLLATE "
            "NOCASE) ORDER BY rowid",
            lecturas_.widthsByKey);
        if (t.columns.empty())
            readWidths(t, table,
                       "SELECT ANC_TABLA, ANC_COLUMNA, ANC_ANCHO FROM ORV_ANCHOS a WHERE ANC_TABLA = ? "
                       "COLLATE NOCASE AND EXISTS (SELECT 1 FROM pragma_table_info(a.ANC_TABLA) p WHERE "
                       "p.name = a.ANC_COLUMNA COLLATE NOCASE)",
                       lecturas_.widthsNoCase);
        return t;
    }
    void readWidths(TableWidths& t, const std::string& table, const std::string& sql, sqlite3_stmt*& kept) {
        for (RecordSet rs = queryPlain(sql, {Value(table)}, &kept); !rs.eof(); rs.moveNext()) {
            t.table = rs.field(0).toText();
            t.columns.emplace_back(rs.field(1).toText(), rs.field(2).toInt32());
        }
    }
    void createWidthChecks(const std::string& table) {
        const TableWidths& widths = tableWidths(table);
        if (widths.columns.empty()) return;
        const auto checks = widthChecks(widths);
        try {
            runScript(checks.first);
            runScript(checks.second);
        } catch (const Error&) {
            // A table that is gone has nothing to check.
        }
    }
    // An UPDATE whose assignments give each column with a width a literal text that fits, or NULL (a
    // literal has at least as many bytes as characters), and each column with a range one of these or
    // a marker, whose value is then checked as it is bound (`checks`, when given: the marker's position
    // among the statement's, as an UPDATE's assignments come before its other markers). A whole table
    // rewritten so (the work rows marked as replaced, by a branch given as a marker) costs no trigger
    // a row.
    static bool cannotBeRefused(std::string_view sql, const TableWidths& widths,
                                std::vector<MarkerCheck>* checks) {
        const auto assignments = plainAssignments(sql);
        if (!assignments) return false;
        std::vector<MarkerCheck> found;
        std::size_t marker = 0;
        for (const Assignment& a : *assignments) {
            for (const auto& [column, width] : widths.columns) {
                if (!equalsNoCase(a.column, column) || a.kind == Assignment::Null) continue;
                if (width < 0 && a.kind == Assignment::Marker && checks) {
                    found.push_back({marker, widths.table, column, width});
                    continue;
                }
                if (width < 0) return false;  // a range: only a number can be given
                if (a.kind != Assignment::Text) return false;
                std::string_view text = a.text;
                while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
                if (text.size() > static_cast<std::size_t>(width)) return false;
            }
            if (a.kind == Assignment::Marker) ++marker;
        }
        if (checks) *checks = std::move(found);
        return true;
    }
    // The range checks of an update's markers (cannotBeRefused), as the triggers would refuse them: a
    // number, or a text the column's integer affinity would store as one, beyond the column's range.
    static void checkMarkers(const std::vector<MarkerCheck>& checks, const Params& params) {
        for (const MarkerCheck& k : checks) {
            if (k.marker >= params.size()) continue;
            const Value& v = params[k.marker];
            const double alto = -static_cast<double>(k.range), bajo = static_cast<double>(k.range) - 1;
            const bool fuera = v.type() == Type::Text         ? fueraDeRango(v.text(), k.range)
                               : v.isNull() || !v.isNumeric() ? false
                                                              : v.toDouble() > alto || v.toDouble() < bajo;
            if (fuera) throw IntegerOutOfRange(k.table, k.column, -std::int64_t{k.range});
        }
    }
    const TableWidths& widthsOf(std::string_view table) {
        loadWidths();
        return tableWidths(upper(std::string(table)));
    }
    // The statements that create the insert and the update check of a table.
    static std::pair<std::string, std::string> widthChecks(const TableWidths& t) {
        std::string onInsert, onUpdate, columns;
        for (const auto& [column, width] : t.columns) {
            const std::string value = "NEW." + quoted(column), n = std::to_string(width);
            std::string refusal;
            for (char c : std::string(kWidthRefusalPrefix) + t.table + "|" + column + "|" + n)
                refusal += c == '\'' ? std::string("''") : std::string(1, c);
            // length() counts characters, as PostgreSQL does; the trim only runs for a text already too long.
            // A range refuses numbers only (a text is PostgreSQL's own refusal, not a range's); NULL passes.
            const std::string tooLong =
                width < 0
                    ? " WHEN " + value + " NOT BETWEEN " + std::to_string(std::int64_t{width} - 1) + " AND " +
                          std::to_string(-std::int64_t{width}) + " AND typeof(" + value +
                          ") IN ('integer', 'real')"
                    : " WHEN length(" + value + ") > " + n + " AND length(rtrim(" + value + ", ' ')) > " + n;
            const std::string raise = " THEN RAISE(ABORT, '" + refusal + "')";
            onInsert += tooLong + raise;
            onUpdate += tooLong + " AND " + value + " IS NOT OLD." + quoted(column) + raise;
            columns += (columns.empty() ? "" : ", ") + quoted(column);
        }
        const std::string prefix(kWidthTriggerPrefix);
        return {"CREATE TEMP TRIGGER IF NOT EXISTS " + quoted(prefix + "i_" + t.table) +
                    " BEFORE INSERT ON main." + quoted(t.table) + " FOR EACH ROW BEGIN SELECT CASE" +
                    onInsert + " END; END",
                "CREATE TEMP TRIGGER IF NOT EXISTS " + quoted(prefix + "u_" + t.table) +
                    " BEFORE UPDATE OF " + columns + " ON main." + quoted(t.table) +
                    " FOR EACH ROW BEGIN SELECT CASE" + onUpdate + " END; END"};
    }
    void dropChecksOf(std::string_view alter) {
        std::istringstream in{std::string(alter)};
        std::string word, table;
        in >> word >> word >> table;  // ALTER TABLE name
        if (upper(word) != "TABLE" || table.empty()) return;
        if (const std::size_t dot = table.rfind('.'); dot != std::string::npos) table = table.substr(dot + 1);
        if (table.size() > 1 && table.front() == '"') table = table.substr(1, table.size() - 2);
        const std::string name = upper(table);
        if (!checked_.count(name)) return;
        const std::string real = tableWidths(name).table.empty() ? table : tableWidths(name).table;
        struct Guard {
            bool& b;
            ~Guard() { b = false; }
        } guard{inWidths_ = true};
        const std::string prefix(kWidthTriggerPrefix);
        for (const char* kind : {"i_", "u_"})
            runScript("DROP TRIGGER IF EXISTS temp." + quoted(prefix + kind + real));
        checked_.erase(name);
        widths_.erase(name);
    }
    void ensureWidthChecks(std::string_view sql, std::vector<MarkerCheck>* checks = nullptr) {
        if (inWidths_) return;
        std::size_t at = sql.find_first_not_of(" \t\r\n(");
        if (at == std::string_view::npos) return;
        const std::string verb = upper(std::string(sql.substr(at, 7)));
        if (verb.rfind("ALTER", 0) == 0) {
            // A column the checks name could not be dropped or renamed under them: this connection's
            // checks of the table go, and come back with the new columns at its next write.
            dropChecksOf(sql.substr(at));
            return;
        }
        if (verb.rfind("INSERT", 0) != 0 && verb.rfind("UPDATE", 0) != 0 && verb.rfind("REPLACE", 0) != 0)
            return;
        const std::string table = upper(writeTarget(sql.substr(at)).table);
        if (table.empty()) return;
        struct Guard {
            bool& b;
            ~Guard() { b = false; }
        } guard{inWidths_ = true};
        loadWidths();
        if (checked_.count(table)) return;
        if (verb.rfind("UPDATE", 0) == 0 && cannotBeRefused(sql.substr(at), tableWidths(table), checks)) {
            unchecked_.insert(table);
            return;
        }
        checked_.insert(table);
        createWidthChecks(table);
    }
    std::int64_t scalarOf(const std::string& sql, sqlite3_stmt*& kept) {
        RecordSet rs = queryPlain(sql, {}, &kept);
        return rs.eof() ? 0 : rs.field(0).toInt32();
    }
    // A read of the connection's own bookkeeping: compiled apart, never cached. With `kept` (one of
    // lecturas_) it stays prepared there for the next time: the schema's version is read at every write
    // compiled and the widths for every table written (SQLite prepares it again after a change of the
    // schema).
    RecordSet queryPlain(const std::string& sql, const Params& params = {}, sqlite3_stmt** kept = nullptr) {
        if (kept && !*kept) *kept = compile(sql, false);
        sqlite3_stmt* st = kept ? *kept : compile(sql, false);
        struct Finalize {
            sqlite3_stmt* s;
            ~Finalize() { sqlite3_finalize(s); }
        } f{kept ? nullptr : st};
        RecordSet rs;
        run(db_, st, params, &rs, clock_, guard_);
        return rs;
    }
    // The bookkeeping reads kept prepared (see queryPlain), finalized with the connection.
    struct LecturasPropias {
        sqlite3_stmt* version = nullptr;
        sqlite3_stmt* widthsByKey = nullptr;
        sqlite3_stmt* widthsNoCase = nullptr;
        void finalize() {
            for (sqlite3_stmt** st : {&version, &widthsByKey, &widthsNoCase}) {
                sqlite3_finalize(*st);
                *st = nullptr;
            }
        }
    };

    sqlite3* db_ = nullptr;
    int busyMs_ = kDefaultBusyMs;               // a statement's wait for another station's save
    int lockWaitMs_ = kLockWaitSeconds * 1000;  // a save's wait before it asks (doBegin)
    CommandClock clock_;
    WriteGuard guard_;
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view t) const { return std::hash<std::string_view>{}(t); }
    };
    std::unordered_map<std::string, Cached, TextHash, std::equal_to<>> cache_;
    std::list<std::string> ages_;
    Cached* ultimo_ = nullptr;  // the statement of ages_.front()
    // The entries of cache_ found last (their nodes stay where they are until erased).
    struct Recent {
        const std::string* text = nullptr;
        Cached* entry = nullptr;
    };
    std::array<Recent, 8> recent_{};
    std::size_t nextRecent_ = 0;
    std::unordered_map<std::string, TableWidths> widths_;  // the tables read so far, by name in upper case
    std::set<std::string> checked_;                        // tables given their checks, upper case
    std::set<std::string> unchecked_;  // tables updated without them, as cannotBeRefused found
    std::int64_t widthsVersion_ = -1;
    bool hasWidths_ = false, inWidths_ = false;
    LecturasPropias lecturas_;
};

}  // namespace

std::unique_ptr<Connection> openSqlite(const ConnectionString& cs) {
    configureEngine();
    return std::make_unique<SqliteConnection>(cs);
}

sqlite3* sqliteHandle(Connection& conn) {
    auto* c = dynamic_cast<SqliteConnection*>(&conn);
    return c ? c->handle() : nullptr;
}

void restoreSqliteSettings(Connection& conn) {
    if (auto* c = dynamic_cast<SqliteConnection*>(&conn)) c->restoreSettings();
}

bool sqliteExists(const ConnectionString& cs) {
    return std::filesystem::exists(cs.value("path"));
}

void createSqlite(const ConnectionString& cs) {
    configureEngine();
    std::filesystem::path path = cs.value("path");
    if (path.empty()) throw Error(ErrorKind::BadArgument, "SQLite connection string without path");
    if (std::filesystem::exists(path))
        throw Error(ErrorKind::General, "database file already exists: " + path.string());
    // The company's data and the start-up database's passwords are for the owner alone: the folders
    // made for them are 0700 and the file 0600 (SQLite gives its -wal and -shm files the file's mode).
    if (path.has_parent_path()) createPrivateFolders(path.parent_path());
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        throw Error(errno == EEXIST ? ErrorKind::General : ErrorKind::NotFound,
                    "cannot create database file " + path.string() + ": " + std::strerror(errno));
    ::close(fd);
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        std::exception_ptr e = sqliteFailure(db, rc, path.string());
        sqlite3_close_v2(db);
        std::error_code ec;
        std::filesystem::remove(path, ec);  // an empty file left behind would be refused as damaged
        std::rethrow_exception(e);
    }
    sqlite3_close_v2(db);
}

std::string sqliteKey(const std::string& path) {
    std::error_code ec;
    std::filesystem::path key = std::filesystem::weakly_canonical(path, ec);
    if (ec) key = std::filesystem::absolute(path, ec);
    return key.string();
}

void markCorrupt(const std::string& key) {
    CorruptFiles& files = corruptFiles();
    std::lock_guard<std::mutex> lock(files.mutex);
    files.keys.insert(key);
    files.any.store(true, std::memory_order_release);
}

bool isCorrupt(const std::string& key) {
    CorruptFiles& files = corruptFiles();
    if (!files.any.load(std::memory_order_acquire)) return false;
    std::lock_guard<std::mutex> lock(files.mutex);
    return files.keys.count(key) > 0;
}

}  // namespace db::detail

namespace db {

bool registerFunction(Connection& conn, ScalarFunction f) {
    sqlite3* h = detail::sqliteHandle(conn);
    if (!h) return false;
    const std::string name = f.name;
    auto* kept = new ScalarFunction(std::move(f));
    // SQLite deletes `kept` when the connection closes or the name is registered again, and at once
    // when the registration fails.
    const int rc = sqlite3_create_function_v2(
        h, name.c_str(), kept->arguments, SQLITE_UTF8 | SQLITE_DETERMINISTIC, kept, detail::callScalar,
        nullptr, nullptr, [](void* p) { delete static_cast<ScalarFunction*>(p); });
    if (rc != SQLITE_OK) detail::fail(h, rc, "function " + name);
    return true;
}

}  // namespace db
