// The sundry payments of a payment order to sundry vouchers ("Pago a" 6) through the treasury
// documents' shared sundry postings: posted in its save after the value lines, taken back in every
// deletion after the current account (each row's request payable again), with the order's exchange
// differences.
#include "documents/CopiaCaratula.h"
#include "documents/posting/PagosVarios.h"
#include "forms/ValorControl.h"
#include "treasury/payment_order/IEMFRMOrdenesPago.h"
#include "treasury/payment_order/posting/EstadoPop.h"

namespace treasury::payment_order {

namespace {
// The request a sundry row came from.
constexpr int kColUenPop = 23, kColCaratulaPop = 24;
}  // namespace

std::vector<documents::CuotaImputada> IEMFRMOrdenesPago::CuotasVarios() {
    std::vector<documents::CuotaImputada> cuotas;
    const int n = documents::FilasCopia({*this, SsprVarios_, Tabla(subarea::Varios), s_});
    for (int fila = 1; fila <= n; ++fila)
        cuotas.push_back(documents::CuotaVariosFila(*this, SsprVarios_, fila, s_));
    return cuotas;
}

void IEMFRMOrdenesPago::ActPagosVarios() {
    ActPagosVariosOrdenPago(s_, CuotasVarios(), {SucursalOrdenPago, NumeroCaratula, FechaOrdenPago()});
}

void IEMFRMOrdenesPago::BajaPagosVarios() {
    const int n = documents::FilasCopia({*this, SsprVarios_, Tabla(subarea::Varios), s_});
    documents::PagosVarios v{{GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_CARATULA, FechaOrdenPago(), "D"}, {}};
    v.filaRevertida = [&](int fila) {
        const auto numero = [&](int c) {
            return documents::NumeroCopia(forms::ObtenerCelda(*this, SsprVarios_, fila, c, false, ""))
                .value_or(0);
        };
        if (numero(kColUenPop) > 0 && numero(kColCaratulaPop) > 0)
            CambiarEstadoPop(s_, static_cast<std::int16_t>(numero(kColUenPop)),
                             static_cast<std::int32_t>(numero(kColCaratulaPop)), kPopPagable, 0, 0);
    };
    documents::BajaPagosVarios(s_, *this, SsprVarios_, n, v);
}

}  // namespace treasury::payment_order
