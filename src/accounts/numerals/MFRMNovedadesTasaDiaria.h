#pragma once
// "Novedades Tasas Diarias": the daily rates of one side of the numerals, typed day by day. Its
// caller fills FSPRTasas (date, daily rate) and FPDSTasaMensual, shows it modally and reads the rows
// back; "Uniformar " writes the monthly rate's daily rate into every row; Escape or "&Salir" hides it.
#include "data/Session.h"
#include "forms/Libreria.h"
#include "platform/ui/Ui.h"

#include <string>

namespace accounts {

class MFRMNovedadesTasaDiaria : public forms::Formulario {
  public:
    explicit MFRMNovedadesTasaDiaria(data::Session& s);

    ui::Label& MLBLTasaMensual = add<ui::Label>("MLBLTasaMensual");
    ui::DecimalBox& FPDSTasaMensual = add<ui::DecimalBox>("FPDSTasaMensual", 4);
    ui::Grid& FSPRTasas = add<ui::Grid>("FSPRTasas");
    ui::Button& SCMDUniformar = add<ui::Button>("SCMDUniformar");
    ui::Button& SCMDSalir = add<ui::Button>("SCMDSalir");

    bool PrimeraActivacion = false;
    std::string TipoTasa;  // "D" debtor, "A" creditor

  private:
    void Form_Activate();
    void SCMDUniformar_Click();
};

}  // namespace accounts
