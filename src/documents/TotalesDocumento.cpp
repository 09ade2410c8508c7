#include "documents/TotalesDocumento.h"

#include "platform/os/Text.h"

#include <optional>
#include <string>

namespace documents {

db::Currency MontoCaja(const ui::Edit& caja) {
    return db::Currency::parse(caja.value()).value_or(db::Currency{});
}

db::Currency SumaColumna(const ui::Grid& g, int columna) {
    db::Currency total;
    for (int fila = 1; fila <= g.maxRows(); ++fila)
        if (const std::optional<db::Currency> m = db::Currency::parse(g.value(fila, columna)))
            total = total + *m;
    return total;
}

LadosTotales SumaLados(const ui::Grid& g, int columnaMonto, int columnaLado, bool invertido) {
    LadosTotales t;
    for (int fila = 1; fila <= g.maxRows(); ++fila) {
        const std::optional<db::Currency> m = db::Currency::parse(g.value(fila, columnaMonto));
        if (!m) continue;
        const std::string lado(os::trimSpaces(g.value(fila, columnaLado)));
        if (lado == (invertido ? "H" : "D")) t.debe = t.debe + *m;
        if (lado == (invertido ? "D" : "H")) t.haber = t.haber + *m;
    }
    return t;
}

}  // namespace documents
