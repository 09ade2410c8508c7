#include "catalogs/MFRMGrillaActividades.h"

namespace catalogs {

MFRMGrillaActividades::MFRMGrillaActividades(data::Session& s)
    : GrillaCatalogo(s, "MFRMGrillaActividades", "FSPRActividades",
                     {.caption = "Tabla de Actividades",
                      .area = "SAR_SPRACTIVIDADES",
                      .filasPagina = 13,
                      .ordenPorDefecto = "1¶ACT_DESCRIPCION²2¶ACT_CODIGOACTIVIDAD",
                      .columnas = {{"Descripción", "ACT_DESCRIPCION", 4395, "TXT", ""},
                                   {"Código", "ACT_CODIGOACTIVIDAD", 1275, "INT", ""}}}) {}

lookups::ConsultaAyuda MFRMGrillaActividades::Consulta() {
    lookups::ConsultaAyuda c{"SELECT ACT_DESCRIPCION, ACT_CODIGOACTIVIDAD FROM ACTIVIDADES"};
    CondicionDesde(c, "ACT_DESCRIPCION");
    return c;
}

void MFRMGrillaActividades::LeerFilaElegida() {
    s_.GLO_ActividadElegida = Entero16("ACT_CODIGOACTIVIDAD");
    s_.GLO_DescripcionElegida = Texto("ACT_DESCRIPCION");
}

void MFRMGrillaActividades::SalirSinElegir() {
    s_.GLO_ActividadElegida = 0;
    s_.GLO_DescripcionElegida.clear();
}

}  // namespace catalogs
