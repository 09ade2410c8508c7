#pragma once
// Interest by numerals, without the form: the daily rates of a period, an account's dated
// current-account movements and its daily balances. A day's balance is the signed sum ("D" plus,
// "H" minus) of the movements whose due date plus the grace days of their side is on or before that
// day; a positive balance is that day's debtor numeral, a negative one the creditor numeral, and the
// day's interest is numeral x daily rate / 100. Sums are kept unrounded: only the shown totals are
// formatted.
//
// The account's movements are read with one query (grouped by due date and side) and the balances
// are swept day by day in memory, rather than one query per account and day.
#include "platform/db/Connection.h"
#include "platform/db/Value.h"

#include <cstdint>
#include <vector>

namespace accounts {

struct DiaNumeral {
    db::DateTime fecha;
    double tasa = 0;     // percent per day, 4 decimals
    double numeral = 0;  // creditor numerals are negative
    double interes = 0;
};
using TablaDiaria = std::vector<DiaNumeral>;

// The monthly rate over 30 days (a month counts 30 days), to 4 decimals, half away from zero (the
// rate is shown with 4 decimals and read back).
double TasaDiaria(double tasaMensual);
// One record per day from `desde` to `hasta` (both included) at the monthly rate's daily rate.
TablaDiaria TasasUniformes(const db::DateTime& desde, const db::DateTime& hasta, double tasaMensual);
// Some day's rate differs from the day before.
bool TasasDistintas(const TablaDiaria& tabla);

struct ParametrosNumerales {
    db::DateTime desde, hasta;
    bool monedaLocal = true;
    std::int16_t moneda = 0;  // the currency read when not the local one
    int graciaDeudor = 0, graciaAcreedor = 0;
};

struct MovimientoNumeral {
    db::DateTime vencimiento;
    bool debe = true;  // "D"; false "H"
    db::Currency importe;
};

// The account's movements that can count in the period, summed per due date and side.
std::vector<MovimientoNumeral> LeerMovimientosNumerales(db::Connection& c, std::int16_t uen,
                                                        std::int32_t codigo, const ParametrosNumerales& p);

// A side's numeral: the sum of its daily balances; each day's interest (balance x daily rate / 100)
// is stored on the way.
double CalcularNumeralDeudor(TablaDiaria& deudora);
double CalcularNumeralAcreedor(TablaDiaria& acreedora);
// A side's interest: the sum over its days of balance x daily rate / 100.
double CalcularInteresDeudor(const TablaDiaria& deudora);
double CalcularInteresAcreedor(const TablaDiaria& acreedora);

// Puts each day's balance into its side's table (each one record per day of the period, with its
// rates), the other side's balance of that day 0. Throws std::invalid_argument when a table does not
// match the period.
void CalcularSaldosDiarios(const std::vector<MovimientoNumeral>& movimientos, const ParametrosNumerales& p,
                           TablaDiaria& deudora, TablaDiaria& acreedora);

}  // namespace accounts
