// What the analytic query benchmarks share: the window of account 1-10 opened with every instalment
// listed in "$" at the original rate, and the grid given the focus (the totals pass and the first page).
#pragma once

#include "accounts/analytic/IEMFRMCtaCteAnalitica.h"
#include "bench/Comun.h"

#include <cstdio>

namespace banco {

// The milliseconds from the focus on the grid to the grid filled; -1 when it does not list `filas`.
inline double abrirConsultaAnalitica(data::Session& s, long filas) {
    accounts::IEMFRMCtaCteAnalitica q(s);
    q.Action = 4;
    q.primeractivacion = true;
    q.FI_UenCuenta = 1;
    q.FI_CodigoCuenta = 10;
    q.FI_NombreCuenta = "CUENTA";
    q.FI_NoCancelados = 2;  // every instalment listed
    q.show();
    q.requestFocus(q.FmskFechaDesde);
    auto t0 = Clock::now();
    q.requestFocus(q.Ssprtabla);
    auto t1 = Clock::now();
    const bool listadas = q.Ssprtabla.maxRows() == filas &&
                          !q.Ssprtabla.value(1, accounts::IEMFRMCtaCteAnalitica::ColDebe).empty();
    if (!listadas)
        std::fprintf(stderr, "the query did not list the instalments (%d rows)\n", q.Ssprtabla.maxRows());
    q.unload();
    return listadas ? ms(t1 - t0) : -1;
}

}  // namespace banco
