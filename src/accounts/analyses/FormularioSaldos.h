#pragma once
// The window the debt ageing (MFRMAnticuacion) and the debt projection (MFRMProyeccionDeuda) share:
// their account filters (UEN, account range, seller, classifier, ticked groupings, currency, sign of
// the balances, the zero-total box), the period length, the two reference-date buttons, the account
// grid and its buttons, written once. Each form adds its dates, its query and its printing.
//
// A failed read is reported by the gateway ("No se puede obtener el ADO Recorset"); the grid then
// stays empty and the buttons come back.
#include "accounts/analyses/ConsultaSaldos.h"
#include "accounts/analyses/FiltrosAnalisis.h"
#include "data/Session.h"
#include "forms/Libreria.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Lists.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace accounts {

class FormularioSaldos : public forms::Formulario {
  public:
    // `saldoSigno`: the heading the sign filter names ("Total Vdo", "Vencido").
    FormularioSaldos(data::Session& s, std::string nombre, const std::string& saldoSigno);

    ui::Button& SCMDUen = add<ui::Button>("SCMDUen");
    ui::IntegerBox& FPLIUen = add<ui::IntegerBox>("FPLIUen");
    ui::TextBox& FTXTNombreuen = add<ui::TextBox>("FTXTNombreuen");
    ui::Button& SCMDCuentas = add<ui::Button>("SCMDCuentas");
    ui::IntegerBox& FPLICuentadesde = add<ui::IntegerBox>("FPLICuentadesde");
    ui::IntegerBox& FPLICuentahasta = add<ui::IntegerBox>("FPLICuentahasta");
    ui::Button& SCMDResponsableDeCuenta = add<ui::Button>("SCMDResponsableDeCuenta");
    ui::ComboBox& MCBXResponsableDeCuenta = add<ui::ComboBox>("MCBXResponsableDeCuenta");
    ui::Label& MLBLClasificador = add<ui::Label>("MLBLClasificador");
    ui::ComboBox& MCBXClasificador = add<ui::ComboBox>("MCBXClasificador");
    ui::Label& MLBLAgrupaciones = add<ui::Label>("MLBLAgrupaciones");
    ui::ListBox& MLSTAgrupaciones = add<ui::ListBox>("MLSTAgrupaciones");
    ui::Label& MLBLMoneda = add<ui::Label>("MLBLMoneda");
    ui::ComboBox& MCBXMoneda = add<ui::ComboBox>("MCBXMoneda");
    ui::Label& MLBLSignos = add<ui::Label>("MLBLSignos");
    ui::ComboBox& MCBXSignos = add<ui::ComboBox>("MCBXSignos");
    ui::CheckBox& MCHKNomostrarconsaldocero = add<ui::CheckBox>("MCHKNomostrarconsaldocero");
    ui::Label& MLBLIntervalo = add<ui::Label>("MLBLIntervalo");
    ui::ComboBox& MCBXIntervalo = add<ui::ComboBox>("MCBXIntervalo");
    ui::Button& SCMDActualizarafechadecierre = add<ui::Button>("SCMDActualizarafechadecierre");
    ui::Grid& FSPRCuentas = add<ui::Grid>("FSPRCuentas");
    ui::Label& MLBLOrdenar = add<ui::Label>("MLBLOrdenar");
    ui::Button& SCMDCuentaCorriente = add<ui::Button>("SCMDCuentaCorriente");
    ui::Button& SCMDCopiaralportapapeles = add<ui::Button>("SCMDCopiaralportapapeles");
    ui::Button& SCMDImprimir = add<ui::Button>("SCMDImprimir");
    ui::Button& SCMDSalir = add<ui::Button>("SCMDSalir");

    bool PrimeraActivacion = false;

    // The filters as the controls hold them.
    FiltroCuentasSaldos Filtros() const;
    // The sign filter: 0 "Todos", 1 positive, 2 negative.
    int Signo() const { return MCBXSignos.listIndex() < 0 ? 0 : MCBXSignos.listIndex(); }
    const std::string& Orden() const { return orden_; }

  protected:
    // The filters' combos and lists, the UEN and its name, sign "Todos", sort key "C".
    void PrepararFiltros();
    // The interval's row holds the closing-date button; each form puts the session-date button
    // ("SCMDActualizarafechaproceso") beside its dates.
    // The grid's columns: headings, visible ones with their width in characters, amounts from
    // `primeraImporte` to `ultimaImporte` with 2 decimals and thousands separators.
    void DefinirGrilla(const std::vector<std::string>& titulos, const std::vector<double>& anchos,
                       int primeraImporte, int ultimaImporte);
    // Runs a build of the temporary table and reads the grid's query from it; the table is dropped
    // whatever happened. False when a read failed (the gateway said so).
    bool LeerTablaTemporal(const TablaSaldos& t, const SentenciaSql& consulta, db::RecordSet& filas);
    // The form's dates in the row between the interval and the grid.
    void FilaDeFechas(std::initializer_list<ui::Control*> controles);
    void HabilitarBotones(bool on);
    // The block from the heading row to the last row, columns 1 to `ultimaColumna`, to the clipboard.
    void CopiarAlPortapapeles(int ultimaColumna);
    // The statement of the active row's account (its UEN, code and name in three consecutive columns).
    void AbrirCuentaCorriente(int columnaUen, const db::DateTime& desde);
    // The session date, or the closing date of the current accounts (nullopt: none stored).
    db::DateTime FechaProceso() const { return s_.GLO_FechaResto.dateOnly(); }
    std::optional<db::DateTime> FechaCierre();
    // "Fecha inválida" when the box does not hold a date; the date (nullopt then).
    std::optional<db::DateTime> FechaValida(ui::DateBox& caja);
    // An account range whose end is below its start: "Verifique el rango de cuentas" naming it, the
    // focus to its start; false, and the grid is not read.
    bool VerificarRangoCuentas();
    void Avisar(const std::string& texto);

    data::Session& s_;
    std::string orden_ = "C";
    std::int16_t monedaPesos_ = 0;  // PAR_GEN_MONEDAPESOS

  private:
    void MLSTAgrupaciones_ItemCheck(int indice);
    std::vector<std::int32_t> codigosAgrupaciones_;
    ListaResponsables responsables_;
};

}  // namespace accounts
