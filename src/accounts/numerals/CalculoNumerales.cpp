/*
 * Turns dated movements into daily balances and interest for one account at a time.
 * LeerMovimientosNumerales fetches the movements, CalcularSaldosDiarios sweeps them into a debtor
 * and a creditor table that must already hold the period's rates, and the summing functions run
 * last on those tables. A sweep overwrites balances and leaves rates alone, so one pair of tables
 * serves account after account.
 */
#include "accounts/numerals/CalculoNumerales.h"

#include "platform/db/Rounding.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace accounts {
namespace {

// Dates become whole day numbers, so grace days are added and days compared as integers, without
// the time of day.
long dia(const db::DateTime& d) {
    return static_cast<long>(std::floor(d.dateOnly().toSerial()));
}

db::DateTime masDias(const db::DateTime& d, long dias) {
    return db::DateTime::fromSerial(static_cast<double>(dia(d) + dias));
}

// Both sides' tables hold the same records; only the side of the balances differs.
double SumarNumerales(TablaDiaria& tabla) {
    double suma = 0;
    for (DiaNumeral& d : tabla) {
        d.interes = d.numeral * d.tasa / 100;
        suma += d.numeral;
    }
    return suma;
}

// Works from numeral and rate, not from the stored interest, so it does not need SumarNumerales to
// have run.
double SumarIntereses(const TablaDiaria& tabla) {
    double suma = 0;
    for (const DiaNumeral& d : tabla) suma += d.numeral * d.tasa / 100;
    return suma;
}

}  // namespace

// A monthly 1 % gives 0.0333 per day.
double TasaDiaria(double tasaMensual) {
    // The rate is the one the form shows as "######0.0000" and reads back: a formatted value.
    return db::roundHalfAwayFromZero(tasaMensual / 30.0, 4);
}

TablaDiaria TasasUniformes(const db::DateTime& desde, const db::DateTime& hasta, double tasaMensual) {
    TablaDiaria t;
    const double tasa = TasaDiaria(tasaMensual);
    // An end before the start gives an empty table.
    for (long d = dia(desde); d <= dia(hasta); ++d)
        t.push_back({db::DateTime::fromSerial(static_cast<double>(d)), tasa, 0, 0});
    return t;
}

bool TasasDistintas(const TablaDiaria& tabla) {
    for (std::size_t i = 1; i < tabla.size(); ++i)
        if (tabla[i].tasa != tabla[i - 1].tasa) return true;
    return false;
}

std::vector<MovimientoNumeral> LeerMovimientosNumerales(db::Connection& c, std::int16_t uen,
                                                        std::int32_t codigo, const ParametrosNumerales& p) {
    const char* importe = p.monedaLocal ? "DEU_IMPORTELOCAL" : "DEU_IMPORTEMONEDA";
    std::string sql =
        std::string("SELECT DEU_FECHADEUDA, DEU_AFECTACION, SUM(COALESCE(") + importe +
        ", 0)) FROM IECTASCTES WHERE DEU_CODIGOUEN = ? AND DEU_CODIGOMAE = ? AND DEU_FECHADEUDA < ?";
    // A movement counts from its due date plus its side's grace days: the latest that can count falls
    // due on the last day less the smaller grace.
    const long gracia = std::min(p.graciaDeudor, p.graciaAcreedor);
    // The bound is exclusive, hence the 1. With a period ending on the 31st and graces of 5 and 3,
    // dates before the 29th are read: one due on the 28th counts from the 31st. There is no lower
    // bound because older movements form the opening balance.
    db::Params parametros{db::Value(uen), db::Value(codigo), db::Value(masDias(p.hasta, 1 - gracia))};
    if (!p.monedaLocal) {
        sql += " AND DEU_MONEDA = ?";
        parametros.emplace_back(p.moneda);
    }
    sql += " AND DEU_AFECTACION IN ('D', 'H') GROUP BY DEU_FECHADEUDA, DEU_AFECTACION";
    db::RecordSet rs = c.query(sql, parametros);
    std::vector<MovimientoNumeral> out;
    for (; !rs.eof(); rs.moveNext())
        out.push_back({rs[0].toDate(), rs[1].toText() == "D", rs[2].toCurrencyOr(db::Currency{})});
    return out;
}

void CalcularSaldosDiarios(const std::vector<MovimientoNumeral>& movimientos, const ParametrosNumerales& p,
                           TablaDiaria& deudora, TablaDiaria& acreedora) {
    const long primero = dia(p.desde), ultimo = dia(p.hasta);
    // An inverted period counts as zero days and then accepts only empty tables; front() is not
    // touched in that case.
    const auto dias = static_cast<std::size_t>(std::max(0L, ultimo - primero + 1));
    for (const TablaDiaria* t : {&deudora, &acreedora})
        if (t->size() != dias || (dias > 0 && dia(t->front().fecha) != primero))
            throw std::invalid_argument("the daily rates do not cover the period");

    // The day each movement starts to count, in order.
    std::vector<std::pair<long, db::Currency>> cuentan;
    cuentan.reserve(movimientos.size());
    for (const MovimientoNumeral& m : movimientos)
        cuentan.emplace_back(dia(m.vencimiento) + (m.debe ? p.graciaDeudor : p.graciaAcreedor),
                             m.debe ? m.importe : db::Currency{} - m.importe);
    // Differing graces can reverse the order of due dates: a debit due on the 10th with 5 days
    // counts on the 15th, after a credit due on the 12th with none.
    std::sort(cuentan.begin(), cuentan.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    db::Currency saldo;
    std::size_t siguiente = 0;
    for (std::size_t i = 0; i < dias; ++i) {
        const long hoy = primero + static_cast<long>(i);
        // The first day takes in everything that started counting earlier, which gives the opening
        // balance.
        while (siguiente < cuentan.size() && cuentan[siguiente].first <= hoy)
            saldo = saldo + cuentan[siguiente++].second;
        const double valor = saldo.toDouble();
        deudora[i].numeral = valor > 0 ? valor : 0;
        acreedora[i].numeral = valor < 0 ? valor : 0;
        deudora[i].interes = acreedora[i].interes = 0;
    }
}

double CalcularNumeralDeudor(TablaDiaria& deudora) {
    return SumarNumerales(deudora);
}

double CalcularNumeralAcreedor(TablaDiaria& acreedora) {
    return SumarNumerales(acreedora);
}

double CalcularInteresDeudor(const TablaDiaria& deudora) {
    return SumarIntereses(deudora);
}

double CalcularInteresAcreedor(const TablaDiaria& acreedora) {
    return SumarIntereses(acreedora);
}

}  // namespace accounts
