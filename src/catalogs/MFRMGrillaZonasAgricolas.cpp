#include "catalogs/MFRMGrillaZonasAgricolas.h"

namespace catalogs {

MFRMGrillaZonasAgricolas::MFRMGrillaZonasAgricolas(data::Session& s)
    : GrillaCatalogo(s, "MFRMGrillaZonasAgricolas", "FSPRZa",
                     {.caption = "Tabla de Zonas",
                      .area = "SAR_SPRZA",
                      .filasPagina = 13,
                      .ordenPorDefecto = "2¶ZAG_DESCRIPCION²1¶ZAG_CODIGO",
                      .columnas = {{"Código", "ZAG_CODIGO", 1275, "INT", ""},
                                   {"Descripción", "ZAG_DESCRIPCION", 4395, "TXT", ""}}}) {
    Edicion({.formulario = "MFRMNovedadesZA",
             .agregarEnSeleccion = true,
             .soloCentral = true,
             .mensajeCentral = "Esta operación solo se puede efectuar en central"});
    ListaVacia("No Hay Registros para Visualizar\rDebe Actualizar esta Tabla", ui::msg::Exclamation);
}

void MFRMGrillaZonasAgricolas::Presets() {
    GrillaCatalogo::Presets();
    if (s_.GLO_Unidad != "C") SCMDModificar.setCaption("Consulta");
}

bool MFRMGrillaZonasAgricolas::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (nombre != "Caption") return GrillaCatalogo::AsignarPropiedad(nombre, valor);
    setCaption(valor.toText());
    return true;
}

lookups::ConsultaAyuda MFRMGrillaZonasAgricolas::Consulta() {
    lookups::ConsultaAyuda c{"SELECT ZAG_CODIGO, ZAG_DESCRIPCION FROM ZONASAGRICOLAS"};
    CondicionDesde(c, "ZAG_DESCRIPCION");
    return c;
}

void MFRMGrillaZonasAgricolas::LeerFilaElegida() {
    s_.GLO_ZonaElegida = Entero16("ZAG_CODIGO");
    s_.GLO_DescripcionElegida = Texto("ZAG_DESCRIPCION");
}

void MFRMGrillaZonasAgricolas::SalirSinElegir() {
    s_.GLO_ZonaElegida = 0;
    s_.GLO_DescripcionElegida.clear();
}

}  // namespace catalogs
