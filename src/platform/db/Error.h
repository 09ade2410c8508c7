// The error every database operation throws: the engine's message plus what kind of failure it was,
// so callers can tell a duplicate key (a lock row another station inserted first) from a busy database.
// Two kinds of failure have a class of their own, with a message for the user: a damaged database
// file (CorruptDatabase) and a text the database cannot hold (InvalidText).
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>

namespace db {

enum class ErrorKind {
    General,
    UniqueViolation,  // duplicate primary or unique key
    Busy,             // another connection holds the write lock beyond the busy time-out
    NotFound,         // missing database file, unknown procedure, unknown column
    BadArgument,      // wrong argument count or a value the declared type refuses
    Connection,       // cannot connect / connection lost
};

class Error : public std::runtime_error {
  public:
    Error(ErrorKind kind, const std::string& message, int engineCode = 0)
        : std::runtime_error(message), kind_(kind), engineCode_(engineCode) {}
    ErrorKind kind() const { return kind_; }
    // SQLite extended result code, or 0 (PostgreSQL errors carry their SQLSTATE in the message).
    int engineCode() const { return engineCode_; }
    bool isUniqueViolation() const { return kind_ == ErrorKind::UniqueViolation; }
    // Set once a box has told the user of this very error, so that the callers it is raised again
    // through (each step of a save that shows its own box, then the save) do not tell it again.
    void markTold() const { told_ = true; }
    bool told() const { return told_; }

  private:
    ErrorKind kind_;
    int engineCode_;
    mutable bool told_ = false;
};

// An SQLite file the engine found damaged (SQLITE_CORRUPT, SQLITE_NOTADB, a failed check) or empty.
// From then on nothing more is written to that file in this run: every connection to it refuses
// saves and writing statements with this same error, reads go on.
class CorruptDatabase : public Error {
  public:
    // `problem`: what was found, in the engine's words.
    static CorruptDatabase damaged(const std::string& file, const std::string& problem, int engineCode = 0);
    // A zero-byte file where a database was expected: lost data, never a new database.
    static CorruptDatabase empty(const std::string& file);
    const std::string& file() const { return file_; }

  private:
    CorruptDatabase(const std::string& file, const std::string& message, int engineCode)
        : Error(ErrorKind::General, message, engineCode), file_(file) {}
    std::string file_;
};

// A text parameter holding a NUL character or malformed UTF-8: refused at the binding on both
// engines (PostgreSQL would cut it at the NUL or stop with its own error), never cut short.
class InvalidText : public Error {
  public:
    // position: 1-based, the marker's position in the statement.
    InvalidText(std::size_t position, bool nul);
};

// A statement that gave up waiting for a lock another session holds: the lock wait ran out, or the
// user answered "Cancelar" in a save's lock box (Connection::answerLockWaits); on SQLite the file
// another station's save keeps past the busy time-out. Kind Busy. `table` is the table the statement
// was after and `holder` the client name the holding session gave (Connection::setClientName), each
// "" when the server does not tell.
class LockTimeout : public Error {
  public:
    LockTimeout(const std::string& message, std::string table, std::string holder, int engineCode = 0)
        : Error(ErrorKind::Busy, message, engineCode), table_(std::move(table)), holder_(std::move(holder)) {}
    const std::string& table() const { return table_; }
    const std::string& holder() const { return holder_; }

  private:
    std::string table_, holder_;
};

// A row already stored under the same primary or unique key. Kind UniqueViolation. `table` is the table
// of that key in upper case, "" when the engine does not tell; `procedure` the catalogue's procedure
// whose statement met it, "" outside one.
class DuplicateKey : public Error {
  public:
    DuplicateKey(const std::string& message, std::string table, int engineCode = 0,
                 std::string procedure = {})
        : Error(ErrorKind::UniqueViolation, message, engineCode),
          table_(std::move(table)),
          procedure_(std::move(procedure)) {}
    const std::string& table() const { return table_; }
    const std::string& procedure() const { return procedure_; }

  private:
    std::string table_, procedure_;
};

// A refusal a stored procedure words for the user (a number another save took first): it keeps the
// engine's kind, and its text is the program's own, shown as it stands.
// `procedure` is the catalogue's procedure that refused.
class ProcedureRefusal : public Error {
  public:
    ProcedureRefusal(ErrorKind kind, const std::string& message, std::string procedure = {})
        : Error(kind, message), procedure_(std::move(procedure)) {}
    const std::string& procedure() const { return procedure_; }

  private:
    std::string procedure_;
};

}  // namespace db
