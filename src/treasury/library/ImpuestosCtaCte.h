#pragma once
// The tax side of current-account vouchers once they exist: a supplier's totals over a period by
// income-tax regime (the payment order weighs them against fixed limits or the payee's monotributo
// category to choose concept 104 or 105), the withholding and perception rows behind the
// certificates of a voucher or of a period, the certificates of a voucher's tax line, and the tax
// of a paid instalment. Everything reads on the read connection, writes nothing and shows nothing
// (but the gateway's box of AbrirCertificadosImpuestoComprobante); a failed read answers the
// default: 0, or no object for a set (a failed period total is also told to the watch of
// FallosLectura.h).
//
//   db::Currency servicios = treasury::ObtenerTotalServiciosCtaCte(s, uen, cuenta, desde, hasta, regimen);
//   data::Recordset rs;
//   treasury::AbrirPercepcionesIvaMovimiento(s, "01", "000500", "CC", "FCV  ", "A", "0001", "00000100",
//                                            "20240310", rs);
#include "data/Recordset.h"
#include "data/Session.h"
#include "platform/db/Value.h"
#include "treasury/library/ClaveComprobanteCtaCte.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace treasury {

// ---- period totals of an account (entity type 1)

// The local amounts of the account's vouchers dated from `desde` to `hasta` (both included), "H" adding
// and "D" subtracting, of the voucher codes of movement classes 1 to 3 and 10 to 14 (other sides
// and classes, receipts among them, never count). 0 for UEN 0 or account 0, without reading.
// `ObtenerTotalGeneralCtaCte` counts every regime (its `regimen` is not read);
// `ObtenerTotalServiciosCtaCte` the codes whose TCC_IMP_RTGAN2784 is a services regime (0, 4, 5, 11
// to 14, 16, 18 to 21), `ObtenerTotalEnajenacionCtaCte` those of the sale-of-goods regime 6. A code
// stored with regime 255 counts in either when `regimen` belongs to its group; a code without a
// regime (null) counts in neither.
db::Currency ObtenerTotalGeneralCtaCte(data::Session& s, std::int16_t uen, std::int32_t cuenta,
                                       const db::DateTime& desde, const db::DateTime& hasta,
                                       std::int16_t regimen);
db::Currency ObtenerTotalServiciosCtaCte(data::Session& s, std::int16_t uen, std::int32_t cuenta,
                                         const db::DateTime& desde, const db::DateTime& hasta,
                                         std::int16_t regimen);
db::Currency ObtenerTotalEnajenacionCtaCte(data::Session& s, std::int16_t uen, std::int32_t cuenta,
                                           const db::DateTime& desde, const db::DateTime& hasta,
                                           std::int16_t regimen);

// ---- certificate rows (IETIPOSENTRETEN), each with PCI_CODIGOFISCAL, the fiscal code of the
// province of its postal code (1 when it has none); rows withheld for 0 are left out. Ordered by
// branch and certificate date. VAT group: codes I3337, I2459, N2459, S2459, D2459, D3337; IIBB group:
// types CB and PB with codes B3895, D3895, B939, D939.

// The rows of one voucher, its key parts as its movement key holds them (account UEN 2 characters,
// account 6, type 2, code 5, letter 1, point of sale 4, number 8, date "yyyymmdd"). The caller's
// set is closed first; any part but the letter empty leaves no object without reading.
void AbrirPercepcionesIvaMovimiento(data::Session& s, const std::string& uenCuenta, const std::string& cuenta,
                                    const std::string& tipo, const std::string& codigo,
                                    const std::string& letra, const std::string& puntoVenta,
                                    const std::string& numero, const std::string& fecha, data::Recordset& rs);
void AbrirPercepcionesIIBBMovimiento(data::Session& s, const std::string& uenCuenta,
                                     const std::string& cuenta, const std::string& tipo,
                                     const std::string& codigo, const std::string& letra,
                                     const std::string& puntoVenta, const std::string& numero,
                                     const std::string& fecha, data::Recordset& rs);
// The rows whose certificate date lies from `desde` to `hasta` ("yyyymmdd", both included); either
// empty leaves no object.
void AbrirPercepcionesIvaPeriodo(data::Session& s, const std::string& desde, const std::string& hasta,
                                 data::Recordset& rs);
void AbrirPercepcionesIIBBPeriodo(data::Session& s, const std::string& desde, const std::string& hasta,
                                  data::Recordset& rs);

// `AbrirCertificadosImpuestoComprobante`: PRR_SUCURSAL, PRR_IDCERTIFICADO, PRR_RAZONCERTIFICADO and
// PRR_CUITCERTIFICADO of the certificates that back the voucher's tax line (its IECTASCTESIM row of
// instalment 1 and that tax voucher type and code): same account, voucher and withholding code, and
// the same amount as the line's tax. Read through the gateway (GLO_SQLADO on GLO_ConexionADO);
// ordered by branch and certificate id. No object for an empty voucher type, code, date, tax type or
// code; on a failure the gateway's box "No se puede obtener el ADO Recorset" and no object.
void AbrirCertificadosImpuestoComprobante(data::Session& s, const ClaveComprobanteCtaCte& k,
                                          const std::string& tipoImpuesto, const std::string& codigoImpuesto,
                                          data::Recordset& rs);

// ---- the tax of a paid instalment

// The tax line of a voucher: its IECTASCTESIM row of instalment 1 with that tax voucher type and
// code, nulls as 0; nothing without the row (or for an empty key, type or code). The one reader of
// the line, for CalcularBaseImponibleCuota and CalcularImpuestoCuota. Raises what the read raises.
struct DetalleImpuesto {
    db::Currency base;       // DIM_BASEIMPONIBLE
    db::Currency impuesto;   // DIM_TOTALIMPUESTO
    db::Currency cancelado;  // DIM_MONTOCANCELADO
};
std::optional<DetalleImpuesto> leerDetalleImpuesto(data::Session& s, const ClaveComprobanteCtaCte& k,
                                                   const std::string& tipoImpuesto,
                                                   const std::string& codigoImpuesto);
// The voucher's tax lines of that type, every code's at once, each code's as leerDetalleImpuesto
// reads it (the first row of the code): one read for a computation that asks for several codes of
// the same voucher. Nothing for an empty key or type. Raises what the read raises.
std::map<std::string, DetalleImpuesto> leerDetallesImpuesto(data::Session& s, const ClaveComprobanteCtaCte& k,
                                                            const std::string& tipoImpuesto);

// `CalcularImpuestoCuota`: the tax of the voucher's tax line (instalment 1, that tax voucher type and
// code) in proportion to the paid amount, with the base of that part in `base`. A paid amount of 0
// gives the whole tax and base. Unlike CalcularBaseImponibleCuota, a cancelled detail still counts.
// 0 and 0 for an empty key, tax type or code, and on a failure.
db::Currency CalcularImpuestoCuota(data::Session& s, const ClaveComprobanteCtaCte& k, db::Currency pagado,
                                   const std::string& tipoImpuesto, const std::string& codigoImpuesto,
                                   db::Currency& base);

}  // namespace treasury
