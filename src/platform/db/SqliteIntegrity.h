// Whether an SQLite database file is sound, read without writing to it.
//
//   db::IntegrityVerdict v = db::SqliteIntegrity::full(*s.conexion);   // before a full backup
//   if (!v.sound) refuse(v.problem);                                   // earlier backups stay
//   db::SqliteIntegrity::require(file, db::SqliteIntegrity::sample(file));   // throws CorruptDatabase
//
// sample() is the check on opening a company: the file's header, its schema, the first and the last
// row of every table and the first entry of every index, so a few pages per table whatever the size
// of the file (a few milliseconds on a gigabyte). Each table's probe is bounded in steps, so a query
// plan that would scan is cut short, never waited for. full() reads every page (PRAGMA quick_check):
// minutes on a large file, for a backup or a restored image. The overloads on a connection run on
// it (its schema is read once) and find it sound on PostgreSQL; those on a file open a connection of
// their own that writes nothing. A file that either finds damaged is marked as CorruptDatabase marks
// it: nothing more is written to it in this run.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace db {

class Connection;

struct IntegrityVerdict {
    bool sound = true;
    bool empty = false;   // a zero-byte file (lost data, not a new database)
    std::string problem;  // what is wrong, "" when sound
};

class SqliteIntegrity {
  public:
    // A missing file or one that cannot be read is a db::Error, not a verdict.
    static IntegrityVerdict sample(const std::filesystem::path& file);
    static IntegrityVerdict sample(Connection& conn);
    static IntegrityVerdict full(const std::filesystem::path& file);
    static IntegrityVerdict full(Connection& conn);
    // Throws CorruptDatabase naming the file when the verdict is not sound.
    static void require(const std::filesystem::path& file, const IntegrityVerdict& verdict);
};

// The first `bytes` bytes of a database file (fewer when it is shorter), read through SQLite's own
// file layer. Opening and closing the file any other way while a connection of this program holds it
// drops the program's locks on it (they belong to the process, and a close releases them all); another
// station closing its connection would then take itself for the last one and remove the write-ahead
// log this program still reads and writes through, which damages the file. SQLite keeps a file it
// holds locks on open until they are released. Throws db::Error (NotFound) when the file cannot be
// opened; `error` receives the system's error number.
std::string readDatabaseStart(const std::filesystem::path& file, std::size_t bytes, int* error = nullptr);

}  // namespace db
