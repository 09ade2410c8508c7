#include "platform/db/Connection.h"

#include "platform/db/Engines.h"
#include "platform/db/Numbering.h"
#include "platform/os/Text.h"

#include <cstdint>
#include <cstring>
#include <exception>

namespace db {

namespace {

// No NUL and no byte above 0x7F: such a text is valid UTF-8 as it stands. Most bound texts are codes,
// numbers and dates, so eight bytes are looked at a time.
bool plainAscii(std::string_view text) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ull, kHighs = 0x8080808080808080ull;
    const char* p = text.data();
    std::size_t n = text.size();
    for (; n >= 8; p += 8, n -= 8) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        if ((w | ((w - kOnes) & ~w)) & kHighs) return false;  // a high byte, or a zero byte
    }
    for (; n > 0; ++p, --n)
        if (*p == '\0' || static_cast<unsigned char>(*p) >= 0x80) return false;
    return true;
}

}  // namespace

void detail::requireBindableText(std::string_view text, std::size_t position) {
    if (plainAscii(text)) return;
    if (std::memchr(text.data(), '\0', text.size())) throw InvalidText(position, true);
    if (!os::isValidUtf8(text)) throw InvalidText(position, false);
}

Connection::~Connection() = default;

Value Connection::scalar(std::string_view sql, const Params& params) {
    RecordSet rs = query(sql, params);
    if (rs.eof() || rs.fieldCount() == 0) return Value();
    return rs.field(0);
}

RecordSet Connection::openForUpdate(std::string_view table, std::vector<std::string> keyColumns,
                                    std::string_view where, const Params& params) {
    std::string sql = "SELECT * FROM " + std::string(table);
    if (!where.empty()) sql += " WHERE " + std::string(where);
    RecordSet rs = queryForUpdate(sql, params);
    rs.bindForUpdate(this, std::string(table), std::move(keyColumns));
    return rs;
}

RecordSet Connection::queryForUpdate(std::string_view select, const Params& params) {
    // Inside a PostgreSQL save the rows stay locked until its end, so two stations advancing one
    // counter are serialised (SQLite saves already hold the only write lock, and its text is left as
    // given, so that a statement run again is found prepared).
    if (engine() != Engine::PostgreSQL || !inTransaction()) return query(select, params);
    return query(std::string(select) + " FOR UPDATE", params);
}

void Connection::begin(TransactionMode mode) {
    if (inTransaction_) throw Error(ErrorKind::General, "a transaction is already open on this connection");
    if (mode == TransactionMode::Save && !lockWaitHandler_ && everySave_) lockWaitHandler_ = everySave_;
    try {
        doBegin(mode);
    } catch (...) {
        lockWaitHandler_ = nullptr;
        throw;
    }
    inTransaction_ = true;
}

bool Connection::askAfterLockWait(const LockWait& wait) {
    if (!lockWaitHandler_) return false;
    // The handler is the save's: it stays while it asks (a question may be asked again).
    const LockWaitHandler handler = lockWaitHandler_;
    if (handler(wait)) return true;
    doomed_ = inTransaction_;
    return false;
}

void Connection::endTransaction() {
    inTransaction_ = false;
    lockWaitHandler_ = nullptr;
    doomed_ = false;
}

