#pragma once
// "Tabla de Bancos": a bank of IEBANCOS, by name. The bank field of an account's bank accounts opens
// it without setting GLO_Modo: outside selection mode a double click chooses nothing, Seleccionar
// still does. There is no Salir: the lookup ends by choosing a row (an empty list says so and the
// user searches again). A choice sets GLO_DescripcionElegida (the name) and GLO_BancoElegido; no
// catalogue edits the banks here, so it opens in any mode.
#include "documents/catalog/GrillaCatalogo.h"

namespace catalogs {

class MFRMGrillaBanco : public GrillaCatalogo {
  public:
    explicit MFRMGrillaBanco(data::Session& s);

    ui::Grid& FSPRGrillaBanco = grilla;

  protected:
    lookups::ConsultaAyuda Consulta() override;
    void Presets() override;
    void LeerFilaElegida() override;
};

}  // namespace catalogs
