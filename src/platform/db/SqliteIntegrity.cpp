#include "platform/db/SqliteIntegrity.h"

#include "platform/db/Collation.h"
#include "platform/db/Connection.h"
#include "platform/db/Engines.h"
#include "platform/db/Error.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <memory>
#include <sqlite3.h>
#include <vector>

namespace db {

namespace {

// Steps of the virtual machine one probe may take (about a millisecond): a probe that would scan
// instead of reading one entry is cut short and left out.
constexpr int kProgressEvery = 1000;
constexpr int kProbeBudget = 200;  // progress calls, so 200,000 steps

struct Header {
    bool sound = true, empty = false;
    std::string problem;
};

std::uint32_t bigEndian(const unsigned char* p, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | p[i];
    return v;
}

// The first 100 bytes and the size of the file: what SQLite would take on trust.
Header readHeader(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec))
        throw Error(ErrorKind::NotFound, "database file not found: " + file.string());
    std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) throw Error(ErrorKind::General, "cannot read " + file.string() + ": " + ec.message());
    std::uintmax_t wal = std::filesystem::file_size(file.string() + "-wal", ec);
    if (ec) wal = 0;
    Header h;
    auto bad = [&](std::string problem) {
        h.sound = false;
        h.problem = std::move(problem);
        return h;
    };
    if (size == 0 && wal == 0) {
        h.empty = true;
        return bad("el archivo está vacío (0 bytes)");
    }
    if (size == 0) return h;  // everything is still in the write-ahead log
    unsigned char b[100] = {};
    const std::string start = readDatabaseStart(file, sizeof b);
    std::copy(start.begin(), start.end(), b);
    if (start.size() < sizeof b)
        return bad("el archivo mide " + std::to_string(size) + " bytes, menos que la cabecera de una base");
    if (std::string_view(reinterpret_cast<const char*>(b), 16) != std::string_view("SQLite format 3\0", 16))
        return bad("el archivo no empieza como una base de datos SQLite");
    std::uint32_t pageSize = bigEndian(b + 16, 2);
    if (pageSize == 1) pageSize = 65536;
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0)
        return bad("tamaño de página inválido en la cabecera: " + std::to_string(pageSize));
    if (b[18] < 1 || b[18] > 2 || b[19] < 1 || b[19] > 2 || b[21] != 64 || b[22] != 32 || b[23] != 32 ||
        b[20] >= pageSize - 480)
        return bad("la cabecera de la base tiene valores inválidos");
    std::uint32_t encoding = bigEndian(b + 56, 4);
    if (encoding > 3)
        return bad("codificación de texto inválida en la cabecera: " + std::to_string(encoding));
    if (size % pageSize != 0)
        return bad("el archivo no tiene un número entero de páginas (" + std::to_string(size) +
                   " bytes, páginas de " + std::to_string(pageSize) + "): está cortado");
    std::uint32_t changes = bigEndian(b + 24, 4), pages = bigEndian(b + 28, 4),
                  validFor = bigEndian(b + 92, 4);
    // Without a write-ahead log the file holds every page the header counts.
    if (wal == 0 && validFor == changes && static_cast<std::uintmax_t>(pages) * pageSize > size)
        return bad("el archivo está cortado: la cabecera cuenta " + std::to_string(pages) +
                   " páginas y tiene " + std::to_string(size / pageSize));
    return h;
}

struct Finding {
    bool found = false;
    std::string problem;
};

