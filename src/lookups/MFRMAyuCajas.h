#pragma once
// "Consulta de Cajas": the cash desks of IECAJAS of a UEN (FintUenCaja, mandatory, with its lookup
// button) and, when `ParSucursalFisica` is above 0, of that physical branch. The treasury documents
// pass their UEN as `ParSucursal` (shown and disabled) and read CAJ_CODIGO. The grid comes first in
// the tab order, so the list opens loaded.
#include "lookups/AyudaFiltros.h"

#include <cstdint>

namespace lookups {

class MFRMAyuCajas : public AyudaFiltros {
  public:
    explicit MFRMAyuCajas(data::Session& s);
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor) override;

    std::int16_t ParSucursal = 0;
    std::int16_t ParSucursalFisica = 0;

    ui::Label& MLBLUen = addTo<ui::Label>(SFRMFondo, "MLBLUen");
    ui::IntegerBox& FintUenCaja = addTo<ui::IntegerBox>(SFRMFondo, "FintUenCaja");
    ui::Button& ScmdAyuSucursal = addTo<ui::Button>(SFRMFondo, "ScmdAyuSucursal");
    ui::TextBox& FtxtUenNombre = addTo<ui::TextBox>(SFRMFondo, "FtxtUenNombre");

    ui::Grid& FSPRGrillaCajas = grilla;
    std::unique_ptr<ResultadoAyuda>& GR_Det_Cajas = GR_Det;

  protected:
    ConsultaAyuda Consulta() override;
    void Presets() override;

  private:
    void ScmdAyuSucursal_Click();
    CampoFiltro& uen_;
};

}  // namespace lookups
