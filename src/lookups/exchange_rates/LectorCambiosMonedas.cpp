/*
 * Each query here binds its values to ? marks. The currency list and the single rate run at once
 * on the given connection, while ConsultaCambiosMonedas just returns the query with its conditions
 * for the caller to run.
 */
#include "lookups/exchange_rates/LectorCambiosMonedas.h"

namespace lookups {

db::RecordSet LeerMonedasCambios(db::Connection& conexion) {
    return conexion.query("SELECT MON_CODIGO, MON_DENOMINACION FROM IEMONEDAS ORDER BY MON_CODIGO");
}

ConsultaAyuda ConsultaCambiosMonedas(const std::optional<db::DateTime>& desde,
                                     const std::optional<db::DateTime>& hasta, std::int16_t moneda) {
    ConsultaAyuda c{"SELECT * FROM IECAMBIOSDIARIOS"};
    // A missing bound adds no condition, so with neither date every day is listed.
    if (desde) c.Donde("CMD_FECHA >= ?", {db::Value(desde->dateOnly())});
    if (hasta) c.Donde("CMD_FECHA <= ?", {db::Value(hasta->dateOnly())});
    if (moneda != 0) c.Donde("CMD_MONEDA = ?", {db::Value(moneda)});
    return c;
}

db::RecordSet LeerCambioMoneda(db::Connection& conexion, const db::DateTime& dia, std::int16_t moneda) {
    return conexion.query("SELECT * FROM IECAMBIOSDIARIOS WHERE CMD_MONEDA = ? AND CMD_FECHA = ?",
                          {db::Value(moneda), db::Value(dia.dateOnly())});
}

}  // namespace lookups
