#pragma once
// "Asociación de GTIN's a Artículos": the GTINs of one article (SNSAARTICULOS), ordered by GTIN. The
// opener puts the article in GLO_RubroElegido, GLO_ArticuloElegido and GLO_DescripcionElegida, which
// the boxes above the list show. Maintenance: Agregar, Modificar, Borrar and Salir, which open
// MFRMNovedadesArticuloGtin on the article (and the chosen GTIN in GLO_GtinElegido); as a lookup ("S")
// only Agregar, Seleccionar and Salir. The list comes back to the row last used after each edit.
#include "documents/catalog/GrillaCatalogo.h"
#include "platform/ui/Edit.h"

namespace catalogs {

class MFRMGrillaArticuloGtin : public GrillaCatalogo {
  public:
    explicit MFRMGrillaArticuloGtin(data::Session& s);

    ui::Grid& FSPRGrillaArticulo = grilla;
    ui::Label& MLBLArticulo = addTo<ui::Label>(SFRMFondo, "MLBLArticulo");
    ui::TextBox& FTXTRubro = addTo<ui::TextBox>(SFRMFondo, "FTXTRubro");
    ui::IntegerBox& FPLIArticulo = addTo<ui::IntegerBox>(SFRMFondo, "FPLIArticulo");
    ui::TextBox& FTXTArticuloDescripcion = addTo<ui::TextBox>(SFRMFondo, "FTXTArticuloDescripcion");

  protected:
    lookups::ConsultaAyuda Consulta() override;
    std::string Orden() override { return " ORDER BY SAR_GTIN"; }
    void Presets() override;
    void LeerFilaElegida() override;
    void SalirSinElegir() override;
    void AntesDeEditar(std::string_view modo) override;
    void ListaCargada(bool vacia) override;

  private:
    int filaRecordada_ = 0;
};

}  // namespace catalogs
