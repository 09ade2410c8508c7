/*
 * Shows an account's contacts in an upper grid and the email addresses of the active contact in a
 * lower one, with the addresses edited in place. The base pattern drives the upper grid through
 * the overridden hooks; each change of row there goes through LeerFilaContacto, which leaves the
 * contact's key in the session, and then reloads the addresses. Address editing is a small state
 * machine in estado_: idle, then adding, modifying or deleting through Editar, then GrabarEmail
 * and back to idle. ultimaFueEmails_ remembers which grid had the focus last, which decides whom a
 * mail is addressed to.
 */
#include "accounts/contacts/MFRMGrillaMaestroCuentasContactos.h"

#include "accounts/contacts/LectorContactos.h"
#include "accounts/contacts/MFRMGrillaMaestroCuentasContactosEnvioEmail.h"
#include "accounts/contacts/MFRMNovedadesMaestroCuentasContactos.h"
#include "accounts/contacts/posting/GrabarContacto.h"
#include "accounts/email/MOD_Emails.h"
#include "platform/os/Text.h"

#include <exception>

namespace accounts {

namespace {

constexpr ui::Color kFondoSoloLectura = ui::rgb(219, 244, 228);
constexpr ui::Color kFondoEditable = ui::rgb(255, 255, 255);
// Positions of the kind and the id in the SELECT of ArmarConsultaContactos, counted from 1.
// Changing the order of that list changes the key LeerFilaContacto takes.
constexpr int ColTipo = 1, ColId = 2;

}  // namespace

MFRMGrillaMaestroCuentasContactos::MFRMGrillaMaestroCuentasContactos(data::Session& s)
    : GrillaSubregistros(s, "MFRMGrillaMaestroCuentasContactos") {
    setCaption("Contactos de Orvanel");
    setStartPosition(StartPosition::CenterScreen);
    SPNLTitulo.setCaption("Contactos de Orvanel");
    MLBLCuenta.setCaption("Cuenta");
    FTXTNombre.setWidthChars(40);
    MLBLBuscar.setCaption("Buscar");
    putInRow({&MLBLCuenta, &FPLIUen, &FPLICodigoCuenta, &FTXTNombre});
    putInRow({&MLBLBuscar, &FTXTBuscar, &MOPTBuscarInicial, &MOPTBuscarLike});

    ui::Grid& g = FSPRMaestroCuentasContactos;
    g.setMaxCols(4);
    g.setMaxRows(0);
    const char* titulos[] = {"Tipo", "Id Contacto", "Nombre", "Teléfono"};
    const double anchos[] = {5, 22, 30, 30};
    for (int c = 1; c <= 4; ++c) {
        g.setColumnHeader(c, titulos[c - 1]);
        g.setColWidthChars(c, anchos[c - 1]);
    }
    ui::Grid& e = FSPRMaestroCuentasContactosEmails;
    e.setMaxCols(2);
    e.setMaxRows(0);
    e.setOperationMode(ui::Grid::OperationMode::RowMode);
    e.setColumnHeader(1, "Email");
    e.setColumnHeader(2, "Accion");
    e.setColWidthChars(1, 50);
    e.setColWidthChars(2, 8);

    MLBLEmail.setCaption("Email");
    FTXTEmail.setMaxLength(100);
    FTXTEmail.setWidthChars(40);
    SCMDENuevo.setCaption("&Nuevo");
    SCMDEModificar.setCaption("Mo&dificar");
    SCMDEBorrar.setCaption("Bo&rrar");
    SCMDECancelar.setCaption("C&ancelar");
    // Cancelling must work even when the text typed so far wouldn't validate.
    SCMDECancelar.setCausesValidation(false);
    putInRow({&MLBLEmail, &FTXTEmail, &SCMDENuevo, &SCMDEModificar, &SCMDEBorrar, &SCMDECancelar});
    SCMDEnviarEmail.setCaption("&Enviar Email");
    putInRow({&SCMDSeleccionar, &SCMDAgregar, &SCMDModificar, &SCMDBorrar, &SCMDConsultar, &SCMDEnviarEmail,
              &SCMDSalir});

    g.onLeaveCell = [this](int, int fila, int, int filaNueva, bool&) {
        // Moving between columns of one row doesn't read the addresses again; a new row below 1
        // means no row to move to.
        if (filaNueva >= 1 && filaNueva != fila) CargarEmailsContacto(filaNueva);
    };
    e.onGotFocus = [this] { Emails_GotFocus(); };
    SCMDENuevo.onClick = [this] { SCMDENuevo_Click(); };
    SCMDEModificar.onClick = [this] { SCMDEModificar_Click(); };
    SCMDEBorrar.onClick = [this] { SCMDEBorrar_Click(); };
    SCMDECancelar.onClick = [this] {
        EstadoInactivo();
        FSPRMaestroCuentasContactosEmails.setFocus();
    };
    FTXTEmail.onLostFocus = [this] { FTXTEmail_LostFocus(); };
    SCMDEnviarEmail.onClick = [this] { SCMDEnviarEmail_Click(); };
    EstadoInactivo();

    Controles c{FPLIUen,         FPLICodigoCuenta, FTXTNombre, FSPRMaestroCuentasContactos,
                SCMDAgregar,     SCMDModificar,    SCMDBorrar, SCMDConsultar,
                SCMDSeleccionar, SCMDSalir};
    c.FTXTBuscar = &FTXTBuscar;
    c.MOPTBuscarInicial = &MOPTBuscarInicial;
    c.MOPTBuscarLike = &MOPTBuscarLike;
    c.MTMRBuscar = &MTMRBuscar;
    c.MSLDBuscar = &MSLDBuscar;
    // Must come before the focus handler is copied below, since it is this call that installs it.
    Enlazar(c);
    // The upper grid's own focus handler comes from the pattern; the mail action needs to know it.
    auto recargar = FSPRMaestroCuentasContactos.onGotFocus;
    // The pattern's handler is captured by copy, so it outlives its replacement here. The flag is
    // lowered first, then the list reloads as before.
    FSPRMaestroCuentasContactos.onGotFocus = [this, recargar] {
        ultimaFueEmails_ = false;
        recargar();
    };
}

ConsultaSubregistros MFRMGrillaMaestroCuentasContactos::ArmarSqlGrilla() const {
    return ArmarConsultaContactos(s_.GLO_ConexionADO->dialect(), Uen(), Cuenta(), TextoBuscar(),
                                  BuscarEnCualquierParte());
}

void MFRMGrillaMaestroCuentasContactos::AlActivarPrimeraVez() {
    // Only an exact "N" hides the mail button; an empty or different setting leaves it visible.
    SCMDEnviarEmail.setVisible(s_.GLO_EnvioEmail != "N");
}

void MFRMGrillaMaestroCuentasContactos::DespuesDeCargar(int filas) {
    // A negative count leaves the buttons and the addresses as they are.
    if (filas < 0) return;
    for (ui::Button* b : {&SCMDENuevo, &SCMDEModificar, &SCMDEBorrar}) b->setEnabled(filas > 0);
    // Also right for an empty list: row 1 is then out of range, and CargarEmailsContacto empties
    // the lower grid.
    CargarEmailsContacto(1);
}

void MFRMGrillaMaestroCuentasContactos::BusquedaSinRegistros() {
    for (ui::Button* b : {&SCMDENuevo, &SCMDEModificar, &SCMDEBorrar}) b->setEnabled(false);
}

// Besides answering, it stores the row's key in GLO_TipoContacto and GLO_IdContacto, which the
// address query, the saves and the mail read afterwards. For a row out of range it answers false
// and leaves the previous key there.
bool MFRMGrillaMaestroCuentasContactos::LeerFilaContacto(int fila) {
    const ui::Grid& g = FSPRMaestroCuentasContactos;
    if (fila < 1 || fila > g.maxRows()) return false;
    s_.GLO_TipoContacto = g.text(fila, ColTipo);
    s_.GLO_IdContacto = g.text(fila, ColId);
    return true;
}

bool MFRMGrillaMaestroCuentasContactos::LeerFilaSeleccionada() {
    return LeerFilaContacto(FSPRMaestroCuentasContactos.activeRow());
}

std::unique_ptr<EdicionSubregistro> MFRMGrillaMaestroCuentasContactos::CrearEdicion() {
    return std::make_unique<MFRMNovedadesMaestroCuentasContactos>(s_);
}

void MFRMGrillaMaestroCuentasContactos::CargarEmailsContacto(int fila) {
    ui::Grid& e = FSPRMaestroCuentasContactosEmails;
    // Without a valid contact row the lower grid is emptied and its header loses the name of the
    // last contact.
    if (!LeerFilaContacto(fila)) {
        e.setMaxRows(0);
        e.setColumnHeader(1, "Email");
        return;
    }
    const ConsultaSubregistros q =
        ArmarConsultaEmailsContacto(Uen(), Cuenta(), s_.GLO_TipoContacto, s_.GLO_IdContacto);
    auto rs = std::make_shared<db::RecordSet>();
    try {
        s_.GLO_SQLADO.GetRS(*rs, s_.GLO_ConexionADO, q.sql, q.parametros);
    } catch (const std::exception&) {
        return;  // the gateway said what failed
    }
    MostrarEnGrilla(e, rs);
    // The header tells whose addresses are listed, for example "Emails de :  F-" followed by the
    // id.
    e.setColumnHeader(1, "Emails de :  " + s_.GLO_TipoContacto + "-" + s_.GLO_IdContacto);
}

void MFRMGrillaMaestroCuentasContactos::Emails_GotFocus() {
    // From now on "&Enviar Email" takes just the active address, until the upper grid gets the
    // focus.
    ultimaFueEmails_ = true;
    // Keep the current address: the lower grid re-reads only when it shows another contact's.
    const int fila = FSPRMaestroCuentasContactosEmails.activeRow();
    // Reads the addresses again each time the grid gets the focus, which is how a change saved by
    // GrabarEmail appears. The active row was noted beforehand and is restored only if it still
    // exists: after deleting row 3 of 3, two rows remain and no row is set.
    CargarEmailsContacto(FSPRMaestroCuentasContactos.activeRow());
    ui::Grid& e = FSPRMaestroCuentasContactosEmails;
    if (fila >= 1 && fila <= e.maxRows()) e.setActiveCell(fila, 1);
}

// The one way back to idle, used after saving, cancelling and leaving the box. The text is cleared
// and locked, and SCMDENuevo gets its first caption back.
void MFRMGrillaMaestroCuentasContactos::EstadoInactivo() {
    estado_ = EstadoEmail::Inactivo;
    FTXTEmail.setText("");
    FTXTEmail.setReadOnly(true);
    FTXTEmail.setBackColor(kFondoSoloLectura);
    SCMDENuevo.setCaption("&Nuevo");
    SCMDEModificar.setVisible(true);
    SCMDEBorrar.setVisible(true);
    SCMDECancelar.setVisible(false);
}

// Enters one of the three editing states. SCMDENuevo turns into the confirming button, "Gra&bar"
// or "Bor&rar", and "C&ancelar" takes the place of the other two. When deleting, the address is
// only shown, and the focus goes to cancel so that a stray Enter doesn't confirm. Callers put the
// address in the box before calling.
void MFRMGrillaMaestroCuentasContactos::Editar(EstadoEmail estado) {
    estado_ = estado;
    const bool borrando = estado == EstadoEmail::Borrando;
    FTXTEmail.setReadOnly(borrando);
    FTXTEmail.setBackColor(borrando ? kFondoSoloLectura : kFondoEditable);
    SCMDEModificar.setVisible(false);
    SCMDEBorrar.setVisible(false);
    SCMDECancelar.setVisible(true);
    SCMDENuevo.setCaption(borrando ? "Bor&rar" : "Gra&bar");
    (borrando ? static_cast<ui::Control&>(SCMDECancelar) : FTXTEmail).setFocus();
}

void MFRMGrillaMaestroCuentasContactos::SCMDENuevo_Click() {
    // The same button starts an addition when idle and confirms whichever edit is under way
    // otherwise, so estado_ has to be right before it is pressed.
    if (estado_ == EstadoEmail::Inactivo) {
        FTXTEmail.setText("");
        Editar(EstadoEmail::Agregando);
    } else {
        GrabarEmail();
    }
}

void MFRMGrillaMaestroCuentasContactos::SCMDEModificar_Click() {
    const ui::Grid& e = FSPRMaestroCuentasContactosEmails;
    const int fila = e.activeRow();
    if (fila < 1 || fila > e.maxRows()) return;
    // Keeps the stored address, because the modification needs the old one to find the row and the
    // new one to replace it.
    emailAnterior_ = e.text(fila, 1);
    FTXTEmail.setText(emailAnterior_);
    Editar(EstadoEmail::Modificando);
}

void MFRMGrillaMaestroCuentasContactos::SCMDEBorrar_Click() {
    // Refreshes the key in the session first, as the rule below depends on the kind of the contact
    // now active.
    if (!LeerFilaSeleccionada()) return;
    const ui::Grid& e = FSPRMaestroCuentasContactosEmails;
    // A contact of kind "F" must keep one address: with two listed either may go, with one the
    // deletion is refused before any state changes.
    if (s_.GLO_TipoContacto == "F" && e.maxRows() == 1) {
        host().msgBox("Un contacto fijo debe tener al menos una dirección de email. No se puede eliminar.",
                      ui::msg::Exclamation, "Atención");
        return;
    }
    const int fila = e.activeRow();
    if (fila < 1 || fila > e.maxRows()) return;
    emailAnterior_ = e.text(fila, 1);
    FTXTEmail.setText(emailAnterior_);
    Editar(EstadoEmail::Borrando);
}

// The address saved with its audit row in one transaction; in every case back to idle on the lower
// grid, which re-reads the addresses.
void MFRMGrillaMaestroCuentasContactos::GrabarEmail() {
    setMousePointer(ui::MousePointer::Hourglass);
    // Disabled while saving, so that a second click can't start the same save again. Each way out
    // of this method calls restaurar.
    SCMDENuevo.setEnabled(false);
    auto restaurar = [this] {
        setMousePointer(ui::MousePointer::Default);
        SCMDENuevo.setEnabled(true);
    };
    if (estado_ == EstadoEmail::Borrando &&
        host().msgBox("Está seguro que desea eliminar la dirección de email selecionada..?",
                      ui::msg::YesNo | ui::msg::Question, "Atención") != ui::MsgResult::Yes) {
        // Answering no leaves the deletion pending, with the address still in the box and cancel
        // available; only the pointer and the button are restored.
        restaurar();
        return;
    }
    const std::string email = FTXTEmail.text();
    // An address that fails the check isn't saved, and the form still goes back to idle below, so
    // what was typed has to be entered again.
    if (!ValidarDireccionEmail(email)) {
        host().msgBox("El formato de la dirección de email es inválido\r" + MotivoDireccionEmail(email),
                      ui::msg::Exclamation, "Advertencia");
    } else {
        // Copies of the key and the state, so that the save step and its audit row work with the
        // same values.
        const std::string tipo = s_.GLO_TipoContacto, id = s_.GLO_IdContacto;
        const std::int16_t uen = Uen();
        const std::int32_t cuenta = Cuenta();
        const EstadoEmail estado = estado_;
        // The letter of the mode follows the state: adding is "A", modifying "M", and the
        // remaining state, deleting, "B".
        const char* modo = estado == EstadoEmail::Agregando     ? "A"
                           : estado == EstadoEmail::Modificando ? "M"
                                                                : "B";
        GrabarSubregistro(
            s_, modo, "GrabarEmail",
            [&] {
                if (estado == EstadoEmail::Agregando)
                    return GrabarAltaEmailContacto(s_, uen, cuenta, tipo, id, email);
                if (estado == EstadoEmail::Modificando)
                    return GrabarModificacionEmailContacto(s_, uen, cuenta, tipo, id, emailAnterior_, email);
                return GrabarBajaEmailContacto(s_, uen, cuenta, tipo, id, email);
            },
            AuditoriaEmailContacto(email, tipo, id));
    }
    restaurar();
    EstadoInactivo();
    ui::Grid& e = FSPRMaestroCuentasContactosEmails;
    // If the grid already has the focus, asking for it again wouldn't bring the reload, so the
    // handler is called directly; otherwise setting the focus does it.
    if (e.hasFocus())
        Emails_GotFocus();
    else
        e.setFocus();
}

// Leaving the box for anything but its two buttons drops what was typed.
void MFRMGrillaMaestroCuentasContactos::FTXTEmail_LostFocus() {
    const ui::Control* destino = activeControl();
    // Without this exception, clicking "Gra&bar" would clear the text before GrabarEmail could
    // read it. Having no active control counts as leaving.
    if (destino == &SCMDENuevo || destino == &SCMDECancelar) return;
    if (estado_ != EstadoEmail::Inactivo) EstadoInactivo();
}

void MFRMGrillaMaestroCuentasContactos::SCMDEnviarEmail_Click() {
    if (!LeerFilaSeleccionada()) return;
    const ui::Grid& e = FSPRMaestroCuentasContactosEmails;
    std::string para;
    // Joins the addresses with ";" and skips blank rows: rows "x", "" and "y" give "x;y", with no
    // separator at the start or the end.
    auto agregar = [&](int fila) {
        const std::string d = os::Trim(e.text(fila, 1));
        if (d.empty()) return;
        if (!para.empty()) para += ";";
        para += d;
    };
    // With the lower grid used last, the mail goes to its active address alone; coming from the
    // contacts, it goes to all the addresses of the contact.
    if (ultimaFueEmails_ && e.maxRows() > 0) {
        if (e.activeRow() >= 1 && e.activeRow() <= e.maxRows()) agregar(e.activeRow());
    } else {
        for (int fila = 1; fila <= e.maxRows(); ++fila) agregar(fila);
    }
    CargarDestinatariosTexto(s_, para);
    // Cleared before the dialog so that an earlier true can't be taken for the order to send.
    s_.GLO_Respuesta = false;
    MFRMGrillaMaestroCuentasContactosEnvioEmail dialogo(s_);
    dialogo.load();
    dialogo.FTXTPara.setText(para);
    dialogo.PrimeraActivacion = true;
    dialogo.showModal();
    // The answer and the fields are copied before unload, as the mail is sent once the dialog is
    // closed.
    const bool enviar = s_.GLO_Respuesta.toBoolOr(false);
    const std::string carpeta = dialogo.CarpetaAdjunto, archivo = dialogo.ArchivoAdjunto;
    const std::string asunto = dialogo.FTXTAsunto.text(), cuerpo = dialogo.FMEMCuerpo.text();
    dialogo.unload();
    // A mail that did not go out is told: the service goes on with the others and answers False.
    if (enviar && !EnviarEmailCuenta(s_, Uen(), Cuenta(), s_.GLO_TipoContacto, s_.GLO_IdContacto, carpeta,
                                     archivo, asunto, cuerpo, "", 0, "", 0))
        host().msgBox("El Mail no pudo ser Enviado", ui::msg::Exclamation, "Atención");
}

}  // namespace accounts
