#pragma once
// The readers of one carátula (the header row of a treasury document in IECARATULAS, key branch and
// carátula number) and of its imputation lines (IECARATULASIMPDET), the tests whether its
// current-account movements were paid by later documents, and the removal of a workstation's listing
// copies. Every reader answers its default for a missing row and for a failed read, as the library's
// readers do (treasury/library/Lectura.h); the exceptions are said below.
//
//   switch (treasury::ObtenerClaseMovCaratula(s, sucursal, caratula)) {   // the drill-down
//       case 5: ... open the receipt
//
// Line groups of IECARATULASIMPDET: 1-100000 current-account imputations, 100001-200000 debit/credit
// lines against the current account, 200001-300000 against ledger accounts, 300001-400000 sundry
// lines, 400001-500000 withholdings.
#include "data/Session.h"

#include <cstdint>
#include <string>

namespace treasury {

// Movement classes of carátulas the readers tell apart.
inline constexpr std::uint8_t kClaseMovRecibo = 5;
inline constexpr std::uint8_t kClaseMovOrdenPago = 18;

std::uint8_t ObtenerClaseMovCaratula(data::Session& s, std::int16_t sucursal, std::int32_t caratula);
// The class, and in the outs the voucher type and code ("" when missing).
std::uint8_t ObtenerClaseMovConceptoCaratula(data::Session& s, std::int16_t sucursal, std::int32_t caratula,
                                             std::string& tipoConcepto, std::string& concepto);
std::int16_t ObtenerCajaCaratula(data::Session& s, std::int16_t sucursal, std::int32_t caratula);
// The printed number (CAR_NROEXTERNO); "0" when missing, null or not a number.
std::string ObtenerNroExternoCaratula(data::Session& s, std::int16_t sucursal, std::int32_t caratula);
// The movement and entry dates; the empty date (PAR_GEN_FECHASINI) when missing.
db::DateTime ObtenerFechaMovimientoCaratula(data::Session& s, std::int16_t sucursal, std::int32_t caratula);
db::DateTime ObtenerFechaIngresoCaratula(data::Session& s, std::int16_t sucursal, std::int32_t caratula);
// The observations (CAR_DETALLE), whole.
std::string ObtenerDetalleCaratula(data::Session& s, std::int16_t sucursal, std::int32_t caratula);
// The observations of the carátula of that branch, voucher type and code and printed number; ""
// without reading when the type, the code or the number is empty or the number is "0".
std::string ObtenerDetalleCaratulaNroExterno(data::Session& s, const std::string& tipoConcepto,
                                             const std::string& concepto, std::int16_t sucursal,
                                             const std::string& nroExterno);

// What the journal-entry modification window shows of a carátula's document.
struct DatosCaratula {
    std::string TipoConcepto, Concepto;
    std::string Clase;  // "R" a receipt, "P" a payment order, "C" any other carátula
    std::int16_t SucursalDocumento = 0;
    std::int32_t NumeroDocumento = 0;  // a receipt's or payment order's printed number, else the carátula
    std::int16_t UenEntidad = 0;
    std::int32_t CuentaEntidad = 0;
    std::string NombreEntidad;
};
// Everything empty and 0 when the carátula is missing, and when its printed number or its entity
// code is not a number.
void ObtenerDatosCaratula(data::Session& s, std::int16_t sucursal, std::int32_t caratula,
                          DatosCaratula& datos);

// Whether imputation 1 has debit/credit lines against the current account. Read on Graba_conexion:
// the canje asks inside its save, where a failed read reaches the save; outside a save it answers
// False.
bool TieneDCCtaCteCaratula(data::Session& s, std::int16_t sucursal, std::int32_t caratula);
// Whether the receipt or payment order, as a current-account voucher, has payments applied to it.
// False for the other classes, without reading payments. A read that fails shows the library's error
// box and answers True, the answer that keeps the document as it is.
bool TienePagosAplicadosCaratula(data::Session& s, std::int16_t sucursal, std::int32_t caratula);
// Whether a voucher named by a debit/credit line against the current account of imputation 1 has
// payments applied (lines whose key has no letter are not asked). A failed read as above.
bool TienePagosDCCtaCteCaratula(data::Session& s, std::int16_t sucursal, std::int32_t caratula);
// The highest line group of the imputation, within desde..hasta when both are 0 or above.
std::int32_t ObtenerMaxGrupoLineaCaratula(data::Session& s, std::int16_t sucursal, std::int32_t caratula,
                                          std::int16_t nroImputacion, std::int32_t desde, std::int32_t hasta);

// Removes every listing copy of carátulas (LST_CARATULAS) of the workstation, one carátula per short
// transaction of its own (Baja_Lst_Caratulas on Graba_conexion). True for an empty name without
// reading; False when a removal fails, with the copies removed before it gone. No message.
bool EliminarLstCaratulasEquipo(data::Session& s, const std::string& equipo);

}  // namespace treasury
