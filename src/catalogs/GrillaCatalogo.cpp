/*
 * Keeps the mode protocol of the catalogue lookups: TomarModo stores GLO_Modo and derives Action
 * from it, and Devolver hands over the result and puts the mode back.
 */
#include "catalogs/GrillaCatalogo.h"

#include "forms/Aperturas.h"

namespace catalogs {

GrillaCatalogo::GrillaCatalogo(data::Session& s, const std::string& formulario, const std::string& grilla,
                               lookups::DisenoAyuda diseno)
    : AyudaBusqueda(s, formulario, grilla, std::move(diseno)) {}

void GrillaCatalogo::TomarModo() {
    ModoFormulario = s_.GLO_Modo;
    Action = forms::EsModoSeleccion(s_) ? 5 : 0;
}

void GrillaCatalogo::Devolver() {
    // A selected row alone is not enough: Texto and Entero dereference GR_Det, so it must exist
    // and stand on a row. Otherwise closing counts as Salir.
    if (selfila > 0 && GR_Det && !GR_Det->EsFin())
        LeerFilaElegida();
    else
        SalirSinElegir();
    s_.GLO_Modo = ModoFormulario;
}

std::string GrillaCatalogo::Texto(std::string_view campo) const {
    return GR_Det->Campo(campo).toText();
}

std::int32_t GrillaCatalogo::Entero(std::string_view campo) const {
    return GR_Det->Campo(campo).toInt32Or(0);
}

std::int16_t GrillaCatalogo::Entero16(std::string_view campo) const {
    const db::Value v = GR_Det->Campo(campo);
    return v.isNull() ? std::int16_t{0} : v.toInt16();
}

}  // namespace catalogs
