/*
 * Builds the currency list on AyudaBusqueda: the caller's `TipoUso` arrives through
 * AsignarPropiedad and Consulta turns it into a condition beside the name search.
 */
#include "lookups/MFRMAyuMonedas.h"

namespace lookups {

MFRMAyuMonedas::MFRMAyuMonedas(data::Session& s)
    : AyudaBusqueda(s, "MFRMAyuMonedas", "FSPRGrillaMonedas",
                    {.caption = "Consulta de Monedas",
                     .area = "SAR_SPRMON",
                     .filasPagina = 14,
                     .ordenPorDefecto = "1¶MON_CODIGO",
                     .columnas = {{"Código", "MON_CODIGO", 1275, "INT", "1¶MON_CODIGO"},
                                  {"Denominación", "MON_DENOMINACION", 4185, "TXT", "2¶MON_DENOMINACION"}},
                     .campoCodigo = "MON_CODIGO",
                     .campoNombre = "MON_DENOMINACION"}) {}

bool MFRMAyuMonedas::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (nombre != "TipoUso") return AyudaBusqueda::AsignarPropiedad(nombre, valor);
    TipoUso = valor.toByte();
    return true;
}

ConsultaAyuda MFRMAyuMonedas::Consulta() {
    ConsultaAyuda c{"SELECT * FROM IEMONEDAS"};
    // TipoUso 2 gives IN (0, 2). COALESCE makes a null MON_TIPOUSO count as 0; without it the
    // comparison would be null and the currency would vanish from the filtered list.
    if (TipoUso == 1 || TipoUso == 2)
        c.Donde("COALESCE(MON_TIPOUSO, 0) IN (0, ?)", {db::Value(std::int16_t{TipoUso})});
    CondicionDesde(c, "MON_DENOMINACION");
    return c;
}

}  // namespace lookups
