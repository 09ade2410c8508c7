#pragma once
// "Consulta de Valores": a value class of IECLASESVALORES (cash, cheque, deposit, card...),
// searched by name from the text on. Callers read CVA_CODIGO.
#include "lookups/AyudaBusqueda.h"

namespace lookups {

class MFRMAyuValores : public AyudaBusqueda {
  public:
    explicit MFRMAyuValores(data::Session& s);

    ui::Grid& FSPRGrillaValores = grilla;
    std::unique_ptr<ResultadoAyuda>& GR_Det_Valores = GR_Det;

  protected:
    ConsultaAyuda Consulta() override;
};

}  // namespace lookups
