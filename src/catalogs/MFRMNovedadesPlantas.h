#pragma once
// "Actualización de Plantas": one plant of the UEN in GLO_UenElegida (its name in
// GLO_NombreUenElegida), added, modified or deleted (RDO protocol: Alta_Plantas gives the code,
// Modi_Plantas, Baja_Plantas; then the audit row). The type of an existing plant does not change:
// its frame is disabled in "M". A description is required.
#include "documents/catalog/NovedadesCatalogo.h"
#include "platform/ui/Edit.h"

namespace catalogs {

class MFRMNovedadesPlantas : public NovedadesCatalogo {
  public:
    explicit MFRMNovedadesPlantas(data::Session& s);

    ui::Frame& SFRMPlantas = SFRMCampos;
    ui::Label& MLBLUEN = addTo<ui::Label>(SFRMCampos, "MLBLUEN");
    ui::IntegerBox& FPLIUENPlanta = addTo<ui::IntegerBox>(SFRMCampos, "FPLIUENPlanta");
    ui::TextBox& FTXTDescripcionUEN = addTo<ui::TextBox>(SFRMCampos, "FTXTDescripcionUEN");
    ui::Label& MLBLPlanta = addTo<ui::Label>(SFRMCampos, "MLBLPlanta");
    ui::IntegerBox& FPLICodigoPlanta = addTo<ui::IntegerBox>(SFRMCampos, "FPLICodigoPlanta");
    ui::Label& MLBLDescripcion = addTo<ui::Label>(SFRMCampos, "MLBLDescripcion");
    ui::TextBox& FTXTDescripcionPlanta = addTo<ui::TextBox>(SFRMCampos, "FTXTDescripcionPlanta");
    ui::Frame& SFRMTipo = addTo<ui::Frame>(SFRMCampos, "SFRMTipo");
    ui::OptionButton& MOPTFisica = addTo<ui::OptionButton>(SFRMTipo, "MOPTFisica");
    ui::OptionButton& MOPTLogica = addTo<ui::OptionButton>(SFRMTipo, "MOPTLogica");
    ui::OptionButton& MOPTTransitorio = addTo<ui::OptionButton>(SFRMTipo, "MOPTTransitorio");
    ui::Frame& SFRMEstado = addTo<ui::Frame>(SFRMCampos, "SFRMEstado");
    ui::OptionButton& MOPTHabilitado = addTo<ui::OptionButton>(SFRMEstado, "MOPTHabilitado");
    ui::OptionButton& MOPTInhabilitado = addTo<ui::OptionButton>(SFRMEstado, "MOPTInhabilitado");

  protected:
    void PrepararAlta() override;
    bool LeerRegistro() override;
    bool MostrarRegistro() override;
    void PrepararModificacion() override;
    void PrepararBaja() override;
    bool ValidarFormulario() override;
    bool GrabarAlta() override;
    bool GrabarModificacion() override;
    bool GrabarBaja() override;
    std::string InformacionAuditoria() override;
    std::string TablaAuditoria() override { return "PLANTAS"; }
    ui::Control* PrimerCampo() override { return &FTXTDescripcionPlanta; }

  private:
    std::string Tipo() const;
    std::string Estado() const;
    db::Value Uen() const;
    db::Value Codigo() const;

    db::RecordSet registro_;
};

}  // namespace catalogs
