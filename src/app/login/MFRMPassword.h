#pragma once
// The login dialog "Autenticación de Ingreso": lists the companies of the start-up database,
// connects the session to the chosen company and loads its parameters, dates and UENs, then checks
// user and password. It ends with a good login (hidden, session set, GLO_Respuesta true), with
// Cancel or the idle timeout (GLO_Respuesta false), or closes the module from inside
// (`CerrarModulo`). Every step goes to the start-up log; secrets never do.
#include "app/MFRMFondo.h"
#include "app/Programa.h"
#include "database/startup/StartupDatabase.h"
#include "platform/os/ProfileFile.h"
#include "platform/os/SettingsStore.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Lists.h"

#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace login {

// The characters a password may hold.
inline constexpr std::string_view kCaracteresClave =
    "*/-_^@#$%&()?¿[].:,;<>ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
inline constexpr std::string_view kSignosClave = "*/-_^@#$%&()?¿[].:,;<>";

class MFRMPassword : public ui::Form {
  public:
    // `fondo` receives the title-panel colours and the user and UEN texts (none in some tests).
    MFRMPassword(app::Programa& programa, app::MFRMFondo* fondo, std::filesystem::path archivoConfiguracion);

    ui::Frame& MFRMEmpresa = add<ui::Frame>("MFRMEmpresa");
    ui::Label& MLBLEmpresa = addTo<ui::Label>(MFRMEmpresa, "MLBLEmpresa");
    ui::ComboBox& MCBXEmpresa = addTo<ui::ComboBox>(MFRMEmpresa, "MCBXEmpresa");
    ui::Frame& SFRMUsuario = add<ui::Frame>("SFRMUsuario");
    ui::Label& MLBLUsuario = addTo<ui::Label>(SFRMUsuario, "MLBLUsuario");
    ui::TextBox& FTXTUsuario = addTo<ui::TextBox>(SFRMUsuario, "FTXTUsuario");
    ui::Label& MLBLPassword = addTo<ui::Label>(SFRMUsuario, "MLBLPassword");
    ui::TextBox& FTXTPassword = addTo<ui::TextBox>(SFRMUsuario, "FTXTPassword");
    ui::Button& SCMDCambiar = addTo<ui::Button>(SFRMUsuario, "SCMDCambiar");
    ui::Frame& SFRMUen = add<ui::Frame>("SFRMUen");
    ui::Label& MLBLUen = addTo<ui::Label>(SFRMUen, "MLBLUen");
    ui::ComboBox& MCBXUen = addTo<ui::ComboBox>(SFRMUen, "MCBXUen");
    ui::Label& MLBLFechaResto = addTo<ui::Label>(SFRMUen, "MLBLFechaResto");
    ui::DateBox& FPDTFechaResto = addTo<ui::DateBox>(SFRMUen, "FPDTFechaResto");
    ui::Label& MLBLFechaCaja = addTo<ui::Label>(SFRMUen, "MLBLFechaCaja");
    ui::DateBox& FPDTFechaCaja = addTo<ui::DateBox>(SFRMUen, "FPDTFechaCaja");
    ui::Button& SCMDAceptar = add<ui::Button>("SCMDAceptar");
    ui::Button& SCMDCancelar = add<ui::Button>("SCMDCancelar");
    ui::Slider& Slider1 = add<ui::Slider>("Slider1");
    ui::Timer& TmrPassword = add<ui::Timer>("TmrPassword");

    bool PrimeraActivacion = false;
    std::string GLO_ArchivoLog;

    bool VerificaNombrePC();
    bool SePuedeEjecutar(const std::string& titulo);
    bool VerificarIntegridadSistema();
    // "CIERRE DEL MODULO", the log closed, the program ended at once (no audit row).
    void CerrarModulo();

    // An error that the background window reports (its message and the end of the program): kept
    // here while the dialog closes, raised by the caller once the modal loop has returned.
    std::exception_ptr errorPendiente() const { return errorPendiente_; }
    // Shows the dialog modally with PrimeraActivacion set, unloads it and raises a pending error.
    static void Mostrar(app::Programa& programa, app::MFRMFondo* fondo,
                        const std::filesystem::path& archivoConfiguracion);

  private:
    void Form_Load();
    void Form_Activate();
    void CargarBaseInicio();
    void MCBXEmpresa_Click();
    bool EleccionEmpresa();
    bool IniciarSQL(const database::Company& empresa);
    // The cause lines of the start-up's boxes and log: why no company could be listed, why the
    // chosen one did not connect.
    std::string CausaBaseInicio(const std::exception& error) const;
    static std::string CausaBaseEmpresa(const database::Company& empresa, const db::ConnectionString& cs,
                                        const std::exception& error);
    void CrearCarpetasExportacion();
    void AsignarProducto();
    void CargarComboUen();
    void MCBXUen_Click();
    void FTXTUsuario_LostFocus();
    void FTXTPassword_LostFocus();
    void SCMDAceptar_Click();
    bool Aceptar();
    bool UsuarioCorrecto();
    bool VerificarVencimientoContrasenia();
    // MFRMCambioContraseña for the trimmed user of the user box (through the form registry): its
    // CambioEfectuadoConExito; false when nobody registered it.
    bool MostrarCambioContrasenia(bool actualSoloLectura);
    bool LeerUsuario(db::RecordSet& rs);
    void AsignarOperadorCaja();
    void SCMDCambiar_Click();
    void SCMDCancelar_Click();
    void TmrPassword_Timer();
    void ReiniciarInactividad();
    void Acomodar();
    void Registrar(std::string_view linea);
    // Runs a handler; an unexpected error ends the dialog and is handed to the background window.
    void Proteger(const std::function<void()>& accion);

    app::Programa& programa_;
    data::Session& s_;
    app::MFRMFondo* fondo_;
    os::SettingsStore registro_;
    os::ProfileFile sistemaIni_;
    std::vector<database::Company> empresas_;
    std::filesystem::path carpetaBaseInicio_;
    int cantidadEmpresas_ = 0;
    bool aceptarArmado_ = false;
    bool conectada_ = false;
    bool eligiendo_ = false;
    db::RecordSet usuario_;  // the user's SEG_USUARIOS row, kept until Accept ends
    std::exception_ptr errorPendiente_;
    std::string causaSinEmpresas_, causaSinConexion_;
    std::string fallaSistemaIni_;  // why Sistema.ini cannot be read as written ("" when it can)
};

}  // namespace login
