#pragma once
// "Tabla de Artículos": the articles of ARTICULOS (kind "A"). The caller puts the rubro to list in
// GLO_RubroElegido (blank: every rubro); the grid takes it at its first activation. The choice and
// Salir as every article list (GrillaArticulos.h).
#include "catalogs/GrillaArticulos.h"

#include <string>

namespace catalogs {

class MFRMGrillaArticulo : public GrillaArticulos {
  public:
    explicit MFRMGrillaArticulo(data::Session& s);

    ui::Grid& FSPRGrillaArticulo = grilla;

  protected:
    lookups::ConsultaAyuda Consulta() override;
    void Presets() override;

  private:
    std::string rubro_;
};

}  // namespace catalogs
