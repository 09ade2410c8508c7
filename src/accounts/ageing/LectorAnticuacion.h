#pragma once
// The SQL of the debt ageing: the temporary table "#ANTICUACION" (one row per account with its
// balance split by how long ago it fell due) and the grid's query over it.
#include "accounts/analyses/ConsultaSaldos.h"

#include <string>

namespace accounts {

inline constexpr const char* kTablaAnticuacion = "#ANTICUACION";

// The reference date (the most recent) and the two earlier period limits.
struct FechasAnticuacion {
    db::DateTime fecha00, fecha01, fecha02;
};

// The columns, as the grid shows them: CUENTA, MAE_LIMITECREDITO, DEU_SALDO90 (due before date 2),
// DEU_SALDO60 (date 2 to before date 1), DEU_SALDO30 (date 1 to before date 0), DEU_SALDOVENCIDO
// (before date 0), DEU_DIFERIDO (from date 0), DEU_SALDOTOTAL, VENDEDOR, MAE_CODIGOUEN, MAE_CODIGO,
// MAE_RAZONSOCIAL.
TablaSaldos TablaAnticuacion(const FiltroCuentasSaldos& filtro, const FechasAnticuacion& fechas);

// The grid's rows: never an account whose six balances all round to 0.00; sign 1 keeps an overdue
// balance of 0 or more, 2 one below 0; `sinSaldoCero` drops a total of 0.00; ordered by the key
// ("C" UEN and code, "A" name, "V" overdue descending, ascending for sign 2, "F" deferred, "T" total).
SentenciaSql ConsultaGrillaAnticuacion(int signo, bool sinSaldoCero, const std::string& orden);

}  // namespace accounts
