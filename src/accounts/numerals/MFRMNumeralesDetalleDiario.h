#pragma once
// "Detalle Diario de Calculo de Intereses por Numerales": the day-by-day detail of one account and
// one side (LOC_DeuAcr "D" debtor, "A" creditor), filled by MFRMNumerales: each day's balance on that
// side, the running numeral (cell formulas), the day's rate and interest. It prints itself with the
// company heading; Escape or "&Salir" hides it.
#include "accounts/numerals/CalculoNumerales.h"
#include "data/Session.h"
#include "forms/Libreria.h"
#include "platform/ui/Ui.h"

#include <string>

namespace accounts {

class MFRMNumeralesDetalleDiario : public forms::Formulario {
  public:
    explicit MFRMNumeralesDetalleDiario(data::Session& s);

    ui::Label& MLBLCuenta = add<ui::Label>("MLBLCuenta");
    ui::TextBox& FTXTCuenta = add<ui::TextBox>("FTXTCuenta");
    ui::Label& MLBLPeriodo = add<ui::Label>("MLBLPeriodo");
    ui::DateBox& FPDTFechadesde = add<ui::DateBox>("FPDTFechadesde");
    ui::DateBox& FPDTFechahasta = add<ui::DateBox>("FPDTFechahasta");
    ui::Label& MLBLMoneda = add<ui::Label>("MLBLMoneda");
    ui::TextBox& FTXTMoneda = add<ui::TextBox>("FTXTMoneda");
    ui::Label& MLBLTasaMensual = add<ui::Label>("MLBLTasaMensual");
    ui::DecimalBox& FPDSTasaMensual = add<ui::DecimalBox>("FPDSTasaMensual", 4);
    ui::Grid& FSPRDetalle = add<ui::Grid>("FSPRDetalle");
    ui::Label& MLBLTotal = add<ui::Label>("MLBLTotal");
    ui::DecimalBox& FPDSTotal = add<ui::DecimalBox>("FPDSTotal");
    ui::Button& SCMDImprimir = add<ui::Button>("SCMDImprimir");
    ui::Button& SCMDSalir = add<ui::Button>("SCMDSalir");

    bool PrimeraActivacion = false;
    std::string LOC_DeuAcr;  // "D" or "A"

    // One row per day; the numeral column runs on formulas.
    void LlenarDetalle(const TablaDiaria& dias);

  private:
    void Form_Activate();
    void SCMDImprimir_Click();

    data::Session& s_;
};

}  // namespace accounts
