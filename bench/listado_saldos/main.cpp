// The detailed balances listing (List_SaldosCuentas) over 5,000 accounts and 500,000 instalments
// against the bare grouped signed SUM of the same rows on the same connection, on SQLite. The two
// totals are compared. Last line: "ratio: X" (ours over the SUM).
#include "bench/Prueba.h"
#include "database/CompanyDatabase.h"
#include "platform/db/Catalogue.h"
#include "platform/db/Schema.h"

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

// Takes the earlier point first; swapped arguments give a negative time, which std::min would then
// keep as the best.
double seconds(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

// The fixed seed makes the generator yield the same sequence on each run, so the data are
// repeatable. Each instalment draws three numbers in order: account, side and amount. Adding or
// moving a draw changes all the data after it.
void generar(db::Connection& c, int cuentas, int cuotas) {
    std::mt19937 azar(11);
    db::Transaction t(c);
    auto cuenta =
        c.prepare("INSERT INTO MAESTROCUENTAS (MAE_CODIGOUEN, MAE_CODIGO, MAE_RAZONSOCIAL) VALUES (?, ?, ?)");
    // Account i gets unit 1 + i % 5 and code 1000 + i, so account 7 is unit 3, code 1007. The
    // instalments rebuild the pair from n with the same formula, and would point at no account if
    // the two differed.
    for (int i = 0; i < cuentas; ++i)
        cuenta->execute({static_cast<std::int16_t>(1 + i % 5), static_cast<std::int32_t>(1000 + i),
                         "Cuenta " + std::to_string(i)});
    auto inserta = c.prepare(
        "INSERT INTO IECTASCTES (DEU_TIPOENTIDAD, DEU_CODIGOUEN, DEU_CODIGOMAE, DEU_TIPOCONCTACTE, "
        "DEU_CONCEPTOCTACTE, DEU_LETRACBANTE, DEU_PUNTOVENTACBANTE, DEU_NUMEROCBANTE, DEU_FECHACBANTE, "
        "DEU_CUOTA, "
        "DEU_FECHADEUDA, DEU_AFECTACION, DEU_MONEDA, DEU_IMPORTEMONEDA, DEU_IMPORTELOCAL, DEU_AGRUPACION) "
        "VALUES "
        "(1, ?, ?, 'CC', ?, 'A', 1, ?, ?, ?, ?, ?, 1, ?, ?, 1)");
    for (int i = 0; i < cuotas; ++i) {
        // The modulus needs at least one account whenever there are instalments to generate.
        const int n = static_cast<int>(azar() % cuentas);
        // Remainders 1 and 2 make a debit and 0 a credit, so about two thirds of the rows are 'D'.
        const bool debito = azar() % 3 != 0;
        // Ten consecutive instalments share a number and an issue date. For i = 25 the number is
        // 2, the date 3 January 2015, the instalment 6, and the due date 150 days later.
        const db::DateTime emision =
            db::DateTime::fromSerial(db::DateTime::date(2015, 1, 1).toSerial() + i / 10 % 3000);
        const db::Currency importe = db::Currency::fromUnits(static_cast<std::int64_t>(azar() % 100000000));
        inserta->execute({static_cast<std::int16_t>(1 + n % 5), static_cast<std::int32_t>(1000 + n),
                          debito ? "FCV" : "NCV", static_cast<std::int32_t>(i / 10), emision,
                          static_cast<std::int16_t>(i % 10 + 1),
                          db::DateTime::fromSerial(emision.toSerial() + 30 * (i % 10)), debito ? "D" : "H",
                          importe, importe});
    }
    t.commit();
}

}  // namespace

