/*
 * Runs the life of a catalogue's edit form: it sets the form up for one row, saves or deletes that
 * row under the chosen protocol, and closes. The first activation takes the mode from GLO_Modo and
 * keeps it in ModoFormulario, which then decides the set-up, the checks, the write and the audit
 * operation. Saving goes from the button through Guardar and GrabarFormulario to GrabarModo, whose
 * call uses LlamarRDO or LlamarADO inside the transaction already opened. LOC_CampoOK is shared by
 * the save, the exit and the account check, so none of them starts while another is running.
 * ProcesoGrabacion keeps the name of the first step that failed, for the error report.
 */
#include "documents/catalog/NovedadesCatalogo.h"

#include "business/CodigosPostales.h"
#include "business/LectoresComprobante.h"
#include "business/ValidadoresCodigo.h"
#include "business/ValidarControlesGeneral.h"
#include "data/Errores.h"
#include "data/FuncionesAPIs.h"
#include "data/Grabacion.h"
#include "data/Numeradores.h"
#include "data/config/ErrorEjecucion.h"
#include "data/rdoQuery.h"
#include "documents/catalog/BanderaTemporal.h"
#include "forms/Libreria.h"
#include "grain/records/CLS_BusLogic.h"
#include "platform/os/Text.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Lists.h"
#include "treasury/library/ClasificacionCuentas.h"

#include <cstdlib>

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
    // The form must see each key before the focused control does, or Form_KeyPress could not turn
    // Enter into Tab.
    setKeyPreview(true);
    SFRMCampos.setLayoutRow(1);
    SFRMBotones.setLayoutRow(20);
    SCMDGrabar.setCaption("&Grabar");
    SCMDGrabar.setTabIndex(50);
    SCMDSalir.setCaption("&Salir");
    SCMDSalir.setTabIndex(51);
    // Moving to Salir does not validate the field being left, so a wrong value cannot keep the
    // user in the form.
    SCMDSalir.setCausesValidation(false);
    // A refused row never shows: the frames appear once the set-up succeeded.
    SFRMCampos.setVisible(false);
    SFRMBotones.setVisible(false);

    onActivate = [this] { Form_Activate(); };
    onKeyPress = [this](int& k) { Form_KeyPress(k); };
    SCMDGrabar.onClick = [this] { SCMDGrabar_Click(); };
    SCMDSalir.onClick = [this] { SCMDSalir_Click(); };
}

// A missing connection becomes a named error instead of a null dereference; during the set-up
// Form_Activate catches it, shows it and closes the form.
db::Connection& NovedadesCatalogo::conexion() const {
    if (!s_.conexion) throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "conexion");
    return *s_.conexion;
}

void NovedadesCatalogo::Form_KeyPress(int& keyAscii) {
    data::ConvertirEnterEnTab(*this, keyAscii);
}

