// Renumbering a year of 200,000 journal entries in the sub-journals (one pass by date and
// sub-journal) against one set-based UPDATE that gives the same numbers, on SQLite. Both results
// are compared. Last line: "ratio: X" (ours over the UPDATE).
#include "business/journal/Asientos.h"
#include "database/CompanyDatabase.h"
#include "platform/db/Schema.h"
#include "platform/ui/TestHost.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

double seconds(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

// Fills the journal with the same entries on every run: the seed is fixed, the sequence of mt19937
// is set by the standard, and the braced list draws the branch before the sub-journal.
void generar(db::Connection& c, int cantidad) {
    std::mt19937 azar(42);
    // One transaction around all the inserts; without it SQLite would commit each row by itself.
    db::Transaction t(c);
    for (int i = 1; i <= cantidad; ++i) {
        // 0 to 364 covers 2021 exactly; 31, for instance, gives 1 February.
        int dia = static_cast<int>(azar() % 365);
        db::DateTime f = db::DateTime::fromSerial(db::DateTime::date(2021, 1, 1).toSerial() + dia);
        // Each 50th entry gets a cancellation date and must stay unnumbered, while 1900-01-01
        // marks a live one. Of 200,000 entries 4,000 are left out and 196,000 numbered.
        c.execute(
            "INSERT INTO IECTBASIENTO (ASE_SUCURSAL, ASE_NUMEROASIENTOINT, ASE_FECHA, ASE_NUMEROASIENTOEXT, "
            "ASE_SUBDIARIO, ASE_FECHABAJA, ASE_DOCCONTABLE, ASE_IMPORTE) VALUES (?, ?, ?, 0, ?, ?, 'FACVE', "
            "1)",
            {db::Value(static_cast<std::int16_t>(1 + azar() % 3)), db::Value(std::int32_t{i}), db::Value(f),
             db::Value(static_cast<std::int16_t>(1 + azar() % 3)),
             db::Value(i % 50 == 0 ? db::DateTime::date(2021, 12, 1) : db::DateTime::date(1900, 1, 1))});
    }
    t.commit();
}

// Reduces a numbering to one figure. The weight, 1 to 97 by internal number, makes it depend on
// which entry holds which number: entries 1 and 2 numbered 10 and 20 give 10*2 + 20*3 = 80, but
// swapped 20*2 + 10*3 = 70. For 200,000 entries the sum is near 10^12, which a double holds
// exactly.
long long firma(db::Connection& c) {
    return c
        .scalar(
            "SELECT SUM(CAST(ASE_NUMEROASIENTOEXT AS BIGINT) * (ASE_NUMEROASIENTOINT % 97 + 1)) FROM "
            "IECTBASIENTO")
        .toDouble();
}

}  // namespace

int main(int argc, char** argv) {
    int cantidad = argc > 1 ? std::atoi(argv[1]) : 200000;
    try {
        fs::path dir = ORV_BENCH_WORK_DIR;
        fs::create_directories(dir);
        fs::path archivo = dir / "renumber.db";
        // The write-ahead files go with the database, since leftovers of an earlier run do not
        // belong to the new file. Removing a name that is absent is no error.
        for (const char* s : {"", "-wal", "-shm"}) fs::remove(archivo.string() + s);
        auto cs = db::ConnectionString::sqlite(archivo.string());
        db::createDatabase(cs);
        auto admin = db::open(cs);
        std::vector<db::SchemaFile> archivos;
        for (auto& f : db::SchemaRunner::scan(database::schemaFolder()))
            if (f.number == 1 || (f.number >= 10 && f.number <= 39)) archivos.push_back(std::move(f));
        db::SchemaRunner::apply(*admin, archivos);
        generar(*admin, cantidad);
        // Gives the query planner statistics on the loaded table before either side is timed.
        admin->execute("ANALYZE");

        // The reference: one UPDATE numbering the live entries of the year by date and sub-journal.
        auto r0 = Clock::now();
        {
            db::Transaction t(*admin);
            // Branch and internal number close the sort order, so entries of equal date and
            // sub-journal still have one defined place and the result can be compared. The commit
            // below counts in the time.
            admin->execute(
                "UPDATE IECTBASIENTO SET ASE_NUMEROASIENTOEXT = n.numero FROM (SELECT ASE_SUCURSAL AS s, "
                "ASE_NUMEROASIENTOINT AS i, ROW_NUMBER() OVER (ORDER BY ASE_FECHA, ASE_SUBDIARIO, "
                "ASE_SUCURSAL, "
                "ASE_NUMEROASIENTOINT) AS numero FROM IECTBASIENTO WHERE ASE_FECHA > ? AND ASE_FECHA <= ? "
                "AND "
                "ASE_FECHABAJA = ? AND ASE_SUBDIARIO <> 0) AS n WHERE ASE_SUCURSAL = n.s AND "
                "ASE_NUMEROASIENTOINT = n.i",
                {db::Value(db::DateTime::date(2020, 12, 31)), db::Value(db::DateTime::date(2021, 12, 31)),
                 db::Value(db::DateTime::date(1900, 1, 1))});
            t.commit();
        }
        auto r1 = Clock::now();
        long long referencia = firma(*admin);
        // Comes after the reference's signature is taken and puts back the zeros generar wrote, so
        // the second numbering cannot match through numbers left by the first.
        admin->execute("UPDATE IECTBASIENTO SET ASE_NUMEROASIENTOEXT = 0");

        ui::TestHost host;
        data::Session s(host);
        // The session gets connections of its own to the same file. The reference's transaction
        // has ended by now; SQLite allows one writer at a time.
        s.Graba_conexion = db::open(cs);
        s.conexion = db::open(cs);
        s.GLO_Usuario = s.GLO_UsuarioBloqueo = "BENCH";
        s.GLO_CodigoUEN = 1;
        business::ParametrosContables p;
        p.PAR_CTB_NUMERACIONSUBDIARIO = 1;
        business::LAPL_NORAX motor(s, p);
        std::string desde = "20210101";
        auto o0 = Clock::now();
        motor.RenumerarAsientos(desde, "20211231", true, nullptr, 1, 2021);
        auto o1 = Clock::now();
        // Read through admin, not the session's connections, so it sees what the renumbering
        // committed.
        long long nuestra = firma(*admin);
        // Lands in the catch below and exits with 1, so a ratio is printed only when the
        // signatures agree.
        if (nuestra != referencia) throw std::runtime_error("the two numberings differ");

        double ours = seconds(o0, o1), ref = seconds(r0, r1);
        std::printf("entries: %d\nrenumbering (ours): %.3f s\nset-based UPDATE: %.3f s\n", cantidad, ours,
                    ref);
        std::printf("ratio: %.3f\n", ours / ref);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_renumber: %s\n", e.what());
        return 1;
    }
    return 0;
}
