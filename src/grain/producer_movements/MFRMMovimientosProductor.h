#pragma once
// "Movimientos por Productor": for one producer account, one load and one campaign, the kilos of one
// movement kind (storage, services, other entries and exits) on seven tabs with their totals, and a
// summary with the kilos available; prints the "Planilla de Cereal por Cliente". The statement views
// open it by name (registered in src/grain/Registro.cpp) with the account, the kind and GLO_Modo "C".
//
// Files: MFRMMovimientosProductor.cpp (layout, opening, the filters, leaving),
// MFRMMovimientosProductor_Grillas.cpp (the grids, the load of every tab, the totals, the waybill
// menu), MFRMMovimientosProductor_Impresion.cpp (the printout and its filter checks). The reads are
// the shared movement reads (database/procedures/MovimientosGranos.h).
#include "data/Session.h"
#include "database/procedures/MovimientosGranos.h"
#include "platform/db/RecordSet.h"
#include "platform/ui/Ui.h"
#include "reports/ReportesFormulario.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace grain {

// The tabs of STABMovimientosProductor, in order.
enum SolapaMovimientos {
    kSolapaEntregados = 0,
    kSolapaRecibidos,
    kSolapaTransferidos,
    kSolapaVendidos,
    kSolapaAdeudados,
    kSolapaRetirados,
    kSolapaOrdenesAFijar,
    kSolapaResumen,
    kCantidadSolapas
};

class MFRMMovimientosProductor : public ui::Form {
  public:
    explicit MFRMMovimientosProductor(data::Session& s);

    // Filters.
    ui::Button& SCMDCuenta = add<ui::Button>("SCMDCuenta");
    ui::IntegerBox& FPLIUenCuenta = add<ui::IntegerBox>("FPLIUenCuenta");
    ui::IntegerBox& FPLICodigoCuenta = add<ui::IntegerBox>("FPLICodigoCuenta");
    ui::TextBox& FTXTRazonSocialCuenta = add<ui::TextBox>("FTXTRazonSocialCuenta");
    ui::MaskBox& FMSKCUITCuenta = add<ui::MaskBox>("FMSKCUITCuenta");
    ui::Label& FTXTExplotacionPopia = add<ui::Label>("FTXTExplotacionPopia");
    ui::Button& SCMDCarga = add<ui::Button>("SCMDCarga");
    ui::IntegerBox& FPLICodigoCarga = add<ui::IntegerBox>("FPLICodigoCarga");
    ui::TextBox& FTXTDescripcionCarga = add<ui::TextBox>("FTXTDescripcionCarga");
    ui::Button& SCMDCampania = add<ui::Button>("SCMDCampania");
    ui::ComboBox& MDBCCodigoCampania = add<ui::ComboBox>("MDBCCodigoCampaña");
    ui::Button& SCMDUenPlanta = add<ui::Button>("SCMDUenPlanta");
    ui::IntegerBox& FPLIUENPlanta = add<ui::IntegerBox>("FPLIUENPlanta");
    ui::IntegerBox& FPLICodigoPlanta = add<ui::IntegerBox>("FPLICodigoPlanta");
    ui::TextBox& FTXTDescripcionPlanta = add<ui::TextBox>("FTXTDescripcionPlanta");
    ui::Frame& SFRMTipoEntrada = add<ui::Frame>("SFRMTipoEntrada");
    ui::OptionButton& SOPTTipoDisponibleAcopio =
        addTo<ui::OptionButton>(SFRMTipoEntrada, "SOPTTipoDisponibleAcopio");
    ui::OptionButton& SOPTTipoDisponibleServicios =
        addTo<ui::OptionButton>(SFRMTipoEntrada, "SOPTTipoDisponibleServicios");
    ui::OptionButton& SOPTTipoDisponibleOtrasEntradasYSalidas =
        addTo<ui::OptionButton>(SFRMTipoEntrada, "SOPTTipoDisponibleOtrasEntradasYSalidas");
    // Follows the filters in the tab order: reaching it starts the load.
    ui::TextBox& MTXTAntesgrilla = add<ui::TextBox>("MTXTAntesgrilla");

