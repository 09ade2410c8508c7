/*
 * Builds the SQL text and bound values of the debt projection and runs none of it. The temporary
 * table is described first and the grid's query then reads it by name, so the table has to exist
 * before that query runs. The pending value and the price check share one join, so both look at
 * the same order lines.
 */
#include "accounts/projection/LectorProyeccion.h"

#include "platform/db/Dialect.h"

namespace accounts {
namespace {

// Ends in an open WHERE so that a caller can add conditions with AND; its two marks take the
// workstation first and the period second. The inner join drops a pending line whose order line
// does not match on every column.
constexpr const char* kUnionRenglon =
    " FROM CCIPENDIENTES JOIN PEDIDOSRENGLON ON RPE_TIPOCOMPROBANTE = CCP_PEDTIPO AND "
    "RPE_CODIGOCOMPROBANTE = CCP_PEDCODIGO AND RPE_LETRACOMPROBANTE = CCP_PEDLETRA AND "
    "RPE_SUCURSALCOMPROBANTE = CCP_PEDSUCURSAL AND RPE_NUMEROCOMPROBANTE = CCP_PEDNUMERO AND "
    "RPE_RENGLON = CCP_PEDRENGLON AND RPE_CODIGOUENCTA = CCP_CUENTAUEN AND RPE_CODIGOMAE = CCP_CUENTAMAE AND "
    "RPE_FECHA = CCP_PEDFECHA WHERE CCP_NOMBREPC = ? AND CCP_PERIODO = ?";

}  // namespace

TablaSaldos TablaProyeccion(const FiltroCuentasSaldos& filtro, const FechasProyeccion& f) {
    // An absent bound leaves that side open, and each period starts where the one before ends, so
    // DEU_SALDO0 to DEU_SALDO4 plus DEU_POSTERIOR add up to DEU_TOTAL. DEU_SALDODIFERIDO overlaps
    // the periods and must not be added to them.
    return ArmarTablaSaldos(kTablaProyeccion, filtro,
                            {{"DEU_SALDO0", std::nullopt, f.referencia},
                             {"DEU_SALDO1", f.referencia, f.fecha01},
                             {"DEU_SALDO2", f.fecha01, f.fecha02},
                             {"DEU_SALDO3", f.fecha02, f.fecha03},
                             {"DEU_SALDO4", f.fecha03, f.fecha04},
                             {"DEU_POSTERIOR", f.fecha04, std::nullopt},
                             {"DEU_SALDODIFERIDO", f.referencia, std::nullopt},
                             {"DEU_TOTAL", std::nullopt, std::nullopt}},
                            false, {"DEU_PENDIENTE"});
}

SentenciaSql ConsultaGrillaProyeccion(const ValorPendientes& p, int signo, bool sinSaldoCero,
                                      const std::string& orden) {
    SentenciaSql c;
    c.sql =
        "SELECT CUENTA, DEU_SALDO0, DEU_SALDO1, DEU_SALDO2, DEU_SALDO3, DEU_SALDO4, DEU_POSTERIOR, "
        "DEU_SALDODIFERIDO, DEU_TOTAL, ";
    c.sql += p.incluir ? "COALESCE(PEND_IMPORTE, 0)" : "DEU_PENDIENTE";
    c.sql += " AS DEU_PENDIENTE, VENDEDOR, MAE_CODIGOUEN, MAE_CODIGO, MAE_RAZONSOCIAL FROM " +
             db::tempTableName(kTablaProyeccion);
    if (p.incluir) {
        // Grouped by account, so the left join adds no rows, and it keeps the accounts without
        // pending lines.
        c.sql +=
            " LEFT JOIN (SELECT CCP_CUENTAUEN AS PEND_UEN, CCP_CUENTAMAE AS PEND_MAE, "
            "SUM(COALESCE(CCP_CANTIDAD, "
            "0) * (CASE CCP_PEDCODIGO WHEN 'NV' THEN 1 WHEN 'NP' THEN -1 ELSE 0 END) * (CASE WHEN RPE_MONEDA "
            "= ? "
            "THEN COALESCE(RPE_PRECIOARTICULO, 0) ELSE COALESCE(RPE_PRECIOARTICULO, 0) ";
        // With a rate of 1000, 3 units at 20 dollars give 60000 in local currency, and 5 units at
        // 2000 in local currency give 10 in dollars. A zero rate makes the quotient NULL, which
        // SUM passes over, instead of a division error.
        c.sql += p.monedaLocal ? "* CAST(? AS NUMERIC(18,4))" : "/ NULLIF(CAST(? AS NUMERIC(18,4)), 0)";
        c.sql += " END)) AS PEND_IMPORTE";
        c.sql += kUnionRenglon;
        c.sql +=
            " GROUP BY CCP_CUENTAUEN, CCP_CUENTAMAE) PEND ON PEND_UEN = MAE_CODIGOUEN AND PEND_MAE = "
            "MAE_CODIGO";
        // Bound in the order in which the marks stand in the text: currency, rate, workstation,
        // period.
        c.parametros.emplace_back(p.monedaLocal ? p.monedaPesos : p.monedaDolares);
        c.parametros.emplace_back(p.cotizacionDolar);
        c.parametros.emplace_back(p.nombrePC);
        c.parametros.emplace_back(kPeriodoProyeccion);
    }
    c.sql +=
        " WHERE " + CondicionAlgunoNoCero({"DEU_SALDO0", "DEU_SALDO1", "DEU_SALDO2", "DEU_SALDO3",
                                           "DEU_SALDO4", "DEU_POSTERIOR", "DEU_SALDODIFERIDO", "DEU_TOTAL"});
    if (signo == 1) c.sql += " AND ROUND(DEU_SALDO0, 2) >= 0";
    if (signo == 2) c.sql += " AND ROUND(DEU_SALDO0, 2) < 0";
    if (sinSaldoCero) c.sql += " AND ROUND(DEU_TOTAL, 2) <> 0";
    // The key picks among fixed texts, so nothing of the caller's string gets into the SQL but a
    // digit from 1 to 4. "C" or an unknown key leaves this empty and the account code alone orders
    // the rows. For sign 2 the overdue goes ascending, so -500 comes before -20.
    std::string clave;
    if (orden == "A")
        clave = "MAE_RAZONSOCIAL";
    else if (orden == "0")
        clave = signo == 2 ? "DEU_SALDO0" : "DEU_SALDO0 DESC";
    else if (orden.size() == 1 && orden[0] >= '1' && orden[0] <= '4')
        clave = "DEU_SALDO" + orden;
    else if (orden == "P")
        clave = "DEU_POSTERIOR";
    else if (orden == "D")
        clave = "DEU_SALDODIFERIDO";
    else if (orden == "T")
        clave = "DEU_TOTAL DESC";
    else if (orden == "N")
        clave = "10 DESC";  // DEU_PENDIENTE, by its place: it is computed in the select list
    c.sql += " ORDER BY " + (clave.empty() ? std::string() : clave + ", ") + "MAE_CODIGOUEN, MAE_CODIGO";
    return c;
}

SentenciaSql ConsultaPendientesSinPrecio(const std::string& nombrePC) {
    SentenciaSql c;
    c.sql = std::string("SELECT COUNT(*)") + kUnionRenglon + " AND RPE_PRECIOARTICULO = 0";
    c.parametros = {db::Value(nombrePC), db::Value(kPeriodoProyeccion)};
    return c;
}

SentenciaSql BorrarPendientesProyeccion(const std::string& nombrePC) {
    return {"DELETE FROM CCIPENDIENTES WHERE CCP_NOMBREPC = ? AND CCP_PERIODO = ?",
            {db::Value(nombrePC), db::Value(kPeriodoProyeccion)}};
}

}  // namespace accounts
