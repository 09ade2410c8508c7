#pragma once
// The remito services the sales voucher and the grain library share: whether a rubro has an automatic
// freight-voucher imputation, and the rule that a remito may not mix rubros when one of them has one
// (behaviour option 83), for the lines of a grid and of a stored remito alike.
#include "data/Session.h"

#include <functional>
#include <string>
#include <vector>

namespace grain {

// VALEFLETEIMPUTACIONFAC has the rubro under type 'I'; False on any error.
bool TieneImputacionValeFlete(data::Session& s, const std::string& rubro);

// The lines' rubros in order: a first rubro with an automatic imputation and a later line whose rubro
// differs from the line before it, or a first rubro without one and a later rubro with one. A read
// that fails (also of the rubros) counts as a mix: the check refuses rather than let the remito through.
bool MezclaRubrosValeFlete(data::Session& s, const std::function<std::vector<std::string>()>& rubros);

// True unless option 83 of the installation's UEN is "1" and the lines mix (the rubros read only then).
bool VerificarRubrosValeFlete(data::Session& s, const std::function<std::vector<std::string>()>& rubros);

}  // namespace grain
