#pragma once
// The periods ("yyyymm") of the pending-items process: the month next to or before a period, and the
// last period stored in the pending items (those the process wrote, under "ExecProcCCI") and in their
// detail.
#include "data/Session.h"

#include <string>

namespace grain {

// "PROXIMO" the next month, "ANTERIOR" the previous one, any other direction the period itself;
// "000000" when the year or the month is not a number.
std::string CalcularPeriodoContiguo(const std::string& periodo, const std::string& direccion);

// The highest period; "000000" when there is none or the read fails.
std::string ObtenerUltimoPeriodoPendientesCCI(data::Session& s);
std::string ObtenerUltimoPeriodoDetalleCCI(data::Session& s);

}  // namespace grain
