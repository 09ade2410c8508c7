// The payment order's links to the supplier's quality purchase orders (behaviour option 90): what the
// save's links are worked out from, read from the form at "Grabar" (posting/VinculosOrdenesCompra.h
// links a saved order that settles the last instalment of a received voucher "CT" on "H", within the
// tolerance of option 128, to every order that voucher is linked to, application type 4); the deletion
// removes the order's type-4 links to the payee's orders. Both run inside the save's transaction; every
// read is on Graba_conexion and what fails raises, so the save or deletion rolls back.
#include "documents/CopiaCaratula.h"
#include "documents/posting/AplicacionComprobantes.h"
#include "documents/posting/ImputacionCtaCte.h"
#include "forms/ValorControl.h"
#include "treasury/payment_order/IEMFRMOrdenesPago.h"
#include "treasury/payment_order/posting/VinculosOrdenesCompra.h"

#include <string>
#include <vector>

namespace treasury::payment_order {

namespace {
constexpr int kColLado = 17, kColDeuda = 24, kColPago = 25;
}  // namespace

bool IEMFRMOrdenesPago::VinculaOrdenesCompra() {
    return payment_order::VinculaOrdenesCompra(s_);
}

VinculosOrdenPago IEMFRMOrdenesPago::VinculosGrabacion() {
    const auto caja = [&](ui::Control& c) {
        return documents::NumeroCopia(forms::CMObtieneValorControl(*this, c, false, false, "")).value_or(0);
    };
    VinculosOrdenPago v;
    v.uenCuenta = static_cast<std::int16_t>(caja(FintUenCuenta));
    v.cuenta = static_cast<std::int32_t>(caja(FintCodigoCuenta));
    v.tipo = data::CampoSiHay(&PR_Mae_CodComprobante, "TCC_TIPO");
    v.codigo = data::CampoSiHay(&PR_Mae_CodComprobante, "TCC_CODIGO");
    v.fecha = FechaOrdenPago();
    const int n = documents::FilasCopia({*this, SsprCtaCte_, Tabla(subarea::CtaCte), s_});
    for (int fila = 1; fila <= n; ++fila) {
        const auto celda = [&](int c) { return forms::ObtenerCelda(*this, SsprCtaCte_, fila, c, false, ""); };
        v.filas.push_back({documents::CuotaImputadaFila(*this, SsprCtaCte_, fila, s_).clave, celda(kColLado),
                           celda(kColDeuda), celda(kColPago)});
    }
    return v;
}

void IEMFRMOrdenesPago::GrabarOCC() {
    GrabarVinculosOrdenesCompra(s_, VinculosGrabacion(), SucursalOrdenPago, NumeroCaratula);
}

void IEMFRMOrdenesPago::BorrarOCC() {
    if (!VinculaOrdenesCompra()) return;
    const auto caja = [&](ui::Control& c) {
        return documents::NumeroCopia(forms::CMObtieneValorControl(*this, c, false, false, "")).value_or(0);
    };
    const auto uen = static_cast<std::int16_t>(caja(FintUenCuenta));
    const auto cuenta = static_cast<std::int32_t>(caja(FintCodigoCuenta));
    if (uen < 1 || cuenta < 1) return;
    std::vector<std::int32_t> identificaciones;
    for (const OrdenCompraVinculada& o :
         LeerOrdenesOrdenPago(s_, uen, cuenta, GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_CARATULA))
        identificaciones.push_back(o.identificacion);
    documents::BajaAplicacionComprobantes(s_, identificaciones);
}

}  // namespace treasury::payment_order
