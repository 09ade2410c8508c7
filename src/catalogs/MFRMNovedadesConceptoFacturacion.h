#pragma once
// One billing concept (a row of ARTICULOS of the kind FacturacionExplotacion) added ("A"), modified
// ("M") or deleted ("B"), the key from GLO_RubroElegido, GLO_SubrubroElegido and GLO_ArticuloElegido.
// The kind gives the rubro of a new concept ("VS" proposed for "C"; "EX", "PT", "XX" fixed), the
// caption and the audit table; kind "V" has neither prices nor accounts. ADO protocol: ALTA_ARTICULOS
// (the number is the rubro's highest + 1 over every ARTICULOS row, read inside the save: a number
// another station stored meanwhile is refused by the rubro-and-number key and that save fails with
// its message, writing nothing), Modi_ARTICULOS, Baja_Articulos, the own-farm master-plan levels when
// GLO_ModeloEP is 1 (only when a level is chosen), then the audit row "<rubro>-<number>   <description>".
// A concept on a sales-invoice line keeps its unit; one on an invoice or order line cannot be
// deleted ("Concepto con Movimientos asociados"). A failed save keeps the form open as typed; a
// saved one leaves its key in the chosen-row globals.
#include "documents/catalog/NovedadesCatalogo.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Lists.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace catalogs {

// A concept kind: its fixed rubro ("" none), the caption's text and the audit table.
struct TipoConcepto {
    const char* tipo;
    const char* rubro;
    const char* texto;
    const char* auditoria;
};
const TipoConcepto& TipoConceptoDe(const std::string& tipo);

