#pragma once
// A list of columns as a result set may bring them: in the list's order, reversed, in lower case (as
// PostgreSQL names them) or after a column of another name, with one of them missing. For the tests of the
// loaders that keep their columns' places from one set to the next.
//
//   using prueba::OrdenColumnas;
//   for (const prueba::ColumnaEnOrden& c : prueba::ColumnasEnOrden(lista, OrdenColumnas::Inverso, "B"))
//       columnas.push_back({c.comoLaNombra, db::Type::Text}), fila.emplace_back(c.nombre + "-1");
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace prueba {

enum class OrdenColumnas { Lista, Inverso, Minusculas, OtraPrimero };

struct ColumnaEnOrden {
    std::string nombre;        // as the list names it ("OTRA" for the other column)
    std::string comoLaNombra;  // as the set names it
};

// `lista` in `orden`, without `falta` (nullptr: none missing).
inline std::vector<ColumnaEnOrden> ColumnasEnOrden(const std::vector<std::string>& lista, OrdenColumnas orden,
                                                   const char* falta) {
    std::vector<ColumnaEnOrden> r;
    if (orden == OrdenColumnas::OtraPrimero) r.push_back({"OTRA", "OTRA"});
    for (const std::string& nombre : lista)
        if (!falta || nombre != falta) r.push_back({nombre, nombre});
    if (orden == OrdenColumnas::Inverso) std::reverse(r.begin(), r.end());
    if (orden == OrdenColumnas::Minusculas)
        for (ColumnaEnOrden& c : r)
            std::transform(c.comoLaNombra.begin(), c.comoLaNombra.end(), c.comoLaNombra.begin(),
                           [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return r;
}

}  // namespace prueba
