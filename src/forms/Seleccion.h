#pragma once
// The multi-selection protocol every selection dialog answers with: a mark column ("x") in a grid
// whose row i is row i of the dialog's result; `filseleccionada` is the marked rows in ascending
// order joined by "²" ("3²7"; "" when none), and an opener that reaches the dialog by name gets each
// chosen row's columns as "<row>.<COLUMN>" (the result is gone once the dialog is unloaded).
#include "forms/ResultadoGrilla.h"
#include "platform/db/Value.h"
#include "platform/ui/Grid.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace forms {

inline constexpr std::string_view kMarcaSeleccion = "x";

// The rows 1..filas whose `columna` holds the mark, joined by "²".
std::string FilasMarcadas(const ui::Grid& grilla, int columna, int filas);
// The row numbers of a `filseleccionada` answer, in its order; items that are not numbers are left out.
std::vector<int> FilasElegidas(const std::string& filseleccionada);
// Every column of each chosen row of `r` into `resultado` as "<row>.<COLUMN>" (names in capitals);
// a row past the result is left out.
void LeerFilasElegidas(ResultadoGrilla& r, const std::vector<std::string>& columnas,
                       const std::string& filseleccionada,
                       std::map<std::string, db::Value, std::less<>>& resultado);

}  // namespace forms
