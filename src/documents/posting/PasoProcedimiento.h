#pragma once
// The write step of the postings' writers: one stored procedure with its values in call order, run
// by the save protocol on Graba_conexion under the step's name.
#include "data/Session.h"
#include "platform/db/Value.h"

#include <vector>

namespace documents {

// True when the procedure returned 0; a failure shows the save error box (the save rolls back); an
// unexpected error names `paso` in ProcesoGrabacion (when nothing is named yet) and reaches the caller.
bool GrabarProcedimiento(data::Session& s, const char* paso, const char* procedimiento,
                         const std::vector<db::Value>& valores);

}  // namespace documents
