#pragma once
// What a canje does to the current accounts besides its imputation lines, with no form: the exchange
// difference of one instalment it pays (the kit's rule, the canje being the document that pays), and,
// when it is deleted, the reversal of its current-account side: the payments it applied with the paid
// totals they raised, its own D/C movements with their tax detail, and what was recorded under its
// carátula (movements, exchange differences, freight applications).
//
// Everything runs on Graba_conexion inside the canje's save or deletion; any failure raises, so the
// whole canje rolls back.
//
//   treasury::canje::ComprobanteDiferenciaCotizacion(s, 1, 101, cuota, pago);   // before its payment row
//   treasury::canje::BajaCtaCte(s, canje);                                     // after BorrarMaestro
#include "data/Session.h"
#include "documents/posting/BajaCtaCteCaratula.h"
#include "documents/posting/ImputacionCtaCte.h"
#include "treasury/library/ClaveComprobanteCtaCte.h"

#include <cstdint>
#include <string>
#include <vector>

namespace treasury::canje {

// The exchange difference one payment of the canje (branch and carátula) gives the instalment of a
// current-account or Varios line, decided and written by the kit's rules; called before the payment's
// own row is written, so the payments read back are the instalment's earlier ones.
void ComprobanteDiferenciaCotizacion(data::Session& s, std::int16_t sucursal, std::int32_t caratula,
                                     const documents::CuotaImputada& cuota, const documents::PagoCuota& pago);

// A D/C current-account line as the stored canje shows it.
using LineaDCCanje = documents::LineaDCABorrar;

struct CtaCteCanjeABorrar {
    std::int16_t sucursal = 0;
    std::int32_t caratula = 0;
    // The canje's date, "dd/mm/yyyy": the date of its own D/C movements.
    std::string fecha;
    // The instalments its current-account lines paid (an empty letter as an empty text).
    std::vector<ClaveComprobanteCtaCte> cuotas;
    std::vector<LineaDCCanje> lineasDC;
};

// The current-account reversal of a deleted canje: each instalment's applied payment removed and its
// paid total lowered by what the canje paid on it in its currency (read back before it goes, so a
// payment the save rounded to settle the instalment comes back exactly); each D/C movement and its tax
// detail removed; then the carátula's movements and its exchange differences, and with option 20 of the
// installation's UEN at "1" its freight applications.
void BajaCtaCte(data::Session& s, const CtaCteCanjeABorrar& c);

}  // namespace treasury::canje
