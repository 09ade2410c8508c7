// The portfolio cheque lookup over 100,000 cheques (60,000 in the portfolio, 50 banks) on an SQLite
// company database: the dialog opened as an outgoing line's "Cartera" opens it (the portfolio) and
// its list loaded (the focus on its grid), then 20 scrolls of 3 rows and 5 jumps of a page or more;
// timed in the same run against the bare queries the same work needs through the db layer (the
// count, then the rows each step shows, each with its bank's name read). Last line: "ratio: X", the
// lookup over the bare queries (medians of the runs).
//
//   bench_cheque_lookup [--rows N]
#include "bench/CargaCheques.h"
#include "bench/Comun.h"
#include "forms/Libreria.h"
#include "lookups/MFRMAyuCheques.h"
#include "platform/ui/TestHost.h"

#include <string>
#include <vector>

namespace {

using namespace banco;

constexpr int kVeces = 9;
constexpr int kScrolls = 20, kFilasScroll = 3, kSaltos = 5, kFilasSalto = 100, kPagina = 18;
const char* kSelect = "SELECT * FROM IEDOCUMENTOS WHERE DOC_CLASEVALOR = 2 AND (DOC_ESTADODOC = 1)";

// One bare query of `filas` rows from `desde`, each row's bank read by its code.
long pagina(db::Connection& c, int filas, int desde) {
    db::RecordSet rs = c.query(std::string(kSelect) + lookups::kOrdenCheques + " LIMIT ? OFFSET ?",
                               {db::Value(filas), db::Value(desde)});
    long n = 0;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        db::RecordSet banco = c.query("SELECT BCO_DENOMINACION FROM IEBANCOS WHERE BCO_CODIGO = ?",
                                      {db::Value(std::stoi(rs["DOC_EMISOR"].toText()))});
        n += static_cast<long>(rs["DOC_NUMERODOC"].toText().size() +
                               banco["BCO_DENOMINACION"].toText().size());
    }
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
    const long filas = argumentoNumero(argc, argv, "--rows", 100000);
    const BaseBanco base = baseCargada("cheque_lookup.db", "cheques", filas, cargarCheques);
    const auto& cs = base.cs;

    ui::TestHost host;
    forms::Libreria lib(host);
    data::Session s(host);
    s.conexion = database::openCompanyDatabase(cs);
    consultasDesnudas(*s.conexion);  // warm the page cache of the file
    const int cartera =
        s.conexion->scalar(std::string("SELECT COUNT(*) FROM (") + kSelect + ") AS c").toInt32Or(0);

    std::vector<double> ayuda, abrir, recorrer, desnuda;
    for (int r = 0; r < kVeces; ++r) {
        auto t0 = Clock::now();
        lookups::MFRMAyuCheques d(s);
        d.Action = 5;
        d.primeractivacion = true;
        d.FI_ClaseValor = 2;
        d.origencheque = -1;
        d.Contexto = lookups::contextocheques::Cartera;
        d.show();
        d.requestFocus(d.grilla);  // the list is loaded when its grid gets the focus
        auto t1 = Clock::now();
        int top = 1;
        for (int i = 0; i < kScrolls; ++i) d.grilla.userScroll(top += kFilasScroll, 1);
        for (int i = 0; i < kSaltos; ++i) d.grilla.userScroll(top += kFilasSalto, 1);
        auto t2 = Clock::now();
        if (d.grilla.maxRows() != cartera || d.grilla.topRow() != top || d.grilla.text(top, 3).empty()) {
            std::fprintf(stderr, "the lookup did not page the portfolio (%d rows, top %d)\n",
                         d.grilla.maxRows(), d.grilla.topRow());
            return 1;
        }
        d.unload();
        ayuda.push_back(ms(t2 - t0));
        abrir.push_back(ms(t1 - t0));
        recorrer.push_back(ms(t2 - t1));
        desnuda.push_back(consultasDesnudas(*s.conexion));
    }
    s.conexion.reset();
    fs::remove(base.archivo);

    std::printf("portfolio: %d; open and load %.2f ms, scrolls and jumps %.3f ms\n", cartera, mediana(abrir),
                mediana(recorrer));
    imprimirCociente("lookup", ayuda, "bare count and page queries with the bank read", desnuda);
    return 0;
}
