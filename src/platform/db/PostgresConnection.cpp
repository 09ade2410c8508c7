// The PostgreSQL engine (libpq): parameters always bound by the server ($n markers, values apart from
// the SQL text), results read in text form and typed by their column types.
#include "platform/db/Engines.h"
#include "platform/db/PostgresCopy.h"
#include "platform/os/Text.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <libpq-fe.h>
#include <optional>
#include <poll.h>
#include <system_error>
#include <unordered_map>
#include <utility>

namespace db::detail {

namespace {

// Type OIDs of the catalogue (pg_type.dat); stable across server versions.
enum : Oid {
    kBool = 16,
    kBytea = 17,
    kChar = 18,
    kName = 19,
    kInt8 = 20,
    kInt2 = 21,
    kInt4 = 23,
    kText = 25,
    kOid = 26,
    kFloat4 = 700,
    kFloat8 = 701,
    kBpchar = 1042,
    kVarchar = 1043,
    kDate = 1082,
    kTime = 1083,
    kTimestamp = 1114,
    kTimestamptz = 1184,
    kNumeric = 1700,
};

struct Result {
    PGresult* r = nullptr;
    explicit Result(PGresult* p) : r(p) {}
    ~Result() { PQclear(r); }
    Result(const Result&) = delete;
    Result& operator=(const Result&) = delete;
};

Error pgError(PGconn* conn, const PGresult* res, std::string_view sql) {
    const char* state = res ? PQresultErrorField(res, PG_DIAG_SQLSTATE) : nullptr;
    const char* primary = res ? PQresultErrorField(res, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    std::string msg = primary ? primary : PQerrorMessage(conn);
    while (!msg.empty() && (msg.back() == '\n' || msg.back() == ' ')) msg.pop_back();
    std::string st = state ? state : "";
    ErrorKind kind = ErrorKind::General;
    if (st == "23505")
        kind = ErrorKind::UniqueViolation;
    else if (st == "40P01" || st == "55P03" || st == "57014" || st == "40001")
        kind = ErrorKind::Busy;
    else if (st.rfind("08", 0) == 0 || PQstatus(conn) != CONNECTION_OK)
        kind = ErrorKind::Connection;
    std::string text = "PostgreSQL: " + msg;
    if (!st.empty()) text += " (SQLSTATE " + st + ")";
    if (const char* where = res ? PQresultErrorField(res, PG_DIAG_CONTEXT) : nullptr)
        text += " (" + std::string(where) + ")";
    if (!sql.empty()) text += " [" + std::string(sql.substr(0, 300)) + "]";
    return Error(kind, text);
}

// The table and column a bulk load's failure names in its context ("COPY t, line 3, column c: ..."), in
// upper case as the schema writes them (the server folds the names to lower case).
std::optional<std::pair<std::string, std::string>> copyColumn(const PGresult* res) {
    const char* where = PQresultErrorField(res, PG_DIAG_CONTEXT);
    if (!where) return std::nullopt;
    const std::string_view c = where;
    const std::size_t column = c.find(", column ");
    if (c.rfind("COPY ", 0) != 0 || column == std::string_view::npos) return std::nullopt;
    const std::size_t comma = c.find(',');
    const std::size_t end = c.find(':', column);
    return std::pair{
        os::asciiUpper(c.substr(5, comma - 5)),
        os::asciiUpper(c.substr(column + 9, end == std::string_view::npos ? end : end - column - 9))};
}

// PostgreSQL's refusal of a text longer than its column ("value too long for type character
// varying(60)", SQLSTATE 22001) as the refusal SQLite gives (TextTooLong naming the column). The
// server names no column: a bulk load's context does ("COPY t, line 3, column c: ..."); otherwise the
// statement's text tells which column each marker fills, and of the values longer than the width the
// one the refusal is about is the first, in the table's order, longer than its own column (asked on
// the lock connection of `owner`, outside the failed transaction). Nothing for any other error.
std::optional<TextTooLong> tooLong(const PGresult* res, std::string_view sql, const Params& params,
                                   Connection* owner) {
    const char* state = res ? PQresultErrorField(res, PG_DIAG_SQLSTATE) : nullptr;
    if (!state || std::string_view(state) != "22001") return std::nullopt;
    const char* primary = PQresultErrorField(res, PG_DIAG_MESSAGE_PRIMARY);
    const std::string_view msg = primary ? primary : "";
    if (msg.find("too long") == std::string_view::npos) return std::nullopt;
    const std::size_t open = msg.rfind('(');
    const int width =
        open == std::string_view::npos ? 0 : std::atoi(std::string(msg.substr(open + 1)).c_str());
    if (width <= 0) return std::nullopt;
    if (auto copia = copyColumn(res)) return TextTooLong(copia->first, copia->second, width);
    const WriteTarget target = writeTarget(sql);
    auto length = [](const Value& v) {
        if (v.type() != Type::Text) return std::size_t{0};
        std::string_view t = v.text();
        while (!t.empty() && t.back() == ' ') t.remove_suffix(1);  // excess blanks are cut, not refused
        return os::utf8Length(t);
    };
    std::vector<std::pair<std::string, std::size_t>> candidates;  // column, length
    for (std::size_t i = 0; i < params.size() && i < target.markerColumns.size(); ++i)
        if (!target.markerColumns[i].empty() && length(params[i]) > static_cast<std::size_t>(width))
            candidates.emplace_back(target.markerColumns[i], length(params[i]));
    std::string column = candidates.size() == 1 ? candidates[0].first : "";
    if (candidates.size() > 1 && owner) {
        try {
            for (RecordSet rs = owner->lockConnection().query(
                     "SELECT upper(column_name), character_maximum_length FROM information_schema.columns "
                     "WHERE "
                     "table_schema = current_schema() AND upper(table_name) = ? ORDER BY ordinal_position",
                     {Value(target.table)});
                 column.empty() && !rs.eof(); rs.moveNext())
                for (const auto& [name, len] : candidates)
                    if (name == rs.field(0).toText() && !rs.field(1).isNull() &&
                        len > static_cast<std::size_t>(rs.field(1).toInt32()))
                        column = name;
        } catch (const std::exception&) {
            // Named by the width alone.
        }
    }
    return TextTooLong(target.table, column, width);
}

// PostgreSQL's refusal of a whole number beyond its column ("smallint out of range", "value "99999" is
// out of range for type smallint", SQLSTATE 22003) as the range check of SQLite gives it
// (IntegerOutOfRange naming the column): of the markers that fill a column of the written table, the
// one whose value is beyond the type's range (asked of the catalogue, on the lock connection of
// `owner`, when several are). Nothing for any other error, nor for a statement that writes no table,
// nor when no value given is beyond: then the server's own arithmetic ran over (a counter's "+ 1",
// a product), which is no value past a column's limit and goes as the engine's error.
std::optional<IntegerOutOfRange> outOfRange(const PGresult* res, std::string_view sql, const Params& params,
                                            Connection* owner) {
    const char* state = res ? PQresultErrorField(res, PG_DIAG_SQLSTATE) : nullptr;
    if (!state || std::string_view(state) != "22003") return std::nullopt;
    const char* primary = PQresultErrorField(res, PG_DIAG_MESSAGE_PRIMARY);
    const std::string_view msg = primary ? primary : "";
    const bool smallint = msg.find("smallint") != std::string_view::npos;
    if (!smallint && msg.find("integer") == std::string_view::npos) return std::nullopt;
    const std::int64_t limit = smallint ? 32767 : 2147483647;
    if (auto copia = copyColumn(res)) return IntegerOutOfRange(copia->first, copia->second, limit);
    const WriteTarget target = writeTarget(sql);
    if (target.table.empty()) return std::nullopt;
    auto beyond = [limit](const Value& v) {
        try {
            if (v.isNull() || !v.isNumeric()) return false;
            const double d = v.toDouble();
            return d > static_cast<double>(limit) + 0.5 || d < -static_cast<double>(limit) - 1.5;
        } catch (const std::exception&) {
            return false;
        }
    };
    std::vector<std::string> candidates;
    for (std::size_t i = 0; i < params.size() && i < target.markerColumns.size(); ++i)
        if (!target.markerColumns[i].empty() && beyond(params[i]))
            candidates.push_back(target.markerColumns[i]);
    if (candidates.empty()) return std::nullopt;
    std::string column = candidates.size() == 1 ? candidates[0] : "";
    if (candidates.size() > 1 && owner) {
        try {
            for (RecordSet rs = owner->lockConnection().query(
                     "SELECT upper(column_name) FROM information_schema.columns WHERE table_schema = "
                     "current_schema() AND upper(table_name) = ? AND data_type = ? ORDER BY ordinal_position",
                     {Value(target.table), Value(smallint ? "smallint" : "integer")});
                 column.empty() && !rs.eof(); rs.moveNext())
                for (const std::string& name : candidates)
                    if (name == rs.field(0).toText()) column = name;
        } catch (const std::exception&) {
            // Named by the table alone.
        }
    }
    return IntegerOutOfRange(target.table, column, limit);
}

Type typeOfOid(Oid oid, int fmod) {
    switch (oid) {
        case kBool:
            return Type::Bool;
        case kInt2:
            return Type::Int16;
        case kInt4:
        case kInt8:
        case kOid:
            return Type::Int32;
        case kFloat4:
        case kFloat8:
            return Type::Double;
        case kNumeric: {
            if (fmod < 4) return Type::Double;
            int scale = (fmod - 4) & 0xffff;
            return scale <= 4 ? Type::Currency : Type::Double;
        }
        case kDate:
        case kTimestamp:
        case kTimestamptz:
            return Type::Date;
        default:
            return Type::Text;
    }
}

Value readValue(const char* p, int len, Oid oid, Type type) {
    std::string_view s(p, static_cast<size_t>(len));
    switch (type) {
        case Type::Bool:
            return Value(s == "t");
        case Type::Int16: {
            std::int16_t i = 0;
            std::from_chars(s.data(), s.data() + s.size(), i);
            return Value(i);
        }
        case Type::Int32: {
            long long i = 0;
            std::from_chars(s.data(), s.data() + s.size(), i);
            if (i >= INT32_MIN && i <= INT32_MAX) return Value(static_cast<std::int32_t>(i));
            return Value(static_cast<double>(i));
        }
        case Type::Double:
            return Value(std::strtod(std::string(s).c_str(), nullptr));
        case Type::Currency: {
            if (auto c = Currency::parse(s)) return Value(*c);
            return Value(std::strtod(std::string(s).c_str(), nullptr));
        }
        case Type::Date: {
            if (oid == kTimestamptz && s.size() > 19) s = s.substr(0, 19);  // drop the zone offset
            if (auto d = DateTime::parse(s)) return Value(*d);
            return Value(s);
        }
        default:
            return Value(s);
    }
}

RecordSet collect(const PGresult* res) {
    int n = PQnfields(res), rows = PQntuples(res);
    std::vector<Column> cols(static_cast<size_t>(n));
    std::vector<Oid> oids(static_cast<size_t>(n));
    for (int c = 0; c < n; ++c) {
        oids[static_cast<size_t>(c)] = PQftype(res, c);
        cols[static_cast<size_t>(c)] = Column{PQfname(res, c), typeOfOid(PQftype(res, c), PQfmod(res, c))};
    }
    std::vector<RecordSet::Row> out(static_cast<size_t>(rows));
    for (int r = 0; r < rows; ++r) {
        RecordSet::Row& row = out[static_cast<size_t>(r)];
        row.resize(static_cast<size_t>(n));
        for (int c = 0; c < n; ++c) {
            if (PQgetisnull(res, r, c)) continue;
            row[static_cast<size_t>(c)] =
                readValue(PQgetvalue(res, r, c), PQgetlength(res, r, c), oids[static_cast<size_t>(c)],
                          cols[static_cast<size_t>(c)].type);
        }
    }
    return RecordSet(std::move(cols), std::move(out));
}

// Parameters in text form. libpq reads a text parameter up to its first NUL whatever its length, so a
// text with a NUL (or malformed UTF-8, which the server refuses) stops here with InvalidText, as on
// SQLite, and never reaches the server cut short.
struct TextParams {
    std::vector<std::string> storage;
    std::vector<const char*> values;
    explicit TextParams(const Params& params) {
        storage.resize(params.size());
        values.resize(params.size());
        for (size_t i = 0; i < params.size(); ++i) {
            const Value& v = params[i];
            switch (v.type()) {
                case Type::Null:
                    values[i] = nullptr;
                    continue;
                case Type::Bool:
                    storage[i] = v.toBool() ? "1" : "0";
                    break;
                case Type::Currency:
                    storage[i] = v.toCurrency().toString();
                    break;  // "5" fits an integer column too
                case Type::Date:
                    storage[i] = v.toDate().iso();
                    break;
                case Type::Double: {
                    char buf[40];
                    auto r = std::to_chars(buf, buf + sizeof buf, v.toDouble());
                    storage[i].assign(buf, r.ptr);
                    break;
                }
                case Type::Text:
                    requireBindableText(v.text(), i + 1);
                    storage[i] = v.text();
                    break;
                default:
                    storage[i] = v.toText();
                    break;
            }
            values[i] = storage[i].c_str();
        }
    }
};

void noticeIgnored(void*, const char*) {}

std::int64_t affected(const PGresult* res) {
    const char* t = PQcmdTuples(const_cast<PGresult*>(res));
    return (t && *t) ? std::atoll(t) : 0;
}

// ---- lock waits inside a save (Connection::answerLockWaits)

bool startsWithWord(std::string_view t, std::size_t at, std::string_view word) {
    if (t.size() - at < word.size()) return false;
    for (std::size_t k = 0; k < word.size(); ++k)
        if (std::toupper(static_cast<unsigned char>(t[at + k])) != word[k]) return false;
    return t.size() - at == word.size() || !std::isalnum(static_cast<unsigned char>(t[at + word.size()]));
}

// The table a statement that waited was after: the one it writes, else the first one it reads.
std::string lockedTable(std::string_view sql) {
    std::string table = writeTarget(sql).table;
    if (!table.empty()) return table;
    for (std::size_t at = 0; at + 4 <= sql.size(); ++at)
        if ((at == 0 || std::isspace(static_cast<unsigned char>(sql[at - 1]))) &&
            startsWithWord(sql, at, "FROM")) {
            std::size_t b = at + 4;
            while (b < sql.size() && std::isspace(static_cast<unsigned char>(sql[b]))) ++b;
            std::size_t e = b;
            while (e < sql.size() && (std::isalnum(static_cast<unsigned char>(sql[e])) || sql[e] == '_')) ++e;
            return std::string(sql.substr(b, e - b));
        }
    return {};
}

class PgConnection;

class PgStatement : public Statement {
  public:
    PgStatement(PgConnection& owner, PGconn* conn, std::string name, std::string sql, int markers)
        : owner_(owner), conn_(conn), name_(std::move(name)), sql_(std::move(sql)), markers_(markers) {}
    ~PgStatement() override {
        if (PQstatus(conn_) == CONNECTION_OK && PQtransactionStatus(conn_) != PQTRANS_INERROR)
            PQclear(PQexec(conn_, ("DEALLOCATE " + name_).c_str()));
    }
    std::int64_t execute(const Params& params) override {
        Result res(run(params));
        return affected(res.r);
    }
    RecordSet query(const Params& params) override {
        Result res(run(params));
        return collect(res.r);
    }
    const std::string& sql() const override { return sql_; }

  private:
    PGresult* run(const Params& params);
    PgConnection& owner_;
    PGconn* conn_;
    std::string name_, sql_;
    int markers_;
};

std::string escapeCopy(std::string_view f) {
    std::string out;
    out.reserve(f.size() + 4);
    for (char c : f) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
        }
    }
    return out;
}

class PgCopyIn {
  public:
    PgCopyIn(PGconn* conn, const std::string& sql) : conn_(conn), sql_(sql) {
        Result res(PQexec(conn_, sql.c_str()));
        if (PQresultStatus(res.r) != PGRES_COPY_IN) throw pgError(conn_, res.r, sql);
        open_ = true;
    }
    ~PgCopyIn() {
        if (open_) {
            PQputCopyEnd(conn_, "bulk load abandoned");
            while (PGresult* r = PQgetResult(conn_)) PQclear(r);
        }
    }
    void put(const char* data, size_t size) {
        if (PQputCopyData(conn_, data, static_cast<int>(size)) != 1) throw pgError(conn_, nullptr, sql_);
    }
    std::int64_t end() {
        open_ = false;
        if (PQputCopyEnd(conn_, nullptr) != 1) throw pgError(conn_, nullptr, sql_);
        std::int64_t rows = 0;
        std::optional<Error> failure;
        while (PGresult* r = PQgetResult(conn_)) {
            if (PQresultStatus(r) != PGRES_COMMAND_OK && !failure) {
                if (auto t = tooLong(r, sql_, {}, nullptr)) {
                    while (PGresult* rest = PQgetResult(conn_)) PQclear(rest);
                    PQclear(r);
                    throw *t;
                }
                if (auto t = outOfRange(r, sql_, {}, nullptr)) {
                    while (PGresult* rest = PQgetResult(conn_)) PQclear(rest);
                    PQclear(r);
                    throw *t;
                }
                failure = pgError(conn_, r, sql_);
            } else
                rows = affected(r);
            PQclear(r);
        }
        if (failure) throw *failure;
        return rows;
    }

