// The error every database operation throws: the engine's message plus what kind of failure it was,
// so callers can tell a duplicate key (a lock row another station inserted first) from a busy database.
// A text the database cannot hold has a class of its own, with a message for the user (InvalidText).
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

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

  private:
    ErrorKind kind_;
    int engineCode_;
};

// A text parameter holding a NUL character or malformed UTF-8: refused at the binding on both
// engines (PostgreSQL would cut it at the NUL or stop with its own error), never cut short.
class InvalidText : public Error {
  public:
    // position: 1-based, the marker's position in the statement.
    InvalidText(std::size_t position, bool nul);
};

}  // namespace db
