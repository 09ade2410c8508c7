#pragma once
// "Novedades de GTIN": one GTIN of an article added ("A"), modified ("M": description, serial-number
// option and package quantity; never the GTIN) or deleted ("B"), the article from GLO_RubroElegido,
// GLO_ArticuloElegido and GLO_DescripcionElegida and the GTIN from GLO_GtinElegido. The first GTIN of
// an article takes its package quantity, locked (the article's own when it is administered by
// content, else 1); further ones take a typed quantity up to 50. A GTIN that scanned labels use
// cannot be deleted. The save runs on the business connection through business::CLS_SNSAArticulos
// with its audit row (Negocio protocol, NovedadesCatalogo.h); a failed save keeps the form open.
// The optical reader's button has no reader behind it and stays disabled.
#include "documents/catalog/NovedadesCatalogo.h"
#include "grain/records/CLS_SNSAArticulos.h"
#include "platform/ui/Edit.h"

#include <memory>
#include <string>

namespace catalogs {

class MFRMNovedadesArticuloGtin : public NovedadesCatalogo {
  public:
    explicit MFRMNovedadesArticuloGtin(data::Session& s);

    static constexpr const char* kCaption = "Novedades de GTIN";
    static constexpr double kCantidadMaxima = 50;

    ui::Frame& SFRMArticulo = addTo<ui::Frame>(SFRMCampos, "SFRMArticulo");
    ui::Label& MLBLArticulo = addTo<ui::Label>(SFRMArticulo, "MLBLArticulo");
    ui::TextBox& FTXTRubro = addTo<ui::TextBox>(SFRMArticulo, "FTXTRubro");
    ui::IntegerBox& FPLIArticulo = addTo<ui::IntegerBox>(SFRMArticulo, "FPLIArticulo");
    ui::TextBox& FTXTArticulo = addTo<ui::TextBox>(SFRMArticulo, "FTXTArticulo");
    ui::Label& MLBLGtin = addTo<ui::Label>(SFRMCampos, "MLBLGtin");
    ui::TextBox& FTXTGtin = addTo<ui::TextBox>(SFRMCampos, "FTXTGtin");
    ui::Button& SCMDLector = addTo<ui::Button>(SFRMCampos, "SCMDLector");
    ui::Label& MLBLDescripcion = addTo<ui::Label>(SFRMCampos, "MLBLDescripcion");
    ui::TextBox& FTXTDescripcion = addTo<ui::TextBox>(SFRMCampos, "FTXTDescripcion");
    ui::Frame& SFRMSerie = addTo<ui::Frame>(SFRMCampos, "SFRMSerie");
    ui::OptionButton& MOPTSi = addTo<ui::OptionButton>(SFRMSerie, "MOPTSi");
    ui::OptionButton& MOPTNo = addTo<ui::OptionButton>(SFRMSerie, "MOPTNo");
    ui::Label& MLBLCantidadEnvase = addTo<ui::Label>(SFRMCampos, "MLBLCantidadEnvase");
    ui::DecimalBox& FPDSCantidadEnvase = addTo<ui::DecimalBox>(SFRMCampos, "FPDSCantidadEnvase", 2);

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
    std::string TablaAuditoria() override { return "SNSAARTICULOS"; }
    bool ConfirmarSalida() override;
    ui::Control* PrimerCampo() override;

  private:
    bool Rechazar(const std::string& mensaje);
    bool TieneEtiquetas();
    void TomarCampos(business::CLS_SNSAArticulos& r);

    std::unique_ptr<business::CLS_SNSAArticulos> registro_;
};

}  // namespace catalogs
