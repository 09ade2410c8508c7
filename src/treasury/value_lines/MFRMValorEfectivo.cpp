/*
 * The cash dialog: on top of the checks of DialogoValor, it refuses a second cash line in the same
 * currency within one grid.
 */
#include "treasury/value_lines/MFRMValorEfectivo.h"

#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "treasury/LineaValor.h"

namespace treasury {

MFRMValorEfectivo::MFRMValorEfectivo(data::Session& s) : DialogoValor(s, "MFRMValorEfectivo") {
    setCaption("Efectivo");
}

std::string MFRMValorEfectivo::Titulo(bool ingreso) const {
    return ingreso ? "Ingreso de Efectivo" : "Egreso de Efectivo";
}

// The base checks come first, and the grid is searched only when they pass.
bool MFRMValorEfectivo::ValidarDialogo() {
    return DialogoValor::ValidarDialogo() && VerificarLineaExistente();
}

bool MFRMValorEfectivo::VerificarLineaExistente() {
    // Opened without a grid, there are no other lines to compare with, so the check passes.
    if (!FI_SpreadValores) return true;
    ui::Grid& grilla = *FI_SpreadValores;
    ui::Form& documento = FI_Formulario ? *FI_Formulario : grilla.form();
    const data::LineaValor& l = s_.LineaValor;
    const std::int16_t moneda = MonedaDialogo();
    for (std::int32_t fila = 1; fila <= grilla.maxRows(); ++fila) {
        // The line being edited must not clash with itself. With FI_Fila 2 and currency 1, cash in
        // currency 1 on row 1 is refused, while cash in currency 2 is accepted.
        if (fila == FI_Fila) continue;
        if (NumeroCelda(documento, grilla, fila, l.COL_VAL_CLASEVALOR) != kValorEfectivo) continue;
        if (NumeroCelda(documento, grilla, fila, l.COL_VAL_CODIGOMONEDA) != moneda) continue;
        // The currency is the field at fault; a locked one leaves the focus on the amount.
        return RechazarCampo(FintMoneda.enabled() ? static_cast<ui::Control&>(FintMoneda) : FdblTotalMoneda,
                             "Linea de Efectivo Existente");
    }
    return true;
}

}  // namespace treasury
