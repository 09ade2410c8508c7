#pragma once
// "Cambios de Monedas entre Fechas": one rate and buying rate for every day of a range, both days
// included (Action 1, "Alta de Cambios entre Fechas"; any other Action only closes on Aceptar). Every
// day's stored rate of that currency is replaced, all in one save with one audit row; a failure on
// any day leaves every day as it was and the window open with what the user typed. No lock, no
// question. Opened by the rate table with the currency of its filter proposed (GS_Cla_RAE_MONEDA,
// which the save sets to the currency saved). Checks and closing: EntradaCambioMoneda.h.
#include "lookups/exchange_rates/EntradaCambioMoneda.h"

namespace lookups {

class IEMFRMCambiosMonedasFechas : public EntradaCambioMoneda {
  public:
    explicit IEMFRMCambiosMonedasFechas(data::Session& s);

    ui::Button& SCMDFechaHasta = add<ui::Button>("SCMDFechaHasta");
    ui::MaskBox& FmskFechaHasta = add<ui::MaskBox>("FmskFechaHasta", "##/##/####");

  private:
    void PrimeraActivacion() override;
    bool Aceptar() override;
    // A date of the range, and, when the other one holds a date, on its side of it.
    bool ValidarFechaRango(ui::MaskBox& campo);
};

}  // namespace lookups
