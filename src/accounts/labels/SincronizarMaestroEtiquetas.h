#pragma once
// The label forms' update of the label master: the accounts of the UEN (0: every UEN) that lack their
// label row are found by key (MaestroEtiquetas.h), so label rows left by deleted accounts neither ask
// for an update nor keep the missing rows from being added. The user is asked first, as the update
// may take a while; the rows are added in one save with the progress frame shown.
#include "data/Session.h"

#include <cstdint>

namespace ui {
class Form;
class Frame;
class ProgressBar;
}  // namespace ui

namespace accounts {

// True when every account of the UEN has its label row, before or after the update; False when the
// user declined it, or it could not be read or saved (after its message). Without `preguntar` (the
// mail's account selection) the update runs at once.
bool SincronizarMaestroEtiquetas(data::Session& s, ui::Form& form, ui::Frame& avance, ui::ProgressBar& barra,
                                 std::int16_t uen, bool preguntar = true);

}  // namespace accounts
