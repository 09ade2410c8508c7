// The protocol of the payment order's four imputation grids, on the kit's documents::GrillaDocumento
// (the events the receipt's grids share: the change, the cell leaving, the double click, the keys, the
// focus coming and going): where the focus lands in each grid, the row mark and the row check, the
// tab's totals on leaving, and each grid's entry points for leaving a cell, its keys and its cell
// check, which the grids' editing files fill.
#include "forms/RegistroFormulario.h"
#include "forms/ValorControl.h"
#include "security/Permisos.h"
#include "treasury/payment_order/IEMFRMOrdenesPago.h"

#include <initializer_list>

namespace treasury::payment_order {

namespace {

// The accounting table of the D/C accounting grid's checks, and its lines imputed in cash.
constexpr int kTablaContable = 1;
constexpr bool kImputacionCaja = true;

// A grid of the protocol: its tab's totals field, the object of its own permission (nullptr: none) and
// the columns its row check validates, in order.
struct GrillaImputacion {
    int subArea;
    int campoTotales;
    const char* permiso;
    std::initializer_list<int> columnasValidadas;
};
const GrillaImputacion kGrillas[] = {
    {subarea::CtaCte, 37, nullptr, {colctacte::Cambio, colctacte::Pago}},
    {subarea::DCCtaCte, 40, "SsprDCCtaCte", {2, 6, 14, coldcctacte::DH, coldcctacte::Monto}},
    {subarea::DCContabilidad,
     42,
     "SsprDCContabilidad",
     {1, 4, 11, 15, 16, coldccontab::DH, coldccontab::Monto}},
    {subarea::Varios, 44, nullptr, {colvarios::Cambio, colvarios::Pago}},
};

}  // namespace

void IEMFRMOrdenesPago::ConectarProtocolo() {
    for (const GrillaImputacion& d : kGrillas) {
        documents::GrillaDocumento::Ganchos& g = Grilla(d.subArea).ganchos();
        const int area = d.subArea;
        Grilla(area).RevisarFila(s_, d.permiso, d.columnasValidadas);
        g.validarCelda = [this, area](int fila, int columna) {
            return ValidarCeldaImputacion(area, fila, columna);
        };
        g.totales = [this, campo = d.campoTotales] { LlenarCampo(campo); };
        g.salirCelda = [this, area](int columna, int fila, int nuevaColumna, int nuevaFila) {
            return SalirCeldaImputacion(area, columna, fila, nuevaColumna, nuevaFila);
        };
        g.procesarTecla = [this, area](int fila, int columna, int& tecla, bool ingreso) {
            ProcesarTeclaImputacion(area, fila, columna, tecla, ingreso);
        };
    }
    Grilla(subarea::CtaCte).ganchos().recibirFoco = [this] { SsprCtaCte_GotFocus(); };
    ConectarCtaCte();
    ConectarVarios();
    Grilla(subarea::Varios).ganchos().recibirFoco = [this] { SsprVarios_GotFocus(); };
    // The security user registers the two secured objects of the rate cell by a double click on its
    // header; the answers are not used here.
    Grilla(subarea::CtaCte).ganchos().dobleClic = [this](int columna, int fila) {
        if (s_.GLO_DefineSeguridad != "S" || fila != 0 || columna != colctacte::Cambio) return;
        permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), "SsprCtaCte", 101);
        permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), "SsprCtaCte", 102);
    };
}

// ---- where the focus lands

// The first row still to pay (its "Pago $" empty, zero or not a number), else the last row; without
// rows, a new payment order goes on to the selection button or the advance.
void IEMFRMOrdenesPago::SsprCtaCte_GotFocus() {
    if (Grilla(subarea::CtaCte).PosicionarFilaSinPago(colctacte::Pago) || !edicion()) return;
    (ScmdAyuCtaCte.enabled() ? static_cast<ui::Control&>(ScmdAyuCtaCte) : FdblPagoAnticipado).setFocus();
}

void IEMFRMOrdenesPago::SsprVarios_GotFocus() {
    Grilla(subarea::Varios).PosicionarOElegir(ScmdAyuVarios);
}

