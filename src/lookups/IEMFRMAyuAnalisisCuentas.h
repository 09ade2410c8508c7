#pragma once
// "Consulta de Análisis de Cuentas": an analysis of IECTBANALISISCUENTAS, searched by name from
// the text on; ParTipoAnalisis other than 0 keeps the analyses of that kind (the journal-entry
// form asks for kind 9, its accounting models). Callers read ACU_CODIGO.
#include "lookups/AyudaBusqueda.h"

#include <cstdint>

namespace lookups {

class IEMFRMAyuAnalisisCuentas : public AyudaBusqueda {
  public:
    explicit IEMFRMAyuAnalisisCuentas(data::Session& s);
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor) override;

    std::uint8_t ParTipoAnalisis = 0;

    ui::Grid& FSPRGrillaAnaCta = grilla;
    std::unique_ptr<ResultadoAyuda>& GR_Det_AnalisisCuentas = GR_Det;

  protected:
    ConsultaAyuda Consulta() override;
};

}  // namespace lookups
