#pragma once
// "Consulta de Códigos de Comprobante": the voucher codes of IETCOMPROBTCODIGO, narrowed by the
// opener's filters and by the voucher type typed or chosen above the grid (FtxtTcomprob, checked,
// with its lookup button). A preset `tipocomp` is shown and locked without a check. The received
// voucher, receipts, payment orders, transfers, bank vouchers and VAT adjustments read TCC_TIPO and
// TCC_CODIGO of the chosen row. The dialog keeps the filters of its last use until it is unloaded.
#include "lookups/AyudaFiltros.h"

#include <cstdint>
#include <string>

namespace lookups {

class MFRMAyuCodComprobante : public AyudaFiltros {
  public:
    explicit MFRMAyuCodComprobante(data::Session& s);
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor) override;

    std::string tipocomp;
    std::int16_t tipoentidad = 0;
    // 0 none; -2 the codes of current-account kinds 3 to 6; 1 to 6 that kind; any other value
    // kinds 1 and 2.
    std::int32_t visionctacte = 0;
    std::uint8_t origen = 0;
    std::uint8_t conceptocaja = 0;
    std::uint8_t ingresoegreso = 0;
    std::string afectacion;
    std::uint8_t ClaseMov = 0;

    ui::Label& MlblTcomprob = addTo<ui::Label>(SFRMFondo, "MlblTcomprob");
    ui::TextBox& FtxtTcomprob = addTo<ui::TextBox>(SFRMFondo, "FtxtTcomprob");
    ui::Button& ScmdAyuTcomprob = addTo<ui::Button>(SFRMFondo, "ScmdAyuTcomprob");
    ui::TextBox& FtxtNombreTcomprob = addTo<ui::TextBox>(SFRMFondo, "FtxtNombreTcomprob");

    ui::Grid& FSPRGrillaCodComprob = grilla;
    std::unique_ptr<ResultadoAyuda>& GR_Det_CodComprobantes = GR_Det;

  protected:
    ConsultaAyuda Consulta() override;
    void Presets() override;

  private:
    void ScmdAyuTcomprob_Click();
    CampoFiltro& tipo_;
};

}  // namespace lookups
