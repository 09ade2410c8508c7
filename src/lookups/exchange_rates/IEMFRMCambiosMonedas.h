#pragma once
// "Cambios de Monedas": the rate of one day and currency, added (Action 1, "Alta de Cambio"),
// changed (2, "Modificación de Cambio"), deleted (3, "Baja de Cambio", after "Eliminar Cambio") or
// shown (4, "Consulta de Cambio": the four values disabled, no Aceptar). Opened by the rate table
// (IEMFRMGrillaCambiosMonedas), which sets the properties below, shows it modally and unloads it.
//
// Changing or deleting holds the logical lock of the row ("BASE_DE_DATOS", "IECAMBIOSDIARIOS", the
// day's text and the currency with two digits) from the opening to the closing; when another
// station holds it and the user gives up, the window closes without change. Adding replaces the
// day's stored rate. A save that fails (the error box, rolled back whole) keeps the window open
// with what the user typed, the lock still held; after an addition GS_Cla_RAE_FECHA and
// GS_Cla_RAE_MONEDA hold the day and currency that were to be saved, whether the save succeeded or
// not. Checks and closing: EntradaCambioMoneda.h; the save: posting/GrabarCambiosMonedas.h.
#include "lookups/exchange_rates/EntradaCambioMoneda.h"

#include <string>

namespace lookups {

class IEMFRMCambiosMonedas : public EntradaCambioMoneda {
  public:
    explicit IEMFRMCambiosMonedas(data::Session& s);
    ~IEMFRMCambiosMonedas() override;

    // In: the day of the row ("dd/mm/yyyy"; empty to add); out, after an addition: the day saved.
    std::string GS_Cla_RAE_FECHA;
    // The rates to show; 0 leaves the field empty.
    db::Currency parcambio = {};
    db::Currency parcambiocompra = {};

    // The key of the lock the window holds ("" when none).
    const std::string& ClaveBloqueo() const { return claveBloqueo_; }

  private:
    void PrimeraActivacion() override;
    bool Aceptar() override;
    void AlCerrar() override;
    void CargarCampos();
    bool BloquearCambio();
    bool Grabar();

    std::string claveBloqueo_;
};

}  // namespace lookups
