/*
 * Runs the common life of a catalogue edit form: set-up on first activation, guarded save,
 * confirmed exit. The mode is copied from `GLO_Modo` into `ModoFormulario` and decides which
 * overrides of the derived form are called. A save goes from the button through `Guardar` and
 * `GrabarFormulario`, which owns the transaction, to the mode's override, which normally calls
 * back into `LlamarRDO` or `LlamarADO`. `LOC_CampoOK` keeps save and exit from overlapping, and
 * `ProcesoGrabacion` in the session names the routine that failed.
 */
#include "catalogs/NovedadesCatalogo.h"

#include "catalogs/BanderaTemporal.h"
#include "data/Errores.h"
#include "data/FuncionesAPIs.h"
#include "data/Grabacion.h"
#include "data/Numeradores.h"
#include "data/config/ErrorEjecucion.h"
#include "data/rdoQuery.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Lists.h"

namespace catalogs {

NovedadesCatalogo::NovedadesCatalogo(data::Session& s, const std::string& formulario,
                                     ProtocoloGrabacion protocolo)
    : forms::Formulario(s.host, formulario), s_(s), protocolo_(protocolo) {
    setBorderStyle(BorderStyle::FixedDialog);
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);
    setShowInTaskbar(false);
    setStartPosition(StartPosition::CenterOwner);
    // Lets the form see a key before the focused control does, which `Form_KeyPress` needs to turn
    // Enter into a move to the next field.
    setKeyPreview(true);
    SFRMCampos.setLayoutRow(1);
    SFRMBotones.setLayoutRow(20);
    SCMDGrabar.setCaption("&Grabar");
    SCMDGrabar.setTabIndex(50);
    SCMDSalir.setCaption("&Salir");
    SCMDSalir.setTabIndex(51);
    // Going to this button does not fire the field's validation; otherwise a blank required field
    // would keep the user from leaving the form.
    SCMDSalir.setCausesValidation(false);
    // A refused row never shows: the frames appear once the set-up succeeded.
    SFRMCampos.setVisible(false);
    SFRMBotones.setVisible(false);

    onActivate = [this] { Form_Activate(); };
    onKeyPress = [this](int& k) { Form_KeyPress(k); };
    SCMDGrabar.onClick = [this] { SCMDGrabar_Click(); };
    SCMDSalir.onClick = [this] { SCMDSalir_Click(); };
}

// Throws instead of returning a null connection, so callers can use the reference directly; during
// set-up `Form_Activate` catches it, shows it and closes the form.
db::Connection& NovedadesCatalogo::conexion() const {
    if (!s_.conexion) throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "conexion");
    return *s_.conexion;
}

void NovedadesCatalogo::Form_KeyPress(int& keyAscii) {
    data::ConvertirEnterEnTab(*this, keyAscii);
}

void NovedadesCatalogo::Form_Activate() {
    // Activation can happen again while the form is open, and a second set-up would overwrite what
    // was typed. The flag is cleared before the work starts, so a failed set-up is not repeated
    // either.
    if (!PrimeraActivacion) return;
    PrimeraActivacion = false;
    try {
        ModoFormulario = s_.GLO_Modo;
        if (ModoFormulario == "A") {
            PrepararAlta();
        } else {
            // The row is loaded before the mode is prepared, so the preparing overrides can rely
            // on filled fields. A false result closes the form without a message from here; the
            // override has to show its own.
            if (!MostrarRegistro()) {
                SalirFormulario();
                return;
            }
            // Both "M" and "C" reach `PrepararModificacion`, so a form that supports consultation
            // must tell them apart in its override.
            if (ModoFormulario == "B")
                PrepararBaja();
            else
                PrepararModificacion();
        }
    } catch (const std::exception& e) {
        // A row that could not be set up is never shown half-way: the form closes.
        forms::MostrarError(host(), e);
        SalirFormulario();
        return;
    }
    SFRMCampos.setVisible(true);
    SFRMBotones.setVisible(true);
    // The focus is set after the frames are visible, because a hidden control cannot take it. A
    // null result leaves it where it is.
    ui::Control* foco = ModoFormulario == "B" ? FocoBaja() : PrimerCampo();
    if (foco) foco->setFocus();
}

// Asks only when deleting; other modes go ahead at once. The second button is the default, so
// pressing Enter by reflex answers No.
bool NovedadesCatalogo::ConfirmarBaja(const std::string& pregunta) {
    if (ModoFormulario != "B") return true;
    return host().msgBox(pregunta, ui::msg::YesNo | ui::msg::Question | ui::msg::DefaultButton2,
                         "Atención") == ui::MsgResult::Yes;
}

void NovedadesCatalogo::PrepararModificacion() {
    SCMDGrabar.setCaption("&Aceptar");
}

void NovedadesCatalogo::PrepararBaja() {
    // Nothing can be edited: the row goes as it is shown.
    SFRMCampos.setEnabled(false);
    // The disabled frame already stops input; locking each field as well gives it the locked
    // colour.
    BloquearTodo(SFRMCampos);
    SCMDGrabar.setCaption("&Borrar");
}

