#pragma once
// "Consulta de Cuentas Bancarias": the live bank accounts of IEBANCOSCUENTA (BCT_FECHABAJA holds the
// empty date) with their bank and currency, of one bank (FintBanco; empty: every bank) and, with
// `Automatico`, only those with an automatic-cheque format. The list comes in the database's order
// and no header sorts. Callers pass their bank as `codigobanco` (shown and disabled, the list opens
// loaded) and read BCT_CODIGOCTACTE.
#include "lookups/AyudaFiltros.h"

#include <cstdint>

namespace lookups {

class MFRMAyuBancosCuentas : public AyudaFiltros {
  public:
    explicit MFRMAyuBancosCuentas(data::Session& s);
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor) override;

    std::int16_t codigobanco = 0;
    bool Automatico = false;

    ui::Label& MLBLBanco = addTo<ui::Label>(SFRMFondo, "MLBLBanco");
    ui::IntegerBox& FintBanco = addTo<ui::IntegerBox>(SFRMFondo, "FintBanco");
    ui::Button& ScmdAyuBanco = addTo<ui::Button>(SFRMFondo, "ScmdAyuBanco");
    ui::TextBox& FtxtBanco = addTo<ui::TextBox>(SFRMFondo, "FtxtBanco");

    ui::Grid& FSPRGrillaCuentas = grilla;
    std::unique_ptr<ResultadoAyuda>& GR_Det_Cuentas = GR_Det;

  protected:
    ConsultaAyuda Consulta() override;
    void Presets() override;

  private:
    void ScmdAyuBanco_Click();
    CampoFiltro& banco_;
};

}  // namespace lookups
