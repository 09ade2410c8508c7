#pragma once
// The add ("A") or change ("M") of one seller, adviser or account manager (MAESTROVENDEDORES), the
// kind named by Figura (Vendedores.h): advisers and account managers keep their fixed UEN (0, -1);
// a seller takes the UEN typed, which must exist and, when it is not the installation's own, must
// not be one that numbers its own sellers. The code is given by NOVE_MAESTROVENDEDORES on an add
// (the next of the UEN value, taken inside the save) and shown only. The postal code is typed as its
// official code (none or several open the postal-code lookup).
//
// Grabar needs a name; NOVE_MAESTROVENDEDORES writes its own audit row (single call). After a save
// GLO_UenElegida, GLO_CodigoElegido and GLO_NombreElegido hold the row, for the browse's caller; a
// failed save keeps the form open with what was typed. Cancelar asks before discarding.
#include "documents/catalog/NovedadesCatalogo.h"
#include "platform/ui/Edit.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace catalogs {

struct FiguraVendedor;

class MFRMNovedadesVendedores : public NovedadesCatalogo {
  public:
    explicit MFRMNovedadesVendedores(data::Session& s);
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor);

    std::string Figura = "V";
    // CPT_CODIGO of the postal code shown (0 none).
    std::int16_t LOC_CodigoPostal = 0;

    ui::Label& MLBLCodigouen = addTo<ui::Label>(SFRMCampos, "MLBLCodigouen");
    ui::IntegerBox& FPLICodigouen = addTo<ui::IntegerBox>(SFRMCampos, "FPLICodigouen");
    ui::Label& MLBLCodigoVendedor = addTo<ui::Label>(SFRMCampos, "MLBLCodigoVendedor");
    ui::IntegerBox& FPLICodigoVendedor = addTo<ui::IntegerBox>(SFRMCampos, "FPLICodigoVendedor");
    ui::Label& MLBLRazonSocial = addTo<ui::Label>(SFRMCampos, "MLBLRazonSocial");
    ui::TextBox& FTXTRazonSocial = addTo<ui::TextBox>(SFRMCampos, "FTXTRazonSocial");
    ui::Label& MLBLDomicilio = addTo<ui::Label>(SFRMCampos, "MLBLDomicilio");
    ui::TextBox& FtxtDomicilio = addTo<ui::TextBox>(SFRMCampos, "FtxtDomicilio");
    ui::Label& MLBLCpostal = addTo<ui::Label>(SFRMCampos, "MLBLCpostal");
    ui::TextBox& FTXTCpostal = addTo<ui::TextBox>(SFRMCampos, "FTXTCpostal");
    ui::Label& MLBLCiudad = addTo<ui::Label>(SFRMCampos, "MLBLCiudad");
    ui::TextBox& FTXTCiudad = addTo<ui::TextBox>(SFRMCampos, "FTXTCiudad");
    ui::Label& MLBLTelefono = addTo<ui::Label>(SFRMCampos, "MLBLTelefono");
    ui::TextBox& FPLITelediscado = addTo<ui::TextBox>(SFRMCampos, "FPLITelediscado");
    ui::TextBox& FTXTTelefono = addTo<ui::TextBox>(SFRMCampos, "FTXTTelefono");
    ui::Label& MLBLCelular = addTo<ui::Label>(SFRMCampos, "MLBLCelular");
    ui::TextBox& FTXTCelular = addTo<ui::TextBox>(SFRMCampos, "FTXTCelular");
    ui::Label& MLBLEmail = addTo<ui::Label>(SFRMCampos, "MLBLEmail");
    ui::TextBox& FTXTEmail = addTo<ui::TextBox>(SFRMCampos, "FTXTEmail");

  protected:
    void PrepararAlta() override;
    bool LeerRegistro() override;
    bool MostrarRegistro() override;
    void PrepararModificacion() override;
    bool ValidarFormulario() override;
    bool GrabarAlta() override { return NOVE_MAESTROVENDEDORES(); }
    bool GrabarModificacion() override { return NOVE_MAESTROVENDEDORES(); }
    void DespuesDeGrabar() override;
    bool ConfirmarSalida() override;
    ui::Control* PrimerCampo() override;

  private:
    const FiguraVendedor* figura() const;
    std::string NombreFigura() const;
    void FijarUen();
    bool NOVE_MAESTROVENDEDORES();
    void MostrarCodigoPostal(const db::RecordSet& rs);
    void FPLICodigouen_Validate(bool& cancel);
    void FTXTCpostal_Validate(bool& cancel);

    db::RecordSet registro_;
};

}  // namespace catalogs
