// Loading a delimited text file into a table through the bulk path (the original's BULK INSERT of tax
// rolls): SQLite through one prepared insert in one transaction, PostgreSQL through COPY FROM STDIN
// fed straight from the file. Fields are texts; the column types of the table convert them.
//
//   db::loadDelimitedFile(conn, "PADRON_DN7007RET", {"PAD_REGIMEN", ...}, "/tmp/padron.txt");
#pragma once

#include "platform/db/Connection.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace db {

struct DelimitedOptions {
    char separator = ';';
    bool trailingSeparator = true;  // every line ends with the separator ("a;b;c;")
    int skipLines = 0;              // header lines
};

// Returns the rows loaded. A line with another number of fields, or a value a column refuses, is an
// error naming the line; nothing is loaded then (SQLite: unless the caller's transaction goes on).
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
