#pragma once
// "Consulta de Cuenta Corriente Analítica": the instalments of one account, one grid row each, with
// the amount, the part paid and the open balance in the currency mode chosen, the totals of the
// listed instalments, the balance before the from-date and the account's global balance in pesos.
// A current-account grid form (GrillaCtaCte). Files: the query, cells and totals here; the three
// actions on the highlighted instalment (the source document, the applied payments, the listing) in
// IEMFRMCtaCteAnalitica_Acciones.cpp. A double click or Enter on a row opens its source document as
// "&Consultar" does (the same permission); a row with nothing to open says why.
#include "accounts/analytic/GrillaCtaCte.h"
#include "accounts/analytic/LectorCtaCteAnalitica.h"
#include "forms/Aperturas.h"
#include "reports/Reportes.h"
#include "reports/ReportesFormulario.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace accounts {

class IEMFRMCtaCteAnalitica : public GrillaCtaCte {
  public:
    static constexpr int kFilasPagina = 20;
    enum Columna {
        ColFecha = 1,
        ColVencimiento,
        ColAgrupacion,
        ColTipo,
        ColComprobante,
        ColCuota,
        ColAfectacion,
        ColMoneda,
        ColDebe,
        ColHaber,
        ColCancelada,
        ColSaldo,
        Columnas = ColSaldo
    };

    explicit IEMFRMCtaCteAnalitica(data::Session& s);

    // ---- what the caller sets before showing it, besides the account and the from-date
    std::int32_t FI_NoCancelados = 0;
    std::int32_t FI_PorFechaVencimiento = 0;
    std::int32_t FI_EnMoneda = -1;
    db::Currency FI_Cambio{};
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor);
    // The report output (tests set theirs); the form makes its own when none is given.
    reports::Reportes* Reportes = nullptr;

    ui::CheckBox& SchkNoCancelados = addTo<ui::CheckBox>(SfrmFondo, "SchkNoCancelados");
    ui::CheckBox& SchkPorFechaVencimiento = addTo<ui::CheckBox>(SfrmFondo, "SchkPorFechaVencimiento");
    ui::CheckBox& SchkDetalleImputaciones = addTo<ui::CheckBox>(SfrmFondo, "SchkDetalleImputaciones");
    ui::Label& MLBLDebe = addTo<ui::Label>(SfrmFondo, "MLBLDebe");
    ui::DecimalBox& FdblDebe = addTo<ui::DecimalBox>(SfrmFondo, "FdblDebe", 2);
    ui::Label& MLBLHaber = addTo<ui::Label>(SfrmFondo, "MLBLHaber");
    ui::DecimalBox& FdblHaber = addTo<ui::DecimalBox>(SfrmFondo, "FdblHaber", 2);
    ui::Label& MLBLSaldo = addTo<ui::Label>(SfrmFondo, "MLBLSaldo");
    ui::DecimalBox& FdblSaldo = addTo<ui::DecimalBox>(SfrmFondo, "FdblSaldo", 2);
    ui::Label& MLBLSaldoAnterior = addTo<ui::Label>(SfrmFondo, "MLBLSaldoAnterior");
    ui::DecimalBox& FdblSaldoAnterior = addTo<ui::DecimalBox>(SfrmFondo, "FdblSaldoAnterior", 2);
    ui::Label& MLBLSaldoGlobal = addTo<ui::Label>(SfrmFondo, "MLBLSaldoGlobal");
    ui::DecimalBox& FdblSaldoGlobal = addTo<ui::DecimalBox>(SfrmFondo, "FdblSaldoGlobal", 2);
    ui::ProgressBar& Pgbdeuda = addTo<ui::ProgressBar>(SfrmFondo, "Pgbdeuda");
    ui::Button& SCMDConsultar = add<ui::Button>("SCMDConsultar");
    ui::Button& ScmdDetallePagos = add<ui::Button>("ScmdDetallePagos");
    ui::Button& ScmdListar = add<ui::Button>("ScmdListar");

    // The header's filters as the query takes them; `todos`: only entity, account and open items
    // (the totals pass).
    FiltroCtaCte Filtro(bool todos);
    // Voucher text of column 5.
    std::string TextoComprobante(const db::RecordSet& rs) const;

    // ---- the actions (IEMFRMCtaCteAnalitica_Acciones.cpp)
    void SCMDConsultar_Click();
    void ScmdDetallePagos_Click();
    void ScmdListar_Click();
    // The listing's sort key of the current row, with its sequence number.
    std::string ClaveListado(const db::RecordSet& rs, int secuencia) const;

  protected:
    db::RecordSet AbrirConsulta() override;
    std::unique_ptr<forms::ResultadoGrilla> AbrirResultado() override;
    void LlenarCelda(int fila, int columna, const db::RecordSet& rs) override;
    void Recargar() override;
    void AlActivar() override;
    void AbrirFila(int fila) override;

  private:
    void Totales();
    // The highlighted instalment, or nullptr (nothing listed, or past the end).
    const db::RecordSet* FilaActual() const;
    void VolverAGrilla();
    // The opening of the row's source document, or nullopt with why nothing opens (`motivo`).
    std::optional<forms::Apertura> AperturaDocumento(const db::RecordSet& rs, std::string& motivo);
    void EscribirListado(reports::Reportes& r, int& escritas);

    reports::Reportes& reportes();
    db::Currency saldoAnterior_{}, saldoGlobal_{};
    reports::ReportesFormulario reportesPropios_;
    // The grid's row count from the totals statement, for the reload that follows it.
    std::optional<int> cantidadGrilla_;
};

}  // namespace accounts
