#pragma once
// The settings of a voucher code (a row of IETCOMPROBTCODIGO, keyed by voucher type and code) read
// one at a time, the buy/sell group test, the reference filter of the imputation grids, the
// operation letter of a window mode, the per-branch numbering of a voucher type (IETCOMPROBSUC) and
// the test for a manual receipt number already used. The windows that need the whole row open it
// with AbrirCodComprobante (treasury/library/TablasReferencia.h).
//
//   std::int16_t moneda = treasury::ObtenerMonedaCodComprobante(s, "RC", FTXTCodigo.text());
//   if (treasury::ExisteReciboManual(s, puntoVenta, numero)) ... refuse the number
//
// Each reader follows the library's reading conventions (treasury/library/Lectura.h): an empty type or code
// gives the default without reading, a missing row, a null and a failed read give it too, and
// nothing shows a message. ObtenerAfectacionCodComprobante and ExisteReciboManual answer otherwise when
// the read fails.
#include "data/Session.h"

#include <cstdint>
#include <string>

namespace treasury {

// TCC_DENOMINACION; "" by default.
std::string ObtenerDenominacionCodComprobante(data::Session& s, const std::string& tipo,
                                              const std::string& codigo);
// TCC_AFECTACION, the side of the current account the code's documents post to: "" for a missing code
// or a null, but "D" when the read fails.
std::string ObtenerAfectacionCodComprobante(data::Session& s, const std::string& tipo,
                                            const std::string& codigo);
// TCC_COPIAS, the copies printed; 0 by default.
std::uint8_t ObtenerCopiasCodComprobante(data::Session& s, const std::string& tipo,
                                         const std::string& codigo);
// TCC_TCB_COM_TABLAMAESTRA, the table holding the code's documents ("IETERCEROSCOM" for the vouchers
// of sundry third parties); "" by default.
std::string ObtenerTablaMaestraCodComprobante(data::Session& s, const std::string& tipo,
                                              const std::string& codigo);
// TCC_REPORTE, the report template printed for the code; "" by default.
std::string ObtenerReporteCodComprobante(data::Session& s, const std::string& tipo,
                                         const std::string& codigo);
// TCC_DIFERENCIACAMBIO: 1 when a foreign-currency voucher of the code makes exchange differences as
// it is imputed; 0 by default.
std::uint8_t ObtenerDiferenciaCambioCodComprobante(data::Session& s, const std::string& tipo,
                                                   const std::string& codigo);
// TCC_CLASEMOV; 0 by default.
std::uint8_t ObtenerClaseMovCodComprobante(data::Session& s, const std::string& tipo,
                                           const std::string& codigo);
// TCC_MONEDA; the local currency PAR_GEN_MONEDAPESOS by default (0 when the parameter row cannot be
// read either).
std::int16_t ObtenerMonedaCodComprobante(data::Session& s, const std::string& tipo,
                                         const std::string& codigo);

// Whether the code belongs to an associated buy/sell group (IETCOMPROBTCODIGOGRU under 'COMPRAVENTA'
// with CCG_ASOCIACION 1). The types DI, FC, RM, PB, PD, PI, RV, SU and PN never do.
bool EsComprobanteCompraVenta(data::Session& s, const std::string& tipo, const std::string& codigo);

// The reference an imputation grid shows after a voucher's key: "" when the reference already names
// the voucher (it begins with the type; for "CT" also "COMPR. VARIOS-CT"), and for an empty type.
std::string FiltrarReferenciaComprobante(const std::string& tipo, const std::string& referencia);

// The operation letter a window mode gives the user-restriction check: 1 "A"; 2, 6 and 7 "M"; 3 "B";
// any other "C".
std::string ObtenerLetraAccion(std::uint8_t modo);

// The lowest branch (point of sale) with a numbering row for the voucher type; 0 when none.
std::int16_t ObtenerSucursalNumeracion(data::Session& s, const std::string& tipo);
// TCO_NUMEROINICIO of the type's numbering at the branch; 0 when none.
std::int32_t ObtenerNumeroInicioComprobante(data::Session& s, const std::string& tipo, std::int16_t sucursal);
// Whether the type has a numbering row at the branch.
bool ExisteNumeracionComprobante(data::Session& s, const std::string& tipo, std::int16_t sucursal);
// Whether a live carátula already carries that manual receipt (point of sale and number). The receipt
// window refuses the number on True, so a failed read shows the library's error box and answers True.
bool ExisteReciboManual(data::Session& s, std::int16_t puntoVenta, std::int32_t numeroRecibo);

}  // namespace treasury
