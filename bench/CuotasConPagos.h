// What the analytic query and the instalment selection benchmarks share: one account of UEN 1 with
// `filas` instalments, a fifth of them in dollars with 1 to 3 payments each, loaded in bulk.
#pragma once

#include "bench/Comun.h"

#include <cstdio>
#include <string>

namespace banco {

// UEN 1, the parameters (pesos 1, dollars 2) and the account 1-10.
inline void cargarCuenta(db::Connection& c) {
    c.execute("INSERT INTO UEN (UEN_CODIGO, UEN_NOMBRE) VALUES (1, 'CASA CENTRAL')");
    // Codes 1 and 2 are the ones the instalments below carry in DEU_MONEDA, so the two must change
    // together.
    c.execute(
        "INSERT INTO IEPARAMETROS (PAR_REGISTRO, PAR_GEN_FECHASINI, PAR_FECHAINICIO_RESTO, "
        "PAR_GEN_MONEDAPESOS, "
        "PAR_GEN_MONEDADOLARES) VALUES (1, '19000101', '20240101', 1, 2)");
    c.execute("INSERT INTO PARAMETROSGRALES (PAR_REGISTRO, PAR_UNIDAD) VALUES (1, 'C')");
    c.execute(
        "INSERT INTO MAESTROCUENTAS (MAE_CODIGOUEN, MAE_CODIGO, MAE_RAZONSOCIAL) VALUES (1, 10, 'CUENTA')");
}

// Both writers stay open through one loop, so each instalment and its payments come from the same
// `i` and share voucher number, date and code. Every row is a voucher of its own with the single
// instalment 1. The data depends on `i` alone, so two loads of the same size give the same rows.
inline void cargarCuotasConPagos(db::Connection& c, long filas) {
    cargarCuenta(c);
    auto w = c.bulkWriter(
        "IECTASCTES", {"DEU_TIPOENTIDAD",    "DEU_CODIGOUEN",   "DEU_CODIGOMAE",        "DEU_TIPOCONCTACTE",
                       "DEU_CONCEPTOCTACTE", "DEU_LETRACBANTE", "DEU_PUNTOVENTACBANTE", "DEU_NUMEROCBANTE",
                       "DEU_FECHACBANTE",    "DEU_CUOTA",       "DEU_FECHADEUDA",       "DEU_AFECTACION",
                       "DEU_MONEDA",         "DEU_CAMBIO",      "DEU_IMPORTEMONEDA",    "DEU_IMPORTELOCAL",
                       "DEU_IMPORTEPAGADO",  "DEU_AGRUPACION",  "DEU_DETALLE",          "DEU_CODIGOCTACTE",
                       "DEU_SUCURSAL",       "DEU_CARATULA",    "DEU_CLASEMOV"});
    auto p = c.bulkWriter(
        "IECTASCTESPG",
        {"PAG_TIPOENTIDAD", "PAG_CODIGOUEN", "PAG_CODIGOMAE", "PAG_CODIGOCTACTE", "PAG_TIPOCONCTACTE",
         "PAG_CONCEPTOCTACTE", "PAG_LETRACBANTE", "PAG_PUNTOVENTACBANTE", "PAG_NUMEROCBANTE",
         "PAG_FECHACBANTE", "PAG_CUOTA", "PAG_NROPAGO", "PAG_FECHAPAGO", "PAG_MONEDA", "PAG_IMPORTEMONEDA",
         "PAG_IMPORTELOCAL", "PAG_SUCURSAL", "PAG_CARATULA", "PAG_NROIMPUTACION"});
    char fecha[16];
    long pago = 0;
    for (long i = 0; i < filas; ++i) {
        const int dias = static_cast<int>(i % 3000);
        // Counts in years of 360 days and months of 30, and the final % 28 keeps the day within 1
        // to 28, so February gets valid dates too. Day 2999 gives 2018-04-02, the last year
        // reached; row 3000 starts again at 2010-01-01.
        std::snprintf(fecha, sizeof fecha, "%04d-%02d-%02d", 2010 + dias / 360, 1 + dias % 360 / 30,
                      1 + dias % 30 % 28);
        const bool dolar = i % 5 == 0;
        const long importe = 100 + i % 900;
        // Row 0 gets 1 payment, row 5 gets 3 and row 10 gets 2; rows in pesos get none.
        const int pagos = dolar ? static_cast<int>(1 + i % 3) : 0;
        const std::string numero = std::to_string(i + 1);
        // DEU_IMPORTEPAGADO must equal the sum of the payments written below, each of 10 in the
        // instalment's currency. Row 5 is 105 dollars, 105000 in pesos at 1000, with 30 paid.
        w->addRow({"1",
                   "1",
                   "10",
                   "FC",
                   "FAC",
                   "A",
                   "1",
                   numero,
                   fecha,
                   "1",
                   fecha,
                   i % 3 ? "D" : "H",
                   dolar ? "2" : "1",
                   dolar ? "1000" : "1",
                   std::to_string(importe),
                   std::to_string(dolar ? importe * 1000 : importe),
                   std::to_string(pagos * 10),
                   "1",
                   "FACTURA",
                   "100",
                   "0",
                   "0",
                   dolar ? "5" : "1"});
        // `k` numbers the payments within their instalment, while `pago` runs on over the whole
        // load and gives each payment a different PAG_CARATULA. The 10500 in pesos is 10 dollars
        // at 1050, not at the instalment's 1000.
        for (int k = 1; k <= pagos; ++k)
            p->addRow({"1", "1", "10", "100", "FC", "FAC", "A", "1", numero, fecha, "1", std::to_string(k),
                       fecha, "2", "10", "10500", "1", std::to_string(++pago), "1"});
    }
    w->finish();
    p->finish();
}

}  // namespace banco
