// What the current-account tests share: the treasury library's station and parameter row, and the
// rows of instalments, payments and exchange differences of one voucher.
#pragma once

#include "tests/treasury/Tesoreria.h"
#include "treasury/library/ClaveComprobanteCtaCte.h"

#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>

namespace db {
// Amounts in failures as they read ("12.5").
inline void PrintTo(const Currency& c, std::ostream* os) {
    *os << c.toString();
}
}  // namespace db

namespace ctactetest {

// An invoice of account 1/500 dated 10/03/2024.
inline treasury::ClaveComprobanteCtaCte factura(std::int32_t numero = 100) {
    treasury::ClaveComprobanteCtaCte k;
    k.UenCuenta = 1;
    k.CodigoCuenta = 500;
    k.TipoConcepto = "CC";
    k.Concepto = "FCV";
    k.Letra = "A";
    k.PuntoVenta = 1;
    k.Numero = numero;
    k.Fecha = "10/03/2024";
    return k;
}

class CtaCte : public tesoreriatest::BaseTesoreria {
  protected:
    // The key columns of a row with the prefix X, followed by `resto`.
    static prueba::Columnas clave(const std::string& x, const treasury::ClaveComprobanteCtaCte& k,
                                  prueba::Columnas resto) {
        prueba::Columnas c{{x + "TIPOENTIDAD", k.TipoEntidad},
                           {x + "CODIGOUEN", k.UenCuenta},
                           {x + "CODIGOMAE", k.CodigoCuenta},
                           {x + "CODIGOCTACTE", k.CodigoCtaCte},
                           {x + "TIPOCONCTACTE", k.TipoConcepto},
                           {x + "CONCEPTOCTACTE", k.Concepto},
                           {x + "LETRACBANTE", k.Letra},
                           {x + "PUNTOVENTACBANTE", k.PuntoVenta},
                           {x + "NUMEROCBANTE", k.Numero},
                           {x + "FECHACBANTE", *k.fecha()},
                           {x + "CUOTA", *k.Cuota}};
        c.insert(c.end(), resto.begin(), resto.end());
        return c;
    }
    // One instalment (the key with its number) with the columns the test names, due on 10/04/2024
    // unless it names another due date.
    void cuota(const treasury::ClaveComprobanteCtaCte& k, prueba::Columnas resto) {
        bool conVencimiento = false;
        for (const auto& [columna, valor] : resto) conVencimiento |= columna == "DEU_FECHADEUDA";
        if (!conVencimiento) resto.emplace_back("DEU_FECHADEUDA", db::DateTime::date(2024, 4, 10));
        prueba::fila(*admin, "IECTASCTES", clave("DEU_", k, resto));
    }
    // One payment applied to an instalment.
    void pago(db::Connection& c, const treasury::ClaveComprobanteCtaCte& k, std::int16_t numero,
              prueba::Columnas resto = {}) {
        resto.insert(resto.begin(), {"PAG_NROPAGO", numero});
        prueba::fila(c, "IECTASCTESPG", clave("PAG_", k, resto));
    }
    // One exchange difference of an instalment.
    void diferencia(const treasury::ClaveComprobanteCtaCte& k, std::int16_t numero, prueba::Columnas resto) {
        resto.insert(resto.begin(), {"DDC_NUMERODC", numero});
        prueba::fila(*admin, "IECTASCTESDC", clave("DDC_", k, resto));
    }
};

}  // namespace ctactetest
