// A browse grid over a 1,000,000-row result set on SQLite, driven the way a lookup form drives it
// (GrillaConsulta over a paged result set, the grid filled from the rows it shows). Timed in the
// same run against the bare query that reads only the rows shown:
//   first page   open (count, first page, the visible rows painted)  vs  SELECT COUNT(*) and
//                                                                       SELECT ... LIMIT v OFFSET 0
//   page move    one Page Down inside the set                       vs  SELECT ... LIMIT v OFFSET k
//   jump to end  End from the top                                   vs  SELECT ... LIMIT v OFFSET n-v
// Last line: "ratio: X", the first page over the bare count and the bare query of that page (the grid
// needs both: its row count is the set's).
//
//   bench_grid_paging [--rows N] [--keep]
#include "bench/Comun.h"
#include "forms/Libreria.h"
#include "forms/OrdenGrilla.h"
#include "forms/ResultadoGrilla.h"
#include "platform/db/Connection.h"
#include "platform/ui/Grid.h"
#include "platform/ui/TestHost.h"

#include <string>
#include <vector>

namespace {

using namespace banco;

constexpr int kVisibles = 20;
const char* kSelect = "SELECT CTA_CODIGO, CTA_NOMBRE, CTA_SALDO FROM CUENTAS";
const char* kOrden = " ORDER BY CTA_CODIGO";

void crear(db::Connection& conn, long filas) {
    conn.executeScript(
        "CREATE TABLE CUENTAS (CTA_CODIGO INTEGER PRIMARY KEY, CTA_NOMBRE VARCHAR(40) NOT NULL, CTA_SALDO "
        "NUMERIC)");
    auto w = conn.bulkWriter("CUENTAS", {"CTA_CODIGO", "CTA_NOMBRE", "CTA_SALDO"});
    char codigo[24], nombre[48], saldo[48];
    for (long i = 1; i <= filas; ++i) {
        std::snprintf(codigo, sizeof codigo, "%ld", i);
        std::snprintf(nombre, sizeof nombre, "CUENTA %07ld SA", (i * 7919) % filas);
        std::snprintf(saldo, sizeof saldo, "%ld.%02ld", (i * 37) % 100000, i % 100);
        w->addRow({codigo, nombre, saldo});
    }
    w->finish();
}

// The bare query that reads `cantidad` rows from `desde` and touches every field.
double consultaDesnuda(db::Connection& conn, long desde, int cantidad) {
    auto t0 = Clock::now();
    db::RecordSet rs =
        conn.query(std::string(kSelect) + kOrden + " LIMIT ? OFFSET ?",
                   {db::Value(static_cast<long long>(cantidad)), db::Value(static_cast<long long>(desde))});
    std::size_t largo = 0;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        for (int c = 0; c < rs.fieldCount(); ++c) largo += rs.field(c).toText().size();
    auto t1 = Clock::now();
    if (largo == 0) std::fprintf(stderr, "empty page\n");
    return ms(t1 - t0);
}

// The bare count of the table's rows.
double cuentaDesnuda(db::Connection& conn) {
    auto t0 = Clock::now();
    const db::Value n = conn.scalar("SELECT COUNT(*) FROM CUENTAS");
    auto t1 = Clock::now();
    if (n.toInt32Or(0) == 0) std::fprintf(stderr, "no rows counted\n");
    return ms(t1 - t0);
}

// Reads the rows the grid shows, as a host painting it does.
void pintar(const ui::Grid& grid) {
    std::size_t largo = 0;
    for (int f = grid.topRow(); f < grid.topRow() + grid.visibleRows() && f <= grid.maxRows(); ++f)
        for (int c = 1; c <= grid.maxCols(); ++c) largo += grid.text(f, c).size();
    if (largo == 0) std::fprintf(stderr, "nothing shown\n");
}

struct Grilla {
    explicit Grilla(db::Connection& conn) : conn(conn) {
        grid.setMaxCols(3);
        grid.setVisibleRows(kVisibles);
        forms::InicializarDefinicionTabla(tabla, grid, forms::kGrillaConsulta, "1¶CTA_CODIGO");
        tabla.Columna(1).TipoDato = "LNG";
        tabla.Columna(2).Ordenable = true;
        tabla.Columna(2).Orden = "2¶CTA_NOMBRE²1¶CTA_CODIGO";
        consulta.EnlazarEventos();
    }
    db::Connection& conn;
    ui::TestHost host;
    forms::Libreria lib{host};
    forms::Formulario form{host, "MFRMConsultaCuentas"};
    ui::Grid& grid = form.add<ui::Grid>("FSPRCuentas");
    forms::DefinicionTabla tabla;
    forms::GrillaConsulta consulta{
        form, grid, tabla, {"CTA_CODIGO", "CTA_NOMBRE", "CTA_SALDO"}, [this](const std::string& orden) {
            return std::make_unique<forms::ResultadoPaginado>(conn, kSelect, db::Params{}, orden, 200);
        }};
};

}  // namespace

