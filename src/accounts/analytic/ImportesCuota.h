#pragma once
// The amounts of one current-account instalment as the analytic query shows, sums and lists them:
// debit, credit, the cancelled mark and the open balance, in the currency mode the user chose. Written
// once: the grid's cells, the totals pass and the listing's work rows all take them from here.
#include "platform/db/Value.h"

#include <cstdint>
#include <string>

namespace accounts {

// The currency frame: "$" every instalment in pesos, "Sólo $" the peso instalments, "Sólo U$S" the
// dollar instalments (the last two in their own currency).
enum class ModoMoneda { Pesos, SoloPesos, SoloDolares };

struct OpcionesMoneda {
    ModoMoneda modo = ModoMoneda::Pesos;
    bool cambioOriginal = true;    // "A C. Original": foreign amounts at their own stored rate
    db::Currency cambio{};         // the rate typed in FdblCambio (used without "A C. Original")
    std::int16_t monedaPesos = 1;  // PAR_GEN_MONEDAPESOS
};

// One instalment as stored, nulls already read as the defaults (amounts 0, rate 1, currency pesos,
// class 0), with what its payments add up to (IECTASCTESPG: in pesos and in its currency).
struct Cuota {
    db::Currency importeMoneda{}, importePagado{}, importeLocal{};
    db::Currency cambio = db::Currency::fromUnits(db::Currency::kScale);
    std::int16_t moneda = 1;
    std::int32_t claseMov = 0;
    std::string afectacion;  // "D" debit, anything else credit
    db::Currency pagosLocal{}, pagosMoneda{};
};

struct ImportesCuota {
    db::Currency debe{}, haber{}, saldo{};
    bool cancelada = false;  // paid part reaching the amount, on the stored amounts
    // S before its sign: what a "D" row adds to a balance and any other subtracts.
    db::Currency abierto{};
    db::Currency importe{}, pagado{};  // A and P after the conversion
};

ImportesCuota CalcularImportesCuota(const Cuota& c, const OpcionesMoneda& o);

}  // namespace accounts
