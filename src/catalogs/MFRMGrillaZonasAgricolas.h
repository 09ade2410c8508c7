#pragma once
// "Tabla de Zonas": an agricultural zone of ZONASAGRICOLAS. The caller may give the window its own
// caption (property Caption). A choice sets GLO_ZonaElegida and GLO_DescripcionElegida; Salir sets
// them to 0 and an empty text. Its edit form is MFRMNovedadesZA: the editing buttons work at the
// central installation only (elsewhere Modificar reads "Consulta" and refuses like the others); as a
// lookup only Agregar edits.
#include "documents/catalog/GrillaCatalogo.h"

namespace catalogs {

class MFRMGrillaZonasAgricolas : public GrillaCatalogo {
  public:
    explicit MFRMGrillaZonasAgricolas(data::Session& s);
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor) override;

    ui::Grid& FSPRZa = grilla;

  protected:
    lookups::ConsultaAyuda Consulta() override;
    void Presets() override;
    void LeerFilaElegida() override;
    void SalirSinElegir() override;
};

}  // namespace catalogs
