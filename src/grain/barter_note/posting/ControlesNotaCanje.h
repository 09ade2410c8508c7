#pragma once
// What a barter note's save checks before it writes, whatever the boxes and cells let through while
// typing: each written line's quantity exchanged against its quantity delivered and its relation, the
// grain, the sale place, the price, the rate, the kilos to return and the observations, each within
// what its column holds on both engines; and, inside the save, that the application row a new line
// settles is still free. A refusal is one box that names the field (and the line), nothing written.
#include "data/Session.h"
#include "grain/barter_note/posting/GrabarNotaCanje.h"

#include <optional>
#include <string>

namespace grain::barter_note {

// The widest observations NOTACANJECABEZA keeps (CNC_OBSERVACIONES).
inline constexpr std::size_t kAnchoObservaciones = 255;

// Why the note cannot be saved as it is ("Valor inválido en Relación del renglón 2: debe ser mayor que
// cero."); nullopt when it can. A deletion checks nothing.
std::optional<std::string> CausaNotaCanjeInvalida(data::Session& s, const NotaCanjeAGrabar& n);

// The box of CausaNotaCanjeInvalida, when there is one: false after it.
bool ControlarNotaCanjeAGrabar(data::Session& s, const NotaCanjeAGrabar& n);

// Inside the save: why line `r`'s application row cannot be settled by the note (gone, or its invoice
// part held by another note or an invoice meanwhile, named with its line); nullopt when it is free.
std::optional<std::string> CausaAplicacionTomada(data::Session& s, const RenglonNotaCanjeAGrabar& r);

}  // namespace grain::barter_note
