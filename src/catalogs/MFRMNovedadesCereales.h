#pragma once
// "Actualización de Cereales": one cereal added (its code typed, 1 to 999), changed or deleted, in
// the mode of GLO_Modo and the key of GLO_CerealElegido; saved by the RDO protocol (Alta_, Modi_,
// Baja_Cereales and the audit row with the description) after "¿ Confirma la Actualización ?".
//
// - Only the user SUPERVISOR changes the moisture-formula parameters (shrink moisture, handling,
//   coefficient) of a stored cereal.
// - Screening "&No" zeroes the percentage and locks it; "S&i" unlocks it.
// - While adding, a code that exists is refused as the box is left, and Grabar and Salir do nothing
//   until the code, the shrink moisture or the clients' or Terceros' minimum moisture changes.
// - The minimum drying moistures below the shrink moisture - 0.1 (in single precision, as the
//   fields keep them) are kept only when the user confirms them.
// The three tariff groups (clients, Terceros, internal) live on the tabs of STABTarifas, each with
// six amounts and four "Incluye Paritarias" checks (GrupoTarifas).
#include "documents/catalog/NovedadesCatalogo.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Lists.h"

#include <array>

namespace catalogs {

class MFRMNovedadesCereales : public NovedadesCatalogo {
  public:
    explicit MFRMNovedadesCereales(data::Session& s);

    ui::Frame& SFRMGeneral = addTo<ui::Frame>(SFRMCampos, "SFRMGeneral");
    ui::Label& MLBLCodigoCereal = addTo<ui::Label>(SFRMGeneral, "MLBLCodigoCereal");
    ui::IntegerBox& FPLICodigoCereal = addTo<ui::IntegerBox>(SFRMGeneral, "FPLICodigoCereal");
    ui::Label& MLBLDescripcionCereal = addTo<ui::Label>(SFRMGeneral, "MLBLDescripcionCereal");
    ui::TextBox& FTXTDescripcionCereal = addTo<ui::TextBox>(SFRMGeneral, "FTXTDescripcionCereal");
    ui::Frame& SFRMParametrosFormulaHumedad = addTo<ui::Frame>(SFRMGeneral, "SFRMParametrosFormulaHumedad");
    ui::Label& MLBLHumedadMerma = addTo<ui::Label>(SFRMParametrosFormulaHumedad, "MLBLHumedadMerma");
    ui::DecimalBox& FPDSHumedadMerma =
        addTo<ui::DecimalBox>(SFRMParametrosFormulaHumedad, "FPDSHumedadMerma", 2);
    ui::Label& MLBLManipuleo = addTo<ui::Label>(SFRMParametrosFormulaHumedad, "MLBLManipuleo");
    ui::DecimalBox& FPDSManipuleo = addTo<ui::DecimalBox>(SFRMParametrosFormulaHumedad, "FPDSManipuleo", 2);
    ui::Label& MLBLCoeficiente = addTo<ui::Label>(SFRMParametrosFormulaHumedad, "MLBLCoeficiente");
    ui::DecimalBox& FPDSCoeficiente =
        addTo<ui::DecimalBox>(SFRMParametrosFormulaHumedad, "FPDSCoeficiente", 4);
    ui::Label& MLBLReferencias = addTo<ui::Label>(SFRMParametrosFormulaHumedad, "MLBLReferencias");
    ui::Label& MLBLReferencias2 = addTo<ui::Label>(SFRMParametrosFormulaHumedad, "MLBLReferencias2");
    ui::Label& MLBLRebajaEspecial = addTo<ui::Label>(SFRMGeneral, "MLBLRebajaEspecial");
    ui::DecimalBox& FPDSRebajaEspecial = addTo<ui::DecimalBox>(SFRMGeneral, "FPDSRebajaEspecial", 4);
    ui::Frame& SFRMZarandeo = addTo<ui::Frame>(SFRMGeneral, "SFRMZarandeo");
    ui::OptionButton& SOPTZarandeoSi = addTo<ui::OptionButton>(SFRMZarandeo, "SOPTZarandeoSi");
    ui::OptionButton& SOPTZarandeoNo = addTo<ui::OptionButton>(SFRMZarandeo, "SOPTZarandeoNo");
    ui::Label& MLBLPorcentajeZarandeo = addTo<ui::Label>(SFRMZarandeo, "MLBLPorcentajeZarandeo");
    ui::DecimalBox& FPDSPorcentajeZarandeo = addTo<ui::DecimalBox>(SFRMZarandeo, "FPDSPorcentajeZarandeo", 2);
    // The three drying ranges side by side.
    ui::Panel& SPNLHumedades = addTo<ui::Panel>(SFRMGeneral, "SPNLHumedades");
    ui::Frame& SFRMHumedadesClientes = addTo<ui::Frame>(SPNLHumedades, "SFRMHumedadesClientes");
    ui::DecimalBox& FPDSHumedadMinima = addTo<ui::DecimalBox>(SFRMHumedadesClientes, "FPDSHumedadMinima", 2);
    ui::DecimalBox& FPDSHumedadMaxima = addTo<ui::DecimalBox>(SFRMHumedadesClientes, "FPDSHumedadMaxima", 2);
    ui::Frame& SFRMHumedadesTerceros = addTo<ui::Frame>(SPNLHumedades, "SFRMHumedadesTerceros");
    ui::DecimalBox& FPDSHumedadMinimaTerceros =
        addTo<ui::DecimalBox>(SFRMHumedadesTerceros, "FPDSHumedadMinimaTerceros", 2);
    ui::DecimalBox& FPDSHumedadMaximaTerceros =
        addTo<ui::DecimalBox>(SFRMHumedadesTerceros, "FPDSHumedadMaximaTerceros", 2);
    ui::Frame& SFRMHumedadesInternas = addTo<ui::Frame>(SPNLHumedades, "SFRMHumedadesInternas");
    ui::DecimalBox& FPDSHumedadMinimaInterna =
        addTo<ui::DecimalBox>(SFRMHumedadesInternas, "FPDSHumedadMinimaInterna", 2);
    ui::DecimalBox& FPDSHumedadMaximaInterna =
        addTo<ui::DecimalBox>(SFRMHumedadesInternas, "FPDSHumedadMaximaInterna", 2);
    ui::Label& MLBLMoneda = addTo<ui::Label>(SFRMGeneral, "MLBLMoneda");
    ui::ComboBox& MCBXMoneda = addTo<ui::ComboBox>(SFRMGeneral, "MCBXMoneda");
    ui::Label& MLBLTipoGrano = addTo<ui::Label>(SFRMGeneral, "MLBLTipoGrano");
    ui::ComboBox& MDBCCodigoTipoGrano = addTo<ui::ComboBox>(SFRMGeneral, "MDBCCodigoTipoGrano");
    ui::Label& MLBLVariedad = addTo<ui::Label>(SFRMGeneral, "MLBLVariedad");
    ui::ComboBox& MDBCCodigoVariedad = addTo<ui::ComboBox>(SFRMGeneral, "MDBCCodigoVariedad");
    ui::TabControl& STABTarifas = addTo<ui::TabControl>(SFRMGeneral, "STABTarifas", 3);

