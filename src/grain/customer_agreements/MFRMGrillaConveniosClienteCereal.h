#pragma once
// "Actualización de Convenios Cliente-Cereal-Campaña": the customer-grain agreements stored under one
// producer key (the general agreement for all customers, UEN 0 and code 0, as it opens; a UEN's, UEN n
// and code 0; or producer n-m's own), all grains or one, grain by grain and newest campaign first.
// It never mixes the kinds: which agreement applies to a producer is the tariff services' business.
//
// - Maintenance (GLO_Modo other than "S"): Agregar, Modificar, Consultar and Borrar open
//   MFRMNovedadesConveniosClienteCereal by name, each after its button's permission; Agregar,
//   Modificar and Consultar want a grain ("Debe Informar una Cereal"). Agregar presets the form's
//   producer and grain from the filter; the others hand the chosen row's key over in the selection
//   globals, its grain taken from the row (the filter may say all grains).
// - Selection ("S"): Agregar, Consultar and Seleccionar; the chosen agreement comes back in
//   GLO_UenElegida, GLO_CodigoElegido, GLO_NombreElegido, GLO_CerealElegido and GLO_DescripcionElegida,
//   its campaign in LOC_CampaniaElegida (the opener's result "GLO_CampaniaElegida"); Salir gives them
//   back empty. The agreement form gets the campaign as its property "GLO_CampaniaElegida".
#include "documents/catalog/GrillaCatalogo.h"
#include "platform/ui/Edit.h"

#include <string>
#include <string_view>
#include <vector>

namespace grain::customer_agreements {

class MFRMGrillaConveniosClienteCereal : public catalogs::GrillaCatalogo {
  public:
    explicit MFRMGrillaConveniosClienteCereal(data::Session& s);

    ui::Grid& FSPRConveniosClienteCereal = grilla;
    ui::Label& MLBLProductor = addTo<ui::Label>(SFRMFondo, "MLBLProductor");
    ui::IntegerBox& FPLIUENProductor = addTo<ui::IntegerBox>(SFRMFondo, "FPLIUENProductor");
    ui::IntegerBox& FPLICodigoProductor = addTo<ui::IntegerBox>(SFRMFondo, "FPLICodigoProductor");
    ui::TextBox& FTXTRazonSocialProductor = addTo<ui::TextBox>(SFRMFondo, "FTXTRazonSocialProductor");
    ui::Label& MLBLCereal = addTo<ui::Label>(SFRMFondo, "MLBLCereal");
    ui::IntegerBox& FPLICodigoCereal = addTo<ui::IntegerBox>(SFRMFondo, "FPLICodigoCereal");
    ui::TextBox& FTXTDescripcionCereal = addTo<ui::TextBox>(SFRMFondo, "FTXTDescripcionCereal");
    ui::Button& SCMDConsultar = addTo<ui::Button>(SFRMFondo, "SCMDConsultar");

    // The field checks run only while it is set (cleared while one of them runs).
    bool LOC_Validar = false;
    // The chosen agreement's campaign.
    std::int16_t LOC_CampaniaElegida = 0;

  protected:
    lookups::ConsultaAyuda Consulta() override;
    std::string Orden() override { return " ORDER BY CCC_CEREAL ASC, CCC_CAMPANIA DESC"; }
    void Presets() override;
    void LeerFilaElegida() override { ObtenerConvenioSeleccionado(); }
    void SalirSinElegir() override { LimpiarSeleccion(); }
    void AntesDeEditar(std::string_view modo) override { modoEdicion_ = std::string(modo); }
    std::vector<forms::PropiedadApertura> PropiedadesEdicion() override;
    void ListaCargada(bool vacia) override;

  private:
    void FPLIUENProductor_Validate();
    void FPLICodigoProductor_Validate();
    void FPLICodigoCereal_Validate();
    bool ValidarCerealInformado();
    bool ObtenerConvenioSeleccionado();
    void LimpiarSeleccion();
    void FiltroGeneral();
    std::int16_t Uen() const;
    std::int32_t Codigo() const;
    std::int16_t Cereal() const;

    std::string modoEdicion_;
};

}  // namespace grain::customer_agreements
