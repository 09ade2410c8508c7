/*
 * Gives the Ayuda base a two-column layout and a fixed query for the plant presentations.
 */
#include "lookups/MFRMAyuPresentacionesPlanta.h"

namespace lookups {

MFRMAyuPresentacionesPlanta::MFRMAyuPresentacionesPlanta(data::Session& s)
    : Ayuda(s, "MFRMAyuPresentacionesPlanta", "FSPRGrillaPresentaciones",
            {.caption = "Consulta de Presentaciones Planta",
             .area = "SAR_SPRPRESPLANTA",
             .filasPagina = 14,
             .ordenPorDefecto = "1¶PPL_CODIGO",
             .columnas = {{"Código", "PPL_CODIGO", 1275, "LNG", "1¶PPL_CODIGO"},
                          {"Nº Planta ONCCA", "PPL_CODIGOPLANTA", 1800, "LNG",
                           "2¶PPL_CODIGOPLANTA²1¶PPL_CODIGO"}},
             .campoCodigo = "PPL_CODIGO"}) {}

// The text alone makes the query: this class has no filter of its own, and it selects just the two
// columns that the grid shows.
ConsultaAyuda MFRMAyuPresentacionesPlanta::Consulta() {
    return {"SELECT PPL_CODIGO, PPL_CODIGOPLANTA FROM PRESENTACIONESPLANTA"};
}

}  // namespace lookups
