#pragma once
// The SQL of the debt projection: the temporary table "#PROYDE" (one row per account with its
// balance split by when it falls due from the reference date on), the grid's query over it with the
// value of the workstation's pending order lines, the price check of those lines and their deletion.
// The workstation's name always travels bound.
#include "accounts/analyses/ConsultaSaldos.h"

#include <cstdint>
#include <string>

namespace accounts {

inline constexpr const char* kTablaProyeccion = "#PROYDE";
// CCP_PERIODO of the projection's pending order lines in CCIPENDIENTES.
inline constexpr const char* kPeriodoProyeccion = "PROYDE";

struct FechasProyeccion {
    db::DateTime referencia, fecha01, fecha02, fecha03, fecha04;
};

// CUENTA, DEU_SALDO0 (due before the reference date), DEU_SALDO1 to DEU_SALDO4 (the four periods),
// DEU_POSTERIOR (from date 4), DEU_SALDODIFERIDO (from the reference date), DEU_TOTAL, DEU_PENDIENTE
// (0), VENDEDOR, MAE_CODIGOUEN, MAE_CODIGO, MAE_RAZONSOCIAL.
TablaSaldos TablaProyeccion(const FiltroCuentasSaldos& filtro, const FechasProyeccion& fechas);

// The pending order lines' value per account: quantity x price (sales "NV" plus, purchases "NP"
// minus), the price taken as it is when the line's currency is the chosen currency's kind (the local
// currency, or the dollar for any other) and otherwise converted at `cotizacionDolar` (multiplied
// into local currency, divided into dollars).
struct ValorPendientes {
    bool incluir = false;  // false: DEU_PENDIENTE stays 0
    std::string nombrePC;
    bool monedaLocal = true;
    std::int16_t monedaPesos = 0, monedaDolares = 0;
    db::Currency cotizacionDolar;
};

// The grid's rows (the table's columns, DEU_PENDIENTE with the pending value): never an account whose
// eight balances all round to 0.00; sign 1 keeps DEU_SALDO0 of 0 or more, 2 below 0; `sinSaldoCero`
// drops a total of 0.00; ordered by the key ("C" code, "A" name, "0" overdue descending (ascending for
// sign 2), "1" to "4" the periods, "P" later, "D" deferred, ascending; "T" total and "N" pending
// descending).
SentenciaSql ConsultaGrillaProyeccion(const ValorPendientes& pendientes, int signo, bool sinSaldoCero,
                                      const std::string& orden);

// How many of the workstation's pending lines join an order line without a price (one row, one column).
SentenciaSql ConsultaPendientesSinPrecio(const std::string& nombrePC);
// Deletes the workstation's pending lines of the projection.
SentenciaSql BorrarPendientesProyeccion(const std::string& nombrePC);

}  // namespace accounts
