#pragma once
// "Tabla de Impuestos Internos de Artículos": the articles that bear the tax `codigoimpuesto` (10 from
// the main menu), from ARTICULOSIMPUESTOS with the article, its packaging type and unit (a row whose
// article, packaging or unit is missing is not listed), by description. Never a lookup: Agregar,
// Modificar, Borrar and Salir, which open MFRMNovedadesArticulosImpuestos with the same tax; away from
// the central installation only Modificar and Salir. The chosen row goes into GLO_RubroElegido,
// GLO_SubrubroElegido, GLO_ArticuloElegido and GLO_DescripcionElegida.
#include "documents/catalog/GrillaCatalogo.h"

#include <cstdint>

namespace catalogs {

class MFRMGrillaArticulosImpuestos : public GrillaCatalogo {
  public:
    explicit MFRMGrillaArticulosImpuestos(data::Session& s);
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor) override;

    std::int16_t codigoimpuesto = 0;

    ui::Grid& FSPRGrillaArticulosImpuestos = grilla;

  protected:
    lookups::ConsultaAyuda Consulta() override;
    void Presets() override;
    void LeerFilaElegida() override;
    void ListaCargada(bool vacia) override;
    std::vector<forms::PropiedadApertura> PropiedadesEdicion() override;
};

}  // namespace catalogs
