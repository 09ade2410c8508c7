#pragma once
// Received vouchers (IETERCEROSCOM, key branch and voucher id) and sales invoices
// (FACTURAVENTACABEZA) as the analytic query, the canje, the payment order and the journal-entry
// windows find them from a current-account voucher. Every reader answers its defaults (outs empty
// and 0) for a missing row and for a failed read.
#include "data/Session.h"
#include "treasury/library/ClaveComprobanteCtaCte.h"

#include <cstdint>
#include <string>

namespace treasury {

// The one received voucher of the key (the account's UEN and code as the 15-digit entity code):
// its branch and id; both 0 when there is none or more than one, and without reading for a key
// without date.
void BuscarComprobanteTerceros(data::Session& s, const ClaveComprobanteCtaCte& k, std::int16_t& sucursal,
                               std::int32_t& idComprobante);
// The counterpart of a received voucher: name, address, the official postal code and locality of
// its postal code, tax id; all "" when the voucher is missing.
void ObtenerDatosComprobanteTerceros(data::Session& s, const db::Value& sucursal,
                                     const db::Value& idComprobante, std::string& nombre,
                                     std::string& domicilio, std::string& codigoPostalOficial,
                                     std::string& localidad, std::string& cuit);
// The highest line group of the voucher's imputation lines (IETERCEROSCOMIMP); 0 without lines.
std::int32_t ObtenerMaxGrupoLineaTerceros(data::Session& s, std::int16_t sucursal,
                                          std::int32_t idComprobante);
// The branch of the sales invoice of that voucher and account, and in `asiento` its journal entry;
// 0 and 0 when missing, and without reading for an empty voucher type or code.
std::int16_t ObtenerAsientoFacturaVenta(data::Session& s, std::int16_t uen, std::int32_t cuenta,
                                        const std::string& tipo, const std::string& codigo,
                                        const std::string& letra, std::int16_t puntoVenta,
                                        std::int32_t numero, std::int32_t& asiento);
// The current row of an IETERCEROSCOMEP result set as a line of the own-farm distribution list, its
// last field the branch of the sales invoice made for the row (ObtenerAsientoFacturaVenta).
data::DistribucionEP RenglonDistribucionEP(data::Session& s, const db::RecordSet& rs);

}  // namespace treasury
