#include "catalogs/MFRMGrillaEnvases.h"

namespace catalogs {

MFRMGrillaEnvases::MFRMGrillaEnvases(data::Session& s)
    : GrillaCatalogo(s, "MFRMGrillaEnvases", "FSPREnvases",
                     {.caption = "Tabla de Envases",
                      .area = "SAR_SPRENVASES",
                      .filasPagina = 13,
                      .ordenPorDefecto = "2¶ENV_DESCRIPCION²1¶ENV_CODIGO",
                      .columnas = {{"Código", "ENV_CODIGO", 1275, "INT", ""},
                                   {"Descripción", "ENV_DESCRIPCION", 4395, "TXT", ""}}}) {
    ListaVacia("No Hay Registros para Visualizar", ui::msg::Critical);
}

lookups::ConsultaAyuda MFRMGrillaEnvases::Consulta() {
    lookups::ConsultaAyuda c{"SELECT ENV_CODIGO, ENV_DESCRIPCION FROM ENVASES"};
    CondicionDesde(c, "ENV_DESCRIPCION");
    return c;
}

void MFRMGrillaEnvases::LeerFilaElegida() {
    s_.GLO_EnvaseElegido = Entero16("ENV_CODIGO");
    s_.GLO_DescripcionElegida = Texto("ENV_DESCRIPCION");
}

}  // namespace catalogs
