#include "catalogs/MFRMGrillaRubros.h"

namespace catalogs {

MFRMGrillaRubros::MFRMGrillaRubros(data::Session& s)
    : GrillaCatalogo(s, "MFRMGrillaRubros", "FSPRRubros",
                     {.caption = "Maestro de Rubros",
                      .area = "SAR_SPRRUBROS",
                      .filasPagina = 13,
                      .ordenPorDefecto = "2¶RUB_DESCRIPCION²1¶RUB_CODIGO",
                      .columnas = {{"Código", "RUB_CODIGO", 1275, "TXT", ""},
                                   {"Descripción", "RUB_DESCRIPCION", 4395, "TXT", ""}}}) {}

lookups::ConsultaAyuda MFRMGrillaRubros::Consulta() {
    lookups::ConsultaAyuda c{"SELECT RUB_CODIGO, RUB_DESCRIPCION FROM RUBROARTICULO"};
    CondicionDesde(c, "RUB_DESCRIPCION");
    return c;
}

void MFRMGrillaRubros::LeerFilaElegida() {
    s_.GLO_RubroElegido = Texto("RUB_CODIGO");
    s_.GLO_DescripcionElegida = Texto("RUB_DESCRIPCION");
    s_.GLO_Respuesta = db::Value(true);
}

void MFRMGrillaRubros::SalirSinElegir() {
    s_.GLO_Respuesta = db::Value(false);
}

}  // namespace catalogs