void NovedadesCatalogo::Form_Activate() {
    if (!PrimeraActivacion) return;
    // Lowered before any work: a message box or lookup closing over the form activates it again,
    // and the set-up must not run twice.
    PrimeraActivacion = false;
    try {
        // The form works from its own copy, because the session's GLO_Modo is shared with the
        // other forms it may open.
        ModoFormulario = s_.GLO_Modo;
        if (ModoFormulario == "A") {
            PrepararAlta();
        } else {
            // The row is loaded before the mode's preparation, so a deletion locks fields that are
            // already filled. A view ("C") takes the modification's path.
            if (!MostrarRegistro()) {
                SalirFormulario();
                return;
            }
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
    // A preparation that refused (its message shown) has closed the form already.
    if (!isVisible()) return;
    SFRMCampos.setVisible(true);
    SFRMBotones.setVisible(true);
    // The focus comes last, since a control in a hidden frame cannot take it. In a deletion the
    // field frame is disabled, so FocoBaja names the control instead; null leaves the focus where
    // it is.
    ui::Control* foco = ModoFormulario == "B" ? FocoBaja() : PrimerCampo();
    if (foco) foco->setFocus();
}

bool NovedadesCatalogo::ConfirmarBaja(const std::string& pregunta) {
    if (ModoFormulario != "B") return true;
    // No is the default button, so a stray Enter does not delete the row.
    return host().msgBox(pregunta, ui::msg::YesNo | ui::msg::Question | ui::msg::DefaultButton2,
                         "Atención") == ui::MsgResult::Yes;
}

void NovedadesCatalogo::PrepararModificacion() {
    SCMDGrabar.setCaption("&Aceptar");
}

void NovedadesCatalogo::PrepararBaja() {
    // Nothing can be edited: the row goes as it is shown.
    SFRMCampos.setEnabled(false);
    // The disabled frame already stops input; this walk also gives each text and combo box the
    // locked colour, so that the user sees it.
    BloquearTodo(SFRMCampos);
    SCMDGrabar.setCaption("&Borrar");
}

// Goes down into nested frames, so a field is locked however deep it sits; a container itself is
// never passed to Bloquear.
void NovedadesCatalogo::BloquearTodo(ui::Container& marco) {
    for (ui::Control* c : marco.children()) {
        if (auto* interior = dynamic_cast<ui::Container*>(c))
            BloquearTodo(*interior);
        else
            Bloquear(*c, true);
    }
}

// An edit box becomes read-only, a combo box is disabled, and other kinds of control return early
// with state and colour untouched. Calling it with false undoes both the lock and the colour.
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
    // Closes only after the block has ended, when the flag, the button and the pointer are already
    // restored. A save that was refused or failed leaves the form open with what was typed.
    if (grabado) SalirFormulario();
}

bool NovedadesCatalogo::Guardar() {
    // A deletion skips the field checks, since its fields are locked, but it still goes through
    // ConfirmarGrabacion.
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
    // Reached only once the write has succeeded, so what runs here cannot be rolled back with it.
    DespuesDeGrabar();
    return true;
}

// Any mode other than "A" or "B" counts as a modification; Guardar returns before this point for
// "C".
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
    // Emptied for each attempt: the call helpers write their name only when it is empty, so a name
    // left from an earlier failure would hide the new one.
    s_.ProcesoGrabacion.clear();
    data::DatosAuditoria fila;
    // Unica makes no audit call here, so its row stays unfilled.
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
            // The audit row is tried only after the mode's call succeeded; a false from either one
            // rolls both back.
            if (GrabarModo() && data::GrabarAuditoria_SQLADO(s_, conInformacion(fila))) {
                s_.GLO_SQLADO.CommitTransaccion(s_.GLO_ConexionTransaccion);
                return true;
            }
            s_.GLO_SQLADO.RollbackTransaccion(s_.GLO_ConexionTransaccion);
            return false;
        }
        if (protocolo_ == ProtocoloGrabacion::Negocio) return GrabarNegocio(fila);
        data::TransaccionGrabacion grabacion(s_);
        // An RDO add gets its number inside the transaction and before the mode's call, which can
        // then use it. The field is zeroed first so that a number from a failed attempt is not
        // reused.
        if (protocolo_ == ProtocoloGrabacion::RDO && ModoFormulario == "A") {
            LOC_Identificacion = 0;
            if (!data::ObtenerIdentificacion(s_, LOC_Identificacion)) return false;
        }
        if (!GrabarModo()) return false;
        if (protocolo_ == ProtocoloGrabacion::RDO && !data::GrabarAuditoria(s_, conInformacion(fila)))
            return false;
        return grabacion.CommitTrans();
    } catch (const std::exception& e) {
        // The rollback must go to the connection that the protocol opened its transaction on. For
        // RDO and Unica, the local TransaccionGrabacion has already been destroyed by the time
        // this handler runs. A failure of the rollback itself is swallowed so that the first error
        // is the one reported.
        data::ConexionADO& enCurso =
            protocolo_ == ProtocoloGrabacion::Negocio ? s_.GLO_ConexionNegocio : s_.GLO_ConexionTransaccion;
        if ((protocolo_ == ProtocoloGrabacion::ADO || protocolo_ == ProtocoloGrabacion::Negocio) && enCurso)
            try {
                s_.GLO_SQLADO.RollbackTransaccion(enCurso);
            } catch (...) {
            }
        // An exception skips the release at the end of GrabarNegocio, so the connection is dropped
        // here, after the rollback that needed it.
        if (protocolo_ == ProtocoloGrabacion::Negocio) s_.GLO_ConexionNegocio.reset();
        if (s_.ProcesoGrabacion.empty()) s_.ProcesoGrabacion = "GrabarFormulario";
        data::TomarError(s_, e, data::NumeroErrorRDO(e));
        data::MostrarErrorGrabacion(s_, 0);
        return false;
    }
}

// The business connection lives for the save only: opened, one transaction, released.
bool NovedadesCatalogo::GrabarNegocio(data::DatosAuditoria& fila) {
    // Dropped first, so that the test after connecting cannot mistake an old connection for the
    // new one.
    s_.GLO_ConexionNegocio.reset();
    business::CLS_BusLogic negocio(s_);
    if (!negocio.ConectarASQL() || !s_.GLO_ConexionNegocio) {
        s_.GLO_ConexionNegocio.reset();
        return false;
    }
    s_.GLO_SQLADO.BeginTransaccion(s_.GLO_ConexionNegocio);
    // An exception here goes up to GrabarFormulario, which rolls back through GLO_ConexionNegocio;
    // the connection must therefore still be set when it leaves.
    const bool ok = GrabarModo() && data::GrabarAuditoria_ADO(s_, conInformacion(fila));
    if (ok)
        s_.GLO_SQLADO.CommitTransaccion(s_.GLO_ConexionNegocio);
    else
        s_.GLO_SQLADO.RollbackTransaccion(s_.GLO_ConexionNegocio);
    s_.GLO_ConexionNegocio.reset();
    return ok;
}

