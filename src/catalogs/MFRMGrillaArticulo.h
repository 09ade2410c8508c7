#pragma once
// "Tabla de Artículos": the articles of ARTICULOS (kind "A"), by description, with four filters (the
// rubro, active, cuenta y orden, cost list) beside the weighbridge check and the search "al
// principio" or "en cualquier parte", which follows the typed text at the next tick of a 2300 ms
// timer. The caller puts the rubro to list in GLO_RubroElegido (blank: every rubro, "TODOS"); a
// lookup opened with one keeps it locked. A lookup with rows ends only by choosing one (Salir is off
// until the list comes out empty). The choice and Salir as every article list (GrillaArticulos.h).
//
// Maintenance opens MFRMNovedadesarticulos; Agregar, Borrar and the package-quantity correction
// exist only at the central installation. Imprimir lists "Articulos.rpt" through List_Articulos with
// the filters shown.
#include "catalogs/GrillaArticulos.h"
#include "platform/ui/Lists.h"

#include <string>

namespace catalogs {

class MFRMGrillaArticulo : public GrillaArticulos {
  public:
    explicit MFRMGrillaArticulo(data::Session& s);
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor) override;

    // A lookup that also lets the chosen article's GTINs be managed (MFRMGrillaArticuloGtin).
    bool GestionarGtin = false;

    static constexpr int kIntervaloBusqueda = 2300;
    static constexpr int kColumnaDescripcion = 5;

    // The report's order: "D" description, "C" code (after a header sort on another column).
    std::string LOC_OrdenReporte = "D";

    ui::Grid& FSPRGrillaArticulo = grilla;
    ui::Label& MLBLRubro = addTo<ui::Label>(SFRMFondo, "MLBLRubro");
    ui::TextBox& FTXTRubro = addTo<ui::TextBox>(SFRMFondo, "FTXTRubro");
    ui::TextBox& FTXTRubroDescripcion = addTo<ui::TextBox>(SFRMFondo, "FTXTRubroDescripcion");
    ui::Button& SCMDAyudaRubro = addTo<ui::Button>(SFRMFondo, "SCMDAyudaRubro");
    ui::Label& MLBLActivo = addTo<ui::Label>(SFRMFondo, "MLBLActivo");
    ui::ComboBox& MCBXActivo = addTo<ui::ComboBox>(SFRMFondo, "MCBXActivo");
    ui::Label& MLBLCyO = addTo<ui::Label>(SFRMFondo, "MLBLCyO");
    ui::ComboBox& MCBXCyO = addTo<ui::ComboBox>(SFRMFondo, "MCBXCyO");
    ui::Label& MLBLListaCosto = addTo<ui::Label>(SFRMFondo, "MLBLListaCosto");
    ui::ComboBox& MCBXListaCosto = addTo<ui::ComboBox>(SFRMFondo, "MCBXListaCosto");
    ui::CheckBox& MCHKSoloAdmiteBalanza = addTo<ui::CheckBox>(SFRMFondo, "MCHKSoloAdmiteBalanza");
    ui::OptionButton& MOPTBuscarInicial = addTo<ui::OptionButton>(SFRMFondo, "MOPTBuscarInicial");
    ui::OptionButton& MOPTBuscarLike = addTo<ui::OptionButton>(SFRMFondo, "MOPTBuscarLike");
    ui::Button& SMDImprimir = addTo<ui::Button>(SFRMFondo, "SMDImprimir");
    ui::Button& SCMDEnvaseContenido = addTo<ui::Button>(SFRMFondo, "SCMDEnvaseContenido");
    ui::Button& SCMDGestionarGtin = addTo<ui::Button>(SFRMFondo, "SCMDGestionarGtin");

  protected:
    lookups::ConsultaAyuda Consulta() override;
    void Presets() override;
    void ListaCargada(bool vacia) override;
    std::vector<forms::PropiedadApertura> PropiedadesEdicion() override;

  private:
    void FTXTRubro_Validate(bool& cancel);
    void SCMDAyudaRubro_Click();
    void SMDImprimir_Click();
    void SCMDEnvaseContenido_Click();
    void SCMDGestionarGtin_Click();
    void Filtro_Click();
    static long Elegido(const ui::ComboBox& combo);

    bool correccion_ = false;
    bool gtin_ = false;
    bool preparando_ = false;
};

}  // namespace catalogs
