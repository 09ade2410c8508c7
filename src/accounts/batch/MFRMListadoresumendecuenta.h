#pragma once
// The batch statements of the main menu's five "Emisión Resúmen" items: the accounts of a UEN range
// and an account range, of a grouping and a classifier, ordered by account or by name, with a
// period, a currency and an output (printer, mail, mail or printer). "&Imprimir" hands the account
// set and the statement's inputs to the account statement MFRMVercuentacorriente in its batch mode
// (`Listado` 1 and 4 "H", 3 "I", 5 "D", 6 "DC"), which prints or mails one statement per account and
// closes; this form prints nothing itself and stays open for another run.
#include "accounts/listings/PanelRangoCuentas.h"
#include "data/Session.h"
#include "forms/Libreria.h"
#include "platform/db/RecordSet.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Lists.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace reports {
struct Reportes;
}  // namespace reports

namespace accounts {

// What a run hands to the statement, in the order it is handed.
struct PedidoResumenLote {
    std::string modo;     // GLO_Modo: "H", "I", "D" or "DC"
    std::string vencEmi;  // "V" by due date, "E" by issue date
    db::DateTime desde;   // LOC_FechaDesde: the day before "Del"
    db::DateTime hasta;   // LOC_FechaHasta
    db::DateTime tope;    // LOC_FechaTopeCbte: the issue-date limit
    bool pesos = true;
    std::int16_t moneda = 0;
    std::string descripcionMoneda;
    std::string impresoraMail;  // "I", "M" or "A"
};

class MFRMListadoresumendecuenta : public forms::Formulario {
    data::Session& s_;  // first: the range panel is built with it

  public:
    explicit MFRMListadoresumendecuenta(data::Session& s);

    PanelRangoCuentas Rango{*this, s_, PanelRangoCuentas::Estilo::Saldos};
    ui::Label& MLBLAgrupaciones = add<ui::Label>("MLBLAgrupaciones");
    ui::ComboBox& MDBCAgrupaciones = add<ui::ComboBox>("MDBCAgrupaciones");
    ui::Label& MLBLClasificador = add<ui::Label>("MLBLClasificador");
    ui::ComboBox& MCBXClasificador = add<ui::ComboBox>("MCBXClasificador");
    ui::Label& MLBLMoneda = add<ui::Label>("MLBLMoneda");
    ui::ComboBox& MCBXMoneda = add<ui::ComboBox>("MCBXMoneda");
    ui::Frame& SFRMVtos = add<ui::Frame>("SFRMVtos");
    ui::Label& MLBLCierre = addTo<ui::Label>(SFRMVtos, "MLBLCierre");
    ui::DateBox& FPDTCierre = addTo<ui::DateBox>(SFRMVtos, "FPDTCierre");
    ui::Label& MLBLDesde = addTo<ui::Label>(SFRMVtos, "MLBLDesde");
    ui::DateBox& FPDTDesde = addTo<ui::DateBox>(SFRMVtos, "FPDTDesde");
    ui::Label& MLBLHasta = addTo<ui::Label>(SFRMVtos, "MLBLHasta");
    ui::DateBox& FPDTHasta = addTo<ui::DateBox>(SFRMVtos, "FPDTHasta");
    ui::Frame& SFRMSeimprimencuentas = add<ui::Frame>("SFRMSeimprimencuentas");
    ui::Label& MLBLFechaEmision = addTo<ui::Label>(SFRMSeimprimencuentas, "MLBLFechaEmision");
    ui::DateBox& FPDTAl = addTo<ui::DateBox>(SFRMSeimprimencuentas, "FPDTAl");
    ui::OptionButton& MOPTPorVencimiento =
        addTo<ui::OptionButton>(SFRMSeimprimencuentas, "MOPTPorVencimiento");
    ui::OptionButton& MOPTPorEmision = addTo<ui::OptionButton>(SFRMSeimprimencuentas, "MOPTPorEmision");
    ui::Frame& SFRMOrden = add<ui::Frame>("SFRMOrden");
    ui::OptionButton& SOPTOrdencuenta = addTo<ui::OptionButton>(SFRMOrden, "SOPTOrdencuenta");
    ui::OptionButton& SOPTOrdennombre = addTo<ui::OptionButton>(SFRMOrden, "SOPTOrdennombre");
    ui::Frame& SSFRPantallaImpresora = add<ui::Frame>("SSFRPantallaImpresora");
    ui::OptionButton& SOPTPantalla = addTo<ui::OptionButton>(SSFRPantallaImpresora, "SOPTPantalla");
    ui::OptionButton& SOPTMail = addTo<ui::OptionButton>(SSFRPantallaImpresora, "SOPTMail");
    ui::OptionButton& SOPTMailOImpresora =
        addTo<ui::OptionButton>(SSFRPantallaImpresora, "SOPTMailOImpresora");
    ui::Button& SCMDImprimir = add<ui::Button>("SCMDImprimir");
    ui::Button& SCMDCancelar = add<ui::Button>("SCMDCancelar");

    // ---- public members, set by the menu item before the showing
    std::int16_t Listado = 0;
    bool PrimeraActivacion = false;
    // The report output the statements go through; the statement makes its own when none is given.
    reports::Reportes* Reportes = nullptr;

    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor);

    // The caption of a variant (`Listado`), spaced as the users know it; "" for none.
    static std::string CaptionListado(std::int16_t listado);
    // The account set of the current selection, every value bound, in the chosen order.
    db::RecordSet ArmarCuentas();
    // What "&Imprimir" hands to the statement from the current selection (the checks passed).
    PedidoResumenLote ArmarPedido();

    // What the last run handed to the statement.
    const PedidoResumenLote& UltimoPedido() const { return ultimo_; }
    std::int16_t UenDesde() const { return Rango.UenDesde(); }
    std::int16_t UenHasta() const { return Rango.UenHasta(); }
    std::int32_t CuentaDesde() const { return Rango.CuentaDesde(); }
    std::int32_t CuentaHasta() const { return Rango.CuentaHasta(); }

  private:
    void Form_Load();
    void Form_Activate();
    void CargarValoresIniciales();
    void SCMDImprimir_Click();
    bool VerificarSeleccion();
    void EjecutarResumen();
    std::string ModoLote() const;
    std::string VencEmi() const;

    PedidoResumenLote ultimo_;
};

}  // namespace accounts
