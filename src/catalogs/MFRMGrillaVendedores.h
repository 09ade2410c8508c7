#pragma once
// The people accounts are assigned to, in MAESTROVENDEDORES, told apart by the UEN column: sellers
// (a UEN above 0), account managers ("responsables", UEN -1) and advisers (UEN 0). Figura chooses
// the kind listed and the caption ("V" sellers, the default; "R" account managers; "A" advisers;
// any other lists every kind); LOC_UEN, when not 0, keeps only that UEN. The list follows every
// change of the search text.
//
// The grid starts with no choice (GLO_UenElegida and GLO_CodigoElegido 0); a choice, a row opened
// by Modificar or a row the edit form saved sets GLO_UenElegida, GLO_CodigoElegido and
// GLO_NombreElegido, and Salir keeps them, so that a caller receives a seller added from its lookup.
//
// Maintenance (the main menu's account managers): Agregar and Modificar (no Borrar), which open
// MFRMNovedadesVendedores with Figura; Modificar while simulating another UEN only for a UEN without
// its own sellers numerator. Selection: Seleccionar while the list has rows (Salir is then off: a
// lookup ends by choosing a row); an empty list offers Agregar and Salir.
#include "documents/catalog/GrillaCatalogo.h"

#include <cstdint>
#include <string>

namespace catalogs {

class MFRMGrillaVendedores : public GrillaCatalogo {
  public:
    explicit MFRMGrillaVendedores(data::Session& s);
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor) override;

    std::int16_t LOC_UEN = 0;
    std::string Figura = "V";

    ui::Grid& FSPRGrillaVendedores = grilla;

  protected:
    lookups::ConsultaAyuda Consulta() override;
    void Presets() override;
    void LeerFilaElegida() override;
    void AntesDeEditar(std::string_view modo) override;
    bool EdicionPermitida(std::string_view modo) override;
    std::vector<forms::PropiedadApertura> PropiedadesEdicion() override;
    void ListaCargada(bool vacia) override;
};

}  // namespace catalogs
