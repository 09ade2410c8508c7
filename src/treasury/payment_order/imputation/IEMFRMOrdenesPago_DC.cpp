// The payment order's two D/C grids in entry mode. The current-account notes ("D/C Cta. Cte."): the
// cell checks, the refill of a changed account or code and the account and code lookups of the kit's
// documents::CeldasDCCtaCte, with this tab's totals (field 40). The ledger lines ("D/C Contabilidad"):
// the refresh of an accepted cell on the accounting grids' engine documents::GrillaRenglonesContables
// (the concept or account completing the row, the cell locks the accounting document gives, the totals
// of field 42).
#include "documents/CeldasDCCtaCte.h"
#include "documents/accounting_grid/GrillaRenglonesContables.h"
#include "treasury/payment_order/IEMFRMOrdenesPago.h"

#include <memory>
#include <string>

namespace treasury::payment_order {

void IEMFRMOrdenesPago::ConectarDC() {
    Grilla(subarea::DCCtaCte).ganchos().recalcularCelda = [this](int fila, int columna) {
        SsprDCCtaCte_ActualizarCelda(fila, columna);
    };
    SsprDCCtaCte.onButtonClicked = [this](int columna, int fila, int) {
        if (edicion()) SsprDCCtaCte_ButtonClicked(columna, fila);
    };

    documents::GrillaDocumento& grilla = Grilla(subarea::DCContabilidad);
    grilla.ganchos().recalcularCelda = [this](int fila, int columna) {
        SsprDCContabilidad_ActualizarCelda(fila, columna);
    };
    // The engine shares the kit grid's count of the cursor's own moves; the grid's events stay on the
    // kit's GrillaDocumento.
    documents::GrillaRenglonesContables::Ganchos h = documents::GanchosLineasComprobante(
        s_, {[this]() -> forms::DefinicionTabla& { return Tabla(subarea::DCContabilidad); },
             [this](int fila, int columna) {
                 return SsprDCContabilidad_ValidarCelda(fila, columna, PR_Mae_DocContable, 1, true);
             },
             [this](int fila) { return SsprDCContabilidad_ValidarFila(fila); },
             [this](int fila, int columna) { SsprDCContabilidad_ActualizarCelda(fila, columna); },
             PR_Mae_DocContable, PR_Mae_ConceptoContable, PR_Mae_CuentaContable,
             [this](int fila, int columna) { SsprDCContabilidad_LlenarCelda(fila, columna, nullptr); },
             [this] { return edicion(); }, [this] { LlenarCampo(42); }});
    contable_ = std::make_unique<documents::GrillaRenglonesContables>(s_, *this, SsprDCContabilidad,
                                                                      grilla.Moviendo(), std::move(h));
}

// ---- the D/C current-account grid

documents::CeldasDCCtaCte IEMFRMOrdenesPago::CeldasDC() {
    return documents::CeldasDCCtaCte(*this, s_, Grilla(subarea::DCCtaCte), StabSolapas, SfrmFondo,
                                     {PR_Mae_CuentaDC, PR_Mae_CodigoDC}, Action, [this] { LlenarCampo(40); });
}

bool IEMFRMOrdenesPago::SsprDCCtaCte_ValidarCelda(int fila, int columna) {
    return CeldasDC().ValidarCelda(fila, columna);
}

void IEMFRMOrdenesPago::SsprDCCtaCte_ActualizarCelda(int fila, int columna) {
    CeldasDC().ActualizarCelda(fila, columna);
}

void IEMFRMOrdenesPago::SsprDCCtaCte_ButtonClicked(int columna, int fila) {
    CeldasDC().ButtonClicked(columna, fila);
}

// ---- the D/C accounting grid

void IEMFRMOrdenesPago::SsprDCContabilidad_ActualizarCelda(int fila, int columna) {
    contable_->ActualizarCelda(fila, columna);
}

}  // namespace treasury::payment_order
