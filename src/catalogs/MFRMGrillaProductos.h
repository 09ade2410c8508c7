#pragma once
// "Tabla de Productos": a product of PRODUCTOS, by description, for the product field of a load
// (ValidarProducto). A choice sets GLO_ProductoElegido and GLO_DescripcionElegida; Salir keeps them.
#include "documents/catalog/GrillaCatalogo.h"

namespace catalogs {

class MFRMGrillaProductos : public GrillaCatalogo {
  public:
    explicit MFRMGrillaProductos(data::Session& s);

    ui::Grid& FSPRProductos = grilla;

  protected:
    lookups::ConsultaAyuda Consulta() override;
    void LeerFilaElegida() override;
};

}  // namespace catalogs
