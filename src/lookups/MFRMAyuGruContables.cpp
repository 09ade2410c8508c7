/*
 * Builds the accounting-group list: the constructor hands AyudaBusqueda the grid's layout and
 * keys, and Consulta gives it the query. The caller's `Grupoautomatico` decides whether the
 * parameter lookup takes part in that query, so it has to be set before the query is built.
 */
#include "lookups/MFRMAyuGruContables.h"

#include "treasury/library/Parametros.h"

namespace lookups {

// A null parameter gives nullopt rather than 0, so the caller can tell "no automatic group" from a
// group numbered 0.
std::optional<std::int32_t> GrupoAsientoAutomatico(const data::Session& s) {
    const db::Value& v = treasury::ParametroIE(s, "PAR_CTB_GRUPOASIAUT");
    if (v.isNull()) return std::nullopt;
    return v.toInt32();
}

MFRMAyuGruContables::MFRMAyuGruContables(data::Session& s)
    : AyudaBusqueda(s, "MFRMAyuGruContables", "FSPRGrillaGruContables",
                    {.caption = "Consulta de Grupos Contables",
                     .area = "SAR_SPRGRUPOS",
                     .filasPagina = 14,
                     .ordenPorDefecto = "1¶GCT_CODIGO",
                     .columnas = {{"Código", "GCT_CODIGO", 1080, "INT", "1¶GCT_CODIGO"},
                                  {"Denominación", "GCT_DENOMINACION", 4455, "TXT", "2¶GCT_DENOMINACION"}},
                     .campoCodigo = "GCT_CODIGO",
                     .campoNombre = "GCT_DENOMINACION"}) {}

bool MFRMAyuGruContables::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (nombre != "Grupoautomatico") return AyudaBusqueda::AsignarPropiedad(nombre, valor);
    Grupoautomatico = valor.toBoolOr(false);
    return true;
}

ConsultaAyuda MFRMAyuGruContables::Consulta() {
    ConsultaAyuda c{"SELECT * FROM IECONCONTABLESGRU"};
    // With the parameter at 7, for example, the condition becomes GCT_CODIGO <> 7; when it is not
    // set, no group is dropped on this ground.
    if (!Grupoautomatico)
        if (const std::optional<std::int32_t> automatico = GrupoAsientoAutomatico(s_))
            c.Donde("GCT_CODIGO <> ?", {db::Value(*automatico)});
    CondicionDesde(c, "GCT_DENOMINACION");
    return c;
}

}  // namespace lookups
