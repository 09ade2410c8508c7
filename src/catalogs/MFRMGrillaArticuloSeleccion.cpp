/*
 * Offers active articles to add to another list and returns the picked one in the session globals.
 * TABLA and Codigo, set through AsignarPropiedad, and the rubro and supplier globals must be in
 * place before the list loads, since Consulta builds its conditions from them. GLO_RubroElegido is
 * both input and output: Consulta filters by it and LeerFilaElegida overwrites it with the chosen
 * article's rubro.
 */
#include "catalogs/MFRMGrillaArticuloSeleccion.h"

namespace catalogs {

namespace {

// The key as the user reads it: the rubro and the number in six digits, with no separator.
constexpr const char* kSelect =
    "SELECT DISTINCT TRIM(ART_RUBRO) || SUBSTR('000000', 1, 6 - LENGTH(CAST(ART_ARTICULO AS VARCHAR(10)))) "
    "|| "
    "CAST(ART_ARTICULO AS VARCHAR(10)) AS CLAVEARTICULO, ART_DESCRIPCION, ART_RUBRO, ART_ARTICULO FROM "
    "ARTICULOS";

// The supplier's dictionary row of an article (its sub-rubro is the article's rubro, as every
// article's).
constexpr const char* kEnDiccionario =
    "EXISTS (SELECT 1 FROM DICARTICULOS WHERE DAR_RUBRO = ART_RUBRO AND DAR_SUBRUBRO = ART_RUBRO AND "
    "DAR_ARTICULO = ART_ARTICULO AND DAR_CODIGOUENPROV = ? AND DAR_CODIGOPROV = ?)";

}  // namespace

// The visible key pads the number with zeros: rubro "AB" and article 125 show as "AB000125",
// because SUBSTR takes 6 - 3 = 3 zeros. The two columns of width 0 spare LeerFilaElegida from
// splitting that text.
MFRMGrillaArticuloSeleccion::MFRMGrillaArticuloSeleccion(data::Session& s)
    : GrillaCatalogo(s, "MFRMGrillaArticuloSeleccion", "FSPRGrillaArticulo",
                     {.caption = "Tabla de Artículos ",
                      .area = "SAR_SPRARTICULOSSEL",
                      .filasPagina = 13,
                      .ordenPorDefecto = "2¶ART_DESCRIPCION",
                      .columnas = {{"Articulo", "CLAVEARTICULO", 1200, "TXT", ""},
                                   {"Descripción", "ART_DESCRIPCION", 4395, "TXT", ""},
                                   {"", "ART_RUBRO", 0, "TXT", ""},
                                   {"", "ART_ARTICULO", 0, "INT", ""}}}) {
    ListaVacia("No Hay Registros para Visualizar", ui::msg::Critical);
}

bool MFRMGrillaArticuloSeleccion::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (nombre == "Codigo") {
        // A null number becomes 0, and the exclusions for "A" and "L" then look for rows with
        // number 0.
        Codigo = valor.isNull() ? std::int16_t{0} : valor.toInt16();
        return true;
    }
    if (nombre == "TABLA") {
        TABLA = valor.toText();
        return true;
    }
    return GrillaCatalogo::AsignarPropiedad(nombre, valor);
}

lookups::ConsultaAyuda MFRMGrillaArticuloSeleccion::Consulta() {
    lookups::ConsultaAyuda c{kSelect};
    c.Donde("ART_ACTIVO = 1");
    const db::Value rubro(s_.GLO_RubroElegido);
    // The order must follow the placeholders of kEnDiccionario: DAR_CODIGOUENPROV first, then
    // DAR_CODIGOPROV.
    const db::Params proveedor = {db::Value(s_.GLO_UenElegida), db::Value(s_.GLO_CodigoElegido)};
    if (TABLA == "A") {
        c.Donde("ART_RUBRO = ?", {rubro});
        c.Donde(
            "NOT EXISTS (SELECT 1 FROM ARTICULOSIMPUESTOS WHERE AIM_IMPUESTO = ? AND AIM_RUBRO = ART_RUBRO "
            "AND AIM_SUBRUBRO = ART_SUBRUBRO AND AIM_ARTICULO = ART_ARTICULO)",
            {db::Value(Codigo)});
    } else if (TABLA == "L") {
        c.Donde("ART_RUBRO = ?", {rubro});
        c.Donde("ART_LISTACOSTO = 1");
        c.Donde(
            "NOT EXISTS (SELECT 1 FROM LCOSTORENGLON WHERE LIR_NUMEROLISTA = ? AND LIR_RUBRO = ART_RUBRO "
            "AND LIR_SUBRUBRO = ART_SUBRUBRO AND LIR_CODIGOARTICULO = ART_ARTICULO)",
            {db::Value(static_cast<std::int32_t>(Codigo))});
    } else if (TABLA == "AEF") {
        // The one case that asks for presence instead of absence. The rubro condition is added
        // only when a rubro is given, since comparing ART_RUBRO with an empty text would not mean
        // every rubro.
        c.Donde(kEnDiccionario, proveedor);
        if (!s_.GLO_RubroElegido.empty()) c.Donde("ART_RUBRO = ?", {rubro});
    } else if (TABLA == "AE" || TABLA.empty()) {
        c.Donde("ART_RUBRO = ?", {rubro});
        // Negating the same EXISTS text makes this the complement of "AEF": for one rubro and
        // supplier, an active article falls under one of the two and not under both.
        c.Donde(std::string("NOT ") + kEnDiccionario, proveedor);
    } else {
        // A list this dialog does not know: nothing to choose.
        c.Donde("1 = 0");
    }
    CondicionDesde(c, "ART_DESCRIPCION");
    return c;
}

void MFRMGrillaArticuloSeleccion::LeerFilaElegida() {
    s_.GLO_RubroElegido = Texto("ART_RUBRO");
    s_.GLO_SubrubroElegido = s_.GLO_RubroElegido;
    s_.GLO_ArticuloElegido = Entero("ART_ARTICULO");
    s_.GLO_DescripcionElegida = Texto("ART_DESCRIPCION");
    s_.GLO_Respuesta = db::Value(true);
}

void MFRMGrillaArticuloSeleccion::SalirSinElegir() {
    // The article globals keep their earlier values here, so an opener has to test GLO_Respuesta
    // before it reads them.
    s_.GLO_Respuesta = db::Value(false);
}

void MFRMGrillaArticuloSeleccion::ListaCargada(bool vacia) {
    // Exactly one of these two buttons is enabled after a load; without the switch, an empty list
    // would leave neither of them usable.
    SCMDSeleccionar.setEnabled(!vacia);
    SCMDSalir.setEnabled(vacia);
}

}  // namespace catalogs
