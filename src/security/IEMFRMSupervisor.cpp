/*
 * Asks for a user and password and decides whether that user is a supervisor. The answer is left
 * in EsSupervisor, and the dialog is hidden rather than unloaded, so it can still be read
 * afterwards. Accepting checks the user, then the password, then the operator linked to the user.
 * A one-second timer counts on the invisible Slider1 and gives up after a spell without typing.
 */
#include "security/IEMFRMSupervisor.h"

#include "data/Errores.h"
#include "data/FuncionesAPIs.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"

namespace permisos {

namespace {
// Also the maximum of Slider1, so the counter can reach the limit.
constexpr int kSegundosInactivo = 20;

// A user with no operator assigned is looked up as group 0, code 0.
std::int16_t ceroSiNulo(const db::Value& v) {
    return v.isNull() ? std::int16_t{0} : v.toInt16();
}
}  // namespace

bool EsOperadorSupervisor(data::Session& s, std::int16_t sucursal, std::int16_t grupo, std::int16_t codigo) {
    return ConexionLectura(s)
               .scalar(
                   "SELECT COUNT(*) FROM IEOPERADORES WHERE OPE_SUCURSAL = ? AND OPE_GRUPO = ? AND "
                   "OPE_CODIGO = ? AND OPE_SUPERVISOR = 1",
                   {db::Value(sucursal), db::Value(grupo), db::Value(codigo)})
               .toInt32() > 0;
}

IEMFRMSupervisor::IEMFRMSupervisor(data::Session& s) : ui::Form(s.host, "IEMFRMSupervisor"), s_(s) {
    setCaption("Acceso de Supervisor");
    setControlBox(false);
    setShowInTaskbar(false);
    setKeyPreview(true);
    MLBLUsuario.setCaption("&Usuario");
    MLBLPassword.setCaption("&Contraseña");
    FTXTPassword.setPassword(true);
    SCMDAceptar.setCaption("&Aceptar");
    SCMDCancelar.setCaption("&Cancelar");
    Slider1.setMin(0);
    Slider1.setMax(kSegundosInactivo);
    Slider1.setVisible(false);
    putInRow({&MLBLUsuario, &FTXTUsuario});
    putInRow({&MLBLPassword, &FTXTPassword});
    putInRow({&SCMDAceptar, &SCMDCancelar});
    // The count runs from creation until the dialog is unloaded; every keystroke starts it again.
    TmrPassword.setInterval(1000);
    TmrPassword.onTimer = [this] { TmrPassword_Timer(); };
    FTXTUsuario.onChange = [this] { Slider1.setValue(0); };
    FTXTPassword.onChange = [this] { Slider1.setValue(0); };
    // Keeps the focus in the user box while it is empty.
    FTXTUsuario.onValidate = [this](bool& cancelar) { cancelar = FTXTUsuario.text().empty(); };
    // An empty password box sends the focus back to the user box, except to give up.
    FTXTPassword.onLostFocus = [this] {
        if (FTXTPassword.text().empty() && activeControl() != &SCMDCancelar) FTXTUsuario.setFocus();
    };
    SCMDCancelar.setCausesValidation(false);  // giving up is always possible, even with the user box empty
    // Clears the answer of an earlier use, so that an old approval is not carried over.
    onActivate = [this] { EsSupervisor = false; };
    onKeyPress = [this](int& k) { data::ConvertirEnterEnTab(*this, k); };
    SCMDAceptar.onClick = [this] { SCMDAceptar_Click(); };
    SCMDCancelar.onClick = [this] {
        EsSupervisor = false;
        hide();
    };
}

void IEMFRMSupervisor::TmrPassword_Timer() {
    Slider1.setValue(Slider1.value() + 1);
    // Ticks come every 1000 ms, so the twentieth without a change of text hides the dialog. Once
    // it is hidden the ticks leave EsSupervisor alone, which keeps an accepted result.
    if (Slider1.value() < kSegundosInactivo || !isVisible()) return;
    EsSupervisor = false;
    hide();
}

// Common end of a failed attempt, with the dialog left open. After a wrong password the user name
// stays and only the password is retyped; after an unknown user both boxes are emptied.
void IEMFRMSupervisor::Rechazar(const std::string& texto, const char* titulo, bool soloContrasenia) {
    s_.host.msgBox(texto, ui::msg::Critical, titulo);
    EsSupervisor = false;
    FTXTPassword.setText("");
    if (soloContrasenia) {
        FTXTPassword.setFocus();
        return;
    }
    FTXTUsuario.setText("");
    FTXTUsuario.setFocus();
}

void IEMFRMSupervisor::SCMDAceptar_Click() {
    db::RecordSet rs;
    try {
        // The user name loses its outer spaces before the lookup; the password is passed on
        // exactly as typed.
        std::string usuario = os::Trim(FTXTUsuario.text());
        rs = ConexionLectura(s_).query(
            "SELECT USU_CONTRASENIA, USU_CONTRASENIAMAYUSCULAS, USU_GRUPOOPERADOR, USU_CODIGOOPERADOR FROM "
            "SEG_USUARIOS WHERE USU_UENUSUARIO = ? AND USU_USUARIO = ?",
            {db::Value(s_.GLO_CodigoUEN), db::Value(usuario)});
        if (rs.eof()) return Rechazar("Usuario inválido...", "Atención", false);
        if (!ClaveAutorizacionCoincide(usuario, FTXTPassword.text(), ClaveDeUsuario(rs)))
            return Rechazar("Contraseña inválida", "Advertencia", true);
        // The user was found under GLO_CodigoUEN, but the operator is looked up in the branch
        // GLO_UenProceso.
        EsSupervisor = EsOperadorSupervisor(s_, s_.GLO_UenProceso, ceroSiNulo(rs["USU_GRUPOOPERADOR"]),
                                            ceroSiNulo(rs["USU_CODIGOOPERADOR"]));
        // With a correct password the dialog closes either way: an operator who is not a
        // supervisor gets the message and no second try.
        if (!EsSupervisor) s_.host.msgBox("Acceso no Permitido", ui::msg::Critical, "Advertencia");
        hide();
    } catch (const std::exception& e) {
        // The dialog stays open: the user may try again or cancel.
        data::MostrarErrorRDO(s_, e);
    }
}

}  // namespace permisos