  private:
    PGconn* conn_;
    std::string sql_;
    bool open_ = false;
};

class PgBulkWriter : public BulkWriter {
  public:
    PgBulkWriter(PGconn* conn, const std::string& sql, size_t columns) : copy_(conn, sql), columns_(columns) {
        buffer_.reserve(kChunk + 4096);
    }
    void addRow(const std::string_view* fields, std::size_t count) override {
        if (count != columns_)
            throw Error(ErrorKind::BadArgument, "bulk row " + std::to_string(rows_ + 1) + " has " +
                                                    std::to_string(count) + " fields, " +
                                                    std::to_string(columns_) + " expected");
        for (size_t i = 0; i < count; ++i) {
            if (i) buffer_ += '\t';
            const std::string_view& f = fields[i];
            if (f.data() == nullptr) {
                buffer_ += "\\N";
            } else if (f.find_first_of("\\\t\n\r") == std::string_view::npos) {
                buffer_.append(f);
            } else {
                buffer_ += escapeCopy(f);
            }
        }
        buffer_ += '\n';
        ++rows_;
        if (buffer_.size() >= kChunk) flush();
    }
    std::int64_t finish() override {
        flush();
        return copy_.end();
    }

  private:
    static constexpr size_t kChunk = 1 << 20;
    void flush() {
        if (!buffer_.empty()) copy_.put(buffer_.data(), buffer_.size());
        buffer_.clear();
    }
    PgCopyIn copy_;
    size_t columns_;
    std::string buffer_;
    std::int64_t rows_ = 0;
};

// How long a station waits for another one, in seconds (the connection string's keys of the same name;
// see ConnectionString.h): a lock another session holds (then the statement fails as Busy, which the
// numerators show as the lock box), a transaction left idle (the server ends that session, and its
// locks go with it), and a silent peer (TCP keepalives on both ends: a station without power or
// network is dropped by the server after idle + interval x count seconds).
constexpr long kLockTimeout = kLockWaitSeconds, kIdleTimeout = 300, kKeepalive = 60, kKeepaliveInterval = 10,
               kKeepaliveCount = 6;

bool ownKey(const std::string& k) {
    return k == "schema" || k == "busy_timeout" || k == "synchronous" || k == "temp_store" ||
           k == "lock_timeout" || k == "idle_timeout" || k == "keepalive";
}

PGconn* connect(const ConnectionString& cs, const char* dbnameOverride = nullptr) {
    std::vector<std::string> keys, values;
    for (const auto& [k, v] : cs.items()) {
        if (ownKey(k)) continue;
        if (dbnameOverride && k == "dbname") continue;
        keys.push_back(k == "pwd" ? "password" : k == "database" ? "dbname" : k == "server" ? "host" : k);
        values.push_back(v);
    }
    if (dbnameOverride) {
        keys.emplace_back("dbname");
        values.emplace_back(dbnameOverride);
    }
    keys.emplace_back("client_encoding");
    values.emplace_back("UTF8");
    // The client's side of the keepalives: a server that went silent is noticed as well.
    const long keepalive = cs.seconds("keepalive", kKeepalive, 0);
    if (keepalive > 0 && !cs.get("keepalives")) {
        for (const auto& [k, v] :
             std::initializer_list<std::pair<const char*, long>>{{"keepalives", 1},
                                                                 {"keepalives_idle", keepalive},
                                                                 {"keepalives_interval", kKeepaliveInterval},
                                                                 {"keepalives_count", kKeepaliveCount}}) {
            keys.emplace_back(k);
            values.emplace_back(std::to_string(v));
        }
    }
    std::vector<const char*> kp, vp;
    for (size_t i = 0; i < keys.size(); ++i) {
        kp.push_back(keys[i].c_str());
        vp.push_back(values[i].c_str());
    }
    kp.push_back(nullptr);
    vp.push_back(nullptr);
    PGconn* conn = PQconnectdbParams(kp.data(), vp.data(), 0);
    if (!conn || PQstatus(conn) != CONNECTION_OK) {
        std::string msg = conn ? PQerrorMessage(conn) : "out of memory";
        while (!msg.empty() && (msg.back() == '\n' || msg.back() == ' ')) msg.pop_back();
        if (conn) PQfinish(conn);
        throw Error(ErrorKind::Connection, "PostgreSQL: cannot connect (" + cs.redacted() + "): " + msg);
    }
    PQsetNoticeProcessor(conn, noticeIgnored, nullptr);
    return conn;
}

std::string quoteIdent(PGconn* conn, std::string_view ident) {
    char* q = PQescapeIdentifier(conn, ident.data(), ident.size());
    if (!q) throw Error(ErrorKind::BadArgument, "invalid identifier");
    std::string out(q);
    PQfreemem(q);
    return out;
}

class PgConnection : public Connection {
  public:
    explicit PgConnection(const ConnectionString& cs) : Connection(cs), conn_(connect(cs)) {
        if (auto schema = cs.get("schema"); schema && !schema->empty())
            executeScript("SET search_path TO " + quoteIdent(conn_, *schema));
        setTimeout(std::chrono::seconds(0));
        setWaits(cs);
    }
    ~PgConnection() override {
        abandonTransaction();
        PQfinish(conn_);
    }

