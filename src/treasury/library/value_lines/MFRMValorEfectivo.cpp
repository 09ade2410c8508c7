/*
 * Adds the single rule that sets a cash line apart from the frame's general checks: one line per
 * currency in the caller's grid.
 */
#include "treasury/library/value_lines/MFRMValorEfectivo.h"

#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "treasury/library/LineaValor.h"

namespace treasury {

MFRMValorEfectivo::MFRMValorEfectivo(data::Session& s) : DialogoValor(s, "MFRMValorEfectivo") {
    setCaption("Efectivo");
}

std::string MFRMValorEfectivo::Titulo(bool ingreso) const {
    return ingreso ? "Ingreso de Efectivo" : "Egreso de Efectivo";
}

bool MFRMValorEfectivo::ValidarDialogo() {
    // The grid is searched only once the frame has accepted the fields, so the currency compared
    // there has already passed its own check.
    return DialogoValor::ValidarDialogo() && VerificarLineaExistente();
}

bool MFRMValorEfectivo::VerificarLineaExistente() {
    const std::int16_t moneda = MonedaDialogo();
    if (!ExisteOtraLineaGrilla(kValorEfectivo, [&](std::int32_t fila) {
            return NumeroCeldaGrilla(fila, s_.LineaValor.COL_VAL_CODIGOMONEDA) == moneda;
        }))
        return true;
    // The currency is the field at fault; a locked one leaves the focus on the amount.
    return RechazarCampo(FintMoneda.enabled() ? static_cast<ui::Control&>(FintMoneda) : FdblTotalMoneda,
                         "Linea de Efectivo Existente");
}

}  // namespace treasury