int main(int argc, char** argv) {
    const long filas = argumentoNumero(argc, argv, "--rows", 1000000);
    bool conservar = false;
    for (int i = 1; i < argc; ++i)
        if (!std::strcmp(argv[i], "--keep")) conservar = true;
    const fs::path dir = ORV_BENCH_WORK_DIR;
    fs::create_directories(dir);
    const fs::path archivo = dir / "grid_paging.db";
    const auto cs = db::ConnectionString::sqlite(archivo.string());
    if (!fs::exists(archivo) || !conservar) {
        fs::remove(archivo);
        db::createDatabase(cs);
        auto conn = db::open(cs);
        auto t0 = Clock::now();
        crear(*conn, filas);
        std::printf("rows: %ld (loaded in %.0f ms)\n", filas, ms(Clock::now() - t0));
    }
    auto conn = db::open(cs);
    consultaDesnuda(*conn, 0, kVisibles);  // warm the page cache of the file

    // First page: a new grid each time, opened and painted.
    std::vector<double> abrir, desnudaPrimera;
    for (int r = 0; r < 7; ++r) {
        Grilla g(*conn);
        auto t0 = Clock::now();
        g.consulta.Leer();
        pintar(g.grid);
        abrir.push_back(ms(Clock::now() - t0));
        desnudaPrimera.push_back(cuentaDesnuda(*conn) + consultaDesnuda(*conn, 0, kVisibles));
    }

    // Page moves from the middle of the set, with the grid's keys.
    Grilla g(*conn);
    g.consulta.Leer();
    g.form.show();
    g.grid.setFocus();
    for (int i = 0; i < 25000; ++i) g.form.pressKey(ui::keys::PageDown);  // to row 500,001
    std::vector<double> mover, desnudaMover;
    for (int i = 0; i < 200; ++i) {
        auto t0 = Clock::now();
        g.form.pressKey(ui::keys::PageDown);
        pintar(g.grid);
        mover.push_back(ms(Clock::now() - t0));
        desnudaMover.push_back(consultaDesnuda(*conn, g.grid.topRow() - 1, kVisibles));
    }

    // The jump to the last rows.
    std::vector<double> fin, desnudaFin;
    for (int r = 0; r < 5; ++r) {
        Grilla h(*conn);
        h.consulta.Leer();
        h.form.show();
        h.grid.setFocus();
        auto t0 = Clock::now();
        h.form.pressKey(ui::keys::End);
        pintar(h.grid);
        fin.push_back(ms(Clock::now() - t0));
        desnudaFin.push_back(consultaDesnuda(*conn, filas - kVisibles, kVisibles));
    }

    // What the first page spends on counting the rows (the grid's row count is the set's).
    std::vector<double> cuenta;
    for (int r = 0; r < 7; ++r) {
        auto t0 = Clock::now();
        conn->scalar(std::string("SELECT COUNT(*) FROM (") + kSelect + ") AS orv_cuenta");
        cuenta.push_back(ms(Clock::now() - t0));
    }

    const double a = mediana(abrir), da = mediana(desnudaPrimera);
    double m = 0, dm = 0;
    for (double x : mover) m += x;
    for (double x : desnudaMover) dm += x;
    m /= mover.size();
    dm /= desnudaMover.size();
    const double f = mediana(fin), df = mediana(desnudaFin);
    std::printf("first page runs (ours/bare ms):");
    for (std::size_t i = 0; i < abrir.size(); ++i) std::printf(" %.3f/%.3f", abrir[i], desnudaPrimera[i]);
    std::printf("\nfirst page: %.3f ms, bare count and query of that page %.3f ms, ratio %.2f\n", a, da,
                a / da);
    std::printf("  of which the row count: %.3f ms\n", mediana(cuenta));
    std::printf("page move (mean of %zu, from row %d): %.3f ms, bare query of the page %.3f ms, ratio %.2f\n",
                mover.size(), 500001, m, dm, m / dm);
    std::printf("jump to the end: %.3f ms, bare query of the last page %.3f ms, ratio %.2f\n", f, df, f / df);
    if (!conservar) fs::remove(archivo);
    std::printf("ratio: %.2f\n", a / da);
    return 0;
}