    std::int64_t execute(std::string_view sql, const Params& params = {}) override {
        Result res(run(sql, params));
        return affected(res.r);
    }
    RecordSet query(std::string_view sql, const Params& params = {}) override {
        Result res(run(sql, params));
        return collect(res.r);
    }
    std::int64_t forEachRow(std::string_view sql, const Params& params, const RowHandler& handle) override {
        int markers = 0;
        std::string text = numberMarkers(sql, &markers);
        if (markers != static_cast<int>(params.size()))
            throw Error(ErrorKind::BadArgument, "statement has " + std::to_string(markers) + " markers but " +
                                                    std::to_string(params.size()) + " values were given [" +
                                                    std::string(sql.substr(0, 300)) + "]");
        TextParams tp(params);
        if (!PQsendQueryParams(conn_, text.c_str(), static_cast<int>(params.size()), nullptr,
                               tp.values.data(), nullptr, nullptr, 0) ||
            !PQsetSingleRowMode(conn_))
            throw pgError(conn_, nullptr, sql);
        std::vector<Column> cols;
        std::vector<Oid> oids;
        RecordSet::Row row;
        std::int64_t count = 0;
        std::optional<Error> failure;
        while (PGresult* r = PQgetResult(conn_)) {
            Result res(r);
            ExecStatusType st = PQresultStatus(r);
            if (st == PGRES_SINGLE_TUPLE && !failure) {
                if (cols.empty()) {
                    int n = PQnfields(r);
                    for (int c = 0; c < n; ++c) {
                        oids.push_back(PQftype(r, c));
                        cols.push_back(Column{PQfname(r, c), typeOfOid(PQftype(r, c), PQfmod(r, c))});
                    }
                }
                row.resize(cols.size());  // the handler may have taken the last row
                for (size_t c = 0; c < cols.size(); ++c) {
                    int ci = static_cast<int>(c);
                    row[c] = PQgetisnull(r, 0, ci) ? Value()
                                                   : readValue(PQgetvalue(r, 0, ci), PQgetlength(r, 0, ci),
                                                               oids[c], cols[c].type);
                }
                try {
                    handle(cols, row);
                } catch (const std::exception& e) {
                    // Drain the remaining rows so that the connection stays usable, then report.
                    failure = Error(ErrorKind::General, e.what());
                }
                ++count;
            } else if (st != PGRES_TUPLES_OK && st != PGRES_SINGLE_TUPLE && !failure) {
                failure = pgError(conn_, r, sql);
            }
        }
        if (failure) throw *failure;
        return count;
    }
    std::unique_ptr<Statement> prepare(std::string_view sql) override {
        int markers = 0;
        std::string text = numberMarkers(sql, &markers);
        std::string name = "orv_s" + std::to_string(++statements_);
        Result res(PQprepare(conn_, name.c_str(), text.c_str(), 0, nullptr));
        if (PQresultStatus(res.r) != PGRES_COMMAND_OK) throw pgError(conn_, res.r, sql);
        return std::make_unique<PgStatement>(*this, conn_, name, std::string(sql), markers);
    }
    void executeScript(std::string_view sql) override {
        std::string text(sql);
        Result res(PQexec(conn_, text.c_str()));
        ExecStatusType s = PQresultStatus(res.r);
        if (s != PGRES_COMMAND_OK && s != PGRES_TUPLES_OK && s != PGRES_EMPTY_QUERY)
            throw pgError(conn_, res.r, sql);
    }
    void setTimeout(std::chrono::seconds seconds) override {
        long long s = seconds.count() == 0 ? 3600 : seconds.count();
        executeScript("SET statement_timeout = " + std::to_string(s * 1000));
        timeout_ = std::chrono::seconds(s);
    }
    std::chrono::seconds timeout() const override { return timeout_; }
    bool tableExists(std::string_view table) override {
        return !query(
                    "SELECT 1 FROM pg_catalog.pg_class c WHERE c.relkind IN ('r','v','p','m','f') "
                    "AND lower(c.relname) = lower(?) AND pg_catalog.pg_table_is_visible(c.oid)",
                    {Value(table)})
                    .eof();
    }
    bool columnExists(std::string_view table, std::string_view column) override {
        return !query(
                    "SELECT 1 FROM pg_catalog.pg_attribute a JOIN pg_catalog.pg_class c ON c.oid = "
                    "a.attrelid "
                    "WHERE lower(c.relname) = lower(?) AND pg_catalog.pg_table_is_visible(c.oid) "
                    "AND lower(a.attname) = lower(?) AND a.attnum > 0 AND NOT a.attisdropped",
                    {Value(table), Value(column)})
                    .eof();
    }
    std::vector<std::string> tables() override {
        RecordSet rs = query(
            "SELECT c.relname FROM pg_catalog.pg_class c JOIN pg_catalog.pg_namespace n "
            "ON n.oid = c.relnamespace WHERE c.relkind IN ('r','p') AND n.nspname = current_schema() "
            "ORDER BY 1");
        std::vector<std::string> out;
        for (; !rs.eof(); rs.moveNext()) out.push_back(rs.field(0).toText());
        return out;
    }
    std::vector<std::string> triggers() override {
        RecordSet rs = query(
            "SELECT t.tgname FROM pg_catalog.pg_trigger t JOIN pg_catalog.pg_class c ON c.oid = t.tgrelid "
            "JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace "
            "WHERE NOT t.tgisinternal AND n.nspname = current_schema() ORDER BY 1");
        std::vector<std::string> out;
        for (; !rs.eof(); rs.moveNext()) out.push_back(rs.field(0).toText());
        return out;
    }
    std::unique_ptr<BulkWriter> bulkWriter(std::string_view table,
                                           const std::vector<std::string>& columns) override {
        std::string sql = "COPY " + std::string(table) + " (";
        for (size_t i = 0; i < columns.size(); ++i) sql += (i ? ", " : "") + columns[i];
        sql += ") FROM STDIN";
        return std::make_unique<PgBulkWriter>(conn_, sql, columns.size());
    }

