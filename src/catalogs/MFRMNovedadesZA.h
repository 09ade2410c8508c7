#pragma once
// "Actualización de Zonas": one agricultural zone of GLO_ZonaElegida, added (Alta_ZonasAgricolas gives
// the code), modified or deleted (RDO protocol, then the audit row). Its locality is a postal code
// (ZAG_LOCALIDAD = CPT_CODIGO, 0 none), typed as its official code: one match is taken, none or
// several open the postal-code lookup, which may be left without a choice (locality 0). A zone that
// locates establishments is not deleted.
#include "documents/catalog/NovedadesCatalogo.h"
#include "platform/ui/Edit.h"

namespace catalogs {

class MFRMNovedadesZA : public NovedadesCatalogo {
  public:
    explicit MFRMNovedadesZA(data::Session& s);

    ui::Label& MLBLCodigo = addTo<ui::Label>(SFRMCampos, "MLBLCodigo");
    ui::IntegerBox& FPLICodigo = addTo<ui::IntegerBox>(SFRMCampos, "FPLICodigo");
    ui::Label& MLBLDescripcion = addTo<ui::Label>(SFRMCampos, "MLBLDescripcion");
    ui::TextBox& FTXTDescripcion = addTo<ui::TextBox>(SFRMCampos, "FTXTDescripcion");
    ui::Label& MLBLLocalidad = addTo<ui::Label>(SFRMCampos, "MLBLLocalidad");
    ui::TextBox& FTXTCpostal = addTo<ui::TextBox>(SFRMCampos, "FTXTCpostal");
    ui::TextBox& FTXTDescripcionLocalidad = addTo<ui::TextBox>(SFRMCampos, "FTXTDescripcionLocalidad");
    ui::Label& MLBLProvincia = addTo<ui::Label>(SFRMCampos, "MLBLProvincia");
    ui::TextBox& FTXTProvincia = addTo<ui::TextBox>(SFRMCampos, "FTXTProvincia");

    // The locality's CPT_CODIGO (0 none).
    std::int32_t LOC_CodigoPostal = 0;

    // The deletion, as the form's public routine.
    bool GrabarBaja() override;

  protected:
    void PrepararAlta() override;
    bool LeerRegistro() override;
    bool MostrarRegistro() override;
    void PrepararBaja() override;
    bool ValidarFormulario() override;
    bool ConfirmarGrabacion() override {
        return ConfirmarBaja("Está seguro que desea borrar el comprobante..?");
    }
    bool GrabarAlta() override;
    bool GrabarModificacion() override;
    std::string InformacionAuditoria() override { return FTXTDescripcion.text(); }
    std::string TablaAuditoria() override { return "ZONASAGRICOLAS"; }
    void DespuesDeGrabar() override { s_.GLO_Respuesta = db::Value(true); }
    ui::Control* PrimerCampo() override { return &FTXTDescripcion; }
    ui::Control* FocoBaja() override { return SCMDGrabar.enabled() ? &SCMDGrabar : &SCMDSalir; }

  private:
    void FTXTCpostal_Validate(bool& cancelar);
    // The locality of `codigo` with its province into the three fields; none empties them (code 0).
    void MostrarLocalidad(std::int32_t codigo);
    db::Value Codigo() const { return db::Value(s_.GLO_ZonaElegida); }

    db::RecordSet registro_;
};

}  // namespace catalogs
