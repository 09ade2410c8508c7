// Interest by numerals over 1,000 accounts and a 365-day period on an SQLite company database: the
// form opened from the main menu, its grid entered (every account's movements read and its daily
// balances swept), timed in the same run against one bare grouped query reading the same movements
// (per account, due date and side) stepped to its last row. Last line: "ratio: X", the numerals over
// the bare query (medians); the goal is 3 or less.
//
//   bench_numerales [--accounts N]
#include "accounts/numerals/MFRMNumerales.h"
#include "bench/Analisis.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr int kVeces = 7;

double lecturaDesnuda(db::Connection& c, long cuentas) {
    auto t0 = banco::Clock::now();
    long filas = 0;
    db::RecordSet rs = c.query(
        "SELECT DEU_CODIGOUEN, DEU_CODIGOMAE, DEU_FECHADEUDA, DEU_AFECTACION, SUM(DEU_IMPORTELOCAL) FROM "
        "IECTASCTES WHERE DEU_FECHADEUDA < ? GROUP BY DEU_CODIGOUEN, DEU_CODIGOMAE, DEU_FECHADEUDA, "
        "DEU_AFECTACION ORDER BY DEU_CODIGOUEN, DEU_CODIGOMAE, DEU_FECHADEUDA",
        {db::Value(db::DateTime::date(2024, 3, 31))});
    for (; !rs.eof(); rs.moveNext()) ++filas;
    const double t = banco::ms(banco::Clock::now() - t0);
    if (filas == 0 || cuentas == 0) std::fprintf(stderr, "no rows\n");
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    long cuentas = 1000;
    for (int i = 1; i < argc; ++i)
        if (!std::strcmp(argv[i], "--accounts") && i + 1 < argc) cuentas = std::atol(argv[++i]);
    const banco::fs::path dir = ORV_BENCH_WORK_DIR;
    banco::fs::create_directories(dir);
    const banco::fs::path archivo = dir / "numerales.db";
    banco::fs::remove(archivo);
    const auto cs = db::ConnectionString::sqlite(archivo.string());
    {
        auto c = database::openCompanyDatabase(cs);
        banco::cargar(*c, cuentas, 120);
        std::printf("accounts: %ld, 120 instalments each\n", cuentas);
    }
    std::vector<double> numerales, desnuda;
    {
        banco::Sesion sesion(cs);
        lecturaDesnuda(*sesion.s.GLO_ConexionADO, cuentas);  // warm the page cache of the file
        for (int r = 0; r < kVeces; ++r) {
            accounts::MFRMNumerales f(sesion.s);
            f.PrimeraActivacion = true;
            f.show();
            f.FPDTFechadesde.setText("01/04/2023");
            f.FPDTFechahasta.setText("30/03/2024");
            f.requestFocus(f.FPDSTasaDeudoraMensual);
            f.FPDSTasaDeudoraMensual.setText("3");
            f.requestFocus(f.FPDSTasaAcreedoraMensual);
            f.FPDSTasaAcreedoraMensual.setText("1.5");
            f.requestFocus(f.FPLIUen);
            auto t0 = banco::Clock::now();
            f.requestFocus(f.FSPRNumerales);
            const double t = banco::ms(banco::Clock::now() - t0);
            if (f.FSPRNumerales.maxRows() != cuentas || f.TasasDeudoras().size() != 365) {
                std::fprintf(stderr, "the numerals listed %d accounts over %zu days\n",
                             f.FSPRNumerales.maxRows(), f.TasasDeudoras().size());
                return 1;
            }
            f.unload();
            numerales.push_back(t);
            desnuda.push_back(lecturaDesnuda(*sesion.s.GLO_ConexionADO, cuentas));
        }
    }
    banco::fs::remove(archivo);
    const double n = banco::mediana(numerales), d = banco::mediana(desnuda);
    std::printf("numerals (accounts read, balances swept day by day, grid filled): %.2f ms\n", n);
    std::printf("bare grouped query of the same movements: %.2f ms\n", d);
    std::printf("ratio: %.2f\n", n / d);
    return 0;
}
