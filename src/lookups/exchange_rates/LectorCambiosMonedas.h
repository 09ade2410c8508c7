#pragma once
// What the exchange-rate windows read, on the read connection, every value bound: the currencies of
// their lists, the rows the table lists and the rate of one day and currency.
#include "lookups/VentanaLista.h"
#include "platform/db/Connection.h"
#include "platform/db/RecordSet.h"
#include "platform/db/Value.h"

#include <cstdint>
#include <optional>

namespace lookups {

// MON_CODIGO and MON_DENOMINACION of every currency, by code.
db::RecordSet LeerMonedasCambios(db::Connection& conexion);

// Every column of the IECAMBIOSDIARIOS rows from one day to another (either may be missing) of one
// currency (0: all).
ConsultaAyuda ConsultaCambiosMonedas(const std::optional<db::DateTime>& desde,
                                     const std::optional<db::DateTime>& hasta, std::int16_t moneda);

// The row of a day and currency (no row when there is none).
db::RecordSet LeerCambioMoneda(db::Connection& conexion, const db::DateTime& dia, std::int16_t moneda);

}  // namespace lookups
