#pragma once
// "Conceptos por Sucursal": the voucher codes enabled for a branch (IETCOMPROBTCODIGOSUC with the
// names of IETCOMPROBTCODIGO), of a voucher type (FtxtTipoComprob) and a UEN (FintUen), each
// optional and checked, each with its lookup button. The receipts ("RC") and payment orders ("OP")
// pass their type as `tipocomp` and their UEN as `Sucursal` (shown and disabled, the list opens
// loaded), and read CCO_TIPO and CCO_CODIGO.
#include "lookups/AyudaFiltros.h"

#include <cstdint>
#include <string>

namespace lookups {

class IEMFRMAyuConceptosSucursal : public AyudaFiltros {
  public:
    explicit IEMFRMAyuConceptosSucursal(data::Session& s);
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor) override;

    std::string tipocomp;
    std::int16_t Sucursal = 0;

    ui::Label& MLBLTipoComprob = addTo<ui::Label>(SFRMFondo, "MLBLTipoComprob");
    ui::TextBox& FtxtTipoComprob = addTo<ui::TextBox>(SFRMFondo, "FtxtTipoComprob");
    ui::Button& ScmdAyuTComprob = addTo<ui::Button>(SFRMFondo, "ScmdAyuTComprob");
    ui::TextBox& FtxtDenominacionComprob = addTo<ui::TextBox>(SFRMFondo, "FtxtDenominacionComprob");
    ui::Label& MLBLUen = addTo<ui::Label>(SFRMFondo, "MLBLUen");
    ui::IntegerBox& FintUen = addTo<ui::IntegerBox>(SFRMFondo, "FintUen");
    ui::Button& ScmdAyuSucursal = addTo<ui::Button>(SFRMFondo, "ScmdAyuSucursal");
    ui::TextBox& FtxtUenNombre = addTo<ui::TextBox>(SFRMFondo, "FtxtUenNombre");

    ui::Grid& FSPRGrillaConceptosSuc = grilla;
    std::unique_ptr<ResultadoAyuda>& GR_Det_CodComprobantesSuc = GR_Det;

  protected:
    ConsultaAyuda Consulta() override;
    void Presets() override;

  private:
    void ScmdAyuTComprob_Click();
    void ScmdAyuSucursal_Click();
    CampoFiltro& tipo_;
    CampoFiltro& uen_;
};

}  // namespace lookups
