// What the tests of the treasury documents' ledger lines share: a five-level chart (digits 1, 2, 2, 2, 2)
// with accounts 5.01.02.03.nn of every kind the line checks tell apart, for branch 1 and its cash desk 3.
#pragma once

#include "platform/db/Connection.h"
#include "tests/support/Filas.h"
#include "tests/support/FilasContables.h"

#include <string>
#include <utility>

namespace tesoreriatest {

// The accounts: 10 a cash desk's, 11 a bank's, 12 and 13 plain, 14 a grouping's (current account), 15
// the rejected cheques', 16 a withholding's (tax), 17 the invoices to pay (automatic).
enum CuentaReservada {
    kCaja = 10,
    kBanco = 11,
    kLibre = 12,
    kOtra = 13,
    kCtaCte = 14,
    kRechazo = 15,
    kImpuesto = 16,
    kAutomatica = 17
};

inline void CuentasReservadas(db::Connection& c) {
    using db::Value;
    using prueba::cuenta5;
    c.execute(
        "UPDATE IEPARAMETROS SET PAR_CTB_NIVELCODCTA = 5, PAR_CTB_DIGITOSNIVEL1 = 1, "
        "PAR_CTB_DIGITOSNIVEL2 = 2, PAR_CTB_DIGITOSNIVEL3 = 2, PAR_CTB_DIGITOSNIVEL4 = 2, "
        "PAR_CTB_DIGITOSNIVEL5 = 2");
    for (int n = kCaja; n <= kAutomatica; ++n)
        c.execute(
            "INSERT INTO IECTBPLANCUENTAS (CTA_CODIGOCUENTA, CTA_DENOMINACION, CTA_IMPUTCONTAB, "
            "CTA_IMPUTCAJA) VALUES (?, ?, 1, 1)",
            {Value(cuenta5(n)), Value("CUENTA " + std::to_string(n))});
    prueba::fila(c, "IECAJASCTAS",
                 {{"CAC_SUCURSAL", std::int16_t{1}},
                  {"CAC_CAJA", std::int32_t{3}},
                  {"CAC_MONEDA", std::int16_t{1}},
                  {"CAC_CLAVE", "CAJA_EFECTIVO"},
                  {"CAC_CUENTAFISICA", Value(cuenta5(kCaja))}});
    prueba::fila(c, "IEBANCOSCUENTA",
                 {{"BCT_CODIGOBANCO", std::int16_t{11}},
                  {"BCT_CODIGOCTACTE", "123/4"},
                  {"BCT_CUENTAFISICA", Value(cuenta5(kBanco))},
                  {"BCT_CLASECUENTA", std::int16_t{1}},
                  {"BCT_FECHABAJA", db::DateTime::date(1900, 1, 1)}});
    prueba::fila(c, "AGRUPACIONES",
                 {{"AGP_CODIGO", std::int32_t{3}}, {"AGP_IMPUTACION", Value(cuenta5(kCtaCte))}});
    for (const auto& [clave, n] :
         {std::pair{"DEUDORES_CHEQUES_RECHAZADOS", kRechazo}, std::pair{"RETENCION_IVA18_VENTAS", kImpuesto},
          std::pair{"FACTURAS_A_PAGAR", kAutomatica}})
        prueba::fila(c, "IEMONEDASCTAS",
                     {{"MOC_SUCURSAL", std::int16_t{1}},
                      {"MOC_CODIGO", std::int16_t{1}},
                      {"MOC_CLAVE", clave},
                      {"MOC_CUENTAFISICA", Value(cuenta5(n))}});
}

}  // namespace tesoreriatest
