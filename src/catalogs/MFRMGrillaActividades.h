#pragma once
// "Tabla de Actividades": an activity of ACTIVIDADES (the description first, then the code). A
// choice sets GLO_ActividadElegida and GLO_DescripcionElegida; Salir sets them to 0 and an empty
// text.
#include "catalogs/GrillaCatalogo.h"

namespace catalogs {

class MFRMGrillaActividades : public GrillaCatalogo {
  public:
    explicit MFRMGrillaActividades(data::Session& s);

    ui::Grid& FSPRActividades = grilla;

  protected:
    lookups::ConsultaAyuda Consulta() override;
    void LeerFilaElegida() override;
    void SalirSinElegir() override;
};

}  // namespace catalogs
