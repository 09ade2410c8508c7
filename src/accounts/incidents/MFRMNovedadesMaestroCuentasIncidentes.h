#pragma once
// One incident of a supplier, added, modified, deleted or shown (the shared edit-form pattern,
// subrecords/EdicionSubregistro.h). The item is given by the insert; a new incident is dated with the
// session's general date GLO_FechaResto. The percentage takes any number.
#include "accounts/subrecords/EdicionSubregistro.h"

namespace accounts {

class MFRMNovedadesMaestroCuentasIncidentes : public EdicionSubregistro {
  public:
    explicit MFRMNovedadesMaestroCuentasIncidentes(data::Session& s);

    ui::Frame& SFRMCuenta = add<ui::Frame>("SFRMCuenta");
    ui::Label& MLBLCuenta = addTo<ui::Label>(SFRMCuenta, "MLBLCuenta");
    ui::IntegerBox& FPLIUen = addTo<ui::IntegerBox>(SFRMCuenta, "FPLIUen");
    ui::IntegerBox& FPLICodigoCuenta = addTo<ui::IntegerBox>(SFRMCuenta, "FPLICodigoCuenta");
    ui::TextBox& FTXTNombre = addTo<ui::TextBox>(SFRMCuenta, "FTXTNombre");
    ui::Frame& SFRMDatos = add<ui::Frame>("SFRMDatos");
    ui::Label& MLBLItem = addTo<ui::Label>(SFRMDatos, "MLBLItem");
    ui::IntegerBox& FPLIItem = addTo<ui::IntegerBox>(SFRMDatos, "FPLIItem");
    ui::Label& MLBLFecha = addTo<ui::Label>(SFRMDatos, "MLBLFecha");
    ui::DateBox& FPDTFecha = addTo<ui::DateBox>(SFRMDatos, "FPDTFecha");
    ui::Label& MLBLObservaciones = addTo<ui::Label>(SFRMDatos, "MLBLObservaciones");
    ui::MemoBox& FMEMObservaciones = addTo<ui::MemoBox>(SFRMDatos, "FMEMObservaciones");
    ui::Label& MLBLPorcentaje = addTo<ui::Label>(SFRMDatos, "MLBLPorcentaje");
    ui::DecimalBox& FPDSPorcentaje = addTo<ui::DecimalBox>(SFRMDatos, "FPDSPorcentaje", 2);
    ui::Label& MLBLSignoPorcentaje = addTo<ui::Label>(SFRMDatos, "MLBLSignoPorcentaje");
    ui::Frame& SFRMBotones = add<ui::Frame>("SFRMBotones");
    ui::Button& SCMDGrabar = addTo<ui::Button>(SFRMBotones, "SCMDGrabar");
    ui::Button& SCMDSalir = addTo<ui::Button>(SFRMBotones, "SCMDSalir");

  protected:
    bool PrepararFormulario() override;
    bool CargarRegistro() override;
    ui::Control& PrimerCampo() override { return FMEMObservaciones; }
    bool ValidarDatos() override;
    bool GrabarAlta() override;
    bool GrabarModificacion() override;
    bool GrabarBaja() override;
    AuditoriaSubregistro Auditoria() const override;

  private:
    // The date as the procedures take it, "YYYYMMDD".
    std::string FechaProcedimiento() const;
    double Porcentaje() const;
};

}  // namespace accounts
