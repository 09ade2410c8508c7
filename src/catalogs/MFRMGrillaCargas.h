#pragma once
// "Tabla de Cargas": a load of CARGAS with the cereal AFIP knows it by. A choice sets
// GLO_CargaElegida, GLO_DescripcionElegida and GLO_CerealElegido; Salir sets the load to 0 and the
// description to an empty text (the cereal stays).
#include "catalogs/GrillaCatalogo.h"

namespace catalogs {

class MFRMGrillaCargas : public GrillaCatalogo {
  public:
    explicit MFRMGrillaCargas(data::Session& s);

    ui::Grid& FSPRCargas = grilla;

  protected:
    lookups::ConsultaAyuda Consulta() override;
    void LeerFilaElegida() override;
    void SalirSinElegir() override;
};

}  // namespace catalogs
