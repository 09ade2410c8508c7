// The instalment selection of one account with 5,000 open instalments, a fifth of them in dollars
// with 1 to 3 payments each, in an SQLite company database: the dialog opened with the account in
// "$" (dollar instalments shown in pesos with their payments), and the grid given the focus, so that
// the totals pass and the load of every row run; timed in the same run against the bare query of the
// same instalments with their payments summed per instalment, stepped to its end. Last line:
// "ratio: X", the dialog over the bare query (medians of the runs).
//
//   bench_instalment_selection [--rows N]
#include "accounts/selection/IEMFRMSelCtaCteAn.h"
#include "bench/Comun.h"
#include "bench/CuotasConPagos.h"
#include "forms/Libreria.h"
#include "platform/ui/TestHost.h"

#include <string>
#include <vector>

namespace {

using namespace banco;

constexpr int kVeces = 7;

// The open instalments with what their payments add up to, as one query.
double consultaDesnuda(db::Connection& c) {
    return recorrerConsulta(
        c,
        "SELECT D.*, P.L, P.M FROM IECTASCTES D LEFT JOIN (SELECT PAG_NUMEROCBANTE, PAG_CUOTA, "
        "SUM(PAG_IMPORTELOCAL) AS L, SUM(PAG_IMPORTEMONEDA) AS M FROM IECTASCTESPG WHERE PAG_CODIGOUEN = ? "
        "AND PAG_CODIGOMAE = ? GROUP BY PAG_NUMEROCBANTE, PAG_CUOTA) P ON P.PAG_NUMEROCBANTE = "
        "D.DEU_NUMEROCBANTE AND P.PAG_CUOTA = D.DEU_CUOTA WHERE D.DEU_CODIGOUEN = ? AND D.DEU_CODIGOMAE = ? "
        "AND D.DEU_CANCELADA <> 1 AND D.DEU_IMPORTEMONEDA > D.DEU_IMPORTEPAGADO ORDER BY D.DEU_FECHACBANTE, "
        "D.DEU_LETRACBANTE, D.DEU_PUNTOVENTACBANTE, D.DEU_NUMEROCBANTE, D.DEU_CUOTA",
        {db::Value(std::int16_t{1}), db::Value(std::int32_t{10}), db::Value(std::int16_t{1}),
         db::Value(std::int32_t{10})});
}

}  // namespace

int main(int argc, char** argv) {
    const long filas = argumentoNumero(argc, argv, "--rows", 5000);
    const BaseBanco base = baseCargada("instalment_selection.db", "open instalments of the account", filas,
                                       cargarCuotasConPagos);
    ui::TestHost host;
    forms::Libreria lib(host);
    data::Session s(host);
    abrirSesion(s, base.cs);
    consultaDesnuda(*s.conexion);  // warm the page cache of the file

    std::vector<double> dialogo, desnuda;
    for (int r = 0; r < kVeces; ++r) {
        accounts::IEMFRMSelCtaCteAn d(s);
        d.Action = 5;
        d.primeractivacion = true;
        d.FI_UenCuenta = 1;
        d.FI_CodigoCuenta = 10;
        d.FI_NombreCuenta = "CUENTA";
        d.FI_EnMoneda = -1;
        d.show();
        d.requestFocus(d.McboAgrupacion);
        auto t0 = Clock::now();
        d.requestFocus(d.Ssprtabla);
        auto t1 = Clock::now();
        if (d.Ssprtabla.maxRows() != filas ||
            d.Ssprtabla.value(filas, accounts::IEMFRMSelCtaCteAn::ColSaldo).empty()) {
            std::fprintf(stderr, "the dialog did not list the instalments (%d rows)\n",
                         d.Ssprtabla.maxRows());
            return 1;
        }
        d.unload();
        dialogo.push_back(ms(t1 - t0));
        desnuda.push_back(consultaDesnuda(*s.conexion));
    }
    cerrarSesion(s, base);
    imprimirCociente("instalment selection in \"$\" (totals pass and every row)", dialogo,
                     "bare query of the open instalments with their payments", desnuda);
    return 0;
}
