// What the width checks cost on SQLite: 2,000 saves of a journal entry (its header and four lines, one
// transaction each, as a station saves them) and a bulk load of 100,000 entry lines, on a company
// file with the checks the schema runner writes against the same file without them, in alternating
// rounds. synchronous=NORMAL (FULL with ORV_BENCH_FULL set), so that the disk's flushes do not hide the work
// the checks add (the program saves with FULL, where their share is smaller still). Last lines: "bulk ratio:
// X" and "ratio: X" (the saves), with checks over without.
//
//   bench_text_widths [saves]
#include "bench/Asientos.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kRondas = 7;
constexpr int kLineas = 4;
constexpr int kMasivas = 100000;

db::ConnectionString crear(const fs::path& archivo, bool controles) {
    auto cs = banco::baseAsientos(archivo, std::getenv("ORV_BENCH_FULL") ? "full" : "normal");
    // Without the widths the runner keeps, a connection writes no checks.
    if (!controles) db::open(cs)->execute("DROP TABLE ORV_ANCHOS");
    return cs;
}

void cargar(db::Connection& c, int desde) {
    auto w =
        c.bulkWriter("IECTBASIENTODET", {"ASD_SUCURSAL", "ASD_NUMEROASIENTOINT", "ASD_NROSECUENCIA",
                                         "ASD_COLUMNA", "ASD_CUENTAFISICA", "ASD_REFERENCIA", "ASD_TOTAL"});
    for (int i = 0; i < kMasivas; ++i) {
        const std::string numero = std::to_string(desde + i);
        w->addRow(
            {"2", numero, "1", "D", "00001000010000200003000040000000000", "Línea de una carga", "10.5"});
    }
    w->finish();
}

double segundos(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int grabaciones = argc > 1 ? std::atoi(argv[1]) : 2000;
    try {
        const fs::path dir = ORV_BENCH_WORK_DIR;
        fs::create_directories(dir);
        const fs::path conArchivo = dir / "con.db", sinArchivo = dir / "sin.db";
        const auto con = crear(conArchivo, true), sin = crear(sinArchivo, false);
        std::vector<double> tCon, tSin, mCon, mSin;
        for (int r = 0; r < kRondas; ++r)
            for (bool controles : {r % 2 == 0, r % 2 != 0}) {
                auto c = db::open(controles ? con : sin);
                auto t0 = Clock::now();
                for (int n = 1; n <= grabaciones; ++n) banco::grabarAsiento(*c, r * grabaciones + n, kLineas);
                (controles ? tCon : tSin).push_back(segundos(Clock::now() - t0));
                t0 = Clock::now();
                cargar(*c, 1000000 + r * kMasivas);
                (controles ? mCon : mSin).push_back(segundos(Clock::now() - t0));
            }
        std::printf("saves with the width checks: %.3f s for %d\n", mediana(tCon), grabaciones);
        std::printf("saves without them: %.3f s\n", mediana(tSin));
        std::printf("bulk load with the width checks: %.3f s for %d rows\n", mediana(mCon), kMasivas);
        std::printf("bulk load without them: %.3f s\n", mediana(mSin));
        std::printf("bulk ratio: %.2f\n", mediana(mCon) / mediana(mSin));
        std::printf("ratio: %.2f\n", mediana(tCon) / mediana(tSin));
        for (const fs::path& a : {conArchivo, sinArchivo})
            for (const char* s : {"", "-wal", "-shm"}) fs::remove(a.string() + s);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
