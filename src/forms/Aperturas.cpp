#include "forms/Aperturas.h"

#include "platform/ui/Host.h"

namespace forms {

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

Abridor Aperturas::Registrar(std::string formulario, Abridor abridor) {
    Abridor& lugar = abridores_[std::move(formulario)];
    return std::exchange(lugar, std::move(abridor));
}

void Aperturas::Quitar(std::string_view formulario) {
    if (auto it = abridores_.find(formulario); it != abridores_.end()) abridores_.erase(it);
}

bool Aperturas::EstaRegistrado(std::string_view formulario) const {
    auto it = abridores_.find(formulario);
    return it != abridores_.end() && it->second;
}

bool Aperturas::Abrir(Apertura& apertura) const {
    auto it = abridores_.find(apertura.formulario);
    if (it == abridores_.end() || !it->second) return false;
    it->second(apertura);
    return true;
}

bool EstaRegistrado(std::string_view formulario) {
    return Aperturas::global().EstaRegistrado(formulario);
}

bool AbrirFormulario(Apertura& apertura) {
    return Aperturas::global().Abrir(apertura);
}

bool AbrirFormularioOAvisar(Apertura& apertura) {
    if (AbrirFormulario(apertura)) return true;
    apertura.sesion.host.msgBox(std::string(kFuncionNoDisponible), ui::msg::Information, "Atención");
    return false;
}

}  // namespace forms
