#pragma once
// The opening protocol of the forms that take their mode by name: the opener sets `Action` (1 entry,
// 2 modification, 3 deletion, 4 view, 5 selection, 7 reinstatement) and `primeractivacion`, the flag
// the first activation loads on, before it shows the form. A form takes both members from here (a
// base of it), so the registry and the callers still set them by name; a form that holds a record
// lock on what it shows releases it with LiberarBloqueoAlDescargar as it unloads.
#include "data/Session.h"
#include "platform/db/Value.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace forms {

struct ProtocoloApertura {
    std::uint8_t Action = 0;
    bool primeractivacion = false;

    // "Action", or "primeractivacion" (also spelt "PrimeraActivacion"); false for any other name. A
    // first activation that is no flag (null included) is refused, unless `ilegibleEsFalso`: then it
    // reads as false.
    bool AsignarPropiedadApertura(std::string_view nombre, const db::Value& v, bool ilegibleEsFalso = false);
};

// The record lock of `tabla` the form holds under `clave` ("" when none), released as it unloads
// and the key cleared. A failure is left behind: the lock goes at the latest when the user leaves
// the menu.
void LiberarBloqueoAlDescargar(data::Session& s, const char* tabla, std::string& clave) noexcept;

}  // namespace forms
