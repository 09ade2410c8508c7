/*
 * Lists the articles that carry one internal tax and gives access to their edit form. The tax
 * arrives through AsignarPropiedad, limits the query in Consulta and travels on through
 * PropiedadesEdicion, so list and form work on the same one. LeerFilaElegida puts the selected
 * row's article key and description in the session globals.
 */
#include "catalogs/MFRMGrillaArticulosImpuestos.h"

namespace catalogs {

MFRMGrillaArticulosImpuestos::MFRMGrillaArticulosImpuestos(data::Session& s)
    : GrillaCatalogo(s, "MFRMGrillaArticulosImpuestos", "FSPRGrillaArticulosImpuestos",
                     {.caption = "Tabla de Impuestos Internos de Artículos",
                      .area = "SAR_SPRARTICULOSIMPUESTOS",
                      .filasPagina = 13,
                      .ordenPorDefecto = "4¶ART_DESCRIPCION",
                      .columnas = {{"Rb.", "AIM_RUBRO", 500, "TXT", ""},
                                   {"Sub rubro", "AIM_SUBRUBRO", 1000, "TXT", ""},
                                   {"Articulo", "AIM_ARTICULO", 900, "INT", ""},
                                   {"Descripción", "ART_DESCRIPCION", 3600, "TXT", ""},
                                   {"Envase", "ENV_DESCRIPCION", 1200, "TXT", ""},
                                   {"Unidad", "UNI_ABREVIATURA", 800, "TXT", ""},
                                   {"Adminis- tración", "ART_ENVASECONTENIDO", 1800, "TXT", ""},
                                   {"Valor", "AIM_VALOR", 1200, "DBL", ""}}}) {
    Edicion({.formulario = "MFRMNovedadesArticulosImpuestos"});
    ListaVacia("No Hay Registros para Visualizar", ui::msg::Critical);
}

bool MFRMGrillaArticulosImpuestos::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    // The name is compared in this exact lower-case spelling, the same one PropiedadesEdicion uses
    // to pass the value on.
    if (nombre != "codigoimpuesto") return GrillaCatalogo::AsignarPropiedad(nombre, valor);
    // A null sets the tax to 0, and Consulta then asks for rows with AIM_IMPUESTO = 0.
    codigoimpuesto = valor.isNull() ? std::int16_t{0} : valor.toInt16();
    return true;
}

void MFRMGrillaArticulosImpuestos::Presets() {
    // The base class goes first so that the hiding below has the last word on both buttons.
    GrillaCatalogo::Presets();
    // A branch changes the value and accounts of a row; adding and deleting are the central's.
    if (s_.GLO_Unidad != "C") {
        SCMDAgregar.setVisible(false);
        SCMDBorrar.setVisible(false);
    }
}

lookups::ConsultaAyuda MFRMGrillaArticulosImpuestos::Consulta() {
    // The article is joined on all three parts of its key: rubro and number alone could pair a tax
    // row with articles of other sub-rubros and list it more than once.
    lookups::ConsultaAyuda c{
        "SELECT AIM_RUBRO, AIM_SUBRUBRO, AIM_ARTICULO, ART_DESCRIPCION, ENV_DESCRIPCION, UNI_ABREVIATURA, "
        "ART_ENVASECONTENIDO, AIM_VALOR FROM ARTICULOSIMPUESTOS "
        "JOIN ARTICULOS ON ART_RUBRO = AIM_RUBRO AND ART_SUBRUBRO = AIM_SUBRUBRO AND ART_ARTICULO = "
        "AIM_ARTICULO "
        "JOIN UNIDADES ON UNI_CODIGO = ART_UNIDAD JOIN ENVASES ON ENV_CODIGO = ART_TIPOENVASE"};
    c.Donde("AIM_IMPUESTO = ?", {db::Value(codigoimpuesto)});
    CondicionDesde(c, "ART_DESCRIPCION");
    return c;
}

void MFRMGrillaArticulosImpuestos::LeerFilaElegida() {
    s_.GLO_RubroElegido = Texto("AIM_RUBRO");
    // The sub-rubro is read from its own column instead of being copied from the rubro, so the
    // globals name the very row the join matched.
    s_.GLO_SubrubroElegido = Texto("AIM_SUBRUBRO");
    s_.GLO_ArticuloElegido = Entero("AIM_ARTICULO");
    s_.GLO_DescripcionElegida = Texto("ART_DESCRIPCION");
}

void MFRMGrillaArticulosImpuestos::ListaCargada(bool vacia) {
    SCMDModificar.setEnabled(!vacia);
    // This does not undo the hiding in Presets: away from the central installation the button
    // stays invisible even when the list has rows.
    SCMDBorrar.setEnabled(!vacia);
}

std::vector<forms::PropiedadApertura> MFRMGrillaArticulosImpuestos::PropiedadesEdicion() {
    return {{"codigoimpuesto", db::Value(codigoimpuesto)}};
}

}  // namespace catalogs
