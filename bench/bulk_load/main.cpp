// Bulk load of a provincial withholding roll: 2,600,000 lines of 11 fields separated by ";" with a
// trailing ";" (regime letter, three ddmmyyyy dates, an 11-digit CUIT, two S/N marks, a type letter, a
// rate with a decimal comma, a two-digit group). Loaded through our bulk path into SQLite and timed
// against the sqlite3 tool's .import of the same file into the same table; against psql's \copy when
// ORV_PG_CONNINFO names a server. Last line: "ratio: X" (our SQLite time over .import's).
//
// The SQLite pair runs several times (each into fresh files): every run's figures, then the median.
//
//   bench_bulk_load [--lines N] [--runs N] [--keep]
#include "bench/Prueba.h"
#include "platform/db/BulkLoad.h"
#include "platform/db/Connection.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The roll's fields in file order.
const std::vector<std::string> kColumns = {
    "PAD_REGIMEN",         "PAD_FECHAPUBLICACION", "PAD_FECHADESDE", "PAD_FECHAHASTA", "PAD_CUIT",
    "PAD_MARCAALTASUJETO", "PAD_MARCAALICUOTA",    "PAD_TIPO",       "PAD_ALICUOTA",   "PAD_GRUPO"};

// The last column takes the empty field after the trailing ";" for the reference tools, which
// cannot drop it; our loader leaves it Null.
std::string createTable(const std::string& name) {
    return "CREATE TABLE " + name +
           " (PAD_REGIMEN VARCHAR(1), PAD_FECHAPUBLICACION VARCHAR(8), PAD_FECHADESDE VARCHAR(8), "
           "PAD_FECHAHASTA VARCHAR(8), PAD_CUIT VARCHAR(11), PAD_MARCAALTASUJETO VARCHAR(1), "
           "PAD_MARCAALICUOTA VARCHAR(1), PAD_TIPO VARCHAR(1), PAD_ALICUOTA VARCHAR(6), PAD_GRUPO "
           "VARCHAR(2), "
           "PAD_RELLENO VARCHAR(1))";
}

void generate(const fs::path& file, long lines) {
    std::FILE* f = std::fopen(file.c_str(), "wb");
    if (!f) throw std::runtime_error("cannot write " + file.string());
    std::vector<char> buf(1 << 20);
    size_t used = 0;
    unsigned long long cuit = 20000000000ULL;
    unsigned seed = 12345;
    for (long i = 0; i < lines; ++i) {
        seed = seed * 1103515245u + 12345u;
        cuit += 1 + (seed >> 24) % 7;
        int rate = static_cast<int>((seed >> 8) % 600);  // 0,00 .. 5,99
        char line[96];
        int n = std::snprintf(
            line, sizeof line, "%c;01122026;01012027;31012027;%011llu;%c;%c;%c;%d,%02d;%02d;\n",
            (seed & 1) ? 'R' : 'P', cuit, (seed & 2) ? 'S' : 'N', (seed & 4) ? 'S' : 'N',
            "CDE"[(seed >> 4) % 3], rate / 100, rate % 100, static_cast<int>((seed >> 12) % 30));
        if (used + static_cast<size_t>(n) > buf.size()) {
            std::fwrite(buf.data(), 1, used, f);
            used = 0;
        }
        std::memcpy(buf.data() + used, line, static_cast<size_t>(n));
        used += static_cast<size_t>(n);
    }
    std::fwrite(buf.data(), 1, used, f);
    std::fclose(f);
}

