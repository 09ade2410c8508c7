// The receipt's two D/C grids in entry mode. The current-account notes ("D/C Cta. Cte."): the account
// checks, refill and lookups of the kit's documents::CeldasDCCtaCte with the receipt's totals, and the
// keys on the kit's documents::GrillaDocumento. The ledger lines ("D/C Contabilidad"): the concept, account,
// bank movement, side and amount checks, the after-change rules, the lookups, the keys, appended and deleted
// rows and the bank-voucher dialog on the accounting grids' engine documents::GrillaRenglonesContables,
// with the grid's own events (focus, leave-cell, marks) staying on the kit's GrillaDocumento. The receipt
// distributes no line among own farms.
#include "documents/CeldasDCCtaCte.h"
#include "documents/accounting_grid/GrillaRenglonesContables.h"
#include "documents/accounting_grid/RenglonesContables.h"
#include "forms/ValorControl.h"
#include "platform/db/Value.h"
#include "treasury/receipt/IEMFRMRecibos.h"

#include <string>

namespace treasury::receipt {

namespace col = documents::col;

void IEMFRMRecibos::ConectarDC() {
    documents::GrillaDocumento::Ganchos& d = Grilla(solapa::DCCtaCte).ganchos();
    d.validarCelda = [this](int fila, int columna) { return SsprDCCtaCte_ValidarCelda(fila, columna); };
    d.recalcularCelda = [this](int fila, int columna) { SsprDCCtaCte_RecalcularCelda(fila, columna); };
    d.procesarTecla = [this](int fila, int columna, int& tecla, bool ingreso) {
        SsprDCCtaCte_ProcesarTecla(fila, columna, tecla, ingreso);
    };
    d.nombreTabla = "D/C Cta. Cte.";
    d.tituloBorrado = "Desea realmente Eliminar el Débito/Crédito ?";
    d.filaBorrada = [this](const std::string&) { LlenarCampo(42); };
    SsprDCCtaCte.onButtonClicked = [this](int columna, int fila, int) {
        if (edicion()) SsprDCCtaCte_ButtonClicked(columna, fila);
    };

    documents::GrillaDocumento& grilla = Grilla(solapa::DCContabilidad);
    documents::GrillaDocumento::Ganchos& c = grilla.ganchos();
    c.validarCelda = [this](int fila, int columna) { return SsprDCContabilidad_ValidarCelda(fila, columna); };
    c.recalcularCelda = [this](int fila, int columna) { SsprDCContabilidad_AplicarCambio(fila, columna); };
    c.procesarTecla = [this](int fila, int columna, int& tecla, bool ingreso) {
        SsprDCContabilidad_ProcesarTecla(fila, columna, tecla, ingreso);
    };
    // The engine's checks, row completion, keys and lookups; the events stay on the kit's grid, which
    // shares its count of the cursor's own moves so that the leave-cell rule does not check them again.
    documents::GrillaRenglonesContables::Ganchos h = documents::GanchosLineasComprobante(
        s_, {[this]() -> forms::DefinicionTabla& { return Tabla(solapa::DCContabilidad); },
             [this](int fila, int columna) { return SsprDCContabilidad_ValidarCelda(fila, columna); },
             [this](int fila) { return Grilla(solapa::DCContabilidad).ValidarFila(fila); },
             [this](int fila, int columna) { SsprDCContabilidad_AplicarCambio(fila, columna); },
             PR_DocContable, PR_ConceptoContable, PR_CuentaContable,
             [this](int fila, int columna) { SsprDCContabilidad_LlenarCelda(fila, columna, nullptr); },
             [this] { return edicion(); }, [this] { LlenarCampo(44); }});
    h.dialogoBancario = [this](int fila, std::uint8_t modo) {
        SsprDCContabilidad_DialogoBancario(fila, modo);
    };
    // The dialog fills the bank cells the row check then tests.
    h.dialogoAntesDeFila = true;
    contable_ = std::make_unique<documents::GrillaRenglonesContables>(s_, *this, SsprDCContabilidad,
                                                                      grilla.Moviendo(), std::move(h));
    SsprDCContabilidad.onButtonClicked = [this](int columna, int fila, int) {
        if (edicion()) SsprDCContabilidad_ButtonClicked(columna, fila);
    };
    ScmdDistribucion.onClick = [this] { ScmdDistribucion_Click(); };
}

void IEMFRMRecibos::AvisoGrilla(ui::Grid& g, const std::string& mensaje) {
    documents::AvisoGrillaSolapa(*this, g, StabSolapas, mensaje);
}

// ---- the D/C current-account grid

// The notes' cells on the kit's documents::CeldasDCCtaCte, with the receipt's totals.
documents::CeldasDCCtaCte IEMFRMRecibos::CeldasDC() {
    return documents::CeldasDCCtaCte(*this, s_, Grilla(solapa::DCCtaCte), StabSolapas, SfrmFondo,
                                     {PR_CuentaDC, PR_CodigoDC}, Action, [this] { LlenarCampo(42); });
}

bool IEMFRMRecibos::SsprDCCtaCte_ValidarCelda(int fila, int columna) {
    return CeldasDC().ValidarCelda(fila, columna);
}

void IEMFRMRecibos::SsprDCCtaCte_RecalcularCelda(int fila, int columna) {
    CeldasDC().ActualizarCelda(fila, columna);
}

void IEMFRMRecibos::SsprDCCtaCte_ButtonClicked(int columna, int fila) {
    CeldasDC().ButtonClicked(columna, fila);
}

void IEMFRMRecibos::SsprDCCtaCte_ProcesarTecla(int fila, int columna, int& tecla, bool ingreso) {
    Grilla(solapa::DCCtaCte).ProcesarTecla(fila, columna, tecla, ingreso);
}

// ---- the D/C accounting grid

// The engine's check of a treasury document's ledger line, for the receipt's voucher code.
bool IEMFRMRecibos::SsprDCContabilidad_ValidarCelda(int fila, int columna) {
    return contable_->ValidarCeldaComprobante(fila, columna,
                                              data::CampoSiHay(&PR_CodComprobante, "TCC_TIPO").toText(),
                                              data::CampoSiHay(&PR_CodComprobante, "TCC_CODIGO").toText());
}

void IEMFRMRecibos::SsprDCContabilidad_AplicarCambio(int fila, int columna) {
    contable_->ActualizarCelda(fila, columna);
}

void IEMFRMRecibos::SsprDCContabilidad_ButtonClicked(int columna, int fila) {
    contable_->ButtonClicked(columna, fila, UenRecibo(), false, true);
}

void IEMFRMRecibos::SsprDCContabilidad_ProcesarTecla(int fila, int columna, int& tecla, bool ingreso) {
    contable_->ProcesarTecla(fila, columna, tecla, ingreso);
}

void IEMFRMRecibos::SsprDCContabilidad_DialogoBancario(int fila, std::uint8_t modo) {
    contable_->AbrirComprobanteBancario(fila, modo, FmskFechaIngreso.text());
}

void IEMFRMRecibos::ScmdDistribucion_Click() {
    forms::ConManejoError(host(), false, [&] {
        documents::RechazarDistribucion(*this, StabSolapas, ScmdDistribucion);
        return true;
    });
}

}  // namespace treasury::receipt
