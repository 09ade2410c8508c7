#pragma once
// "Maestro de Rubros": the article categories (rubros) of RUBROARTICULO, in description order; the
// search box filters nothing. `tipo` narrows the list by the suppliers' article dictionary: "PT" or
// "MP" the categories with dictionary rows of that supplier code among category-'Y' suppliers (once
// per row), "RT" those with none; any other value lists all. A choice sets GLO_RubroElegido and
// GLO_DescripcionElegida, and GLO_Respuesta True; Salir sets GLO_Respuesta False and keeps the rest.
//
// Maintenance opens MFRMNovedadesrubroart. The button rules hold after every reload: outside the
// central installation Agregar and Borrar are off; a lookup offers only Seleccionar; an empty list
// turns Modificar, Borrar and Seleccionar off and puts the focus on Salir (shown for it in a lookup,
// the only way out of an empty one).
#include "documents/catalog/GrillaCatalogo.h"

namespace catalogs {

class MFRMGrillaRubros : public GrillaCatalogo {
  public:
    explicit MFRMGrillaRubros(data::Session& s);
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor) override;

    ui::Grid& FSPRRubros = grilla;
    std::string tipo;

  protected:
    lookups::ConsultaAyuda Consulta() override;
    void Presets() override;
    void DespuesDeCargar() override;
    void LeerFilaElegida() override;
    void SalirSinElegir() override;
    void AntesDeEditar(std::string_view modo) override;

  private:
    void AplicarReglas(bool hayFilas);
};

}  // namespace catalogs
