#include "catalogs/MFRMGrillaUnidades.h"

namespace catalogs {

MFRMGrillaUnidades::MFRMGrillaUnidades(data::Session& s)
    : GrillaCatalogo(s, "MFRMGrillaUnidades", "FSPRUnidades",
                     {.caption = "Tabla de Unidades",
                      .area = "SAR_SPRUNIDADES",
                      .filasPagina = 13,
                      .ordenPorDefecto = "2¶UNI_DESCRIPCION²1¶UNI_CODIGO",
                      .columnas = {{"Código", "UNI_CODIGO", 1275, "INT", ""},
                                   {"Descripción", "UNI_DESCRIPCION", 3600, "TXT", ""},
                                   {"Abr.", "UNI_ABREVIATURA", 900, "TXT", ""}}}) {
    ListaVacia("No Hay Registros para Visualizar", ui::msg::Critical);
}

lookups::ConsultaAyuda MFRMGrillaUnidades::Consulta() {
    lookups::ConsultaAyuda c{"SELECT UNI_CODIGO, UNI_DESCRIPCION, UNI_ABREVIATURA FROM UNIDADES"};
    CondicionDesde(c, "UNI_DESCRIPCION");
    return c;
}

void MFRMGrillaUnidades::LeerFilaElegida() {
    s_.GLO_UnidadElegida = Entero16("UNI_CODIGO");
    s_.GLO_DescripcionElegida = Texto("UNI_ABREVIATURA");
}

}  // namespace catalogs
