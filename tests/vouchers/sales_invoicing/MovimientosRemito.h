#pragma once
// Remito lines of the article "AG" 5 that make its stock: a side ("E", "S" or another letter), a
// quantity and a warehouse each; and the grain dictionary that holds the rubro "AG".
#include "platform/db/Connection.h"
#include "tests/support/Filas.h"

#include <cstdint>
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

// The toll-processing supplier "PT" (1-200, category 'Y') with the article "AG" 5 in its dictionary,
// which makes "AG" a grain-dictionary rubro.
inline void diccionarioGranosAG(db::Connection& c) {
    fila(c, "DICMAESTROCUENTAS",
         {{"DMA_CODIGOUENPROV", db::Value(std::int16_t{1})},
          {"DMA_CODIGOPROV", db::Value(200)},
          {"DMA_CATEGORIA", db::Value("Y")}});
    fila(c, "DICARTICULOS",
         {{"DAR_CODIGOUENPROV", db::Value(std::int16_t{1})},
          {"DAR_CODIGOPROV", db::Value(200)},
          {"DAR_CODIGOPROVEEDOR", db::Value("PT")},
          {"DAR_RUBRO", db::Value("AG")},
          {"DAR_SUBRUBRO", db::Value("AG")},
          {"DAR_ARTICULO", db::Value(5)}});
}

}  // namespace prueba
