/*
 * Lets a supervisor vouch for an operation: the form reads the typed user's row in the session's
 * UEN, compares the password, requires the supervisor mark and leaves the outcome in GLO_Respuesta
 * and UsuarioQueAutorizo. Loading resets both, so leaving through Cancelar reads as not
 * authorised. A rejected attempt keeps the window open for another try.
 */
#include "security/MFRMAutorizaTransaccion.h"

#include "data/FuncionesAPIs.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"

namespace permisos {

MFRMAutorizaTransaccion::MFRMAutorizaTransaccion(data::Session& s)
    : ui::Form(s.host, "MFRMAutorizaTransaccion"), s_(s) {
    setCaption("Autorización de la Transacción");
    setBorderStyle(BorderStyle::FixedDialog);
    setControlBox(false);
    setStartPosition(StartPosition::CenterOwner);
    setKeyPreview(true);
    MLBLUsuario.setCaption("&Usuario");
    MLBLPassword.setCaption("&Contraseña");
    FTXTPassword.setPassword(true);
    SCMDAceptar.setCaption("&Aceptar");
    SCMDCancelar.setCaption("&Cancelar");
    putInRow({&MLBLUsuario, &FTXTUsuario});
    putInRow({&MLBLPassword, &FTXTPassword});
    putInRow({&SCMDAceptar, &SCMDCancelar});
    onLoad = [this] { Form_Load(); };
    onKeyPress = [this](int& k) { data::ConvertirEnterEnTab(*this, k); };
    SCMDAceptar.onClick = [this] { SCMDAceptar_Click(); };
    SCMDCancelar.onClick = [this] { SCMDCancelar_Click(); };
}

void MFRMAutorizaTransaccion::Form_Load() {
    s_.GLO_Respuesta = db::Value(false);
    UsuarioQueAutorizo.clear();
}

void MFRMAutorizaTransaccion::Rechazar(const std::string& texto, const char* titulo, bool soloContrasenia) {
    s_.host.msgBox(texto, ui::msg::Critical, titulo);
    FTXTPassword.setText("");
    // A wrong password keeps the user name and clears only the password; the other rejections
    // start again from the name.
    if (soloContrasenia) {
        FTXTPassword.setFocus();
        return;
    }
    FTXTUsuario.setText("");
    FTXTUsuario.setFocus();
}

void MFRMAutorizaTransaccion::SCMDAceptar_Click() {
    if (TipoAutorizacion != 1) return;
    std::string usuario = os::Trim(FTXTUsuario.text());
    db::RecordSet rs = ConexionLectura(s_).query(
        "SELECT USU_USUARIO, USU_CONTRASENIA, USU_CONTRASENIAMAYUSCULAS, USU_SUPERVISOR FROM SEG_USUARIOS "
        "WHERE USU_UENUSUARIO = ? AND USU_USUARIO = ?",
        {db::Value(s_.GLO_CodigoUEN), db::Value(usuario)});
    if (rs.eof()) return Rechazar("Usuario inválido...", "Atención", false);
    if (!ClaveAutorizacionCoincide(usuario, FTXTPassword.text(), ClaveDeUsuario(rs)))
        return Rechazar("Contraseña inválida", "Advertencia", true);
    // Tested after the password, so what a user may authorise is told only to someone who typed
    // that user's password.
    if (rs["USU_SUPERVISOR"].toText() != "S")
        return Rechazar("El usuario ingresado no puede autorizar esta transacción...", "Atención", false);
    // Taken from the row, not from the box, so the caller gets the name as it is stored. The form
    // is hidden rather than unloaded because the caller still has to read this member.
    UsuarioQueAutorizo = rs["USU_USUARIO"].toText();
    s_.GLO_Respuesta = db::Value(true);
    hide();
}

void MFRMAutorizaTransaccion::SCMDCancelar_Click() {
    s_.GLO_Respuesta = db::Value(false);
    hide();
}

}  // namespace permisos
