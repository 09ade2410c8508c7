#pragma once
// "Consulta de Bancos": a bank of IEBANCOS whose name, upper-cased, contains the trimmed search
// text. Callers (the bank buttons of the treasury documents, the cheques, the bank-account lookup)
// read BCO_CODIGO.
#include "lookups/AyudaBusqueda.h"

namespace lookups {

class MFRMAyuBancos : public AyudaBusqueda {
  public:
    explicit MFRMAyuBancos(data::Session& s);

    ui::Grid& FSPRGrillaBancos = grilla;
    std::unique_ptr<ResultadoAyuda>& GR_Det_Bancos = GR_Det;

  protected:
    ConsultaAyuda Consulta() override;
};

}  // namespace lookups
