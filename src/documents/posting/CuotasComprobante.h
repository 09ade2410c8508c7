#pragma once
// The one rule every voucher's save applies to the instalments it is about to write, whichever way it
// was started (its form or its record): each instalment has a valid due date the instalment editor
// would take (not before the voucher's date nor the row before, not in the closed current-account
// period), carries the voucher's sign and adds up with the others to the voucher's total in pesos and
// in its currency (documents/due_dates/PlanVencimientos.h, ErrorPlanVencimientos). Called inside the
// save, before its first write, so that a refused plan leaves no row and draws no number. The
// movements are then written from CuotaAlCentavo of each row, the amounts the rule checked.
//
//   if (!documents::PlanVencimientosGrabable(s, f.plan, f.total, f.cotizacion,
//                                            documents::SignoTotal::ConSigno, f.clave.Fecha,
//                                            documents::CuotasEnPeriodoCerrado::Rechazadas))
//       return false;  // the save rolls back, its box said why
//   ... m.IMPORTELOCAL = Value(documents::CuotaAlCentavo(f.plan.Cuotas[i]).Importe);
#include "data/Session.h"
#include "documents/due_dates/PlanVencimientos.h"

#include <string>

namespace documents {

// Whether the document's instalments may fall on or before the current accounts' closing
// (PAR_CIERRECTASCTES, read on the save's connection).
enum class CuotasEnPeriodoCerrado { Rechazadas, Admitidas };

// True when `plan` may be written for a voucher of `total` at the rate `cambio` (their boxes' texts)
// dated `fechaComprobante` (the date the editor holds the first due date to; invalid: none);
// otherwise the refusal's box ("Atención") and false. A failed read of the closing reaches the caller.
bool PlanVencimientosGrabable(data::Session& s, const PlanVencimientos& plan, const std::string& total,
                              const std::string& cambio, SignoTotal signo,
                              const db::DateTime& fechaComprobante, CuotasEnPeriodoCerrado cierre);

}  // namespace documents
