// The debt ageing over 5,000 accounts and 500,000 instalments on an SQLite company database: the form
// opened from the main menu, its grid entered (the temporary table built, read into the grid with its
// totals and dropped), timed in the same run against one bare grouped signed sum of the same
// instalments stepped to its last row. Last line: "ratio: X", the ageing over the bare sum (medians).
//
//   bench_anticuacion [--accounts N] [--instalments N]
#include "accounts/ageing/MFRMAnticuacion.h"
#include "bench/Analisis.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr int kVeces = 7;

double sumaDesnuda(db::Connection& c) {
    auto t0 = banco::Clock::now();
    db::RecordSet rs = c.query(
        "SELECT DEU_CODIGOUEN, DEU_CODIGOMAE, SUM(CASE WHEN DEU_AFECTACION = 'D' THEN DEU_IMPORTELOCAL ELSE "
        "-DEU_IMPORTELOCAL END) FROM IECTASCTES GROUP BY DEU_CODIGOUEN, DEU_CODIGOMAE");
    long filas = 0;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) ++filas;
    const double t = banco::ms(banco::Clock::now() - t0);
    if (filas == 0) std::fprintf(stderr, "no rows\n");
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    long cuentas = 5000, cuotas = 100;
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
        sumaDesnuda(*sesion.s.GLO_ConexionADO);  // warm the page cache of the file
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
            desnuda.push_back(sumaDesnuda(*sesion.s.GLO_ConexionADO));
        }
    }
    banco::fs::remove(archivo);
    const double a = banco::mediana(anticuacion), d = banco::mediana(desnuda);
    std::printf("ageing (table built, read into the grid, dropped): %.2f ms\n", a);
    std::printf("bare grouped signed sum: %.2f ms\n", d);
    std::printf("ratio: %.2f\n", a / d);
    return 0;
}
