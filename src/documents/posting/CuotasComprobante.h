#pragma once
// The one rule every voucher's save applies to the instalments it is about to write, whichever way it
// was started (its form or its record): each instalment has a valid due date, carries the voucher's
// sign and adds up with the others to the voucher's total in pesos and in its currency
// (documents/due_dates/PlanVencimientos.h, ErrorPlanVencimientos). Called inside the save, before its
// first write, so that a refused plan leaves no row and draws no number. The movements are then
// written from CuotaAlCentavo of each row, the amounts the rule checked.
//
//   if (!documents::PlanVencimientosGrabable(s, f.plan, f.total, f.cotizacion,
//                                            documents::SignoTotal::ConSigno))
//       return false;  // the save rolls back, its box said why
//   ... m.IMPORTELOCAL = Value(documents::CuotaAlCentavo(f.plan.Cuotas[i]).Importe);
#include "data/Session.h"
#include "documents/due_dates/PlanVencimientos.h"

#include <string>

namespace documents {

// True when `plan` may be written for a voucher of `total` at the rate `cambio` (their boxes' texts);
// otherwise the refusal's box ("Atención") and false.
bool PlanVencimientosGrabable(data::Session& s, const PlanVencimientos& plan, const std::string& total,
                              const std::string& cambio, SignoTotal signo);

}  // namespace documents
