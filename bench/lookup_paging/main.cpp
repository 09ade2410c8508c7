// The postal-code lookup over 30,000 postal codes on an SQLite company database (the code is a
// SMALLINT key: at most 32,767 of them): the dialog opened
// on the session, the list loaded (the focus on its grid), then End and Home, as a user does;
// timed in the same run against the bare query of that list (the same SELECT and ORDER BY) stepped
// to its last row. Last line: "ratio: X", the lookup over the bare query (medians of the runs).
//
//   bench_lookup_paging [--rows N]
#include "bench/Comun.h"
#include "forms/Libreria.h"
#include "lookups/IEMFRMAyuCodigoPostal.h"
#include "platform/ui/TestHost.h"

#include <string>
#include <vector>

namespace {

using namespace banco;

constexpr int kVeces = 9;
const char* kConsulta =
    "SELECT CPT_CODIGO, CPT_CODIGOOFICIAL, CPT_DESCRIPCION, CPT_PROVINCIA FROM CODIGOPOSTAL "
    "Order by CPT_CODIGOOFICIAL,CPT_DESCRIPCION";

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
    return recorrerConsulta(c, kConsulta);
}

}  // namespace

int main(int argc, char** argv) {
    const long filas = argumentoNumero(argc, argv, "--rows", 30000);
    if (filas < 1 || filas > 32767) {
        std::fprintf(stderr, "--rows: between 1 and 32767 postal codes (CPT_CODIGO is a SMALLINT)\n");
        return 1;
    }
    const BaseBanco base = baseCargada("lookup_paging.db", "postal codes", filas, cargar);
    const auto& cs = base.cs;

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
    fs::remove(base.archivo);

    std::printf("open and load %.2f ms, End and Home %.3f ms\n", mediana(abrir), mediana(extremos));
    imprimirCociente("lookup", ayuda, "bare query stepped to its last row", desnuda);
    return 0;
}
