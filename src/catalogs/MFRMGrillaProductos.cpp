#include "catalogs/MFRMGrillaProductos.h"

namespace catalogs {

MFRMGrillaProductos::MFRMGrillaProductos(data::Session& s)
    : GrillaCatalogo(s, "MFRMGrillaProductos", "FSPRProductos",
                     {.caption = "Tabla de Productos",
                      .area = "SAR_SPRPRODUCTOS",
                      .filasPagina = 13,
                      .ordenPorDefecto = "2¶PRO_DESCRIPCION²1¶PRO_CODIGO",
                      .columnas = {{"Código", "PRO_CODIGO", 1275, "INT", ""},
                                   {"Descripción", "PRO_DESCRIPCION", 4395, "TXT", ""}}}) {
    ListaVacia("No Hay Registros para Visualizar", ui::msg::Critical);
}

lookups::ConsultaAyuda MFRMGrillaProductos::Consulta() {
    lookups::ConsultaAyuda c{"SELECT PRO_CODIGO, PRO_DESCRIPCION FROM PRODUCTOS"};
    CondicionDesde(c, "PRO_DESCRIPCION");
    return c;
}

void MFRMGrillaProductos::LeerFilaElegida() {
    s_.GLO_ProductoElegido = Entero16("PRO_CODIGO");
    s_.GLO_DescripcionElegida = Texto("PRO_DESCRIPCION");
}

}  // namespace catalogs
