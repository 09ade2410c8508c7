#pragma once
// "Listado Saldos de Cuenta Corriente" in its four variants (`tipo`): 1 detailed balances
// (List_SaldosCuentas, "saldoscuenta.rpt"), 2 movements by due date (List_SaldosMovimientos,
// "saldosmovimientos.rpt"), 3 balances by currency (List_SaldosCuentasPorMoneda,
// "saldoscuentapormoneda.rpt"), 4 balance summary per account by due date or issue date (`VencEmi`
// "V" or "E"; List_ResumenSaldosPorCuenta, "resumensaldosporcuenta.rpt"). Previewed; the form stays
// open for another run.
#include "accounts/listings/ImpresionListados.h"
#include "accounts/listings/PanelRangoCuentas.h"
#include "data/Session.h"
#include "forms/Libreria.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Lists.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace accounts {

class MFRMListadosaldosctacte : public forms::Formulario {
    data::Session& s_;  // first: the range panel is built with it

  public:
    explicit MFRMListadosaldosctacte(data::Session& s);

    PanelRangoCuentas Rango{*this, s_, PanelRangoCuentas::Estilo::Saldos};
    ui::Label& MLBLFecha = add<ui::Label>("MLBLFecha");
    ui::DateBox& FPDTDesde = add<ui::DateBox>("FPDTDesde");
    ui::Label& MLBLSignos = add<ui::Label>("MLBLSignos");
    ui::ComboBox& MCBXSignos = add<ui::ComboBox>("MCBXSignos");
    ui::Label& MLBLClasificador = add<ui::Label>("MLBLClasificador");
    ui::ComboBox& MCBXClasificador = add<ui::ComboBox>("MCBXClasificador");
    ui::Label& MLBLUenContabilizacion = add<ui::Label>("MLBLUenContabilizacion");
    ui::ComboBox& MCBXUenContabilizacion = add<ui::ComboBox>("MCBXUenContabilizacion");
    ui::Label& MLBLMoneda = add<ui::Label>("MLBLMoneda");
    ui::ComboBox& MCBXMoneda = add<ui::ComboBox>("MCBXMoneda");
    ui::Label& MLBLAgrupaciones = add<ui::Label>("MLBLAgrupaciones");
    ui::ComboBox& MDBCAgrupaciones = add<ui::ComboBox>("MDBCAgrupaciones");
    ui::CheckBox& SCHKMuestrasaldocero = add<ui::CheckBox>("SCHKMuestrasaldocero");
    ui::Frame& SFRMOrden = add<ui::Frame>("SFRMOrden");
    ui::OptionButton& SOPTOrdensaldo = addTo<ui::OptionButton>(SFRMOrden, "SOPTOrdensaldo");
    ui::OptionButton& SOPTOrdencuenta = addTo<ui::OptionButton>(SFRMOrden, "SOPTOrdencuenta");
    ui::OptionButton& SOPTOrdennombre = addTo<ui::OptionButton>(SFRMOrden, "SOPTOrdennombre");
    ui::Button& SCMDImprimir = add<ui::Button>("SCMDImprimir");
    ui::Button& SCMDCancelar = add<ui::Button>("SCMDCancelar");

    // ---- public members, set by the menu item before the showing
    std::int16_t tipo = 1;
    std::string VencEmi = "V";
    bool PrimeraActivacion = false;
    SalidaListados Salida;

    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor);

    // The listing, its template and its arguments of the current `tipo` and selection.
    struct Listado {
        std::string procedimiento, archivo;
        ArgumentosListado argumentos;
    };
    Listado ArmarListado() const;

  private:
    void MostrarControlesTipo();
    void Form_Activate();
    void CargarCombosSaldos();
    void SCMDImprimir_Click();
    std::string Orden() const;
};

}  // namespace accounts