// Runs a program with an argument list (no shell) and returns its exit status.
int run(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid;
    int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

double seconds(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

void report(const char* engine, const char* reference, long rows, double ours, double theirs) {
    std::printf("%-10s ours: %7.3f s (%9.0f rows/s)   %s: %7.3f s (%9.0f rows/s)   ours/reference: %.3f\n",
                engine, ours, rows / ours, reference, theirs, rows / theirs, ours / theirs);
}

void removeDb(const fs::path& p) {
    for (const char* s : {"", "-wal", "-shm"}) fs::remove(p.string() + s);
}

}  // namespace

int main(int argc, char** argv) {
    long lines = banco::tamanoCorrida(2600000);
    int runs = 5;
    bool keep = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--lines") && i + 1 < argc)
            lines = std::atol(argv[++i]);
        else if (!std::strcmp(argv[i], "--runs") && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--keep"))
            keep = true;
    }
    try {
        fs::path work = ORV_BENCH_WORK_DIR;
        fs::create_directories(work);
        fs::path roll = work / "padron.txt";
        generate(roll, lines);
        std::printf("bulk load of %ld roll lines (%.1f MB)\n", lines, fs::file_size(roll) / 1e6);

        // SQLite: our bulk path, then the sqlite3 tool's .import, each into a fresh file.
        const std::vector<std::string>& columns = kColumns;
        std::vector<double> ratios;
        for (int run_ = 1; run_ <= runs; ++run_) {
            fs::path oursDb = work / "ours.db", refDb = work / "reference.db";
            removeDb(oursDb);
            removeDb(refDb);
            for (const auto& p : {oursDb, refDb}) {
                auto cs = db::ConnectionString::sqlite(p.string());
                db::createDatabase(cs);
                db::open(cs)->execute(createTable("PADRON_BENCH"));
            }
            auto conn = db::open(db::ConnectionString::sqlite(oursDb.string()));
            auto t0 = Clock::now();
            long loaded = static_cast<long>(db::loadDelimitedFile(*conn, "PADRON_BENCH", columns, roll));
            auto t1 = Clock::now();
            int rc = run({"sqlite3", refDb.string(), "-cmd", ".mode csv", "-cmd", ".separator ;",
                          ".import " + roll.string() + " PADRON_BENCH"});
            auto t2 = Clock::now();
            if (rc != 0) throw std::runtime_error("sqlite3 .import failed (" + std::to_string(rc) + ")");
            long refRows = db::open(db::ConnectionString::sqlite(refDb.string()))
                               ->scalar("SELECT COUNT(*) FROM PADRON_BENCH")
                               .toInt32();
            if (loaded != lines || refRows != lines)
                throw std::runtime_error("row counts differ: ours " + std::to_string(loaded) + ", .import " +
                                         std::to_string(refRows));
            ratios.push_back(seconds(t0, t1) / seconds(t1, t2));
            std::printf("run %d: ", run_);
            report("sqlite", "sqlite3 .import", lines, seconds(t0, t1), seconds(t1, t2));
            conn.reset();
            if (!keep || run_ < runs) {
                removeDb(oursDb);
                removeDb(refDb);
            }
        }
        std::sort(ratios.begin(), ratios.end());
        const double sqliteRatio = ratios[ratios.size() / 2];
        std::printf("sqlite median of %d runs: %.3f\n", runs, sqliteRatio);

        // PostgreSQL: COPY FROM STDIN through our path against psql's \copy, when a server is given.
        if (const char* info = std::getenv("ORV_PG_CONNINFO"); info && *info) {
            auto pg = db::open(db::ConnectionString::postgresql(info));
            std::string schema = "bench_" + std::to_string(getpid());
            pg->execute("CREATE SCHEMA " + schema);
            pg->execute(createTable(schema + ".padron_ours"));
            pg->execute(createTable(schema + ".padron_ref"));
            auto p0 = Clock::now();
            long pgLoaded =
                static_cast<long>(db::loadDelimitedFile(*pg, schema + ".padron_ours", columns, roll));
            auto p1 = Clock::now();
            int prc = run({"psql", "-X", "-q", "-v", "ON_ERROR_STOP=1", "-d", info, "-c",
                           "\\copy " + schema + ".padron_ref FROM '" + roll.string() +
                               "' WITH (FORMAT text, DELIMITER ';')"});
            auto p2 = Clock::now();
            long pgRef = pg->scalar("SELECT COUNT(*) FROM " + schema + ".padron_ref").toInt32();
            pg->execute("DROP SCHEMA " + schema + " CASCADE");
            if (prc != 0 || pgLoaded != lines || pgRef != lines)
                throw std::runtime_error("psql \\copy failed or row counts differ");
            report("postgresql", "psql \\copy", lines, seconds(p0, p1), seconds(p1, p2));
            std::printf("postgresql ratio: %.3f\n", seconds(p0, p1) / seconds(p1, p2));
        } else {
            std::printf("postgresql: skipped (ORV_PG_CONNINFO not set)\n");
        }
        if (!keep) fs::remove(roll);
        std::printf("ratio: %.3f\n", sqliteRatio);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_bulk_load: %s\n", e.what());
        return 1;
    }
    return 0;
}
