#pragma once
// "Alta / Modificación / Baja de Items de Comprobantes": one voucher item, opened by the item browse
// with its origin (VienedelMenu), class range and net-classification filter, in the mode of GLO_Modo
// and the key of GLO_ItemElegido. Every mode sets the form up first (PrepararItem): accounting in use
// for the process UEN (business::RequiereDocContable) or not (no side, no ledger account), the UEN,
// side, accumulator and movement-class lists, and the fixed values of the withholding ranges (no
// "Concepto" frame: VAT rate 0, 100 %, "No Gravado", "Ninguno") and of the LPG settlements. The
// accumulator decides the VAT rate and the classification; the VAT rate, load and ledger-account
// boxes are checked as they are left (the tax-rate and load lookups; business::ValidarCuentaContable
// with tax accounts accepted). An item that voucher lines use opens for deletion without Borrar.
// The save is one call of Nove_ItemsComprobantes, which writes its own audit row; after it
// GLO_ItemElegido holds the item's code. Cancelar asks before it discards what was typed.
#include "business/CuentaContable.h"
#include "documents/catalog/NovedadesCatalogo.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Lists.h"

namespace catalogs {

class MFRMNovedadesItemsComprobantes : public NovedadesCatalogo {
  public:
    explicit MFRMNovedadesItemsComprobantes(data::Session& s);

    std::string VienedelMenu;
    std::int32_t LOC_ClaseMovimientoInicial = 0;
    std::int32_t LOC_ClaseMovimientoFinal = 0;
    std::string LOC_CLASIFICACIONNETO;
    // The inputs by their property names; false for a name the form does not have.
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor);

    ui::Frame& SFRMCuenta = addTo<ui::Frame>(SFRMCampos, "SFRMCuenta");
    ui::Label& MLBLCodigo = addTo<ui::Label>(SFRMCuenta, "MLBLCodigo");
    ui::IntegerBox& FPLICodigo = addTo<ui::IntegerBox>(SFRMCuenta, "FPLICodigo");
    ui::Label& MLBLDescripcion = addTo<ui::Label>(SFRMCuenta, "MLBLDescripcion");
    ui::TextBox& FTXTDescripcion = addTo<ui::TextBox>(SFRMCuenta, "FTXTDescripcion");
    ui::Label& MLBLPorcentaje = addTo<ui::Label>(SFRMCuenta, "MLBLPorcentaje");
    ui::DecimalBox& FPDSPorcentaje = addTo<ui::DecimalBox>(SFRMCuenta, "FPDSPorcentaje", 3);
    ui::Label& MLBLUEN = addTo<ui::Label>(SFRMCuenta, "MLBLUEN");
    ui::ComboBox& MCBXUEN = addTo<ui::ComboBox>(SFRMCuenta, "MCBXUEN");
    ui::CheckBox& SCHKCereal = addTo<ui::CheckBox>(SFRMCuenta, "SCHKCereal");
    ui::IntegerBox& FPLICodigoCarga = addTo<ui::IntegerBox>(SFRMCuenta, "FPLICodigoCarga");
    ui::TextBox& FTXTDescripcionCarga = addTo<ui::TextBox>(SFRMCuenta, "FTXTDescripcionCarga");
    ui::Frame& SFRMContable = addTo<ui::Frame>(SFRMCampos, "SFRMContable");
    ui::Label& MLBLImputacion = addTo<ui::Label>(SFRMContable, "MLBLImputacion");
    ui::MaskBox& FMSKImputacion = addTo<ui::MaskBox>(SFRMContable, "FMSKImputacion", "#.##.##.##.##");
    ui::TextBox& FTXTImputacion = addTo<ui::TextBox>(SFRMContable, "FTXTImputacion");
    ui::Label& MLBLClaseMovimiento = addTo<ui::Label>(SFRMContable, "MLBLClaseMovimiento");
    ui::ComboBox& MCBXClaseMovimiento = addTo<ui::ComboBox>(SFRMContable, "MCBXClaseMovimiento");
    ui::Label& MLBLAfectacion = addTo<ui::Label>(SFRMContable, "MLBLAfectacion");
    ui::ComboBox& MCBXAfectacion = addTo<ui::ComboBox>(SFRMContable, "MCBXAfectacion");
    ui::Frame& SFRMComprobante = addTo<ui::Frame>(SFRMCampos, "SFRMComprobante");
    ui::Label& MLBLCodigoTasaIVA = addTo<ui::Label>(SFRMComprobante, "MLBLCodigoTasaIVA");
    ui::IntegerBox& FPLICodigoTasaIVA = addTo<ui::IntegerBox>(SFRMComprobante, "FPLICodigoTasaIVA");
    ui::DecimalBox& FPDSValorIVA = addTo<ui::DecimalBox>(SFRMComprobante, "FPDSValorIVA", 2);
    ui::Label& MLBLClasificacion = addTo<ui::Label>(SFRMComprobante, "MLBLClasificacion");
    ui::ComboBox& MCBXClasificacion = addTo<ui::ComboBox>(SFRMComprobante, "MCBXClasificacion");
    ui::Label& MLBLAcumulador = addTo<ui::Label>(SFRMComprobante, "MLBLAcumulador");
    ui::ComboBox& MCBXAcumulador = addTo<ui::ComboBox>(SFRMComprobante, "MCBXAcumulador");

  protected:
    void PrepararAlta() override;
    bool LeerRegistro() override;
    bool MostrarRegistro() override;
    void PrepararModificacion() override;
    void PrepararBaja() override;
    bool ValidarFormulario() override;
    bool GrabarAlta() override { return Nove_ItemsComprobantes(); }
    bool GrabarModificacion() override { return Nove_ItemsComprobantes(); }
    bool GrabarBaja() override { return Nove_ItemsComprobantes(); }
    void DespuesDeGrabar() override;
    bool ConfirmarSalida() override;
    void AntesDeSalir() override;
    ui::Control* PrimerCampo() override { return &FTXTDescripcion; }

  private:
    void PrepararItem();
    void LlenarUens();
    void LlenarClases();
    void MCBXAcumulador_Click();
    void SCHKCereal_Click();
    void FPLICodigoTasaIVA_Validate();
    void FPLICodigoCarga_Validate(bool& cancelar);
    void FMSKImputacion_Validate(bool& cancelar);
    bool Nove_ItemsComprobantes();
    bool EsLPG() const { return VienedelMenu == "LPG" || LOC_CLASIFICACIONNETO == "LPG"; }
    bool Avisar(const char* mensaje, ui::Control& campo);
    business::FormatoCuenta Formato();
    std::string CuentaInterna();
    static std::int32_t Entero(const ui::Edit& e);

    bool contable_ = false;
    db::RecordSet registro_;
};

}  // namespace catalogs
