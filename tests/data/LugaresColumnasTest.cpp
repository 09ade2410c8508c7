// The kept places of a loader's columns: each set, read in turns with others of other layouts, gives
// its own columns' values.
#include "data/LugaresColumnas.h"
#include "tests/support/ColumnasEnOrden.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Runs one LugaresColumnas object over a series of one-row record sets whose columns differ in
// order, letter case or presence. The object outlives each set, so a place wrongly carried over
// from the previous layout shows up as another column's value. Each value joins its column's name
// and the round number, which tells a wrong column from a wrong set.
TEST(LugaresColumnas, EachSetReadInTurnsGivesItsOwnColumns) {
    using Orden = prueba::OrdenColumnas;
    struct Caso {
        const char* nombre;
        Orden orden;
        const char* falta;  // a column the set lacks, or nullptr
    };
    const Caso casos[] = {
        {"in the list's order", Orden::Lista, nullptr},
        {"reversed", Orden::Inverso, nullptr},
        {"in the list's order again", Orden::Lista, nullptr},
        {"lower case, as PostgreSQL names them", Orden::Minusculas, nullptr},
        {"another column first", Orden::OtraPrimero, nullptr},
        {"without the second", Orden::Lista, "LC_B"},
        {"reversed, without the first", Orden::Inverso, "LC_A"},
        {"in the list's order at the end", Orden::Lista, nullptr},
    };
    const std::vector<std::string> lista = {"LC_A", "LC_B", "LC_C"};
    // Same names in the same order as lista, since k indexes both below.
    data::LugaresColumnas<3> lugares({"LC_A", "LC_B", "LC_C"});
    int n = 0;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        std::vector<db::Column> columnas;
        db::RecordSet::Row fila;
        ++n;
        for (const prueba::ColumnaEnOrden& c : prueba::ColumnasEnOrden(lista, caso.orden, caso.falta)) {
            // The column is named as the layout spells it, while the value uses the listed name:
            // in the fourth round LC_A still holds "LC_A-4".
            columnas.push_back({c.comoLaNombra, db::Type::Text});
            fila.emplace_back(c.nombre + "-" + std::to_string(n));
        }
        const db::RecordSet rs(columnas, {fila});
        for (std::size_t k = 0; k < lista.size(); ++k) {
            const int i = lugares.lugar(rs, k);
            if (caso.falta && lista[k] == caso.falta) {
                EXPECT_EQ(i, -1) << lista[k];
            } else {
                // Must stop the test on -1, which the cast below would turn into a huge index.
                ASSERT_GE(i, 0) << lista[k];
                EXPECT_EQ(rs.currentRow()[static_cast<std::size_t>(i)].toText(),
                          lista[k] + "-" + std::to_string(n));
            }
        }
    }
}

}  // namespace
