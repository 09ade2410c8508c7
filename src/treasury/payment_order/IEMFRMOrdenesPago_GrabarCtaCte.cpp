// The current-account lines of a new payment order ("Cta. Cte.") as the form hands them to the save:
// the grid's rows read once into rows of texts (posting/DetalleOrdenPago.h writes them, under option
// 40 with the requests the order settles taken by it); the key of the lines the form's state gives,
// for a section written alone. FilasGrabacion reads any grid the save takes as rows.
#include "documents/CopiaCaratula.h"
#include "forms/ValorControl.h"
#include "treasury/payment_order/IEMFRMOrdenesPago.h"
#include "treasury/payment_order/posting/DetalleOrdenPago.h"

#include <algorithm>
#include <string>

namespace treasury::payment_order {

namespace {
constexpr const char* kFecha = "DD/MM/AAAA";
}  // namespace

GrillaGrabacion IEMFRMOrdenesPago::FilasGrabacion(ui::Grid& g, int subArea, int solapaGrilla, int columnas,
                                                  std::initializer_list<int> fechas) {
    GrillaGrabacion r;
    r.disponible = SolapaAGrabar(solapaGrilla);
    if (!r.disponible) return r;
    const int filas = documents::FilasCopia({*this, g, Tabla(subArea), s_});
    const int ultima = std::min(columnas, g.maxCols());
    for (int fila = 1; fila <= filas; ++fila) {
        FilaGrabacion f{fila, std::vector<std::string>(static_cast<std::size_t>(columnas) + 1)};
        for (int c = 1; c <= ultima; ++c) {
            const bool fecha = std::find(fechas.begin(), fechas.end(), c) != fechas.end();
            f.celdas[static_cast<std::size_t>(c)] =
                forms::ObtenerCelda(*this, g, fila, c, false, fecha ? kFecha : "");
        }
        r.filas.push_back(std::move(f));
    }
    return r;
}

GrillaGrabacion IEMFRMOrdenesPago::FilasCtaCte() {
    return FilasGrabacion(SsprCtaCte_, subarea::CtaCte, solapa::CtaCte, colctacte::Cantidad, {13, 32});
}

ClaveLineasOrdenPago IEMFRMOrdenesPago::ClaveLineas() {
    return {static_cast<std::int16_t>(NumeroCaja(FintUenOrdenPago)), NumeroCaratula, GI_Cla_CAR_SUCURSAL,
            GL_Cla_CAR_CARATULA};
}

void IEMFRMOrdenesPago::SsprCtaCte_GrabarDetalle() {
    GrabarLineasCtaCte(s_, FilasCtaCte(), ClaveLineas(), CodigoUenPopASaldo_, NumeroCaratulaPopASaldo_);
}

}  // namespace treasury::payment_order