    ui::TabControl& STABMovimientosProductor =
        add<ui::TabControl>("STABMovimientosProductor", kCantidadSolapas);
    ui::Grid& FSPRKilosEntregados = addTo<ui::Grid>(pagina(kSolapaEntregados), "FSPRKilosEntregados");
    ui::Grid& FSPRKilosRecibidos = addTo<ui::Grid>(pagina(kSolapaRecibidos), "FSPRKilosRecibidos");
    ui::Grid& FSPRKilosTransferidos = addTo<ui::Grid>(pagina(kSolapaTransferidos), "FSPRKilosTransferidos");
    ui::Grid& FSPRKilosVendidos = addTo<ui::Grid>(pagina(kSolapaVendidos), "FSPRKilosVendidos");
    ui::Grid& FSPRKilosAdeudados = addTo<ui::Grid>(pagina(kSolapaAdeudados), "FSPRKilosAdeudados");
    ui::Grid& FSPRKilosOrdenesCompraAFijar =
        addTo<ui::Grid>(pagina(kSolapaOrdenesAFijar), "FSPRKilosOrdenesCompraAFijar");
    ui::Grid& FSPRKilosRetirados = addTo<ui::Grid>(pagina(kSolapaRetirados), "FSPRKilosRetirados");

    // Totals of each tab, under their grid's columns.
    ui::IntegerBox& FPLIBrutoEntregados =
        addTo<ui::IntegerBox>(pagina(kSolapaEntregados), "FPLIBrutoEntregados");
    ui::IntegerBox& FPLIMermaEntregados =
        addTo<ui::IntegerBox>(pagina(kSolapaEntregados), "FPLIMermaEntregados");
    ui::IntegerBox& FPLINetoEntregados =
        addTo<ui::IntegerBox>(pagina(kSolapaEntregados), "FPLINetoEntregados");
    ui::IntegerBox& FPLIBrutoRecibidos =
        addTo<ui::IntegerBox>(pagina(kSolapaRecibidos), "FPLIBrutoRecibidos");
    ui::IntegerBox& FPLIMermaRecibidos =
        addTo<ui::IntegerBox>(pagina(kSolapaRecibidos), "FPLIMermaRecibidos");
    ui::IntegerBox& FPLINetoRecibidos = addTo<ui::IntegerBox>(pagina(kSolapaRecibidos), "FPLINetoRecibidos");
    ui::IntegerBox& FPLIBrutoTransferidos =
        addTo<ui::IntegerBox>(pagina(kSolapaTransferidos), "FPLIBrutoTransferidos");
    ui::IntegerBox& FPLIMermaTransferidos =
        addTo<ui::IntegerBox>(pagina(kSolapaTransferidos), "FPLIMermaTransferidos");
    ui::IntegerBox& FPLINetoTransferidos =
        addTo<ui::IntegerBox>(pagina(kSolapaTransferidos), "FPLINetoTransferidos");
    ui::IntegerBox& FPLIKilosVendidos = addTo<ui::IntegerBox>(pagina(kSolapaVendidos), "FPLIKilosVendidos");
    ui::IntegerBox& FPLIKilosAdeudados =
        addTo<ui::IntegerBox>(pagina(kSolapaAdeudados), "FPLIKilosAdeudados");
    ui::IntegerBox& FPLINetoSalidaRetirados =
        addTo<ui::IntegerBox>(pagina(kSolapaRetirados), "FPLINetoSalidaRetirados");
    ui::IntegerBox& FPLINetoDescargaRetirados =
        addTo<ui::IntegerBox>(pagina(kSolapaRetirados), "FPLINetoDescargaRetirados");

    // "Res&umen".
    ui::Label& MLBLResumenEntregados = addTo<ui::Label>(pagina(kSolapaResumen), "MLBLResumenEntregados");
    ui::IntegerBox& FPLIResumenEntregados =
        addTo<ui::IntegerBox>(pagina(kSolapaResumen), "FPLIResumenEntregados");
    ui::Label& MLBLResumenSaldoInicio = addTo<ui::Label>(pagina(kSolapaResumen), "MLBLResumenSaldoInicio");
    ui::IntegerBox& FPLIResumenSaldoInicio =
        addTo<ui::IntegerBox>(pagina(kSolapaResumen), "FPLIResumenSaldoInicio");
    ui::Label& MLBLResumenRecibidos = addTo<ui::Label>(pagina(kSolapaResumen), "MLBLResumenRecibidos");
    ui::IntegerBox& FPLIResumenRecibidos =
        addTo<ui::IntegerBox>(pagina(kSolapaResumen), "FPLIResumenRecibidos");
    ui::Label& MLBLResumenTransferidos = addTo<ui::Label>(pagina(kSolapaResumen), "MLBLResumenTransferidos");
    ui::IntegerBox& FPLIResumenTransferidos =
        addTo<ui::IntegerBox>(pagina(kSolapaResumen), "FPLIResumenTransferidos");
    ui::Label& MLBLResumenVendidos = addTo<ui::Label>(pagina(kSolapaResumen), "MLBLResumenVendidos");
    ui::IntegerBox& FPLIResumenVendidos =
        addTo<ui::IntegerBox>(pagina(kSolapaResumen), "FPLIResumenVendidos");
    ui::Label& MLBLResumenAdeudados = addTo<ui::Label>(pagina(kSolapaResumen), "MLBLResumenAdeudados");
    ui::IntegerBox& FPLIResumenAdeudados =
        addTo<ui::IntegerBox>(pagina(kSolapaResumen), "FPLIResumenAdeudados");
    ui::Label& MLBLResumenRetirados = addTo<ui::Label>(pagina(kSolapaResumen), "MLBLResumenRetirados");
    ui::IntegerBox& FPLIResumenRetirados =
        addTo<ui::IntegerBox>(pagina(kSolapaResumen), "FPLIResumenRetirados");
    ui::Label& MLBLResumenDisponibles = addTo<ui::Label>(pagina(kSolapaResumen), "MLBLResumenDisponibles");
    ui::IntegerBox& FPLIKilosDisponibles =
        addTo<ui::IntegerBox>(pagina(kSolapaResumen), "FPLIKilosDisponibles");