    std::int64_t copyIn(const std::string& sql, const std::function<bool(std::string&)>& next) {
        PgCopyIn copy(conn_, sql);
        std::string chunk;
        while (next(chunk)) {
            if (!chunk.empty()) copy.put(chunk.data(), chunk.size());
            chunk.clear();
        }
        return copy.end();
    }

    // A statement of this connection, sent by `send`: its result, or its failure thrown as the refusal
    // it stands for. Inside a save whose lock waits are answered (see doBegin) its wait is watched.
    // `send` is taken as it is (no std::function): every statement comes this way.
    template <class Send>
    PGresult* perform(std::string_view sql, const Params& params, const Send& send) {
        PGresult* r = nullptr;
        if (send()) r = esperasVigiladas_ && inTransaction() ? watched(sql) : lastResult();
        const ExecStatusType s = PQresultStatus(r);
        if (r && (s == PGRES_COMMAND_OK || s == PGRES_TUPLES_OK)) return r;
        Result failed(r);
        if (auto t = tooLong(r, sql, params, this)) throw *t;
        if (auto t = outOfRange(r, sql, params, this)) throw *t;
        if (const char* state = PQresultErrorField(r, PG_DIAG_SQLSTATE);
            state && std::string_view(state) == "55P03")
            throw LockTimeout(pgError(conn_, r, sql).what(), lockedTable(sql), {});
        Error e = pgError(conn_, r, sql);
        if (e.isUniqueViolation()) {
            const char* tabla = PQresultErrorField(r, PG_DIAG_TABLE_NAME);
            throw DuplicateKey(e.what(), tabla ? os::asciiUpper(tabla) : std::string());
        }
        throw e;
    }

