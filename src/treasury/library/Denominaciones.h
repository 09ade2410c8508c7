#pragma once
// The names shown beside a code: of a grouping, a branch, a ledger account, a sub-journal, a card, a
// movement class, a load, a driver, an account, an operator, a bank, a postal code. Each reads one
// column by key and gives it as stored; a missing row, a null and a failed read all give the
// default ("" or 0). Reads run on `conexion`, but ObtenerDenominacionSubdiario, which reads on the
// connection given (the journal-entry engine passes Graba_conexion inside its save).
//
//   form.MLBLDenominacion.setCaption(treasury::ObtenerDenominacionCuenta(s, cuenta));
#include "data/Session.h"

#include <cstdint>
#include <string>

namespace treasury {

std::string ObtenerDescripcionAgrupacion(data::Session& s, std::int32_t agrupacion);
// "" without reading for a branch of 0 or less.
std::string ObtenerDenominacionSucursal(data::Session& s, std::int16_t sucursal);
// "" without reading for an empty code.
std::string ObtenerDenominacionCuenta(data::Session& s, const std::string& cuenta);
std::string ObtenerDenominacionSubdiario(data::Session& s, db::Connection& conexion, std::uint8_t subdiario);
std::string ObtenerDenominacionTarjeta(data::Session& s, std::int16_t tarjeta);
std::string ObtenerDenominacionClaseMovimiento(data::Session& s, std::uint8_t claseMovimiento);
std::string ObtenerDescripcionCarga(data::Session& s, std::int16_t carga);
std::string ObtenerNombreConductor(data::Session& s, std::int16_t uen, std::int32_t cuenta,
                                   std::int32_t conductor);
std::string ObtenerCuitCuenta(data::Session& s, std::int16_t uen, std::int32_t cuenta);
std::string ObtenerRazonSocialCuenta(data::Session& s, std::int16_t uen, std::int32_t cuenta);
// The name to whose order the account's cheques are made out.
std::string ObtenerOrdenChequeCuenta(data::Session& s, std::int16_t uen, std::int32_t cuenta);
std::string ObtenerDenominacionOperador(data::Session& s, std::int16_t sucursal, std::int16_t grupo,
                                        std::int16_t operador);
std::string ObtenerCuitBanco(data::Session& s, std::int16_t banco);
// The bank's BCO_CAUT_FORMATO (0 when null).
std::int16_t ObtenerBancoOficial(data::Session& s, std::int16_t banco);
// The province of a postal code (0 when null).
std::int32_t ObtenerProvinciaCodigoPostal(data::Session& s, std::int32_t codigoPostal);
bool ExisteBanco(data::Session& s, std::int16_t banco);
// CPT_DESCRIPCION of the postal code, and its official code in `codigoOficial`; both "" when the row
// is missing or the read fails, each "" when its column is null.
std::string ObtenerDescripcionCodigoPostal(data::Session& s, std::int32_t codigoPostal,
                                           std::string& codigoOficial);

// Checks that a ledger account is in the chart and gives its kind letter (ClasificarCuentaContable
// with the branch, voucher and mask) and, in `denominacion`, its name. "X" for a code that is empty
// or not 35 characters long (the name is not touched), for a code not in the chart, and when the
// chart or the classification cannot be read: an account that cannot be checked is not taken for a
// free one. "" for an account of the chart of no asked kind.
std::string VerificarCuentaContable(data::Session& s, const std::string& cuenta, std::int16_t sucursal,
                                    const std::string& tipoComprobante, const std::string& codigoComprobante,
                                    const std::string& mascara, std::string& denominacion);

}  // namespace treasury