// ---- the row routines

void IEMFRMOrdenesPago::SsprCtaCte_MarcarFila(int fila) {
    Grilla(subarea::CtaCte).MarcarDesmarcarFila(fila);
}
void IEMFRMOrdenesPago::SsprDCCtaCte_MarcarFila(int fila) {
    Grilla(subarea::DCCtaCte).MarcarDesmarcarFila(fila);
}
void IEMFRMOrdenesPago::SsprDCContabilidad_MarcarFila(int fila) {
    Grilla(subarea::DCContabilidad).MarcarDesmarcarFila(fila);
}
void IEMFRMOrdenesPago::SsprVarios_MarcarFila(int fila) {
    Grilla(subarea::Varios).MarcarDesmarcarFila(fila);
}

bool IEMFRMOrdenesPago::SsprCtaCte_ValidarFila(int fila) {
    return ValidarFilaImputacion(subarea::CtaCte, fila);
}
bool IEMFRMOrdenesPago::SsprDCCtaCte_ValidarFila(int fila) {
    return ValidarFilaImputacion(subarea::DCCtaCte, fila);
}
bool IEMFRMOrdenesPago::SsprDCContabilidad_ValidarFila(int fila) {
    return ValidarFilaImputacion(subarea::DCContabilidad, fila);
}
bool IEMFRMOrdenesPago::SsprVarios_ValidarFila(int fila) {
    return ValidarFilaImputacion(subarea::Varios, fila);
}

// The kit's row check: the empty row at the end passes, then the grid's own permission and its cells
// in order; an unexpected error is said and the row refused.
bool IEMFRMOrdenesPago::ValidarFilaImputacion(int subArea, int fila) {
    return Grilla(subArea).ValidarFila(fila);
}

// ---- the entry points of each grid

bool IEMFRMOrdenesPago::SalirCeldaImputacion(int subArea, int columna, int fila, int nuevaColumna,
                                             int nuevaFila) {
    switch (subArea) {
        case subarea::CtaCte:
            return SsprCtaCte_SalirCelda(columna, fila, nuevaColumna, nuevaFila);
        case subarea::DCCtaCte:
            return SsprDCCtaCte_SalirCelda(columna, fila, nuevaColumna, nuevaFila);
        case subarea::DCContabilidad:
            return SsprDCContabilidad_SalirCelda(columna, fila, nuevaColumna, nuevaFila, PR_Mae_DocContable,
                                                 kTablaContable, kImputacionCaja);
        default:
            return SsprVarios_SalirCelda(columna, fila, nuevaColumna, nuevaFila);
    }
}

void IEMFRMOrdenesPago::ProcesarTeclaImputacion(int subArea, int fila, int columna, int& tecla,
                                                bool ingreso) {
    switch (subArea) {
        case subarea::CtaCte:
            SsprCtaCte_ProcesarTecla(fila, columna, tecla, ingreso);
            break;
        case subarea::DCCtaCte:
            SsprDCCtaCte_ProcesarTecla(fila, columna, tecla, ingreso);
            break;
        case subarea::DCContabilidad:
            SsprDCContabilidad_ProcesarTecla(fila, columna, tecla, ingreso, PR_Mae_DocContable,
                                             kTablaContable, kImputacionCaja);
            break;
        default:
            SsprVarios_ProcesarTecla(fila, columna, tecla, ingreso);
            break;
    }
}

bool IEMFRMOrdenesPago::ValidarCeldaImputacion(int subArea, int fila, int columna) {
    switch (subArea) {
        case subarea::CtaCte:
            return SsprCtaCte_ValidarCelda(fila, columna);
        case subarea::DCCtaCte:
            return SsprDCCtaCte_ValidarCelda(fila, columna);
        case subarea::DCContabilidad:
            return SsprDCContabilidad_ValidarCelda(fila, columna, PR_Mae_DocContable, kTablaContable,
                                                   kImputacionCaja);
        default:
            return SsprVarios_ValidarCelda(fila, columna);
    }
}

}  // namespace treasury::payment_order
