#pragma once
// The input lines of a bank deposit's journal entry, which the entry engine expands with the model of
// the deposit's accounting document: the bank account's line ("BANCO_CUENTA", the total in pesos), one
// "VALORES" line per deposited row on the account the value leaves the cash desk by, and an
// exchange-difference line ("DIFERENCIA_COTIZACION") where a foreign value is booked at its own amount.
// No UI and no database: the accounts and the dollar amounts come through the caller's look-ups.
//
//   auto renglones = treasury::deposits::RenglonesAsientoDeposito(datos, filas, cuentas);
#include "business/journal/Asientos.h"
#include "platform/db/Value.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace treasury::deposits {

// A posted row's cells as the grid holds them: value class (1), document class (12), origin (13), issuer
// (6), currency (21), amount in pesos (25), amount in its currency (22) and rate (23).
struct FilaAsientoDeposito {
    std::string clase, claseDoc, origen, emisor, moneda, pesos, enMoneda, cambio;
};

struct CuentasAsientoDeposito {
    // The cash desk's account for the currency and key.
    std::function<std::string(std::int16_t moneda, const std::string& clave)> caja;
    // The issuing bank's own account ("" when it has none).
    std::function<std::string(std::int16_t banco)> propiaBanco;
    // The branch's exchange-difference account of the currency.
    std::function<std::string(std::int16_t moneda)> diferencia;
    // The dollar rate and amount of a peso amount in the currency at the rate (currency mode "2").
    std::function<void(std::int16_t moneda, db::Currency cambio, db::Currency importe,
                       db::Currency& cambioDolar, db::Currency& dolares)>
        dolares;
};

struct DatosAsientoDeposito {
    std::string modo;  // the entries' currency mode: "2" carries dollars
    std::int16_t pesos = 1, dolaresMoneda = 2;
    bool diferenciaValores = false;  // PAR_CTB_CONTDCVALORES is 1
    std::int16_t monedaCuenta = 1;   // the bank account's currency
    std::string cambio;              // the header's rate as typed
    db::Currency total;              // the total in pesos
    std::string cuentaBanco;         // the bank account's ledger account
    std::int16_t sucursal = 0;
    std::int32_t caratula = 0;
    db::DateTime fechaVacia;
};

std::vector<business::RenglonAsiento> RenglonesAsientoDeposito(const DatosAsientoDeposito& d,
                                                               const std::vector<FilaAsientoDeposito>& filas,
                                                               const CuentasAsientoDeposito& cuentas);

}  // namespace treasury::deposits
