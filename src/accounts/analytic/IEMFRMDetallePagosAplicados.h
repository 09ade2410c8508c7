#pragma once
// "Detalle de Pagos Aplicados": the payments applied to one current-account instalment, read-only.
// The caller names the instalment by its FI_ properties (the analytic query, and the payment-order
// forms later) and the display currency: in pesos at the original rate each payment shows its amount
// in pesos, otherwise its amount in the instalment's currency.
#include "accounts/analytic/ImportesCuota.h"
#include "data/Session.h"
#include "forms/Aperturas.h"
#include "forms/Libreria.h"
#include "platform/db/Value.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Grid.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace accounts {

class IEMFRMDetallePagosAplicados : public forms::Formulario {
  public:
    enum Columna {
        ColPago = 1,
        ColFecha,
        ColDocumento,
        ColNumero,
        ColCuota,
        ColMoneda,
        ColImporte,
        Columnas = ColImporte
    };

    explicit IEMFRMDetallePagosAplicados(data::Session& s);

    std::uint8_t LOC_Accion = 0;
    bool primeractivacion = false;
    db::Value FI_TipoEntidad, FI_CodigoSuc, FI_CodigoMae, FI_CodigoCtaCte, FI_TipoCbante, FI_CodigoCbante,
        FI_LetraCbante, FI_PuntoVentaCbante, FI_NumeroCbante, FI_FechaCbante, FI_AfectacionCbante,
        FI_CuotaCbante, FI_AgrupacionCtaCte, FI_DetalleCuota, FI_MonedaCuota, FI_CambioCuota;
    db::Currency FI_TotalCuota{}, FI_Cambio{};
    std::int16_t FI_EnMoneda = 0;
    bool FI_ACambioOriginal = false;
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor);

    ui::Frame& SfrmFondo = add<ui::Frame>("SfrmFondo");
    ui::Label& MLBLComprobante = addTo<ui::Label>(SfrmFondo, "MLBLComprobante");
    ui::TextBox& FtxtComprobante = addTo<ui::TextBox>(SfrmFondo, "FtxtComprobante");
    ui::Label& MLBLTotal = addTo<ui::Label>(SfrmFondo, "MLBLTotal");
    ui::DecimalBox& FdblTotalCuota = addTo<ui::DecimalBox>(SfrmFondo, "FdblTotalCuota", 2);
    ui::Label& MLBLPagado = addTo<ui::Label>(SfrmFondo, "MLBLPagado");
    ui::DecimalBox& FdblTotalPagado = addTo<ui::DecimalBox>(SfrmFondo, "FdblTotalPagado", 2);
    ui::Grid& SsprPagos = addTo<ui::Grid>(SfrmFondo, "SsprPagos");
    ui::Button& ScmdSalir = add<ui::Button>("ScmdSalir");

  private:
    void Form_Activate();
    void LlenarPagos();
    data::Session& s_;
};

// The opening of this dialog for one listed instalment (a row with the IECTASCTES columns) from a
// current-account grid in currency mode `modo`: the instalment's key and amounts as the FI_
// properties, the total converted at its own rate in "$", the caller as its caller.
forms::Apertura AperturaDetallePagos(data::Session& s, ui::Form& llamador, const db::RecordSet& cuota,
                                     ModoMoneda modo, std::int16_t monedaPesos, std::int16_t monedaDolares);

}  // namespace accounts
