#pragma once
// The manual journal entries: the journal-entry form MFRMNovedadesasientos (journal_entry/), which the
// statements open on a movement's entry in view mode and which opens itself in modify mode, and its
// read-only viewer MFRMNovedadesasientosConsulta, which the vouchers and the audit viewer open. A read
// that fails while the form loads shows the error box and the form keeps what it reached; a check
// that fails unexpectedly refuses its field, cell or row.
#include "forms/Aperturas.h"

namespace accounting {

void RegistrarFormularios(forms::Aperturas& registro = forms::Aperturas::global());

}  // namespace accounting
