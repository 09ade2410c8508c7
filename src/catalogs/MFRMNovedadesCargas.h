#pragma once
// "Actualización de Cargas": one load added (its code given by Alta_Cargas, the box hidden), changed
// or deleted, in the mode of GLO_Modo and the key of GLO_CargaElegida. The load type, AFIP cereal and
// product boxes are checked as they are left (ValidarTipoCarga, ValidarCereal, ValidarProducto in
// mode "V": a missing code opens its lookup; nothing found keeps the focus there). Grabar checks
// the description, the load type, the AFIP code of a type-1 load, the product and the two lists, then
// saves by the RDO protocol with the audit row "Carga: " and the code. Alta_/Modi_/Baja_Cargas run
// through GrabarSP_Especial (any returned value is success), so they raise on every failure and the
// save rolls back with its box.
#include "documents/catalog/NovedadesCatalogo.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Lists.h"

namespace catalogs {

class MFRMNovedadesCargas : public NovedadesCatalogo {
  public:
    explicit MFRMNovedadesCargas(data::Session& s);

    ui::Frame& SFRMCargas = addTo<ui::Frame>(SFRMCampos, "SFRMCargas");
    ui::Label& MLBLCodigoCarga = addTo<ui::Label>(SFRMCargas, "MLBLCodigoCarga");
    ui::IntegerBox& FPLICodigoCarga = addTo<ui::IntegerBox>(SFRMCargas, "FPLICodigoCarga");
    ui::Label& MLBLDescripcionCarga = addTo<ui::Label>(SFRMCargas, "MLBLDescripcionCarga");
    ui::TextBox& FTXTDescripcionCarga = addTo<ui::TextBox>(SFRMCargas, "FTXTDescripcionCarga");
    ui::Label& MLBLTipoCarga = addTo<ui::Label>(SFRMCargas, "MLBLTipoCarga");
    ui::IntegerBox& FPLICodigoTipoCarga = addTo<ui::IntegerBox>(SFRMCargas, "FPLICodigoTipoCarga");
    ui::TextBox& FTXTDescripcionTipoCarga = addTo<ui::TextBox>(SFRMCargas, "FTXTDescripcionTipoCarga");
    ui::Frame& SFRMCereales = addTo<ui::Frame>(SFRMCargas, "SFRMCereales");
    ui::Label& MLBLCodigoDGI = addTo<ui::Label>(SFRMCereales, "MLBLCodigoDGI");
    ui::IntegerBox& FPLICodigoDGI = addTo<ui::IntegerBox>(SFRMCereales, "FPLICodigoDGI");
    ui::TextBox& FTXTDescripcionCodigoDGI = addTo<ui::TextBox>(SFRMCereales, "FTXTDescripcionCodigoDGI");
    ui::Label& MLBLProducto = addTo<ui::Label>(SFRMCargas, "MLBLProducto");
    ui::IntegerBox& FPLICodigoProducto = addTo<ui::IntegerBox>(SFRMCargas, "FPLICodigoProducto");
    ui::TextBox& FTXTDescripcionProducto = addTo<ui::TextBox>(SFRMCargas, "FTXTDescripcionProducto");
    ui::Label& MLBLCodigoCOT = addTo<ui::Label>(SFRMCargas, "MLBLCodigoCOT");
    ui::TextBox& FTXTCodigoCOT = addTo<ui::TextBox>(SFRMCargas, "FTXTCodigoCOT");
    ui::Label& MLBLTipoGrano = addTo<ui::Label>(SFRMCargas, "MLBLTipoGrano");
    ui::ComboBox& MDBCCodigoTipoGrano = addTo<ui::ComboBox>(SFRMCargas, "MDBCCodigoTipoGrano");
    ui::Label& MLBLVariedad = addTo<ui::Label>(SFRMCargas, "MLBLVariedad");
    ui::ComboBox& MDBCCodigoVariedad = addTo<ui::ComboBox>(SFRMCargas, "MDBCCodigoVariedad");
    ui::Frame& SFRMAtributosCereal = addTo<ui::Frame>(SFRMCargas, "SFRMAtributosCereal");
    ui::Label& MLBLPesoEspecifico = addTo<ui::Label>(SFRMAtributosCereal, "MLBLPesoEspecifico");
    ui::DecimalBox& FPDSPesoEspecifico = addTo<ui::DecimalBox>(SFRMAtributosCereal, "FPDSPesoEspecifico", 3);
    ui::Label& MLBLVolatilidad = addTo<ui::Label>(SFRMAtributosCereal, "MLBLVolatilidad");
    ui::DecimalBox& FPDSVolatilidad = addTo<ui::DecimalBox>(SFRMAtributosCereal, "FPDSVolatilidad", 3);
    ui::Label& MLBLAdicionalCereal = addTo<ui::Label>(SFRMAtributosCereal, "MLBLAdicionalCereal");
    ui::DecimalBox& FPDSAdicionalCereal =
        addTo<ui::DecimalBox>(SFRMAtributosCereal, "FPDSAdicionalCereal", 2);
    ui::Frame& SFRMCosecha = addTo<ui::Frame>(SFRMAtributosCereal, "SFRMCosecha");
    ui::OptionButton& SOPTCosechaFina = addTo<ui::OptionButton>(SFRMCosecha, "SOPTCosechaFina");
    ui::OptionButton& SOPTCosechaGruesa = addTo<ui::OptionButton>(SFRMCosecha, "SOPTCosechaGruesa");
    ui::OptionButton& SOPTCosechaOtro = addTo<ui::OptionButton>(SFRMCosecha, "SOPTCosechaOtro");
    ui::Frame& SFRMRequiereAnalisis = addTo<ui::Frame>(SFRMAtributosCereal, "SFRMRequiereAnalisis");
    ui::OptionButton& SOPTAnalisisSi = addTo<ui::OptionButton>(SFRMRequiereAnalisis, "SOPTAnalisisSi");
    ui::OptionButton& SOPTAnalisisNo = addTo<ui::OptionButton>(SFRMRequiereAnalisis, "SOPTAnalisisNo");
    ui::Frame& SFRMTipoAnalisis = addTo<ui::Frame>(SFRMAtributosCereal, "SFRMTipoAnalisis");
    ui::OptionButton& SOPTStandard = addTo<ui::OptionButton>(SFRMTipoAnalisis, "SOPTStandard");
    ui::OptionButton& SOPTBase = addTo<ui::OptionButton>(SFRMTipoAnalisis, "SOPTBase");
    ui::Frame& SFRMInformaOnca = addTo<ui::Frame>(SFRMAtributosCereal, "SFRMInformaOnca");
    ui::OptionButton& SOPTOncaSi = addTo<ui::OptionButton>(SFRMInformaOnca, "SOPTOncaSi");
    ui::OptionButton& SOPTOncaNo = addTo<ui::OptionButton>(SFRMInformaOnca, "SOPTOncaNo");
    ui::Frame& SFRMHabilitaRomaneo = addTo<ui::Frame>(SFRMAtributosCereal, "SFRMHabilitaRomaneo");
    ui::OptionButton& SOPTRomaneoSi = addTo<ui::OptionButton>(SFRMHabilitaRomaneo, "SOPTRomaneoSi");
    ui::OptionButton& SOPTRomaneoNo = addTo<ui::OptionButton>(SFRMHabilitaRomaneo, "SOPTRomaneoNo");