  protected:
    // A save whose lock waits are answered waits for a lock without the server's limit, in the same
    // round trip as its BEGIN: the client watches each statement's wait instead (watched), so that the
    // lock box can come up while the statement goes on waiting.
    void doBegin(TransactionMode mode) override {
        const bool vigiladas = mode == TransactionMode::Save && answersLockWaits();
        executeScript(mode == TransactionMode::Save
                          ? (vigiladas ? "BEGIN; SET LOCAL lock_timeout = 0" : "BEGIN")
                          : "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY");
        esperasVigiladas_ = vigiladas;
    }
    void doCommit() override {
        esperasVigiladas_ = false;
        Result res(PQexec(conn_, "COMMIT"));
        if (PQresultStatus(res.r) != PGRES_COMMAND_OK) throw pgError(conn_, res.r, "COMMIT");
        // COMMIT of a transaction an earlier error aborted answers ROLLBACK: never report it as saved.
        if (std::strcmp(PQcmdStatus(res.r), "ROLLBACK") == 0)
            throw Error(ErrorKind::General,
                        "PostgreSQL: the transaction was rolled back by an earlier error");
    }
    void doRollback() override {
        esperasVigiladas_ = false;
        if (PQtransactionStatus(conn_) != PQTRANS_IDLE) executeScript("ROLLBACK");
    }

