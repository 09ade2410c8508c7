/*
 * Runs the password change as one modal dialog, from reading the rules to writing the new hashes.
 * Mostrar prepares and shows the window, and its first activation loads the rules and sets up the
 * boxes. A successful check of the current password keeps the stored hash and the history, which
 * the save then uses twice: to refuse a reused password and to make sure the row has not changed
 * since. Apart from the SUPERVISOR account, the save goes through the rules, the history and the
 * confirmation in that order, stopping at the first failure.
 */
#include "app/security/MFRMCambioContrasenia.h"

#include "data/ClaveUsuario.h"
#include "data/Errores.h"
#include "data/FuncionesAPIs.h"
#include "platform/os/Shell.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"

#include <algorithm>

namespace permisos {
namespace {

constexpr const char* kAdvertencia = "Advertencia";

// Both ends of the range count. The comparison is by code point, so 'A' to 'Z' takes in neither Ñ
// nor accented capitals.
bool contiene(std::u32string_view texto, char32_t desde, char32_t hasta) {
    for (char32_t c : texto)
        if (c >= desde && c <= hasta) return true;
    return false;
}

std::string textoAyuda() {
    return "Se permiten letras mayúsculas, minusculas, números y los siguientes signos: " +
           std::string(kSignosContrasenia);
}

}  // namespace

ConfiguracionContrasenia LeerConfiguracionContrasenia(db::Connection& conexion) {
    ConfiguracionContrasenia r;
    db::RecordSet rs = conexion.query(
        "SELECT CCT_CANTIDADULTIMASCONTRASENIAS, CCT_EXIGEMAYUSCULAS, CCT_EXIGEMINUSCULAS, CCT_EXIGENUMEROS, "
        "CCT_EXIGESIGNOS, CCT_LARGOMINIMO FROM SEG_CONFIGURACIONCONTRASENIA");
    if (rs.eof()) return r;
    // A NULL column reads as 0, which turns its rule off just as a missing row does.
    auto numero = [&](int i) { return rs[i].isNull() ? std::int16_t{0} : rs[i].toInt16(); };
    r.CantidadUltimas = numero(0);
    r.ExigeMayusculas = numero(1) != 0;
    r.ExigeMinusculas = numero(2) != 0;
    r.ExigeNumeros = numero(3) != 0;
    r.ExigeSignos = numero(4) != 0;
    r.LargoMinimo = numero(5);
    return r;
}

std::optional<std::string> ReglaIncumplida(const ConfiguracionContrasenia& reglas, std::string_view nueva) {
    // Worked on as code points so that ¿, which takes two bytes in UTF-8, counts as one character
    // both in the sign search and in the length test.
    std::u32string t = ui::toU32(std::string(nueva));
    if (reglas.ExigeMayusculas && !contiene(t, U'A', U'Z'))
        return "La Contraseña DEBE incluir alguna letra mayúscula.";
    if (reglas.ExigeMinusculas && !contiene(t, U'a', U'z'))
        return "La Contraseña DEBE incluir alguna letra minúscula.";
    if (reglas.ExigeNumeros && !contiene(t, U'0', U'9')) return "La Contraseña DEBE incluir algún número.";
    if (reglas.ExigeSignos) {
        std::u32string signos = ui::toU32(std::string(kSignosContrasenia));
        bool alguno = false;
        for (char32_t c : t) alguno = alguno || signos.find(c) != std::u32string::npos;
        if (!alguno) return "La Contraseña DEBE incluir algún signo.";
    }
    // The cast keeps the comparison signed. Against the unsigned size a minimum of -1 would become
    // a huge number and refuse every password; signed, 0 or less accepts any length.
    if (static_cast<long>(t.size()) < reglas.LargoMinimo)
        return "La Contraseña DEBE tener al menos " + std::to_string(reglas.LargoMinimo) +
               " caracteres de largo.";
    return std::nullopt;
}

std::string NuevoHistorial(std::string_view historial, std::int16_t cantidadUltimas,
                           std::string_view actual) {
    std::string h(historial);
    // Each entry ends in its own bar, so counting bars counts entries. With a limit of 3, "a|" and
    // the replaced "c" give "a|c|"; "a|b|" already holds two, so "a|" is cut and the result is
    // "b|c|". With a limit of 1 and an empty history the counts agree at 0 but there is no bar to
    // cut at, hence the npos test.
    long entradas = static_cast<long>(std::count(h.begin(), h.end(), '|'));
    if (entradas == cantidadUltimas - 1) {
        std::size_t fin = h.find('|');
        if (fin != std::string::npos) h.erase(0, fin + 1);
    }
    return h + std::string(actual) + "|";
}

MFRMCambioContraseña::MFRMCambioContraseña(data::Session& s)
    : ui::Form(s.host, "MFRMCambioContraseña"), s_(s) {
    setCaption("Actualización de Cambio de Contraseña");
    setBorderStyle(BorderStyle::FixedDialog);
    setControlBox(false);
    setMovable(false);
    setStartPosition(StartPosition::CenterOwner);
    setKeyPreview(true);
    MLBLContraseñaActual.setCaption("Contraseña Actual:");
    MLBLContraseñaNueva.setCaption("Contraseña Nueva:");
    MLBLContraseñaConfirmada.setCaption("Contraseña Confirmada:");
    MLBLGrado.setCaption("Si desea conocer el grado de seguridad de su contraseña puede consultarlo");
    MTXTAqui.setCaption("aquí");
    MLBLAyuda.setWordWrap(true);
    for (ui::TextBox* caja : {&FTXTContraseñaActual, &FTXTContraseñaNueva, &FTXTContraseñaConfirmada})
        caja->setPassword(true);
    SCMDGrabar.setCaption("&Aceptar");
    SCMDSalir.setCaption("&Salir");
    // Moving to this button does not trigger the check of the current password, so a user who
    // cannot give it is still able to leave.
    SCMDSalir.setCausesValidation(false);
    putInRow({&MLBLContraseñaActual, &FTXTContraseñaActual});
    putInRow({&MLBLContraseñaNueva, &FTXTContraseñaNueva});
    putInRow({&MLBLContraseñaConfirmada, &FTXTContraseñaConfirmada});
    putInRow({&MLBLGrado, &MTXTAqui});
    putInRow({&SCMDGrabar, &SCMDSalir});
    // The frames stay hidden until the first activation has set them up.
    SFRMGeneral.setVisible(false);
    SFRMBotones.setVisible(false);

    onActivate = [this] { Form_Activate(); };
    onKeyPress = [this](int& k) { data::ConvertirEnterEnTab(*this, k); };
    // Any edit voids the earlier check, so the save cannot go ahead with a hash and history read
    // for a different text.
    FTXTContraseñaActual.onChange = [this] { actualValidada_ = false; };
    FTXTContraseñaActual.onValidate = [this](bool& cancelar) { cancelar = !ValidarContraseñaActual(); };
    SCMDGrabar.onClick = [this] {
        try {
            SCMDGrabar_Click();
        } catch (...) {
            // Nothing is reported as changed; the login's handler shows the error.
            CambioEfectuadoConExito = false;
            // The exception is kept instead of leaving the click handler; hiding ends the modal
            // showing, and Mostrar then raises it again.
            errorPendiente_ = std::current_exception();
            s_.GLO_Modo = modoAnterior_;
            hide();
        }
    };
    SCMDSalir.onClick = [this] { SCMDSalir_Click(); };
    MTXTAqui.onClick = [this] {
        if (!DireccionAyuda.empty()) os::AbrirDocumento(DireccionAyuda);
    };
}

void MFRMCambioContraseña::Form_Activate() {
    // A window can be activated more than once; clearing the flag makes the set-up below run a
    // single time per showing.
    if (!PrimeraActivacion) return;
    PrimeraActivacion = false;
    // Taken before the rules are read, so that the exits have a mode to put back in GLO_Modo.
    modoAnterior_ = s_.GLO_Modo;
    SCMDGrabar.setCaption("&Aceptar");
    SFRMGeneral.setVisible(true);
    SFRMBotones.setVisible(true);
    reglas_ = LeerConfiguracionContrasenia(ConexionADO(s_));
    for (ui::TextBox* caja : {&FTXTContraseñaActual, &FTXTContraseñaNueva, &FTXTContraseñaConfirmada}) {
        caja->setAllowedChars(std::string(kCaracteresContrasenia));
        caja->setToolTipText(textoAyuda());
    }
    std::string ayuda = textoAyuda() + "\r\n";
    if (reglas_.ExigeMayusculas) ayuda += "\r\nSe exige al menos una letra mayúscula";
    if (reglas_.ExigeMinusculas) ayuda += "\r\nSe exige al menos una letra minúscula";
    if (reglas_.ExigeNumeros) ayuda += "\r\nSe exige al menos un número";
    if (reglas_.ExigeSignos)
        ayuda += "\r\nSe exige al menos un signo que puede ser " + std::string(kSignosContrasenia);
    MLBLAyuda.setCaption(ayuda);
    refresh();
    if (FTXTContraseñaActual.readOnly()) {
        // A blanked password: the empty current password is checked at once.
        if (ValidarContraseñaActual()) FTXTContraseñaNueva.setFocus();
        return;
    }
    FTXTContraseñaActual.setFocus();
}

bool MFRMCambioContraseña::ValidarContraseñaActual() {
    std::string actual = os::Trim(FTXTContraseñaActual.text());
    db::RecordSet rs = ConexionADO(s_).query(
        "SELECT USU_CONTRASENIA, USU_CONTRASENIAMAYUSCULAS, USU_ULTIMASCONTRASENIAS FROM SEG_USUARIOS WHERE "
        "USU_UENUSUARIO = ? AND USU_USUARIO = ?",
        {db::Value(s_.GLO_CodigoUEN), db::Value(os::Trim(UsuarioLogin))});
    bool valida = false;
    if (!rs.eof()) {
        const data::ClaveGuardada guardada = ClaveDeUsuario(rs);
        // As the database's text comparison took it: letter case and trailing blanks do not count. A
        // row without the upper-case hash is compared as the login compares it.
        std::optional<bool> mayusculas = data::VerificarClaveMayusculas(actual, guardada);
        valida = mayusculas ? *mayusculas
                            : data::VerificarClave(os::Trim(UsuarioLogin), actual, guardada.contrasenia);
        // Kept only on success: the save compares the new password with both values and uses the
        // hash as a condition of its UPDATE.
        if (valida) {
            claveAlmacenada_ = guardada.contrasenia;
            historial_ = rs["USU_ULTIMASCONTRASENIAS"].toText();
        }
    }
    actualValidada_ = valida;
    // A user without a row ends here too, with the same message as a wrong password.
    if (!valida) {
        s_.host.msgBox("Contraseña Incorrecta", ui::msg::Exclamation, kAdvertencia);
        FTXTContraseñaActual.setFocus();
    }
    return valida;
}

void MFRMCambioContraseña::Advertir(const std::string& texto, ui::TextBox& caja) {
    s_.host.msgBox(texto, ui::msg::Exclamation, kAdvertencia);
    caja.setFocus();
}

void MFRMCambioContraseña::SCMDGrabar_Click() {
    // A check that still holds is not repeated. Otherwise it runs now, and when it fails it has
    // already shown its message, so there is nothing to add before leaving.
    if (!actualValidada_ && !ValidarContraseñaActual()) return;
    const std::string usuario = os::Trim(UsuarioLogin);
    const std::string nueva = os::Trim(FTXTContraseñaNueva.text());
    const std::string confirmada = os::Trim(FTXTContraseñaConfirmada.text());
    std::string historial;
    if (os::asciiUpper(usuario) != "SUPERVISOR") {
        // Advertir returns nothing, so returning its call both warns and leaves before the write.
        if (nueva.empty()) return Advertir("Debe Informar una Contraseña", FTXTContraseñaNueva);
        if (auto regla = ReglaIncumplida(reglas_, nueva)) return Advertir(*regla, FTXTContraseñaNueva);
        // The stored values are hashes, so the new password is verified against each one and not
        // compared as text. The current hash goes first, then the history: for "a|b|" the start
        // moves from 0 to 2 to 4, taking "a" and "b", and the search from 4 finds no bar and ends
        // the loop. A match stops it early.
        bool usada = data::VerificarClave(usuario, nueva, claveAlmacenada_);
        for (std::size_t desde = 0, fin; !usada && (fin = historial_.find('|', desde)) != std::string::npos;
             desde = fin + 1)
            usada =
                data::VerificarClave(usuario, nueva, std::string_view(historial_).substr(desde, fin - desde));
        if (usada)
            return Advertir("La Contraseña NO PUEDE ser alguna de las " +
                                std::to_string(reglas_.CantidadUltimas) + " últimas utilizadas.",
                            FTXTContraseñaNueva);
        if (confirmada.empty()) return Advertir("Debe Confirmar la Contraseña", FTXTContraseñaConfirmada);
        // Both texts are already trimmed, so blanks around them do not count, but letter case
        // does.
        if (confirmada != nueva)
            return Advertir("La Contraseña Nueva Difiere de la Confirmada", FTXTContraseñaNueva);
        // The hash being replaced enters the history, not the new one, which the next change will
        // read from the password column.
        historial = NuevoHistorial(historial_, reglas_.CantidadUltimas, claveAlmacenada_);
    }
    const data::ClaveGuardada claves = data::HashearClaves(usuario, nueva);
    // Written only over the row the check read: a change made meanwhile elsewhere is not overwritten.
    std::int64_t filas = ConexionADO(s_).execute(
        "UPDATE SEG_USUARIOS SET USU_CONTRASENIA = ?, USU_CONTRASENIAMAYUSCULAS = ?, "
        "USU_FECHAULTIMOCAMBIOCONTRASENIA = ?, USU_ULTIMASCONTRASENIAS = ?, TRA_OPERACION = 'M', "
        "TRA_SUCURSAL = ? WHERE USU_UENUSUARIO = ? AND USU_USUARIO = ? AND COALESCE(USU_CONTRASENIA, '') = ?",
        {db::Value(claves.contrasenia),
         claves.mayusculas.empty() ? db::Value() : db::Value(claves.mayusculas),
         db::Value(db::DateTime::now().dateOnly()), db::Value(historial), db::Value(s_.GLO_CodigoUEN),
         db::Value(s_.GLO_CodigoUEN), db::Value(usuario), db::Value(claveAlmacenada_)});
    // No row written means the user is gone or the stored hash is no longer the one checked. The
    // exception goes to the click handler, which closes the dialog with nothing reported as
    // changed.
    if (filas != 1)
        throw config::ErrorEjecucion(data::kErrorRdo, "El usuario fue modificado por otra estación");
    CambioEfectuadoConExito = true;
    s_.GLO_Modo = modoAnterior_;
    hide();
}

void MFRMCambioContraseña::SCMDSalir_Click() {
    CambioEfectuadoConExito = false;
    s_.GLO_Modo = modoAnterior_;
    hide();
}

bool MFRMCambioContraseña::Mostrar(data::Session& s, const std::string& usuario, bool actualSoloLectura) {
    // Emptied before the window is activated, so the mode that the dialog saves and puts back is
    // the empty one.
    s.GLO_Modo.clear();
    MFRMCambioContraseña dialogo(s);
    dialogo.PrimeraActivacion = true;
    dialogo.UsuarioLogin = usuario;
    dialogo.FTXTContraseñaActual.setReadOnly(actualSoloLectura);
    // A blanked password: the current box only shows, in its own colour, that there is none.
    if (actualSoloLectura) dialogo.FTXTContraseñaActual.setBackColor(ui::rgb(219, 244, 228));
    dialogo.showModal();
    // The result and the pending error are copied out while the window is still loaded; the error
    // is raised last, so the caller's handler runs with the dialog already gone.
    bool cambio = dialogo.CambioEfectuadoConExito;
    std::exception_ptr error = dialogo.errorPendiente_;
    dialogo.unload();
    if (error) std::rethrow_exception(error);
    return cambio;
}

void MFRMCambioContraseña::DeshabilitarGeneral() {
    SFRMGeneral.setEnabled(false);
    // The button sits in the other frame, so it can still take the focus.
    SCMDGrabar.setFocus();
}

}  // namespace permisos
