#pragma once
// Chequebooks and their numbering. A bank account's own cheques are drawn from registered
// chequebooks (IEBANCOSCHEQUERAS: a range of numbers of one bank, its cheque class, and its format,
// 32767 for an e-cheque chequebook). The cheques the system numbers itself follow a format: a voucher
// code of type 'FC' (its UEN, bank and bank account in TCC_NUMERADOR, TCC_TOPENUMERADOR and
// TCC_FORPREIMPRESO) whose book in IETCOMPROBSUC (TCO_SUCURSAL = the format code) holds the numbering
// of the chequebook in use: the last printed, the next and the last number.
//
//   std::int32_t formato = treasury::ObtenerCodigoChequera(s, banco, cuenta, s.GLO_UenProceso);
//   std::string impreso, proximo, ultimo;
//   treasury::ObtenerNumeracionChequera(s, formato, impreso, proximo, ultimo);
//
// The format of a bank account for a branch: the branch's own format of that bank account (when the
// branch is above 0), else the bank account's default format (BCT_CAUT_FORMATO; 0 none).
//
// The readers of the format and its numbering read on the write connection (Graba_conexion), so that
// inside a save they see the numbering the save has already advanced; there a failed read reaches the
// save, which rolls back. Elsewhere every reader answers its default for a missing row and for a
// failed read, and shows nothing.
#include "data/Session.h"

#include <cstdint>
#include <string>

namespace treasury {

// The value classes that have chequebooks, and the format of an e-cheque chequebook.
inline constexpr std::uint8_t kClaseValorCheque = 2;
inline constexpr std::uint8_t kClaseValorChequeElectronico = 10;
inline constexpr std::int32_t kFormatoChequeElectronico = 32767;

// The format code of the bank account for the branch; 0 when none. On Graba_conexion.
std::int32_t ObtenerCodigoChequera(data::Session& s, std::int16_t banco, const std::string& cuenta,
                                   std::int16_t sucursal);
// The description of the format's book ("" without a format). On Graba_conexion.
std::string ObtenerDescripcionChequera(data::Session& s, std::int32_t banco, const std::string& cuenta,
                                       std::int16_t sucursal);
// "S" when the format's cheques are printed by the system; "N" without a format or when not set.
// On Graba_conexion.
std::string ObtenerImprimeChequera(data::Session& s, std::int32_t banco, const std::string& cuenta,
                                   std::int16_t sucursal);
// The cheque class of the format's book (0 normal, 1 deferred); 0 without a format or when its class
// is not a digit. On the read connection.
std::uint8_t ObtenerClaseChequeChequera(data::Session& s, std::int16_t banco, const std::string& cuenta,
                                        std::int16_t sucursal);
// The numbering of the format's book: the last printed, the next and the last number, as texts; "0"
// for all three without a book and when any of them is not set. On Graba_conexion.
void ObtenerNumeracionChequera(data::Session& s, std::int32_t formato, std::string& ultimoImpreso,
                               std::string& proximo, std::string& ultimo);
// The bank account of a format: the one whose default format it is, else the format's own bank and
// bank account; 0 and "" when neither. On Graba_conexion.
void ObtenerCuentaBancariaChequera(data::Session& s, std::int32_t formato, std::int32_t& banco,
                                   std::string& cuenta);

// The bank account of the chequebook of the bank that holds a typed number (classes 2 and 10 only:
// paper or e-cheque chequebooks), with the chequebook's cheque class in `claseCheque`; "" and class 0
// for another class, a number that is not numeric, or no chequebook holding it.
std::string ObtenerCuentaChequeraCheque(data::Session& s, std::uint8_t claseValor, std::int16_t banco,
                                        const std::string& numero, std::uint8_t& claseCheque);
// Whether the bank account has a chequebook of the class (2 paper, 10 e-cheque); False for the other
// classes without reading. The cheque number is not read.
bool ExisteChequeraCuentaBancaria(data::Session& s, std::uint8_t claseValor, std::int16_t banco,
                                  const std::string& cuenta, const std::string& numero = {});
// The cheques of a range: last - first + 1, a number that is empty or not numeric counting as 0; 0
// when the count does not fit.
std::int32_t CalcularCantidadCheques(const std::string& desde, const std::string& hasta);

}  // namespace treasury
