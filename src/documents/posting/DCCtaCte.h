#pragma once
// The D/C current-account lines of a treasury document (the receipt's, the payment order's) posted to
// their accounts: each line becomes a debit or credit note of one instalment (ALTA_IECTASCTES), in
// the document's currency and rate, wholly applied from the start; it pays nothing and raises no
// difference. The note number is the one the lines writer drew into the grid's first column.
//
//   documents::ActCtasCtes_DCCtaCte(s, documento, {*this, SsprDCCtaCte, tabla, s});
#include "data/Session.h"
#include "documents/LineasCaratula.h"
#include "platform/db/Value.h"

#include <cstdint>
#include <string>

namespace documents {

// The document the notes belong to: its carátula (the notes' point of sale is its branch), its date
// ("dd/mm/yyyy", also the due date; empty travels as the empty value), its grouping, currency and rate.
struct DocumentoDCCtaCte {
    std::int16_t sucursal = 0;
    std::int32_t caratula = 0;
    std::string fecha;
    db::Value agrupacion;
    std::int16_t moneda = 0;
    db::Currency cambio;
};

// Posts rows 1 to the last non-empty one; an empty grid prepares nothing. A foreign document whose
// rate is 0 fails with error 11 instead of dividing by zero.
void ActCtasCtes_DCCtaCte(data::Session& s, const DocumentoDCCtaCte& d, const GrillaLineas& g);

}  // namespace documents
