#pragma once
// "Consulta de Asientos": the read-only viewer of one stored journal entry, opened by name by the
// vouchers that post an entry and by the audit viewer (properties `Action` 4, `ScmdAceptar.Enabled`
// False, `primeractivacion`, `GS_Cla_ASE_SUCURSAL`, `GS_Cla_ASE_NUMEROASIENTOINT` as text).
//
// It is the journal-entry form reduced to its view mode: the same header, grid, totals, deletion
// mark, "&Listar" and "Cot."; no other mode loads anything, and it has no source-document, modify,
// redo, model, distribution or lookup buttons. It takes no lock and writes nothing but the
// printout's work rows. Where it differs from the entry form: "Aceptar" hidden at every activation,
// the own-farm list left alone, the stored currency mode shown without switching the amount
// columns, a line without amount shown with an empty "Monto", no bank-voucher dialog, only the
// account button of the grid, and the grid's 15 rows in view.
#include "accounting/journal_entry/MFRMNovedadesasientos.h"

namespace accounting {

class MFRMNovedadesasientosConsulta : public MFRMNovedadesasientos {
  public:
    explicit MFRMNovedadesasientosConsulta(data::Session& s);
};

// The registry's opener: the properties set by name, shown modally, unloaded.
void AbrirNovedadesasientosConsulta(forms::Apertura& a);

}  // namespace accounting
