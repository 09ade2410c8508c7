// What the tests of the accounting-lines grids share: the chart accounts 5.01.02.03.nn of a five-level
// chart (digits 1, 2, 2, 2, 2) in their internal and typed forms, and a grid's rows written from concept,
// account, side, amount and automatic mark (columns 1, 4, 17, 21 and 22).
#pragma once

#include "platform/db/Connection.h"
#include "platform/ui/Grid.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace prueba {

// `n` with leading zeros up to `ancho` digits.
inline std::string conCeros(int n, std::size_t ancho) {
    std::string d = std::to_string(n);
    if (d.size() < ancho) d.insert(0, ancho - d.size(), '0');
    return d;
}
inline std::string cuenta5(int n) {
    return "00005000010000200003" + conCeros(n, 5) + "0000000000";
}
inline std::string tipeada5(int n) {
    return "5010203" + conCeros(n, 2);
}

// Plain chart accounts cuenta5(n), "CUENTA n", imputable in accounting and in the cash desk.
inline void cuentasCaja5(db::Connection& c, std::initializer_list<int> numeros) {
    for (int n : numeros)
        c.execute(
            "INSERT INTO IECTBPLANCUENTAS (CTA_CODIGOCUENTA, CTA_DENOMINACION, CTA_IMPUTCONTAB, "
            "CTA_IMPUTCAJA) "
            "VALUES (?, ?, 1, 1)",
            {db::Value(cuenta5(n)), db::Value("CUENTA " + std::to_string(n))});
}

struct FilaContable {
    std::string concepto, cuenta, lado, monto, automatica;
};
// The rows from row 1, and one empty row below them when `filaEntrada`.
inline void filasContables(ui::Grid& g, const std::vector<FilaContable>& rs, bool filaEntrada = true) {
    g.setMaxRows(static_cast<int>(rs.size()) + (filaEntrada ? 1 : 0));
    int n = 0;
    for (const FilaContable& r : rs) {
        ++n;
        g.setValue(n, 1, r.concepto);
        g.setValue(n, 4, r.cuenta);
        g.setValue(n, 17, r.lado);
        g.setValue(n, 21, r.monto);
        g.setValue(n, 22, r.automatica);
    }
}

}  // namespace prueba
