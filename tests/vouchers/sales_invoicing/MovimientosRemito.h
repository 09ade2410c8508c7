#pragma once
// Remito lines of the article "AG" 5 that make its stock: a side ("E", "S" or another letter), a
// quantity and a warehouse each.
#include "platform/db/Connection.h"
#include "tests/support/Filas.h"

#include <initializer_list>

namespace prueba {

struct MovimientoRemito {
    const char* lado;
    double cantidad;
    int deposito;
};

inline void movimientosRemito(db::Connection& c, std::initializer_list<MovimientoRemito> movimientos) {
    for (const MovimientoRemito& m : movimientos)
        fila(c, "REMITOSRENGLON",
             {{"RRE_RUBRO", db::Value("AG")},
              {"RRE_SUBRUBRO", db::Value("AG")},
              {"RRE_ARTICULO", db::Value(5)},
              {"RRE_ENTRADASALIDA", db::Value(m.lado)},
              {"RRE_CANTIDAD", db::Value(m.cantidad)},
              {"RRE_DEPOSITO", db::Value(m.deposito)}});
}

}  // namespace prueba
