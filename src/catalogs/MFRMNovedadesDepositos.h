#pragma once
// "Novedades de Depósitos": one deposit of GLO_DepositoElegido added, modified or deleted (ADO
// protocol: Alta_Deposito gives the code back in its output argument, Modi_Deposito, Baja_Deposito;
// then the audit row), with the UEN that administers it, the sub-GLN and the SENASA credentials.
//
// The SENASA password never shows: the box masks what is typed, and a stored password is shown as a
// placeholder (kContraseniaGuardada) that is not the password; left as it is, the stored value goes
// back unchanged. A new password is stored encrypted with the station's key
// (business/ContraseniaSenasa.h); a station without the key says so and saves nothing, the stored
// password untouched.
#include "documents/catalog/NovedadesCatalogo.h"
#include "platform/os/SettingsStore.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Lists.h"

namespace catalogs {

class MFRMNovedadesDepositos : public NovedadesCatalogo {
  public:
    explicit MFRMNovedadesDepositos(data::Session& s);

    // What the password box holds while the stored password is kept.
    static constexpr const char* kContraseniaGuardada = "\x01\x01\x01\x01\x01\x01\x01\x01";

    ui::Frame& SFRMDeposito = SFRMCampos;
    ui::Label& MLBLCodigo = addTo<ui::Label>(SFRMCampos, "MLBLCodigo");
    ui::IntegerBox& FPLICodigo = addTo<ui::IntegerBox>(SFRMCampos, "FPLICodigo");
    ui::Label& MLBLDescripcion = addTo<ui::Label>(SFRMCampos, "MLBLDescripcion");
    ui::TextBox& FTXTDescripcion = addTo<ui::TextBox>(SFRMCampos, "FTXTDescripcion");
    ui::Label& MLBLUen = addTo<ui::Label>(SFRMCampos, "MLBLUen");
    ui::ComboBox& MCBXUen = addTo<ui::ComboBox>(SFRMCampos, "MCBXUen");
    ui::Label& MLBLSubGLN = addTo<ui::Label>(SFRMCampos, "MLBLSubGLN");
    ui::TextBox& FTXTSubGLN = addTo<ui::TextBox>(SFRMCampos, "FTXTSubGLN");
    ui::Frame& SFRMSenasa = addTo<ui::Frame>(SFRMCampos, "SFRMSenasa");
    ui::Label& MLBLSenasaUsuario = addTo<ui::Label>(SFRMSenasa, "MLBLSenasaUsuario");
    ui::TextBox& FTXTSenasaUsuario = addTo<ui::TextBox>(SFRMSenasa, "FTXTSenasaUsuario");
    ui::Label& MLBLSenasaContrasena = addTo<ui::Label>(SFRMSenasa, "MLBLSenasaContrasena");
    ui::TextBox& FTXTSenasaContrasena = addTo<ui::TextBox>(SFRMSenasa, "FTXTSenasaContrasena");
    ui::Label& MLBLDirecto = addTo<ui::Label>(SFRMCampos, "MLBLDirecto");
    ui::ComboBox& MCBXDirecto = addTo<ui::ComboBox>(SFRMCampos, "MCBXDirecto");

    // The station's protected settings, where the password key is.
    os::SettingsStore almacen{os::SettingsStore::defaultFile()};

  protected:
    void PrepararAlta() override;
    bool LeerRegistro() override;
    bool MostrarRegistro() override;
    void PrepararModificacion() override;
    bool ValidarFormulario() override;
    bool GrabarAlta() override;
    bool GrabarModificacion() override;
    bool GrabarBaja() override;
    std::string InformacionAuditoria() override;
    std::string TablaAuditoria() override { return "DEPOSITOS"; }
    ui::Control* PrimerCampo() override { return &FTXTDescripcion; }

  private:
    void FTXTSubGLN_Validate(bool& cancel);
    void LlenarUens(std::int32_t elegida);
    // The value the password column takes: the stored one kept, "" or the new one encrypted.
    db::Value ContraseniaAGrabar() const;
    bool ContraseniaNueva() const;
    std::vector<data::ArgumentoSP> Datos() const;

    db::RecordSet registro_;
    std::string guardada_;
};

}  // namespace catalogs
