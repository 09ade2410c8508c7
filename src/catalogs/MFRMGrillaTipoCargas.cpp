#include "catalogs/MFRMGrillaTipoCargas.h"

namespace catalogs {

MFRMGrillaTipoCargas::MFRMGrillaTipoCargas(data::Session& s)
    : GrillaCatalogo(s, "MFRMGrillaTipoCargas", "FSPRTipoCargas",
                     {.caption = "Tabla de Tipo de Cargas",
                      .area = "SAR_SPRTIPOCARGAS",
                      .filasPagina = 13,
                      .columnas = {{"Código", "TCA_CODIGO", 1275, "INT", ""},
                                   {"Descripción", "TCA_DESCRIPCION", 4395, "TXT", ""}}}) {
    Edicion({.formulario = "MFRMNovedadesTipoCargas",
             .salirEnSeleccion = false,
             .soloCentral = true,
             .soloSupervisor = true});
    ListaVacia("No Hay Registros para Visualizar\rDebe actualizar esta Tabla", ui::msg::Exclamation);
    BusquedaTemporizada(500);
}

lookups::ConsultaAyuda MFRMGrillaTipoCargas::Consulta() {
    lookups::ConsultaAyuda c{"SELECT TCA_CODIGO, TCA_DESCRIPCION FROM TIPOCARGA"};
    CondicionDesde(c, "TCA_DESCRIPCION");
    return c;
}

// A lookup on an empty table: the only ways on are adding the first type or leaving.
void MFRMGrillaTipoCargas::ListaCargada(bool vacia) {
    if (!vacia || !EnModoSeleccion()) return;
    SCMDAgregar.setVisible(true);
    SCMDAgregar.setEnabled(true);
    SCMDSalir.setVisible(true);
    SCMDSalir.setEnabled(true);
    SCMDAgregar.setDefault(true);
    SCMDAgregar.setFocus();
}

void MFRMGrillaTipoCargas::LeerFilaElegida() {
    s_.GLO_DescripcionElegida = Texto("TCA_DESCRIPCION");
    s_.GLO_TipoCargaElegido = Entero16("TCA_CODIGO");
}

void MFRMGrillaTipoCargas::SalirSinElegir() {
    s_.GLO_TipoCargaElegido = 0;
    s_.GLO_DescripcionElegida.clear();
}

}  // namespace catalogs
