#pragma once
// "Tabla de Códigos Postales": the postal codes of CODIGOPOSTAL with their province, opened by the
// main menu's "&Códigos Postales" for maintenance (only Modificar, at the central installation,
// through MFRMNovedadesCodigoPostal) and by every address field as its postal-code lookup (GLO_Modo
// "S": only Seleccionar, so a lookup ends by choosing a row).
//
// It lists the postal codes of the country and province chosen in the filter combos (the own UEN's
// at first, "Todos..." for all) from the typed locality on; the list follows the search text a tick
// of MTMRBuscar (1 s) after each change. A click on a header sorts by that column; a second click on
// it reverses the order, another column keeps the direction. A caller holding an official code
// shared by several rows passes it in CodPostal: the grid then lists only those (the filter goes
// when the grid closes). The AFIP locality and district columns show only where the installation
// keeps them (a "1" in PAR_DN3789_ARCHIVOS_A_GENERAR).
//
// A choice sets GLO_CodigoPostalElegido (CPT_CODIGO), GLO_CodigoOficialElegido,
// GLO_DescripcionElegida (the locality), GLO_TelediscadoElegido and GLO_ProvinciaElegida (the
// number before the first "-" of the province column); Salir changes none of them.
#include "documents/catalog/GrillaCatalogo.h"
#include "platform/ui/Lists.h"

#include <string>

namespace catalogs {

class MFRMGrillaCodigopostal : public GrillaCatalogo {
  public:
    explicit MFRMGrillaCodigopostal(data::Session& s);
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor) override;

    std::string CodPostal;

    ui::Grid& FSPRGrillaCodigoPostal = grilla;
    ui::Button& SCMDPais = addTo<ui::Button>(SFRMFondo, "SCMDPais");
    ui::ComboBox& MDBCPais = addTo<ui::ComboBox>(SFRMFondo, "MDBCPais");
    ui::Button& SCMDProvincia = addTo<ui::Button>(SFRMFondo, "SCMDProvincia");
    ui::ComboBox& MDBCProvincia = addTo<ui::ComboBox>(SFRMFondo, "MDBCProvincia");
    ui::Label& MLBLOrden = addTo<ui::Label>(SFRMFondo, "MLBLOrden");

  protected:
    lookups::ConsultaAyuda Consulta() override;
    void Presets() override;
    void LeerFilaElegida() override;
    void CerrarRecordsets() override;

  private:
    void CargarCombosFiltro();
    void LlenarCombo(ui::ComboBox& combo, const std::string& sql, long elegido);
    void Filtro_Click();

    bool cargandoCombos_ = false;
};

}  // namespace catalogs
