#pragma once
// "Anticuación de Deudas": for every account the filters pass, its current-account balance split by
// how long ago it fell due (three periods back from a reference date, the total overdue, the part
// not yet due and the whole balance) beside its credit limit and seller. The grid re-reads whenever
// it gets the focus; it sorts on a heading's double click, copies to the clipboard, prints itself
// with the company heading and a totals row (then empties), and opens the selected account's
// historic statement (MFRMVercuentacorriente, by name). The main menu sets PrimeraActivacion, shows
// it modally and unloads it.
#include "accounts/ageing/LectorAnticuacion.h"
#include "accounts/analyses/FormularioSaldos.h"

namespace accounts {

class MFRMAnticuacion : public FormularioSaldos {
  public:
    explicit MFRMAnticuacion(data::Session& s);

    ui::Label& MLBLFechas = add<ui::Label>("MLBLFechas");
    ui::DateBox& FPDTFecha00 = add<ui::DateBox>("FPDTFecha00");
    ui::DateBox& FPDTFecha01 = add<ui::DateBox>("FPDTFecha01");
    ui::DateBox& FPDTFecha02 = add<ui::DateBox>("FPDTFecha02");
    ui::Button& SCMDActualizarafechaproceso = add<ui::Button>("SCMDActualizarafechaproceso");
    ui::Label& MLBLTotales = add<ui::Label>("MLBLTotales");
    ui::DecimalBox& FPDSTotallimitecredito = add<ui::DecimalBox>("FPDSTotallimitecredito");
    ui::DecimalBox& FPDSTotal02 = add<ui::DecimalBox>("FPDSTotal02");
    ui::DecimalBox& FPDSTotal01 = add<ui::DecimalBox>("FPDSTotal01");
    ui::DecimalBox& FPDSTotal00 = add<ui::DecimalBox>("FPDSTotal00");
    ui::DecimalBox& FPDSTotalvencido = add<ui::DecimalBox>("FPDSTotalvencido");
    ui::DecimalBox& FPDSTotaldiferido = add<ui::DecimalBox>("FPDSTotaldiferido");
    ui::DecimalBox& FPDSTotal = add<ui::DecimalBox>("FPDSTotal");

    // The three dates as the boxes hold them (nullopt when one is not a date).
    std::optional<FechasAnticuacion> Fechas() const;

  private:
    void Form_Activate();
    void CalcularFechasAnteriores();
    void FPDTFecha01_LostFocus();
    void FijarFechaReciente(const std::optional<db::DateTime>& fecha);
    void FSPRCuentas_GotFocus();
    void ActualizarAnticuacion();
    void ArmarConsultaAnticuacion(db::RecordSet& filas);
    void LlenarGrilla(db::RecordSet& filas);
    void FSPRCuentas_DblClick(int columna, int fila);
    void SCMDImprimir_Click();
    void MostrarTotales();

    // The seven running totals (columns 2 to 8).
    std::array<db::Currency, 7> totales_{};
};

}  // namespace accounts
