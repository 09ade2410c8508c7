#pragma once
// What a deposit's posting derives from its header and each value row, written once so that the save
// and its tests agree: the value date a row's bank movement takes, the movement's reference and the audit
// row's information text. No UI, no database: the non-working days come through the calendar's look-up,
// which the save opens once and reads for every row.
//
//   const auto feriados = business::DiasNoLaborables(conexion);
//   std::string valor = treasury::deposits::FechaValorDeposito(clase, "20250131", clearing, par, feriados);
#include "business/Calendario.h"

#include <cstdint>
#include <string>

namespace treasury::deposits {

// The value date ("yyyymmdd") of a deposited row: cash and other classes on the deposit date; a cheque
// or coupon (2, 10, 11, 12) `clearing` days later, one more unless PAR_CLEARINGBANCARIO is 2, each day
// that lands on a non-working day moved on to the next working one. With no day to count it stays on the
// deposit date, working or not.
std::string FechaValorDeposito(std::uint8_t claseValor, const std::string& fechaDeposito,
                               std::int32_t clearing, std::int32_t parametroClearing,
                               const business::ConsultaDiaNoLaborable& noLaborable);

// The bank movement's reference: "<slip>-C:<branch>-<carátula>-<n>", "C:..." for an empty slip.
std::string ReferenciaMovimientoDeposito(const std::string& boleta, std::int16_t sucursal,
                                         std::int32_t caratula, std::int32_t contador);

// The audit row's information: "<type>.<code>-C:<carátula>-B:<slip>"; without a voucher code the text
// starts at "-C:".
std::string InformacionAuditoriaDeposito(const std::string& tipo, const std::string& codigo,
                                         std::int32_t caratula, const std::string& boleta);

}  // namespace treasury::deposits
