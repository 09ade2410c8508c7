#pragma once
// The cheques the cheque benchmarks list: `filas` rows of IEDOCUMENTOS (class 2) over 50 banks of
// IEBANCOS, three in five in the portfolio (state 1) and the rest deposited (2) or delivered (5),
// third parties' and own, normal and deferred, each with its delivered-by name.
#include "platform/db/Connection.h"

#include <cstdio>
#include <string>

namespace banco {

inline constexpr int kBancosCheques = 50;

inline void cargarCheques(db::Connection& c, long filas) {
    {
        auto w = c.bulkWriter("IEBANCOS", {"BCO_CODIGO", "BCO_ABREVIATURA", "BCO_DENOMINACION"});
        char nombre[48];
        for (int b = 1; b <= kBancosCheques; ++b) {
            std::snprintf(nombre, sizeof nombre, "BANCO %02d", b);
            w->addRow({std::to_string(b), "BCO", nombre});
        }
        w->finish();
    }
    auto w = c.bulkWriter("IEDOCUMENTOS", {"DOC_CLASEVALOR", "DOC_EMISOR", "DOC_NUMERODOC", "DOC_ORIGENDOC",
                                           "DOC_ESTADODOC", "DOC_CLASEDOC", "DOC_CODIGOMONEDA",
                                           "DOC_TOTALMONEDA", "DOC_ING_SUCURSAL", "DOC_ING_ENTREGADOPOR"});
    char numero[16], importe[24], entregado[48];
    for (long i = 1; i <= filas; ++i) {
        const long estado = i % 5 < 3 ? 1 : (i % 5 == 3 ? 2 : 5);
        std::snprintf(numero, sizeof numero, "%08ld", i);
        std::snprintf(importe, sizeof importe, "%ld.%02ld", 1000 + (i * 7919) % 900000, i % 100);
        std::snprintf(entregado, sizeof entregado, "CLIENTE %06ld", (i * 104729) % filas);
        w->addRow({"2", std::to_string(1 + (i * 31) % kBancosCheques), numero, i % 7 ? "0" : "1",
                   std::to_string(estado), i % 3 ? "0" : "1", "1", importe, "1", entregado});
    }
    w->finish();
}

}  // namespace banco
