// The payment order's two D/C grids in entry mode. The current-account notes ("D/C Cta. Cte."): the
// cell checks, the refill of a changed account or code and the account and code lookups of the kit's
// documents::CeldasDCCtaCte, with this tab's totals (field 40), and the leave-cell rule and the keys on
// the kit's documents::GrillaDocumento. The ledger lines ("D/C Contabilidad"): the checks, the refresh
// of an accepted cell, the keys with appended and deleted rows, the lookups and the bank-voucher dialog
// on the accounting grids' engine documents::GrillaRenglonesContables, as the receipt's; what is the
// payment order's own: the lines a request (POP) brought leave only with their request, and no line may
// be typed after them.
#include "data/Recordset.h"
#include "documents/CeldasDCCtaCte.h"
#include "documents/accounting_grid/GrillaRenglonesContables.h"
#include "treasury/payment_order/IEMFRMOrdenesPago.h"
#include "treasury/payment_order/imputation/TextosSeleccion.h"

#include <memory>
#include <string>

namespace treasury::payment_order {

namespace {
constexpr int kNumeroPop = 26;
const ColumnasPop kColumnasPop{coldccontab::UenPop, coldccontab::CaratulaPop, kNumeroPop};
}  // namespace

void IEMFRMOrdenesPago::ConectarDC() {
    documents::GrillaDocumento::Ganchos& d = Grilla(subarea::DCCtaCte).ganchos();
    d.recalcularCelda = [this](int fila, int columna) { SsprDCCtaCte_ActualizarCelda(fila, columna); };
    d.nombreTabla = "D/C Cta. Cte.";
    d.tituloBorrado = "Desea realmente Eliminar el Débito/Crédito ?";
    d.filaBorrada = [this](const std::string&) { LlenarCampo(40); };
    SsprDCCtaCte.onButtonClicked = [this](int columna, int fila, int) {
        if (edicion()) SsprDCCtaCte_ButtonClicked(columna, fila);
    };

    documents::GrillaDocumento& grilla = Grilla(subarea::DCContabilidad);
    grilla.ganchos().recalcularCelda = [this](int fila, int columna) {
        SsprDCContabilidad_ActualizarCelda(fila, columna);
    };
    // The engine shares the kit grid's count of the cursor's own moves and its tab's totals; the grid's
    // events stay on the kit's GrillaDocumento.
    documents::GrillaRenglonesContables::Ganchos h = documents::GanchosLineasComprobante(
        s_, {[this]() -> forms::DefinicionTabla& { return Tabla(subarea::DCContabilidad); },
             [this](int fila, int columna) {
                 return SsprDCContabilidad_ValidarCelda(fila, columna, PR_Mae_DocContable, 1, true);
             },
             [this](int fila) { return SsprDCContabilidad_ValidarFila(fila); },
             [this](int fila, int columna) { SsprDCContabilidad_ActualizarCelda(fila, columna); },
             PR_Mae_DocContable, PR_Mae_ConceptoContable, PR_Mae_CuentaContable,
             [this](int fila, int columna) { SsprDCContabilidad_LlenarCelda(fila, columna, nullptr); },
             [this] { return edicion(); },
             [this] {
                 documents::GrillaDocumento::Ganchos& k = Grilla(subarea::DCContabilidad).ganchos();
                 if (k.totales) k.totales();
             }});
    // A request's lines leave only with their request (its removal).
    h.borrable = [this](int fila) { return !AvisoFilaPop(*this, SsprDCContabilidad, fila, kColumnasPop); };
    h.dialogoBancario = [this](int fila, std::uint8_t modo) {
        SsprDCContabilidad_AbrirComprobanteBancario(fila, modo, PR_Mae_DocContable, 1);
    };
    // The dialog fills the bank cells the row check then tests.
    h.dialogoAntesDeFila = true;
    contable_ = std::make_unique<documents::GrillaRenglonesContables>(s_, *this, SsprDCContabilidad,
                                                                      grilla.Moviendo(), std::move(h));
    SsprDCContabilidad.onButtonClicked = [this](int columna, int fila, int) {
        if (edicion()) SsprDCContabilidad_ButtonClicked(columna, fila);
    };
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

bool IEMFRMOrdenesPago::SsprDCCtaCte_SalirCelda(int columna, int fila, int nuevaColumna, int nuevaFila) {
    return Grilla(subarea::DCCtaCte).SalirCelda(columna, fila, nuevaColumna, nuevaFila);
}

void IEMFRMOrdenesPago::SsprDCCtaCte_ProcesarTecla(int fila, int columna, int& tecla, bool ingreso) {
    Grilla(subarea::DCCtaCte).ProcesarTecla(fila, columna, tecla, ingreso);
}

// ---- the D/C accounting grid

// The engine's check of a treasury document's ledger line for the payment order's voucher code; an
// amount also asks that no line was typed after the lines of a request. The payment order always checks
// its accounting document's table 1 with cash imputation.
bool IEMFRMOrdenesPago::SsprDCContabilidad_ValidarCelda(int fila, int columna, data::Recordset&, int, bool) {
    return contable_->ValidarCeldaComprobante(fila, columna,
                                              data::CampoSiHay(&PR_Mae_CodComprobante, "TCC_TIPO").toText(),
                                              data::CampoSiHay(&PR_Mae_CodComprobante, "TCC_CODIGO").toText(),
                                              [this](int) { return SsprDCContabilidad_PopsYManuales(); });
}

// Once an account line of a request has been seen, a later account line typed by hand is refused.
bool IEMFRMOrdenesPago::SsprDCContabilidad_PopsYManuales() {
    const ui::Grid& g = SsprDCContabilidad;
    bool conPop = false;
    for (int fila = 1; fila <= g.maxRows(); ++fila) {
        if (g.value(fila, documents::col::Cuenta).empty()) continue;
        const bool dePop = NumeroCelda(g.value(fila, coldccontab::UenPop)) > 0 &&
                           NumeroCelda(g.value(fila, coldccontab::CaratulaPop)) > 0;
        if (dePop)
            conPop = true;
        else if (conPop)
            return contable_->Rechazar(
                "No se permiten imputaciones de Contabilidad manuales y por Pop simultaneamente",
                "Mensaje de Validación");
    }
    return true;
}

void IEMFRMOrdenesPago::SsprDCContabilidad_ActualizarCelda(int fila, int columna) {
    contable_->ActualizarCelda(fila, columna);
}

bool IEMFRMOrdenesPago::SsprDCContabilidad_SalirCelda(int columna, int fila, int nuevaColumna, int nuevaFila,
                                                      data::Recordset&, int, bool) {
    return Grilla(subarea::DCContabilidad).SalirCelda(columna, fila, nuevaColumna, nuevaFila);
}

void IEMFRMOrdenesPago::SsprDCContabilidad_ProcesarTecla(int fila, int columna, int& tecla, bool ingreso,
                                                         data::Recordset&, int, bool) {
    contable_->ProcesarTecla(fila, columna, tecla, ingreso);
}

// The concept lookup offers the concepts of the order's UEN; the chart lookup, accounts imputable in
// cash.
void IEMFRMOrdenesPago::SsprDCContabilidad_ButtonClicked(int columna, int fila) {
    contable_->ButtonClicked(columna, fila, static_cast<std::int16_t>(NumeroCaja(FintUenOrdenPago)), false,
                             true);
}

// A bank line's voucher, where the accounting document reconciles banks.
void IEMFRMOrdenesPago::SsprDCContabilidad_AbrirComprobanteBancario(int fila, std::uint8_t modo,
                                                                    data::Recordset&, int) {
    contable_->AbrirComprobanteBancario(fila, modo, FmskFechaIngreso.text());
}

}  // namespace treasury::payment_order
