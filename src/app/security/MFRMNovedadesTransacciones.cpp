/*
 * Edits one permission key of SEG_TRANSACCIONES through hooks overridden from NovedadesCatalogo.
 * Preparation sets captions and locks, LeerRegistro and MostrarRegistro load the row named by the
 * session's chosen keys, and the Grabar methods send the boxes to stored procedures. The save
 * methods and the audit text take the four key fields from Clave, so they agree on which row is
 * meant. Modo has to be assigned through AsignarPropiedad before PrepararAlta runs, because that
 * is where mode "U" locks the key.
 */
#include "app/security/MFRMNovedadesTransacciones.h"

#include "platform/os/Text.h"

namespace permisos {

namespace {

// Turns box text into a 16-bit number: " 12 " gives 12, blank gives 0, and text such as "abc"
// gives 0 because the exception of std::stoi is caught here.
std::int16_t entero16(const std::string& texto) {
    const std::string t = os::Trim(texto);
    try {
        return static_cast<std::int16_t>(t.empty() ? 0 : std::stoi(t));
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

MFRMNovedadesTransacciones::MFRMNovedadesTransacciones(data::Session& s)
    : NovedadesCatalogo(s, "MFRMNovedadesTransacciones", catalogs::ProtocoloGrabacion::RDO) {
    setCaption("Actualización Transacciones");
    // Labels and boxes are paired by position with campos below, so a new field has to be added at
    // the same place in both arrays and counted in the loop.
    const std::pair<ui::Label*, const char*> etiquetas[] = {
        {&MLBLNombreSubsistema, "Nombre Subsistema:"},   {&MLBLNombreFormulario, "Nombre Formulario:"},
        {&MLBLNombreObjeto, "Nombre Opción:"},           {&MLBLIndexObjeto, "Index Objeto:"},
        {&MLBLDescripcionObjeto, "Descripción Opción:"}, {&MLBLNivelVisible, "Nivel Visible:"},
        {&MLBLNivelEnabled, "Nivel Habilitado:"},        {&MLBLNivelContraseña, "Nivel Contraseña:"}};
    ui::Control* campos[] = {&FTXTNombreSubsistema, &FTXTNombreFormulario,  &FTXTNombreObjeto,
                             &FPLIIndexObjeto,      &FTXTDescripcionObjeto, &FPLINivelVisible,
                             &FPLINivelEnabled,     &FPLINivelContraseña};
    // Rows count from 1 and tab positions from 0: the form name, i = 1, gets row 2 and tab index
    // 1.
    for (int i = 0; i < 8; ++i) {
        etiquetas[i].first->setCaption(etiquetas[i].second);
        etiquetas[i].first->setLayoutRow(i + 1);
        campos[i]->setLayoutRow(i + 1);
        campos[i]->setTabIndex(i);
    }
    for (ui::TextBox* t : {&FTXTNombreSubsistema, &FTXTNombreFormulario, &FTXTNombreObjeto})
        t->setMaxLength(100);
    FTXTDescripcionObjeto.setMaxLength(200);
    FTXTDescripcionObjeto.setWidthChars(50);
    // The module is the grid's.
    FTXTNombreSubsistema.setEnabled(false);
    FTXTNombreSubsistema.setTabStop(false);
    for (ui::IntegerBox* n : {&FPLIIndexObjeto, &FPLINivelVisible, &FPLINivelEnabled, &FPLINivelContraseña})
        n->setText("0");
    SCMDGrabar.setLayoutRow(1);
    SCMDSalir.setLayoutRow(1);
}

// Lets an opener set the mode and key boxes by name. An unknown name returns false and changes
// nothing; the description and the levels cannot be set this way.
bool MFRMNovedadesTransacciones::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    const std::string texto = valor.toText();
    if (nombre == "Modo")
        Modo = texto;
    else if (nombre == "FTXTNombreSubsistema")
        FTXTNombreSubsistema.setText(texto);
    else if (nombre == "FTXTNombreFormulario")
        FTXTNombreFormulario.setText(texto);
    else if (nombre == "FTXTNombreObjeto")
        FTXTNombreObjeto.setText(texto);
    else if (nombre == "FPLIIndexObjeto")
        FPLIIndexObjeto.setText(texto);
    else
        return false;
    return true;
}

void MFRMNovedadesTransacciones::PrepararAlta() {
    // Overwrites any module assigned earlier through AsignarPropiedad with the one chosen in the
    // session.
    FTXTNombreSubsistema.setText(s_.GLO_SubsistemaElegido);
    if (Modo == "U")
        for (ui::Edit* e :
             std::initializer_list<ui::Edit*>{&FTXTNombreFormulario, &FTXTNombreObjeto, &FPLIIndexObjeto})
            Bloquear(*e, true);
    SCMDGrabar.setCaption("&Actualizar");
}

// Searches by the session's chosen keys, not by the boxes, and keeps the row in registro_ for
// MostrarRegistro.
bool MFRMNovedadesTransacciones::LeerRegistro() {
    registro_ = conexion().query(
        "SELECT * FROM SEG_TRANSACCIONES WHERE TNS_NOMBRESUBSISTEMA = ? AND TNS_NOMBREFORMULARIO = ? AND "
        "TNS_NOMBREOBJETO = ? AND TNS_INDEXOBJETO = ?",
        {db::Value(s_.GLO_SubsistemaElegido), db::Value(s_.GLO_NombreFormularioElegido),
         db::Value(s_.GLO_NombreObjetoElegido), db::Value(s_.GLO_IndexObjetoElegido)});
    if (!registro_.eof()) return true;
    host().msgBox("No se Puede Leer el Registro Seleccionado", ui::msg::Critical, "Advertencia");
    return false;
}

bool MFRMNovedadesTransacciones::MostrarRegistro() {
    if (!LeerRegistro()) return false;
    auto texto = [&](const char* campo) {
        const db::Value v = registro_[campo];
        return v.toText();
    };
    FTXTNombreSubsistema.setText(texto("TNS_NOMBRESUBSISTEMA"));
    FTXTNombreFormulario.setText(texto("TNS_NOMBREFORMULARIO"));
    FTXTNombreObjeto.setText(texto("TNS_NOMBREOBJETO"));
    FPLIIndexObjeto.setText(texto("TNS_INDEXOBJETO"));
    FTXTDescripcionObjeto.setText(texto("TNS_DESCRIPCION"));
    // A null level is shown as 0.
    FPLINivelVisible.setText(std::to_string(registro_["TNS_NIVELVISIBLE"].toInt32Or(0)));
    FPLINivelEnabled.setText(std::to_string(registro_["TNS_NIVELENABLED"].toInt32Or(0)));
    FPLINivelContraseña.setText(std::to_string(registro_["TNS_NIVELCONTRASENIA"].toInt32Or(0)));
    return true;
}

void MFRMNovedadesTransacciones::PrepararModificacion() {
    NovedadesCatalogo::PrepararModificacion();
    // GrabarModificacion finds its row by the key boxes, so an edited key would address another
    // row. Only the description and the three levels stay open.
    for (ui::Edit* e :
         std::initializer_list<ui::Edit*>{&FTXTNombreFormulario, &FTXTNombreObjeto, &FPLIIndexObjeto})
        Bloquear(*e, true);
}

// The fields stay editable: the key deleted is the one they name when Grabar is pressed.
void MFRMNovedadesTransacciones::PrepararBaja() {
    SCMDGrabar.setCaption("&Borrar");
}

bool MFRMNovedadesTransacciones::ValidarFormulario() {
    // Checked in screen order, stopping at the first blank box, which receives the focus. Text
    // made only of spaces counts as blank.
    const std::pair<ui::TextBox*, const char*> reglas[] = {
        {&FTXTNombreFormulario, "Debe Informar un Nombre para el Formulario"},
        {&FTXTNombreObjeto, "Debe Informar un Nombre para el Objeto"},
        {&FTXTDescripcionObjeto, "Debe Informar una Descripción para la Objeto"}};
    for (const auto& [campo, mensaje] : reglas) {
        if (!os::Trim(campo->text()).empty()) continue;
        host().msgBox(mensaje, ui::msg::Exclamation, "Advertencia");
        campo->setFocus();
        return false;
    }
    return true;
}

db::Params MFRMNovedadesTransacciones::Clave() const {
    // Index -1 and index 0 give the same key, so both name the same row when adding, modifying or
    // deleting.
    const std::int16_t indice = entero16(FPLIIndexObjeto.text());
    return {db::Value(FTXTNombreSubsistema.text()), db::Value(FTXTNombreFormulario.text()),
            db::Value(FTXTNombreObjeto.text()),
            db::Value(static_cast<std::int16_t>(indice == -1 ? 0 : indice))};
}

db::Value MFRMNovedadesTransacciones::Nivel(const ui::Edit& campo) {
    return db::Value(entero16(campo.text()));
}

// Returns false so that a caller can show the message and report failure in one statement.
bool MFRMNovedadesTransacciones::Fallo(const char* mensaje) {
    host().msgBox(mensaje, ui::msg::Exclamation, "Advertencia");
    return false;
}

bool MFRMNovedadesTransacciones::GrabarAlta() {
    // Taken once, so the existence check and the insert work on the same key.
    const db::Params clave = Clave();
    try {
        if (s_.Graba_conexion
                ->scalar("SELECT COUNT(*) FROM SEG_TRANSACCIONES WHERE TNS_NOMBRESUBSISTEMA = ? AND "
                         "TNS_NOMBREFORMULARIO = ? AND TNS_NOMBREOBJETO = ? AND TNS_INDEXOBJETO = ?",
                         clave)
                .toInt32Or(0) > 0) {
            host().msgBox("La Transacción que se Intenta dar de Alta ya Existe", ui::msg::Critical,
                          "Advertencia");
            return false;
        }
    } catch (const std::exception&) {
        return Fallo("Hubo un Error al Intentar Grabar la Transacción");
    }
    // The procedure takes its arguments by position: the four key values, then eight more, twelve
    // in all. The order here has to follow the procedure's parameters.
    std::vector<db::Value> argumentos(clave.begin(), clave.end());
    for (const db::Value& v :
         {db::Value(FTXTDescripcionObjeto.text()), Nivel(FPLINivelVisible), Nivel(FPLINivelEnabled),
          Nivel(FPLINivelContraseña), db::Value(LOC_Identificacion), db::Value("A"),
          db::Value(s_.GLO_CodigoUEN), db::Value(std::int16_t{1})})
        argumentos.push_back(v);
    return LlamarRDO("GrabarAlta", "Alta_SEG_Transacciones", argumentos);
}

bool MFRMNovedadesTransacciones::GrabarModificacion() {
    // Eleven arguments: the same order as the add, but without LOC_Identificacion and with "M" in
    // place of "A".
    std::vector<db::Value> argumentos;
    for (const db::Value& v : Clave()) argumentos.push_back(v);
    for (const db::Value& v : {db::Value(FTXTDescripcionObjeto.text()), Nivel(FPLINivelVisible),
                               Nivel(FPLINivelEnabled), Nivel(FPLINivelContraseña), db::Value("M"),
                               db::Value(s_.GLO_CodigoUEN), db::Value(std::int16_t{1})})
        argumentos.push_back(v);
    return LlamarRDO("GrabarModificacion", "Modi_SEG_Transacciones", argumentos);
}

bool MFRMNovedadesTransacciones::GrabarBaja() {
    // A delete needs only the key and the two closing values, six arguments in all.
    std::vector<db::Value> argumentos;
    for (const db::Value& v : Clave()) argumentos.push_back(v);
    argumentos.emplace_back(s_.GLO_CodigoUEN);
    argumentos.emplace_back(std::int16_t{1});
    return LlamarRDO("GrabarBaja", "Baja_SEG_Transacciones", argumentos);
}

std::string MFRMNovedadesTransacciones::InformacionAuditoria() {
    // Joins the key with dashes, for example "VENTAS-Pedidos-Grabar-0"; a box holding -1 appears
    // as 0 because the text comes from Clave.
    const db::Params c = Clave();
    return c[0].toText() + "-" + c[1].toText() + "-" + c[2].toText() + "-" + c[3].toText();
}

}  // namespace permisos
