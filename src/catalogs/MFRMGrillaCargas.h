#pragma once
// "Tabla de Cargas": a load of CARGAS with the cereal AFIP knows it by. As a lookup (ValidarCarga and
// the load fields) it offers Agregar, Seleccionar and Salir; from its buttons it edits the loads in
// MFRMNovedadesCargas, only at the central installation. It lists by description, ascending; a right
// click on a header chooses that column and pops up MenuOrdenCargas ("&Ascendente", "&Descendente"),
// whose direction later listings keep; by code the search is a number, from it on. A choice sets
// GLO_CargaElegida, GLO_DescripcionElegida and GLO_CerealElegido; Salir sets the load to 0 and the
// description to an empty text (the cereal stays).
#include "documents/catalog/GrillaCatalogo.h"

namespace catalogs {

class MFRMGrillaCargas : public GrillaCatalogo {
  public:
    explicit MFRMGrillaCargas(data::Session& s);

    ui::Grid& FSPRCargas = grilla;
    ui::MenuItem& MenuOrdenCargas = add<ui::MenuItem>("MenuOrdenCargas");
    ui::MenuItem& OrdenAscendente = add<ui::MenuItem>("OrdenAscendente", &MenuOrdenCargas);
    ui::MenuItem& OrdenDescendente = add<ui::MenuItem>("OrdenDescendente", &MenuOrdenCargas);

  protected:
    lookups::ConsultaAyuda Consulta() override;
    void LeerFilaElegida() override;
    void SalirSinElegir() override;

  private:
    void FSPRCargas_RightClick(int columna, int fila);
    void Ordenar(bool ascendente);
};

}  // namespace catalogs
