// How the analytic current-account query grows with the account: the window of bench/analytic_query
// (every instalment listed in "$", the totals pass and the first page) on an account of N instalments
// and on one of 10 N, each in a fresh SQLite company database. Prints every run and the medians; last
// line "ratio: X", the time's growth over the rows' (1 or less: it grows no faster than the rows).
//
//   bench_analytic_growth [--rows N]
#include "bench/ConsultaAnalitica.h"
#include "bench/Crecimiento.h"
#include "bench/CuotasConPagos.h"

#include <string>
#include <vector>

namespace {

using namespace banco;

// The runs on an account of `filas` instalments; empty when the query did not list them.
std::vector<double> medir(long filas) {
    return medirSobreBase("analytic_growth_" + std::to_string(filas) + ".db", "instalments of the account",
                          filas, cargarCuotasConPagos,
                          [](data::Session& s, long n) { return abrirConsultaAnalitica(s, n); });
}

}  // namespace

int main(int argc, char** argv) {
    const long filas = argumentoNumero(argc, argv, "--rows", 20000);
    const std::vector<double> base = medir(filas), diez = medir(10 * filas);
    if (base.empty() || diez.empty()) return 1;
    imprimirCrecimiento("analytic query in \"$\" (totals pass and first page)", filas, base, 10 * filas,
                        diez);
    return 0;
}
