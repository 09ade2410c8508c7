#pragma once
// The people accounts are assigned to, in MAESTROVENDEDORES, told apart by the UEN column: sellers
// (a UEN above 0), account managers ("responsables", UEN -1) and advisers (UEN 0). Figura chooses
// the kind listed and the caption ("V" sellers, the default; "R" account managers; "A" advisers;
// any other lists every kind); LOC_UEN, when not 0, keeps only that UEN. The grid starts with no
// choice (GLO_UenElegida and GLO_CodigoElegido 0); a choice sets GLO_UenElegida, GLO_CodigoElegido
// and GLO_NombreElegido; Salir keeps them.
#include "catalogs/GrillaCatalogo.h"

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
};

}  // namespace catalogs
