#pragma once
// "Selección de Comprobantes de Terceros": the open sundry-supplier vouchers (the sundry entity's
// instalments with the received voucher they belong to) for a treasury document to pick, filtered
// by the branch that recorded them, the beneficiary, letter, point of sale, number and a from-date,
// in pesos or in dollars. The selection mechanics of the selection dialogs; no account header.
#include "accounts/selection/SeleccionCtaCte.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace accounts {

class IEMFRMSelComTerceros : public SeleccionCtaCte {
  public:
    static constexpr int kFilasPagina = 15;
    enum Columna {
        ColMarca = 1,
        ColFecha,
        ColVencimiento,
        ColTipo,
        ColComprobante,
        ColCuota,
        ColAfectacion,
        ColMoneda,
        ColBeneficiario,
        ColSaldo,
        Columnas = ColSaldo
    };

    explicit IEMFRMSelComTerceros(data::Session& s);

    // ---- what the opener sets before showing it
    std::string beneficiario;
    db::DateTime FI_FechaComprobante;
    std::int16_t FI_CodigoMoneda = 0;
    db::Currency FI_Cambio{};
    std::int32_t FI_AplicaMonedas = 0;
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor);
    // The grid's rows, for the opener (every instalment and received-voucher column).
    forms::ResultadoRecordSet* PR_Det_ComTerceros() const { return PR_Det_CtaCte(); }

    ui::Label& MLBLUenCompras = addTo<ui::Label>(SfrmFondo, "MLBLUenCompras");
    ui::IntegerBox& FintUenCompras = addTo<ui::IntegerBox>(SfrmFondo, "FintUenCompras");
    ui::Button& ScmdAyuSucursal = addTo<ui::Button>(SfrmFondo, "ScmdAyuSucursal");
    ui::TextBox& FtxtUenNombre = addTo<ui::TextBox>(SfrmFondo, "FtxtUenNombre");
    ui::Label& MLBLNombre = addTo<ui::Label>(SfrmFondo, "MLBLNombre");
    ui::TextBox& FtxtNombre = addTo<ui::TextBox>(SfrmFondo, "FtxtNombre");
    ui::Label& MLBLLetra = addTo<ui::Label>(SfrmFondo, "MLBLLetra");
    ui::TextBox& FtxtLetra = addTo<ui::TextBox>(SfrmFondo, "FtxtLetra");
    ui::Label& MLBLPuntoVenta = addTo<ui::Label>(SfrmFondo, "MLBLPuntoVenta");
    ui::IntegerBox& FintPuntoVenta = addTo<ui::IntegerBox>(SfrmFondo, "FintPuntoVenta");
    ui::Label& MLBLComprobante = addTo<ui::Label>(SfrmFondo, "MLBLComprobante");
    ui::TextBox& FtxtComprobante = addTo<ui::TextBox>(SfrmFondo, "FtxtComprobante");
    ui::Label& MLBLSaldoAnterior = addTo<ui::Label>(SfrmFondo, "MLBLSaldoAnterior");
    ui::DecimalBox& FdblSaldoAnterior = addTo<ui::DecimalBox>(SfrmFondo, "FdblSaldoAnterior", 2);
    ui::Label& MLBLSaldo = addTo<ui::Label>(SfrmFondo, "MLBLSaldo");
    ui::DecimalBox& FdblSaldo = addTo<ui::DecimalBox>(SfrmFondo, "FdblSaldo", 2);

    // Fields 1 UEN, 8 from-date and 11 rate.
    bool ValidarCampo(int campo, ui::Control& control, const std::string& etiqueta);
    void ConsultarSucursal(int modo);
    // The open amount of the current row in the chosen currency, unsigned.
    db::Currency SaldoAbierto(const db::RecordSet& rs);

  protected:
    db::RecordSet AbrirConsulta() override;
    void LlenarCelda(int fila, int columna, const db::RecordSet& rs) override;
    void Recargar() override;
    void AlActivar() override;
    db::Currency ImporteFila(int fila) const override;

  private:
    db::RecordSet Consulta(bool conFecha);
    void CampoPerdioFoco(ui::Control& c, int campo, const char* etiqueta);
    void ScmdAyuSucursal_Click();
    void OpcionMoneda_LostFocus(ui::OptionButton& opcion);
    void FijarActiva(bool on);
    std::optional<db::RecordSet> sucursal_;
};

}  // namespace accounts
