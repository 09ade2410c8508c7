// One connection to a company database, on either engine. SQL text uses "?" markers on both engines
// (translated to $n for PostgreSQL, never spliced): values always travel as bound parameters.
//
//   auto conn = db::open("engine=sqlite;path=/data/e1.db");
//   db::RecordSet rs = conn->query("SELECT * FROM UEN WHERE UEN_CODIGO = ?", {db::Value(int16_t{1})});
//   db::Transaction save(*conn);            // BEGIN IMMEDIATE on SQLite: one writer, no upgrade deadlock
//   conn->execute("UPDATE ... WHERE ... = ?", {v});
//   save.commit();                          // destructor rolls back when not committed
//
// PostgreSQL takes a marker's type from its context; where there is none ("? IS NULL") write
// CAST(? AS INTEGER) and the like. After a failed statement PostgreSQL refuses the rest of the
// transaction: a save stops and rolls back (or wraps the statement in a Savepoint).
//
// A transaction belongs to its connection: other connections (even on the same file) see nothing of it
// until commit. Stored procedures run on the caller's connection (see Catalogue.h). Hooks registered
// with onRollback/onCommit run once when the current transaction ends (also when the connection is
// closed inside it). Logical locks use them with lockConnection():
//   save.lockConnection().execute("INSERT INTO IEBLOQUEOS ...", {...});   // seen at once by others
//   if (save.inTransaction()) save.onRollback([&] { save.lockConnection().execute("DELETE ...", {...}); });
// On PostgreSQL the lock connection is an autocommit sibling, so other stations see the row while the
// save runs; on SQLite it is the save's own connection (one writer at a time), so take locks before the
// save begins where another station must see them at once.
// A PostgreSQL lock row carries the lock connection's session (sessionAlive tells whether it still
// runs): the lock of a station that died is not left to block the others.
#pragma once

#include "platform/db/ConnectionString.h"
#include "platform/db/Dialect.h"
#include "platform/db/Error.h"
#include "platform/db/RecordSet.h"
#include "platform/db/Value.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace db {

using Params = std::vector<Value>;

// A statement prepared once and executed many times (savers prepare a call once per grid).
// Must not outlive its connection.
class Statement {
  public:
    virtual ~Statement() = default;
    virtual std::int64_t execute(const Params& params = {}) = 0;  // rows affected
    virtual RecordSet query(const Params& params = {}) = 0;
    virtual const std::string& sql() const = 0;
};

// Rows written in bulk (tax rolls, restores): addRow per row, finish() to complete. A field whose
// data() is nullptr (std::string_view{}) is NULL; "" is the empty text. SQLite: one prepared insert
// inside one transaction (its own unless the connection already has one), many rows a statement;
// PostgreSQL: COPY FROM STDIN.
// Destroyed without finish(): the rows are discarded.
class BulkWriter {
  public:
    virtual ~BulkWriter() = default;
    virtual void addRow(const std::string_view* fields, std::size_t count) = 0;
    void addRow(const std::vector<std::string_view>& fields) { addRow(fields.data(), fields.size()); }
    virtual std::int64_t finish() = 0;  // rows written
    // Rows may reach the engine some time after addRow: the row (from 1) a failure of addRow or
    // finish belongs to, 0 when it is the one being added (or the engine does not say).
    virtual std::int64_t failedRow() const { return 0; }
};

// A statement of a save that waited for a lock another session holds until the wait ran out.
struct LockWait {
    std::string table;   // the table the statement writes; "" when its text does not say
    std::string holder;  // the client name of the session holding the lock (setClientName); "" unknown
};
// The answer to it: true runs the statement again, false gives up.
using LockWaitHandler = std::function<bool(const LockWait&)>;

class Savepoint;

enum class TransactionMode {
    Save,  // a write transaction: BEGIN IMMEDIATE on SQLite (takes the write lock at once)
    Read,  // a read snapshot: BEGIN (DEFERRED) on SQLite, REPEATABLE READ on PostgreSQL
};

class Connection {
  public:
    virtual ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    Engine engine() const { return cs_.engine(); }
    const ConnectionString& connectionString() const { return cs_; }
    const Dialect& dialect() const { return dialect_; }

