#pragma once
// Two dates of a cash desk and the check that warns when its daily closing was skipped or a document
// was recorded after it. Treasury documents are carátulas (IECARATULAS) of a cash desk and an entry
// date; their saves write an audit row naming the document's table and "C:" + the carátula number. A
// cash desk's closing is written by the cash-desk module as an audit row of "IECAJASSALDOS" or
// "Cierre de Caja" whose text holds "CIERRE DE CAJA" in its first 15 characters, then branch, "-",
// cash desk, "-", operator (empty for a closing of the whole desk), "-" and more, and ends with the
// closed day as "dd/mm/yyyy".
//
//   treasury::VerificarCierresCajas(s, s.GLO_FechaCaja);   // one warning per cash desk
#include "data/Session.h"
#include "platform/db/Value.h"

#include <cstdint>
#include <string>

namespace treasury {

// The newest balance date of the cash desk on or before the date (IECAJASSALDOS, read on
// Graba_conexion), as "yyyymmdd"; "" when none and on a failed read.
std::string ObtenerFechaUltimoSaldoCaja(data::Session& s, std::int16_t sucursal, std::int32_t caja,
                                        const db::DateTime& fecha);
// The latest entry date of the cash desk's carátulas; the empty date PAR_GEN_FECHASINI when none.
db::DateTime ObtenerUltimaFechaIngresoCaja(data::Session& s, std::int16_t sucursal, std::int32_t caja);

// Whether the cash desk was used that day (a carátula of the desk entered on it with an audit row)
// and either no closing of the whole desk was recorded for the day or one of the day's documents was
// recorded after the newest such closing. Closings of single operators do not count. A document's
// audit rows are those naming exactly its carátula ("C:12" is not carátula 120). False for a day
// without documents and when a read fails or a closing's branch, desk or operator is not a number.
bool EsCierreCajaOmitido(data::Session& s, const db::DateTime& fecha, std::int16_t sucursal,
                         std::int32_t caja);

// Shows a warning for each cash desk of this installation (CAJ_SUCURSALFISICA = GLO_CodigoUEN), in
// branch and desk order, whose closing of the day EsCierreCajaOmitido finds skipped; True when at
// least one was shown, also when a failure ended the walk after it.
bool VerificarCierresCajas(data::Session& s, const db::DateTime& fecha);

}  // namespace treasury
