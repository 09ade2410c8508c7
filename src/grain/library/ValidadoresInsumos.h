#pragma once
// The inputs' field validator: an article of one input type (a billing concept), typed or chosen from
// the billing-concept lookup on that type. The rubro's is business::ValidarRubro.
#include "data/Session.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace grain {

// True when the article exists with input type `tipoInsumo` (`rs` holds its row). Mode "L": False
// without lookup or message; otherwise the lookup opens on that type and rubro, and a choice that is
// still no such article shows "No asigna Concepto" and gives False with no row handed back.
bool ValidarConceptoInsumo(data::Session& s, const std::string& rubro, const std::string& subrubro,
                           std::int32_t articulo, std::string_view modo, const std::string& tipoInsumo,
                           db::RecordSet& rs);

}  // namespace grain
