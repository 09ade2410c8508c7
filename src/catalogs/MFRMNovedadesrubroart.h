#pragma once
// One article category (rubro) of GLO_RubroElegido added ("A"), modified ("M"), deleted ("B") or shown
// ("C"), with its purchase and sale ledger accounts typed through the chart's mask. Leaving an
// account field checks it against the chart (business::ValidarCuentaContable: an unknown or empty one
// opens the chart's lookup; bank, cash-desk, current-account, tax, automatic and rejected-cheque
// accounts are refused with their messages). The save is one call of nove_rubroarticulo, which writes
// its own audit row; after it GLO_RubroElegido holds the saved code. A failed save keeps the form open
// with what was typed and GLO_RubroElegido as it was. Cancelar asks first, in every mode.
#include "business/CuentaContable.h"
#include "documents/catalog/NovedadesCatalogo.h"
#include "platform/ui/Edit.h"

namespace catalogs {

class MFRMNovedadesrubroart : public NovedadesCatalogo {
  public:
    explicit MFRMNovedadesrubroart(data::Session& s);

    ui::Frame& SFRMContenedor = SFRMCampos;
    ui::Frame& SFRMRubro = addTo<ui::Frame>(SFRMCampos, "SFRMRubro");
    ui::Label& MLBLRubro = addTo<ui::Label>(SFRMRubro, "MLBLRubro");
    ui::TextBox& FTXTRubro = addTo<ui::TextBox>(SFRMRubro, "FTXTRubro");
    ui::Label& MLBLDescripcion = addTo<ui::Label>(SFRMRubro, "MLBLDescripcion");
    ui::TextBox& FTXTDescripcion = addTo<ui::TextBox>(SFRMRubro, "FTXTDescripcion");
    ui::Label& MLBLCompra = addTo<ui::Label>(SFRMRubro, "MLBLCompra");
    ui::MaskBox& FMSKImputacionCompra = addTo<ui::MaskBox>(SFRMRubro, "FMSKImputacionCompra");
    ui::TextBox& FTXTImputacionCompra = addTo<ui::TextBox>(SFRMRubro, "FTXTImputacionCompra");
    ui::Label& MLBLVenta = addTo<ui::Label>(SFRMRubro, "MLBLVenta");
    ui::MaskBox& FMSKImputacionVenta = addTo<ui::MaskBox>(SFRMRubro, "FMSKImputacionVenta");
    ui::TextBox& FTXTImputacionVenta = addTo<ui::TextBox>(SFRMRubro, "FTXTImputacionVenta");

  protected:
    void PrepararAlta() override;
    bool LeerRegistro() override;
    bool MostrarRegistro() override;
    void PrepararModificacion() override;
    void PrepararBaja() override;
    bool ValidarFormulario() override;
    bool GrabarAlta() override { return Grabar(); }
    bool GrabarModificacion() override { return Grabar(); }
    bool GrabarBaja() override { return Grabar(); }
    void DespuesDeGrabar() override;
    bool ConfirmarSalida() override;
    ui::Control* PrimerCampo() override { return ModoFormulario == "A" ? &FTXTRubro : &FTXTDescripcion; }

  private:
    void FTXTRubro_Validate(bool& cancel);
    void FTXTDescripcion_Validate(bool& cancel);
    bool Grabar();

    db::RecordSet registro_;
};

}  // namespace catalogs
