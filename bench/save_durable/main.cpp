// What a durable save costs: 1,000 interactive saves of a small voucher (a journal entry header and
// four lines, one transaction each, as a station saves them) on a company file with
// synchronous=FULL, the program's setting, against the same saves with synchronous=NORMAL, in one
// run on one disk. The two run in alternating rounds so that the disk's mood weighs on both alike.
// Last line: "ratio: X" (FULL over NORMAL).
//
//   bench_save_durable [saves]
#include "database/CompanyDatabase.h"
#include "platform/db/Schema.h"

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

db::ConnectionString crear(const fs::path& archivo, const char* synchronous) {
    for (const char* s : {"", "-wal", "-shm"}) fs::remove(archivo.string() + s);
    auto cs = db::ConnectionString::sqlite(archivo.string());
    db::createDatabase(cs);
    std::vector<db::SchemaFile> archivos;
    for (auto& f : db::SchemaRunner::scan(database::schemaFolder()))
        if (f.number == 1 || f.number == 30) archivos.push_back(std::move(f));
    db::SchemaRunner::apply(*db::open(cs), archivos);
    cs.set("synchronous", synchronous);
    return cs;
}

// One voucher: its entry and lines in one save, acknowledged when the commit returns.
void grabar(db::Connection& c, int numero) {
    db::Transaction t(c);
    const db::DateTime hoy = db::DateTime::date(2024, 5, 17);
    c.execute(
        "INSERT INTO IECTBASIENTO (ASE_SUCURSAL, ASE_NUMEROASIENTOINT, ASE_FECHA, ASE_NUMEROASIENTOEXT, "
        "ASE_DOCCONTABLE, ASE_REFERENCIA, ASE_IMPORTE, ASE_SUBDIARIO, ASE_FECHACARGA, ASE_FECHABAJA) "
        "VALUES (1, ?, ?, ?, 'FACVE', ?, ?, 1, ?, ?)",
        {db::Value(numero), db::Value(hoy), db::Value(numero),
         db::Value("Factura A 0001-" + std::to_string(numero)), db::Value(db::Currency{12345678}),
         db::Value(hoy), db::Value(db::DateTime::date(1900, 1, 1))});
    for (int l = 1; l <= kLineas; ++l)
        c.execute(
            "INSERT INTO IECTBASIENTODET (ASD_SUCURSAL, ASD_NUMEROASIENTOINT, ASD_NROSECUENCIA, ASD_COLUMNA, "
            "ASD_CUENTAFISICA, ASD_REFERENCIA, ASD_TOTAL, ASD_NROLINEA) VALUES (1, ?, ?, ?, ?, ?, ?, ?)",
            {db::Value(numero), db::Value(l), db::Value(l % 2 ? "D" : "H"),
             db::Value("1.1.01.0" + std::to_string(l)), db::Value("línea " + std::to_string(l)),
             db::Value(db::Currency{3086419}), db::Value(static_cast<std::int16_t>(l))});
    t.commit();
}

double segundos(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

}  // namespace

int main(int argc, char** argv) {
    int grabaciones = argc > 1 ? std::atoi(argv[1]) : 1000;
    try {
        fs::path dir = ORV_BENCH_WORK_DIR;
        fs::create_directories(dir);
        auto full = db::open(crear(dir / "full.db", "full"));
        auto normal = db::open(crear(dir / "normal.db", "normal"));
        if (full->scalar("PRAGMA synchronous").toInt32() != 2 ||
            normal->scalar("PRAGMA synchronous").toInt32() != 1)
            throw std::runtime_error("the connections do not run the settings measured");
        Clock::duration tiempoFull{}, tiempoNormal{};
        int hechas = 0;
        for (int r = 0; r < kRondas; ++r) {
            int desde = hechas + 1, hasta = grabaciones * (r + 1) / kRondas;
            auto a = Clock::now();
            for (int n = desde; n <= hasta; ++n) grabar(*full, n);
            auto b = Clock::now();
            for (int n = desde; n <= hasta; ++n) grabar(*normal, n);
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
