// Loading a delimited text file into a table through the bulk path (the original's BULK INSERT of tax
// rolls): SQLite through prepared inserts of many rows (in one transaction unless the caller's is
// open), PostgreSQL through COPY FROM STDIN. The file is read once, in chunks, so memory stays bounded
// whatever its size; lines end in LF or CR LF. Fields are texts; the column types of the table convert
// them, after the caller's line check has looked at (and may have rewritten) them.
//
//   db::loadDelimitedFile(conn, "PADRON_DN7007RET", {"PAD_REGIMEN", ...}, "/tmp/padron.txt");
#pragma once

#include "platform/db/Connection.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace db {

struct DelimitedOptions {
    char separator = ';';
    bool trailingSeparator = true;  // every line ends with the separator ("a;b;c;")
    int skipLines = 0;              // header lines
    bool fromWindows1252 = false;   // the file is in the Windows code page: lines become UTF-8
    bool utf8Mark = false;          // the file starts with UTF-8's mark: dropped before line 1 is read
    // Looks at every line's fields (as many as the columns): returns "" to load it, or why it is
    // refused. It may point a field at a text of its own kept in `scratch` (one text per field).
    std::function<std::string(std::vector<std::string_view>& fields, std::vector<std::string>& scratch)>
        checkLine;
};

// A line the loader refused: its number (from 1, skipped lines counted) and the reason.
class LineError : public Error {
  public:
    LineError(std::int64_t line, std::string reason);
    std::int64_t line() const { return line_; }
    const std::string& reason() const { return reason_; }

  private:
    std::int64_t line_;
    std::string reason_;
};

// Returns the rows loaded. A line with another number of fields, or one the check refuses, is a
// LineError; a value a column refuses an error naming the line. Nothing is loaded then (unless the
// caller's open transaction goes on after it).
std::int64_t loadDelimitedFile(Connection& conn, const std::string& table,
                               const std::vector<std::string>& columns, const std::filesystem::path& file,
                               const DelimitedOptions& options = {});

struct ExportOptions {
    std::string fieldSeparator = "\t";
    std::string rowTerminator = "\n";
};

// Writes every row of a table (or of a SELECT given as source) to a text file, fields as text
// (dates ISO, Booleans 1/0, Null as the empty field), without holding the table in memory: the
// data-only backup. Returns the rows written.
std::int64_t exportDelimitedFile(Connection& conn, std::string_view tableOrSelect,
                                 const std::filesystem::path& file, const ExportOptions& options = {});

}  // namespace db
