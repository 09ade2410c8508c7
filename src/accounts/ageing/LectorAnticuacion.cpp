/*
 * Builds the two SQL pieces of the debt ageing: the definition of the work table with its balance
 * columns, and the query that filters and sorts its rows for the grid. Both use the same table
 * name and column names, so a renamed column must change in both.
 */
#include "accounts/ageing/LectorAnticuacion.h"

#include "platform/db/Dialect.h"

namespace accounts {

TablaSaldos TablaAnticuacion(const FiltroCuentasSaldos& filtro, const FechasAnticuacion& f) {
    // An absent limit leaves that side open. The ranges overlap on purpose: a debt due between
    // date 1 and date 0 counts in DEU_SALDO30, DEU_SALDOVENCIDO and DEU_SALDOTOTAL.
    return ArmarTablaSaldos(kTablaAnticuacion, filtro,
                            {{"DEU_SALDO90", std::nullopt, f.fecha02},
                             {"DEU_SALDO60", f.fecha02, f.fecha01},
                             {"DEU_SALDO30", f.fecha01, f.fecha00},
                             {"DEU_SALDOVENCIDO", std::nullopt, f.fecha00},
                             {"DEU_DIFERIDO", f.fecha00, std::nullopt},
                             {"DEU_SALDOTOTAL", std::nullopt, std::nullopt}},
                            true);
}

SentenciaSql ConsultaGrillaAnticuacion(int signo, bool sinSaldoCero, const std::string& orden) {
    SentenciaSql c;
    c.sql = db::mapTempTables(std::string("SELECT * FROM ") + kTablaAnticuacion) + " WHERE " +
            CondicionAlgunoNoCero({"DEU_SALDO90", "DEU_SALDO60", "DEU_SALDO30", "DEU_SALDOVENCIDO",
                                   "DEU_DIFERIDO", "DEU_SALDOTOTAL"});
    // Rounding decides the sign: an overdue balance of -0.004 counts as 0 and stays with sign 1.
    if (signo == 1) c.sql += " AND ROUND(DEU_SALDOVENCIDO, 2) >= 0";
    if (signo == 2) c.sql += " AND ROUND(DEU_SALDOVENCIDO, 2) < 0";
    // Overdue 100 with deferred -100 passes the first condition but totals 0, so it is dropped
    // here.
    if (sinSaldoCero) c.sql += " AND ROUND(DEU_SALDOTOTAL, 2) <> 0";
    // The key only selects a fixed clause; "C" and unknown keys fall to the last branch.
    if (orden == "A")
        c.sql += " ORDER BY MAE_RAZONSOCIAL, MAE_CODIGOUEN, MAE_CODIGO";
    else if (orden == "V")
        c.sql += signo == 2 ? " ORDER BY DEU_SALDOVENCIDO, MAE_CODIGOUEN, MAE_CODIGO"
                            : " ORDER BY DEU_SALDOVENCIDO DESC, MAE_CODIGOUEN, MAE_CODIGO";
    else if (orden == "F")
        c.sql += " ORDER BY DEU_DIFERIDO DESC, MAE_CODIGOUEN, MAE_CODIGO";
    else if (orden == "T")
        c.sql += " ORDER BY DEU_SALDOTOTAL DESC, MAE_CODIGOUEN, MAE_CODIGO";
    else
        c.sql += " ORDER BY MAE_CODIGOUEN, MAE_CODIGO";
    return c;
}

}  // namespace accounts
