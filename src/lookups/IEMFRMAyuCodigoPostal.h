#pragma once
// "Códigos Postales": a postal code of CODIGOPOSTAL, filtered by the official code (the codes it
// matches: business::CondicionOficial, "2600" lists "S2600") and the name (from the text on), neither
// checked. A caller that holds a postal code passes its official code in `parcodigooficial`: the
// dialog then opens with those rows listed; otherwise it opens in the name field. Callers read CPT_CODIGO and
// CPT_CODIGOOFICIAL.
#include "lookups/Ayuda.h"
#include "platform/ui/Edit.h"

#include <string>

namespace lookups {

class IEMFRMAyuCodigoPostal : public Ayuda {
  public:
    explicit IEMFRMAyuCodigoPostal(data::Session& s);
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor) override;

    std::string parcodigooficial;

    ui::Label& MLBLDenominacion = addTo<ui::Label>(SFRMFondo, "MLBLDenominacion");
    ui::TextBox& FtxtDenominacion = addTo<ui::TextBox>(SFRMFondo, "FtxtDenominacion");
    ui::Label& MLBLCodigoPostal = addTo<ui::Label>(SFRMFondo, "MLBLCodigoPostal");
    ui::TextBox& FtxtCodigoPostal = addTo<ui::TextBox>(SFRMFondo, "FtxtCodigoPostal");

    ui::Grid& FSPRGrillaCodPostales = grilla;
    std::unique_ptr<ResultadoAyuda>& GR_Det_CodigosPostales = GR_Det;

  protected:
    ConsultaAyuda Consulta() override;
    void Presets() override;
};

}  // namespace lookups
