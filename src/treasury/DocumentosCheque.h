#pragma once
// Cheques, e-cheques and card coupons as documents (IEDOCUMENTOS: key value class, issuing bank as
// the text of its code, number), with their state (0 to 7, ObtenerDescripcionEstadoDoc), the
// carátulas of their life's events, and their transits between cash desks (IEDOCUMENTOSTRA).
//
//   std::int16_t sucursal; std::int32_t caja;
//   treasury::ObtenerCajaChequeCartera(s, 2, banco, numero, sucursal, caja);
//   if (caja == 0 || sucursal != miSucursal || caja != miCaja) ... "La Caja seleccionada no puede ..."
//
// Every reader answers its default for a missing row and for a failed read, and shows nothing. The
// two that take a connection run on it: a save passes Graba_conexion, sees its own rows, and a failed
// read there reaches the save, which rolls back (a failed state read must never pass for "no such
// cheque").
#include "data/Session.h"

#include <cstdint>
#include <string>

namespace treasury {

// Cheque states the readers tell apart.
inline constexpr std::uint8_t kEstadoDocCartera = 1;
inline constexpr std::uint8_t kEstadoDocRechazado = 3;
inline constexpr std::uint8_t kEstadoDocRegularizado = 4;

// The state of the document; 0 when missing or null.
std::uint8_t ObtenerEstadoDocumento(db::Connection& conexion, std::uint8_t claseValor, std::int16_t banco,
                                    const std::string& numero);
// The document's transits so far; 0 for an empty issuer or number, without reading.
std::int16_t ContarTransitosDocumento(db::Connection& conexion, std::uint8_t claseValor,
                                      const std::string& emisor, const std::string& numero);
// The branch and cash desk that hold a cheque of third parties in portfolio: the carátula of its
// newest received transit, when that carátula names a cash desk, else the carátula that brought it
// in; 0 and 0 for any other document and when neither names one.
void ObtenerCajaChequeCartera(data::Session& s, std::uint8_t claseValor, std::int16_t banco,
                              const std::string& numero, std::int16_t& sucursal, std::int32_t& caja);
// The tax id recorded with the document.
std::string ObtenerCuitDocumento(data::Session& s, std::uint8_t claseValor, const std::string& emisor,
                                 const std::string& numero);
// Who delivered the document of a value line, trimmed.
std::string ObtenerEntregadoPorValor(data::Session& s, std::int16_t sucursal, std::int32_t caratula,
                                     std::int16_t linea, std::uint8_t direccion);
// The number of an own document of the class drawn on the bank account (of several, the first in the
// order of their numbers' text); 0 for an empty account without reading, and when it is not numeric.
double ObtenerNumeroChequePropio(data::Session& s, std::uint8_t claseValor, std::int16_t banco,
                                 const std::string& cuenta);
// The date the document left the portfolio: its deposit's, else its exit's, each only when its
// carátula is named; the empty date for a document in portfolio, without those events, or missing.
db::DateTime ObtenerFechaSalidaDocumento(data::Session& s, std::uint8_t claseValor, std::int16_t banco,
                                         const std::string& numero);
// Whether a cheque-like value line (classes 2, 10, 11, 12) of the carátula in that direction has its
// document in another state than `estado`.
bool ExisteValorConOtroEstado(data::Session& s, std::int16_t sucursal, std::int32_t caratula,
                              std::uint8_t direccion, std::uint8_t estado);
// Whether the carátula is the rejection (state 3) or the regularisation (state 4) of the document of
// its first incoming cheque-like value line.
bool EsCaratulaRechazoCheque(data::Session& s, std::int16_t sucursal, std::int32_t caratula);

}  // namespace treasury
