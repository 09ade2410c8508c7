#include "catalogs/MFRMNovedadesActividades.h"

#include "platform/os/Text.h"

namespace catalogs {

MFRMNovedadesActividades::MFRMNovedadesActividades(data::Session& s)
    : NovedadesCatalogo(s, "MFRMNovedadesActividades", ProtocoloGrabacion::RDO) {
    setCaption("Actualización de Actividades");
    MLBLTipoActividad.setCaption("Tipo Actividad:");
    MLBLCodigoActividad.setCaption("Código Actividad:");
    MLBLDescripcionActividad.setCaption("Descrición:");
    FTXTDescripcionActividad.setMaxLength(60);
    FTXTDescripcionTipoActividad.setWidthChars(30);
    // The type is the grid's, the code the procedure's.
    for (ui::Edit* e : std::initializer_list<ui::Edit*>{
             &FPLICodigoTipoActividad, &FTXTDescripcionTipoActividad, &FPLICodigoActividad}) {
        e->setEnabled(false);
        e->setTabStop(false);
    }
    int fila = 1;
    MLBLTipoActividad.setLayoutRow(fila);
    FPLICodigoTipoActividad.setLayoutRow(fila);
    FTXTDescripcionTipoActividad.setLayoutRow(fila++);
    MLBLCodigoActividad.setLayoutRow(fila);
    FPLICodigoActividad.setLayoutRow(fila++);
    MLBLDescripcionActividad.setLayoutRow(fila);
    FTXTDescripcionActividad.setLayoutRow(fila);
    FTXTDescripcionActividad.setTabIndex(1);
    SCMDGrabar.setLayoutRow(1);
    SCMDSalir.setLayoutRow(1);
}

bool MFRMNovedadesActividades::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (nombre != "Segmentos") return false;
    if (valor.isNull() || !valor.toBool()) return true;
    setCaption("Actualización de Segmentos");
    MLBLCodigoActividad.setCaption("Código Segmento");
    return true;
}

db::Value MFRMNovedadesActividades::Tipo() const {
    const std::string t = os::Trim(FPLICodigoTipoActividad.text());
    return db::Value(static_cast<std::int16_t>(t.empty() ? 0 : std::stoi(t)));
}

void MFRMNovedadesActividades::MostrarTipo() {
    FPLICodigoTipoActividad.setText(std::to_string(s_.GLO_TipoActividadElegido));
    FTXTDescripcionTipoActividad.setText(s_.GLO_DescripcionTipoActividad);
}

void MFRMNovedadesActividades::PrepararAlta() {
    MostrarTipo();
    MLBLCodigoActividad.setVisible(false);
    FPLICodigoActividad.setVisible(false);
}

bool MFRMNovedadesActividades::LeerRegistro() {
    registro_ = conexion().query(
        "SELECT ACT_CODIGOACTIVIDAD, ACT_DESCRIPCION, ACT_TIPOACTIVIDAD, TAC_Descripcion FROM ACTIVIDADES "
        "LEFT JOIN TIPOACTIVIDADES ON TAC_CODIGO = ACT_TIPOACTIVIDAD WHERE ACT_CODIGOACTIVIDAD = ?",
        {db::Value(s_.GLO_ActividadElegida)});
    if (!registro_.eof()) return true;
    host().msgBox("No se Puede Leer el Registro Seleccionado", ui::msg::Critical, "Advertencia");
    return false;
}

bool MFRMNovedadesActividades::MostrarRegistro() {
    if (!LeerRegistro()) return false;
    MostrarTipo();
    FPLICodigoActividad.setText(registro_["ACT_CODIGOACTIVIDAD"].toText());
    FTXTDescripcionActividad.setText(registro_["ACT_DESCRIPCION"].toText());
    return true;
}

bool MFRMNovedadesActividades::ValidarFormulario() {
    if (os::Trim(FTXTDescripcionActividad.text()).empty()) {
        host().msgBox("Debe Informar una Descripción", ui::msg::Exclamation, "Advertencia");
        FTXTDescripcionActividad.setFocus();
        return false;
    }
    if (Tipo().toInt32() == 0) {
        host().msgBox("Debe Informar un Código", ui::msg::Exclamation, "Advertencia");
        return false;
    }
    return true;
}

bool MFRMNovedadesActividades::GrabarAlta() {
    return LlamarRDO("GrabarAlta", "Alta_Actividades",
                     {db::Value(std::int16_t{0}), db::Value(FTXTDescripcionActividad.text()), Tipo(),
                      db::Value("A"), db::Value(s_.GLO_CodigoUEN)});
}

bool MFRMNovedadesActividades::GrabarModificacion() {
    return LlamarRDO("GrabarModi", "Modi_Actividades",
                     {db::Value(s_.GLO_ActividadElegida), db::Value(FTXTDescripcionActividad.text()), Tipo(),
                      db::Value("M"), db::Value(s_.GLO_CodigoUEN)});
}

bool MFRMNovedadesActividades::GrabarBaja() {
    return LlamarRDO("BajaActividades", "BAJA_ACTIVIDADES",
                     {db::Value(s_.GLO_ActividadElegida), db::Value(s_.GLO_CodigoUEN)});
}

}  // namespace catalogs
