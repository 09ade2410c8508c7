// The analytic current-account query of one account with 20,000 instalments, a fifth of them in
// dollars with 1 to 3 payments each, in an SQLite company database: the window opened with the
// account, every instalment listed in "$" at the original rate, and the grid given the focus, so that
// the totals pass (every instalment's amounts in pesos with its payments) and the first page run;
// timed in the same run against one bare aggregate query of the same totals (the account's amounts
// with its payments summed per instalment) stepped to its end. Last line: "ratio: X", the query over
// the bare aggregate (medians of the runs).
//
//   bench_analytic_query [--rows N]
#include "bench/Comun.h"
#include "bench/ConsultaAnalitica.h"
#include "bench/CuotasConPagos.h"
#include "forms/Libreria.h"
#include "platform/ui/TestHost.h"

#include <string>
#include <vector>

namespace {

using namespace banco;

constexpr int kVeces = 7;

// The same totals as one aggregate: each instalment's amount in pesos and what its payments add up to.
double agregadoDesnudo(db::Connection& c) {
    return recorrerConsulta(
        c,
        "SELECT D.DEU_AFECTACION, SUM(D.DEU_IMPORTELOCAL), SUM(P.L), COUNT(*) FROM IECTASCTES D LEFT JOIN "
        "(SELECT PAG_NUMEROCBANTE, PAG_CUOTA, SUM(PAG_IMPORTELOCAL) AS L FROM IECTASCTESPG WHERE "
        "PAG_CODIGOUEN = ? "
        "AND PAG_CODIGOMAE = ? GROUP BY PAG_NUMEROCBANTE, PAG_CUOTA) P ON P.PAG_NUMEROCBANTE = "
        "D.DEU_NUMEROCBANTE "
        "AND P.PAG_CUOTA = D.DEU_CUOTA WHERE D.DEU_CODIGOUEN = ? AND D.DEU_CODIGOMAE = ? GROUP BY "
        "D.DEU_AFECTACION",
        {db::Value(std::int16_t{1}), db::Value(std::int32_t{10}), db::Value(std::int16_t{1}),
         db::Value(std::int32_t{10})});
}

}  // namespace

int main(int argc, char** argv) {
    const long filas = argumentoNumero(argc, argv, "--rows", 20000);
    const BaseBanco base =
        baseCargada("analytic_query.db", "instalments of the account", filas, cargarCuotasConPagos);
    ui::TestHost host;
    forms::Libreria lib(host);
    data::Session s(host);
    abrirSesion(s, base.cs);
    agregadoDesnudo(*s.conexion);  // warm the page cache of the file

    std::vector<double> consulta, desnuda;
    for (int r = 0; r < kVeces; ++r) {
        const double t = abrirConsultaAnalitica(s, filas);
        if (t < 0) return 1;
        consulta.push_back(t);
        desnuda.push_back(agregadoDesnudo(*s.conexion));
    }
    cerrarSesion(s, base);
    imprimirCociente("analytic query in \"$\" (totals pass and first page)", consulta,
                     "bare aggregate of the same totals", desnuda);
    return 0;
}
