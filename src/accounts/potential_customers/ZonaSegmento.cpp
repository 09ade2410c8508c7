/*
 * Resolves a segment or zone code into its description and, when the code has none, lets the user
 * choose another through a lookup that answers in the session's GLO_ fields.
 */
#include "accounts/potential_customers/ZonaSegmento.h"

#include "accounts/potential_customers/LectorPotencialesClientes.h"
#include "business/ValidadoresCodigo.h"

#include <string>

namespace accounts {

void TomarActividad(data::Session& s, std::int32_t codigo, ui::IntegerBox& campo, ui::TextBox& descripcion) {
    if (auto d = DescripcionActividad(s, codigo)) {
        descripcion.setText(*d);
        return;
    }
    // Cleared first, because the session may still hold an earlier choice that would pass for this
    // one.
    s.GLO_ActividadElegida = 0;
    business::AbrirAyudaSeleccion(s, "MFRMGrillaActividades");
    campo.setText(std::to_string(s.GLO_ActividadElegida));
    descripcion.setText(s.GLO_ActividadElegida == 0 ? "" : s.GLO_DescripcionElegida);
}

void TomarZona(data::Session& s, std::int32_t codigo, ui::IntegerBox& campo, ui::TextBox& descripcion,
               const char* titulo) {
    if (auto d = DescripcionZona(s, codigo)) {
        descripcion.setText(*d);
        return;
    }
    s.GLO_ZonaElegida = 0;
    business::AbrirAyudaSeleccion(s, "MFRMGrillaZonasAgricolas", {{"Caption", db::Value(titulo)}});
    campo.setText(std::to_string(s.GLO_ZonaElegida));
    // GLO_DescripcionElegida is not cleared beforehand, so the zero code decides that the box goes
    // blank.
    descripcion.setText(s.GLO_ZonaElegida == 0 ? "" : s.GLO_DescripcionElegida);
}

}  // namespace accounts
