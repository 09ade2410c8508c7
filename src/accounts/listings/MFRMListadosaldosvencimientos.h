#pragma once
// "Listado de Obligaciones": the open instalments of a range of accounts due between two dates
// ("Vencimientos Cta.Cte.", List_SaldosVencimientos into "saldosvencimientos.rpt"), or the pending
// order lines spread into their instalments ("Pedidos Pendientes": the work table
// LST_OBLIGACIONESPORPEDIDO of this module and computer, List_SaldosVencimientosPedidos into
// "saldosvencimientospedidos.rpt"). Previewed; the form stays open for another run. With the
// installation option ObligacionesExportacion the same selection writes the collection file instead
// and the form closes.
#include "accounts/listings/ExportarCobranzas.h"
#include "accounts/listings/ImpresionListados.h"
#include "data/Session.h"
#include "forms/Libreria.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Lists.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace accounts {

class MFRMListadosaldosvencimientos : public forms::Formulario {
  public:
    explicit MFRMListadosaldosvencimientos(data::Session& s);

    ui::Label& MLBLDesde = add<ui::Label>("MLBLDesde");
    ui::DateBox& FPDTDesde = add<ui::DateBox>("FPDTDesde");
    ui::Label& MLBLHasta = add<ui::Label>("MLBLHasta");
    ui::DateBox& FPDTHasta = add<ui::DateBox>("FPDTHasta");
    ui::OptionButton& MOPTVencimientos = add<ui::OptionButton>("MOPTVencimientos");
    ui::OptionButton& MOPTPedidosPendientes = add<ui::OptionButton>("MOPTPedidosPendientes");
    ui::Frame& SFRATipo = add<ui::Frame>("SFRATipo");
    ui::Label& MLBLEmitirPor = addTo<ui::Label>(SFRATipo, "MLBLEmitirPor");
    ui::OptionButton& SOPTAmbos = addTo<ui::OptionButton>(SFRATipo, "SOPTAmbos");
    ui::OptionButton& SOPTVenta = addTo<ui::OptionButton>(SFRATipo, "SOPTVenta");
    ui::OptionButton& SOPTCompra = addTo<ui::OptionButton>(SFRATipo, "SOPTCompra");
    ui::Label& MLBLMoneda = add<ui::Label>("MLBLMoneda");
    ui::ComboBox& MCBXMoneda = add<ui::ComboBox>("MCBXMoneda");
    ui::CheckBox& MCHKSepararCuentasEnPaginaNueva = add<ui::CheckBox>("MCHKSepararCuentasEnPaginaNueva");
    ui::Frame& SFRMCuentas = add<ui::Frame>("SFRMCuentas");
    ui::CheckBox& SCHKTodosCuenta = addTo<ui::CheckBox>(SFRMCuentas, "SCHKTodosCuenta");
    ui::Label& MLBLCuentaDesde = addTo<ui::Label>(SFRMCuentas, "MLBLCuentaDesde");
    ui::IntegerBox& FPLIUenDesde = addTo<ui::IntegerBox>(SFRMCuentas, "FPLIUenDesde");
    ui::IntegerBox& FPLICodigoDesde = addTo<ui::IntegerBox>(SFRMCuentas, "FPLICodigoDesde");
    ui::TextBox& FTXTRazonSocialDesde = addTo<ui::TextBox>(SFRMCuentas, "FTXTRazonSocialDesde");
    ui::Label& MLBLCuentaHasta = addTo<ui::Label>(SFRMCuentas, "MLBLCuentaHasta");
    ui::IntegerBox& FPLIUenHasta = addTo<ui::IntegerBox>(SFRMCuentas, "FPLIUenHasta");
    ui::IntegerBox& FPLICodigoHasta = addTo<ui::IntegerBox>(SFRMCuentas, "FPLICodigoHasta");
    ui::TextBox& FTXTRazonSocialHasta = addTo<ui::TextBox>(SFRMCuentas, "FTXTRazonSocialHasta");
    ui::Label& MLBLClasificador = add<ui::Label>("MLBLClasificador");
    ui::ComboBox& MCBXClasificador = add<ui::ComboBox>("MCBXClasificador");
    ui::Frame& SFRMAgrupacion = add<ui::Frame>("SFRMAgrupacion");
    ui::OptionButton& MOPTAgpTodas = addTo<ui::OptionButton>(SFRMAgrupacion, "MOPTAgpTodas");
    ui::OptionButton& MOPTAgpSolo = addTo<ui::OptionButton>(SFRMAgrupacion, "MOPTAgpSolo");
    ui::OptionButton& MOPTAgpMenos = addTo<ui::OptionButton>(SFRMAgrupacion, "MOPTAgpMenos");
    ui::ComboBox& MDBCAgrupaciones = addTo<ui::ComboBox>(SFRMAgrupacion, "MDBCAgrupaciones");
    ui::ProgressBar& MPBRProgreso = add<ui::ProgressBar>("MPBRProgreso");
    ui::Label& MLBLProgreso = add<ui::Label>("MLBLProgreso");
    ui::Button& SCMDImprimir = add<ui::Button>("SCMDImprimir");
    ui::Button& SCMDCancelar = add<ui::Button>("SCMDCancelar");

    // ---- public members, set by the menu item before the showing
    bool PrimeraActivacion = false;
    // The installation option that shows the grouping frame (also on by ObligacionesPorAgrupacion).
    bool FiltroAgrupacionObligaciones = false;
    // The export mode (also on by ObligacionesExportacion): the button writes the collection file.
    bool ExportacionObligaciones = false;
    SalidaListados Salida;

    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor);

    bool ValidarObligaciones();
    // Rebuilds this module's and computer's rows of LST_OBLIGACIONESPORPEDIDO from the pending order
    // lines, in one transaction: a failure leaves the previous rows. False when nothing can be listed.
    bool PrepararObligacionesPorPedido();
    // The arguments of the listing of the chosen kind, as the print sends them.
    ArgumentosListado ArgumentosObligaciones() const;
    // The selection as the collection export takes it.
    PedidoCobranzas SeleccionObligaciones() const;
    // Writes the collection file of the selection and says where and how many lines; false when
    // the file could not be written (said so, the form keeps the selection).
    bool ExportarCobranzas();

  private:
    void Form_Activate();
    void InicializarObligaciones();
    void MOPTVencimientos_Click();
    void MOPTPedidosPendientes_Click();
    void ElegirAgrupacion(bool todas);
    void SCHKTodosCuenta_Click();
    void UenLostFocus(ui::IntegerBox& uen, ui::IntegerBox& codigo);
    void CodigoLostFocus(ui::IntegerBox& uen, ui::IntegerBox& codigo, ui::TextBox& nombre);
    void SCMDImprimir_Click();
    void Imprimir();
    void ModoExportacion();
    void Progreso(const std::string& texto);

    data::Session& s_;
};

}  // namespace accounts
