#pragma once
// The edit form of one postal code, in mode "M" (opened by the postal-code grid's Modificar, and by
// the account form to complete a postal code's AFIP coding): the key in GLO_CodigoPostalElegido, the
// description, dialling prefix, province, country and AFIP locality editable; the AFIP district and
// province ("Codificación AFIP") follow the locality. Grabar checks the description, that a locality
// is chosen and, when the province changed, asks to go on; then Modi_CodigoPostal, which writes its
// own audit row (single-call protocol, NovedadesCatalogo.h). GLO_Respuesta is True after a save and
// False after Salir; a failed save keeps the form open with what was typed and GLO_Respuesta as the
// caller left it.
#include "documents/catalog/NovedadesCatalogo.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Lists.h"

namespace catalogs {

class MFRMNovedadesCodigoPostal : public NovedadesCatalogo {
  public:
    explicit MFRMNovedadesCodigoPostal(data::Session& s);

    ui::Label& MLBLCodigopostal = addTo<ui::Label>(SFRMCampos, "MLBLCodigopostal");
    ui::TextBox& FTXTCodigoPostal = addTo<ui::TextBox>(SFRMCampos, "FTXTCodigoPostal");
    ui::Label& MLBLCiudad = addTo<ui::Label>(SFRMCampos, "MLBLCiudad");
    ui::TextBox& FTXTCiudad = addTo<ui::TextBox>(SFRMCampos, "FTXTCiudad");
    ui::Label& MLBLTelediscado = addTo<ui::Label>(SFRMCampos, "MLBLTelediscado");
    ui::TextBox& FTXTTelediscado = addTo<ui::TextBox>(SFRMCampos, "FTXTTelediscado");
    ui::Label& MLBLProvincia = addTo<ui::Label>(SFRMCampos, "MLBLProvincia");
    ui::ComboBox& MDBCProvincia = addTo<ui::ComboBox>(SFRMCampos, "MDBCProvincia");
    ui::Label& MLBLPais = addTo<ui::Label>(SFRMCampos, "MLBLPais");
    ui::ComboBox& MDBCPais = addTo<ui::ComboBox>(SFRMCampos, "MDBCPais");
    ui::Label& MLBLLocalidad = addTo<ui::Label>(SFRMCampos, "MLBLLocalidad");
    ui::ComboBox& MDBCLocalidad = addTo<ui::ComboBox>(SFRMCampos, "MDBCLocalidad");
    ui::Frame& SFRMAfip = addTo<ui::Frame>(SFRMCampos, "SFRMAfip");
    ui::Label& MLBLLocalidadAfip = addTo<ui::Label>(SFRMAfip, "MLBLLocalidadAfip");
    ui::TextBox& FTXTLocalidad = addTo<ui::TextBox>(SFRMAfip, "FTXTLocalidad");
    ui::Label& MLBLPartido = addTo<ui::Label>(SFRMAfip, "MLBLPartido");
    ui::IntegerBox& FPLIPartido = addTo<ui::IntegerBox>(SFRMAfip, "FPLIPartido");
    ui::TextBox& FTXTPartido = addTo<ui::TextBox>(SFRMAfip, "FTXTPartido");
    ui::Label& MLBLProvinciaAfip = addTo<ui::Label>(SFRMAfip, "MLBLProvinciaAfip");
    ui::IntegerBox& FPLIProvincia = addTo<ui::IntegerBox>(SFRMAfip, "FPLIProvincia");
    ui::TextBox& FTXTProvincia = addTo<ui::TextBox>(SFRMAfip, "FTXTProvincia");

  protected:
    bool LeerRegistro() override;
    bool MostrarRegistro() override;
    bool ValidarFormulario() override;
    bool GrabarModificacion() override;
    void DespuesDeGrabar() override;
    void AntesDeSalir() override;
    ui::Control* PrimerCampo() override { return &FTXTCiudad; }

  private:
    void MDBCProvincia_Click();
    void MDBCLocalidad_Click();
    void LimpiarAfip();
    static long Valor(const ui::ComboBox& combo);

    db::RecordSet registro_;
};

}  // namespace catalogs
