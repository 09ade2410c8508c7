#pragma once
// The own cheques a document paid with, after its print (the payment order, the canje): the values
// grid's working column 27 first takes each own cheque's chequebook description, then each chequebook
// is dealt with once: passed over when the system does not print its cheques, a warning when cheques
// of other documents still wait to be printed on it, else the offer to print its cheques now through
// "Reimpresión de Cheques". The grid's columns: 1 value class, 6 issuing bank, 7 its account,
// 13 document origin (1 own), 27 the chequebook description.
//
//   documents::CargarDescripcionChequeras(s, *this, SsprValoresEgr, SsprValoresEgr.dataRowCnt());
//   ... the report ...
//   documents::ImprimirChequesPropios(s, *this, SsprValoresEgr, {LOC_UenCanje, LOC_NumeroCaratula});
#include "data/Session.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"

#include <cstdint>

namespace documents {

// The document whose own cheques these are: its branch and carátula, taken as a pair.
struct CaratulaCheques {
    std::int32_t sucursal = 0;
    std::int32_t caratula = 0;
};

// Column 27 of rows 1 to `filas` holding an own cheque (class 2, origin 1) set to its chequebook's
// description (empty when it has none); other rows are left as they are. Whether any row is one.
bool CargarDescripcionChequeras(data::Session& s, ui::Form& form, ui::Grid& valores, int filas);

// Each chequebook of column 27 once, at its first row, over the grid's rows holding data; column 27
// of its rows emptied once it is dealt with (a chequebook whose printing is not set keeps it).
void ImprimirChequesPropios(data::Session& s, ui::Form& form, ui::Grid& valores, CaratulaCheques propia);

}  // namespace documents
