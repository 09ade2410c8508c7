/*
 * Looks up a bank by name, with Consulta supplying the rows and LeerFilaElegida returning the
 * chosen name and code in the session globals.
 */
#include "catalogs/MFRMGrillaBanco.h"

namespace catalogs {

MFRMGrillaBanco::MFRMGrillaBanco(data::Session& s)
    : GrillaCatalogo(s, "MFRMGrillaBanco", "FSPRGrillaBanco",
                     {.caption = "Tabla de Bancos",
                      .area = "SAR_SPRBANCO",
                      .filasPagina = 13,
                      .ordenPorDefecto = "1¶BCO_DENOMINACION²2¶BCO_CODIGO",
                      .columnas = {{"Descripción", "BCO_DENOMINACION", 4395, "TXT", ""},
                                   {"Código", "BCO_CODIGO", 1275, "INT", ""}}}) {
    SCMDSeleccionar.setCaption("&Seleccionar");
    ListaVacia("No Hay Registros para Visualizar\rDebe Actualizar esta Tabla", ui::msg::Critical);
}

void MFRMGrillaBanco::Presets() {
    GrillaCatalogo::Presets();
    // Hidden after the base presets, so that nothing they do to the button prevails.
    SCMDSalir.setVisible(false);
}

lookups::ConsultaAyuda MFRMGrillaBanco::Consulta() {
    lookups::ConsultaAyuda c{"SELECT BCO_DENOMINACION, BCO_CODIGO FROM IEBANCOS"};
    CondicionDesde(c, "BCO_DENOMINACION");
    return c;
}

void MFRMGrillaBanco::LeerFilaElegida() {
    // These two globals are the whole answer; GLO_Respuesta is not written here.
    s_.GLO_DescripcionElegida = Texto("BCO_DENOMINACION");
    s_.GLO_BancoElegido = Entero("BCO_CODIGO");
}

}  // namespace catalogs