// Blank gives 0. The number ends at the first character that is not a digit, so "12abc" gives 12
// and "abc" gives 0.
std::int32_t NovedadesCatalogo::EnteroCampo(const ui::Edit& campo) {
    const std::string t = os::Trim(campo.value());
    return t.empty() ? 0 : static_cast<std::int32_t>(std::strtol(t.c_str(), nullptr, 10));
}

// Blank gives 0.0; the decimal separator accepted is that of the C runtime's current locale.
double NovedadesCatalogo::DecimalCampo(const ui::Edit& campo) {
    const std::string t = os::Trim(campo.value());
    return t.empty() ? 0.0 : std::strtod(t.c_str(), nullptr);
}

std::string NovedadesCatalogo::MascaraCuentas() const {
    return business::MascaraCuentaContable(business::FormatoCuenta::desdeParametros(s_.GLO_ParametrosIE),
                                           '#');
}

business::FormatoCuenta NovedadesCatalogo::FormatoCuentas() const {
    if (!s_.GLO_ParametrosIE)
        throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "GLO_ParametrosIE");
    return business::FormatoCuenta::desdeParametros(s_.GLO_ParametrosIE);
}

std::string NovedadesCatalogo::CodificarCuentaCampo(const ui::MaskBox& campo) const {
    // The text is taken without the mask's own separators. A blank field returns "" without
    // needing the account parameters.
    std::string tipeada = os::Trim(campo.unFmtText());
    std::string interna;
    if (!tipeada.empty()) business::CodificarCuentaContable(FormatoCuentas(), tipeada, interna);
    return interna;
}

void NovedadesCatalogo::MostrarCuentaCampo(const db::Value& interna, ui::MaskBox& campo,
                                           ui::TextBox& nombre) {
    const std::string codigo = interna.isNull() ? std::string() : os::Trim(interna.toText());
    // A null or blank account leaves both controls as they are; nothing is cleared. A code absent
    // from the chart is still shown, with the name box unchanged.
    if (codigo.empty()) return;
    db::RecordSet cuenta = conexion().query(
        "SELECT CTA_DENOMINACION FROM IECTBPLANCUENTAS WHERE CTA_CODIGOCUENTA = ?", {db::Value(codigo)});
    if (!cuenta.eof()) nombre.setText(cuenta[0].toText());
    campo.setUnFmtText(business::FormatearCuentaContable(FormatoCuentas(), codigo, false));
}

void NovedadesCatalogo::ValidarCampoCuenta(ui::MaskBox& campo, ui::TextBox& nombre, bool& cancel,
                                           bool opcional) {
    // While a save, the exit question or another account check is running, the field is let go
    // unchecked and cancel keeps its value.
    if (!LOC_CampoOK) return;
    BanderaTemporal ocupado(LOC_CampoOK, false);
    const bool ok = forms::ConManejoError(host(), false, [&] {
        auto vaciar = [&] {
            campo.setText("");
            nombre.setText("");
            return true;
        };
        std::string tipeada = os::Trim(campo.unFmtText());
        // A blank optional account is accepted, and the name of a previous account is cleared with
        // it.
        if (tipeada.empty() && opcional) return vaciar();
        const business::FormatoCuenta formato = FormatoCuentas();
        if (tipeada.empty()) {
            // The account check takes an empty account as none; here one is required: the lookup.
            s_.GLO_NombreElegido.clear();
            business::AbrirAyudaSeleccion(s_, "MFRMAyuPlanCuentas");
            // GLO_NombreElegido was emptied before the lookup, so still empty means that nothing
            // was chosen and the user stays in the field. A chosen account goes through the same
            // check as a typed one.
            if (s_.GLO_NombreElegido.empty()) return false;
            tipeada = business::FormatearCuentaContable(formato, s_.GLO_NombreElegido, false);
        }
        db::RecordSet rs;
        const bool bien = business::ValidarCuentaContable(
            s_, formato, treasury::ClasificadorCuentaContable(s_, 0, "", "", "SSSSSS"), tipeada, "", rs);
        // Not in the chart and nothing chosen in its lookup.
        if (!bien && opcional && rs.eof() && s_.GLO_NombreElegido.empty()) return vaciar();
        // A required account is shown only if it passed the check. An optional one is shown as
        // soon as its row was found, but a refusal still returns false and keeps the user in the
        // field.
        if ((bien || opcional) && !rs.eof()) {
            campo.setUnFmtText(
                business::FormatearCuentaContable(formato, rs["CTA_CODIGOCUENTA"].toText(), false));
            const db::Value& denominacion = rs["CTA_DENOMINACION"];
            nombre.setText(denominacion.toText());
        }
        return bien;
    });
    // Only ever raised, never lowered, so a cancel already set by the caller stands.
    if (!ok) cancel = true;
}

