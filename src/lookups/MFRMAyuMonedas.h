#pragma once
// "Consulta de Monedas": a currency of IEMONEDAS, searched by name from the text on. `TipoUso` 1
// (documents) or 2 (interdeposits) keeps the currencies of every use (MON_TIPOUSO 0 or null) and of
// that use; any other value lists them all. Callers read MON_CODIGO.
#include "lookups/AyudaBusqueda.h"

#include <cstdint>

namespace lookups {

class MFRMAyuMonedas : public AyudaBusqueda {
  public:
    explicit MFRMAyuMonedas(data::Session& s);
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor) override;

    std::uint8_t TipoUso = 0;

    ui::Grid& FSPRGrillaMonedas = grilla;
    std::unique_ptr<ResultadoAyuda>& GR_Det_Monedas = GR_Det;

  protected:
    ConsultaAyuda Consulta() override;
};

}  // namespace lookups
