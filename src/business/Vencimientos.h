#pragma once
// The first due date of the instalment editor, as the documents read it before they save a voucher.
// The editor belongs to the account statements' area, which puts its grid in place here
// (RegistrarGrillaVencimientos); referring to it creates the editor when it is not loaded.
#include "data/Session.h"
#include "platform/db/Value.h"
#include "platform/ui/Grid.h"

#include <functional>

namespace business {

using GrillaVencimientos = std::function<const ui::Grid&(data::Session&)>;
void RegistrarGrillaVencimientos(GrillaVencimientos grilla);

// Row 1, column 1 of the editor's FSPRVencimientos as a date; `defecto` when that cell is empty or no
// date, or while no editor is in place.
db::DateTime ObtenerPrimerVencimiento(data::Session& s, const db::DateTime& defecto);

}  // namespace business
