#include "catalogs/MFRMNovedadesPlantas.h"

#include "platform/os/Text.h"

namespace catalogs {

MFRMNovedadesPlantas::MFRMNovedadesPlantas(data::Session& s)
    : NovedadesCatalogo(s, "MFRMNovedadesPlantas", ProtocoloGrabacion::RDO) {
    setCaption("Actualización de Plantas");
    MLBLUEN.setCaption("UEN:");
    MLBLPlanta.setCaption("Planta:");
    MLBLDescripcion.setCaption("Descripción:");
    SFRMTipo.setCaption("&Tipo");
    MOPTFisica.setCaption("&Física");
    MOPTLogica.setCaption("&Lógica");
    MOPTTransitorio.setCaption("&Depósito Transitorio");
    SFRMEstado.setCaption("&Estado");
    MOPTHabilitado.setCaption("&Habilitado");
    MOPTInhabilitado.setCaption("&Inhabilitado");
    FTXTDescripcionPlanta.setMaxLength(60);
    FTXTDescripcionUEN.setWidthChars(30);
    MOPTFisica.setValue(true);
    MOPTHabilitado.setValue(true);
    for (ui::Edit* e : std::initializer_list<ui::Edit*>{&FPLIUENPlanta, &FTXTDescripcionUEN}) {
        e->setEnabled(false);
        e->setTabStop(false);
    }
    int fila = 1;
    MLBLUEN.setLayoutRow(fila);
    FPLIUENPlanta.setLayoutRow(fila);
    FTXTDescripcionUEN.setLayoutRow(fila++);
    MLBLPlanta.setLayoutRow(fila);
    FPLICodigoPlanta.setLayoutRow(fila++);
    MLBLDescripcion.setLayoutRow(fila);
    FTXTDescripcionPlanta.setLayoutRow(fila++);
    SFRMTipo.setLayoutRow(fila++);
    SFRMEstado.setLayoutRow(fila);
    int tab = 1;
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&FTXTDescripcionPlanta, &MOPTFisica, &MOPTLogica,
                                             &MOPTTransitorio, &MOPTHabilitado, &MOPTInhabilitado})
        c->setTabIndex(tab++);
    SCMDGrabar.setLayoutRow(1);
    SCMDSalir.setLayoutRow(1);
}

db::Value MFRMNovedadesPlantas::Uen() const {
    return db::Value(s_.GLO_UenElegida);
}

db::Value MFRMNovedadesPlantas::Codigo() const {
    return db::Value(s_.GLO_PlantaElegida);
}

std::string MFRMNovedadesPlantas::Tipo() const {
    return MOPTFisica.value() ? "F" : MOPTLogica.value() ? "L" : "T";
}

std::string MFRMNovedadesPlantas::Estado() const {
    return MOPTHabilitado.value() ? "H" : "I";
}

void MFRMNovedadesPlantas::PrepararAlta() {
    FPLIUENPlanta.setText(std::to_string(s_.GLO_UenElegida));
    FTXTDescripcionUEN.setText(s_.GLO_NombreUenElegida);
    // The code is the procedure's.
    MLBLPlanta.setVisible(false);
    FPLICodigoPlanta.setVisible(false);
}

bool MFRMNovedadesPlantas::LeerRegistro() {
    registro_ = conexion().query("SELECT * FROM PLANTAS WHERE PTA_CODIGOUEN = ? AND PTA_CODIGO = ?",
                                 {Uen(), Codigo()});
    if (!registro_.eof()) return true;
    host().msgBox("No se Puede Leer el Registro Seleccionado", ui::msg::Critical, "Advertencia");
    return false;
}

bool MFRMNovedadesPlantas::MostrarRegistro() {
    if (!LeerRegistro()) return false;
    FPLIUENPlanta.setText(std::to_string(s_.GLO_UenElegida));
    FTXTDescripcionUEN.setText(s_.GLO_NombreUenElegida);
    FPLICodigoPlanta.setText(registro_["PTA_CODIGO"].toText());
    FTXTDescripcionPlanta.setText(registro_["PTA_DESCRIPCION"].toText());
    const std::string tipo = registro_["PTA_TIPO"].toText();
    (tipo == "F" ? MOPTFisica : tipo == "L" ? MOPTLogica : MOPTTransitorio).setValue(true);
    const db::Value estado = registro_["PTA_ESTADO"];
    (!estado.isNull() && estado.toText() == "H" ? MOPTHabilitado : MOPTInhabilitado).setValue(true);
    return true;
}

void MFRMNovedadesPlantas::PrepararModificacion() {
    NovedadesCatalogo::PrepararModificacion();
    Bloquear(FPLICodigoPlanta, true);
    // The type of an existing plant does not change.
    SFRMTipo.setEnabled(false);
}

void MFRMNovedadesPlantas::PrepararBaja() {
    NovedadesCatalogo::PrepararBaja();
    Bloquear(FPLICodigoPlanta, true);
}

bool MFRMNovedadesPlantas::ValidarFormulario() {
    if (!os::Trim(FTXTDescripcionPlanta.text()).empty()) return true;
    host().msgBox("Debe Informar una Descripción para la Planta", ui::msg::Exclamation, "Advertencia");
    FTXTDescripcionPlanta.setFocus();
    return false;
}

bool MFRMNovedadesPlantas::GrabarAlta() {
    return LlamarRDO("GrabarAlta", "Alta_Plantas",
                     {Uen(), db::Value(std::int16_t{0}), db::Value(FTXTDescripcionPlanta.text()),
                      db::Value(Tipo()), db::Value(Estado()), db::Value("A"), db::Value(LOC_Identificacion),
                      db::Value(s_.GLO_CodigoUEN), db::Value(std::int16_t{1})});
}

bool MFRMNovedadesPlantas::GrabarModificacion() {
    return LlamarRDO(
        "GrabarModificacion", "Modi_Plantas",
        {Uen(), Codigo(), db::Value(FTXTDescripcionPlanta.text()), db::Value(Tipo()), db::Value(Estado()),
         db::Value("M"), db::Value(s_.GLO_CodigoUEN), db::Value(std::int16_t{1})});
}

bool MFRMNovedadesPlantas::GrabarBaja() {
    return LlamarRDO(
        "GrabarBaja", "Baja_Plantas",
        {Uen(), Codigo(), db::Value("B"), db::Value(s_.GLO_CodigoUEN), db::Value(std::int16_t{1})});
}

std::string MFRMNovedadesPlantas::InformacionAuditoria() {
    return FTXTDescripcionPlanta.text();
}

}  // namespace catalogs
