// What a durable save costs: 1,000 interactive saves of a small voucher (a journal entry header and
// four lines, one transaction each, as a station saves them) on a company file with
// synchronous=FULL, the program's setting, against the same saves with synchronous=NORMAL, in one
// run on one disk. The two run in alternating rounds so that the disk's mood weighs on both alike.
// Last line: "ratio: X" (FULL over NORMAL).
//
//   bench_save_durable [saves]
#include "bench/Asientos.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kRondas = 10;
constexpr int kLineas = 4;

double segundos(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

}  // namespace

int main(int argc, char** argv) {
    int grabaciones = argc > 1 ? std::atoi(argv[1]) : 1000;
    try {
        fs::path dir = ORV_BENCH_WORK_DIR;
        fs::create_directories(dir);
        auto full = db::open(banco::baseAsientos(dir / "full.db", "full"));
        auto normal = db::open(banco::baseAsientos(dir / "normal.db", "normal"));
        if (full->scalar("PRAGMA synchronous").toInt32() != 2 ||
            normal->scalar("PRAGMA synchronous").toInt32() != 1)
            throw std::runtime_error("the connections do not run the settings measured");
        Clock::duration tiempoFull{}, tiempoNormal{};
        int hechas = 0;
        for (int r = 0; r < kRondas; ++r) {
            int desde = hechas + 1, hasta = grabaciones * (r + 1) / kRondas;
            auto a = Clock::now();
            for (int n = desde; n <= hasta; ++n) banco::grabarAsiento(*full, n, kLineas);
            auto b = Clock::now();
            for (int n = desde; n <= hasta; ++n) banco::grabarAsiento(*normal, n, kLineas);
            auto c = Clock::now();
            tiempoFull += b - a;
            tiempoNormal += c - b;
            hechas = hasta;
        }
        for (db::Connection* c : {full.get(), normal.get()})
            if (c->scalar("SELECT COUNT(*) FROM IECTBASIENTODET").toInt32() != grabaciones * kLineas)
                throw std::runtime_error("saves are missing");
        double f = segundos(tiempoFull), n = segundos(tiempoNormal);
        std::printf("saves: %d (a header and %d lines each)\n", grabaciones, kLineas);
        std::printf("synchronous=FULL:   %.3f s, %.3f ms a save\n", f, 1000 * f / grabaciones);
        std::printf("synchronous=NORMAL: %.3f s, %.3f ms a save\n", n, 1000 * n / grabaciones);
        std::printf("ratio: %.3f\n", f / n);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_save_durable: %s\n", e.what());
        return 1;
    }
    return 0;
}
