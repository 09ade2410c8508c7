#pragma once
// "Tabla de Cereales": the cereals of CEREALES. As a lookup (ValidarCereal) it offers Agregar,
// Seleccionar and Salir; from its buttons it edits them in MFRMNovedadesCereales, only at the central
// installation (Agregar and Borrar also only for the supervisor). It opens by description, descending;
// a header click sorts by that column and inverts the direction (by code the search is a number).
// A choice sets GLO_CerealElegido and GLO_DescripcionElegida; Salir clears both.
#include "documents/catalog/GrillaCatalogo.h"

namespace catalogs {

class MFRMGrillaCereales : public GrillaCatalogo {
  public:
    explicit MFRMGrillaCereales(data::Session& s);

    ui::Grid& FSPRCereales = grilla;

  protected:
    lookups::ConsultaAyuda Consulta() override;
    void LeerFilaElegida() override;
    void SalirSinElegir() override;
    void ListaCargada(bool vacia) override;
};

}  // namespace catalogs