bool NovedadesCatalogo::ConfirmarDescarte() {
    return forms::ConfirmarDescartarModificaciones(host());
}

bool NovedadesCatalogo::ElegirCodigoPostalTipeado(const std::string& tipeado) {
    std::string oficial = os::Trim(tipeado);
    // "0" counts as no code: it opens the choice unfiltered, as blank does. A code not in the
    // table shows the message and then also goes on with an empty one, while a known code is
    // passed as typed.
    if (oficial == "0") oficial.clear();
    if (!oficial.empty() &&
        conexion()
                .scalar("SELECT COUNT(*) FROM CODIGOPOSTAL WHERE CPT_CODIGOOFICIAL = ?", {db::Value(oficial)})
                .toInt32Or(0) == 0) {
        host().msgBox("Código Postal inexistente", ui::msg::Critical, "Atención");
        oficial.clear();
    }
    // The mode is put back after the choice, so that whatever the choice does to GLO_Modo does not
    // reach this form's caller.
    const std::string modo = s_.GLO_Modo;
    const bool elegido = business::ElegirCodigoPostalOficial(s_, oficial);
    s_.GLO_Modo = modo;
    return elegido;
}

bool NovedadesCatalogo::LlamarRDO(const char* rutina, const std::string& procedimiento,
                                  const std::vector<db::Value>& argumentos) {
    return PrepararRDO(rutina, procedimiento, argumentos, false);
}

bool NovedadesCatalogo::LlamarRDOEspecial(const char* rutina, const std::string& procedimiento,
                                          const std::vector<db::Value>& argumentos) {
    return PrepararRDO(rutina, procedimiento, argumentos, true);
}

// Common body of both RDO calls; `especial` only selects the routine that executes the query.
// `rutina` plays no part in the call: it names the step if something throws.
bool NovedadesCatalogo::PrepararRDO(const char* rutina, const std::string& procedimiento,
                                    const std::vector<db::Value>& argumentos, bool especial) {
    try {
        if (!s_.Graba_conexion)
            throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "Graba_conexion");
        s_.ElQuery = data::rdoQuery(
            *s_.Graba_conexion,
            data::LlamadaProcedimiento(procedimiento, argumentos.size(), data::EstiloLlamada::Catalogo),
            *s_.Catalogo);
        // The query's parameters count from 1 and the vector from 0, so argumentos[0] goes to
        // parameter 1.
        for (std::size_t i = 0; i < argumentos.size(); ++i)
            s_.ElQuery(static_cast<int>(i) + 1).Value = argumentos[i];
        // Zeroed before each call, so that the identification of an earlier save is not taken for
        // this one's.
        s_.IdentificacionGrabada = db::Value(0);
        return especial ? data::GrabarSP_Especial(s_, s_.IdentificacionGrabada)
                        : data::GrabarSP(s_, s_.IdentificacionGrabada);
    } catch (...) {
        // The innermost step that failed keeps its name. The exception goes on, because
        // GrabarFormulario has to undo the transaction and show the error.
        if (s_.ProcesoGrabacion.empty()) s_.ProcesoGrabacion = rutina;
        throw;
    }
}

bool NovedadesCatalogo::LlamarADO(const char* rutina, const std::string& procedimiento,
                                  const std::vector<data::ArgumentoSP>& argumentos) {
    try {
        data::IniciarSP(s_, procedimiento);
        // Arguments are added in the vector's order, which must therefore be the procedure's own.
        for (const data::ArgumentoSP& a : argumentos)
            data::AgregarArgumentoSP(s_, a.Tipo, a.Direccion, a.Valor);
        // Runs on the connection where GrabarFormulario began the ADO transaction, so the call is
        // committed or rolled back together with the audit row.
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
    // Runs only when the user leaves through Salir; closing after a save or a failed set-up goes
    // straight to SalirFormulario.
    AntesDeSalir();
    SalirFormulario();
}

void NovedadesCatalogo::SalirFormulario() {
    // Gives the session back the mode the form was opened with, whatever its lookups left there.
    // The form is hidden, not destroyed, and Form_Activate relies on that visibility to tell that
    // a preparation has closed it.
    s_.GLO_Modo = ModoFormulario;
    hide();
}

}  // namespace catalogs
