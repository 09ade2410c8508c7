#pragma once
// "Listado de Movimientos por Fecha de Emisión": the current-account movements issued between two
// dates for UEN and account ranges (List_SaldosMovimientosEmi into "SaldosMovimientosEmi.rpt"),
// previewed. Where the installation asks for it (`FiltroComprobantesMovimientos`) a supervisor also
// chooses the voucher types to list: the checked ones are written to LST_COMPROBANTESALISTAR under
// this module and computer, replacing what this station left there before, so that two stations
// listing at once each list their own types.
#include "accounts/listings/ImpresionListados.h"
#include "accounts/listings/PanelRangoCuentas.h"
#include "data/Session.h"
#include "forms/Libreria.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Lists.h"

#include <string>
#include <string_view>

namespace accounts {

class MFRMListadoMovimientosPorEmision : public forms::Formulario {
    data::Session& s_;  // first: the range panel is built with it

  public:
    explicit MFRMListadoMovimientosPorEmision(data::Session& s);

    PanelRangoCuentas Rango{*this, s_, PanelRangoCuentas::Estilo::Saldos};
    ui::Label& MLBLDesde = add<ui::Label>("MLBLDesde");
    ui::DateBox& FPDTDesde = add<ui::DateBox>("FPDTDesde");
    ui::Label& MLBLHasta = add<ui::Label>("MLBLHasta");
    ui::DateBox& FPDTHasta = add<ui::DateBox>("FPDTHasta");
    ui::Label& MLBLClasificador = add<ui::Label>("MLBLClasificador");
    ui::ComboBox& MCBXClasificador = add<ui::ComboBox>("MCBXClasificador");
    ui::Label& MLBLUenContabilizacion = add<ui::Label>("MLBLUenContabilizacion");
    ui::ComboBox& MCBXUenContabilizacion = add<ui::ComboBox>("MCBXUenContabilizacion");
    ui::Label& MLBLMoneda = add<ui::Label>("MLBLMoneda");
    ui::ComboBox& MCBXMoneda = add<ui::ComboBox>("MCBXMoneda");
    ui::Frame& SFRMComprobantes = add<ui::Frame>("SFRMComprobantes");
    ui::OptionButton& SOPTEmitidos = addTo<ui::OptionButton>(SFRMComprobantes, "SOPTEmitidos");
    ui::OptionButton& SOPTRecibidos = addTo<ui::OptionButton>(SFRMComprobantes, "SOPTRecibidos");
    ui::OptionButton& SOPTTodos = addTo<ui::OptionButton>(SFRMComprobantes, "SOPTTodos");
    ui::Grid& FSPRComprobantes = addTo<ui::Grid>(SFRMComprobantes, "FSPRComprobantes");
    ui::Button& SCMDImprimir = add<ui::Button>("SCMDImprimir");
    ui::Button& SCMDCancelar = add<ui::Button>("SCMDCancelar");

    // The grid's columns.
    static constexpr int ColTipo = 1, ColCodigo = 2, ColDescripcion = 3, ColListar = 4;

    // ---- public members, set before the showing
    bool PrimeraActivacion = false;
    // The installation's choice of voucher types (off by default); only a supervisor gets it.
    bool FiltroComprobantesMovimientos = false;
    SalidaListados Salida;

    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor);

    // The listing's arguments from the current selection.
    ArgumentosListado ArgumentosMovimientosEmision() const;

  private:
    void Form_Activate();
    void InicializarMovimientosEmision();
    void CargarTiposComprobante();
    void SCMDImprimir_Click();
    void SCMDCancelar_Click();
    bool VerificarFechas();
    // This station's rows of the work table replaced by the checked types, in one transaction.
    void GrabarComprobantesAListar();
    void BorrarComprobantesAListar();
};

}  // namespace accounts
