#pragma once
// "Consulta de Tipos de Comprobantes": a voucher type of IETCOMPROB, searched by name from the text
// on (a lower bound on the name, not a prefix); `tipoentidad` above 0 keeps the types of that entity
// type. The voucher-code lookup and the concepts-per-branch lookup read TCB_TIPO. The grid reloads
// on every focus and keeps its page position, clipped to a shorter result.
#include "lookups/AyudaBusqueda.h"

#include <cstdint>

namespace lookups {

class MFRMAyuTipComprobante : public AyudaBusqueda {
  public:
    explicit MFRMAyuTipComprobante(data::Session& s);
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor) override;

    std::int16_t tipoentidad = 0;

    ui::Grid& FSPRGrillaTipComprob = grilla;
    std::unique_ptr<ResultadoAyuda>& GR_Det_TipComprobantes = GR_Det;

  protected:
    ConsultaAyuda Consulta() override;
};

}  // namespace lookups
