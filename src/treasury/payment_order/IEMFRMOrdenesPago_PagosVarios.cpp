// The sundry payments of a payment order to sundry vouchers ("Pago a" 6) through the treasury
// documents' shared sundry postings: posted in its save after the value lines, taken back in every
// deletion after the current account (each row's request payable again), with the order's exchange
// differences.
#include "documents/CopiaCaratula.h"
#include "documents/posting/PagosVarios.h"
#include "forms/ValorControl.h"
#include "treasury/payment_order/IEMFRMOrdenesPago.h"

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

std::vector<PagoVarioABorrar> IEMFRMOrdenesPago::PagosVariosABorrar() {
    std::vector<PagoVarioABorrar> pagos;
    const int n = documents::FilasCopia({*this, SsprVarios_, Tabla(subarea::Varios), s_});
    for (int fila = 1; fila <= n; ++fila) {
        const auto numero = [&](int c) {
            return documents::NumeroCopia(forms::ObtenerCelda(*this, SsprVarios_, fila, c, false, ""))
                .value_or(0);
        };
        PagoVarioABorrar p{documents::CuotaVariosFila(*this, SsprVarios_, fila, s_).clave, 0, 0};
        if (numero(kColUenPop) > 0 && numero(kColCaratulaPop) > 0) {
            p.uenPop = static_cast<std::int16_t>(numero(kColUenPop));
            p.caratulaPop = static_cast<std::int32_t>(numero(kColCaratulaPop));
        }
        pagos.push_back(std::move(p));
    }
    return pagos;
}

void IEMFRMOrdenesPago::BajaPagosVarios() {
    BajaPagosVariosOrdenPago(s_, PagosVariosABorrar(),
                             {GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_CARATULA, FechaOrdenPago()});
}

}  // namespace treasury::payment_order
