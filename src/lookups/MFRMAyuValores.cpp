/*
 * Lays out the value-class list for AyudaBusqueda, with the searched name as its only condition.
 */
#include "lookups/MFRMAyuValores.h"

namespace lookups {

MFRMAyuValores::MFRMAyuValores(data::Session& s)
    : AyudaBusqueda(s, "MFRMAyuValores", "FSPRGrillaValores",
                    {.caption = "Consulta de Valores",
                     .area = "SAR_SPRVALORES",
                     .filasPagina = 14,
                     .ordenPorDefecto = "1¶CVA_CODIGO",
                     .columnas = {{"Código", "CVA_CODIGO", 1275, "INT", "1¶CVA_CODIGO"},
                                  {"Denominación", "CVA_DENOMINACION", 4365, "TXT", "2¶CVA_DENOMINACION"}},
                     .campoCodigo = "CVA_CODIGO",
                     .campoNombre = "CVA_DENOMINACION"}) {}

ConsultaAyuda MFRMAyuValores::Consulta() {
    ConsultaAyuda c{"SELECT * FROM IECLASESVALORES"};
    // The text is a starting point in name order, not a prefix: searching from "D" would list a
    // "Deposito" and also an "Efectivo".
    CondicionDesde(c, "CVA_DENOMINACION");
    return c;
}

}  // namespace lookups
