/*
 * Lays out the credit-card list for AyudaBusqueda and builds its query from a fixed condition on
 * the deletion date plus the name search.
 */
#include "lookups/MFRMAyuTarcredito.h"

namespace lookups {

MFRMAyuTarcredito::MFRMAyuTarcredito(data::Session& s)
    : AyudaBusqueda(s, "MFRMAyuTarcredito", "FSPRGrillaTarcredito",
                    {.caption = "Consulta de Tarjetas de Crédito",
                     .area = "SAR_SPRTAR",
                     .filasPagina = 14,
                     .ordenPorDefecto = "1¶TAR_CODIGO",
                     .columnas = {{"Código", "TAR_CODIGO", 840, "INT", "1¶TAR_CODIGO"},
                                  {"Denominación", "TAR_DENOMINACION", 5040, "TXT", "2¶TAR_DENOMINACION"}},
                     .campoCodigo = "TAR_CODIGO",
                     .campoNombre = "TAR_DENOMINACION"}) {}

ConsultaAyuda MFRMAyuTarcredito::Consulta() {
    ConsultaAyuda c{"SELECT TAR_CODIGO, TAR_DENOMINACION FROM IETARCREDITO"};
    // This is an equality test, so a card whose TAR_FECHABAJA is null does not match and is left
    // out as well.
    c.Donde("TAR_FECHABAJA = ?", {FechaVacia()});
    CondicionDesde(c, "TAR_DENOMINACION");
    return c;
}

}  // namespace lookups
