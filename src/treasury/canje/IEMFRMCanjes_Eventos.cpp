// The frame every grid of the canje runs on, over the kit's documents::GrillaDocumento (the events the
// receipt's and the payment order's grids share): where the focus lands in each grid, the totals each
// grid refreshes when it is left, and each grid's named row procedures (the mark and the keys). The
// four imputation and withholding grids take one key procedure, the kit's, with each grid's
// differences in its table (appending, deleting) and hooks (checks, recompute, deletion title, lock);
// the ledger lines take the accounting grids' engine.
#include "documents/GrillaRetenciones.h"
#include "documents/accounting_grid/GrillaRenglonesContables.h"
#include "forms/Libreria.h"
#include "treasury/canje/IEMFRMCanjes.h"

namespace treasury::canje {

void IEMFRMCanjes::ConectarMarco() {
    Grilla(subarea::CtaCte).ganchos().recibirFoco = [this] { SsprCtaCte_GotFocus(); };
    Grilla(subarea::Varios).ganchos().recibirFoco = [this] { SsprVarios_GotFocus(); };
    Grilla(subarea::Retenciones).ganchos().recibirFoco = [this] { SsprRetenciones_GotFocus(); };
    // Leaving a grid: its section's totals; the sections that move the canje's balance refresh the
    // "Totales" tab and the three header totals too, the sundry vouchers and the withholdings only
    // their own (the tab follows when another grid or a chooser refreshes it).
    Grilla(subarea::CtaCte).ganchos().totales = [this] { TotalesCtaCte(); };
    Grilla(subarea::DCCtaCte).ganchos().totales = [this] { TotalesDCCtaCte(); };
    Grilla(subarea::DCContabilidad).ganchos().totales = [this] { TotalesDCContabilidad(); };
    Grilla(subarea::Varios).ganchos().totales = [this] { LlenarCampo(32); };
    Grilla(subarea::Retenciones).ganchos().totales = [this] { LlenarCampo(36, &FdblRetencionesTotal); };
    Grilla(subarea::CtaCte).ganchos().procesarTecla = [this](int fila, int columna, int& tecla, bool e) {
        SsprCtaCte_ProcesarTecla(fila, columna, tecla, e);
    };
    Grilla(subarea::DCCtaCte).ganchos().procesarTecla = [this](int fila, int columna, int& tecla, bool e) {
        SsprDCCtaCte_ProcesarTecla(fila, columna, tecla, e);
    };
    Grilla(subarea::DCContabilidad).ganchos().procesarTecla = [this](int fila, int columna, int& tecla,
                                                                     bool e) {
        SsprDCContabilidad_ProcesarTecla(fila, columna, tecla, e);
    };
    Grilla(subarea::Varios).ganchos().procesarTecla = [this](int fila, int columna, int& tecla, bool e) {
        SsprVarios_ProcesarTecla(fila, columna, tecla, e);
    };
    Grilla(subarea::Retenciones).ganchos().procesarTecla = [this](int fila, int columna, int& tecla, bool e) {
        SsprRetenciones_ProcesarTecla(fila, columna, tecla, e);
    };
}

// ---- where the focus lands

// The first instalment still to pay, else the last one; without rows a new canje goes on to the chooser.
void IEMFRMCanjes::SsprCtaCte_GotFocus() {
    if (!Grilla(subarea::CtaCte).PosicionarFilaSinPago(colctacte::Pago) && edicion())
        ScmdAyuCtaCte.setFocus();
}

void IEMFRMCanjes::SsprVarios_GotFocus() {
    Grilla(subarea::Varios).PosicionarOElegir(ScmdAyuMovimientos);
}

void IEMFRMCanjes::SsprRetenciones_GotFocus() {
    Grilla(subarea::Retenciones).PosicionarOElegir(ScmdAgregarRetencion);
}

// ---- the keys (Enter, Left, Right, Insert and Delete in every mode, `ingreso` only in entry mode)

void IEMFRMCanjes::SsprCtaCte_ProcesarTecla(int fila, int columna, int& tecla, bool ingreso) {
    Grilla(subarea::CtaCte).ProcesarTecla(fila, columna, tecla, ingreso);
}
void IEMFRMCanjes::SsprVarios_ProcesarTecla(int fila, int columna, int& tecla, bool ingreso) {
    Grilla(subarea::Varios).ProcesarTecla(fila, columna, tecla, ingreso);
}
void IEMFRMCanjes::SsprDCCtaCte_ProcesarTecla(int fila, int columna, int& tecla, bool ingreso) {
    Grilla(subarea::DCCtaCte).ProcesarTecla(fila, columna, tecla, ingreso);
}
void IEMFRMCanjes::SsprRetenciones_ProcesarTecla(int fila, int columna, int& tecla, bool ingreso) {
    documents::ProcesarTeclaRetencion(Grilla(subarea::Retenciones), fila, columna, tecla, ingreso);
}
void IEMFRMCanjes::SsprDCContabilidad_ProcesarTecla(int fila, int columna, int& tecla, bool ingreso) {
    contable_->ProcesarTecla(fila, columna, tecla, ingreso);
}

// ---- the ledger lines' row mark (Alt+M and a double click on a row header, in entry mode)

void IEMFRMCanjes::SsprDCContabilidad_MarcarDesmarcarFila(int fila) {
    Grilla(subarea::DCContabilidad).MarcarDesmarcarFila(fila);
}

}  // namespace treasury::canje
