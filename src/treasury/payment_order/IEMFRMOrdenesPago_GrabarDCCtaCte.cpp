// The debit and credit notes a new payment order issues to accounts ("D/C Cta. Cte.") as the form hands
// them to the save: the grid's rows read once, and the note number each row takes inside the save
// (the branch's NUMERADOR_DEBCRE_CUENTAS) shown in its first column. The current-account posting later
// turns the same rows into the accounts' notes under those numbers.
#include "forms/ValorControl.h"
#include "treasury/payment_order/IEMFRMOrdenesPago.h"
#include "treasury/payment_order/posting/DetalleOrdenPago.h"

#include <string>

namespace treasury::payment_order {

GrillaGrabacion IEMFRMOrdenesPago::FilasDCCtaCte() {
    return FilasGrabacion(SsprDCCtaCte, subarea::DCCtaCte, solapa::DCCtaCte, coldcctacte::Cantidad, {});
}

NotasDCOrdenPago IEMFRMOrdenesPago::NotasDC() {
    return {SucursalOrdenPago, FechaOrdenPago(),
            forms::CMObtieneValorControl(*this, McboAgrupacion, false, false, ""),
            [this](int fila, const std::string& numero) { NumerarNotaDC(fila, numero); }};
}

void IEMFRMOrdenesPago::NumerarNotaDC(int fila, const std::string& numero) {
    std::string texto = numero;
    forms::AsignarCelda(*this, SsprDCCtaCte, Tabla(subarea::DCCtaCte), fila, 1, false, "", texto);
}

void IEMFRMOrdenesPago::SsprDCCtaCte_GrabarDetalle() {
    GrabarLineasDCCtaCte(s_, FilasDCCtaCte(), ClaveLineas(), NotasDC());
}

}  // namespace treasury::payment_order
