#pragma once
// "Consulta de Tarjetas de Crédito": a card of IETARCREDITO that is not deleted (TAR_FECHABAJA
// holds the empty date), searched by name from the text on. The card value dialog reads TAR_CODIGO.
#include "lookups/AyudaBusqueda.h"

namespace lookups {

class MFRMAyuTarcredito : public AyudaBusqueda {
  public:
    explicit MFRMAyuTarcredito(data::Session& s);

    ui::Grid& FSPRGrillaTarcredito = grilla;
    std::unique_ptr<ResultadoAyuda>& GR_Det_Tarcredito = GR_Det;

  protected:
    ConsultaAyuda Consulta() override;
};

}  // namespace lookups
