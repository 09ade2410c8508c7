#pragma once
// Two helps for the periodic grain presentations to AFIP (resolutions 2976 and 737/2010): the warning
// that a voucher falls in a period already presented, which records the rectification to make in
// RECTIFICATIVAS, and the warning about operations still waiting for their certificate. Neither is a
// strict control: the warnings say so.
#include "data/Session.h"

#include <cstdint>
#include <string>

namespace grain {

// The voucher kind of a rectification by code: "CD" 1, "RT" 2, "LP"/"LF" of letter "B" 3, of
// another letter 4, "CE" 5, any other 0.
std::int16_t TipoOnccaComprobante(const std::string& codigo, const std::string& letra);
// The day a voucher is presented: a "CE" on its own date, any other on the first Friday on or after it.
db::DateTime FechaPresentacion(const std::string& codigo, const db::DateTime& fecha);

// Seeds an empty RECTIFICATIVAS with one presented row per day from 01/11/2007 to the session's date
// of FECHAS row 2; then, when the voucher (code, letter, branch, number, date) is dated after
// PAR_FECHAINICIO_RESTO and its presentation day is already presented, warns and records the
// rectification (the caller's two values, the novelty) with its audit row. `capa` "RDO" works on the
// session's write connection through the save protocol; "ADO" through the gateway on `conexionADO`.
// True when done or nothing was needed; False when a write failed (its box was shown). Any other
// error names "GrabarAlta" in ProcesoGrabacion (unless a step is named) and reaches the caller.
bool AvisarRectificativa(data::Session& s, const std::string& codigo, const std::string& letra,
                         std::int16_t sucursal, std::int32_t numero, const db::DateTime& fecha,
                         std::int16_t valor1, std::int32_t valor2, const std::string& novedad,
                         const std::string& capa, data::ConexionADO& conexionADO);

// Warns about the producers' withdrawals without their C1116RT (unless behaviour setting 12 is on) and
// the incoming tickets without their deposit certificate since implementation date 7 (unless setting
// 13 is on), each with its earliest date, with an audit row; and, when the installation option
// AvisoServiciosAFacturarC1116 is on, about settlements whose services are not invoiced. Always True.
bool AvisarOperacionesPendientesCertificar(data::Session& s);

}  // namespace grain
