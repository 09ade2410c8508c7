#pragma once
// When a grain contract's money moves: the collection term of a contract's documentation type
// (TIPODOCUMENTACIONCONTRATO), three average delays measured on past business (order line to
// remittance, remittance to invoice, invoice to its first instalment's due date) and the accounting
// balance of a contract (VIST_CONTABCONTRATOS) with the date of its latest movement. Read-only, on the
// read connection, every value bound; nothing is shown.
//
//   std::int16_t dias = treasury::CalcularDiasPedidoRemito(s, "V", desde, hasta);
//
// The delays read the orders of one side: "C" the purchase orders ("NP"), any other text the sales
// orders ("NV"). An order line of marketing kind "DIR" or "EXP" never counts; one with no kind does.
// A row whose later date comes before its earlier one is left out, and so is one that lacks either
// date. The average of the days counted is rounded to the nearest whole day, a half to the even day;
// 0 without rows, and when the rows cannot be read.
#include "data/Session.h"
#include "platform/db/Value.h"

#include <cstdint>
#include <string>

namespace treasury {

// TDC_DIASCOBRANZA of the purchase/sale, code and subcode (0 when null or missing), and in `tipoDias`
// TDC_TIPODIASCOBRANZA ("C" when null, missing or the read fails).
std::int16_t ObtenerDiasCobranzaDocumentacion(data::Session& s, const std::string& compraVenta,
                                              std::int16_t codigo, std::int16_t subcodigo,
                                              std::string& tipoDias);

// Order date to remittance date of the remittance lines that deliver order lines dated desde..hasta.
std::int16_t CalcularDiasPedidoRemito(data::Session& s, const std::string& compraVenta,
                                      const db::DateTime& desde, const db::DateTime& hasta);
// Remittance date to invoice date of the invoices applied to remittances dated desde..hasta (an
// invoice with a letter, not of type "RG").
std::int16_t CalcularDiasRemitoFactura(data::Session& s, const std::string& compraVenta,
                                       const db::DateTime& desde, const db::DateTime& hasta);
// Invoice date to the due date of its first instalment in the current account, for invoices dated
// desde..hasta (applied to a remittance with a letter, the invoice with a letter, not of type "RG").
std::int16_t CalcularDiasFacturaVencimiento(data::Session& s, const std::string& compraVenta,
                                            const db::DateTime& desde, const db::DateTime& hasta);

// The contract's balance: on a purchase contract ("C") the "H" amounts less the others, on any other
// the "D" amounts less the others (rows without a side or with amount 0 count nothing); `ultimaFecha`
// the latest movement date of its rows, 01/01/1900 without one. 0 and 01/01/1900 for an empty
// purchase/sale text and when the rows cannot be read.
db::Currency ObtenerSaldoContableContrato(data::Session& s, const std::string& compraVenta, std::int16_t uen,
                                          std::int32_t numero, db::DateTime& ultimaFecha);

}  // namespace treasury