void Connection::runHooks(std::vector<std::function<void()>>& hooks) {
    std::vector<std::function<void()>> run;
    run.swap(hooks);
    std::exception_ptr first;
    for (auto& hook : run) {
        try {
            hook();
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

void Connection::commit() {
    if (!inTransaction_) throw Error(ErrorKind::General, "commit without an open transaction");
    if (doomed_) {
        rollback();
        throw Error(ErrorKind::Busy,
                    "the transaction was rolled back: a statement of it gave up waiting for "
                    "a lock another session holds");
    }
    try {
        doCommit();
    } catch (...) {
        // A commit that fails leaves nothing written: end the transaction as a rollback.
        try {
            doRollback();
        } catch (...) {
        }
        endTransaction();
        commitHooks_.clear();
        try {
            runHooks(rollbackHooks_);
        } catch (...) {
        }
        throw;
    }
    endTransaction();
    rollbackHooks_.clear();
    runHooks(commitHooks_);
}

void Connection::rollback() {
    if (!inTransaction_) return;
    std::exception_ptr failed;
    try {
        doRollback();
    } catch (...) {
        failed = std::current_exception();
    }
    endTransaction();
    commitHooks_.clear();
    runHooks(rollbackHooks_);
    if (failed) std::rethrow_exception(failed);
}

void Connection::abandonTransaction() noexcept {
    try {
        rollback();
    } catch (...) {
    }
}

void Connection::onRollback(std::function<void()> hook) {
    if (!inTransaction_) throw Error(ErrorKind::General, "onRollback without an open transaction");
    rollbackHooks_.push_back(std::move(hook));
}

void Connection::onCommit(std::function<void()> hook) {
    if (!inTransaction_) throw Error(ErrorKind::General, "onCommit without an open transaction");
    commitHooks_.push_back(std::move(hook));
}

std::unique_ptr<Connection> Connection::openSibling() const {
    return open(cs_);
}

Connection& Connection::lockConnection() {
    if (engine() == Engine::SQLite) return *this;
    if (!lockConnection_) lockConnection_ = openSibling();
    return *lockConnection_;
}

bool Connection::sessionAlive(std::int32_t id) {
    if (engine() == Engine::SQLite) return true;
    // Inside a transaction the server answers from the activity it saw at the transaction's first look.
    if (inTransaction()) query("SELECT pg_stat_clear_snapshot()");
    return !query("SELECT 1 FROM pg_stat_activity WHERE pid = ? AND datname = current_database()",
                  {Value(id)})
                .eof();
}

void Connection::setClientName(std::string_view name) {
    if (engine() != Engine::PostgreSQL || inTransaction() || clientName_ == name) return;
    try {
        query("SELECT set_config('application_name', ?, false)", {Value(encodeClientName(name))});
        clientName_ = name;
    } catch (const std::exception&) {
        // Unnamed: the others' lock boxes name no holder.
    }
}

std::string encodeClientName(std::string_view name) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : name) {
        if (c >= 0x20 && c < 0x7f && c != '%') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xf];
        }
    }
    return out;
}

std::string decodeClientName(std::string_view encoded) {
    auto hex = [](char c) {
        return c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    };
    std::string out;
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        if (encoded[i] != '%') {
            out += encoded[i];
            continue;
        }
        if (i + 2 >= encoded.size()) break;  // cut short
        const int a = hex(encoded[i + 1]), b = hex(encoded[i + 2]);
        if (a < 0 || b < 0) break;
        out += static_cast<char>(a * 16 + b);
        i += 2;
    }
    // A character cut short by the server's limit is dropped whole.
    std::size_t start = out.size();
    while (start > 0 && (static_cast<unsigned char>(out[start - 1]) & 0xC0) == 0x80) --start;
    if (start > 0 && static_cast<unsigned char>(out[start - 1]) >= 0xC0) {
        const unsigned char lead = static_cast<unsigned char>(out[start - 1]);
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        if (out.size() - (start - 1) < length) out.resize(start - 1);
    }
    return out;
}

void lockNumbering(Connection& conn, std::string_view numbering) {
    if (conn.engine() != Engine::PostgreSQL || !conn.inTransaction()) return;
    // FNV-1a of the name: every station computes the same key; two numberings sharing one only wait
    // on each other.
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char ch : numbering) h = (h ^ ch) * 1099511628211ull;
    // The key goes as its digits: a wide integer travels as a double, which PostgreSQL refuses as a
    // bigint.
    conn.query("SELECT pg_advisory_xact_lock(CAST(? AS BIGINT))",
               {Value(std::to_string(static_cast<std::int64_t>(h >> 1)))});
}

std::unique_ptr<Connection> open(const ConnectionString& cs) {
    return cs.engine() == Engine::SQLite ? detail::openSqlite(cs) : detail::openPostgres(cs);
}

std::unique_ptr<Connection> open(std::string_view connectionString) {
    return open(ConnectionString::parse(connectionString));
}

void createDatabase(const ConnectionString& cs) {
    if (cs.engine() == Engine::SQLite)
        detail::createSqlite(cs);
    else
        detail::createPostgres(cs);
}

bool databaseExists(const ConnectionString& cs) {
    return cs.engine() == Engine::SQLite ? detail::sqliteExists(cs) : detail::postgresExists(cs);
}

}  // namespace db
