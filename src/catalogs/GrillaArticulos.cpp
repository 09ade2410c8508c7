#include "catalogs/GrillaArticulos.h"

namespace catalogs {

GrillaArticulos::GrillaArticulos(data::Session& s, const std::string& formulario, const std::string& grilla,
                                 const std::string& caption)
    : GrillaCatalogo(s, formulario, grilla,
                     {.caption = caption,
                      .area = "SAR_SPRARTICULOS",
                      .filasPagina = 13,
                      .ordenPorDefecto = "4¶ART_DESCRIPCION²1¶ART_RUBRO²3¶ART_ARTICULO",
                      .columnas = {{"Rb.", "ART_RUBRO", 540, "TXT", ""},
                                   {"Sub rubro", "ART_SUBRUBRO", 0, "TXT", ""},
                                   {"Articulo", "ART_ARTICULO", 1080, "INT", ""},
                                   {"Descripción", "ART_DESCRIPCION", 4395, "TXT", ""}}}) {}

lookups::ConsultaAyuda GrillaArticulos::ConsultaTipo(const std::string& tipoInsumo, bool contiene) const {
    lookups::ConsultaAyuda c{"SELECT ART_RUBRO, ART_SUBRUBRO, ART_ARTICULO, ART_DESCRIPCION FROM ARTICULOS"};
    c.Donde("ART_TIPOINSUMO = ?", {db::Value(tipoInsumo)});
    if (contiene)
        CondicionContiene(c, "ART_DESCRIPCION");
    else
        CondicionDesde(c, "ART_DESCRIPCION");
    return c;
}

void GrillaArticulos::LeerFilaElegida() {
    s_.GLO_RubroElegido = Texto("ART_RUBRO");
    s_.GLO_SubrubroElegido = Texto("ART_SUBRUBRO");
    s_.GLO_ArticuloElegido = Entero16("ART_ARTICULO");
    s_.GLO_DescripcionElegida = Texto("ART_DESCRIPCION");
}

void GrillaArticulos::SalirSinElegir() {
    s_.GLO_RubroElegido.clear();
    s_.GLO_SubrubroElegido.clear();
    s_.GLO_ArticuloElegido = 0;
    s_.GLO_DescripcionElegida.clear();
}

}  // namespace catalogs
