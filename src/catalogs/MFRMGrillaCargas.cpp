/*
 * Lists the loads of CARGAS, lets the user reorder them from a menu on the headers and returns the
 * chosen load, or zero, in the session globals. A right click stores the column and opens the
 * menu; the menu entry stores the direction and reloads, so both are set by the time the list is
 * read again.
 */
#include "catalogs/MFRMGrillaCargas.h"

namespace catalogs {

MFRMGrillaCargas::MFRMGrillaCargas(data::Session& s)
    : GrillaCatalogo(s, "MFRMGrillaCargas", "FSPRCargas",
                     {.caption = "Tabla de Cargas",
                      .area = "SAR_SPRCARGAS",
                      .filasPagina = 13,
                      .columnas = {{"Código", "CAR_CODIGO", 1275, "INT", ""},
                                   {"Descripción", "CAR_DESCRIPCION", 4395, "TXT", ""},
                                   {"Código DGI", "CAR_CODIGODGI", 1275, "INT", ""}}}) {
    Edicion({.formulario = "MFRMNovedadesCargas", .agregarEnSeleccion = true, .soloCentral = true});
    // The class name is needed because this class's own Ordenar(bool) hides the base method.
    // Description order adds the code to settle equal descriptions, and the third column has no
    // order of its own.
    GrillaCatalogo::Ordenar({.columnas = {"CAR_CODIGO {d}", "CAR_DESCRIPCION {d}, CAR_CODIGO {d}", ""},
                             .columnaCodigo = 1,
                             .campoCodigo = "CAR_CODIGO",
                             .columnaInicial = 2,
                             .ascendenteInicial = true,
                             .clicEncabezado = false});
    BusquedaTemporizada(500);
    MenuOrdenCargas.setVisible(false);
    OrdenAscendente.setCaption("&Ascendente");
    OrdenDescendente.setCaption("&Descendente");
    OrdenAscendente.onClick = [this] { Ordenar(true); };
    OrdenDescendente.onClick = [this] { Ordenar(false); };
    grilla.onRightClick = [this](int, int columna, int fila, int, int) {
        FSPRCargas_RightClick(columna, fila);
    };
}

lookups::ConsultaAyuda MFRMGrillaCargas::Consulta() {
    lookups::ConsultaAyuda c{"SELECT CAR_CODIGO, CAR_DESCRIPCION, CAR_CODIGODGI FROM CARGAS"};
    CondicionBusqueda(c, "CAR_DESCRIPCION");
    return c;
}

void MFRMGrillaCargas::FSPRCargas_RightClick(int columna, int fila) {
    // Only the code and description headers order the list.
    if (fila != 0 || columna < 1 || columna > 2) return;
    // Stored before the menu opens, because the menu handlers pass only a direction. Closing the
    // menu without a choice reloads nothing, but the new column stays set.
    LOC_ColumnaOrden = columna;
    popupMenu(MenuOrdenCargas);
}

void MFRMGrillaCargas::Ordenar(bool ascendente) {
    forms::ConManejoError(host(), false, [&] {
        // The direction has to change before the reload, which is what puts it to use.
        LOC_Ascendente = ascendente;
        RecargarLista();
        return true;
    });
}

void MFRMGrillaCargas::LeerFilaElegida() {
    s_.GLO_DescripcionElegida = Texto("CAR_DESCRIPCION");
    s_.GLO_CargaElegida = Entero16("CAR_CODIGO");
    s_.GLO_CerealElegido = Entero16("CAR_CODIGODGI");
}

void MFRMGrillaCargas::SalirSinElegir() {
    // There is no test of the mode here, so each call clears the load and its description.
    s_.GLO_CargaElegida = 0;
    s_.GLO_DescripcionElegida.clear();
}

}  // namespace catalogs
