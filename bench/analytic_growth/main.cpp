// How the analytic current-account query grows with the account: the window of bench/analytic_query
// (every instalment listed in "$", the totals pass and the first page) on an account of N instalments
// and on one of 10 N, each in a fresh SQLite company database. Prints every run and the medians; last
// line "ratio: X", the time's growth over the rows' (1 or less: it grows no faster than the rows).
//
//   bench_analytic_growth [--rows N]
#include "bench/ConsultaAnalitica.h"
#include "bench/Crecimiento.h"
#include "bench/CuotasConPagos.h"

int main(int argc, char** argv) {
    using namespace banco;
    return medirCrecimiento("analytic_growth", "instalments of the account",
                            "analytic query in \"$\" (totals pass and first page)",
                            argumentoNumero(argc, argv, "--rows", 20000), cargarCuotasConPagos,
                            [](data::Session& s, long n) { return abrirConsultaAnalitica(s, n); });
}
