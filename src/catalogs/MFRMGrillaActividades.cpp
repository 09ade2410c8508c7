/*
 * Lists the activities of one type and returns the chosen activity together with that type.
 * Presets reads the segment option, fills the type combo and only then lets the base go on,
 * because Consulta filters by the combo's current type. The same combo feeds the type globals,
 * through TomarTipo, both when a row is chosen and when the edit form is about to open.
 */
#include "catalogs/MFRMGrillaActividades.h"

#include "security/Permisos.h"

namespace catalogs {

MFRMGrillaActividades::MFRMGrillaActividades(data::Session& s)
    : GrillaCatalogo(s, "MFRMGrillaActividades", "FSPRActividades",
                     {.caption = "Tabla de Actividades",
                      .area = "SAR_SPRACTIVIDADES",
                      .filasPagina = 13,
                      .ordenPorDefecto = "1¶ACT_DESCRIPCION²2¶ACT_CODIGOACTIVIDAD",
                      .columnas = {{"Descripción", "ACT_DESCRIPCION", 4395, "TXT", ""},
                                   {"Código", "ACT_CODIGOACTIVIDAD", 1275, "INT", ""}}}) {
    Edicion({.formulario = "MFRMNovedadesActividades", .salirEnSeleccion = false});
    ListaVacia("No Hay Registros para Visualizar", ui::msg::Exclamation);
    MLBLTipoActividad.setCaption("Tipo Actividad:");
    MLBLTipoActividad.setLayoutRow(0);
    MDBCTipoActividad.setLayoutRow(0);
    MDBCTipoActividad.setTabIndex(0);
    MDBCTipoActividad.setWidthChars(40);
    MDBCTipoActividad.setStyle(ui::ComboBox::Style::DropDownList);
    MDBCTipoActividad.onGotFocus = [this] { MDBCTipoActividad_GotFocus(); };
}

void MFRMGrillaActividades::Presets() {
    // Taking substr(0, 1) of an empty text is valid and gives an empty text, which the next line
    // turns into "0".
    LOC_Segmentos = permisos::ObtenerParametroComportamiento(s_, s_.GLO_CodigoUEN, 75).substr(0, 1);
    if (LOC_Segmentos.empty()) LOC_Segmentos = "0";
    if (LOC_Segmentos == "1") SFRMFondo.setCaption("Tablas de Segmentos");
    if (!CargarTiposActividad()) {
        host().msgBox("No Existen los Tipos de Actividades", ui::msg::Exclamation, "Atención");
        // Runs the close button's own handler, so the grid leaves as after a click on Salir. The
        // return skips the base's presets, as there is no type to list by.
        SCMDCerrar.onClick();
        return;
    }
    GrillaCatalogo::Presets();
    // The search comes first, as in every catalogue lookup; the type is changed by a click.
    FTXTBuscar.setFocus();
}

bool MFRMGrillaActividades::CargarTiposActividad() {
    MDBCTipoActividad.clear();
    db::RecordSet rs = s_.conexion->query("SELECT TAC_CODIGO, TAC_Descripcion FROM TIPOACTIVIDADES");
    // The description is what the user sees; the code travels as item data and becomes the query's
    // filter. A null code becomes 0.
    for (; !rs.eof(); rs.moveNext())
        MDBCTipoActividad.addItem(rs["TAC_Descripcion"].toText(), rs["TAC_CODIGO"].toInt32Or(0));
    if (MDBCTipoActividad.listCount() == 0) return false;
    MDBCTipoActividad.setListIndex(0);
    return true;
}

// A single type is no choice: the focus goes on to the grid.
void MFRMGrillaActividades::MDBCTipoActividad_GotFocus() {
    if (MDBCTipoActividad.listCount() == 1) grilla.setFocus();
}

lookups::ConsultaAyuda MFRMGrillaActividades::Consulta() {
    lookups::ConsultaAyuda c{"SELECT ACT_DESCRIPCION, ACT_CODIGOACTIVIDAD FROM ACTIVIDADES"};
    CondicionDesde(c, "ACT_DESCRIPCION");
    // With nothing chosen the index is negative and has no item data, so the filter falls back to
    // type 0.
    const int i = MDBCTipoActividad.listIndex();
    c.Donde("ACT_TIPOACTIVIDAD = ?",
            {db::Value(static_cast<std::int32_t>(i >= 0 ? MDBCTipoActividad.itemData(i) : 0))});
    return c;
}

// The list's query does not select the type, so it comes from the combo; without a choice the type
// is 0.
void MFRMGrillaActividades::TomarTipo() {
    const int i = MDBCTipoActividad.listIndex();
    s_.GLO_TipoActividadElegido = i >= 0 ? static_cast<std::int16_t>(MDBCTipoActividad.itemData(i)) : 0;
    s_.GLO_DescripcionTipoActividad = MDBCTipoActividad.text();
}

void MFRMGrillaActividades::LeerFilaElegida() {
    TomarTipo();
    s_.GLO_ActividadElegida = Entero16("ACT_CODIGOACTIVIDAD");
    s_.GLO_DescripcionElegida = Texto("ACT_DESCRIPCION");
}

void MFRMGrillaActividades::SalirSinElegir() {
    s_.GLO_ActividadElegida = 0;
    s_.GLO_DescripcionElegida.clear();
    s_.GLO_TipoActividadElegido = 0;
    s_.GLO_DescripcionTipoActividad.clear();
}

bool MFRMGrillaActividades::EdicionPermitida(std::string_view modo) {
    // The type globals are set for every mode, before the test, so the edit form finds them. Only
    // adding ("A") is refused, when the type's description is empty.
    TomarTipo();
    if (modo != "A" || !s_.GLO_DescripcionTipoActividad.empty()) return true;
    host().msgBox("Debe Seleccionar un Tipo de Actividad", ui::msg::Exclamation, "Atención");
    return false;
}

std::vector<forms::PropiedadApertura> MFRMGrillaActividades::PropiedadesEdicion() {
    return {{"Segmentos", db::Value(LOC_Segmentos == "1")}};
}

// A lookup ends only by a choice, but an empty list can be added to or left.
void MFRMGrillaActividades::ListaCargada(bool vacia) {
    // In maintenance the buttons stay as they are. In a lookup both follow each load: shown for an
    // empty list, hidden again once there are rows.
    if (!EnModoSeleccion()) return;
    SCMDAgregar.setVisible(vacia);
    SCMDSalir.setVisible(vacia);
    if (vacia) SCMDAgregar.setFocus();
}

}  // namespace catalogs
