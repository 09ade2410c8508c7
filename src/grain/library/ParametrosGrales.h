#pragma once
// The grain library's read of the general-parameter row into its typed record
// (data::RegistroParametrosGrales, src/data/globals/Granos.h).
#include "data/Session.h"

#include <cstdint>

namespace grain {

// Reads the PARAMETROSGRALES row numbered `Registro` (every caller passes 1) on the grain read
// connection into `Registro_` (the shared s.GLO_RegistroParametrosGrales or the caller's own record).
// True when the row was read; false when there is none, the record left as it was. A null column, one
// that does not convert, or a read error raises to the caller with the column's name (never its value),
// and the record is left as it was: the row is converted into a copy, taken only whole.
bool LeerRegistroParametrosGrales(data::Session& s, std::int16_t Registro,
                                  data::RegistroParametrosGrales& Registro_);
// The same into the session's shared record.
bool LeerRegistroParametrosGrales(data::Session& s, std::int16_t Registro);

}  // namespace grain
