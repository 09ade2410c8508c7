#pragma once
// The payment-order requests (POPs, carátulas "PO") of the payment-order form: mode 5 "Selección de
// Pedidos de Ordenes de Pagos" picks open ones to add, mode 3 "Eliminación ..." the open ones the
// order being entered holds, mode 4 "Consulta ..." shows those a stored order paid. Kind 19: the
// order's account's requests (classes 19 and 20); kind 52: sundry requests (classes 52 to 55) found
// by the payee's name prefix. The selection mechanics of the selection dialogs; the date shown goes
// back in FI_FechaDesde.
#include "accounts/selection/SeleccionCtaCte.h"
#include "documents/OrdenPagoPops.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace accounts {

// What mode 3 reads of the payment order being entered (the kit's interface, which the payment-order
// form implements).
using OrdenPagoPops = documents::OrdenPagoPops;

class IEMFRMSelCtaCtePops : public SeleccionCtaCte {
  public:
    static constexpr int kFilasPagina = 18;
    static constexpr std::uint8_t kPopsCtaCte = 19, kPopsVarios = 52;
    enum Columna {
        ColMarca = 1,
        ColVencimiento,
        ColUen,
        ColNumeroPop,
        ColBeneficiario,
        ColComprobante,
        ColAfectacion,
        ColSaldo,
        ColReferencia,
        ColCaratula,
        Columnas = ColCaratula
    };

    explicit IEMFRMSelCtaCtePops(data::Session& s);

    // ---- in, besides the account and the from-date; FI_FechaDesde also out ("" for none)
    std::uint8_t FI_TipoPops = kPopsCtaCte;
    std::int16_t FI_UenCaratula = 0;
    std::int32_t FI_NumeroCaratula = 0;
    const OrdenPagoPops* OrdenPago = nullptr;
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor);
    forms::ResultadoRecordSet* PR_Det_CtaCtePops() const { return PR_Det_CtaCte(); }

    ui::Label& MLBLSaldo = addTo<ui::Label>(SfrmFondo, "MLBLSaldo");
    ui::DecimalBox& FdblSaldo = addTo<ui::DecimalBox>(SfrmFondo, "FdblSaldo", 2);

    // The (UEN, number) pairs of the POPs mode 3 may remove; empty: no restriction.
    std::vector<std::pair<std::int32_t, std::int32_t>> ClavesPops() const;

  protected:
    db::RecordSet AbrirConsulta() override;
    void LlenarCelda(int fila, int columna, const db::RecordSet& rs) override;
    void Recargar() override;
    void AlActivar() override;
    bool PermiteMarcar() const override { return Action == 5 || Action == 3; }
    void AlSeleccionar() override { FI_FechaDesde = FechaDesde(); }
};

}  // namespace accounts
