#pragma once
// The withholdings the receipt, payment-order and canje forms compute on what they have gathered:
// income tax (Ganancias) with the month's accumulation, the minimum not taxable and the scale, the
// provincial gross-income withholding (IIBB), the CABA gross-income perception and the VAT
// withholding; the month's withholdings already made to a payee, and the taxable base of the voucher
// a line pays. The forms decide which taxes apply to a payee; these routines compute from what they
// are passed, read on the read connection, write nothing and show nothing: a failed read gives 0.
//
//   db::Currency baseMes, retenidoMes, tasa, minimo, excedente, fijo;
//   treasury::ObtenerAcumuladoRetencionesMes(s, 1, uen, cuenta, "202406", "CB", "G2784", 1, concepto,
//                                            baseMes, retenidoMes);
//   db::Currency retencion = treasury::CalcularRetencionGanancias(s, 1, concepto, base, baseMes,
//       retenidoMes, alternativa, tasa, minimo, excedente, fijo);
//
// Each computation starts with the company's agent flag of the company row of the login
// (GLO_RsEmpresa): a flag is set only when it reads "S" (null, no row: not set); EMP_SITUACIONIVA
// reads as an integer, 0 when null or without a row. `alternativa` is the payee's preferential
// rate: 0 takes the table's rate, 999 is rate 0, any other value is the rate (CalculoImpuestos.h).
#include "data/Session.h"
#include "platform/db/Value.h"
#include "treasury/library/ClaveComprobanteCtaCte.h"

#include <cstdint>
#include <string>

namespace treasury {

// Payee status for income tax, from the account's income-tax situation.
inline constexpr std::int16_t kGananciasInscripto = 1;
inline constexpr std::int16_t kGananciasNoInscripto = 2;

// `CalcularRetencionGanancias` (EMP_RETENCIONGAN). Concepts 101, 201 and 301 (only while
// EMP_SITUACIONIVA is 0): the rate on the payment alone. Concepts 0 and 10 to 13 of a registered
// payee: the scale IEGANPROFESIONALES on month base + payment - minimum not taxable (the bracket is
// the first whose upper bound is above the base: its fixed amount plus its rate on the excess over
// the previous bound; none above it gives 0). Any other concept, and the scale concepts of a payee
// not registered: the rate on month base + payment, less the minimum for a registered payee. A
// withholding below GNO_IMPSINRET is not made; above it the result is what exceeds the month's
// withheld amount, never below 0. The outputs are the rate applied, the minimum not taxable, and the
// scale's excess rate and fixed amount; all 0 when nothing is computed.
db::Currency CalcularRetencionGanancias(data::Session& s, std::int16_t estado, std::int16_t concepto,
                                        db::Currency basePago, db::Currency baseMes, db::Currency retenidoMes,
                                        db::Currency alternativa, db::Currency& tasa,
                                        db::Currency& minimoNoImponible, db::Currency& tasaExcedente,
                                        db::Currency& montoFijo);

// `ObtenerAcumuladoRetencionesMes`: the bases and amounts already withheld from the payee in the
// month "yyyymm" under that withholding voucher type and code ("CB" "G2784" also counts "RJ"
// "G2784"). Mode 1: paid vouchers other than "LP" and "LF", of that concept; mode 2: those of "LP"
// and "LF", any concept; other modes: all. Both 0 for an empty month, type or code, and on a failure.
void ObtenerAcumuladoRetencionesMes(data::Session& s, std::int16_t tipoEntidad, std::int16_t uen,
                                    std::int32_t cuenta, const std::string& anioMes,
                                    const std::string& tipoRetencion, const std::string& codigoRetencion,
                                    std::uint8_t modo, std::int16_t concepto, db::Currency& base,
                                    db::Currency& retenido);

// `CalcularBaseImponibleCuota`: the taxable base of the voucher, and in `impuesto` its tax, from its
// tax detail (IECTASCTESIM, instalment 1, the tax voucher type and code). A detail already used up
// (DIM_MONTOCANCELADO above 0) gives 0 and 0. In mode 0, with a base above 0, the part that the
// paid amount is of the voucher's total; otherwise the whole base and tax. 0 and 0 for an empty key,
// tax type or code, and on a failure.
db::Currency CalcularBaseImponibleCuota(data::Session& s, const ClaveComprobanteCtaCte& k, std::int16_t modo,
                                        db::Currency pagado, const std::string& tipoImpuesto,
                                        const std::string& codigoImpuesto, db::Currency& impuesto);

// `CalcularRetencionIIBB` (EMP_RETENCIONIBR) and `CalcularPercepcionIIBBCaba` (EMP_PBARCIBA939): the
// rate of the IMPUESTOS item on the whole base when the base is above the item's minimum ITO_MONTO
// (strictly); the outputs are the rate applied and the minimum.
db::Currency CalcularRetencionIIBB(data::Session& s, std::int16_t impuesto, std::int16_t item,
                                   db::Currency base, db::Currency alternativa, db::Currency& tasa,
                                   db::Currency& minimo);
db::Currency CalcularPercepcionIIBBCaba(data::Session& s, std::int16_t impuesto, std::int16_t item,
                                        db::Currency base, db::Currency alternativa, db::Currency& tasa,
                                        db::Currency& minimo);

// `CalcularRetencionIVA` (EMP_RETIVA3125). Items 101, 201 and 301, whatever the flag says and only
// while EMP_SITUACIONIVA is 0: the rate on the second base (the tax of the paid vouchers), the
// minimum reported but not tested. Other items: as IIBB, on the base.
db::Currency CalcularRetencionIVA(data::Session& s, std::int16_t impuesto, std::int16_t item,
                                  db::Currency base, db::Currency alternativa, db::Currency segundaBase,
                                  db::Currency& tasa, db::Currency& minimo);

}  // namespace treasury
