#pragma once
// "Tabla de Códigos Postales": a postal code of CODIGOPOSTAL with its province, by locality. A
// caller holding an official code shared by several rows passes it in CodPostal: the grid then
// opens listing only those (the filter goes when the grid closes). A choice sets
// GLO_CodigoPostalElegido (CPT_CODIGO), GLO_CodigoOficialElegido, GLO_DescripcionElegida (the
// locality), GLO_TelediscadoElegido and GLO_ProvinciaElegida; Salir changes none of them.
#include "catalogs/GrillaCatalogo.h"

#include <string>

namespace catalogs {

class MFRMGrillaCodigopostal : public GrillaCatalogo {
  public:
    explicit MFRMGrillaCodigopostal(data::Session& s);
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor) override;

    std::string CodPostal;

    ui::Grid& FSPRGrillaCodigoPostal = grilla;

  protected:
    lookups::ConsultaAyuda Consulta() override;
    void Presets() override;
    void LeerFilaElegida() override;
    void CerrarRecordsets() override;
};

}  // namespace catalogs