// Descends into nested frames, so fields at any depth are locked while the containers themselves
// are left alone.
void NovedadesCatalogo::BloquearTodo(ui::Container& marco) {
    for (ui::Control* c : marco.children()) {
        if (auto* interior = dynamic_cast<ui::Container*>(c))
            BloquearTodo(*interior);
        else
            Bloquear(*c, true);
    }
}

// Edits become read-only, so their text can still be selected, while combos are disabled. Any
// other control returns early, keeping its state and its colour.
void NovedadesCatalogo::Bloquear(ui::Control& campo, bool bloqueado) {
    if (auto* e = dynamic_cast<ui::Edit*>(&campo)) {
        e->setReadOnly(bloqueado);
    } else if (dynamic_cast<ui::ComboBox*>(&campo) == nullptr) {
        return;
    } else {
        campo.setEnabled(!bloqueado);
    }
    campo.setBackColor(bloqueado ? kColorBloqueado : kColorEditable);
}

void NovedadesCatalogo::SCMDGrabar_Click() {
    if (!LOC_CampoOK) return;
    bool grabado = false;
    {
        // A second click while the save runs is ignored; the button and the pointer come back also
        // after an error.
        BanderaTemporal ocupado(LOC_CampoOK, false);
        // Declared after `ocupado`, so it is destroyed first: the pointer and the button are
        // restored before `LOC_CampoOK`. It also has to exist before the button is disabled, so
        // that an exception in `Guardar` undoes that.
        struct Fin {
            NovedadesCatalogo& f;
            ~Fin() {
                f.setMousePointer(ui::MousePointer::Default);
                f.SCMDGrabar.setEnabled(true);
            }
        } fin{*this};
        SCMDGrabar.setEnabled(false);
        setMousePointer(ui::MousePointer::Hourglass);
        grabado = Guardar();
    }
    // Closes outside the block, once the button, pointer and flag are back to normal. A refused or
    // failed save leaves the form open.
    if (grabado) SalirFormulario();
}

// Returns true when the form may close, not necessarily when something was written. Checks come
// first, then the question, then the write, so the user is never asked to confirm incomplete data.
bool NovedadesCatalogo::Guardar() {
    if (ModoFormulario != "B" && !ValidarFormulario()) return false;
    if (!ConfirmarGrabacion()) return false;
    // A row shown only ("C") is checked and closed, never written.
    if (ModoFormulario == "C") return true;
    // The save box's answer is no answer of this form: a failed save leaves GLO_Respuesta as it was.
    const db::Value respuesta = s_.GLO_Respuesta;
    if (!GrabarFormulario()) {
        s_.GLO_Respuesta = respuesta;
        return false;
    }
    DespuesDeGrabar();
    return true;
}

bool NovedadesCatalogo::GrabarModo() {
    if (ModoFormulario == "A") return GrabarAlta();
    if (ModoFormulario == "B") return GrabarBaja();
    return GrabarModificacion();
}

// The audit text is taken after the mode's call, so that an add can name the code it was given.
data::DatosAuditoria& NovedadesCatalogo::conInformacion(data::DatosAuditoria& fila) {
    fila.Informacion = InformacionAuditoria();
    return fila;
}

// The mode's call and the audit row in one transaction; anything that fails rolls all of it back.
bool NovedadesCatalogo::GrabarFormulario() {
    // Cleared for each save because the first routine to fail writes its name only into an empty
    // value; a leftover name would blame an earlier save.
    s_.ProcesoGrabacion.clear();
    data::DatosAuditoria fila;
    if (protocolo_ != ProtocoloGrabacion::Unica) {
        fila.Uen = s_.GLO_CodigoUEN;
        fila.Usuario = s_.GLO_Usuario;
        fila.Fecha = s_.GLO_FechaResto;
        fila.Tabla = TablaAuditoria();
        fila.Operacion = ModoFormulario;
        fila.Subsistema = s_.GLO_Subsistema;
    }
    try {
        if (protocolo_ == ProtocoloGrabacion::ADO) {
            s_.GLO_SQLADO.BeginTransaccion(s_.GLO_ConexionTransaccion);
            // The short circuit matters: the audit text is built and written only after the mode's
            // call has succeeded.
            if (GrabarModo() && data::GrabarAuditoria_SQLADO(s_, conInformacion(fila))) {
                s_.GLO_SQLADO.CommitTransaccion(s_.GLO_ConexionTransaccion);
                return true;
            }
            s_.GLO_SQLADO.RollbackTransaccion(s_.GLO_ConexionTransaccion);
            return false;
        }
        data::TransaccionGrabacion grabacion(s_);
        if (protocolo_ == ProtocoloGrabacion::RDO && ModoFormulario == "A") {
            // The number is obtained before `GrabarModo`, so that `GrabarAlta` can already use it
            // as the key of the new row.
            LOC_Identificacion = 0;
            if (!data::ObtenerIdentificacion(s_, LOC_Identificacion)) return false;
        }
        // Each early return here leaves `grabacion` without a commit, so neither the mode's
        // changes nor the audit row stay.
        if (!GrabarModo()) return false;
        if (protocolo_ == ProtocoloGrabacion::RDO && !data::GrabarAuditoria(s_, conInformacion(fila)))
            return false;
        return grabacion.CommitTrans();
    } catch (const std::exception& e) {
        // An error in the rollback itself is swallowed, so the user is told about the original
        // failure `e`. In the other protocols `grabacion` has already been destroyed when this
        // handler runs, so no transaction object stays open behind the message box.
        if (protocolo_ == ProtocoloGrabacion::ADO && s_.GLO_ConexionTransaccion) try {
                s_.GLO_SQLADO.RollbackTransaccion(s_.GLO_ConexionTransaccion);
            } catch (...) {
            }
        if (s_.ProcesoGrabacion.empty()) s_.ProcesoGrabacion = "GrabarFormulario";
        data::TomarError(s_, e, data::NumeroErrorRDO(e));
        data::MostrarErrorGrabacion(s_, 0);
        return false;
    }
}