    ui::Button& SCMDImprimir = add<ui::Button>("SCMDImprimir");
    ui::Button& SCMDSalir = add<ui::Button>("SCMDSalir");

    // The waybill menu of the ticket grids, never on the menu bar.
    ui::MenuItem& MNU_PopupConsulta = add<ui::MenuItem>("MNU_PopupConsulta");
    ui::MenuItem& MNU_ConsultaCartaPorte = add<ui::MenuItem>("MNU_ConsultaCartaPorte", &MNU_PopupConsulta);

    bool PrimeraActivacion = false;
    // The report output the caller lends (the program's, a test's); else the form's own.
    reports::Reportes* Reportes = nullptr;
    // 1 storage, 2 services, 3 other entries and exits.
    std::int16_t TipoMovimiento = 1;

    // The filters as the controls hold them.
    movimientos_granos::Filtro Filtro() const;
    // The seven reads, the totals and the summary (what a loading grid runs when it gets the focus).
    void CargarGrillas();
    // The rows a grid shows (after the last load).
    const db::RecordSet& Filas(SolapaMovimientos solapa) const { return filas_[solapa]; }

  private:
    ui::TabPage& pagina(int solapa) { return STABMovimientosProductor.page(solapa); }

    // MFRMMovimientosProductor.cpp
    void Form_Activate();
    void SCMDPlantaVisible(bool visible);
    void Form_KeyPress(int& KeyAscii);
    void SeleccionarTipoMovimiento();
    void FPLICodigoCuenta_Validate(bool& Cancel);
    void FPLIUenCuenta_LostFocus();
    bool ValidarCuentaIngresada();
    void LimpiarCuenta();
    void FPLICodigoCarga_Validate(bool& Cancel);
    void FPLIUENPlanta_Validate(bool& Cancel);
    void VolverAFiltros(ui::Control& campo);
    void BloquearFiltros(bool bloquear);
    void MTXTAntesgrilla_GotFocus();
    void TipoDisponible_Click(std::int16_t tipo);
    void SCMDSalir_Click();
    bool yendoASalir() const;

    // MFRMMovimientosProductor_Grillas.cpp
    ui::Grid* grilla(SolapaMovimientos solapa);
    void DefinirGrillas();
    void Grilla_GotFocus();
    void STABMovimientosProductor_Click();
    void Grilla_RightClick(ui::Grid& grilla, int fila);
    void MNU_ConsultaCartaPorte_Click();
    void LeerGrilla(SolapaMovimientos solapa, const movimientos_granos::Filtro& filtro);
    void CalcularTotales();

    // MFRMMovimientosProductor_Impresion.cpp
    void SCMDImprimir_Click();
    bool VerificarFiltros();

    data::Session& s_;
    reports::ReportesFormulario reportesPropios_;
    std::string modoAnterior_;
    bool disparaCarga_ = true;
    bool necesitaCarga_ = false;
    bool eligiendoTipo_ = false;
    bool modoConsulta_ = false;
    // A key is going to the campaign list: the choice it makes is a step, not the user's pick.
    bool campaniaPorTeclado_ = false;
    std::string opcion157_, opcion22_, opcion98_ = "N";
    std::array<db::RecordSet, kCantidadSolapas> filas_;
    std::int32_t saldoInicio_ = 0;
};

}  // namespace grain