    // ---- statements
    virtual std::int64_t execute(std::string_view sql, const Params& params = {}) = 0;
    virtual RecordSet query(std::string_view sql, const Params& params = {}) = 0;
    virtual std::unique_ptr<Statement> prepare(std::string_view sql) = 0;
    // Several statements without parameters, separated by ";" (schema files, scripts).
    virtual void executeScript(std::string_view sql) = 0;
    // Reads a large result row by row without holding it in memory (backups, whole-population walks).
    // The handler must not run statements on this connection (PostgreSQL streams the rows through it);
    // use a sibling. Returns the number of rows.
    // The handler may take the row's values (move them): the row is filled afresh for the next one.
    using RowHandler = std::function<void(const std::vector<Column>& columns, RecordSet::Row& row)>;
    virtual std::int64_t forEachRow(std::string_view sql, const Params& params, const RowHandler& handle) = 0;
    // First column of the first row, Null when there is no row.
    Value scalar(std::string_view sql, const Params& params = {});

    // SELECT * FROM table [WHERE where] as a set bound for write-through on keyColumns (the
    // numerators' updatable read). Inside a PostgreSQL transaction the rows are locked FOR UPDATE.
    RecordSet openForUpdate(std::string_view table, std::vector<std::string> keyColumns,
                            std::string_view where = {}, const Params& params = {});
    // A read of the rows a save is about to change, only the columns it names: inside a PostgreSQL
    // transaction the rows it finds stay locked until the save ends (SELECT ... FOR UPDATE).
    RecordSet queryForUpdate(std::string_view select, const Params& params = {});

    // ---- transactions
    void begin(TransactionMode mode = TransactionMode::Save);
    void commit();
    void rollback();  // also when the engine already ended the transaction; runs the rollback hooks
    bool inTransaction() const { return inTransaction_; }
    void onRollback(std::function<void()> hook);  // throws when no transaction is open
    void onCommit(std::function<void()> hook);

    // ---- lock waits inside a save. For the transaction about to begin (or running) on this
    // connection: a statement of it that waits for another session's lock past the company's lock wait
    // (lock_timeout, the same seconds on both engines) asks `handler` instead of failing. On PostgreSQL such
    // a save has no server limit on its lock waits: the client watches each statement, and past the wait asks
    // while the statement goes on waiting (true: wait on; false: the statement is cancelled and fails as a
    // lock time-out does, Busy). On SQLite a save's one statement that can wait is its BEGIN IMMEDIATE
    // (holding the write lock, in WAL, nothing else waits): true begins it again. After a false the
    // transaction can no longer be committed. The handler is dropped when the transaction ends (or fails to
    // begin). A statement under the caller's own Savepoint is the caller's to answer: it fails at the lock
    // wait without asking (the numerators show their own box).
    void answerLockWaits(LockWaitHandler handler) { lockWaitHandler_ = std::move(handler); }
    // The same, for the connection's life, for every save (TransactionMode::Save) begun on it that was
    // given no handler of its own: a station's write connection answers with the lock box also a save
    // begun straight on it, or on a connection that borrows it, and a procedure's own transaction.
    void answerLockWaitsOfEverySave(LockWaitHandler handler) { everySave_ = std::move(handler); }
    // For the engines: whether a lock wait is to be asked about, and the question (false without a
    // handler; a false answer dooms the transaction).
    bool answersLockWaits() const { return lockWaitHandler_ && callerSavepoints_ == 0; }
    bool askAfterLockWait(const LockWait& wait);

    // ---- command time-out: a statement running longer is stopped with a db::Error (Busy). 0 = 3600 s,
    // the default. On SQLite the wait for another station's save is bounded by busy_timeout instead.
    virtual void setTimeout(std::chrono::seconds seconds) = 0;
    // The time-out in force (3600 s for the default), so that a routine that needs another one for a
    // long read can put back the one it found.
    virtual std::chrono::seconds timeout() const = 0;

    // ---- other connections
    // A new connection to the same database (its own transactions).
    std::unique_ptr<Connection> openSibling() const;
    // Where lock rows are written so that other stations see them at once: on PostgreSQL a sibling
    // connection kept by this one, always in autocommit; on SQLite this connection itself (one writer
    // at a time: a lock taken inside a save is part of it and its rollback removes it).
    Connection& lockConnection();
    // Whether the server session `id` still runs on this database. On PostgreSQL a lock row names the
    // backend of the lock connection that inserted it (pg_backend_pid()), so that the lock of a
    // station that died, whose session went with it, can be told from a live one. SQLite has no
    // sessions (a lock lives in the save or on the station's own connection): always true.
    bool sessionAlive(std::int32_t id);
    // The name this connection's session shows the server (PostgreSQL's application_name), so that
    // another station whose statement waits for a lock this session holds can tell who holds it
    // (LockWait::holder, LockTimeout::holder). Any text: PostgreSQL keeps only printable ASCII, so
    // other bytes travel escaped and come back as given. Set outside a transaction (a rollback would
    // undo it), once per name; best effort, never an error. SQLite has no sessions: nothing.
    void setClientName(std::string_view name);

