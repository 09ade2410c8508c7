#pragma once
// The key of a current-account voucher, and with an instalment number the key of one instalment:
// what every current-account and exchange-difference query of the library takes.
//
//   treasury::ClaveComprobanteCtaCte k(claveDocumento);        // entity type 1, an account
//   treasury::ObtenerSaldoCuota(*s.Graba_conexion, s, k.conCuota(2), ...);
//
// The voucher date travels as "dd/mm/yyyy" text. A key is empty when its concept type, its concept
// or its date is the empty text (an empty letter is allowed): the routines then answer their default
// without reading. A date that is not exactly "dd/mm/yyyy" finds nothing either.
#include "business/journal/Comprobantes.h"
#include "platform/db/Connection.h"
#include "treasury/library/Lectura.h"

#include <cstdint>
#include <optional>
#include <string>

namespace treasury {

struct ClaveComprobanteCtaCte {
    std::int16_t TipoEntidad = 1;   // 1: an account of the master; others: PAR_ENT_* of the parameters
    std::int16_t UenCuenta = 0;     // UEN of the account
    std::int32_t CodigoCuenta = 0;  // the account
    std::int32_t CodigoCtaCte = 0;  // carried with the key; no query compares it
    std::string TipoConcepto;       // voucher type ("RC", "OP", ...)
    std::string Concepto;           // voucher code
    std::string Letra;
    std::int16_t PuntoVenta = 0;
    std::int32_t Numero = 0;
    std::string Fecha;  // "dd/mm/yyyy"
    std::optional<std::int16_t> Cuota;

    ClaveComprobanteCtaCte() = default;
    // The same voucher as the document key names it.
    explicit ClaveComprobanteCtaCte(const business::ClaveDocumento& k, std::int16_t tipoEntidad = 1,
                                    std::int32_t codigoCtaCte = 0);

    // The key of one of the voucher's instalments.
    ClaveComprobanteCtaCte conCuota(std::int16_t cuota) const;
    bool vacia() const { return TipoConcepto.empty() || Concepto.empty() || Fecha.empty(); }
    // The voucher date, when the text is exactly "dd/mm/yyyy" and a real date.
    std::optional<db::DateTime> fecha() const;
};

// The rows of a table a key names, for the prefix X of its columns ("DEU_", "PAG_", "DDC_", ...):
// X_CODIGOUEN, X_CODIGOMAE, the voucher, X_TIPOENTIDAD. CondicionComprobante names the voucher's
// rows whatever instalment the key names; nothing when the key is empty or its date malformed.
// `cuentaCero`: UEN and account compared with 0, as the movements of the entity types other than 1
// are stored.
std::optional<Condicion> CondicionComprobante(const ClaveComprobanteCtaCte& k, const std::string& prefijo,
                                              bool cuentaCero = false);
// The rows of the key's instalment; nothing also when the key names no instalment.
std::optional<Condicion> CondicionCuota(const ClaveComprobanteCtaCte& k, const std::string& prefijo,
                                        bool cuentaCero = false);

}  // namespace treasury
