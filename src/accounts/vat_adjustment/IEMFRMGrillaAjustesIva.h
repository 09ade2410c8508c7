#pragma once
// "Ajustes de Iva": the VAT adjustments (movement classes 40 to 42 of IETERCEROSCOM), each with its
// first current-account instalment, narrowed by purchases UEN, account (0: every account), grouping,
// date range and currency, with the debit, credit and balance of each and four totals. The main menu
// opens it in mode 6 (add, view, delete); mode 4 only views. A current-account grid form
// (GrillaCtaCte): the list keeps one instance of the adjustment document, loaded at its first
// activation and unloaded when it is left.
//
// Files: the filters, query, cells and totals here; the buttons on the highlighted adjustment in
// IEMFRMGrillaAjustesIva_Acciones.cpp.
#include "accounts/analytic/GrillaCtaCte.h"
#include "accounts/vat_adjustment/IEMFRMAjustesIva.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace accounts {

class IEMFRMGrillaAjustesIva : public GrillaCtaCte {
  public:
    static constexpr int kFilasPagina = 18;
    enum Columna {
        ColFecha = 1,
        ColVencimiento,
        ColBeneficiario,
        ColUen,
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

    explicit IEMFRMGrillaAjustesIva(data::Session& s);
    ~IEMFRMGrillaAjustesIva() override;
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor);

    ui::TextBox& ftxtprimerfoco = addTo<ui::TextBox>(SfrmFondo, "ftxtprimerfoco");
    ui::Label& MLBLUenCompras = addTo<ui::Label>(SfrmFondo, "MLBLUenCompras");
    ui::IntegerBox& FintUenCompras = addTo<ui::IntegerBox>(SfrmFondo, "FintUenCompras");
    ui::Button& ScmdAyuSucursal = addTo<ui::Button>(SfrmFondo, "ScmdAyuSucursal");
    ui::TextBox& FtxtUenNombre = addTo<ui::TextBox>(SfrmFondo, "FtxtUenNombre");
    ui::Label& MLBLComprasa = addTo<ui::Label>(SfrmFondo, "MLBLComprasa");
    ui::ComboBox& McboComprasa = addTo<ui::ComboBox>(SfrmFondo, "McboComprasa");
    ui::Label& MLBLFechaHasta = addTo<ui::Label>(SfrmFondo, "MLBLFechaHasta");
    ui::MaskBox& FmskFechaHasta = addTo<ui::MaskBox>(SfrmFondo, "FmskFechaHasta", "##/##/####");
    ui::CheckBox& SchkPorFechaVencimiento = addTo<ui::CheckBox>(SfrmFondo, "SchkPorFechaVencimiento");
    ui::CheckBox& SchkNoCancelados = addTo<ui::CheckBox>(SfrmFondo, "SchkNoCancelados");
    ui::Label& MLBLDebe = addTo<ui::Label>(SfrmFondo, "MLBLDebe");
    ui::DecimalBox& FdblDebe = addTo<ui::DecimalBox>(SfrmFondo, "FdblDebe", 2);
    ui::Label& MLBLHaber = addTo<ui::Label>(SfrmFondo, "MLBLHaber");
    ui::DecimalBox& FdblHaber = addTo<ui::DecimalBox>(SfrmFondo, "FdblHaber", 2);
    ui::Label& MLBLSaldo = addTo<ui::Label>(SfrmFondo, "MLBLSaldo");
    ui::DecimalBox& FdblSaldo = addTo<ui::DecimalBox>(SfrmFondo, "FdblSaldo", 2);
    ui::Label& MLBLSaldoAnterior = addTo<ui::Label>(SfrmFondo, "MLBLSaldoAnterior");
    ui::DecimalBox& FdblSaldoAnterior = addTo<ui::DecimalBox>(SfrmFondo, "FdblSaldoAnterior", 2);
    ui::Button& SCMDAgregar = add<ui::Button>("SCMDAgregar");
    ui::Button& SCMDConsultar = add<ui::Button>("SCMDConsultar");
    ui::Button& SCMDEliminar = add<ui::Button>("SCMDEliminar");
    ui::Button& ScmdDetallePagos = add<ui::Button>("ScmdDetallePagos");
    ui::Button& ScmdListar = add<ui::Button>("ScmdListar");

    // This form's field numbers: 1 purchases UEN, 4 "Ajustes de Iva a :", 5 and 6 the account (0
    // passes), 9 grouping, 12 and 13 the date range, 16 rate.
    bool ValidarCampo(int campo, ui::Control& control, const std::string& etiqueta);
    // The four totals over every row of the list's result set, left on its first row.
    void Ssprtabla_CalcularTotales(db::RecordSet& rs);
    // The amounts of the current row (columns 11 to 14 and the totals).
    ImportesCuota ImportesFila(const db::RecordSet& rs);

    // ---- the buttons (IEMFRMGrillaAjustesIva_Acciones.cpp)
    void SCMDAgregar_Click();
    void SCMDConsultar_Click();
    void SCMDEliminar_Click();
    void ScmdDetallePagos_Click();
    void ScmdAyuSucursal_Click();
    void ScmdSalir_Click();
    // The reason the highlighted adjustment may not be deleted; empty when it may.
    std::string MotivoNoEliminable(const db::RecordSet& rs);
    // The kept document (loaded from the first activation until the list is left).
    IEMFRMAjustesIva* Ajuste() const { return ajuste_.get(); }

  protected:
    db::RecordSet AbrirConsulta() override;
    void LlenarCelda(int fila, int columna, const db::RecordSet& rs) override;
    void Recargar() override;
    void AlActivar() override;
    void AbrirFila(int fila) override;
    std::string LetraRestriccion() const override;
    bool AutorizaCuentaSegura() const override { return false; }

  private:
    void FiltroPerdioFoco(ui::Control& campo, int numero, const char* etiqueta,
                          const std::vector<const ui::Control*>& salidas);
    void CuentaPerdioFoco(bool uen);
    void McboComprasa_Aceptado();
    // Shows the kept document in `accion` for the key (a new one: 0 and 0).
    void MostrarAjuste(std::uint8_t accion, ui::Form* tabla, std::int16_t sucursal, std::int32_t id);
    bool ClaveFila(std::int16_t& sucursal, std::int32_t& id);
    const db::RecordSet* FilaActual() const;
    void VolverAGrilla();
    std::string NombreSucursal();

    std::unique_ptr<IEMFRMAjustesIva> ajuste_;
    bool uenPendiente_ = false;  // the UEN was left for its lookup button, unchecked
};

}  // namespace accounts
