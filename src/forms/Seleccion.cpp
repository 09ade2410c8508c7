/*
 * Turns the marks of a selection grid into a text of row numbers, and that text back into row
 * numbers and field values keyed by row and column.
 */
#include "forms/Seleccion.h"

#include "forms/Cadenas.h"
#include "platform/os/Text.h"

#include <cstdlib>

namespace forms {

std::string FilasMarcadas(const ui::Grid& grilla, int columna, int filas) {
    std::string marcadas;
    for (int f = 1; f <= filas; ++f) {
        if (grilla.value(f, columna) != kMarcaSeleccion) continue;
        if (!marcadas.empty()) marcadas += kSeparadorSubcampo;
        marcadas += std::to_string(f);
    }
    return marcadas;
}

std::vector<int> FilasElegidas(const std::string& filseleccionada) {
    std::vector<int> filas;
    const int n = ContarSubcampos(filseleccionada, 1);
    for (int i = 1; i <= n; ++i) {
        const std::string item = ObtenerSubcampo(filseleccionada, 1, i);
        // A sign is not a digit, so "-3" is dropped along with empty items. "0" passes here, and
        // LeerFilasElegidas() skips it because no row has that position.
        if (item.empty() || item.find_first_not_of("0123456789") != std::string::npos) continue;
        filas.push_back(std::atoi(item.c_str()));
    }
    return filas;
}

void LeerFilasElegidas(ResultadoGrilla& r, const std::vector<std::string>& columnas,
                       const std::string& filseleccionada,
                       std::map<std::string, db::Value, std::less<>>& resultado) {
    for (int n : FilasElegidas(filseleccionada)) {
        // This moves r itself, which stays wherever the last number sent it. Row 3 with column
        // "codigo" is stored as "3.CODIGO".
        r.MoverA(n);
        if (r.EsFin()) continue;
        for (const std::string& c : columnas)
            resultado[std::to_string(n) + "." + os::upperCase(c)] = r.Campo(c);
    }
}

}  // namespace forms
