// The account statement's queries and balances, written once: the statement window reads them
// through the gateway, and the statement listings (List_ResumenCuenta, List_ResumenCuentaPorMonedas)
// run the same queries for the printout, so that the screen and the paper always agree.
//
//   resumen::Filtro f{.uen = 1, .cuenta = 10, .desde = cierre, .hasta = fin, .base = "V"};
//   resumen::Consulta c = resumen::ConsultaSaldoInicial(f);
//   db::Currency saldo = conexion.scalar(c.sql, c.parametros).toCurrencyOr({});
//
// Dates are compared on the columns themselves (a bound on the day after), so that the indexes by
// account and due date (basis "V") or issue date (basis "E") serve both queries; values are bound.
#pragma once

#include "platform/db/Connection.h"
#include "platform/db/RecordSet.h"
#include "platform/db/Value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace resumen {

// LOC_MONEDA: 0 the local amounts of every movement, a currency code the amounts in that currency
// of its movements, -1 discriminated (local-currency movements and currency-2 movements apart; a
// movement in any other currency is listed without amounts).
inline constexpr std::int16_t kMonedaLocal = 0;
inline constexpr std::int16_t kDiscriminada = -1;
// The open end of a period, and the opening-balance day of a historic statement without a start.
inline const db::DateTime kFinAbierto = db::DateTime::date(2100, 12, 31);
inline const db::DateTime kInicioHistorico = db::DateTime::date(1980, 1, 1);
// The grouping range that stands for all groupings in the listings' arguments.
inline constexpr std::int32_t kAgrupacionDesdeTodas = 1, kAgrupacionHastaTodas = 99999;

struct Filtro {
    std::int16_t uen = 0;
    std::int32_t cuenta = 0;
    db::DateTime desde;                // the opening balance's date: the period starts the day after
    db::DateTime hasta;                // the period's last day
    std::int32_t agrupacion = 0;       // 0: every grouping
    std::int32_t agrupacionHasta = 0;  // above `agrupacion`: the groupings from one to the other
    // By due date only: the vouchers issued on or before this day.
    std::optional<db::DateTime> topeCbte;
    std::int16_t moneda = kMonedaLocal;
    std::string base;  // VencEmi: "V" by due date, "E" by issue date
};

// "V" or "E": any other basis has no query.
bool BaseDefinida(const Filtro& f);

struct Consulta {
    std::string sql;
    db::Params parametros;
};

// The signed sum (column SaldoInicial) of the movements on or before `desde`; for the discriminated
// statement the local currency's, or with `segundaMoneda` currency 2's.
Consulta ConsultaSaldoInicial(const Filtro& f, bool segundaMoneda = false);
// The statement's rows after `desde` up to `hasta`: one per instalment by due date, one per voucher
// by issue date, in date order. Throws std::logic_error for an undefined basis.
Consulta ConsultaMovimientos(const Filtro& f);

// One row of the statement.
struct Renglon {
    db::DateTime fecha;  // due date (basis "V") or issue date ("E")
    std::string tipo, codigo, letra;
    std::int16_t puntoVenta = 0;
    std::int32_t numero = 0;
    std::int16_t cuota = 0;
    std::string detalle;
    db::Currency debe, haber;              // local currency (or the chosen one)
    db::Currency debeMoneda, haberMoneda;  // discriminated: currency 2
    db::DateTime fechaCbte;
    std::int32_t codigoCtaCte = 0;
    std::int16_t sucursal = 0;
    std::int32_t caratula = 0;
    // Filled by CalcularSaldos.
    db::Currency saldo, saldoMoneda;
    bool vencido = false;
};

struct Resumen {
    db::Currency inicial, inicialMoneda;
    std::vector<Renglon> renglones;
    db::Currency vencido, diferido, saldo;
};

// The current row of the rows query.
Renglon LeerRenglon(const db::RecordSet& rs);
// The voucher text: "FAC-A 0001-00001234", with "/03" (the instalment) by due date.
std::string TextoComprobante(const Renglon& r, bool conCuota);

// The running balance from the opening balance, every step rounded to 2 decimals half to even (the
// currency-2 balance the same); rows dated on or before `fechaResto` are due and give the due
// balance, the later ones add to the deferred balance; `saldo` is their sum.
void CalcularSaldos(Resumen& r, const db::DateTime& fechaResto);

// The day after (or before, with -1).
db::DateTime SumarDias(const db::DateTime& d, int dias);

}  // namespace resumen
