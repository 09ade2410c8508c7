// The postal-code lookup over 50,000 postal codes on an SQLite company database: the dialog opened
// on the session, the list loaded (the focus on its grid), then End and Home, as a user does;
// timed in the same run against the bare query of that list (the same SELECT and ORDER BY) stepped
// to its last row. Last line: "ratio: X", the lookup over the bare query (medians of the runs).
//
//   bench_lookup_paging [--rows N]
#include "database/CompanyDatabase.h"
#include "forms/Libreria.h"
#include "lookups/IEMFRMAyuCodigoPostal.h"
#include "platform/db/Connection.h"
#include "platform/ui/TestHost.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kVeces = 9;
const char* kConsulta =
    "SELECT CPT_CODIGO, CPT_CODIGOOFICIAL, CPT_DESCRIPCION, CPT_PROVINCIA FROM CODIGOPOSTAL "
    "Order by CPT_CODIGOOFICIAL,CPT_DESCRIPCION";

double ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void cargar(db::Connection& c, long filas) {
    auto w =
        c.bulkWriter("CODIGOPOSTAL", {"CPT_CODIGO", "CPT_CODIGOOFICIAL", "CPT_DESCRIPCION", "CPT_PROVINCIA"});
    char oficial[16], nombre[48], provincia[8];
    for (long i = 1; i <= filas; ++i) {
        std::snprintf(oficial, sizeof oficial, "%04ld", 1000 + (i * 7919) % 9000);
        std::snprintf(nombre, sizeof nombre, "LOCALIDAD %06ld", (i * 104729) % filas);
        std::snprintf(provincia, sizeof provincia, "%ld", 1 + i % 24);
        w->addRow({std::to_string(i), oficial, nombre, provincia});
    }
    w->finish();
}

// The bare query, every row stepped through.
double consultaDesnuda(db::Connection& c) {
    auto t0 = Clock::now();
    db::RecordSet rs = c.query(kConsulta);
    long filas = 0;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) ++filas;
    const double t = ms(Clock::now() - t0);
    if (filas == 0) std::fprintf(stderr, "no rows\n");
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    long filas = 50000;
    for (int i = 1; i < argc; ++i)
        if (!std::strcmp(argv[i], "--rows") && i + 1 < argc) filas = std::atol(argv[++i]);
    const fs::path dir = ORV_BENCH_WORK_DIR;
    fs::create_directories(dir);
    const fs::path archivo = dir / "lookup_paging.db";
    fs::remove(archivo);
    const auto cs = db::ConnectionString::sqlite(archivo.string());
    {
        auto c = database::openCompanyDatabase(cs);
        auto t0 = Clock::now();
        cargar(*c, filas);
        std::printf("postal codes: %ld (loaded in %.0f ms)\n", filas, ms(Clock::now() - t0));
    }

    ui::TestHost host;
    forms::Libreria lib(host);
    data::Session s(host);
    s.conexion = db::open(cs);
    consultaDesnuda(*s.conexion);  // warm the page cache of the file

    std::vector<double> ayuda, abrir, extremos, desnuda;
    for (int r = 0; r < kVeces; ++r) {
        auto t0 = Clock::now();
        lookups::IEMFRMAyuCodigoPostal d(s);
        d.Action = 5;
        d.primeractivacion = true;
        d.show();
        d.requestFocus(d.grilla);  // the list is loaded when its grid gets the focus
        auto t1 = Clock::now();
        d.pressKey(ui::keys::End);
        d.pressKey(ui::keys::Home);
        auto t2 = Clock::now();
        if (d.grilla.maxRows() != filas || d.grilla.activeRow() != 1) {
            std::fprintf(stderr, "the lookup did not list the postal codes (%d rows, cursor on %d)\n",
                         d.grilla.maxRows(), d.grilla.activeRow());
            return 1;
        }
        d.unload();
        ayuda.push_back(ms(t2 - t0));
        abrir.push_back(ms(t1 - t0));
        extremos.push_back(ms(t2 - t1));
        desnuda.push_back(consultaDesnuda(*s.conexion));
    }
    s.conexion.reset();
    fs::remove(archivo);

    const double a = mediana(ayuda), d = mediana(desnuda);
    std::printf("lookup: %.2f ms (open and load %.2f ms, End and Home %.3f ms)\n", a, mediana(abrir),
                mediana(extremos));
    std::printf("bare query stepped to its last row: %.2f ms\n", d);
    std::printf("ratio: %.2f\n", a / d);
    return 0;
}