bool damaged(int rc) {
    return (rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB;
}

// Where the check reads: a connection of its own that only reads (query_only), so that the check
// changes nothing, not even the journal mode, or an open connection of the program. Its own is opened
// read-write all the same: a read-only connection to a WAL file would leave its -wal and -shm behind,
// where the last read-write connection removes them when it closes. A lent connection reads by copy
// while the check runs: through the memory map each scattered page it reads would bring 128 KB
// around it from the disk (five times slower on a file out of the cache).
class Reader {
  public:
    explicit Reader(const std::filesystem::path& file) : file_(file.string()) {
        int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        if (rc != SQLITE_OK) {
            std::string msg = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
            sqlite3_close_v2(db_);
            throw Error(ErrorKind::NotFound, "SQLite: " + msg + " [" + file_ + "]", rc);
        }
        sqlite3_extended_result_codes(db_, 1);
        sqlite3_exec(db_, "PRAGMA query_only=1", nullptr, nullptr, nullptr);
        sqlite3_busy_timeout(db_, 10000);
        sqlite3_create_collation_v2(db_, kSpanishCollation, SQLITE_UTF8, nullptr, collateSpanish, nullptr);
    }
    explicit Reader(Connection& conn)
        : file_(conn.connectionString().value("path")), db_(detail::sqliteHandle(conn)), borrowed_(&conn) {
        sqlite3_exec(db_, "PRAGMA mmap_size=0", nullptr, nullptr, nullptr);
    }
    ~Reader() {
        if (!borrowed_)
            sqlite3_close_v2(db_);
        else
            try {
                detail::restoreSqliteSettings(*borrowed_);
            } catch (...) {
            }
    }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    // Runs `sql` to its end, handing each row's first column as text to `row`. A damaged file is a
    // finding; a statement the planner refuses or the step budget cuts short is left out (false);
    // any other error is thrown.
    template <typename RowFn>
    bool run(const std::string& sql, Finding& finding, const std::string& where, bool bounded, RowFn row) {
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &st, nullptr);
        if (rc != SQLITE_OK) {
            sqlite3_finalize(st);
            return check(rc, finding, where, /*prepare*/ true);
        }
        calls_ = 0;
        sqlite3_progress_handler(db_, bounded ? kProgressEvery : 0, bounded ? onProgress : nullptr, this);
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            const unsigned char* t = sqlite3_column_text(st, 0);
            row(std::string(t ? reinterpret_cast<const char*>(t) : ""));
        }
        sqlite3_progress_handler(db_, 0, nullptr, nullptr);  // the lender's is put back at the end
        sqlite3_finalize(st);
        if (rc == SQLITE_DONE) return true;
        return check(rc, finding, where, false);
    }

  private:
    static int onProgress(void* self) { return ++static_cast<Reader*>(self)->calls_ > kProbeBudget ? 1 : 0; }

    bool check(int rc, Finding& finding, const std::string& where, bool prepare) {
        if (damaged(rc) || damaged(sqlite3_extended_errcode(db_))) {
            if (!finding.found) {
                finding.found = true;
                finding.problem = std::string("SQLite: ") + sqlite3_errmsg(db_);
                if (!where.empty()) finding.problem += ", " + where;
            }
            return false;
        }
        if (prepare || (rc & 0xff) == SQLITE_INTERRUPT) return false;
        throw Error(ErrorKind::General, std::string("SQLite: ") + sqlite3_errmsg(db_) + " [" + file_ + "]",
                    rc);
    }

    std::string file_;
    sqlite3* db_ = nullptr;
    Connection* borrowed_ = nullptr;
    int calls_ = 0;
};

std::string quoted(const std::string& name) {
    std::string out = "\"";
    for (char c : name) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

struct SchemaObject {
    std::string type, name, table, sql;
    long long rootpage = 0;
};

// The schema as the file holds it; reading it parses every entry, so a damaged schema shows here.
std::vector<SchemaObject> schemaOf(Reader& reader, Finding& finding) {
    std::vector<SchemaObject> objects;
    reader.run(
        "SELECT type || char(1) || name || char(1) || tbl_name || char(1) || rootpage || char(1) || "
        "COALESCE(sql, '') FROM sqlite_master",
        finding, "esquema", false, [&](const std::string& r) {
            std::vector<std::string> parts;
            size_t start = 0;
            for (int i = 0; i < 4; ++i) {
                size_t end = r.find('\1', start);
                parts.push_back(r.substr(start, end - start));
                start = end == std::string::npos ? r.size() : end + 1;
            }
            objects.push_back(
                SchemaObject{parts[0], parts[1], parts[2], r.substr(start), std::atoll(parts[3].c_str())});
        });
    return objects;
}

// One statement per table: its first and last row (the root and both edges of its tree; the last
// pages are where new rows go) and the first entry of each of its indexes (their roots).
std::string tableProbe(const SchemaObject& table, const std::vector<SchemaObject>& objects) {
    std::string t = quoted(table.name), sql;
    auto add = [&](const std::string& probe) { sql += (sql.empty() ? "SELECT (" : ", (") + probe + ")"; };
    if (upper(table.sql).find("WITHOUT ROWID") != std::string::npos) {
        add("SELECT 1 FROM " + t + " LIMIT 1");
    } else {
        add("SELECT _rowid_ FROM " + t + " ORDER BY _rowid_ LIMIT 1");
        add("SELECT _rowid_ FROM " + t + " ORDER BY _rowid_ DESC LIMIT 1");
    }
    for (const SchemaObject& o : objects)
        if (o.type == "index" && o.rootpage > 0 && o.table == table.name &&
            upper(o.sql).find(" WHERE ") == std::string::npos)  // a partial index answers only its own rows
            add("SELECT 1 FROM " + t + " INDEXED BY " + quoted(o.name) + " LIMIT 1");
    return sql;
}

Finding sampleOf(Reader& reader) {
    Finding finding;
    long long pages = 0;
    reader.run("PRAGMA page_count", finding, "cabecera", false,
               [&](const std::string& r) { pages = std::atoll(r.c_str()); });
    if (finding.found) return finding;
    std::vector<SchemaObject> objects = schemaOf(reader, finding);
    if (finding.found) return finding;
    for (const SchemaObject& o : objects) {
        if ((o.type == "table" || o.type == "index") && pages > 0 && o.rootpage > pages) {
            finding.found = true;
            finding.problem = "la raíz de " + o.name + " (página " + std::to_string(o.rootpage) +
                              ") está fuera del archivo (" + std::to_string(pages) + " páginas)";
            return finding;
        }
    }
    for (const SchemaObject& o : objects) {
        if (o.type != "table" || o.rootpage <= 0) continue;
        reader.run(tableProbe(o, objects), finding, "tabla " + o.name, true, [](const std::string&) {});
        if (finding.found) return finding;
    }
    return finding;
}

Finding fullOf(Reader& reader) {
    Finding finding;
    std::vector<std::string> lines;
    reader.run("PRAGMA quick_check", finding, "", false, [&](const std::string& r) { lines.push_back(r); });
    if (finding.found || (lines.size() == 1 && lines[0] == "ok")) return finding;
    finding.found = true;
    for (size_t i = 0; i < lines.size() && i < 3; ++i) finding.problem += (i ? "; " : "") + lines[i];
    if (lines.empty()) finding.problem = "la comprobación no dio resultado";
    return finding;
}

template <typename Open>
IntegrityVerdict verdictOf(const std::filesystem::path& file, Open open, Finding (*check)(Reader&)) {
    IntegrityVerdict v;
    Header h = readHeader(file);
    if (!h.sound) {
        v.sound = false;
        v.empty = h.empty;
        v.problem = h.problem;
    } else {
        auto reader = open();
        Finding f = check(*reader);
        v.sound = !f.found;
        v.problem = f.problem;
    }
    if (!v.sound) detail::markCorrupt(detail::sqliteKey(file.string()));
    return v;
}

IntegrityVerdict onFile(const std::filesystem::path& file, Finding (*check)(Reader&)) {
    return verdictOf(
        file, [&] { return std::make_unique<Reader>(file); }, check);
}

IntegrityVerdict onConnection(Connection& conn, Finding (*check)(Reader&)) {
    if (conn.engine() != Engine::SQLite) return {};
    return verdictOf(
        conn.connectionString().value("path"), [&] { return std::make_unique<Reader>(conn); }, check);
}

}  // namespace

