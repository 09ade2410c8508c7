/*
 * Gives the generic search dialog its bank columns, sort keys and query, leaving the search text,
 * the loading and the choosing to AyudaBusqueda.
 */
#include "lookups/MFRMAyuBancos.h"

namespace lookups {

// Opens ordered by code; both headings carry a sort key, so the name can order the list too.
MFRMAyuBancos::MFRMAyuBancos(data::Session& s)
    : AyudaBusqueda(s, "MFRMAyuBancos", "FSPRGrillaBancos",
                    {.caption = "Consulta de Bancos",
                     .area = "SAR_SPRBANCOS",
                     .filasPagina = 13,
                     .ordenPorDefecto = "1¶BCO_CODIGO",
                     .columnas = {{"Código", "BCO_CODIGO", 1275, "INT", "1¶BCO_CODIGO"},
                                  {"Denominación", "BCO_DENOMINACION", 4395, "TXT", "2¶BCO_DENOMINACION"}},
                     .campoCodigo = "BCO_CODIGO",
                     .campoNombre = "BCO_DENOMINACION"}) {}

ConsultaAyuda MFRMAyuBancos::Consulta() {
    ConsultaAyuda c{"SELECT BCO_CODIGO, BCO_DENOMINACION FROM IEBANCOS"};
    CondicionContiene(c, "BCO_DENOMINACION");
    return c;
}

}  // namespace lookups
