#pragma once
// The carrier's freight vouchers ("vales") for a payment order: in mode 5 "Selección de Cuenta
// Corriente de Vales", the account's vouchers with an open balance from the date typed on, to pick;
// in mode 4 "Consulta de Vales de la Carátula", the vouchers a stored payment order applied. The
// selection mechanics of the selection dialogs; the chosen date goes back in FI_FechaDesde.
#include "accounts/selection/SeleccionCtaCte.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace accounts {

class IEMFRMSelCtaCteVales : public SeleccionCtaCte {
  public:
    static constexpr int kFilasPagina = 18;
    enum Columna {
        ColMarca = 1,
        ColFecha,
        ColEntradaSalida,
        ColUenVale,
        ColNumeroVale,
        ColTransportista,
        ColCliente,
        ColSaldo,
        Columnas = ColSaldo
    };

    explicit IEMFRMSelCtaCteVales(data::Session& s);

    // ---- in, besides the account and the from-date; FI_FechaDesde also out ("" for none)
    std::int16_t FI_UenCaratula = 0;
    std::int32_t FI_NumeroCaratula = 0;
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor);
    forms::ResultadoRecordSet* PR_Det_CtaCteVales() const { return PR_Det_CtaCte(); }

    ui::Label& MLBLSaldoAnterior = addTo<ui::Label>(SfrmFondo, "MLBLSaldoAnterior");
    ui::DecimalBox& FdblSaldoAnterior = addTo<ui::DecimalBox>(SfrmFondo, "FdblSaldoAnterior", 2);
    ui::Label& MLBLTotalPeriodo = addTo<ui::Label>(SfrmFondo, "MLBLTotalPeriodo");
    ui::DecimalBox& FdblTotalPeriodo = addTo<ui::DecimalBox>(SfrmFondo, "FdblTotalPeriodo", 2);
    ui::Label& MLBLSaldo = addTo<ui::Label>(SfrmFondo, "MLBLSaldo");
    ui::DecimalBox& FdblSaldo = addTo<ui::DecimalBox>(SfrmFondo, "FdblSaldo", 2);

  protected:
    db::RecordSet AbrirConsulta() override;
    void LlenarCelda(int fila, int columna, const db::RecordSet& rs) override;
    void Recargar() override;
    void AlActivar() override;
    bool PermiteMarcar() const override { return Action == 5; }
    void AlSeleccionar() override { FI_FechaDesde = FechaDesde(); }

  private:
    db::RecordSet Consulta(bool conFecha);
};

}  // namespace accounts