    // One tariff group: the amounts drying, screening, fumigation, drying per point, blending and
    // paritarias, and the "Incluye Paritarias" of drying, screening, fumigation and blending.
    struct GrupoTarifas {
        std::array<ui::DecimalBox*, 6> tarifas{};
        std::array<ui::CheckBox*, 4> paritarias{};
    };
    // Clients, Terceros, internal.
    std::array<GrupoTarifas, 3> Tarifas{};

  protected:
    void PrepararAlta() override;
    bool LeerRegistro() override;
    bool MostrarRegistro() override;
    void PrepararModificacion() override;
    bool ValidarFormulario() override;
    bool ConfirmarGrabacion() override;
    bool GrabarAlta() override;
    bool GrabarModificacion() override;
    bool GrabarBaja() override;
    std::string InformacionAuditoria() override { return FTXTDescripcionCereal.text(); }
    std::string TablaAuditoria() override { return "CEREALES"; }
    ui::Control* PrimerCampo() override {
        return ModoFormulario == "A" ? static_cast<ui::Control*>(&FPLICodigoCereal) : &FTXTDescripcionCereal;
    }

  private:
    void CrearTarifas();
    void LlenarMonedas(std::int16_t moneda);
    void BloquearZarandeo();
    void FPLICodigoCereal_Validate(bool& cancelar);
    bool ConfirmarMinima(const ui::DecimalBox& minima, const char* quien);
    std::vector<db::Value> Argumentos() const;
    bool Avisar(const char* mensaje, ui::Control& campo);
    static float Simple(const ui::Edit& e);
    static std::int16_t Entero(const ui::Edit& e);

    db::RecordSet registro_;
};

}  // namespace catalogs
