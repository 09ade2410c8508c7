#pragma once
// "Agrupaciones": the groupings of an account (AGRUPACIONESCUENTA, not disabled for it) that are
// enabled for a voucher code (IECTACTEAGRCCOD), always by grouping code. The account and the
// voucher are shown in the header, display only. Callers read AGP_CODIGO.
#include "lookups/Ayuda.h"
#include "platform/ui/Edit.h"

#include <cstdint>
#include <string>

namespace lookups {

class IEMFRMAyuAgrupaciones : public Ayuda {
  public:
    explicit IEMFRMAyuAgrupaciones(data::Session& s);
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor) override;

    std::int16_t codigouen = 0;
    std::int32_t CodigoMae = 0;
    std::string nombremae;
    std::string TipoCbante;
    std::string codigocbante;
    std::string nombrecbante;

    ui::Label& MLBLCuenta = addTo<ui::Label>(SFRMFondo, "MLBLCuenta");
    ui::IntegerBox& FintUenCuenta = addTo<ui::IntegerBox>(SFRMFondo, "FintUenCuenta");
    ui::IntegerBox& FintCodigoCuenta = addTo<ui::IntegerBox>(SFRMFondo, "FintCodigoCuenta");
    ui::TextBox& FtxtNombreCuenta = addTo<ui::TextBox>(SFRMFondo, "FtxtNombreCuenta");
    ui::Label& MLBLComprobante = addTo<ui::Label>(SFRMFondo, "MLBLComprobante");
    ui::MaskBox& FmskComprobante = addTo<ui::MaskBox>(SFRMFondo, "FmskComprobante");
    ui::TextBox& FtxtNombreComprobante = addTo<ui::TextBox>(SFRMFondo, "FtxtNombreComprobante");

    ui::Grid& FSPRGrillaAgrupaciones = grilla;
    std::unique_ptr<ResultadoAyuda>& GR_Det_Agrupaciones = GR_Det;

  protected:
    ConsultaAyuda Consulta() override;
    std::string Orden() override;
    void Presets() override;
};

}  // namespace lookups
