/*
 * Builds the article list's columns, default order and query for one kind of article, and moves
 * the chosen row into the session's globals. A derived grid passes its own columns to the
 * constructor and calls ConsultaTipo from its Consulta; closing then ends in LeerFilaElegida or
 * SalirSinElegir, which write the same four globals.
 */
#include "catalogs/GrillaArticulos.h"

namespace catalogs {

namespace {

std::vector<lookups::ColumnaAyuda> columnasBasicas() {
    return {{"Rb.", "ART_RUBRO", 540, "TXT", ""},
            {"Sub rubro", "ART_SUBRUBRO", 0, "TXT", ""},
            {"Articulo", "ART_ARTICULO", 1080, "INT", ""},
            {"Descripción", "ART_DESCRIPCION", 4395, "TXT", ""}};
}

// The default order names the description column wherever it stands.
std::string ordenDescripcion(const std::vector<lookups::ColumnaAyuda>& columnas) {
    // Positions count from 1: a description at index 4 gives "5¶ART_DESCRIPCION". Without that
    // column the order is empty.
    for (std::size_t i = 0; i < columnas.size(); ++i)
        if (columnas[i].campo == "ART_DESCRIPCION") return std::to_string(i + 1) + "¶ART_DESCRIPCION";
    return {};
}

}  // namespace

// `columnas` is read for both the default order and the columns, so it is not moved. The fixed
// order's numbers 4, 1 and 3 are positions in columnasBasicas and must change with it.
GrillaArticulos::GrillaArticulos(data::Session& s, const std::string& formulario, const std::string& grilla,
                                 const std::string& caption, std::vector<lookups::ColumnaAyuda> columnas)
    : GrillaCatalogo(s, formulario, grilla,
                     {.caption = caption,
                      .area = "SAR_SPRARTICULOS",
                      .filasPagina = 13,
                      .ordenPorDefecto = columnas.empty() ? "4¶ART_DESCRIPCION²1¶ART_RUBRO²3¶ART_ARTICULO"
                                                          : ordenDescripcion(columnas),
                      .columnas = columnas.empty() ? columnasBasicas() : columnas}) {}

lookups::ConsultaAyuda GrillaArticulos::ConsultaTipo(const std::string& tipoInsumo, bool contiene,
                                                     std::string select) const {
    if (select.empty())
        select = "SELECT ART_RUBRO, ART_SUBRUBRO, ART_ARTICULO, ART_DESCRIPCION FROM ARTICULOS";
    lookups::ConsultaAyuda c{std::move(select)};
    c.Donde("ART_TIPOINSUMO = ?", {db::Value(tipoInsumo)});
    if (contiene)
        CondicionContiene(c, "ART_DESCRIPCION");
    else
        CondicionDesde(c, "ART_DESCRIPCION");
    return c;
}

// Needs a current row in GR_Det; Devolver checks that before calling.
void GrillaArticulos::LeerFilaElegida() {
    s_.GLO_RubroElegido = Texto("ART_RUBRO");
    s_.GLO_SubrubroElegido = Texto("ART_SUBRUBRO");
    s_.GLO_ArticuloElegido = Entero("ART_ARTICULO");
    s_.GLO_DescripcionElegida = Texto("ART_DESCRIPCION");
}

void GrillaArticulos::SalirSinElegir() {
    s_.GLO_RubroElegido.clear();
    s_.GLO_SubrubroElegido.clear();
    s_.GLO_ArticuloElegido = 0;
    s_.GLO_DescripcionElegida.clear();
}

}  // namespace catalogs