  private:
    // The server's side of the waits (see kLockTimeout); the values are whole numbers checked by
    // ConnectionString::seconds, never text of the connection string.
    void setWaits(const ConnectionString& cs) {
        const long keepalive = cs.seconds("keepalive", kKeepalive, 0);
        lockMs_ = cs.seconds("lock_timeout", kLockTimeout) * 1000LL;
        std::string sql = "SET lock_timeout = " + std::to_string(lockMs_) +
                          "; SET idle_in_transaction_session_timeout = " +
                          std::to_string(cs.seconds("idle_timeout", kIdleTimeout) * 1000);
        if (keepalive > 0)
            sql += "; SET tcp_keepalives_idle = " + std::to_string(keepalive) +
                   "; SET tcp_keepalives_interval = " + std::to_string(kKeepaliveInterval) +
                   "; SET tcp_keepalives_count = " + std::to_string(kKeepaliveCount);
        executeScript(sql);
    }
    PGresult* run(std::string_view sql, const Params& params) {
        int markers = 0;
        std::string text = numberMarkers(sql, &markers);
        if (markers != static_cast<int>(params.size()))
            throw Error(ErrorKind::BadArgument, "statement has " + std::to_string(markers) + " markers but " +
                                                    std::to_string(params.size()) + " values were given [" +
                                                    std::string(sql.substr(0, 300)) + "]");
        TextParams tp(params);
        const std::string* preparada = params.empty() ? nullptr : escrituraPreparada(text, sql);
        const int n = static_cast<int>(params.size());
        return perform(sql, params, [&] {
            return preparada ? PQsendQueryPrepared(conn_, preparada->c_str(), n, tp.values.data(), nullptr,
                                                   nullptr, 0)
                             : PQsendQueryParams(conn_, text.c_str(), n, nullptr, tp.values.data(), nullptr,
                                                 nullptr, 0);
        });
    }