    // ---- catalogue questions (case-insensitive names; temporary tables of this connection included)
    virtual bool tableExists(std::string_view table) = 0;
    virtual bool columnExists(std::string_view table, std::string_view column) = 0;
    virtual std::vector<std::string> tables() = 0;    // user tables, sorted, without temporary ones
    virtual std::vector<std::string> triggers() = 0;  // trigger names, sorted (replication triggers)

    // ---- bulk load
    virtual std::unique_ptr<BulkWriter> bulkWriter(std::string_view table,
                                                   const std::vector<std::string>& columns) = 0;

  protected:
    explicit Connection(ConnectionString cs) : cs_(std::move(cs)), dialect_(cs_.engine()) {}
    // Engines call this first in their destructor: a connection closed inside a transaction rolls it
    // back and runs its rollback hooks (lock rows of an abandoned save must not stay behind).
    void abandonTransaction() noexcept;
    virtual void doBegin(TransactionMode mode) = 0;
    virtual void doCommit() = 0;
    virtual void doRollback() = 0;

  private:
    void runHooks(std::vector<std::function<void()>>& hooks);

    friend class Savepoint;
    void endTransaction();

    ConnectionString cs_;
    Dialect dialect_;
    bool inTransaction_ = false;
    LockWaitHandler lockWaitHandler_;
    LockWaitHandler everySave_;  // answerLockWaitsOfEverySave
    int callerSavepoints_ = 0;
    bool doomed_ = false;  // a lock wait given up on: the commit refuses
    std::vector<std::function<void()>> rollbackHooks_, commitHooks_;
    std::unique_ptr<Connection> lockConnection_;
    std::string clientName_;
};

// The escaping of setClientName's names, and its reverse (a name cut short by the server's 63 bytes
// comes back as far as it is whole).
std::string encodeClientName(std::string_view name);
std::string decodeClientName(std::string_view encoded);

// Opens a connection; a missing SQLite file is an error (create it with createDatabase).
std::unique_ptr<Connection> open(const ConnectionString& cs);
std::unique_ptr<Connection> open(std::string_view connectionString);
// Creates an empty database: the SQLite file (with its folder), or CREATE DATABASE on the PostgreSQL
// server (connecting to its "postgres" database). Throws when it already exists.
void createDatabase(const ConnectionString& cs);
bool databaseExists(const ConnectionString& cs);

// A savepoint inside the current transaction: a procedure that must go on after a failed statement
// (PostgreSQL aborts the whole transaction otherwise) wraps the statement in one. Released by
// release(); rolled back to (the statement undone, the transaction kept) by the destructor otherwise.
class Savepoint {
  public:
    explicit Savepoint(Connection& conn, std::string name = "orv_sp") : conn_(conn), name_(std::move(name)) {
        conn_.executeScript("SAVEPOINT " + name_);
        ++conn_.callerSavepoints_;
    }
    ~Savepoint() {
        if (!done_) {
            --conn_.callerSavepoints_;
            try {
                conn_.executeScript("ROLLBACK TO SAVEPOINT " + name_);
                conn_.executeScript("RELEASE SAVEPOINT " + name_);
            } catch (...) {
            }
        }
    }
    void release() {
        conn_.executeScript("RELEASE SAVEPOINT " + name_);
        done_ = true;
        --conn_.callerSavepoints_;
    }
    Savepoint(const Savepoint&) = delete;
    Savepoint& operator=(const Savepoint&) = delete;

  private:
    Connection& conn_;
    std::string name_;
    bool done_ = false;
};

// RAII guard: begins in the constructor, rolls back in the destructor unless commit() ran.
class Transaction {
  public:
    explicit Transaction(Connection& conn, TransactionMode mode = TransactionMode::Save) : conn_(conn) {
        conn_.begin(mode);
    }
    ~Transaction() {
        if (!done_) try {
                conn_.rollback();
            } catch (...) {
            }
    }
    void commit() {
        conn_.commit();
        done_ = true;
    }
    void rollback() {
        done_ = true;
        conn_.rollback();
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

  private:
    Connection& conn_;
    bool done_ = false;
};

}  // namespace db
