#pragma once
// Opening a lookup as every caller does: Action 5 (unless the caller gives another), its first
// activation and the caller's inputs set, shown modally, the choice read back, the list closed and
// the dialog unloaded, also when something fails on the way.
//
// What comes back in `resultado`: "selfila" (-1 without a choice) and, after a choice, every
// column of the chosen row by its name; the choice also lands in the session's GLO_UenElegida,
// GLO_CodigoElegido and GLO_NombreElegido (the fields the dialog's design names), where the code
// validators' lookups read it (business::AbrirAyudaSeleccion).
#include "forms/Aperturas.h"
#include "lookups/Ayuda.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lookups {

// What a dialog hands back to the opening; none: the lookup's choice (above).
using LectorEleccion = std::function<void(Ayuda& dialogo, forms::Apertura& a)>;

void MostrarAyuda(Ayuda& dialogo, forms::Apertura& a, const LectorEleccion& leer = {});

// The opener of the form registry for a lookup made on the session.
template <class Dialogo>
void AbrirAyuda(forms::Apertura& a) {
    Dialogo dialogo(a.sesion);
    MostrarAyuda(dialogo, a);
}

// The opener of a window of the area that gives nothing back (the exchange-rate table): made on the
// session, the caller's properties set by name, shown modally and unloaded.
template <class Ventana>
void AbrirVentana(forms::Apertura& a) {
    Ventana ventana(a.sesion);
    for (const auto& [nombre, valor] : a.propiedades) ventana.AsignarPropiedad(nombre, valor);
    ventana.showModal();
    ventana.unload();
}

// A lookup opened from another window by name, as a caller does (hourglass, shown, the caller's
// background frame repainted): the field of the chosen row, or nothing when none was chosen.
std::optional<db::Value> ElegirEnAyuda(ui::Form& llamador, ui::Container* fondo, data::Session& s,
                                       const std::string& formulario, std::string_view campo,
                                       std::vector<forms::PropiedadApertura> propiedades = {});

}  // namespace lookups
