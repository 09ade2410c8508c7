#pragma once
// Ledger-account resolution: the account a journal-entry line posts to, as the company set it once on
// the master row the line refers to (a currency key of a branch, a cash desk, a bank account, a card,
// a grouping or current-account code, a voucher code, a line of an accounting-document model). Each
// resolver gives the 35-character internal code, or "" when nothing is set; a missing row and a
// failed read both give "", and the entry builder decides what an empty account means. Also the
// readers of the current-account codes and three checks on the company's bank accounts.
//
//   std::string caja = treasury::ObtenerCuentaCaja(s, sucursal, codigoCaja, moneda, "CAJA_EFECTIVO");
//
// Reads run on `conexion`, every value bound.
#include "data/Session.h"

#include <cstdint>
#include <string>

namespace treasury {

// MOC_CUENTAFISICA of IEMONEDASCTAS for exactly that branch, currency and key (an empty key finds
// only a row stored with an empty key).
std::string ObtenerCuentaMoneda(data::Session& s, std::int16_t sucursal, std::int16_t moneda,
                                const std::string& clave);
// The cash desk's account for the currency and key (IECAJASCTAS); when that row is missing or its
// account null or empty, the cash desk's general account CAJ_CUENTAFISICA.
std::string ObtenerCuentaCaja(data::Session& s, std::int16_t sucursal, std::int32_t caja, std::int16_t moneda,
                              const std::string& clave);
// BCT_CUENTAFISICA of the bank account.
std::string ObtenerCuentaBanco(data::Session& s, std::int16_t banco, const std::string& cuentaBancaria);
// The account of the bank account that the bank's BCO_CAUT_FORPREIMPRESO names; "" when it names none.
std::string ObtenerCuentaPreimpresoBanco(data::Session& s, std::int16_t banco);
// TAR_CUENTAFISICA of the card.
std::string ObtenerCuentaTarjeta(data::Session& s, std::int16_t tarjeta);
// The grouping's AGP_IMPUTACION; when it has none, the current-account code's account.
std::string ObtenerCuentaAgrupacion(data::Session& s, std::int32_t agrupacion, std::int16_t tipoEntidad,
                                    std::int32_t codigoCtaCte);

// The current-account codes of an entity type (IECTACTECODIGOS).
std::string ObtenerCuentaCtaCteCodigo(data::Session& s, std::int16_t tipoEntidad, std::int32_t codigoCtaCte);
std::int16_t ObtenerMonedaCtaCteCodigo(data::Session& s, std::int16_t tipoEntidad, std::int32_t codigoCtaCte);
// CCC_VISIONCTACTE; "D" when the code is missing, its column null or the read fails.
std::string ObtenerVisionCtaCteCodigo(data::Session& s, std::int16_t tipoEntidad, std::int32_t codigoCtaCte);
std::string ObtenerDenominacionCtaCteCodigo(data::Session& s, std::int16_t tipoEntidad,
                                            std::int32_t codigoCtaCte);
std::string ObtenerCuentaAnticipoCtaCteCodigo(data::Session& s, std::int16_t tipoEntidad,
                                              std::int32_t codigoCtaCte);

// The voucher code's account at the branch (IETCOMPROBTCODIGOSUC); when that row is missing or has
// no account, its general account TCC_CUENTAFISICA. "" for an empty type or code.
std::string ObtenerCuentaCodComprobante(data::Session& s, const std::string& tipo, const std::string& codigo,
                                        std::int16_t sucursal);
// CTM_CUENTAFISICA of the model line with that branch, document, logical key and side ("D"/"H");
// "" without reading when the document, the key or the side is empty.
std::string ObtenerCuentaClaveDocContable(data::Session& s, std::int16_t sucursal,
                                          const std::string& docContable, const std::string& claveLogica,
                                          const std::string& columna);

// Whether the ledger account is already the account of another bank account than the one given
// (bank as typed, with its account code). A read that fails answers True: the account is refused
// rather than shared by two bank accounts unseen.
bool ExisteCuentaEnOtraCuentaBancaria(data::Session& s, const std::string& banco,
                                      const std::string& cuentaBancaria, const std::string& cuenta);
// Whether the bank has no bank accounts (with `soloVivas`, no live one: one whose BCT_FECHABAJA is
// the empty date). False when they cannot be read: a bank is never taken for empty unseen.
bool EsBancoSinCuentas(data::Session& s, std::int16_t banco, bool soloVivas);
// How many bank accounts print cheques with the format, and in `bancoSalida`/`cuentaSalida` the last
// of them (by bank and code) that is not the one given, or the first when all are. 0 with 0 and ""
// for a format of 0 or less and on error.
std::int32_t ContarCuentasBancoFormato(data::Session& s, std::int16_t banco,
                                       const std::string& cuentaBancaria, std::int16_t formato,
                                       std::int16_t& bancoSalida, std::string& cuentaSalida);

}  // namespace treasury
