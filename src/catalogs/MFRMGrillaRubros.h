#pragma once
// "Maestro de Rubros": a rubro (article category) of RUBROARTICULO. A choice sets GLO_RubroElegido
// and GLO_DescripcionElegida, and GLO_Respuesta True; Salir sets GLO_Respuesta False and keeps the
// rest.
#include "catalogs/GrillaCatalogo.h"

namespace catalogs {

class MFRMGrillaRubros : public GrillaCatalogo {
  public:
    explicit MFRMGrillaRubros(data::Session& s);

    ui::Grid& FSPRRubros = grilla;

  protected:
    lookups::ConsultaAyuda Consulta() override;
    void LeerFilaElegida() override;
    void SalirSinElegir() override;
};

}  // namespace catalogs
