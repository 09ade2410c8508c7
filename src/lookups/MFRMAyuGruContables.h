#pragma once
// "Consulta de Grupos Contables": a group of accounting concepts (IECONCONTABLESGRU), searched by name
// from the text on, in code order. Without `Grupoautomatico` the automatic-entry group
// (PAR_CTB_GRUPOASIAUT) is left out. The concept lookup's group button opens it and reads GCT_CODIGO.
#include "lookups/AyudaBusqueda.h"

#include <cstdint>
#include <optional>

namespace lookups {

// The group of the automatic entries' concepts, PAR_CTB_GRUPOASIAUT; nothing when the parameter is
// not set (then no group is the automatic one).
std::optional<std::int32_t> GrupoAsientoAutomatico(const data::Session& s);

class MFRMAyuGruContables : public AyudaBusqueda {
  public:
    explicit MFRMAyuGruContables(data::Session& s);
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor) override;

    bool Grupoautomatico = false;

    ui::Grid& FSPRGrillaGruContables = grilla;
    std::unique_ptr<ResultadoAyuda>& GR_Det_GruContables = GR_Det;

  protected:
    ConsultaAyuda Consulta() override;
};

}  // namespace lookups
