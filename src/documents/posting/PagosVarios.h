#pragma once
// The sundry payments of a treasury document (the payment order's, the canje's): each row of its
// sundry grid ("Varios") pays one instalment of a voucher received from a sundry creditor, whose
// current-account key has entity type PAR_ENT_VARIOS, account 0 0, current-account code 1 and the
// received voucher's branch and unique number as point of sale and number (its printed ones are not
// part of it).
//
// ActPagosVarios posts them in grid order through the current-account posting (ImputacionCtaCte, the
// per-currency totals left alone): the cancellation check with the sub-cent settling, the document's
// exchange difference, the applied payment numbered after the voucher's highest (a second row of the
// same voucher gets the next) and the paid total; a row paying 0 is posted too. BajaPagosVarios takes
// them back when the document is deleted (ReversionPagos: what the carátula paid on each instalment,
// as it was stored), hands each row to the document (the payment order gives its request back) and
// then removes the carátula's exchange differences, also with no rows.
//
//   documents::PagosVarios v{{1, 815, "05/03/2024", "D"}};
//   documents::ActPagosVarios(s, form, SsprVarios, filas, v);       // in the save
//   documents::BajaPagosVarios(s, form, SsprVarios, filas, v);      // in the deletion
//
// The canje gives its own exchange difference in `documento.diferencia` (empty: the kit's
// ComprobanteDiferenciaCotizacion, the payment order's) and no `filaRevertida`.
#include "data/Session.h"
#include "documents/posting/ImputacionCtaCte.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"

#include <functional>
#include <vector>

namespace documents {

// The sundry grid's columns the postings read (the payment order's and the canje's grids share them).
namespace colvarios {
inline constexpr int Sucursal = 2, NroUnico = 3, Tipo = 4, Codigo = 5, Letra = 6, Fecha = 9, Cuota = 11,
                     DH = 13, Moneda = 14, TotalLocal = 15, Deuda = 16, CambioOrigen = 17, Cambio = 19,
                     Pago = 21;
}

struct PagosVarios {
    // The paying document: its carátula, its date ("dd/mm/yyyy") and its side.
    DocumentoImputador documento;
    // Run for each row once its payment is taken back, inside the deletion.
    std::function<void(int fila)> filaRevertida;
};

// The row as the instalment it pays (with its side): a number cell not numeric is 0, the currency the local
// one, the rates 1 when empty, 0 or negative, the amounts 0, the date the empty date when the cell is empty.
CuotaImputada CuotaVariosFila(ui::Form& form, ui::Grid& grid, int fila, data::Session& s);

// Rows 1 to `filas` (the grid's rows as its lines count them) posted; none, nothing written.
void ActPagosVarios(data::Session& s, ui::Form& form, ui::Grid& grid, int filas, const PagosVarios& v);
// The same from the rows read once (CuotaVariosFila), in their order.
void ActPagosVarios(data::Session& s, const std::vector<CuotaImputada>& cuotas, const PagosVarios& v);
// Rows 1 to `filas` taken back, then Baja_CtaCteDC_X_Caratula of the carátula.
void BajaPagosVarios(data::Session& s, ui::Form& form, ui::Grid& grid, int filas, const PagosVarios& v);
// The same from the instalments' keys read once (CuotaVariosFila), in their order (`filaRevertida` gets
// each one's place from 1).
void BajaPagosVarios(data::Session& s, const std::vector<treasury::ClaveComprobanteCtaCte>& claves,
                     const PagosVarios& v);

}  // namespace documents
