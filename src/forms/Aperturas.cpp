/*
 * Looks up the function that opens a form in a map keyed by form name and runs it on the caller's
 * Apertura, which carries the properties in and the results out. An entry must be registered
 * before the name can open, and its lookup-only mark is weighed against the session's mode at each
 * opening. The free functions work on the process-wide registry.
 */
#include "forms/Aperturas.h"

#include "platform/ui/Host.h"

namespace forms {

// Scans in insertion order, so when a name was added twice the first value wins.
db::Value Apertura::propiedad(std::string_view nombre, db::Value siFalta) const {
    for (const auto& [n, v] : propiedades)
        if (n == nombre) return v;
    return siFalta;
}

bool Apertura::propiedadBool(std::string_view nombre, bool siFalta) const {
    for (const auto& [n, v] : propiedades)
        if (n == nombre) return v.toBoolOr(siFalta);
    return siFalta;
}

Aperturas& Aperturas::global() {
    static Aperturas registro;
    return registro;
}

// Clearing the mark turns a lookup-only entry into a full one. The returned opener does not carry
// its former mark, so whoever restores it must pick the matching Registrar call.
Abridor Aperturas::Registrar(std::string formulario, Abridor abridor) {
    Entrada& lugar = abridores_[std::move(formulario)];
    lugar.soloSeleccion = false;
    return std::exchange(lugar.abridor, std::move(abridor));
}

Abridor Aperturas::RegistrarSeleccion(std::string formulario, Abridor abridor) {
    Entrada& lugar = abridores_[std::move(formulario)];
    lugar.soloSeleccion = true;
    return std::exchange(lugar.abridor, std::move(abridor));
}

void Aperturas::Quitar(std::string_view formulario) {
    if (auto it = abridores_.find(formulario); it != abridores_.end()) abridores_.erase(it);
}

bool Aperturas::EstaRegistrado(std::string_view formulario) const {
    auto it = abridores_.find(formulario);
    return it != abridores_.end() && it->second.abridor && !it->second.soloSeleccion;
}

bool Aperturas::EsSoloSeleccion(std::string_view formulario) const {
    auto it = abridores_.find(formulario);
    return it != abridores_.end() && it->second.abridor && it->second.soloSeleccion;
}

bool Aperturas::Abrir(Apertura& apertura) const {
    auto it = abridores_.find(apertura.formulario);
    if (it == abridores_.end() || !it->second.abridor) return false;
    // A refused lookup-only form gives the same false as an unknown name; GLO_Modo must be set
    // before this call.
    if (it->second.soloSeleccion && !EsModoSeleccion(apertura.sesion)) return false;
    it->second.abridor(apertura);
    return true;
}

bool EsModoSeleccion(const data::Session& s) {
    return s.GLO_Modo == "S" || s.GLO_Modo == "s";
}

bool EstaRegistrado(std::string_view formulario) {
    return Aperturas::global().EstaRegistrado(formulario);
}

bool AbrirFormulario(Apertura& apertura) {
    return Aperturas::global().Abrir(apertura);
}

// True means that the opener ran, not that the user chose anything.
bool AbrirFormularioOAvisar(Apertura& apertura) {
    if (AbrirFormulario(apertura)) return true;
    AvisarFuncionNoDisponible(apertura.sesion.host);
    return false;
}

void AvisarFuncionNoDisponible(ui::Host& host) {
    host.msgBox(std::string(kFuncionNoDisponible), ui::msg::Information, "Atención");
}

}  // namespace forms
