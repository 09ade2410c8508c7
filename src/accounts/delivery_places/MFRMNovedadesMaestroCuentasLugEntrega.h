#pragma once
// "Actualización de Lugares de Entrega": one delivery place of an account, added, modified, deleted
// or shown (the shared edit-form pattern, subrecords/EdicionSubregistro.h). The postal code is typed
// as its official code and resolved to the internal one (business::ElegirCodigoPostalOficial). A new
// place takes the account's highest number + 1 inside the save; a place that a delivery note names
// cannot be deleted.
#include "accounts/subrecords/EdicionSubregistro.h"

#include <cstdint>
#include <string>

namespace accounts {

class MFRMNovedadesMaestroCuentasLugEntrega : public EdicionSubregistro {
  public:
    explicit MFRMNovedadesMaestroCuentasLugEntrega(data::Session& s);

    ui::Frame& SFRMCuenta = add<ui::Frame>("SFRMCuenta");
    ui::Label& MLBLCuenta = addTo<ui::Label>(SFRMCuenta, "MLBLCuenta");
    ui::IntegerBox& FPLIUen = addTo<ui::IntegerBox>(SFRMCuenta, "FPLIUen");
    ui::IntegerBox& FPLICodigoCuenta = addTo<ui::IntegerBox>(SFRMCuenta, "FPLICodigoCuenta");
    ui::TextBox& FTXTNombre = addTo<ui::TextBox>(SFRMCuenta, "FTXTNombre");
    ui::Frame& SFRMDatos = add<ui::Frame>("SFRMDatos");
    ui::Label& MLBLLugarEntrega = addTo<ui::Label>(SFRMDatos, "MLBLLugarEntrega");
    ui::IntegerBox& FPLILugarEntrega = addTo<ui::IntegerBox>(SFRMDatos, "FPLILugarEntrega");
    ui::Label& MLBLDescripcion = addTo<ui::Label>(SFRMDatos, "MLBLDescripcion");
    ui::TextBox& FTXTDescripcion = addTo<ui::TextBox>(SFRMDatos, "FTXTDescripcion");
    ui::Label& MLBLCalle = addTo<ui::Label>(SFRMDatos, "MLBLCalle");
    ui::TextBox& FTXTCalle = addTo<ui::TextBox>(SFRMDatos, "FTXTCalle");
    ui::Label& MLBLNumero = addTo<ui::Label>(SFRMDatos, "MLBLNumero");
    ui::IntegerBox& FPLINumero = addTo<ui::IntegerBox>(SFRMDatos, "FPLINumero");
    ui::Label& MLBLBloque = addTo<ui::Label>(SFRMDatos, "MLBLBloque");
    ui::TextBox& FTXTBloque = addTo<ui::TextBox>(SFRMDatos, "FTXTBloque");
    ui::Label& MLBLPiso = addTo<ui::Label>(SFRMDatos, "MLBLPiso");
    ui::TextBox& FTXTPiso = addTo<ui::TextBox>(SFRMDatos, "FTXTPiso");
    ui::Label& MLBLDepto = addTo<ui::Label>(SFRMDatos, "MLBLDepto");
    ui::TextBox& FTXTDepto = addTo<ui::TextBox>(SFRMDatos, "FTXTDepto");
    ui::Label& MLBLCpostal = addTo<ui::Label>(SFRMDatos, "MLBLCpostal");
    ui::TextBox& FTXTCpostal = addTo<ui::TextBox>(SFRMDatos, "FTXTCpostal");
    ui::Label& MLBLCiudad = addTo<ui::Label>(SFRMDatos, "MLBLCiudad");
    ui::TextBox& FTXTCiudad = addTo<ui::TextBox>(SFRMDatos, "FTXTCiudad");
    ui::Label& MLBLProvincia = addTo<ui::Label>(SFRMDatos, "MLBLProvincia");
    ui::TextBox& FTXTProvincia = addTo<ui::TextBox>(SFRMDatos, "FTXTProvincia");
    ui::CheckBox& MCHKInhabilitado = addTo<ui::CheckBox>(SFRMDatos, "MCHKInhabilitado");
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
    void FTXTCpostal_Validate();
    // The postal code of the internal code into the official code, the locality and the province.
    void MostrarCodigoPostal(std::int16_t codigo);
    bool EjecutarLugar(const char* procedimiento, std::int32_t lugar);
    std::int16_t cpostal_ = 0;  // the internal code CPT_CODIGO; 0 while unresolved
    std::string oficial_;       // the official code of cpostal_
};

}  // namespace accounts
