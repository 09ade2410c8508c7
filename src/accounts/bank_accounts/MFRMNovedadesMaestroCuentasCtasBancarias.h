#pragma once
// One bank account of an account, added, modified, deleted or shown (the shared edit-form pattern,
// subrecords/EdicionSubregistro.h). The item is given by the insert; a bank code typed that does not
// exist opens the bank lookup. A CBU is empty or 22 digits (no check digit is computed).
#include "accounts/subrecords/EdicionSubregistro.h"

#include <string>

namespace accounts {

// Whether a CBU passes the form's check: empty, or 22 characters once trimmed.
bool CbuValido(const std::string& cbu);

class MFRMNovedadesMaestroCuentasCtasBancarias : public EdicionSubregistro {
  public:
    explicit MFRMNovedadesMaestroCuentasCtasBancarias(data::Session& s);

    ui::Frame& SFRMCuenta = add<ui::Frame>("SFRMCuenta");
    ui::Label& MLBLCuenta = addTo<ui::Label>(SFRMCuenta, "MLBLCuenta");
    ui::IntegerBox& FPLIUen = addTo<ui::IntegerBox>(SFRMCuenta, "FPLIUen");
    ui::IntegerBox& FPLICodigoCuenta = addTo<ui::IntegerBox>(SFRMCuenta, "FPLICodigoCuenta");
    ui::TextBox& FTXTNombre = addTo<ui::TextBox>(SFRMCuenta, "FTXTNombre");
    ui::Frame& SFRMDatos = add<ui::Frame>("SFRMDatos");
    ui::Label& MLBLItem = addTo<ui::Label>(SFRMDatos, "MLBLItem");
    ui::IntegerBox& FPLIItem = addTo<ui::IntegerBox>(SFRMDatos, "FPLIItem");
    ui::Label& MLBLDescripcion = addTo<ui::Label>(SFRMDatos, "MLBLDescripcion");
    ui::TextBox& FTXTDescripcion = addTo<ui::TextBox>(SFRMDatos, "FTXTDescripcion");
    ui::Label& MLBLBanco = addTo<ui::Label>(SFRMDatos, "MLBLBanco");
    ui::IntegerBox& FPLIBanco = addTo<ui::IntegerBox>(SFRMDatos, "FPLIBanco");
    ui::TextBox& FTXTBanco = addTo<ui::TextBox>(SFRMDatos, "FTXTBanco");
    ui::Label& MLBLNumeroCuenta = addTo<ui::Label>(SFRMDatos, "MLBLNumeroCuenta");
    ui::TextBox& FTXTCuenta = addTo<ui::TextBox>(SFRMDatos, "FTXTCuenta");
    ui::Label& MLBLCbu = addTo<ui::Label>(SFRMDatos, "MLBLCbu");
    ui::TextBox& FTXTCbu = addTo<ui::TextBox>(SFRMDatos, "FTXTCbu");
    ui::Label& MLBLAliasCBU = addTo<ui::Label>(SFRMDatos, "MLBLAliasCBU");
    ui::TextBox& FTXTAliasCBU = addTo<ui::TextBox>(SFRMDatos, "FTXTAliasCBU");
    ui::Frame& SFRMBotones = add<ui::Frame>("SFRMBotones");
    ui::Button& SCMDGrabar = addTo<ui::Button>(SFRMBotones, "SCMDGrabar");
    ui::Button& SCMDSalir = addTo<ui::Button>(SFRMBotones, "SCMDSalir");

  protected:
    bool CargarRegistro() override;
    ui::Control& PrimerCampo() override { return FTXTDescripcion; }
    bool ValidarDatos() override;
    bool GrabarAlta() override;
    bool GrabarModificacion() override;
    bool GrabarBaja() override;
    AuditoriaSubregistro Auditoria() const override;

  private:
    void FPLIBanco_Validate();
    std::int32_t Banco() const;
};

}  // namespace accounts
