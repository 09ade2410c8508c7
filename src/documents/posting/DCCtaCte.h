#pragma once
// The D/C current-account lines of a treasury document (the receipt's, the payment order's, the
// canje's) posted to their accounts: each line becomes a debit or credit note of one instalment
// (ALTA_IECTASCTES, through its one writer), in the document's currency and rate unless the grid
// carries its own. The receipt's and the payment order's notes are wholly applied from the start (they
// pay nothing and raise no difference); the canje's stay open, each with its two tax rows. The note
// number is the one the lines writer drew into the grid's first column.
//
//   documents::ActCtasCtes_DCCtaCte(s, documento, {*this, SsprDCCtaCte, tabla, s});
#include "data/Session.h"
#include "documents/LineasCaratula.h"
#include "platform/db/Value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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

// The grid's columns a note is posted from (the receipt's and the payment order's by default). Those
// at 0 the grid does not carry: the note takes the document's grouping, date, currency and rate.
// `abiertas`: notes open to a later imputation, with their two tax rows (B4396, G2784) on the amount in
// their currency when it is above 0, and an account 0-0 refused with error 12 (the canje's).
struct ColumnasDCCtaCte {
    int numero = 1, cuenta = 2, codigo = 6, codigoCtaCte = 10, claseMov = 11, tipoEntidad = 12, detalle = 14,
        dh = 15, monto = 16;
    int agrupacion = 0, vencimiento = 0, moneda = 0, cambio = 0;
    bool abiertas = false;
};

// One D/C line as its note is posted: the texts of its cells (the account "UU" and code after it, the
// D/C code "TT" and concept after it). Those the grid does not carry stay empty (`agrupacion`, `moneda`:
// none): the note takes the document's. `numero` is the note's number, drawn before the posting.
struct NotaDCCtaCte {
    std::string numero, cuenta, codigo, codigoCtaCte, claseMov, tipoEntidad, detalle, dh, monto, vencimiento;
    std::optional<std::string> agrupacion;
    // The note's own currency and rate, when the grid carries them.
    std::optional<std::string> moneda, cambio;
};

// Rows 1 to the last non-empty one read once, by the columns `c` (the due date as "dd/mm/yyyy").
std::vector<NotaDCCtaCte> NotasDCCtaCte(const GrillaLineas& g, const ColumnasDCCtaCte& c = {});

// Posts the notes; none prepares nothing. `abiertas` as in ColumnasDCCtaCte. A note without its own
// currency in a foreign document whose rate is 0 fails with error 11 instead of dividing by zero; a
// note's own rate of 0 or less counts as 1. A refusal of the procedure raises
// documents::ErrorProcedimiento.
void ActCtasCtes_DCCtaCte(data::Session& s, const DocumentoDCCtaCte& d,
                          const std::vector<NotaDCCtaCte>& notas, bool abiertas);

// Posts rows 1 to the last non-empty one; an empty grid prepares nothing. A foreign document whose
// rate is 0 fails with error 11 instead of dividing by zero; a line's own rate of 0 or less counts as
// 1. A refusal of the procedure raises documents::ErrorProcedimiento.
void ActCtasCtes_DCCtaCte(data::Session& s, const DocumentoDCCtaCte& d, const GrillaLineas& g,
                          const ColumnasDCCtaCte& c = {});

}  // namespace documents
