#pragma once
// The journal as the documents that post to it read it: which entry recorded a voucher and on what
// date, the latest closing, opening and adjustment entries of a branch, whether an account or a
// period has entries, an account's balance, an entry's total in its currency, and whether a branch
// writes journal entries. Headers are IECTBASIENTO (key branch and internal number), lines
// IECTBASIENTODET; a live entry's ASE_FECHABAJA is the empty date PAR_GEN_FECHASINI.
//
//   std::int16_t sucursalAsiento = 0;
//   std::int32_t asiento = treasury::ObtenerAsientoComprobante(s, suc, car, tipo, codigo, letra, pv,
//                                                              numero, fecha, uen, cuenta, sucursalAsiento);
//   if (sucursalAsiento > 0 && asiento > 0) fechaLinea = treasury::ObtenerFechaAsiento(s, sucursalAsiento,
//   asiento);
//
// Everything reads on the read connection, writes nothing and shows nothing: a missing row and a
// failed read give the default said below.
#include "data/Session.h"
#include "platform/db/Value.h"

#include <cstdint>
#include <string>

namespace treasury {

// The entry that recorded a voucher's source document; 0 (and `sucursalAsiento` 0) when none. A
// voucher of a treasury document (branch and carátula above 0) gives the carátula's entry
// (CAR_ASIENTOINGRESO; its branch even when the entry is null); a voucher code whose documents are
// received vouchers ("IETERCEROSCOM") the received voucher's entry; any other the entry whose voucher
// type and code and the end of whose movement key (letter, point of sale, number, UEN, account and
// date, zero-filled) name the voucher, deleted or not (with `soloVivos`, the first live one: the entry
// the account statement shows).
std::int32_t ObtenerAsientoComprobante(data::Session& s, std::int16_t sucursal, std::int32_t caratula,
                                       const std::string& tipo, const std::string& codigo,
                                       const std::string& letra, std::int16_t puntoVenta, std::int32_t numero,
                                       const db::DateTime& fecha, std::int16_t uen, std::int32_t cuenta,
                                       std::int16_t& sucursalAsiento, bool soloVivos = false);
// ASE_FECHA of an entry; 01/01/1900 when missing or null.
db::DateTime ObtenerFechaAsiento(data::Session& s, std::int16_t sucursal, std::int32_t numeroInterno);

// The latest live entries of a branch of a kind, among those of a sub-journal (ASE_SUBDIARIO not 0):
// the internal number, 0 when none, and in `fecha` its date (the empty date first, and when none).
// Closings ("ASCIM", "ASCIE") are taken by date, newest first: position 0 or below is the newest;
// position n the n-th entry of the newest closing date, 0 when that date has fewer entries.
std::int32_t ObtenerUltimoAsientoCierre(data::Session& s, std::int16_t sucursal, std::int16_t posicion,
                                        db::DateTime& fecha);
// Openings ("ASAPM", "ASAPE"): the highest number.
std::int32_t ObtenerUltimoAsientoApertura(data::Session& s, std::int16_t sucursal, db::DateTime& fecha);
// "SAJIN" and "SADIN" entries dated desde..hasta (both included): the highest number.
std::int32_t ObtenerUltimoAsientoSAJIN(data::Session& s, std::int16_t sucursal, const db::DateTime& desde,
                                       const db::DateTime& hasta, db::DateTime& fecha);
std::int32_t ObtenerUltimoAsientoSADIN(data::Session& s, std::int16_t sucursal, const db::DateTime& desde,
                                       const db::DateTime& hasta, db::DateTime& fecha);

// Whether a live entry has a line on the ledger account.
bool ExisteAsientoCuenta(data::Session& s, const std::string& cuenta);
// Whether a live entry without its external number (0) lies in the months mesDesde..mesHasta (texts
// that begin with year and month, "yyyymm..."), of the sub-journal, or of any when it is below 0.
bool ExisteAsientoSinNumerar(data::Session& s, std::int16_t subdiario, const std::string& mesDesde,
                             const std::string& mesHasta);
// Debit minus credit of the ledger account over the live sub-journal entries dated desde..hasta
// ("yyyymmdd" or "dd/mm/yyyy"); 0 for an empty account or date. The read may run for a long time:
// it gets a time-out of 600 seconds, and the read connection's time-out is put back as it was, also
// when the read fails.
db::Currency CalcularSaldoCuentaContable(data::Session& s, const std::string& cuenta,
                                         const std::string& desde, const std::string& hasta);
// The total of an entry's debit lines in the entry's currency.
db::Currency ObtenerTotalAsientoMoneda(data::Session& s, std::int16_t sucursal, std::int32_t numeroInterno);

// Whether the branch writes journal entries: False only when its IESUCURSALES row says 2; a branch
// without a row, a null and a failed read give True. The journal-entry engine asks the same
// (business::GeneraAsientosSucursal) on its own connection.
bool GeneraAsientosSucursal(data::Session& s, std::int16_t sucursal);
// Whether the branch's SUC_ASIENTOSMANUALES is 1.
bool EsSucursalAsientosManuales(data::Session& s, std::int16_t sucursal);

}  // namespace treasury
