#pragma once
// "Tabla de Artículos ": the active articles still missing from another list, for the user to pick
// one to add there. TABLA names the list: "A" the articles of the rubro in GLO_RubroElegido without a
// row of the tax `Codigo` in ARTICULOSIMPUESTOS; "L" the rubro's cost-list articles without a line of
// the cost list `Codigo`; "AEF" the articles in the dictionary of the supplier GLO_UenElegida /
// GLO_CodigoElegido (every rubro when none is given); "AE" or empty the rubro's articles not in it.
// Any other value lists nothing. The list shows the key as rubro and number in six digits, but keeps
// both in columns of their own, which the choice reads.
//
// The choice: GLO_RubroElegido and GLO_SubrubroElegido (both the rubro), GLO_ArticuloElegido,
// GLO_DescripcionElegida and GLO_Respuesta True. With rows the dialog ends only by choosing one (Salir
// is off until the list comes out empty); Salir answers GLO_Respuesta False and leaves the rest.
#include "documents/catalog/GrillaCatalogo.h"

#include <cstdint>
#include <string>

namespace catalogs {

class MFRMGrillaArticuloSeleccion : public GrillaCatalogo {
  public:
    explicit MFRMGrillaArticuloSeleccion(data::Session& s);
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor) override;

    std::int16_t Codigo = 0;
    std::string TABLA;

    ui::Grid& FSPRGrillaArticulo = grilla;

  protected:
    lookups::ConsultaAyuda Consulta() override;
    void LeerFilaElegida() override;
    void SalirSinElegir() override;
    void ListaCargada(bool vacia) override;
};

}  // namespace catalogs