IntegrityVerdict SqliteIntegrity::sample(const std::filesystem::path& file) {
    return onFile(file, sampleOf);
}

IntegrityVerdict SqliteIntegrity::sample(Connection& conn) {
    return onConnection(conn, sampleOf);
}

IntegrityVerdict SqliteIntegrity::full(const std::filesystem::path& file) {
    return onFile(file, fullOf);
}

IntegrityVerdict SqliteIntegrity::full(Connection& conn) {
    return onConnection(conn, fullOf);
}

std::string readDatabaseStart(const std::filesystem::path& file, std::size_t bytes, int* error) {
    if (error) *error = 0;
    sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    if (!vfs) throw Error(ErrorKind::General, "SQLite: no file layer");
    std::vector<char> name(static_cast<std::size_t>(vfs->mxPathname) + 1, '\0');
    if (vfs->xFullPathname(vfs, file.c_str(), static_cast<int>(name.size()), name.data()) != SQLITE_OK)
        throw Error(ErrorKind::NotFound, "database file not found: " + file.string());
    // The layer's file object, zeroed: a failed open that set its methods must still be closed.
    std::vector<std::max_align_t> memory(
        (static_cast<std::size_t>(vfs->szOsFile) + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t));
    auto* f = reinterpret_cast<sqlite3_file*>(memory.data());
    int flags = 0;
    int rc = vfs->xOpen(vfs, name.data(), f, SQLITE_OPEN_READONLY | SQLITE_OPEN_MAIN_DB, &flags);
    if (rc != SQLITE_OK) {
        const int system = vfs->xGetLastError ? vfs->xGetLastError(vfs, 0, nullptr) : 0;
        if (f->pMethods) f->pMethods->xClose(f);
        if (error) *error = system;
        throw Error(ErrorKind::NotFound, "cannot open " + file.string() + ": " + sqlite3_errstr(rc), rc);
    }
    sqlite3_int64 size = 0;
    std::string start;
    rc = f->pMethods->xFileSize(f, &size);
    if (rc == SQLITE_OK && size > 0) {
        start.assign(std::min<std::size_t>(bytes, static_cast<std::size_t>(size)), '\0');
        rc = f->pMethods->xRead(f, start.data(), static_cast<int>(start.size()), 0);
    }
    f->pMethods->xClose(f);
    if (rc != SQLITE_OK && rc != SQLITE_IOERR_SHORT_READ)
        throw Error(ErrorKind::General, "cannot read " + file.string() + ": " + sqlite3_errstr(rc), rc);
    return start;
}

void SqliteIntegrity::require(const std::filesystem::path& file, const IntegrityVerdict& verdict) {
    if (verdict.sound) return;
    if (verdict.empty) throw CorruptDatabase::empty(file.string());
    throw CorruptDatabase::damaged(file.string(), verdict.problem);
}

}  // namespace db