  protected:
    void PrepararAlta() override;
    bool LeerRegistro() override;
    bool MostrarRegistro() override;
    bool ValidarFormulario() override;
    bool GrabarAlta() override;
    bool GrabarModificacion() override;
    bool GrabarBaja() override;
    std::string InformacionAuditoria() override { return "Carga: " + FPLICodigoCarga.text(); }
    std::string TablaAuditoria() override { return "CARGAS"; }
    ui::Control* PrimerCampo() override { return &FTXTDescripcionCarga; }

  private:
    // A code box left: its validator in mode "V"; the code and description of the row it found,
    // or the description emptied and the focus kept.
    using Validador = bool (*)(data::Session&, std::int16_t, std::string_view, db::RecordSet&);
    void ValidarCodigo(ui::IntegerBox& codigo, ui::TextBox& descripcion, Validador validar,
                       const char* columnaCodigo, const char* columnaDescripcion, bool& cancelar);
    std::vector<db::Value> Argumentos(const db::Value& codigo) const;
    std::string Descripcion(const std::string& sql, std::int16_t codigo, const char* columna);
    static std::int16_t Entero(const ui::Edit& e);
    bool Avisar(const char* mensaje, ui::Control& campo);

    db::RecordSet registro_;
};

}  // namespace catalogs
