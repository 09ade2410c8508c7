#pragma once
// "Efectivo": the cash line of a treasury document, the value-dialog frame (DialogoValor.h) with only
// the fields every line has: currency with its lookup, amount in it, rate, observation and the amount
// in pesos. Registered by name in the area's Registro.cpp. Its whole check adds one rule to the
// frame's: with a values grid passed, a second cash line of the same currency on another row is
// refused ("Linea de Efectivo Existente"); the documents pass no grid, so they accept several.
#include "treasury/library/value_lines/DialogoValor.h"

namespace treasury {

class MFRMValorEfectivo : public DialogoValor {
  public:
    explicit MFRMValorEfectivo(data::Session& s);

    // Whether the values grid passed holds, on a row other than FI_Fila, a cash line in the dialog's
    // currency: the message and false. Without a grid: true at once.
    bool VerificarLineaExistente();

  protected:
    std::string Titulo(bool ingreso) const override;
    bool ValidarDialogo() override;
};

}  // namespace treasury
