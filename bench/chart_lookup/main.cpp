// The chart-of-accounts lookup over a chart of 50,000 accounts on an SQLite company database: the
// dialog opened on the session and its list loaded (the focus on its grid), then 20 scrolls of 3
// rows and 5 jumps of a page or more, as a user browses; timed in the same run against the bare
// queries a paged list needs for the same work through the db layer (the count, then the rows each
// step shows). Last line: "ratio: X", the lookup over the bare queries (medians of the runs).
//
//   bench_chart_lookup [--rows N]
#include "bench/Comun.h"
#include "forms/Libreria.h"
#include "lookups/MFRMAyuPlanCuentas.h"
#include "platform/ui/TestHost.h"

#include <string>
#include <vector>

namespace {

using namespace banco;

constexpr int kVeces = 9;
constexpr int kScrolls = 20, kFilasScroll = 3, kSaltos = 5, kFilasSalto = 100, kPagina = 14;
const char* kSelect =
    "SELECT CTA_CODIGOCUENTA, CTA_DENOMINACION FROM IECTBPLANCUENTAS WHERE CTA_IMPUTCONTAB = 1";

// Layout 1-2-2-2-2 (9 digits); every account takes journal-entry lines.
void cargar(db::Connection& c, long filas) {
    c.execute(
        "INSERT INTO IEPARAMETROS (PAR_REGISTRO, PAR_CTB_NIVELCODCTA, PAR_CTB_DIGITOSNIVEL1, "
        "PAR_CTB_DIGITOSNIVEL2, "
        "PAR_CTB_DIGITOSNIVEL3, PAR_CTB_DIGITOSNIVEL4, PAR_CTB_DIGITOSNIVEL5, PAR_CTB_MASCARA) "
        "VALUES (1, 5, 1, 2, 2, 2, 2, '#.##.##.##.##')");
    auto w = c.bulkWriter("IECTBPLANCUENTAS",
                          {"CTA_CODIGOCUENTA", "CTA_DENOMINACION", "CTA_IMPUTCONTAB", "CTA_IMPUTCAJA"});
    char codigo[128], nombre[48];
    for (long i = 1; i <= filas; ++i) {
        std::snprintf(codigo, sizeof codigo, "%05ld%05ld%05ld%05ld%05ld%010d", 1 + i / 10000, (i / 100) % 100,
                      i % 100, (i * 7) % 100, (i * 13) % 100, 0);
        std::snprintf(nombre, sizeof nombre, "CUENTA %06ld", (i * 104729) % filas);
        w->addRow({codigo, nombre, "1", i % 2 ? "1" : "0"});
    }
    w->finish();
}

// One bare query of `filas` rows from `desde`, every field read.
long pagina(db::Connection& c, int filas, int desde) {
    db::RecordSet rs = c.query(std::string(kSelect) + " ORDER BY CTA_CODIGOCUENTA LIMIT ? OFFSET ?",
                               {db::Value(filas), db::Value(desde)});
    long n = 0;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        n += static_cast<long>(rs["CTA_DENOMINACION"].toText().size());
    return n;
}

// The bare work: the count and the page of the first load, then the rows each scroll and jump shows.
double consultasDesnudas(db::Connection& c) {
    auto t0 = Clock::now();
    const long filas = c.scalar(std::string("SELECT COUNT(*) FROM (") + kSelect + ") AS cuenta").toInt32Or(0);
    long leido = pagina(c, kPagina + 1, 0);
    int top = 1;
    for (int i = 0; i < kScrolls; ++i, top += kFilasScroll)
        leido += pagina(c, kFilasScroll, top + kPagina - 1);
    for (int i = 0; i < kSaltos; ++i) {
        top += kFilasSalto;
        leido += pagina(c, kPagina, top + kFilasScroll - 1);
    }
    const double t = ms(Clock::now() - t0);
    if (filas == 0 || leido == 0) std::fprintf(stderr, "no rows\n");
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    const long filas = argumentoNumero(argc, argv, "--rows", 50000);
    const BaseBanco base = baseCargada("chart_lookup.db", "accounts", filas, cargar);
    const auto& cs = base.cs;

    ui::TestHost host;
    forms::Libreria lib(host);
    data::Session s(host);
    s.conexion = database::openCompanyDatabase(cs);
    s.GLO_ParametrosIE = s.conexion->query("SELECT * FROM IEPARAMETROS");
    consultasDesnudas(*s.conexion);  // warm the page cache of the file

    std::vector<double> ayuda, abrir, recorrer, desnuda;
    for (int r = 0; r < kVeces; ++r) {
        auto t0 = Clock::now();
        lookups::MFRMAyuPlanCuentas d(s);
        d.Action = 5;
        d.primeractivacion = true;
        d.show();
        d.requestFocus(d.grilla);  // the list is loaded when its grid gets the focus
        auto t1 = Clock::now();
        int top = 1;
        for (int i = 0; i < kScrolls; ++i) d.grilla.userScroll(top += kFilasScroll, 1);
        for (int i = 0; i < kSaltos; ++i) d.grilla.userScroll(top += kFilasSalto, 1);
        auto t2 = Clock::now();
        if (d.grilla.maxRows() != filas || d.grilla.topRow() != top || d.grilla.text(top, 1).empty()) {
            std::fprintf(stderr, "the lookup did not page the chart (%d rows, top %d)\n", d.grilla.maxRows(),
                         d.grilla.topRow());
            return 1;
        }
        d.unload();
        ayuda.push_back(ms(t2 - t0));
        abrir.push_back(ms(t1 - t0));
        recorrer.push_back(ms(t2 - t1));
        desnuda.push_back(consultasDesnudas(*s.conexion));
    }
    s.GLO_ParametrosIE.reset();
    s.conexion.reset();
    fs::remove(base.archivo);

    std::printf("open and load %.2f ms, scrolls and jumps %.3f ms\n", mediana(abrir), mediana(recorrer));
    imprimirCociente("lookup", ayuda, "bare count and page queries", desnuda);
    return 0;
}
