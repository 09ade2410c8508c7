// The canje's current-account and sundry-voucher grids in entry mode, twins on the kit's
// documents::CeldasCtaCte and documents::GrillaDocumento: the rate and payment checks (a negative
// payment refused in both), the refresh after an edit (a new rate on a foreign instalment makes the
// payment its whole debt at that rate; on a sundry voucher it recomputes only "Deuda $"), the landing
// on "Pago $" of a local row, the row check, the mark and the deletion with its record lock. Rows come
// only from the choosers (IEMFRMCanjes_Selecciones.cpp).
#include "data/Bloqueos.h"
#include "documents/CeldasCtaCte.h"
#include "treasury/canje/IEMFRMCanjes.h"

#include <string>

namespace treasury::canje {

namespace {

// What tells the twins apart.
struct Seccion {
    int subArea;
    const char* tabla;       // the deletion's and the maximum-rows message's name
    const char* titulo;      // the deletion's confirmation
    int columnaClave;        // the row's lock key
    const char* tablaClave;  // the locked table
};
constexpr Seccion kCtaCte{subarea::CtaCte, "Cta. Cte.",
                          "Desea realmente Eliminar el Movimiento de Cta. Cte.?", colctacte::Bloqueo,
                          "IECTASCTES"};
constexpr Seccion kVarios{subarea::Varios, "Varios", "Desea realmente Eliminar el Movimiento de Varios?",
                          colvarios::Bloqueo, "IETERCEROSCOM"};

}  // namespace

documents::CeldasCtaCte IEMFRMCanjes::CeldasSeccion(int subArea) {
    if (subArea == subarea::Varios)
        return documents::CeldasCtaCte(
            *this, s_, SsprVarios, subarea::Varios, StabSolapas, [this] { LlenarCampo(32); },
            documents::ColumnasCuotaVarios());
    return documents::CeldasCtaCte(*this, s_, SsprCtaCte, subarea::CtaCte, StabSolapas,
                                   [this] { TotalesCtaCte(); });
}

void IEMFRMCanjes::ConectarCtaCteVarios() {
    ConectarSelecciones();
    ConectarRetenciones();
    for (const Seccion& sec : {kCtaCte, kVarios}) {
        documents::GrillaDocumento& grilla = Grilla(sec.subArea);
        documents::GrillaDocumento::Ganchos& g = grilla.ganchos();
        const int area = sec.subArea;
        grilla.RevisarFila(s_, nullptr,
                           area == subarea::Varios ? std::vector<int>{19, colvarios::Pago}
                                                   : std::vector<int>{colctacte::Cambio, colctacte::Pago});
        g.validarCelda = [this, area](int fila, int columna) {
            return CeldasSeccion(area).ValidarCelda(fila, columna);
        };
        g.recalcularCelda = [this, area](int fila, int columna) {
            CeldasSeccion(area).ActualizarCelda(fila, columna);
        };
        g.columnaDestino = [this, area](int fila, int columna) {
            return CeldasSeccion(area).ColumnaDestino(fila, columna);
        };
        g.salirCelda = [this, area](int columna, int fila, int nuevaColumna, int nuevaFila) {
            return Grilla(area).SalirCelda(columna, fila, nuevaColumna, nuevaFila);
        };
        g.nombreTabla = sec.tabla;
        g.tituloBorrado = sec.titulo;
        g.columnaClave = sec.columnaClave;
        const char* tablaClave = sec.tablaClave;
        g.filaBorrada = [this, area, tablaClave](const std::string& clave) {
            if (area == subarea::Varios)
                LlenarCampo(32);
            else
                TotalesCtaCte();
            if (!clave.empty()) data::IEDesbloquearReg(s_, data::kBaseDeDatos, tablaClave, clave);
        };
    }
}

void IEMFRMCanjes::TotalesCtaCte() {
    LlenarCampo(28);
    LlenarSolapa(solapa::Totales);
    LlenarCampo(59, &FdblTotalIngresos);
    LlenarCampo(60, &FdblTotalEgresos);
    LlenarCampo(61, &FdblTotalNeto);
}

bool IEMFRMCanjes::SsprCtaCte_ValidarCelda(int fila, int columna) {
    return CeldasSeccion(subarea::CtaCte).ValidarCelda(fila, columna);
}
bool IEMFRMCanjes::SsprCtaCte_ValidarFila(int fila) {
    return Grilla(subarea::CtaCte).ValidarFila(fila);
}
void IEMFRMCanjes::SsprCtaCte_ActualizarCelda(int fila, int columna) {
    CeldasSeccion(subarea::CtaCte).ActualizarCelda(fila, columna);
}
bool IEMFRMCanjes::SsprCtaCte_SalirCelda(int columna, int fila, int nuevaColumna, int nuevaFila) {
    return Grilla(subarea::CtaCte).SalirCelda(columna, fila, nuevaColumna, nuevaFila);
}
void IEMFRMCanjes::SsprCtaCte_MarcarDesmarcarFila(int fila) {
    Grilla(subarea::CtaCte).MarcarDesmarcarFila(fila);
}
bool IEMFRMCanjes::SsprVarios_ValidarCelda(int fila, int columna) {
    return CeldasSeccion(subarea::Varios).ValidarCelda(fila, columna);
}
bool IEMFRMCanjes::SsprVarios_ValidarFila(int fila) {
    return Grilla(subarea::Varios).ValidarFila(fila);
}
void IEMFRMCanjes::SsprVarios_ActualizarCelda(int fila, int columna) {
    CeldasSeccion(subarea::Varios).ActualizarCelda(fila, columna);
}
bool IEMFRMCanjes::SsprVarios_SalirCelda(int columna, int fila, int nuevaColumna, int nuevaFila) {
    return Grilla(subarea::Varios).SalirCelda(columna, fila, nuevaColumna, nuevaFila);
}
void IEMFRMCanjes::SsprVarios_MarcarDesmarcarFila(int fila) {
    Grilla(subarea::Varios).MarcarDesmarcarFila(fila);
}

}  // namespace treasury::canje
