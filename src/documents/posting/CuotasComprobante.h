#pragma once
// The one rule every voucher's save applies to the instalments it is about to write, whichever way it
// was started (its form or its record): each instalment has a valid due date and the instalments add
// up to the voucher's total (documents/due_dates/PlanVencimientos.h, ErrorPlanVencimientos). Called
// inside the save, before its first write, so that a refused plan leaves no row and draws no number.
//
//   if (!documents::PlanVencimientosGrabable(s, f.plan, f.total, documents::SignoTotal::ConSigno))
//       return false;  // the save rolls back, its box said why
#include "data/Session.h"
#include "documents/due_dates/PlanVencimientos.h"

#include <string>

namespace documents {

// True when `plan` may be written for a voucher of `total` (its box's text); otherwise the refusal's
// box ("Atención") and false.
bool PlanVencimientosGrabable(data::Session& s, const PlanVencimientos& plan, const std::string& total,
                              SignoTotal signo);

}  // namespace documents
