#pragma once
// The registry of form openers: every form that another area, the menu or a lookup may open is
// registered under its original form name by the area that owns it (each area's Registro.cpp),
// and everything that opens a form by name goes through here. A name nobody registered belongs to
// an area not built yet: callers say so ("Esta función todavía no está disponible." in the menu,
// the lookup's own notice in the code validators).
//
//   forms::Apertura a{s, "MFRMGrillaUen"};
//   a.propiedades.emplace_back("PrimeraActivacion", db::Value(true));
//   if (forms::AbrirFormulario(a)) uen = a.resultado["Numerouen"].toInt16();
//
// The program fills the one registry of the process at start-up (src/app/main.cpp calls each
// area's Registrar); a test registers the areas it needs, or a stand-in opener of its own.
#include "data/Session.h"
#include "platform/db/Value.h"
#include "platform/ui/Form.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace forms {

// A public property of the target form, by its name.
using PropiedadApertura = std::pair<std::string, db::Value>;

// One opening of a form: what the caller prepared for it and what it gave back.
struct Apertura {
    data::Session& sesion;
    std::string formulario;
    // Set on the target before it is shown (its first-activation property among them).
    std::vector<PropiedadApertura> propiedades = {};
    // Set on the target after it closed, before it is unloaded.
    std::vector<PropiedadApertura> despues = {};
    // The form that opens it (nullptr: none); an opener may need its window.
    ui::Form* llamador = nullptr;
    // Read back from the target before it is unloaded.
    std::map<std::string, db::Value, std::less<>> resultado = {};

    // The value of a property set before the showing, or `siFalta`.
    db::Value propiedad(std::string_view nombre, db::Value siFalta = {}) const;
    bool propiedadBool(std::string_view nombre, bool siFalta) const;
};

// Creates the target, sets the properties, shows it modally, reads it back and unloads it.
using Abridor = std::function<void(Apertura&)>;

class Aperturas {
  public:
    // The registry of the process.
    static Aperturas& global();

    // Registers (or replaces) the opener of a form; returns the one it replaced (empty when none).
    Abridor Registrar(std::string formulario, Abridor abridor);
    // Registers the opener of a form built only as a lookup, while the rest of it (a catalogue's
    // maintenance) is not: it opens for a caller that asks for a selection (GLO_Modo "S" or "s");
    // for any other opening, and for EstaRegistrado, the form is not registered, so a menu item
    // that opens it for maintenance stays pending.
    Abridor RegistrarSeleccion(std::string formulario, Abridor abridor);
    void Quitar(std::string_view formulario);
    bool EstaRegistrado(std::string_view formulario) const;
    bool EsSoloSeleccion(std::string_view formulario) const;
    // Runs the opener; false (nothing shown) when no opener is registered for this opening.
    bool Abrir(Apertura& apertura) const;

  private:
    struct Entrada {
        Abridor abridor;
        bool soloSeleccion = false;
    };
    std::map<std::string, Entrada, std::less<>> abridores_;
};

// The session asks for a selection: the lookup protocol's GLO_Modo "S" (or "s").
bool EsModoSeleccion(const data::Session& s);

// What a function whose form is not built yet says.
inline constexpr std::string_view kFuncionNoDisponible = "Esta función todavía no está disponible.";

// The process registry's answers.
bool EstaRegistrado(std::string_view formulario);
bool AbrirFormulario(Apertura& apertura);
// Opens the form or, when nobody registered it, says kFuncionNoDisponible; false then.
bool AbrirFormularioOAvisar(Apertura& apertura);
// The box of a function whose form is not built yet.
void AvisarFuncionNoDisponible(ui::Host& host);

// The common opener of a form that needs nothing but its first activation: created on the
// session, PrimeraActivacion set, shown modally and unloaded.
template <class Formulario>
void AbrirConPrimeraActivacion(Apertura& a) {
    Formulario f(a.sesion);
    f.PrimeraActivacion = true;
    f.showModal();
    f.unload();
}

}  // namespace forms