class MFRMNovedadesConceptoFacturacion : public NovedadesCatalogo {
  public:
    explicit MFRMNovedadesConceptoFacturacion(data::Session& s);
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor);

    static constexpr const char* kValorInvalido = "Debe Ingresar un Valor Valido";

    std::string FacturacionExplotacion = "C";

    ui::Frame& SFRMConcepto = addTo<ui::Frame>(SFRMCampos, "SFRMConcepto");
    ui::Label& MLBLRubro = addTo<ui::Label>(SFRMConcepto, "MLBLRubro");
    ui::TextBox& FTXTRubro = addTo<ui::TextBox>(SFRMConcepto, "FTXTRubro");
    ui::Label& MLBLArticulo = addTo<ui::Label>(SFRMConcepto, "MLBLArticulo");
    ui::IntegerBox& FPLIArticulo = addTo<ui::IntegerBox>(SFRMConcepto, "FPLIArticulo");
    ui::Label& MLBLDescripcion = addTo<ui::Label>(SFRMConcepto, "MLBLDescripcion");
    ui::TextBox& FTXTDescripcion = addTo<ui::TextBox>(SFRMConcepto, "FTXTDescripcion");
    ui::CheckBox& SCHKActivo = addTo<ui::CheckBox>(SFRMConcepto, "SCHKActivo");
    ui::Frame& SFRMPresentacion = addTo<ui::Frame>(SFRMCampos, "SFRMPresentacion");
    ui::Label& MLBLUnidad = addTo<ui::Label>(SFRMPresentacion, "MLBLUnidad");
    ui::IntegerBox& FPLICodigoUnidad = addTo<ui::IntegerBox>(SFRMPresentacion, "FPLICodigoUnidad");
    ui::TextBox& FTXTUnidad = addTo<ui::TextBox>(SFRMPresentacion, "FTXTUnidad");
    ui::Frame& SFRMContables = addTo<ui::Frame>(SFRMCampos, "SFRMContables");
    ui::Label& MLBLTasaIVA = addTo<ui::Label>(SFRMContables, "MLBLTasaIVA");
    ui::IntegerBox& FPLICodigoTasaIVA = addTo<ui::IntegerBox>(SFRMContables, "FPLICodigoTasaIVA");
    ui::DecimalBox& FPDSValorIVA = addTo<ui::DecimalBox>(SFRMContables, "FPDSValorIVA");
    ui::Label& MLBLTipoBien = addTo<ui::Label>(SFRMContables, "MLBLTipoBien");
    ui::ComboBox& MCBXTipoBien = addTo<ui::ComboBox>(SFRMContables, "MCBXTipoBien");
    ui::Label& MLBLImputacionCompra = addTo<ui::Label>(SFRMContables, "MLBLImputacionCompra");
    ui::MaskBox& FMSKImputacionCompra = addTo<ui::MaskBox>(SFRMContables, "FMSKImputacionCompra");
    ui::TextBox& FTXTImputacionCompra = addTo<ui::TextBox>(SFRMContables, "FTXTImputacionCompra");
    ui::Label& MLBLImputacionVenta = addTo<ui::Label>(SFRMContables, "MLBLImputacionVenta");
    ui::MaskBox& FMSKImputacionVenta = addTo<ui::MaskBox>(SFRMContables, "FMSKImputacionVenta");
    ui::TextBox& FTXTImputacionVenta = addTo<ui::TextBox>(SFRMContables, "FTXTImputacionVenta");
    ui::Frame& SFRMPrecio = addTo<ui::Frame>(SFRMCampos, "SFRMPrecio");
    ui::Label& MLBLPrecioCompra = addTo<ui::Label>(SFRMPrecio, "MLBLPrecioCompra");
    ui::DecimalBox& FPDSPrecioCompra = addTo<ui::DecimalBox>(SFRMPrecio, "FPDSPrecioCompra", 4);
    ui::Label& MLBLPrecioVenta = addTo<ui::Label>(SFRMPrecio, "MLBLPrecioVenta");
    ui::DecimalBox& FPDSPrecioVenta = addTo<ui::DecimalBox>(SFRMPrecio, "FPDSPrecioVenta", 4);
    ui::ComboBox& MCBXMoneda = addTo<ui::ComboBox>(SFRMPrecio, "MCBXMoneda");
    ui::CheckBox& SCHKListacosto = addTo<ui::CheckBox>(SFRMPrecio, "SCHKListacosto");
    ui::Frame& SFRMEP1 = addTo<ui::Frame>(SFRMCampos, "SFRMEP1");
    ui::ComboBox& MCBXNivel0 = addTo<ui::ComboBox>(SFRMEP1, "MCBXNivel0");
    ui::ComboBox& MCBXNivel1 = addTo<ui::ComboBox>(SFRMEP1, "MCBXNivel1");
    ui::ComboBox& MCBXNivel2 = addTo<ui::ComboBox>(SFRMEP1, "MCBXNivel2");
    ui::ComboBox& MCBXNivel3 = addTo<ui::ComboBox>(SFRMEP1, "MCBXNivel3");

  protected:
    void PrepararAlta() override;
    bool LeerRegistro() override;
    bool MostrarRegistro() override;
    void PrepararModificacion() override;
    void PrepararBaja() override;
    bool ValidarFormulario() override;
    bool ConfirmarGrabacion() override;
    bool GrabarAlta() override;
    bool GrabarModificacion() override;
    bool GrabarBaja() override;
    std::string InformacionAuditoria() override;
    std::string TablaAuditoria() override { return TipoConceptoDe(FacturacionExplotacion).auditoria; }
    void DespuesDeGrabar() override;
    bool ConfirmarSalida() override;
    ui::Control* PrimerCampo() override;

  private:
    void PrepararTipo();
    bool ConNiveles() const { return FacturacionExplotacion == "E" && s_.GLO_ModeloEP == 1; }
    bool ConPrecios() const { return FacturacionExplotacion != "V"; }
    void Obligatorio_Validate(const ui::Edit& campo, bool& cancel);
    void FTXTRubro_Validate(bool& cancel);
    void FPLICodigoUnidad_Validate(bool& cancel);
    void FPLICodigoTasaIVA_Validate(bool& cancel);
    void LlenarNivel(int nivel);
    std::int16_t NivelElegido(const ui::ComboBox& combo) const;
    std::array<std::int16_t, 4> NivelesElegidos() const;
    bool GrabarNiveles(const char* procedimiento);
    std::vector<data::ArgumentoSP> Argumentos(std::int32_t numero, bool alta);

    db::RecordSet registro_;
    std::int32_t numero_ = 0;
    bool cargandoNiveles_ = false;
    // The placement the concept had when it was read (none: no row).
    std::optional<std::array<std::int16_t, 4>> nivelesGuardados_;
};

}  // namespace catalogs
