/*
 * Sets the opening members by name and releases a form's record lock as it unloads.
 */
#include "forms/ProtocoloApertura.h"

#include "data/Bloqueos.h"

namespace forms {

// Names match exactly, case included.
bool ProtocoloApertura::AsignarPropiedadApertura(std::string_view nombre, const db::Value& v,
                                                 bool ilegibleEsFalso) {
    if (nombre == "Action")
        Action = v.toByte();
    else if (nombre == "primeractivacion" || nombre == "PrimeraActivacion")
        primeractivacion = ilegibleEsFalso ? v.toBoolOr(false) : v.toBool();
    else
        return false;
    return true;
}

void LiberarBloqueoAlDescargar(data::Session& s, const char* tabla, std::string& clave) noexcept {
    if (clave.empty()) return;
    try {
        // The key is cleared only after the release succeeds. Nothing may escape a noexcept
        // function, as that would end the program.
        data::IEDesbloquearReg(s, data::kBaseDeDatos, tabla, clave);
        clave.clear();
    } catch (...) {
        // The lock goes at the latest when the user leaves the menu.
    }
}

}  // namespace forms
