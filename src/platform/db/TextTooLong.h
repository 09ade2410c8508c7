// A text longer than the declared width of its column (VARCHAR(n), CHAR(n), counted in characters),
// refused alike by both engines: SQLite through the width checks its connections write from the
// widths the schema runner keeps (Schema.cpp, SqliteConnection.cpp), PostgreSQL by its own type, its
// "value too long" mapped here. The message, the program's
// own words, names the column, or only the table and the width when the statement does not tell
// which column took the text.
#pragma once

#include "platform/db/Error.h"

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

}  // namespace db
