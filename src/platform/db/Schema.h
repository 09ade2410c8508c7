// The schema runner: files named NNN_<area>.sql (001_base.sql, 010_treasury.sql ...) applied in
// number order, each in its own transaction together with its row in the version table
// VERSIONESQUEMA (VES_NUMERO, VES_ARCHIVO, VES_FECHA). Files already recorded are skipped, so opening
// a company database brings it up to date and creating one starts from nothing. One set of files
// serves both engines: write the common subset; a line starting "--@sqlite " or "--@postgresql "
// belongs to that engine only (see splitStatements).
#pragma once

#include "platform/db/Connection.h"

#include <filesystem>
#include <string>
#include <vector>

namespace db {

struct SchemaFile {
    int number = 0;
    std::string name;  // file name, "001_base.sql"
    std::string sql;
};

class SchemaRunner {
  public:
    // Reads every NNN_<area>.sql of a folder, sorted by number; throws on two files with one number.
    static std::vector<SchemaFile> scan(const std::filesystem::path& folder);
    // Applies the files not yet recorded; returns how many were applied. An error names the file and
    // statement, and leaves that file unapplied (and nothing of it written).
    static int apply(Connection& conn, const std::vector<SchemaFile>& files);
    static int apply(Connection& conn, const std::filesystem::path& folder) {
        return apply(conn, scan(folder));
    }
    // Highest applied number, 0 for a database without the version table.
    static int currentVersion(Connection& conn);
};

}  // namespace db
