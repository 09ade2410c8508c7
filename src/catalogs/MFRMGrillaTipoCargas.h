#pragma once
// "Tabla de Tipo de Cargas": the load types of TIPOCARGA, by description. As a lookup
// (ValidarTipoCarga) it offers only Seleccionar; an empty table shows its message and lets the user
// add the first type (Agregar) or leave (Salir). From its buttons it edits them in
// MFRMNovedadesTipoCargas, only at the central installation and for the supervisor. A choice sets
// GLO_TipoCargaElegido and GLO_DescripcionElegida; Salir clears both.
#include "documents/catalog/GrillaCatalogo.h"

namespace catalogs {

class MFRMGrillaTipoCargas : public GrillaCatalogo {
  public:
    explicit MFRMGrillaTipoCargas(data::Session& s);

    ui::Grid& FSPRTipoCargas = grilla;

  protected:
    lookups::ConsultaAyuda Consulta() override;
    std::string Orden() override { return " ORDER BY TCA_DESCRIPCION, TCA_CODIGO"; }
    void LeerFilaElegida() override;
    void SalirSinElegir() override;
    void ListaCargada(bool vacia) override;
};

}  // namespace catalogs
