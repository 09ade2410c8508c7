/*
 * Lays out the branch list for AyudaBusqueda and restricts it by the searched name alone.
 */
#include "lookups/MFRMAyuSucursales.h"

namespace lookups {

// SUC_CODIGO is given both as campoUen and as campoCodigo because a branch's code is its UEN;
// changing the key column means changing both.
MFRMAyuSucursales::MFRMAyuSucursales(data::Session& s)
    : AyudaBusqueda(s, "MFRMAyuSucursales", "FSPRGrillaSucursales",
                    {.caption = "Consulta de Sucursales",
                     .area = "SAR_SPRSUC",
                     .filasPagina = 14,
                     .ordenPorDefecto = "1¶SUC_CODIGO",
                     .columnas = {{"Código", "SUC_CODIGO", 1275, "INT", "1¶SUC_CODIGO"},
                                  {"Denominación", "SUC_DENOMINACION", 4455, "TXT", "2¶SUC_DENOMINACION"}},
                     .campoUen = "SUC_CODIGO",
                     .campoCodigo = "SUC_CODIGO",
                     .campoNombre = "SUC_DENOMINACION"}) {}

ConsultaAyuda MFRMAyuSucursales::Consulta() {
    ConsultaAyuda c{"SELECT * FROM IESUCURSALES"};
    CondicionDesde(c, "SUC_DENOMINACION");
    return c;
}

}  // namespace lookups
