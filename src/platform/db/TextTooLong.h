// A text longer than the declared width of its column (VARCHAR(n), CHAR(n), counted in characters),
// refused alike by both engines: SQLite through the width checks its connections write from the
// widths the schema runner keeps (Schema.cpp, SqliteConnection.cpp), PostgreSQL by its own type, its
// "value too long" mapped here. The message, the program's
// own words, names the column, or only the table and the width when the statement does not tell
// which column took the text.
#pragma once

#include "platform/db/Error.h"

#include <cstdint>
#include <string>

namespace db {

class TextTooLong : public Error {
  public:
    TextTooLong(std::string table, std::string column, int width);
    const std::string& table() const { return table_; }
    const std::string& column() const { return column_; }
    int width() const { return width_; }

  private:
    std::string table_, column_;
    int width_;
};

// A whole number beyond its SMALLINT or INTEGER column, refused alike by both engines: SQLite through
// range checks beside the width checks (the ranges kept in ORV_ANCHOS as negative widths), PostgreSQL
// by its type, its "smallint out of range" / "integer out of range" mapped here. The message names
// the column as the record engine's refusals name a field ("Valor inválido en X: no cabe en la
// columna (hasta 32767)."), or only the table when the statement does not tell which column it was.
class IntegerOutOfRange : public Error {
  public:
    // limit: the column's highest value (32767, 2147483647).
    IntegerOutOfRange(std::string table, std::string column, std::int64_t limit);
    const std::string& table() const { return table_; }
    const std::string& column() const { return column_; }
    std::int64_t limit() const { return limit_; }

  private:
    std::string table_, column_;
    std::int64_t limit_;
};

}  // namespace db
