// The balance of an account with 100,000 instalments (ObtenerSaldoCtaCte) against a bare signed SUM
// of the same rows on the same connection, on SQLite. Both balances are compared. Last line:
// "ratio: X" (ours over the SUM).
#include "database/CompanyDatabase.h"
#include "platform/db/Schema.h"
#include "platform/ui/TestHost.h"
#include "treasury/library/CuotasCtaCte.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// Fractional seconds from `a` to `b`, so the earlier reading goes first; a swapped pair would give
// a negative time.
double seconds(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

// `cantidad` instalments of account 1/500 (ten per voucher, debits and credits), and as many
// again spread over other accounts.
void generar(db::Connection& c, int cantidad) {
    // The fixed seed makes the rows depend on `cantidad` alone, so runs of one size work on the
    // same data.
    std::mt19937 azar(7);
    // One transaction spans all the inserts; in SQLite's autocommit mode each row would be a
    // commit of its own.
    db::Transaction t(c);
    auto inserta = c.prepare(
        "INSERT INTO IECTASCTES (DEU_TIPOENTIDAD, DEU_CODIGOUEN, DEU_CODIGOMAE, DEU_TIPOCONCTACTE, "
        "DEU_CONCEPTOCTACTE, DEU_LETRACBANTE, DEU_PUNTOVENTACBANTE, DEU_NUMEROCBANTE, DEU_FECHACBANTE, "
        "DEU_CUOTA, "
        "DEU_FECHADEUDA, DEU_AFECTACION, DEU_IMPORTEMONEDA, DEU_IMPORTELOCAL) VALUES (1, 1, ?, 'CC', ?, 'A', "
        "1, ?, "
        "?, ?, ?, ?, ?, ?)");
    for (int i = 0; i < 2 * cantidad; ++i) {
        bool propia = i < cantidad;
        // The other accounts run from 501 to 700, never 500, so the second half adds nothing to
        // the balance measured.
        std::int32_t cuenta = propia ? 500 : static_cast<std::int32_t>(501 + azar() % 200);
        bool debito = azar() % 3 != 0;
        // Ten consecutive rows share a date, which moves on one day per voucher and returns to the
        // start after 3,000 vouchers.
        db::DateTime emision =
            db::DateTime::fromSerial(db::DateTime::date(2015, 1, 1).toSerial() + i / 10 % 3000);
        db::Currency importe = db::Currency::fromUnits(static_cast<std::int64_t>(azar() % 100000000));
        // Row 123, for example, is instalment 4 of voucher 12, due 90 days after its date. The
        // amount is never negative: the sign comes from D or H alone.
        inserta->execute({cuenta, debito ? "FCV" : "NCV", static_cast<std::int32_t>(i / 10), emision,
                          static_cast<std::int16_t>(i % 10 + 1),
                          db::DateTime::fromSerial(emision.toSerial() + 30 * (i % 10)), debito ? "D" : "H",
                          importe, importe});
    }
    t.commit();
}

}  // namespace

int main(int argc, char** argv) {
    int cantidad = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int vueltas = 20;
    try {
        fs::path dir = ORV_BENCH_WORK_DIR;
        fs::create_directories(dir);
        fs::path archivo = dir / "saldo_ctacte.db";
        // A `-wal` left by an earlier run must not meet the new database. Removing a file that
        // does not exist is no error, so a first run passes too.
        for (const char* s : {"", "-wal", "-shm"}) fs::remove(archivo.string() + s);
        auto cs = db::ConnectionString::sqlite(archivo.string());
        db::createDatabase(cs);
        {
            auto admin = db::open(cs);
            db::SchemaRunner::apply(*admin, database::schemaFolder());
            generar(*admin, cantidad);
            // Runs after the load, so that the planner's statistics describe the filled tables.
            admin->execute("ANALYZE");
        }

        ui::TestHost host;
        data::Session s(host);
        s.conexion = db::open(cs);
        db::Connection& c = *s.conexion;

        // Both read the same rows once before timing, so that neither pays for a cold cache.
        treasury::ObtenerSaldoCtaCte(s, 1, 1, 500);
        const char* suma =
            "SELECT SUM(CASE DEU_AFECTACION WHEN 'D' THEN DEU_IMPORTELOCAL ELSE -DEU_IMPORTELOCAL END) FROM "
            "IECTASCTES WHERE DEU_CODIGOUEN = ? AND DEU_CODIGOMAE = ? AND DEU_TIPOENTIDAD = ?";
        c.scalar(suma, {std::int16_t{1}, std::int32_t{500}, std::int16_t{1}});

        // Starting values far above any real round, so the first round replaces them.
        double ours = 1e9, ref = 1e9;
        db::Currency saldo;
        double referencia = 0;
        // Each round times both one after the other and the smallest time of each is kept, which
        // leaves out rounds slowed by other work on the machine.
        for (int v = 0; v < vueltas; ++v) {
            auto r0 = Clock::now();
            referencia = c.scalar(suma, {std::int16_t{1}, std::int32_t{500}, std::int16_t{1}}).toDouble();
            auto r1 = Clock::now();
            saldo = treasury::ObtenerSaldoCtaCte(s, 1, 1, 500);
            auto o1 = Clock::now();
            ref = std::min(ref, seconds(r0, r1));
            ours = std::min(ours, seconds(r1, o1));
        }
        // The tolerance absorbs the rounding of the conversion to double. A larger gap ends the
        // run with status 1 and no ratio line.
        if (std::fabs(saldo.toDouble() - referencia) > 0.01)
            throw std::runtime_error("the two balances differ");

        std::printf(
            "instalments of the account: %d\nbalance: %s\nObtenerSaldoCtaCte (ours, best of %d): %.4f s\n"
            "bare signed SUM (best of %d): %.4f s\n",
            cantidad, saldo.toString().c_str(), vueltas, ours, vueltas, ref);
        // Above 1 ours is the slower: 0.030 s against 0.020 s prints 1.500.
        std::printf("ratio: %.3f\n", ours / ref);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_saldo_ctacte: %s\n", e.what());
        return 1;
    }
    return 0;
}
