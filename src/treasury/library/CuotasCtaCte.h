#pragma once
// The current-account questions the document windows, the analytic query and the withholding
// computation ask about one voucher, one instalment, one account or one carátula: totals, balances
// in the voucher's currency and in pesos, the payments applied, the next payment number, and
// whether a due date falls in the closed current-account period. Every routine only reads.
//
// Connections: a routine that takes one runs on it. The document saves pass Graba_conexion inside
// their transaction, so that the rows the save has already written are counted; the windows pass
// conexion. The others read on the session's conexion.
//
// Failures: a read that fails answers the routine's default, as a missing row does; inside a
// transaction the error reaches the caller instead, so that the save rolls back and never goes on
// with a made-up number or amount. The three tests a caller refuses an operation on
// (EsPeriodoCerradoCtaCte, TieneVencimientoCerradoCaratula, TieneCuotasAplicadasCaratula) show
// the library's error box on a failed read and answer True, the refusing answer.
#include "data/Session.h"
#include "treasury/library/ClaveComprobanteCtaCte.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>

namespace treasury {

// ---- all instalments of a voucher

// The voucher's total in its currency; `cantidad` its number of instalments.
db::Currency ObtenerTotalComprobanteCtaCte(data::Session& s, const ClaveComprobanteCtaCte& k,
                                           std::int16_t& cantidad);
// The open amount of the voucher: total - paid, or 0 for an overpaid voucher or one without amount.
db::Currency ObtenerSaldoComprobanteCtaCte(data::Session& s, const ClaveComprobanteCtaCte& k,
                                           std::int16_t& cantidad, db::Currency& total, db::Currency& pagado);
std::int16_t ObtenerMaxCuotaComprobante(db::Connection& conexion, const ClaveComprobanteCtaCte& k);
// True when any instalment has something paid.
bool TienePagosComprobanteCtaCte(data::Session& s, const ClaveComprobanteCtaCte& k);
// Payment numbers run per voucher across its instalments: the saves number the next one with the
// highest + 1, inside their transaction (the table's key refuses a number taken twice).
std::int16_t ObtenerMaxNroPagoComprobante(db::Connection& conexion, const ClaveComprobanteCtaCte& k);
// The numbers of the payments one save applies, voucher by voucher: the first of a voucher after its
// highest stored, read on the save's connection; the following ones counted on from the last this
// save wrote (only the save writes the voucher's payments meanwhile: another station's would wait
// for it on the table's key). A key that names no voucher numbers each payment 1, as the read does.
class NumeracionPagosComprobante {
  public:
    // The voucher's highest payment number so far, read the first time; the caller sets it to each
    // number it writes.
    std::int32_t& ultimo(db::Connection& conexion, const ClaveComprobanteCtaCte& k);

  private:
    using Comprobante = std::tuple<std::int16_t, std::int16_t, std::int32_t, std::string, std::string,
                                   std::string, std::int16_t, std::int32_t, std::string>;
    std::map<Comprobante, std::int32_t> ultimos_;
    std::int32_t sinComprobante_ = 0;  // never kept: read again for each payment
};
std::int16_t ObtenerMinNroPagoComprobante(db::Connection& conexion, const ClaveComprobanteCtaCte& k);
// The earliest date of that payment; the empty date (PAR_GEN_FECHASINI) when there is none.
db::DateTime ObtenerFechaPagoComprobante(data::Session& s, db::Connection& conexion,
                                         const ClaveComprobanteCtaCte& k, std::int16_t nroPago);

// ---- one instalment (the key with its instalment number; without one they answer their default)

// Amount - paid in the voucher's currency; outs: its whole peso amount, branch, class and carátula.
// For entity types other than 1 the movement is the one stored under UEN 0 and account 0.
db::Currency ObtenerSaldoCuota(db::Connection& conexion, const ClaveComprobanteCtaCte& k,
                               db::Currency& importeLocal, std::int16_t& sucursal, std::uint8_t& claseMov,
                               std::int32_t& caratula);
// The open amount in pesos: in currency times the instalment's own rate (a rate not above 0 is 1),
// unconverted for an instalment in pesos.
db::Currency ObtenerSaldoLocalCuota(data::Session& s, db::Connection& conexion,
                                    const ClaveComprobanteCtaCte& k);
db::Currency ObtenerImporteLocalCuota(data::Session& s, const ClaveComprobanteCtaCte& k);
std::uint8_t ObtenerClaseMovCuota(data::Session& s, const ClaveComprobanteCtaCte& k);
// "1" when paid + `pago` reaches the amount or falls short of it by less than 0.01, with
// `diferencia` = paid + pago - amount; "0" and 0 otherwise (also for a missing instalment).
std::string VerificarCancelacionCuota(db::Connection& conexion, const ClaveComprobanteCtaCte& k,
                                      db::Currency pago, db::Currency& diferencia);
// The same answer on an instalment read already: its amount in its currency and what it has paid.
std::string CancelacionCuota(db::Currency monto, db::Currency pagado, db::Currency pago,
                             db::Currency& diferencia);
// Pesos paid on the instalment; `pagadoMoneda` the same in the voucher's currency.
db::Currency ObtenerTotalPagosCuota(db::Connection& conexion, const ClaveComprobanteCtaCte& k,
                                    db::Currency& pagadoMoneda);
// The same, of what one imputation of one treasury document paid.
db::Currency ObtenerTotalPagosCuotaCaratula(db::Connection& conexion, const ClaveComprobanteCtaCte& k,
                                            std::int16_t sucursal, std::int32_t caratula,
                                            std::int16_t nroImputacion, db::Currency& pagadoMoneda);
// Freight vouchers applied to the instalment.
db::Currency ObtenerTotalAplicadoVales(data::Session& s, const ClaveComprobanteCtaCte& k);

// ---- an account

// The balance in pesos of the entity's movements, positive for a debit balance; sides other than
// "D" and "H" are left out.
db::Currency ObtenerSaldoCtaCte(data::Session& s, std::int16_t tipoEntidad, std::int16_t uen,
                                std::int32_t cuenta);
// The account is settled with freight vouchers (mark 6); False also when the mark cannot be read.
bool EsCuentaDeVales(data::Session& s, std::int16_t uen, std::int32_t cuenta);

// ---- a carátula (treasury document)

// The open amount in pesos of its open instalments, debits less credits, as a positive figure.
db::Currency ObtenerSaldoLocalCaratula(data::Session& s, std::int16_t sucursal, std::int32_t caratula);
// Some instalment of the carátula has payments applied or is cancelled.
bool TieneCuotasAplicadasCaratula(data::Session& s, db::Connection& conexion, std::int16_t sucursal,
                                  std::int32_t caratula);
// The carátula's earliest due date lies in the closed period.
bool TieneVencimientoCerradoCaratula(data::Session& s, db::Connection& conexion, std::int16_t sucursal,
                                     std::int32_t caratula);
// The date is on or before PAR_CIERRECTASCTES; False when no closing date is set.
bool EsPeriodoCerradoCtaCte(data::Session& s, db::Connection& conexion, const db::DateTime& fecha);
// PAR_CIERRECTASCTES of PARAMETROSGRALES row 1 on the reading connection; none when it is not set. A
// failed read reaches the caller.
std::optional<db::DateTime> LeerCierreCtasCtes(data::Session& s);
// The same on `conexion` (a save's, inside its transaction), without the gateway's box.
std::optional<db::DateTime> LeerCierreCtasCtes(db::Connection& conexion);

}  // namespace treasury
