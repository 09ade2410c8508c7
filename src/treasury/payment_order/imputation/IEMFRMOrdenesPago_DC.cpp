// The payment order's two D/C grids in entry mode. The current-account notes ("D/C Cta. Cte."): the
// cell checks, the refill of a changed account or code and the account and code lookups of the kit's
// documents::CeldasDCCtaCte, with this tab's totals (field 40). The ledger lines ("D/C Contabilidad"):
// the refresh of an accepted cell on the accounting grids' engine documents::GrillaRenglonesContables
// (the concept or account completing the row, the cell locks the accounting document gives, the totals
// of field 42).
#include "business/CuentaContable.h"
#include "documents/CeldasDCCtaCte.h"
#include "documents/accounting_grid/GrillaRenglonesContables.h"
#include "treasury/payment_order/IEMFRMOrdenesPago.h"

#include <memory>
#include <string>

namespace treasury::payment_order {

namespace col = documents::col;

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
    documents::GrillaRenglonesContables::Ganchos h;
    h.tabla = [this]() -> forms::DefinicionTabla& { return Tabla(subarea::DCContabilidad); };
    h.validarCelda = [this](int fila, int columna) {
        return SsprDCContabilidad_ValidarCelda(fila, columna, PR_Mae_DocContable, 1, true);
    };
    h.validarFila = [this](int fila) { return SsprDCContabilidad_ValidarFila(fila); };
    h.completarFila = [this](int fila, int columna) { SsprDCContabilidad_ActualizarCelda(fila, columna); };
    h.documento = [this]() -> const data::Recordset& { return PR_Mae_DocContable; };
    h.leerRegistro = [this](int fila, int columna) {
        SsprDCContabilidad_LlenarCelda(fila, columna, nullptr);
    };
    h.registro = [this](int columna) -> const data::Recordset& {
        return columna == col::RecordConcepto ? PR_Mae_ConceptoContable : PR_Mae_CuentaContable;
    };
    h.olvidarRegistro = [this](int columna) {
        (columna == col::RecordConcepto ? PR_Mae_ConceptoContable : PR_Mae_CuentaContable).reset();
    };
    h.cuentaInterna = [this](const std::string& tipeada) {
        std::string t = tipeada, interna;
        business::CodificarCuentaContable(business::FormatoCuenta::desdeParametros(s_.GLO_ParametrosIE), t,
                                          interna);
        return interna;
    };
    h.columnaMonto = [] { return col::Monto; };
    h.edicion = [this] { return edicion(); };
    h.marcable = h.puedeMarcar = h.edicion;
    h.totales = [this] { LlenarCampo(42); };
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
