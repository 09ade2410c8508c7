// What the current-account tests share: a fresh company database per test on each engine, a
// station on it, and the rows of instalments, payments and exchange differences of one voucher.
#pragma once

#include "platform/ui/TestHost.h"
#include "tests/support/Empresa.h"
#include "treasury/ClaveComprobanteCtaCte.h"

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

// Amounts as the tests write them ("99.995").
inline db::Currency m(const char* texto) {
    return *db::Currency::parse(texto);
}

// An invoice of account 1/500 dated 10/03/2024.
inline tesoreria::ClaveComprobanteCtaCte factura(std::int32_t numero = 100) {
    tesoreria::ClaveComprobanteCtaCte k;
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

class CtaCte : public prueba::EmpresaTest {
  protected:
    void SetUp() override {
        EmpresaTest::SetUp();
        if (IsSkipped()) return;
        ana = estacion("ANA", "PC-ANA");
        (**ana).GLO_CodigoUEN = 1;
    }
    void TearDown() override { ana.reset(); }
    data::Session& s() { return **ana; }
    ui::TestHost& host() { return ana->host; }

    // The key columns of a row with the prefix X, followed by `resto`.
    static prueba::Columnas clave(const std::string& x, const tesoreria::ClaveComprobanteCtaCte& k,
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
    void cuota(const tesoreria::ClaveComprobanteCtaCte& k, prueba::Columnas resto) {
        bool conVencimiento = false;
        for (const auto& [columna, valor] : resto) conVencimiento |= columna == "DEU_FECHADEUDA";
        if (!conVencimiento) resto.emplace_back("DEU_FECHADEUDA", db::DateTime::date(2024, 4, 10));
        prueba::fila(*admin, "IECTASCTES", clave("DEU_", k, resto));
    }
    // One payment applied to an instalment.
    void pago(db::Connection& c, const tesoreria::ClaveComprobanteCtaCte& k, std::int16_t numero,
              prueba::Columnas resto = {}) {
        resto.insert(resto.begin(), {"PAG_NROPAGO", numero});
        prueba::fila(c, "IECTASCTESPG", clave("PAG_", k, resto));
    }
    // One exchange difference of an instalment.
    void diferencia(const tesoreria::ClaveComprobanteCtaCte& k, std::int16_t numero, prueba::Columnas resto) {
        resto.insert(resto.begin(), {"DDC_NUMERODC", numero});
        prueba::fila(*admin, "IECTASCTESDC", clave("DDC_", k, resto));
    }

    std::unique_ptr<prueba::Estacion> ana;
};

}  // namespace ctactetest
