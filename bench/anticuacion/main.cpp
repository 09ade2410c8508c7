// The debt ageing over 20,000 accounts and 2,000,000 instalments on an SQLite company database: the
// form opened from the main menu, its grid entered (the temporary table built, read into the grid with
// its totals and red marks, and dropped), timed in the same run against the bare grouped query of the
// same six due-date columns over the same instalments, stepped to its last row. Last line: "ratio: X",
// the ageing over the bare query (medians); the goal is 1.5 or less.
//
//   bench_anticuacion [--accounts N] [--instalments N]
#include "accounts/ageing/MFRMAnticuacion.h"
#include "bench/Analisis.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr int kVeces = 7;

// The six columns of the ageing at the session date 31/03/2024 by months, one grouped pass.
double consultaDesnuda(db::Connection& c) {
    const db::Value f00(db::DateTime::date(2024, 3, 31)), f01(db::DateTime::date(2024, 2, 29)),
        f02(db::DateTime::date(2024, 1, 31));
    const std::string importe =
        "(CASE WHEN DEU_AFECTACION = 'D' THEN DEU_IMPORTELOCAL ELSE -DEU_IMPORTELOCAL END)";
    auto t0 = banco::Clock::now();
    db::RecordSet rs =
        c.query("SELECT DEU_CODIGOUEN, DEU_CODIGOMAE, SUM(CASE WHEN DEU_FECHADEUDA < ? THEN " + importe +
                    " ELSE 0 END), SUM(CASE WHEN DEU_FECHADEUDA >= ? AND DEU_FECHADEUDA < ? THEN " + importe +
                    " ELSE 0 END), SUM(CASE WHEN DEU_FECHADEUDA >= ? AND DEU_FECHADEUDA < ? THEN " + importe +
                    " ELSE 0 END), SUM(CASE WHEN DEU_FECHADEUDA < ? THEN " + importe +
                    " ELSE 0 END), SUM(CASE WHEN DEU_FECHADEUDA >= ? THEN " + importe + " ELSE 0 END), SUM(" +
                    importe + ") FROM IECTASCTES GROUP BY DEU_CODIGOUEN, DEU_CODIGOMAE",
                {f02, f02, f01, f01, f00, f00, f00});
    long filas = 0;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) ++filas;
    const double t = banco::ms(banco::Clock::now() - t0);
    if (filas == 0) std::fprintf(stderr, "no rows\n");
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    long cuentas = banco::tamanoCorrida(20000), cuotas = 100;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--accounts") && i + 1 < argc) cuentas = std::atol(argv[++i]);
        if (!std::strcmp(argv[i], "--instalments") && i + 1 < argc) cuotas = std::atol(argv[++i]) / cuentas;
    }
    const banco::fs::path dir = ORV_BENCH_WORK_DIR;
    banco::fs::create_directories(dir);
    const banco::fs::path archivo = dir / "anticuacion.db";
    banco::fs::remove(archivo);
    const auto cs = db::ConnectionString::sqlite(archivo.string());
    {
        auto c = database::openCompanyDatabase(cs);
        auto t0 = banco::Clock::now();
        banco::cargar(*c, cuentas, cuotas);
        std::printf("accounts: %ld, instalments: %ld (loaded in %.0f ms)\n", cuentas, cuentas * cuotas,
                    banco::ms(banco::Clock::now() - t0));
    }
    std::vector<double> anticuacion, desnuda;
    {
        banco::Sesion sesion(cs);
        consultaDesnuda(*sesion.s.GLO_ConexionADO);  // warm the page cache of the file
        for (int r = 0; r < kVeces; ++r) {
            accounts::MFRMAnticuacion f(sesion.s);
            f.PrimeraActivacion = true;
            f.show();
            auto t0 = banco::Clock::now();
            f.requestFocus(f.FSPRCuentas);
            const double t = banco::ms(banco::Clock::now() - t0);
            if (f.FSPRCuentas.maxRows() != cuentas) {
                std::fprintf(stderr, "the ageing listed %d accounts\n", f.FSPRCuentas.maxRows());
                return 1;
            }
            f.unload();
            anticuacion.push_back(t);
            desnuda.push_back(consultaDesnuda(*sesion.s.GLO_ConexionADO));
        }
    }
    banco::fs::remove(archivo);
    const double a = banco::mediana(anticuacion), d = banco::mediana(desnuda);
    std::printf("ageing (table built, read into the grid, dropped): %.2f ms\n", a);
    std::printf("bare grouped query of the six columns: %.2f ms\n", d);
    std::printf("ratio: %.2f\n", a / d);
    return 0;
}