int main(int argc, char** argv) {
    const int cuentas = argc > 1 ? std::atoi(argv[1]) : static_cast<int>(banco::tamanoCorrida(5000));
    const int cuotas = argc > 2 ? std::atoi(argv[2]) : static_cast<int>(banco::tamanoCorrida(500000));
    const int vueltas = 5;
    try {
        fs::path dir = ORV_BENCH_WORK_DIR;
        fs::create_directories(dir);
        fs::path archivo = dir / "listado_saldos.db";
        // SQLite keeps its write-ahead log and shared memory beside the database under these
        // suffixes. A leftover log must not meet the new file. Removing a file that does not exist
        // is no error.
        for (const char* s : {"", "-wal", "-shm"}) fs::remove(archivo.string() + s);
        auto cs = db::ConnectionString::sqlite(archivo.string());
        db::createDatabase(cs);
        {
            // The block closes the loading connection before the measured one opens. ANALYZE comes
            // after the load so that the planner's statistics describe the full tables.
            auto admin = db::open(cs);
            db::SchemaRunner::apply(*admin, database::schemaFolder());
            generar(*admin, cuentas, cuotas);
            admin->execute("ANALYZE");
        }
        auto c = db::open(cs);
        // The arguments go by position. They have to let through all the generated rows, because
        // the reference SUM has no filter and the totals must agree.
        const std::vector<db::Value> args = {std::int16_t{1},
                                             std::int32_t{1},
                                             std::int16_t{99},
                                             std::int32_t{999999},
                                             "21001231",
                                             std::int16_t{0},
                                             std::int32_t{1},
                                             std::int32_t{9999},
                                             std::int16_t{1},
                                             std::int32_t{0},
                                             "N"};
        // An 'H' row is subtracted and any other added: a debit of 100 and a credit of 30 leave
        // 70.
        const char* suma =
            "SELECT DEU_CODIGOUEN, DEU_CODIGOMAE, SUM(CASE DEU_AFECTACION WHEN 'H' THEN -DEU_IMPORTELOCAL "
            "ELSE "
            "DEU_IMPORTELOCAL END) AS SALDO FROM IECTASCTES GROUP BY DEU_CODIGOUEN, DEU_CODIGOMAE";
        const db::Catalogue& catalogo = db::Catalogue::global();
        // Walks the set to its end, so the time includes fetching each row and not just running
        // the statement. Both statements must name their balance column SALDO.
        auto total = [](db::RecordSet rs) {
            double t = 0;
            for (rs.moveFirst(); !rs.eof(); rs.moveNext()) t += rs["SALDO"].toDouble();
            return t;
        };
        // Both read the rows once before timing, so that neither pays for a cold cache.
        total(c->query(suma));
        total(catalogo.call(*c, "List_SaldosCuentas", args).firstResult());
        // The starting times are far above any real run, so the first round replaces them.
        double ours = 1e9, ref = 1e9, nuestro = 0, referencia = 0;
        int filas = 0;
        for (int v = 0; v < vueltas; ++v) {
            auto r0 = Clock::now();
            referencia = total(c->query(suma));
            auto r1 = Clock::now();
            // The row count is read before the set is moved into total, since rs must not be used
            // afterwards.
            db::RecordSet rs = catalogo.call(*c, "List_SaldosCuentas", args).firstResult();
            filas = rs.recordCount();
            nuestro = total(std::move(rs));
            auto o1 = Clock::now();
            // Keeps the fastest round of each side, as other load on the machine can only add
            // time. The point r1 ends one measurement and starts the other.
            ref = std::min(ref, seconds(r0, r1));
            ours = std::min(ours, seconds(r1, o1));
        }
        // Adding many amounts as doubles in different orders can leave small differences, hence
        // the tolerance. The totals are those of the last round; a larger gap goes to the catch
        // block and no ratio is printed.
        if (std::fabs(nuestro - referencia) > 0.5) throw std::runtime_error("the two totals differ");
        std::printf(
            "accounts: %d\ninstalments: %d\nrows listed: %d\nList_SaldosCuentas (ours, best of %d): %.4f s\n"
            "bare grouped signed SUM (best of %d): %.4f s\n",
            cuentas, cuotas, filas, vueltas, ours, vueltas, ref);
        std::printf("ratio: %.3f\n", ours / ref);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_listado_saldos: %s\n", e.what());
        return 1;
    }
    return 0;
}
