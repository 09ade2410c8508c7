#pragma once
// "Tabla de Unidades": a unit of UNIDADES, by description (the unit fields of the article and
// billing-concept forms). A choice sets GLO_UnidadElegida and, as the chosen text, the unit's
// abbreviation in GLO_DescripcionElegida; Salir keeps the last choice.
#include "documents/catalog/GrillaCatalogo.h"

namespace catalogs {

class MFRMGrillaUnidades : public GrillaCatalogo {
  public:
    explicit MFRMGrillaUnidades(data::Session& s);

    ui::Grid& FSPRUnidades = grilla;

  protected:
    lookups::ConsultaAyuda Consulta() override;
    void LeerFilaElegida() override;
};

}  // namespace catalogs
