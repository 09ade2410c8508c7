/*
 * Configures the shared catalogue grid for the cereal table. The constructor gives the base class
 * its columns, edit form, sort orders and search delay; the overrides add the query, the meaning
 * of a chosen row and the button state of an empty lookup. The choice leaves through two session
 * fields.
 */
#include "catalogs/MFRMGrillaCereales.h"

namespace catalogs {

MFRMGrillaCereales::MFRMGrillaCereales(data::Session& s)
    : GrillaCatalogo(s, "MFRMGrillaCereales", "FSPRCereales",
                     {.caption = "Tabla de Cereales",
                      .area = "SAR_SPRCEREALES",
                      .filasPagina = 13,
                      .columnas = {{"Código", "CER_CODIGO", 1275, "INT", ""},
                                   {"Descripción", "CER_DESCRIPCION", 4395, "TXT", ""}}}) {
    Edicion({.formulario = "MFRMNovedadesCereales",
             .agregarEnSeleccion = true,
             .soloCentral = true,
             .soloSupervisor = true,
             .supervisorEn = "AB"});
    // Equal descriptions are ordered by code in the same direction, so the row order stays fixed
    // between readings.
    Ordenar({.columnas = {"CER_CODIGO {d}", "CER_DESCRIPCION {d}, CER_CODIGO {d}"},
             .columnaCodigo = 1,
             .campoCodigo = "CER_CODIGO",
             .columnaInicial = 2,
             .ascendenteInicial = false,
             .invierteAlCambiar = true});
    ListaVacia("No Hay Registros para Visualizar\rDebe Actualizar esta Tabla", ui::msg::Exclamation);
    BusquedaTemporizada(500);
}

lookups::ConsultaAyuda MFRMGrillaCereales::Consulta() {
    lookups::ConsultaAyuda c{"SELECT CER_CODIGO, CER_DESCRIPCION FROM CEREALES"};
    // The typed text is matched against the description here.
    CondicionBusqueda(c, "CER_DESCRIPCION");
    return c;
}

// An empty lookup leaves a way to add the first cereal.
void MFRMGrillaCereales::ListaCargada(bool vacia) {
    // Outside selection mode, or with rows in the list, the buttons stay as they are.
    if (!vacia || !EnModoSeleccion()) return;
    SCMDAgregar.setEnabled(true);
    SCMDSalir.setEnabled(true);
    SCMDAgregar.setDefault(true);
}

void MFRMGrillaCereales::LeerFilaElegida() {
    s_.GLO_DescripcionElegida = Texto("CER_DESCRIPCION");
    s_.GLO_CerealElegido = Entero16("CER_CODIGO");
}

void MFRMGrillaCereales::SalirSinElegir() {
    // Code 0 tells the caller that nothing was chosen.
    s_.GLO_CerealElegido = 0;
    s_.GLO_DescripcionElegida.clear();
}

}  // namespace catalogs