bool NovedadesCatalogo::LlamarRDO(const char* rutina, const std::string& procedimiento,
                                  const std::vector<db::Value>& argumentos) {
    return PrepararRDO(rutina, procedimiento, argumentos, false);
}

bool NovedadesCatalogo::LlamarRDOEspecial(const char* rutina, const std::string& procedimiento,
                                          const std::vector<db::Value>& argumentos) {
    return PrepararRDO(rutina, procedimiento, argumentos, true);
}

bool NovedadesCatalogo::PrepararRDO(const char* rutina, const std::string& procedimiento,
                                    const std::vector<db::Value>& argumentos, bool especial) {
    try {
        if (!s_.Graba_conexion)
            throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "Graba_conexion");
        // Builds the ODBC call with one marker per argument: two arguments for procedure `p` give
        // "{? = call p(?, ?)}", none gives "{? = call p()}".
        std::string llamada = "{? = call " + procedimiento + "(";
        for (std::size_t i = 0; i < argumentos.size(); ++i) llamada += i == 0 ? "?" : ", ?";
        llamada += ")}";
        s_.ElQuery = data::rdoQuery(*s_.Graba_conexion, llamada, *s_.Catalogo);
        // Position 0 belongs to the leading marker, the procedure's return value, so argument i is
        // bound at i + 1.
        for (std::size_t i = 0; i < argumentos.size(); ++i)
            s_.ElQuery(static_cast<int>(i) + 1).Value = argumentos[i];
        // Reset before the call, so an identification left by an earlier save cannot be taken for
        // this one's.
        s_.IdentificacionGrabada = db::Value(0);
        return especial ? data::GrabarSP_Especial(s_, s_.IdentificacionGrabada)
                        : data::GrabarSP(s_, s_.IdentificacionGrabada);
    } catch (...) {
        // Records the routine only if nothing deeper has done so, then rethrows: the rollback and
        // the message belong to `GrabarFormulario`.
        if (s_.ProcesoGrabacion.empty()) s_.ProcesoGrabacion = rutina;
        throw;
    }
}

// Counterpart of `PrepararRDO` for the ADO protocol. It runs on `GLO_ConexionTransaccion`, where
// `GrabarFormulario` has begun the transaction, and adds the arguments in the order given.
bool NovedadesCatalogo::LlamarADO(const char* rutina, const std::string& procedimiento,
                                  const std::vector<data::ArgumentoSP>& argumentos) {
    try {
        data::IniciarSP(s_, procedimiento);
        for (const data::ArgumentoSP& a : argumentos)
            data::AgregarArgumentoSP(s_, a.Tipo, a.Direccion, a.Valor);
        return s_.GLO_SQLADO.ExecSP(s_.GLO_ConexionTransaccion);
    } catch (...) {
        if (s_.ProcesoGrabacion.empty()) s_.ProcesoGrabacion = rutina;
        throw;
    }
}

void NovedadesCatalogo::SCMDSalir_Click() {
    if (!LOC_CampoOK) return;
    {
        // A second click while the question is open is ignored.
        BanderaTemporal ocupado(LOC_CampoOK, false);
        if (!ConfirmarSalida()) return;
    }
    // Reached only once the exit is confirmed, so an override of `AntesDeSalir` can do final work
    // without asking again.
    AntesDeSalir();
    SalirFormulario();
}

// Puts the form's own mode back into the session, in case another form opened meanwhile changed
// `GLO_Modo`. The form is only hidden, so whoever opened it can still read its members before
// unloading it.
void NovedadesCatalogo::SalirFormulario() {
    s_.GLO_Modo = ModoFormulario;
    hide();
}

}  // namespace catalogs
