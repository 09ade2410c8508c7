#pragma once
// Keeping a browse list's place around an edit, and telling whether a form's loaded values were
// changed.
#include "platform/db/RecordSet.h"
#include "platform/db/Value.h"

#include <initializer_list>
#include <string_view>

namespace ui {
class Control;
}

namespace business {

// Mode "G" keeps the current row's bookmark in `marca`. Mode "D" restores: after an add or a
// change ("A", "M") with an identification, it moves to the row whose TRA_IDENTIFICACION is the
// identification (the first row when none is) and keeps its bookmark; otherwise it returns to the
// kept bookmark. A missing set, a set at its end or another mode does nothing.
void PosicionarRegistro(db::RecordSet* rs, db::Value& marca, std::string_view modo, std::string_view accion,
                        const db::Value& identificacion);

// True when every control given still holds the value its tag kept when it was loaded (the text
// for a combo box; "1"/"0" for a check box; "True"/"False" for an option button; the value for an
// edit). Null entries are skipped; no control at all is True.
bool ControlesSinCambios(std::initializer_list<const ui::Control*> controles);

}  // namespace business
