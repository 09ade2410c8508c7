#pragma once
// "Selección de Cuenta Corriente": the open instalments of one account, one row each, for a document
// to pick (the debt-reminder note, receipts, canjes, payment orders). The header, grouping, from-date
// and currency frame of the current-account grid form; the totals of the analytic query; marking,
// the running total and the locator of the selection dialogs.
#include "accounts/analytic/LectorCtaCteAnalitica.h"
#include "accounts/selection/SeleccionCtaCte.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace accounts {

class IEMFRMSelCtaCteAn : public SeleccionCtaCte {
  public:
    static constexpr int kFilasPagina = 18;
    enum Columna {
        ColMarca = 1,
        ColFecha,
        ColVencimiento,
        ColAgrupacion,
        ColTipo,
        ColComprobante,
        ColCuota,
        ColAfectacion,
        ColMoneda,
        ColDebe,
        ColHaber,
        ColSaldo,
        ColNumero,
        Columnas = ColNumero
    };

    explicit IEMFRMSelCtaCteAn(data::Session& s);

    // ---- what the opener sets before showing it, besides the account and the from-date
    std::int32_t FI_EnMoneda = -1;
    db::Currency FI_Cambio{};
    std::int32_t FI_AplicaMonedas = 0;
    std::string FI_FechaContab;  // "yyyymmdd"; "" for the session date
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor);

    ui::Label& MLBLSaldoAnterior = addTo<ui::Label>(SfrmFondo, "MLBLSaldoAnterior");
    ui::DecimalBox& FdblSaldoAnterior = addTo<ui::DecimalBox>(SfrmFondo, "FdblSaldoAnterior", 2);
    ui::Label& MLBLDebe = addTo<ui::Label>(SfrmFondo, "MLBLDebe");
    ui::DecimalBox& FdblDebe = addTo<ui::DecimalBox>(SfrmFondo, "FdblDebe", 2);
    ui::Label& MLBLHaber = addTo<ui::Label>(SfrmFondo, "MLBLHaber");
    ui::DecimalBox& FdblHaber = addTo<ui::DecimalBox>(SfrmFondo, "FdblHaber", 2);
    ui::Label& MLBLSaldo = addTo<ui::Label>(SfrmFondo, "MLBLSaldo");
    ui::DecimalBox& FdblSaldo = addTo<ui::DecimalBox>(SfrmFondo, "FdblSaldo", 2);
    ui::Label& MLBLSaldoGlobal = addTo<ui::Label>(SfrmFondo, "MLBLSaldoGlobal");
    ui::DecimalBox& FdblSaldoGlobal = addTo<ui::DecimalBox>(SfrmFondo, "FdblSaldoGlobal", 2);

    // The query's filters; `todos`: without grouping and from-date (the totals pass).
    FiltroCtaCte Filtro(bool todos);

  protected:
    db::RecordSet AbrirConsulta() override;
    void LlenarCelda(int fila, int columna, const db::RecordSet& rs) override;
    void Recargar() override;
    void AlActivar() override;

  private:
    enum CampoCuota {
        kOperacion,
        kFecha,
        kVencimiento,
        kAgrupacion,
        kTipo,
        kConcepto,
        kCuota,
        kAfectacion,
        kMoneda,
        kNumero,
        kCampos
    };
    const db::Value& Campo(const db::RecordSet& rs, CampoCuota c);
    const db::RecordSet* indicesDe_ = nullptr;
    int indices_[kCampos] = {};
    // The totals pass's rows when the grid lists the same ones (no grouping, no from-date).
    std::optional<db::RecordSet> mismasFilas_;
    OpcionesMoneda opciones_;
    std::vector<ImportesCuota> importes_;  // the totals pass's amounts of those rows
};

}  // namespace accounts
