#pragma once
// "Tabla de Plantas": the plants (PLANTAS) of the UEN in the UEN box, the process UEN's in
// maintenance and the caller's preset (FPLIUENPlanta) in selection mode; a UEN that does not exist
// opens the UEN lookup. A plant is its UEN and its code: the same code in two UENs is two plants.
// Agregar also in selection mode, once (it stays disabled afterwards); Modificar and Borrar in
// maintenance. A choice (and an edit) sets GLO_PlantaElegida, GLO_DescripcionElegida, GLO_UenElegida
// and GLO_NombreUenElegida (the UEN box and its name); Salir clears the four.
#include "documents/catalog/GrillaCatalogo.h"
#include "platform/ui/Edit.h"

namespace catalogs {

class MFRMGrillaPlantas : public GrillaCatalogo {
  public:
    explicit MFRMGrillaPlantas(data::Session& s);
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor) override;

    ui::Grid& FSPRPlantas = grilla;
    ui::Button& SCMDUEN = addTo<ui::Button>(SFRMFondo, "SCMDUEN");
    ui::IntegerBox& FPLIUENPlanta = addTo<ui::IntegerBox>(SFRMFondo, "FPLIUENPlanta");
    ui::TextBox& FTXTDescripcionUEN = addTo<ui::TextBox>(SFRMFondo, "FTXTDescripcionUEN");

  protected:
    lookups::ConsultaAyuda Consulta() override;
    void Presets() override;
    void LeerFilaElegida() override;
    void SalirSinElegir() override;
    void AntesDeEditar(std::string_view modo) override;

  private:
    void FPLIUENPlanta_Validate(bool& cancel);
    std::int16_t Uen() const;

    std::string uenPreset_;
};

}  // namespace catalogs
