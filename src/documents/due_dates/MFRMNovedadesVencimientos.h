#pragma once
// The instalment editor: a voucher's total split into instalments (due date, currency and local
// amount, share) before the calling document saves it, or the stored instalments shown. Opened by
// the documents, never from a menu; one instance serves a document and stays loaded, hidden,
// between showings so that the caller reads the grid back (EditorVencimientos), until the caller
// unloads it. The mode is GLO_Modo at the first activation: "A" builds the plan from the header,
// "M", "B" and "C" load it with CargoControles ("C" current-account rows, "V" the voucher's stored
// due dates, "O" a contract's). The amounts are cell formulas: the last row takes what the others
// leave of the total, of the total at the rate and of 100 %; the first amount or percentage typed
// chooses which of the two drives. A new plan follows the calling voucher's treatment: "PF" a fixed
// instalment and the remainder on the same due date (option 30 "1" puts the fixed one first), "DC"
// the exchange-difference note's one or two locked instalments, "TT" one instalment for the total,
// any other equal instalments a month apart. ControloTotales is True only for acceptable rows that
// add up to the total. A new plan's row that owes an amount keeps a valid due date: leaving its cell
// without one and confirming the plan are refused naming the row (PlanVencimientos.h). Its date is held
// to the voucher's, the row above's and the closing's by the rule the saves apply (AvisoFechaCuota), on
// leaving its cell and, for the rows the user never left, on confirming. A new plan
// opens with a description, the calling voucher's name when the document gives none, and is not
// confirmed without one.
#include "data/Session.h"
#include "documents/due_dates/PlanVencimientos.h"
#include "forms/Libreria.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Lists.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace documents {

class MFRMNovedadesVencimientos : public forms::Formulario {
  public:
    explicit MFRMNovedadesVencimientos(data::Session& s);

    ui::Label& MLBLDescripcion = add<ui::Label>("MLBLDescripcion");
    ui::TextBox& FTXTDescripcion = add<ui::TextBox>("FTXTDescripcion");
    ui::Label& MLBLCuotas = add<ui::Label>("MLBLCuotas");
    ui::IntegerBox& FPLICuotas = add<ui::IntegerBox>("FPLICuotas");
    ui::Label& MLBL1erVto = add<ui::Label>("MLBL1erVto");
    ui::DateBox& FPDT1erVto = add<ui::DateBox>("FPDT1erVto");
    ui::Label& MLBLUltVto = add<ui::Label>("MLBLUltVto");
    ui::DateBox& FPDTUltVto = add<ui::DateBox>("FPDTUltVto");
    ui::Label& MLBLMoneda = add<ui::Label>("MLBLMoneda");
    ui::ComboBox& MCBXMoneda = add<ui::ComboBox>("MCBXMoneda");
    ui::Label& MLBLCotizacion = add<ui::Label>("MLBLCotizacion");
    ui::DecimalBox& FPDSCotizacionDolar = add<ui::DecimalBox>("FPDSCotizacionDolar", 4);
    ui::Label& MLBLTotal = add<ui::Label>("MLBLTotal");
    ui::DecimalBox& FPDSTotal = add<ui::DecimalBox>("FPDSTotal", 2);
    ui::Grid& FSPRVencimientos = add<ui::Grid>("FSPRVencimientos");
    ui::Label& MLBLTeclas = add<ui::Label>("MLBLTeclas");
    ui::Label& MLBLTotales = add<ui::Label>("MLBLTotales");
    ui::DecimalBox& FPDSImporteAcumuladoMoneda = add<ui::DecimalBox>("FPDSImporteAcumuladoMoneda", 4);
    ui::DecimalBox& FPDSImporteAcumulado = add<ui::DecimalBox>("FPDSImporteAcumulado", 2);
    ui::DecimalBox& FPDSPorcentajeAcumulado = add<ui::DecimalBox>("FPDSPorcentajeAcumulado", 2);
    ui::Button& SCMDGrabar = add<ui::Button>("SCMDGrabar");
    ui::Button& SCMDSalir = add<ui::Button>("SCMDSalir");

    bool PrimeraActivacion = false;
    bool LOC_ActualizoSpread = false;
    std::string LOC_TipoVencimientos;
    std::string LOC_Tratamiento;
    std::int16_t LOC_CantidadCuotas = 0;
    double LOC_ImporteUnaCuota = 0;
    bool PermiteImportesNegativos = false;
    const int ColVencimiento = 1, ColImporteMoneda = 2, ColImporte = 3, ColPorcentaje = 4, ColCuota = 7;

    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor);
    // True when the plan is wrong (its message shown); an empty last row is dropped first.
    bool ErroresFSPRVencimientos();
    void InicializoRenglon(std::int16_t fila);
    void CalculoUltimaFila();
    // True when every row is acceptable and the rows add up to FPDSTotal; refreshes the running totals.
    bool ControloTotales();
    void InicializoSpread();
    void CargoControles();
    // The plan set up from the properties as the first showing would, without showing the editor:
    // a voucher saved with nobody to type its instalments (batch invoicing) gets the default plan.
    void PrepararPlan();

  private:
    void Form_Activate();
    // The first activation's set-up: the mode (GLO_Modo), the voucher's date, captions and grid.
    void PrepararApertura();
    void DirigirFoco();
    void FSPRVencimientos_GotFocus();
    void FSPRVencimientos_Change(int col, int fila);
    void FSPRVencimientos_KeyDown(int& tecla);
    void FSPRVencimientos_LeaveCell(int col, int fila, bool& cancel);
    void FPDT1erVto_Validate(bool& cancel);
    void MCBXMoneda_Click();
    void SCMDGrabar_Click();
    void SCMDSalir_Click();
    void ElegirColumnaConductora(int col);
    void FilaOrdinaria(int fila);
    void HacerEstaticos(bool conDescripcion);
    void BloquearCuotaFija(int fila);
    // The running totals; True when every row's amounts are acceptable.
    bool RenglonesAceptables();
    void Avisar(const std::string& texto);
    // The description is given (or not shown, a contract's plan); an empty one is refused naming it.
    bool DescripcionValida();
    db::DateTime Vencimiento(int fila) const;
    // The previous row's due date; none for the first row.
    db::DateTime VencimientoAnterior(int fila) const;
    // What the due dates are held to: the voucher's date and, in a plan of current-account rows, the
    // closing read when the grid took the focus (the plan rule's, PlanVencimientos.h).
    FechasPlanVencimientos FechasPlan() const;

    data::Session& s_;
    std::string modo_;
    db::DateTime fechaComprobante_;
    db::DateTime cierre_;
    std::string importeDefecto_ = "0";
    bool primeraEdicion_ = false;
    bool cambiosHabilitados_ = true;
    bool controlandoCelda_ = false;
    // The column locked once a driver was chosen: 3 when the percentage drives, 4 when the amount does.
    int bloqueada_ = 0;
};

// The session's editor, created when it is not loaded (the documents refer to it this way).
MFRMNovedadesVencimientos& EditorVencimientos(data::Session& s);

}  // namespace documents
