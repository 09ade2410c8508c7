#pragma once
// "Consulta de Sucursales": a branch (UEN) of IESUCURSALES, searched by name from the text on.
// Callers read SUC_CODIGO (also GLO_UenElegida and GLO_CodigoElegido).
#include "lookups/AyudaBusqueda.h"

namespace lookups {

class MFRMAyuSucursales : public AyudaBusqueda {
  public:
    explicit MFRMAyuSucursales(data::Session& s);

    ui::Grid& FSPRGrillaSucursales = grilla;
    std::unique_ptr<ResultadoAyuda>& GR_Det_Sucursales = GR_Det;

  protected:
    ConsultaAyuda Consulta() override;
};

}  // namespace lookups
