/*
 * Adds, changes or deletes one row of SEG_USUARIOSRESTRICCIONES, which includes or excludes a
 * user, or every user of a UEN, for an entity. The entity type code drives the window: it decides
 * which boxes show, which operations and answers are offered and which checks run. Form_Load fills
 * the types, the first Form_Activate loads the row or prepares an add, and the validate handlers
 * then narrow the answers. SCMDGrabar_Click validates, collects a Fila and saves it with its audit
 * row in one transaction. cargando_ mutes the type list during code-driven selection, and
 * grabando_ blocks re-entry and closing during a save.
 */
#include "app/security/MFRMNovedadesUsuariosRestricciones.h"

#include "business/ValidarControlesGeneral.h"
#include "data/Auditoria.h"
#include "data/FuncionesAPIs.h"
#include "data/Grabacion.h"
#include "data/Numeradores.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"

#include <set>

namespace permisos {
namespace {

constexpr const char* kAdvertencia = "Advertencia";
constexpr const char* kTodos = "TODOS";
constexpr ui::Color kSoloLectura = ui::rgb(219, 244, 228);
constexpr const char* kNotaUen0 =
    "IMPORTANTE: La UNICA opción para todos los usuarios de todas las uen, es EXCLUIR, ya que incluídos, "
    "estan "
    "por defecto";

// A whole number typed in an entity box; nullopt when it is not one or does not fit.
std::optional<long> numero(const std::string& t) {
    std::string r = os::Trim(t);
    // Nine characters at most keep std::stol within a 32-bit long: the largest value is 999999999.
    // A ten-character text is refused whatever its value.
    if (r.empty() || r.size() > 9) return std::nullopt;
    // Only a leading minus is accepted as a sign: "-12" gives -12, while "-", "+5" and "1.5" give
    // nullopt.
    std::size_t i = r[0] == '-' ? 1 : 0;
    if (i == r.size()) return std::nullopt;
    for (std::size_t k = i; k < r.size(); ++k)
        if (r[k] < '0' || r[k] > '9') return std::nullopt;
    return std::stol(r);
}

// Narrows to the range of the 16-bit codes, so 40000 gives nullopt instead of wrapping to a
// negative code.
std::optional<std::int16_t> numero16(const std::string& t) {
    std::optional<long> n = numero(t);
    if (!n || *n < -32768 || *n > 32767) return std::nullopt;
    return static_cast<std::int16_t>(*n);
}

}  // namespace

MFRMNovedadesUsuariosRestricciones::MFRMNovedadesUsuariosRestricciones(data::Session& s)
    : forms::Formulario(s.host, "MFRMNovedadesUsuariosRestricciones"), s_(s) {
    setCaption("Novedades de Restricciones/Habilitaciones para Usuarios");
    setBorderStyle(BorderStyle::FixedDialog);
    setStartPosition(StartPosition::CenterScreen);
    setKeyPreview(true);
    MLBLUenUsuario.setCaption("Uen:");
    MLBLUsuario.setCaption("Usuario:");
    FTXTDescripcionUenUsuario.setReadOnly(true);
    FTXTDescripcionUenUsuario.setTabStop(false);
    FTXTUsuario.setMaxLength(20);
    for (ui::TextBox* t : {&FTXTCampo1Entidad, &FTXTCampo2Entidad, &FTXTCampo3Entidad, &FTXTCampo4Entidad})
        t->setMaxLength(100);
    MLBLTipoEntidad.setCaption("Tipo de Entidad:");
    MLBLSubsistema.setCaption("Subsistema:");
    MLBLDescripcionEntidad.setCaption("Denominación:");
    FTXTDescripcionEntidad.setReadOnly(true);
    FTXTDescripcionEntidad.setTabStop(false);
    MLBLTipoEntidad7.setWordWrap(true);
    for (ui::ComboBox* c : {&MDBCUsuarios, &MCBXTipoEntidad, &MDBCNombreSubsistema})
        c->setStyle(ui::ComboBox::Style::DropDownList);
    SFRMOperacion.setCaption("Operación:");
    SOPTOperacionAlta.setCaption("Alta");
    SOPTOperacionBaja.setCaption("Baja");
    SOPTOperacionModificacion.setCaption("Modificación");
    SOPTOperacionConsulta.setCaption("Consulta");
    SOPTOperacionTodas.setCaption("Todas");
    SFRMHabilita.setCaption("Habilita:");
    SOPTHabilitaSi.setCaption("Sí");
    SOPTHabilitaNo.setCaption("No");
    // Shown at their own size beside the options.
    MPICVerde.setPicture("images/verde");
    MPICRojo.setPicture("images/rojo");
    MPICVerde.setStretch(false);
    MPICRojo.setStretch(false);
    SCMDGrabar.setCaption("&Actualizar");
    SCMDSalir.setCaption("&Salir");
    // Leaving through Salir must not run the validate handlers, or a box with a rejected value
    // would hold the user in the window.
    SCMDSalir.setCausesValidation(false);
    SCMDSalir.setCancel(true);
    putInRow({&MLBLUenUsuario, &FPLIUenUsuario, &FTXTDescripcionUenUsuario});
    putInRow({&MLBLUsuario, &FTXTUsuario, &MDBCUsuarios});
    putInRow({&MLBLTipoEntidad, &MCBXTipoEntidad});
    putInRow({&MLBLEntidad, &FTXTCampo1Entidad, &MLBLCampo2Entidad, &FTXTCampo2Entidad});
    putInRow({&MLBLCampo3Entidad, &FTXTCampo3Entidad, &MLBLCampo4Entidad, &FTXTCampo4Entidad});
    putInRow({&MLBLSubsistema, &MDBCNombreSubsistema});
    putInRow({&MLBLDescripcionEntidad, &FTXTDescripcionEntidad});
    putInRow({&SOPTOperacionAlta, &SOPTOperacionBaja, &SOPTOperacionModificacion, &SOPTOperacionConsulta,
              &SOPTOperacionTodas});
    putInRow({&SOPTHabilitaSi, &SOPTHabilitaNo, &MPICVerde, &MPICRojo});
    putInRow({&SCMDGrabar, &SCMDSalir});

    onLoad = [this] { Form_Load(); };
    onActivate = [this] { Form_Activate(); };
    onKeyPress = [this](int& k) { data::ConvertirEnterEnTab(*this, k); };
    // Refuses to unload the window while a save is running, since the save still uses its controls
    // and members.
    onQueryUnload = [this](bool& cancelar, UnloadMode) { cancelar = grabando_; };
    MCBXTipoEntidad.onClick = [this] {
        // Selecting an entry from code can raise the click as well; the flag keeps that from
        // applying the type before the window is ready for it.
        if (!cargando_) AplicarTipoEntidad();
    };
    FPLIUenUsuario.onValidate = [this](bool& c) { FPLIUenUsuario_Validate(c); };
    MDBCUsuarios.onValidate = [this](bool& c) { MDBCUsuarios_Validate(c); };
    FTXTCampo1Entidad.onValidate = [this](bool& c) { FTXTCampo1Entidad_Validate(c); };
    FTXTCampo2Entidad.onValidate = [this](bool& c) { FTXTCampo2Entidad_Validate(c); };
    SOPTHabilitaSi.onClick = [this] { MostrarPictures(); };
    SOPTHabilitaNo.onClick = [this] { MostrarPictures(); };
    // The picture shown reflects the current answer, so a double click on it switches to the
    // opposite one: red, shown for "No", selects "Sí", and green does the reverse.
    MPICRojo.onDblClick = [this] { SOPTHabilitaSi.setValue(true); };
    MPICVerde.onDblClick = [this] { SOPTHabilitaNo.setValue(true); };
    SCMDGrabar.onClick = [this] { SCMDGrabar_Click(); };
    SCMDSalir.onClick = [this] {
        if (!grabando_) Cerrar();
    };
}

std::string MFRMNovedadesUsuariosRestricciones::TipoEntidadElegido() const {
    // The list shows descriptions, and the code is found by position in codigosTipo_. The two have
    // to be filled in the same order. No selection, index -1, gives an empty code, which matches
    // none of the type tests.
    int i = MCBXTipoEntidad.listIndex();
    return i >= 0 && i < static_cast<int>(codigosTipo_.size()) ? codigosTipo_[static_cast<std::size_t>(i)]
                                                               : std::string();
}

void MFRMNovedadesUsuariosRestricciones::Form_Load() {
    // The frames stay hidden until Form_Activate has loaded everything, so a half-filled window is
    // not shown.
    for (ui::Frame* f : {&SFRMUsuario, &SFRMEntidad, &SFRMOperacion, &SFRMHabilita, &SFRMBotones})
        f->setVisible(false);
    // Has to be set before LlenarTiposEntidad, which preselects the entry whose code equals it.
    LOC_TipoEntidad = s_.GLO_RestriccionTipoEntidad;
    forms::ConManejoError(host(), false, [this] {
        LlenarTiposEntidad();
        return true;
    });
    if (LOC_TipoEntidad == "7") MLBLTipoEntidad7.setCaption("IMPORTANTE: ");
}

void MFRMNovedadesUsuariosRestricciones::LlenarTiposEntidad() {
    // Mutes the click handler while the list is emptied, filled and preselected.
    cargando_ = true;
    MCBXTipoEntidad.clear();
    codigosTipo_.clear();
    db::RecordSet rs = ConexionLectura(s_).query(
        "SELECT TEN_CODIGO, TEN_DESCRIPCION FROM SEG_TIPOENTIDAD ORDER BY TEN_CODIGO");
    for (; !rs.eof(); rs.moveNext()) {
        codigosTipo_.push_back(os::Trim(rs[0].toText()));
        // Each entry is added right after its code, which keeps the list index equal to the
        // position in codigosTipo_.
        MCBXTipoEntidad.addItem(os::Trim(rs[1].toText()), static_cast<long>(codigosTipo_.size() - 1));
    }
    // If no code matches the requested type, nothing is selected here; an add without a delivered
    // entity then picks the first entry in Form_Activate.
    for (std::size_t i = 0; i < codigosTipo_.size(); ++i)
        if (codigosTipo_[i] == LOC_TipoEntidad) MCBXTipoEntidad.setListIndex(static_cast<int>(i));
    cargando_ = false;
}

// The modules a module restriction can name: the running one and every module the company's
// security tables mention.
void MFRMNovedadesUsuariosRestricciones::LlenarSubsistemas(const std::string& elegido) {
    // The set removes duplicates among the three sources and the database rows, and gives the list
    // in sorted order.
    std::set<std::string> modulos;
    if (!os::Trim(s_.GLO_Subsistema).empty()) modulos.insert(os::Trim(s_.GLO_Subsistema));
    // Adding the requested module guarantees that the search below finds it, even when no table
    // mentions it.
    if (!elegido.empty()) modulos.insert(elegido);
    db::RecordSet rs = ConexionLectura(s_).query(
        "SELECT TNS_NOMBRESUBSISTEMA FROM SEG_TRANSACCIONES UNION SELECT USN_MODULO FROM SEG_USUARIOSNIVELES "
        "UNION SELECT SUC_CAMPO1ENTIDAD FROM SEG_USUARIOSRESTRICCIONES WHERE SUC_TIPOENTIDAD = '6'");
    for (; !rs.eof(); rs.moveNext())
        if (!os::Trim(rs[0].toText()).empty()) modulos.insert(os::Trim(rs[0].toText()));
    MDBCNombreSubsistema.clear();
    for (const std::string& m : modulos) MDBCNombreSubsistema.addItem(m);
    // Without a requested module the running one is preselected. The comparison is exact, which
    // works because list entries and requested names arrive trimmed.
    std::string buscado = elegido.empty() ? os::Trim(s_.GLO_Subsistema) : elegido;
    for (int i = 0; i < MDBCNombreSubsistema.listCount(); ++i)
        if (MDBCNombreSubsistema.list(i) == buscado) MDBCNombreSubsistema.setListIndex(i);
}

void MFRMNovedadesUsuariosRestricciones::LlenarUsuarios(const std::string& elegido) {
    MDBCUsuarios.clear();
    // The entry for every user is always first, at index 0, and is the default in each branch
    // below.
    MDBCUsuarios.addItem(kTodos);
    // Reads the UEN box, so a caller has to write that box before calling. Text that is not a
    // 16-bit number counts as 0.
    std::int16_t uen = numero16(FPLIUenUsuario.text()).value_or(0);
    if (os::Trim(FPLIUenUsuario.text()).empty()) {
        // No UEN given yet: the list waits for it.
        MDBCUsuarios.setListIndex(0);
        MDBCUsuarios.setEnabled(modo_ == "A");
        return;
    }
    if (uen == 0) {
        MDBCUsuarios.setListIndex(0);
        // UEN 0 stands for every UEN, where no single user can be picked: the list holds only its
        // first entry and is locked, with the note explaining the one answer allowed.
        MDBCUsuarios.setEnabled(false);
        MLBLTipoEntidad7.setCaption(kNotaUen0);
        return;
    }
    // The user is part of the row's key, so it can be chosen only while adding.
    MDBCUsuarios.setEnabled(modo_ == "A");
    db::RecordSet rs = ConexionLectura(s_).query(
        "SELECT USU_USUARIO FROM SEG_USUARIOS WHERE USU_UENUSUARIO = ? AND USU_ESMODULO = 0 ORDER BY "
        "USU_UENUSUARIO, USU_USUARIO",
        {db::Value(uen)});
    for (; !rs.eof(); rs.moveNext()) MDBCUsuarios.addItem(os::Trim(rs[0].toText()));
    MDBCUsuarios.setListIndex(0);
    // Starts after the entry for every user. An empty or unlisted name therefore leaves index 0
    // selected.
    for (int i = 1; i < MDBCUsuarios.listCount(); ++i)
        if (MDBCUsuarios.list(i) == elegido) MDBCUsuarios.setListIndex(i);
}

void MFRMNovedadesUsuariosRestricciones::Form_Activate() {
    // The loading below belongs to the first activation only; repeating it when the window regains
    // focus would discard what was typed.
    if (!PrimeraActivacion) return;
    PrimeraActivacion = false;
    // Cerrar writes the saved mode back to the session, so later changes to GLO_Modo while the
    // window is open do not outlive it.
    modo_ = modoAnterior_ = s_.GLO_Modo;
    bool ok = forms::ConManejoError(host(), false, [this] {
        // An opener can fill the entity boxes before showing the window. A filled first box marks
        // such a delivered entity, which is then kept and locked.
        const bool entregada = !os::Trim(FTXTCampo1Entidad.text()).empty();
        if (modo_ == "A") {
            if (!entregada) {
                cargando_ = true;
                if (MCBXTipoEntidad.listCount() > 0) MCBXTipoEntidad.setListIndex(0);
                cargando_ = false;
            }
            // Called directly because the click handler was muted, and before the defaults below,
            // since it selects an operation and an answer of its own.
            AplicarTipoEntidad();
            if (!entregada) {
                SOPTOperacionTodas.setValue(true);
                SOPTHabilitaSi.setValue(true);
            } else {
                MCBXTipoEntidad.setEnabled(false);
                for (ui::TextBox* t :
                     {&FTXTCampo1Entidad, &FTXTCampo2Entidad, &FTXTCampo3Entidad, &FTXTCampo4Entidad})
                    t->setReadOnly(true);
            }
            if (TipoEntidadElegido() == "7") LlenarUsuarios("");
            SCMDGrabar.setCaption("&Actualizar");
            return true;
        }
        // For a change or a delete the row is read first. If it is missing, the false result leads
        // to closing without the frames having been shown.
        std::optional<Fila> fila = LeerRegistro();
        if (!fila) return false;
        cargando_ = true;
        for (std::size_t i = 0; i < codigosTipo_.size(); ++i)
            if (codigosTipo_[i] == fila->tipo) MCBXTipoEntidad.setListIndex(static_cast<int>(i));
        cargando_ = false;
        // Has to come before MostrarRegistro: it resets labels, operation and answer to the type's
        // defaults, which the stored values then replace. The boxes are not cleared here because
        // the mode is not "A".
        AplicarTipoEntidad();
        if (!MostrarRegistro(*fila)) return false;
        // The user and entity fields identify the row, so they are locked; a change may touch only
        // the operation and the answer.
        FPLIUenUsuario.setReadOnly(true);
        FPLIUenUsuario.setBackColor(kSoloLectura);
        FTXTUsuario.setReadOnly(true);
        FTXTUsuario.setBackColor(kSoloLectura);
        MDBCUsuarios.setEnabled(false);
        MDBCUsuarios.setBackColor(kSoloLectura);
        MCBXTipoEntidad.setEnabled(false);
        for (ui::TextBox* t :
             {&FTXTCampo1Entidad, &FTXTCampo2Entidad, &FTXTCampo3Entidad, &FTXTCampo4Entidad})
            t->setReadOnly(true);
        MDBCNombreSubsistema.setEnabled(false);
        // A delete shows the stored operation and answer but does not let them be altered.
        if (modo_ == "B") {
            SFRMOperacion.setEnabled(false);
            SFRMHabilita.setEnabled(false);
        }
        SCMDGrabar.setCaption(modo_ == "M" ? "&Aceptar" : "&Borrar");
        return true;
    });
    if (!ok) {
        Cerrar();
        return;
    }
    for (ui::Frame* f : {&SFRMUsuario, &SFRMEntidad, &SFRMBotones}) f->setVisible(true);
    SFRMHabilita.setVisible(true);
    const std::string tipo = TipoEntidadElegido();
    // Types "6" and "7" apply to all operations at once, so there is nothing to choose.
    SFRMOperacion.setVisible(tipo != "6" && tipo != "7");
    refresh();
    if (modo_ == "A")
        (MCBXTipoEntidad.isEffectivelyEnabled() ? static_cast<ui::Control&>(MCBXTipoEntidad) : FPLIUenUsuario)
            .setFocus();
    else
        SCMDGrabar.setFocus();
}

// Which boxes, operations and answers the entity type takes.
void MFRMNovedadesUsuariosRestricciones::AplicarTipoEntidad() {
    const std::string tipo = TipoEntidadElegido();
    ui::TextBox* campos[] = {&FTXTCampo1Entidad, &FTXTCampo2Entidad, &FTXTCampo3Entidad, &FTXTCampo4Entidad};
    ui::Label* etiquetas[] = {&MLBLEntidad, &MLBLCampo2Entidad, &MLBLCampo3Entidad, &MLBLCampo4Entidad};
    // Choosing another type while adding drops the old entity values, which would mean something
    // else under the new type. Type "7" with a filled first box is spared, so a delivered
    // transaction key survives.
    if (modo_ == "A" && (tipo != "7" || os::Trim(FTXTCampo1Entidad.text()).empty())) {
        for (ui::TextBox* t : campos) t->setText("");
        FTXTDescripcionEntidad.setText("");
    }
    // The boxes used are the first ones in order: with 3, boxes one to three are shown and the
    // fourth is hidden. Types "6", "9" and "0" keep 0 and show none.
    int visibles = 0;
    std::string prompt;
    if (tipo == "1")
        visibles = 2, prompt = "Cuenta: ";
    else if (tipo == "2")
        visibles = 2, prompt = "Planta: ";
    else if (tipo == "3")
        visibles = 1, prompt = "Depósito: ";
    else if (tipo == "4")
        visibles = 3, prompt = "Artículo: ";
    else if (tipo == "5")
        visibles = 4, prompt = "Comprob.: ";
    else if (tipo == "7")
        visibles = 4, prompt = "Subsistema: ";
    else if (tipo == "8")
        visibles = 2, prompt = "Cuenta Segura: ";
    for (int i = 0; i < 4; ++i) {
        campos[i]->setVisible(i < visibles);
        etiquetas[i]->setVisible(i < visibles);
        // Clears captions left by a previously chosen type; only type "7" names its further boxes,
        // just below.
        if (i > 0) etiquetas[i]->setCaption("");
    }
    MLBLEntidad.setCaption(prompt);
    if (tipo == "7") {
        MLBLCampo2Entidad.setCaption("Formulario: ");
        MLBLCampo3Entidad.setCaption("Objeto: ");
        MLBLCampo4Entidad.setCaption("Index: ");
    }
    const bool modulo = tipo == "6";
    MLBLSubsistema.setVisible(modulo);
    MDBCNombreSubsistema.setVisible(modulo);
    // Type "6" takes its module from a list instead of a box; ValidarDatos later copies the choice
    // into the first entity box.
    if (modulo) LlenarSubsistemas(os::Trim(FTXTCampo1Entidad.text()));
    const bool lista = tipo == "7";
    // Type "7" picks the user from a list that includes the entry for everybody; the other types
    // use a typed name.
    FTXTUsuario.setVisible(!lista);
    MDBCUsuarios.setVisible(lista);
    MLBLTipoEntidad7.setVisible(lista);
    SFRMOperacion.setEnabled(true);
    if (tipo == "1" || tipo == "2" || tipo == "3" || tipo == "4" || tipo == "5") {
        // The button frame becomes visible only in Form_Activate, so it tells whether the window
        // has been revealed. Until then the operation frame stays hidden too.
        SFRMOperacion.setVisible(SFRMBotones.visible());
        SOPTOperacionAlta.setValue(true);
        // Types "1" to "4" offer both answers, while type "5" can only exclude.
        OfrecerHabilita(tipo != "5", true);
        if (tipo == "5") SOPTHabilitaNo.setValue(true);
    } else if (modulo || lista) {
        SOPTOperacionTodas.setValue(true);
        SFRMOperacion.setVisible(false);
        OfrecerHabilita(false, true);
    } else {
        // The remaining types, such as "8", "9" and "0", are fixed to the query operation and can
        // only include.
        SOPTOperacionConsulta.setValue(true);
        SFRMOperacion.setEnabled(false);
        OfrecerHabilita(true, false);
    }
    // A UEN of 0 that has been typed overrides the type's answers and leaves only "No". A box that
    // is still blank does not count as 0 here, so a new add keeps the type's own choices.
    if (numero16(FPLIUenUsuario.text()).value_or(0) == 0 && !FPLIUenUsuario.text().empty())
        OfrecerHabilita(false, true);
}

// Hiding an answer also selects the other one, so the hidden answer cannot stay chosen and be
// saved. With both offered the current choice is kept. At least one argument has to be true.
void MFRMNovedadesUsuariosRestricciones::OfrecerHabilita(bool si, bool no) {
    SOPTHabilitaSi.setVisible(si);
    SOPTHabilitaNo.setVisible(no);
    if (!si) SOPTHabilitaNo.setValue(true);
    if (!no) SOPTHabilitaSi.setValue(true);
    MostrarPictures();
}

void MFRMNovedadesUsuariosRestricciones::ForzarHabilita(bool si, const std::string& nota) {
    // Exactly one answer is left, already selected, and the note tells the user why.
    OfrecerHabilita(si, !si);
    MLBLTipoEntidad7.setCaption(nota);
}

void MFRMNovedadesUsuariosRestricciones::MostrarPictures() {
    // Shows the picture of the selected answer only. It has to run after any change to the
    // options, which is why OfrecerHabilita and MostrarRegistro finish with it.
    MPICVerde.setVisible(SOPTHabilitaSi.value());
    MPICRojo.setVisible(SOPTHabilitaNo.value());
}

std::optional<MFRMNovedadesUsuariosRestricciones::Fila> MFRMNovedadesUsuariosRestricciones::LeerRegistro() {
    // The column order matters: the row is read below by position, with the four entity fields at
    // 3 to 6, the operation at 7 and the answer at 8.
    std::string sql =
        "SELECT SUC_UENUSUARIO, SUC_USUARIO, SUC_TIPOENTIDAD, SUC_CAMPO1ENTIDAD, SUC_CAMPO2ENTIDAD, "
        "SUC_CAMPO3ENTIDAD, SUC_CAMPO4ENTIDAD, SUC_OPERACION, SUC_INCLUYEEXCLUYE FROM "
        "SEG_USUARIOSRESTRICCIONES "
        "WHERE SUC_UENUSUARIO = ? AND SUC_USUARIO = ? AND SUC_TIPOENTIDAD = ? AND SUC_CAMPO1ENTIDAD = ? AND "
        "SUC_CAMPO2ENTIDAD = ? AND SUC_CAMPO3ENTIDAD = ? AND SUC_CAMPO4ENTIDAD = ?";
    db::Params p{db::Value(s_.GLO_RestriccionUen),         db::Value(s_.GLO_RestriccionUsuario),
                 db::Value(s_.GLO_RestriccionTipoEntidad), db::Value(s_.GLO_RestriccionCampo1),
                 db::Value(s_.GLO_RestriccionCampo2),      db::Value(s_.GLO_RestriccionCampo3),
                 db::Value(s_.GLO_RestriccionCampo4)};
    // For type "7" the operation is left out of the search, so the row is found by user and entity
    // alone whatever operation it stores. For the other types the same entity can have one row per
    // operation.
    if (s_.GLO_RestriccionTipoEntidad != "7") {
        sql += " AND SUC_OPERACION = ?";
        p.emplace_back(s_.GLO_RestriccionOperacion);
    }
    db::RecordSet rs = ConexionLectura(s_).query(sql, p);
    if (rs.eof()) {
        host().msgBox("No se Puede Leer el Registro Seleccionado", ui::msg::Critical, kAdvertencia);
        return std::nullopt;
    }
    Fila f;
    // A null UEN is treated as 0, the value that stands for every UEN.
    f.uen = rs[0].isNull() ? std::int16_t{0} : rs[0].toInt16();
    f.usuario = os::Trim(rs[1].toText());
    f.tipo = os::Trim(rs[2].toText());
    for (int i = 0; i < 4; ++i) f.campos[i] = os::Trim(rs[3 + i].toText());
    f.operacion = os::Trim(rs[7].toText());
    f.incluyeExcluye = os::Trim(rs[8].toText());
    return f;
}

bool MFRMNovedadesUsuariosRestricciones::MostrarRegistro(const Fila& f) {
    FPLIUenUsuario.setText(std::to_string(f.uen));
    FTXTUsuario.setText(f.usuario);
    FTXTCampo1Entidad.setText(f.campos[0]);
    FTXTCampo2Entidad.setText(f.campos[1]);
    FTXTCampo3Entidad.setText(f.campos[2]);
    FTXTCampo4Entidad.setText(f.campos[3]);
    db::RecordSet uen;
    // UEN 0 has no record of its own to look up, so its description is the fixed text for all.
    if (f.uen == 0)
        FTXTDescripcionUenUsuario.setText(kTodos);
    else if (ValidarUen(s_, f.uen, "L", uen))
        FTXTDescripcionUenUsuario.setText(os::Trim(uen["UEN_NOMBRE"].toText()));
    // Runs after the UEN box is written, because the list is built from that box.
    LlenarUsuarios(f.usuario);
    if (f.tipo == "6") LlenarSubsistemas(f.campos[0]);
    // Used when the stored entity cannot be read back: it clears the entity, tells the user and
    // returns false, which makes Form_Activate close the window.
    auto fallida = [this] {
        FTXTCampo1Entidad.setText("");
        FTXTCampo2Entidad.setText("");
        FTXTDescripcionEntidad.setText("");
        host().msgBox("No se Puede Leer el Registro Seleccionado", ui::msg::Critical, kAdvertencia);
        return false;
    };
    // Types "1" and "8" hold a UEN and an account number. An empty or zero account means all
    // accounts of the UEN, so "3" with an empty second field is described without looking up an
    // account.
    if (f.tipo == "1" || f.tipo == "8") {
        std::optional<std::int16_t> u = numero16(f.campos[0]);
        std::optional<long> c = numero(f.campos[1]);
        if (f.campos[1].empty() || (c && *c == 0)) {
            FTXTDescripcionEntidad.setText("Todas las Cuentas de la Uen: " + f.campos[0]);
        } else {
            db::RecordSet rs;
            // The two conversions are tested first, so the account is looked up only with valid
            // numbers. A value accepted by numero has at most nine digits and fits the 32-bit
            // parameter.
            if (!u || !c || !business::ValidarCuenta(s_, *u, static_cast<std::int32_t>(*c), "L", "", rs))
                return fallida();
            FTXTCampo1Entidad.setText(os::Trim(rs["MAE_CODIGOUEN"].toText()));
            FTXTCampo2Entidad.setText(os::Trim(rs["MAE_CODIGO"].toText()));
            FTXTDescripcionEntidad.setText(os::Trim(rs["MAE_RAZONSOCIAL"].toText()));
        }
    } else if (f.tipo == "2") {
        // Type "2" follows the same pattern with a UEN and a plant; the plant code must fit 16
        // bits.
        std::optional<std::int16_t> u = numero16(f.campos[0]);
        std::optional<std::int16_t> p = numero16(f.campos[1]);
        if (f.campos[1].empty() || (p && *p == 0)) {
            FTXTDescripcionEntidad.setText("Todas las Plantas de la Uen: " + f.campos[0]);
        } else {
            db::RecordSet rs;
            if (!u || !p || !ValidarPlanta(s_, *u, *p, "L", rs)) return fallida();
            FTXTCampo1Entidad.setText(os::Trim(rs["PTA_CODIGOUEN"].toText()));
            FTXTCampo2Entidad.setText(os::Trim(rs["PTA_CODIGO"].toText()));
            FTXTDescripcionEntidad.setText(os::Trim(rs["PTA_DESCRIPCION"].toText()));
        }
    }
    // A stored operation other than A, B, M or C falls to the option for all of them.
    const std::string& op = f.operacion;
    (op == "A"   ? SOPTOperacionAlta
     : op == "B" ? SOPTOperacionBaja
     : op == "M" ? SOPTOperacionModificacion
     : op == "C" ? SOPTOperacionConsulta
                 : SOPTOperacionTodas)
        .setValue(true);
    ui::OptionButton& habilita = f.incluyeExcluye == "I" ? SOPTHabilitaSi : SOPTHabilitaNo;
    // AplicarTipoEntidad may have hidden the stored answer. A type "7" row with "I", for example,
    // arrives with only "No" on offer, so "Sí" has to be shown again before it is selected.
    habilita.setVisible(true);
    habilita.setValue(true);
    MostrarPictures();
    return true;
}

void MFRMNovedadesUsuariosRestricciones::FPLIUenUsuario_Validate(bool& cancelar) {
    // A locked UEN belongs to a loaded row and is not checked again.
    if (FPLIUenUsuario.readOnly()) return;
    forms::ConManejoError(host(), false, [&] {
        // Blank or unreadable text becomes 0, which is written back as the choice of every UEN.
        std::int16_t uen = numero16(FPLIUenUsuario.text()).value_or(0);
        if (uen == 0) {
            FPLIUenUsuario.setText("0");
            FTXTDescripcionUenUsuario.setText(kTodos);
        } else {
            db::RecordSet rs;
            if (ValidarUen(s_, uen, "V", rs)) {
                FPLIUenUsuario.setText(os::Trim(rs["UEN_CODIGO"].toText()));
                FTXTDescripcionUenUsuario.setText(os::Trim(rs["UEN_NOMBRE"].toText()));
            } else {
                // Writes 0 into the box but keeps the focus there, since the rejected number must
                // not silently become a restriction for every UEN.
                FPLIUenUsuario.setText("0");
                FTXTDescripcionUenUsuario.setText("");
                cancelar = true;
            }
        }
        // The answers the entity type offers, narrowed to "No" for every UEN.
        const std::string tipo = TipoEntidadElegido();
        // After a failed lookup the box holds 0 while uen still holds the rejected number, so the
        // cancel flag has to be tested as well.
        if (uen == 0 || cancelar)
            OfrecerHabilita(false, true);
        else if (tipo == "1" || tipo == "2" || tipo == "3" || tipo == "4")
            OfrecerHabilita(true, true);
        else if (tipo == "8" || tipo == "9" || tipo == "0")
            OfrecerHabilita(true, false);
        // The users listed belong to the UEN, so a changed UEN needs a new list, with everybody
        // selected again.
        if (tipo == "7") LlenarUsuarios("");
        return true;
    });
}

// A transaction: what the rows for every user of every UEN (X) and of the UEN (Y) leave open.
void MFRMNovedadesUsuariosRestricciones::MDBCUsuarios_Validate(bool& cancelar) {
    // A locked list, as with UEN 0 or a loaded row, leaves nothing to decide.
    if (TipoEntidadElegido() != "7" || !MDBCUsuarios.isEffectivelyEnabled()) return;
    forms::ConManejoError(host(), false, [&] {
        std::int16_t uen = numero16(FPLIUenUsuario.text()).value_or(0);
        // Returns the stored answer, "I" or "E", of the row with an empty user, which stands for
        // every user of UEN u; an empty text means there is no such row.
        auto fila = [&](std::int16_t u) {
            db::RecordSet rs = ConexionLectura(s_).query(
                "SELECT SUC_INCLUYEEXCLUYE FROM SEG_USUARIOSRESTRICCIONES WHERE SUC_UENUSUARIO = ? AND "
                "SUC_USUARIO = '' AND SUC_TIPOENTIDAD = '7' AND SUC_CAMPO1ENTIDAD = ? AND SUC_CAMPO2ENTIDAD "
                "= ? AND "
                "SUC_CAMPO3ENTIDAD = ? AND SUC_CAMPO4ENTIDAD = ?",
                {db::Value(u), db::Value(os::Trim(FTXTCampo1Entidad.text())),
                 db::Value(os::Trim(FTXTCampo2Entidad.text())), db::Value(os::Trim(FTXTCampo3Entidad.text())),
                 db::Value(os::Trim(FTXTCampo4Entidad.text()))});
            return rs.eof() ? std::string() : os::Trim(rs[0].toText());
        };
        const std::string x = fila(0), y = fila(uen);
        if (os::upperCase(MDBCUsuarios.text()) == kTodos) {
            // A row for all users of this UEN already exists, so adding another is refused and the
            // focus stays on the list.
            if (!y.empty()) {
                host().msgBox(std::string("Existe una restricción '") + (y == "E" ? "Excluye" : "Incluye") +
                                  "' para esta opción, para todos los usuarios de la uen selecionada ",
                              ui::msg::Exclamation, "Atención");
                cancelar = true;
            } else if (!x.empty()) {
                ForzarHabilita(true,
                               "IMPORTANTE: Como existe EXCLUYE para todos los usuarios de todas las uen, "
                               "entonces la única posibilidad es INCLUYE para todos los usuarios de la uen "
                               "seleccionada");
            } else {
                ForzarHabilita(false,
                               "IMPORTANTE: Como NO existe una restricción para todos los usuarios de todas "
                               "las uen, entonces la única posibilidad es EXCLUYE para todos los usuarios de "
                               "la uen seleccionada\"");
            }
        } else if (y == "E") {
            ForzarHabilita(true,
                           "IMPORTANTE: Como existe EXCLUYE para todos los usuarios de la uen seleccionada, "
                           "entonces la única posibilidad es INCLUYE para el usuario seleccionado");
        } else if (y == "I") {
            ForzarHabilita(false,
                           "IMPORTANTE: Como existe INCLUYE para todos los usuarios de la uen seleccionada, "
                           "entonces la única posibilidad es EXCLUYE para el usuario seleccionado");
        } else if (x.empty()) {
            ForzarHabilita(false,
                           "IMPORTANTE: Como NO existe una restricción, ni para todos los usuarios de todas "
                           "las uen, ni para todos los usuarios de una uen particular, entonces la única "
                           "posibilidad es EXCLUYE para el usuario seleccionado");
        } else if (x == "E") {
            ForzarHabilita(true,
                           "IMPORTANTE: Como NO existe una restricción para todos los usuarios de la uen "
                           "seleccionada, pero existe EXCLUYE para todos los usuarios de todas las uen, "
                           "entonces la única posibilidad es INCLUYE para el usuario seleccionado");
        } else {
            ForzarHabilita(false,
                           "IMPORTANTE: Como NO existe una restricción para todos los usuarios de la uen "
                           "seleccionada, pero existe INCLUYE para todos los usuarios de todas las uen, "
                           "entonces la única posibilidad es EXCLUYE para el usuario seleccionado");
        }
        return true;
    });
}

void MFRMNovedadesUsuariosRestricciones::FTXTCampo1Entidad_Validate(bool& cancelar) {
    // A blank box passes here; whether the field is required is decided in ValidarDatos.
    if (FTXTCampo1Entidad.readOnly() || os::Trim(FTXTCampo1Entidad.text()).empty()) return;
    const std::string tipo = TipoEntidadElegido();
    forms::ConManejoError(host(), false, [&] {
        db::RecordSet rs;
        // For these types the first field is a UEN. On success the code read from the record
        // replaces the typed text, so "003" is stored the way the table holds it.
        if (tipo == "1" || tipo == "2" || tipo == "8") {
            std::optional<std::int16_t> uen = numero16(FTXTCampo1Entidad.text());
            if (uen && ValidarUen(s_, *uen, "V", rs)) {
                FTXTCampo1Entidad.setText(os::Trim(rs["UEN_CODIGO"].toText()));
            } else {
                FTXTCampo1Entidad.setText("0");
                cancelar = true;
            }
        } else if (tipo == "3") {
            std::optional<std::int16_t> dep = numero16(FTXTCampo1Entidad.text());
            if (dep && ValidarDeposito(s_, *dep, "V", rs)) {
                FTXTCampo1Entidad.setText(os::Trim(rs["DEP_DEPOSITO"].toText()));
                FTXTDescripcionEntidad.setText(os::Trim(rs["DEP_DESCRIPCION"].toText()));
            } else {
                FTXTCampo1Entidad.setText("0");
                cancelar = true;
            }
        }
        return true;
    });
}

void MFRMNovedadesUsuariosRestricciones::FTXTCampo2Entidad_Validate(bool& cancelar) {
    if (FTXTCampo2Entidad.readOnly() || os::Trim(FTXTCampo2Entidad.text()).empty()) return;
    const std::string tipo = TipoEntidadElegido();
    // Only these types hold a UEN and a number in the second box; for the others the text is taken
    // as typed.
    if (tipo != "1" && tipo != "2" && tipo != "8") return;
    // Clears both boxes, because the lookup uses the pair and the UEN may be the wrong half.
    auto fallida = [&] {
        FTXTCampo1Entidad.setText("");
        FTXTCampo2Entidad.setText("");
        FTXTDescripcionEntidad.setText("");
        cancelar = true;
    };
    std::optional<long> codigo = numero(FTXTCampo2Entidad.text());
    if (!codigo) {
        // Text that is not a number is left in place for correction, unlike a code that is not
        // found, which clears the fields.
        host().msgBox("Este debe ser Numérico para el Tipo de Entidad Seleccionado", ui::msg::Exclamation,
                      kAdvertencia);
        cancelar = true;
        return;
    }
    forms::ConManejoError(host(), false, [&] {
        const std::string campo1 = os::Trim(FTXTCampo1Entidad.text());
        std::int16_t uen = numero16(campo1).value_or(0);
        db::RecordSet rs;
        if (*codigo == 0) {
            // Every account (plant) of the UEN: the row keeps the second field empty, as the checks read it.
            FTXTCampo2Entidad.setText("");
            if (tipo == "1") FTXTDescripcionEntidad.setText("Todas las Cuentas de la Uen: " + campo1);
            if (tipo == "2") FTXTDescripcionEntidad.setText("Todas las Plantas de la Uen: " + campo1);
        } else if (tipo == "2") {
            // The upper limit is tested before the cast to 16 bits; otherwise 65537 would turn
            // into plant 1.
            if (*codigo > 32767 || !ValidarPlanta(s_, uen, static_cast<std::int16_t>(*codigo), "V", rs))
                return fallida(), true;
            // Writes the codes back as the record holds them, so the saved key matches later
            // searches on these text fields.
            FTXTCampo1Entidad.setText(os::Trim(rs["PTA_CODIGOUEN"].toText()));
            FTXTCampo2Entidad.setText(os::Trim(rs["PTA_CODIGO"].toText()));
            FTXTDescripcionEntidad.setText(os::Trim(rs["PTA_DESCRIPCION"].toText()));
        } else {
            if (!business::ValidarCuenta(s_, uen, static_cast<std::int32_t>(*codigo), "V", "", rs))
                return fallida(), true;
            FTXTCampo1Entidad.setText(os::Trim(rs["MAE_CODIGOUEN"].toText()));
            FTXTCampo2Entidad.setText(os::Trim(rs["MAE_CODIGO"].toText()));
            FTXTDescripcionEntidad.setText(
                (tipo == "1" ? "Accede a la cuenta " : "Administra la Cuenta Segura") +
                os::Trim(rs["MAE_RAZONSOCIAL"].toText()));
        }
        return true;
    });
}

// Always returns false, so ValidarDatos can warn, move the focus and stop in one statement.
bool MFRMNovedadesUsuariosRestricciones::Advertir(const std::string& t, ui::Control& foco) {
    host().msgBox(t, ui::msg::Exclamation, kAdvertencia);
    foco.setFocus();
    return false;
}

bool MFRMNovedadesUsuariosRestricciones::ValidarDatos() {
    const std::string tipo = TipoEntidadElegido();
    // Comes before the early return for deletes, because Recolectar reads the module from this box
    // in each mode.
    if (tipo == "6") FTXTCampo1Entidad.setText(MDBCNombreSubsistema.text());
    // A delete works on the locked key of a loaded row, so the remaining checks are not needed.
    if (modo_ == "B") return true;
    // Type "7" is exempt because an empty user there means every user of the UEN.
    if (tipo != "7" && os::Trim(FTXTUsuario.text()).empty())
        return Advertir("Debe Informar un Usuario", FTXTUsuario);
    const std::string c1 = os::Trim(FTXTCampo1Entidad.text()), c2 = os::Trim(FTXTCampo2Entidad.text());
    if (tipo == "7" && modo_ == "A" && MDBCUsuarios.isEffectivelyEnabled()) {
        // The answer the rows of every user leave is settled even when the list was never visited.
        bool cancelar = false;
        MDBCUsuarios_Validate(cancelar);
        if (cancelar) return false;
    }
    // These two types have no entity fields, so nothing more is required.
    if (tipo == "9" || tipo == "0") return true;
    if (tipo != "8" && c1.empty())
        return Advertir("Debe Informar al menos el Campo de la Entidad", FTXTCampo1Entidad);
    if (tipo != "8") return true;
    // For type "8" both fields together name one account, and both empty mean administering all of
    // them. One filled without the other has no meaning and is refused.
    if (c1.empty() != c2.empty())
        return Advertir(
            "Debe informar, o bien ambos campos o bien ninguno. En el primer caso podrá ver la cuenta "
            "segura, en el segundo podrá administrar y ver a todas las cuentas seguras.",
            FTXTCampo1Entidad);
    db::Connection& c = ConexionLectura(s_);
    // UEN and user, the first two placeholders shared by both counts below.
    db::Params usuario{db::Value(numero16(FPLIUenUsuario.text()).value_or(0)),
                       db::Value(os::Trim(FTXTUsuario.text()))};
    const char* filas8 =
        "SELECT COUNT(*) FROM SEG_USUARIOSRESTRICCIONES WHERE SUC_UENUSUARIO = ? AND SUC_USUARIO = ? AND "
        "SUC_TIPOENTIDAD = '8' AND ";
    // Case of one account: it must be a secure account, and the user must not hold the general
    // permission already, since that covers it.
    if (!c1.empty()) {
        db::Value clasificador =
            c.scalar("SELECT MAE_CLASIFICADOR FROM MAESTROCUENTAS WHERE MAE_CODIGOUEN = ? AND MAE_CODIGO = ?",
                     {db::Value(numero16(c1).value_or(0)),
                      db::Value(static_cast<std::int32_t>(numero(c2).value_or(0)))});
        // Only a negative classifier marks a secure account; a null one is refused like a
        // classifier of 0 or more.
        if (clasificador.isNull() || clasificador.toInt32() >= 0)
            return Advertir("La cuenta ingresada NO es una cuenta segura.", FTXTCampo1Entidad);
        if (c.scalar(std::string(filas8) + "SUC_CAMPO1ENTIDAD = '' AND SUC_CAMPO2ENTIDAD = ''", usuario)
                .toInt32() > 0)
            return Advertir(
                "El usuario administra cuentas seguras por lo que NO hace falta habilitarlo para "
                "consultar una cuenta específica",
                FTXTCampo1Entidad);
        return true;
    }
    // The general permission is refused while permissions for single accounts remain, so a user
    // holds either the general one or specific ones.
    if (c.scalar(std::string(filas8) + "SUC_CAMPO1ENTIDAD <> ''", usuario).toInt32() > 0)
        return Advertir(
            "El usuario tiene habilitaciones para ver cuentas seguras específicas. Si desea "
            "habilitarlo para administrar todas las cuentas seguras, primero debe borrar las "
            "habilitaciones específicas para cada cuenta.",
            FTXTCampo1Entidad);
    return true;
}

MFRMNovedadesUsuariosRestricciones::Fila MFRMNovedadesUsuariosRestricciones::Recolectar() {
    Fila f;
    f.uen = numero16(FPLIUenUsuario.text()).value_or(0);
    f.tipo = TipoEntidadElegido();
    f.campos[0] = os::Trim(FTXTCampo1Entidad.text());
    f.campos[1] = os::Trim(FTXTCampo2Entidad.text());
    f.campos[2] = os::Trim(FTXTCampo3Entidad.text());
    f.campos[3] = os::Trim(FTXTCampo4Entidad.text());
    // The first selected option gives the code; "Z" marks that none was selected.
    f.operacion = SOPTOperacionAlta.value()           ? "A"
                  : SOPTOperacionBaja.value()         ? "B"
                  : SOPTOperacionModificacion.value() ? "M"
                  : SOPTOperacionConsulta.value()     ? "C"
                  : SOPTOperacionTodas.value()        ? "T"
                                                      : "Z";
    f.incluyeExcluye = SOPTHabilitaSi.value() ? "I" : "E";
    if (f.tipo == "7") {
        f.usuario = os::Trim(MDBCUsuarios.text());
        // The entry for everybody is saved as an empty user, the value the searches for general
        // rows compare with. UEN 3 with that entry gives uen 3 and an empty usuario.
        if (os::upperCase(f.usuario) == kTodos) f.usuario.clear();
    } else {
        f.usuario = os::Trim(FTXTUsuario.text());
    }
    return f;
}

// Runs inside the transaction opened by SCMDGrabar_Click, on the same connection. A false result
// keeps the caller from committing.
bool MFRMNovedadesUsuariosRestricciones::EjecutarOperacion(const Fila& f) {
    // Fills eight consecutive parameters from desde. With 1 they are UEN, user and type at 1 to 3,
    // the entity fields at 4 to 7 and the operation at 8. Position 0 is the procedure's return
    // value.
    auto entidad = [&](int desde) {
        s_.ElQuery(desde).Value = f.uen;
        s_.ElQuery(desde + 1).Value = f.usuario;
        s_.ElQuery(desde + 2).Value = f.tipo;
        for (int i = 0; i < 4; ++i) s_.ElQuery(desde + 3 + i).Value = f.campos[i];
        s_.ElQuery(desde + 7).Value = f.operacion;
    };
    db::Value resultado;
    if (modo_ == "A") {
        // The operation is part of the key tested here: the same user and entity may already have
        // a row for "A" and still receive one for "M".
        db::Value existe = s_.Graba_conexion->scalar(
            "SELECT COUNT(*) FROM SEG_USUARIOSRESTRICCIONES WHERE SUC_UENUSUARIO = ? AND SUC_USUARIO = ? AND "
            "SUC_TIPOENTIDAD = ? AND SUC_CAMPO1ENTIDAD = ? AND SUC_CAMPO2ENTIDAD = ? AND SUC_CAMPO3ENTIDAD = "
            "? AND "
            "SUC_CAMPO4ENTIDAD = ? AND SUC_OPERACION = ?",
            {db::Value(f.uen), db::Value(f.usuario), db::Value(f.tipo), db::Value(f.campos[0]),
             db::Value(f.campos[1]), db::Value(f.campos[2]), db::Value(f.campos[3]), db::Value(f.operacion)});
        if (existe.toInt32() > 0) {
            host().msgBox("La Restricción que Intenta dar de Alta\rYa Existe", ui::msg::Critical,
                          kAdvertencia);
            return false;
        }
        // The new row needs its identification before parameter 10 is filled; without one the add
        // stops.
        if (!data::ObtenerIdentificacion(s_, s_.GLO_Identificacion)) return false;
        s_.ElQuery = data::rdoQuery(
            *s_.Graba_conexion,
            "{? = call Alta_SEG_UsuariosRestricciones(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)}", *s_.Catalogo);
        entidad(1);
        s_.ElQuery(9).Value = f.incluyeExcluye;
        s_.ElQuery(10).Value = s_.GLO_Identificacion;
        s_.ElQuery(11).Value = "A";
        s_.ElQuery(12).Value = s_.GLO_CodigoUEN;
        s_.ElQuery(13).Value = std::int16_t{1};
    } else if (modo_ == "M") {
        // Takes one parameter fewer than the add because no identification is passed, so
        // everything after the answer moves up one place.
        s_.ElQuery = data::rdoQuery(
            *s_.Graba_conexion,
            "{? = call Modi_SEG_UsuariosRestricciones(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)}", *s_.Catalogo);
        entidad(1);
        s_.ElQuery(9).Value = f.incluyeExcluye;
        s_.ElQuery(10).Value = "M";
        s_.ElQuery(11).Value = s_.GLO_CodigoUEN;
        s_.ElQuery(12).Value = std::int16_t{1};
    } else {
        s_.ElQuery = data::rdoQuery(*s_.Graba_conexion,
                                    "{? = call Baja_SEG_UsuariosRestricciones(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)}",
                                    *s_.Catalogo);
        // A delete sends the key and operation but not the answer, so the closing values start at
        // 9.
        entidad(1);
        s_.ElQuery(9).Value = s_.GLO_CodigoUEN;
        s_.ElQuery(10).Value = std::int16_t{1};
    }
    s_.ProcesoGrabacion = "SEG_UsuariosRestricciones";
    // The audit row is written only if the procedure succeeded.
    if (!data::GrabarSP(s_, resultado)) return false;
    data::DatosAuditoria a;
    a.Uen = s_.GLO_CodigoUEN;
    a.Usuario = s_.GLO_Usuario;
    // For user X of UEN 3 and account 120 of UEN 3 this gives "3-X / 3-120--"; empty fields keep
    // their dashes, so the positions stay readable.
    a.Informacion = std::to_string(f.uen) + "-" + f.usuario + " / " + f.campos[0] + "-" + f.campos[1] + "-" +
                    f.campos[2] + "-" + f.campos[3];
    a.Fecha = s_.GLO_FechaResto;
    a.Tabla = "SEG_UsuariosRestricciones";
    a.Operacion = modo_;
    a.Subsistema = s_.GLO_Subsistema;
    return data::GrabarAuditoria(s_, a);
}

void MFRMNovedadesUsuariosRestricciones::SCMDGrabar_Click() {
    // A message box can let further clicks through, so a second press during a save is ignored.
    if (grabando_) return;
    grabando_ = true;
    setMousePointer(ui::MousePointer::Hourglass);
    bool grabado = false;
    try {
        // The input checks come before the transaction opens, so their warnings do not hold it
        // while waiting for the user.
        if (ValidarDatos()) {
            // EjecutarOperacion uses this connection directly, so it has to exist before going
            // further.
            if (!s_.Graba_conexion)
                throw db::Error(db::ErrorKind::Connection, "Graba_conexion no está abierta");
            const Fila f = Recolectar();
            data::TransaccionGrabacion grabacion(s_);
            // The commit is tried only when both the change and its audit row went through;
            // grabado becomes true only if the commit succeeds too.
            grabado = EjecutarOperacion(f) && grabacion.CommitTrans();
        }
    } catch (const std::exception& e) {
        // Another session can insert the same key between the count in EjecutarOperacion and the
        // insert. The unique key then raises this error, which is reported as a duplicate rather
        // than as a general failure.
        const bool duplicada = dynamic_cast<const db::Error*>(&e) &&
                               static_cast<const db::Error&>(e).kind() == db::ErrorKind::UniqueViolation;
        if (modo_ == "A" && duplicada)
            host().msgBox("El Registro que se intenta dar de Alta ya Existe", ui::msg::Critical,
                          kAdvertencia);
        else
            host().msgBox(modo_ == "A"   ? "Hubo un Error al Intentar dar de Alta el Registro"
                          : modo_ == "B" ? "Hubo un Error al Intentar Borrar el Registro"
                          : modo_ == "M" ? "Hubo un Error al Intentar Modificar el Registro"
                                         : "Hubo un Error Inesperado al Intentar Actualizar el Registro",
                          ui::msg::Exclamation, kAdvertencia);
    }
    // Placed after the handler so that the cursor and the flag are restored after a success, a
    // refused check or a caught error.
    setMousePointer(ui::MousePointer::Default);
    grabando_ = false;
    // A failed save was rolled back whole; the window keeps what was typed so it can be corrected.
    if (grabado) Cerrar();
}

void MFRMNovedadesUsuariosRestricciones::Cerrar() {
    // Returns the session mode to the value found at the first activation, so the opener sees it
    // unchanged.
    s_.GLO_Modo = modoAnterior_;
    hide();
}

}  // namespace permisos
