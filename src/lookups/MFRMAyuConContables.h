#pragma once
// "Consulta de Conceptos Contables": the live accounting concepts (IECONCONTABLES, CCT_FECHABAJA not
// after the empty date) of the branch `Sucursal`, by group then code. `Grupo` -1 lists every group,
// -2 every group but the automatic-entry group (PAR_CTB_GRUPOASIAUT: typed in the group field it is
// refused), any other value that group only, shown and fixed. The group field (FintCodigoGrupo, with
// its name and the group lookup "...") narrows the list to one group. Callers read
// CCT_GRUPOCONTABLE and CCT_CODIGO and write the concept as the group in two digits and the code.
#include "lookups/AyudaFiltros.h"

#include <cstdint>

namespace lookups {

class MFRMAyuConContables : public AyudaFiltros {
  public:
    explicit MFRMAyuConContables(data::Session& s);
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor) override;

    std::int16_t Sucursal = 0;
    std::int16_t Grupo = -2;

    ui::Label& MLBLGrupo = addTo<ui::Label>(SFRMFondo, "MLBLGrupo");
    ui::IntegerBox& FintCodigoGrupo = addTo<ui::IntegerBox>(SFRMFondo, "FintCodigoGrupo");
    ui::Button& ScmdAyuGrupo = addTo<ui::Button>(SFRMFondo, "ScmdAyuGrupo");
    ui::TextBox& FtxtNombreGrupo = addTo<ui::TextBox>(SFRMFondo, "FtxtNombreGrupo");

    ui::Grid& FSPRGrillaConContables = grilla;
    std::unique_ptr<ResultadoAyuda>& GR_Det_ConContables = GR_Det;

  protected:
    ConsultaAyuda Consulta() override;
    void Presets() override;
    std::string TextoCelda(int columna, const ColumnaAyuda& col) override;

  private:
    std::string RechazoGrupo(const db::RecordSet& grupo) const;
    void ScmdAyuGrupo_Click();
    CampoFiltro& grupo_;
};

}  // namespace lookups
