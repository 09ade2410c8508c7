#pragma once
// "Novedades de Impuesto del Artículo": one article's row of the tax `codigoimpuesto` in
// ARTICULOSIMPUESTOS added ("A"), modified ("M": value and accounts) or deleted ("B", at once, no
// question), the key from GLO_RubroElegido, GLO_SubrubroElegido and GLO_ArticuloElegido. The article
// field refuses an article that already has a row of this tax ("Articulo Existente en Tabla
// Impuestos") and opens the article selection dialog (TABLA "A") on a missing one. The save is one call
// of NOVE_ARTICULOSIMPUESTOS, which writes its own audit row (single-call protocol,
// NovedadesCatalogo.h); a failed save keeps the form open with what was typed.
#include "documents/catalog/NovedadesCatalogo.h"
#include "platform/ui/Edit.h"

#include <cstdint>
#include <string>

namespace catalogs {

class MFRMNovedadesArticulosImpuestos : public NovedadesCatalogo {
  public:
    explicit MFRMNovedadesArticulosImpuestos(data::Session& s);
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor);

    std::int16_t codigoimpuesto = 0;

    ui::Frame& SFRMArticulo = addTo<ui::Frame>(SFRMCampos, "SFRMArticulo");
    ui::Label& MLBLRubro = addTo<ui::Label>(SFRMArticulo, "MLBLRubro");
    ui::TextBox& FTXTRubro = addTo<ui::TextBox>(SFRMArticulo, "FTXTRubro");
    ui::Label& MLBLArticulo = addTo<ui::Label>(SFRMArticulo, "MLBLArticulo");
    ui::IntegerBox& FPLIArticulo = addTo<ui::IntegerBox>(SFRMArticulo, "FPLIArticulo");
    ui::Label& MLBLDescripcion = addTo<ui::Label>(SFRMArticulo, "MLBLDescripcion");
    ui::TextBox& FTXTDescripcion = addTo<ui::TextBox>(SFRMArticulo, "FTXTDescripcion");
    ui::Frame& SFRMPresentacion = addTo<ui::Frame>(SFRMCampos, "SFRMPresentacion");
    ui::Label& MLBLTipoenvase = addTo<ui::Label>(SFRMPresentacion, "MLBLTipoenvase");
    ui::TextBox& FTXTTipoenvase = addTo<ui::TextBox>(SFRMPresentacion, "FTXTTipoenvase");
    ui::Label& MLBLCantidadenvase = addTo<ui::Label>(SFRMPresentacion, "MLBLCantidadenvase");
    ui::IntegerBox& FPLICantidadenvase = addTo<ui::IntegerBox>(SFRMPresentacion, "FPLICantidadenvase");
    ui::Label& MLBLUnidad = addTo<ui::Label>(SFRMPresentacion, "MLBLUnidad");
    ui::TextBox& FTXTUnidad = addTo<ui::TextBox>(SFRMPresentacion, "FTXTUnidad");
    ui::Frame& SFRMImpuesto = addTo<ui::Frame>(SFRMCampos, "SFRMImpuesto");
    ui::Label& MLBLValor = addTo<ui::Label>(SFRMImpuesto, "MLBLValor");
    ui::DecimalBox& FPDSValor = addTo<ui::DecimalBox>(SFRMImpuesto, "FPDSValor", 4);
    ui::Frame& SFRMImputacion = addTo<ui::Frame>(SFRMCampos, "SFRMImputacion");
    ui::Label& MLBLImputacion = addTo<ui::Label>(SFRMImputacion, "MLBLImputacion");
    ui::MaskBox& FMSKImputacion = addTo<ui::MaskBox>(SFRMImputacion, "FMSKImputacion");
    ui::TextBox& FTXTImputacion = addTo<ui::TextBox>(SFRMImputacion, "FTXTImputacion");
    ui::Label& MLBLImputacionCompra = addTo<ui::Label>(SFRMImputacion, "MLBLImputacionCompra");
    ui::MaskBox& FMSKImputacionCompra = addTo<ui::MaskBox>(SFRMImputacion, "FMSKImputacionCompra");
    ui::TextBox& FTXTImputacionCompra = addTo<ui::TextBox>(SFRMImputacion, "FTXTImputacionCompra");

  protected:
    void PrepararAlta() override;
    bool LeerRegistro() override;
    bool MostrarRegistro() override;
    void PrepararModificacion() override;
    void PrepararBaja() override;
    bool ValidarFormulario() override;
    bool GrabarAlta() override { return NOVE_ARTICULOSIMPUESTOS(); }
    bool GrabarModificacion() override { return NOVE_ARTICULOSIMPUESTOS(); }
    bool GrabarBaja() override { return NOVE_ARTICULOSIMPUESTOS(); }
    bool ConfirmarSalida() override;
    ui::Control* PrimerCampo() override;

  private:
    void FTXTRubro_Validate(bool& cancel);
    void FPLIArticulo_Validate(bool& cancel);
    bool CargarControlesArticulos();
    bool NOVE_ARTICULOSIMPUESTOS();

    db::RecordSet registro_;
};

}  // namespace catalogs
