#pragma once
// Bank data the value dialogs read: the clearing between two places, the bank transfer that carries
// a value line, and the bank accounts of an account of the master (MAESTROCUENTASCTASBANCARIAS).
//
//   std::int16_t banco; std::string numero, cbu;
//   if (treasury::ObtenerCtaBancariaUnicaMaestroCuentas(s, uen, cuenta, banco, numero, cbu)) ... preset
//
// Every reader answers its default for a missing row and for a failed read, and shows nothing.
#include "data/Session.h"

#include <cstdint>
#include <string>

namespace treasury {

// The clearing of the bank's cheques from one postal code to another; 0 when none.
std::int16_t ObtenerClearingBanco(data::Session& s, std::int16_t banco, std::int16_t codigoPostal,
                                  std::int16_t codigoPostalDestino);
// Whether a live bank transfer (state 1, 2, 4 or 12) carries a value line of the carátula (any line
// when the line or the direction is 0), with the branch that generated it and its number (0 and 0
// when none).
bool ObtenerTransferenciaBancariaValor(data::Session& s, std::int16_t sucursal, std::int32_t caratula,
                                       std::int16_t linea, std::int16_t direccion,
                                       std::int16_t& sucursalGeneracion, std::int32_t& nroTransferencia);
// The bank, account number and CBU of one bank account of the account (0, "" and "" for an item that
// does not exist, and for columns not set). True whenever the read ran, False only when it failed.
bool ObtenerCtaBancariaMaestroCuentas(data::Session& s, std::int16_t uen, std::int32_t cuenta,
                                      std::int32_t item, std::int16_t& banco, std::string& numeroCuenta,
                                      std::string& cbu);
// The same of the account's only bank account: True when it has exactly one.
bool ObtenerCtaBancariaUnicaMaestroCuentas(data::Session& s, std::int16_t uen, std::int32_t cuenta,
                                           std::int16_t& banco, std::string& numeroCuenta, std::string& cbu);
// The item of the account's bank account with that CBU; 0 for an empty CBU without reading.
std::int32_t ObtenerItemCtaBancariaMaestroCuentas(data::Session& s, std::int16_t uen, std::int32_t cuenta,
                                                  const std::string& cbu);

}  // namespace treasury
