// The canje's ledger lines ("Contabilidad") in entry mode, on the accounting grids' engine
// documents::GrillaRenglonesContables as the receipt's and the payment order's: the checks of a treasury
// document's line for the canje's voucher code, the refresh of an accepted cell, the keys and the two
// lookups. What is the canje's own: a rejected cheques' account is taken as a regularisation line (kind
// "D" on side "H" for the debtors', "A" on side "D" for the creditors'), and the voucher code's model
// lines are loaded into the grid.
#include "documents/EncabezadoTesoreria.h"
#include "documents/LineasCaratula.h"
#include "documents/accounting_grid/GrillaRenglonesContables.h"
#include "treasury/canje/IEMFRMCanjes.h"

namespace treasury::canje {

void IEMFRMCanjes::ConectarDCContabilidad() {
    documents::GrillaDocumento& grilla = Grilla(subarea::DCContabilidad);
    documents::GrillaDocumento::Ganchos& c = grilla.ganchos();
    c.validarCelda = [this](int fila, int columna) { return SsprDCContabilidad_ValidarCelda(fila, columna); };
    c.recalcularCelda = [this](int fila, int columna) { contable_->ActualizarCelda(fila, columna); };
    c.salirCelda = [this](int columna, int fila, int nuevaColumna, int nuevaFila) {
        return Grilla(subarea::DCContabilidad).SalirCelda(columna, fila, nuevaColumna, nuevaFila);
    };
    c.procesarTecla = [this](int fila, int columna, int& tecla, bool ingreso) {
        contable_->ProcesarTecla(fila, columna, tecla, ingreso);
    };
    documents::GrillaRenglonesContables::Ganchos h = documents::GanchosLineasComprobante(
        s_, {[this]() -> forms::DefinicionTabla& { return Tabla(subarea::DCContabilidad); },
             [this](int fila, int columna) { return SsprDCContabilidad_ValidarCelda(fila, columna); },
             [this](int fila) { return Grilla(subarea::DCContabilidad).ValidarFila(fila); },
             [this](int fila, int columna) { contable_->ActualizarCelda(fila, columna); }, PR_Aux_DocContable,
             PR_Aux_ConceptoContable, PR_Aux_PlanCuentas,
             [this](int fila, int columna) { SsprDCContabilidad_LlenarCelda(fila, columna, nullptr); },
             [this] { return edicion(); }, [this] { LlenarCampo(34); }});
    contable_ = std::make_unique<documents::GrillaRenglonesContables>(s_, *this, SsprDCContabilidad,
                                                                      grilla.Moviendo(), std::move(h));
    SsprDCContabilidad.onButtonClicked = [this](int columna, int fila, int) {
        if (edicion()) SsprDCContabilidad_ButtonClicked(columna, fila);
    };
}

void IEMFRMCanjes::SsprDCContabilidad_LlenarCelda(int fila, int columna, const data::Recordset* linea) {
    documents::LlenarCeldaDCContabilidad({*this, SsprDCContabilidad, Tabla(subarea::DCContabilidad), s_},
                                         fila, columna, linea, SucursalEncabezado(),
                                         {PR_Aux_ConceptoContable, PR_Aux_PlanCuentas});
}

// The engine's check of a treasury document's line for the canje's voucher code, rejected cheques'
// accounts taken as regularisation lines; an unexpected error refuses the cell.
bool IEMFRMCanjes::SsprDCContabilidad_ValidarCelda(int fila, int columna) {
    return contable_->ValidarCeldaComprobante(
        fila, columna, data::CampoSiHay(&PR_Aux_CodComprobante, "TCC_TIPO").toText(),
        data::CampoSiHay(&PR_Aux_CodComprobante, "TCC_CODIGO").toText(), nullptr, true);
}

bool IEMFRMCanjes::SsprDCContabilidad_ValidarFila(int fila) {
    return Grilla(subarea::DCContabilidad).ValidarFila(fila);
}

void IEMFRMCanjes::SsprDCContabilidad_ActualizarCelda(int fila, int columna) {
    contable_->ActualizarCelda(fila, columna);
}

// The concept lookup offers the concepts of the canje's UEN; the chart lookup, accounts imputable in cash.
void IEMFRMCanjes::SsprDCContabilidad_ButtonClicked(int columna, int fila) {
    contable_->ButtonClicked(columna, fila, SucursalEncabezado(), false, true);
}

// The voucher code's model lines, one row each from row 1, each with amount 0 to type.
void IEMFRMCanjes::SsprDCContabilidad_CargarConcepto(const std::string& tipo, const std::string& codigo) {
    forms::ConManejoError(host(), false, [&] {
        documents::CargarLineasConcepto(
            *this, s_, SsprDCContabilidad, Tabla(subarea::DCContabilidad), tipo, codigo, SucursalEncabezado(),
            [this](int fila, int columna) { SsprDCContabilidad_LlenarCelda(fila, columna, nullptr); });
        return true;
    });
}

}  // namespace treasury::canje
