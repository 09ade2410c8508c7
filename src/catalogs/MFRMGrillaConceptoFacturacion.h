#pragma once
// The billing concepts: the rows of ARTICULOS of the kind the caller gives in
// FacturacionExplotacion ("C" billing concepts; "E" own-farm income and expenses, "P" weighing
// rates, "V" other firms' articles), which also names the caption. The choice and Salir as every
// article list (GrillaArticulos.h).
#include "catalogs/GrillaArticulos.h"

#include <string>

namespace catalogs {

class MFRMGrillaConceptoFacturacion : public GrillaArticulos {
  public:
    explicit MFRMGrillaConceptoFacturacion(data::Session& s);
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor) override;

    std::string FacturacionExplotacion;

    ui::Grid& FSPRGrillaConceptoFacturacion = grilla;

  protected:
    lookups::ConsultaAyuda Consulta() override;
    void Presets() override;
};

}  // namespace catalogs
