#pragma once
// The readers of the analyses of accounts and of the cash-flow plan. An analysis (a row of
// IECTBANALISISCUENTAS) lists ledger accounts (IECTBANALISISCUENTASCTA) and, for each side of the
// entry, the analysis concept (IECTBANALISISCUENTASCON), column and percentage the account is carried
// to. A movement's cash-flow concept (IECTBCASHFLOWDIS) comes from the manual concept table
// (IECTBCASHFLOWMANCON), the voucher code (IETCOMPROBTCODIGO), the value class the voucher code
// accepts (IETCOMPROBTCODIGOVAL) or the ledger account (IECTBPLANCUENTAS); the concept readers give
// back where the code came from. Codes of both plans are stored codes of 35 characters
// (treasury/library/CodigosNivel.h).
//
//   std::uint8_t origen = 0;
//   std::string concepto = treasury::ObtenerConceptoCashFlowValor(s, "RC", "REC", 1, 2, 0, "D", origen);
//
// Every reader follows the library's conventions (treasury/library/Lectura.h): values bound, nothing shown,
// the default (and source 0) for a missing row, a null column or a failed read.
#include "data/Session.h"
#include "platform/db/Value.h"

#include <cstdint>
#include <string>

namespace treasury {

// Where a cash-flow code came from.
enum OrigenCashFlow : std::uint8_t {
    kOrigenNinguno = 0,
    kOrigenManual = 1,            // IECTBCASHFLOWMANCON
    kOrigenComprobanteDebe = 2,   // TCC_CCA_CASHFLOW_DEBE
    kOrigenComprobanteHaber = 3,  // TCC_CCA_CASHFLOW_HABER
    kOrigenValorTerceros = 4,     // CCV_CASHFLOW_TERCEROS
    kOrigenValorPropio = 5,       // CCV_CASHFLOW_PROPIO
    kOrigenCuentaCashFlow = 6,    // CTA_CASHFLOW
    kOrigenCuentaCuaRes = 7,      // CTA_CUARESCODIGO
    kOrigenCuentaAnalisis = 8,    // CTA_ANACUECODIGO
};

// ---- analyses of accounts

// The analysis concept of the account on the side "D" or "H", and in `columna` its column ("D" or
// "H" when the row names none); 35 zeros and an empty column for an empty account, another side, an
// account not in the analysis or a failed read.
std::string ObtenerConceptoAnalisisCuenta(data::Session& s, std::int32_t analisis, const std::string& cuenta,
                                          const std::string& lado, std::string& columna);
// The percentage carried on that side; 0 as above.
db::Currency ObtenerPorcentajeAnalisisCuenta(data::Session& s, std::int32_t analisis,
                                             const std::string& cuenta, const std::string& lado);
bool ExisteCuentaAnalisis(data::Session& s, std::int32_t analisis, const std::string& cuenta);
std::string ObtenerDenominacionConceptoAnalisis(data::Session& s, std::int32_t analisis,
                                                const std::string& concepto);
// Whether the branch has the numerator "NUMERADOR_ANALISISCUENTAS" (IESUCURSALESNUM).
bool TieneNumeradorAnalisisCuentas(data::Session& s, std::int16_t sucursal);

// ---- cash flow

std::string ObtenerDenominacionCashFlow(data::Session& s, const std::string& codigo);
// The manual concept of a group and code (source 1).
std::string ObtenerConceptoCashFlowManual(data::Session& s, std::int16_t grupo, std::int32_t codigo,
                                          std::uint8_t& origen);
// The voucher code's concept of the side "D" (source 2) or "H" (source 3); with an empty side the
// voucher code's own side TCC_AFECTACION chooses. Empty for an empty type or code.
std::string ObtenerConceptoCashFlowComprobante(data::Session& s, const std::string& tipo,
                                               const std::string& codigo, const std::string& lado,
                                               std::uint8_t& origen);
// The concept of a value class the voucher code accepts in a value table: the company's own values
// (`propios` not 0, source 5) or those received from others (source 4). When that is empty or 35
// zeros, the voucher code's concept of the side replaces it if there is one; otherwise it stays.
std::string ObtenerConceptoCashFlowValor(data::Session& s, const std::string& tipo, const std::string& codigo,
                                         std::uint8_t tablaValores, std::uint8_t claseValor,
                                         std::uint8_t propios, const std::string& lado, std::uint8_t& origen);
// The ledger account's code in a plan: 2 CTA_CUARESCODIGO (source 7), 3 CTA_ANACUECODIGO (source 8),
// 1 and any other CTA_CASHFLOW (source 6).
std::string ObtenerCodigoPlanCuenta(data::Session& s, const std::string& cuenta, std::uint8_t plan,
                                    std::uint8_t& origen);
// "No Definido" ... "Estimación Global" for the kinds 0 to 14; "" above.
std::string ObtenerDescripcionTipoConceptoCashFlow(std::uint8_t tipo);

}  // namespace treasury