    // The last result of the statement just sent (nullptr when none came).
    PGresult* lastResult() {
        PGresult* r = nullptr;
        while (PGresult* next = PQgetResult(conn_)) {
            PQclear(r);
            r = next;
        }
        return r;
    }

    // The result of the statement just sent in a save whose lock waits are answered (nullptr when
    // none came). While it runs past the company's lock wait the lock connection asks the server whether
    // it is waiting for a lock another session holds; if so the save's handler is asked, with the
    // statement still waiting: "Reintentar" goes on waiting (another lock wait, then the question
    // again), and a lock given meanwhile lets it finish as if it had never been asked about;
    // "Cancelar" cancels it, and it fails as a lock time-out does. A statement under the caller's own
    // savepoint is cancelled at once (its caller answers, as the numerators do). A statement that is
    // only slow is left to run. While the box is up the save is not idle (its statement runs), so the
    // server's idle limit does not end it: the user who comes back to the box and retries finds the
    // save as he left it, as long as a statement may run (the command time-out, an hour); the other
    // stations meeting its rows get their own lock box meanwhile.
    PGresult* watched(std::string_view sql) {
        using Clock = std::chrono::steady_clock;
        auto deadline = Clock::now() + std::chrono::milliseconds(lockMs_);
        bool cancelled = false, givenUp = false;
        std::string holder;
        while (PQisBusy(conn_)) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            pollfd p{PQsocket(conn_), POLLIN, 0};
            const int n = left.count() > 0 ? ::poll(&p, 1, static_cast<int>(left.count())) : 0;
            if (n < 0 && errno != EINTR) break;
            if (n != 0) {
                if (n > 0 && !PQconsumeInput(conn_)) break;
                continue;
            }
            std::optional<std::string> blocker = cancelled ? std::nullopt : lockHolder();
            if (!blocker) {
                deadline = Clock::now() + std::chrono::seconds(1);
                continue;
            }
            holder = *blocker;
            if (answersLockWaits()) {
                if (askAfterLockWait({lockedTable(sql), holder})) {
                    deadline = Clock::now() + std::chrono::milliseconds(lockMs_);
                    continue;
                }
                givenUp = true;
            }
            cancel();
            cancelled = true;
            deadline = Clock::now() + std::chrono::seconds(1);
        }
        PGresult* r = lastResult();
        // Given up on by the user, it fails even when the lock came as he answered (the save is doomed).
        const char* state = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
        if (givenUp || (cancelled && state && std::string_view(state) == "57014")) {
            PQclear(r);
            throw LockTimeout("PostgreSQL: canceling statement due to lock timeout (SQLSTATE 55P03) [" +
                                  std::string(sql.substr(0, 300)) + "]",
                              lockedTable(sql), holder);
        }
        return r;
    }
    // Whether this connection's statement is waiting for a lock, and then the client name of the
    // session holding it ("" when it gave none), asked on the lock connection; nothing when it is not
    // waiting for a lock.
    std::optional<std::string> lockHolder() {
        try {
            RecordSet rs = lockConnection().query(
                "SELECT COALESCE((SELECT b.application_name FROM pg_stat_activity b WHERE b.pid = "
                "ANY(pg_blocking_pids(a.pid)) ORDER BY b.pid LIMIT 1), '') FROM pg_stat_activity a WHERE "
                "a.pid = ? AND a.wait_event_type = 'Lock'",
                {Value(static_cast<std::int32_t>(PQbackendPID(conn_)))});
            if (rs.eof()) return std::nullopt;
            return decodeClientName(rs.field(0).toText());
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    void cancel() {
        if (PGcancel* c = PQgetCancel(conn_)) {
            char error[256];
            PQcancel(c, error, sizeof error);
            PQfreeCancel(c);
        }
    }

    // An insert a save sends again and again (one per line, the record engine's one per record) is
    // parsed and planned once per connection: from its second run it goes as a statement prepared under
    // a name of its own, so each run is one round trip without a parse. Only INSERT ... VALUES without a
    // SELECT or RETURNING: it answers no columns, so a table changed under it cannot change what it
    // gives back (a prepared SELECT * would fail after an ALTER TABLE), and its plan is the same for any
    // values (an UPDATE or DELETE could be given a generic plan worse than the one its values would get:
    // the payment order's save ran twice as long with them). A text seen once costs nothing more; past
    // kMaxEscrituras texts (inserts built with literals) no new one is remembered. Prepared statements
    // outlive a rollback, so the names stay valid for the connection's life.
    const std::string* escrituraPreparada(const std::string& text, std::string_view sql) {
        auto it = escrituras_.find(text);
        if (it == escrituras_.end()) {
            if (escrituras_.size() < kMaxEscrituras && esEscritura(text))
                escrituras_.emplace(text, std::string());
            return nullptr;
        }
        if (!it->second.empty()) return &it->second;
        // Inside a failed transaction the server parses nothing; the plain run reports it as it does.
        if (PQtransactionStatus(conn_) == PQTRANS_INERROR) return nullptr;
        std::string nombre = "orv_w" + std::to_string(++statements_);
        Result res(PQprepare(conn_, nombre.c_str(), text.c_str(), 0, nullptr));
        if (PQresultStatus(res.r) != PGRES_COMMAND_OK) throw pgError(conn_, res.r, sql);
        it->second = std::move(nombre);
        return &it->second;
    }
    static bool esEscritura(std::string_view t) {
        std::size_t i = 0;
        while (i < t.size() && std::isspace(static_cast<unsigned char>(t[i]))) ++i;
        if (!startsWithWord(t, i, "INSERT")) return false;
        std::string mayusculas(t.substr(i));
        for (char& c : mayusculas) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return mayusculas.find("VALUES") != std::string::npos &&
               mayusculas.find("SELECT") == std::string::npos &&
               mayusculas.find("RETURNING") == std::string::npos;
    }

    static constexpr std::size_t kMaxEscrituras = 2048;
    PGconn* conn_;
    long statements_ = 0;
    // The writes seen on this connection: the name each was prepared under, empty after one run.
    std::unordered_map<std::string, std::string> escrituras_;
    std::chrono::seconds timeout_{3600};
    long long lockMs_ = kLockTimeout * 1000LL;
    bool esperasVigiladas_ = false;  // this save's lock waits are watched here, not limited by the server
};

PGresult* PgStatement::run(const Params& params) {
    if (static_cast<int>(params.size()) != markers_)
        throw Error(ErrorKind::BadArgument, "statement has " + std::to_string(markers_) + " markers but " +
                                                std::to_string(params.size()) + " values were given [" +
                                                sql_ + "]");
    TextParams tp(params);
    return owner_.perform(sql_, params, [&] {
        return PQsendQueryPrepared(conn_, name_.c_str(), static_cast<int>(params.size()), tp.values.data(),
                                   nullptr, nullptr, 0);
    });
}

}  // namespace

std::unique_ptr<Connection> openPostgres(const ConnectionString& cs) {
    return std::make_unique<PgConnection>(cs);
}

std::int64_t postgresCopyIn(Connection& conn, const std::string& copySql,
                            const std::function<bool(std::string&)>& next) {
    auto* pg = dynamic_cast<PgConnection*>(&conn);
    if (!pg) throw Error(ErrorKind::BadArgument, "COPY needs a PostgreSQL connection");
    return pg->copyIn(copySql, next);
}

bool postgresExists(const ConnectionString& cs) {
    PGconn* conn = connect(cs, "postgres");
    std::string name = cs.value("dbname");
    const char* values[] = {name.c_str()};
    Result res(PQexecParams(conn, "SELECT 1 FROM pg_database WHERE datname = $1", 1, nullptr, values, nullptr,
                            nullptr, 0));
    bool ok = PQresultStatus(res.r) == PGRES_TUPLES_OK;
    bool found = ok && PQntuples(res.r) > 0;
    std::optional<Error> e;
    if (!ok) e = pgError(conn, res.r, "pg_database");
    PQfinish(conn);
    if (e) throw *e;
    return found;
}

void createPostgres(const ConnectionString& cs) {
    std::string name = cs.value("dbname");
    if (name.empty()) throw Error(ErrorKind::BadArgument, "PostgreSQL connection string without dbname");
    PGconn* conn = connect(cs, "postgres");
    std::string sql = "CREATE DATABASE " + quoteIdent(conn, name) + " ENCODING 'UTF8' TEMPLATE template0";
    Result res(PQexec(conn, sql.c_str()));
    std::optional<Error> e;
    if (PQresultStatus(res.r) != PGRES_COMMAND_OK) e = pgError(conn, res.r, sql);
    PQfinish(conn);
    if (e) throw *e;
}

}  // namespace db::detail
