#pragma once
// "Actualización de Cambio de Contraseña": the user who is logging in sets a new password under the
// company's rules (SEG_CONFIGURACIONCONTRASENIA). The caller empties GLO_Modo, sets
// PrimeraActivacion and UsuarioLogin (the trimmed user box of the login dialog), makes the current
// box display-only for a blanked password, shows it modally, reads CambioEfectuadoConExito and
// unloads it. The new password is stored as its two hashes (data/ClaveUsuario.h), with the date and
// the history of the previous ones; the current one is checked in any letter case, trimmed.
#include "data/Session.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace permisos {

// The signs a password may hold, and every character the password boxes accept.
inline constexpr std::string_view kSignosContrasenia = "*/-_^@#$%&()?¿[].:,;<>";
inline constexpr std::string_view kCaracteresContrasenia =
    "*/-_^@#$%&()?¿[].:,;<>ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// The company's password rules; without a row every rule is off and the numbers are 0.
struct ConfiguracionContrasenia {
    std::int16_t CantidadUltimas = 0;
    bool ExigeMayusculas = false, ExigeMinusculas = false, ExigeNumeros = false, ExigeSignos = false;
    std::int16_t LargoMinimo = 0;
};
ConfiguracionContrasenia LeerConfiguracionContrasenia(db::Connection& conexion);

// The first rule a (trimmed) new password breaks, as its message; nullopt when it keeps them all.
std::optional<std::string> ReglaIncumplida(const ConfiguracionContrasenia& reglas, std::string_view nueva);

// The history after a change: the oldest entry goes when it already holds CantidadUltimas - 1,
// then the replaced password and "|" are appended.
std::string NuevoHistorial(std::string_view historial, std::int16_t cantidadUltimas, std::string_view actual);

class MFRMCambioContraseña : public ui::Form {
  public:
    explicit MFRMCambioContraseña(data::Session& s);

    ui::Frame& SFRMGeneral = add<ui::Frame>("SFRMGeneral");
    ui::Label& MLBLContraseñaActual = addTo<ui::Label>(SFRMGeneral, "MLBLContraseñaActual");
    ui::TextBox& FTXTContraseñaActual = addTo<ui::TextBox>(SFRMGeneral, "FTXTContraseñaActual");
    ui::Label& MLBLContraseñaNueva = addTo<ui::Label>(SFRMGeneral, "MLBLContraseñaNueva");
    ui::TextBox& FTXTContraseñaNueva = addTo<ui::TextBox>(SFRMGeneral, "FTXTContraseñaNueva");
    ui::Label& MLBLContraseñaConfirmada = addTo<ui::Label>(SFRMGeneral, "MLBLContraseñaConfirmada");
    ui::TextBox& FTXTContraseñaConfirmada = addTo<ui::TextBox>(SFRMGeneral, "FTXTContraseñaConfirmada");
    ui::Label& MLBLAyuda = addTo<ui::Label>(SFRMGeneral, "MLBLAyuda");
    ui::Label& MLBLGrado = addTo<ui::Label>(SFRMGeneral, "MLBLGrado");
    ui::Label& MTXTAqui = addTo<ui::Label>(SFRMGeneral, "MTXTAqui");
    ui::Frame& SFRMBotones = add<ui::Frame>("SFRMBotones");
    ui::Button& SCMDGrabar = addTo<ui::Button>(SFRMBotones, "SCMDGrabar");
    ui::Button& SCMDSalir = addTo<ui::Button>(SFRMBotones, "SCMDSalir");

    bool PrimeraActivacion = false;
    bool CambioEfectuadoConExito = false;
    std::string UsuarioLogin;
    // The password-strength page the help link opens (an installation setting); empty: none.
    std::string DireccionAyuda;

    // Disables the general frame and puts the focus on the save button.
    void DeshabilitarGeneral();

    // The login's way in: shown modally for `usuario` (the current box display-only, light green,
    // for a blanked password) and unloaded; CambioEfectuadoConExito. A failure while writing is raised here,
    // after the dialog has closed, for the login's handler.
    static bool Mostrar(data::Session& s, const std::string& usuario, bool actualSoloLectura);

  private:
    void Form_Activate();
    bool ValidarContraseñaActual();
    void SCMDGrabar_Click();
    void SCMDSalir_Click();
    void Advertir(const std::string& texto, ui::TextBox& caja);

    data::Session& s_;
    std::exception_ptr errorPendiente_;
    std::string modoAnterior_;
    ConfiguracionContrasenia reglas_;
    // The user's row as read by the current-password check: what the save writes over.
    bool actualValidada_ = false;
    std::string claveAlmacenada_, historial_;
};

}  // namespace permisos
