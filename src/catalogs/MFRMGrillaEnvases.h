#pragma once
// "Tabla de Envases": a packaging type of ENVASES, by description (the article form's packaging
// field). A choice sets GLO_EnvaseElegido and GLO_DescripcionElegida; Salir keeps the last choice.
#include "documents/catalog/GrillaCatalogo.h"

namespace catalogs {

class MFRMGrillaEnvases : public GrillaCatalogo {
  public:
    explicit MFRMGrillaEnvases(data::Session& s);

    ui::Grid& FSPREnvases = grilla;

  protected:
    lookups::ConsultaAyuda Consulta() override;
    void LeerFilaElegida() override;
};

}  // namespace catalogs
