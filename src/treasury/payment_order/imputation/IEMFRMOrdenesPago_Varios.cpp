// The editing of the payment order's sundry grid ("Varios") in entry mode, on the kit's
// documents::GrillaDocumento and documents::CeldasCtaCte with the sundry grid's columns: the rate and
// payment checks (a negative payment refused, as in the current-account grid), "Deuda $" recomputed at
// a new rate in a foreign row, the landing on "Pago $" of a local row or "Cambio" of a foreign one, the
// keys (no row is added from the keyboard), and the deletion of the marked row (a request's row stays;
// a deleted row gives its instalment's lock back).
#include "data/Bloqueos.h"
#include "documents/CeldasCtaCte.h"
#include "treasury/payment_order/IEMFRMOrdenesPago.h"
#include "treasury/payment_order/imputation/TextosSeleccion.h"

#include <string>

namespace treasury::payment_order {

namespace {
constexpr int kNumeroPopVarios = 25;
constexpr const char* kTablaBloqueoVarios = "IETERCEROSCOM";
}  // namespace

documents::CeldasCtaCte IEMFRMOrdenesPago::CeldasVarios() {
    return documents::CeldasCtaCte(
        *this, s_, SsprVarios_, subarea::Varios, StabSolapas, [this] { LlenarCampo(44); },
        documents::ColumnasCuotaVarios());
}

void IEMFRMOrdenesPago::ConectarVarios() {
    documents::GrillaDocumento::Ganchos& g = Grilla(subarea::Varios).ganchos();
    g.recalcularCelda = [this](int fila, int columna) { SsprVarios_ActualizarCelda(fila, columna); };
    g.columnaDestino = [this](int fila, int columna) { return CeldasVarios().ColumnaDestino(fila, columna); };
    g.nombreTabla = "Varios";
    g.tituloBorrado = "Desea realmente Eliminar el Movimiento de Varios?";
    g.columnaClave = colvarios::Bloqueo;
    g.puedeBorrar = [this](int fila) {
        return !AvisoFilaPop(*this, SsprVarios_, fila,
                             {colvarios::UenPop, colvarios::CaratulaPop, kNumeroPopVarios});
    };
    g.filaBorrada = [this](const std::string& clave) {
        LlenarCampo(44);
        if (!clave.empty()) data::IEDesbloquearReg(s_, data::kBaseDeDatos, kTablaBloqueoVarios, clave);
    };
    ConectarSeleccionVarios();
}

bool IEMFRMOrdenesPago::SsprVarios_ValidarCelda(int fila, int columna) {
    return CeldasVarios().ValidarCelda(fila, columna);
}

void IEMFRMOrdenesPago::SsprVarios_ActualizarCelda(int fila, int columna) {
    CeldasVarios().ActualizarCelda(fila, columna);
}

bool IEMFRMOrdenesPago::SsprVarios_SalirCelda(int columna, int fila, int nuevaColumna, int nuevaFila) {
    return Grilla(subarea::Varios).SalirCelda(columna, fila, nuevaColumna, nuevaFila);
}

// Rows come only from the selections: Insert does nothing, and no key adds a row.
void IEMFRMOrdenesPago::SsprVarios_ProcesarTecla(int fila, int columna, int& tecla, bool ingreso) {
    if (tecla == ui::keys::Insert) return;
    Grilla(subarea::Varios).ProcesarTecla(fila, columna, tecla, ingreso);
}

}  // namespace treasury::payment_order
