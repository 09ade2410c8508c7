#pragma once
// The exchange differences of instalments (IECTASCTESDC): debits and credits in pesos that a
// treasury document's payment of an instalment in another currency produced, numbered per
// instalment. The next number and the net of an instalment for the saves, the tests whether a
// document's differences were followed by later ones or applied, and the test that lets a cash
// desk's day be closed. Connections and failures as in CuotasCtaCte.h; the cash-desk test shows
// the library's error box on a failed read and answers False, the refusing answer.
#include "data/Session.h"
#include "treasury/library/ClaveComprobanteCtaCte.h"

#include <cstdint>

namespace treasury {

// The highest DDC_NUMERODC of the instalment (the key with its instalment); the saves number the
// next difference with this + 1 inside their transaction (the table's key refuses a number taken twice).
std::int16_t ObtenerMaxNroDifCotizacion(db::Connection& conexion, const ClaveComprobanteCtaCte& k);
// The net in pesos of the instalment's cancelled differences, debits positive.
db::Currency ObtenerTotalDifCotizacionCuota(db::Connection& conexion, const ClaveComprobanteCtaCte& k);
// The same net, of the differences one carátula produced.
db::Currency ObtenerTotalDifCotizacionCuotaCaratula(db::Connection& conexion, const ClaveComprobanteCtaCte& k,
                                                    std::int16_t sucursal, std::int32_t caratula);
// Some difference of the carátula is followed by a later difference of the same instalment.
bool ExisteDifCotizacionPosterior(data::Session& s, std::int16_t sucursal, std::int32_t caratula);
// Some difference of the carátula has been applied by a voucher.
bool ExisteDifCotizacionAplicadaCaratula(data::Session& s, std::int16_t sucursal, std::int32_t caratula);
// True when the cash desk's day may be closed: the test is on (PAR_CIECAJDIFCOTVTA 1) and no sales
// difference of that day's documents of the desk is waiting for its note, or the test is off.
bool VerificarCierreCajaDifCotizacion(data::Session& s, std::int16_t sucursal, std::int32_t caja,
                                      const db::DateTime& fechaIngreso);

}  // namespace treasury
