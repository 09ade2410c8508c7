// The journal entry's input as the form holds it: what the invoiced vouchers' line builder reads with
// the purchase rules (the lines themselves are the save's, posting/GrabarFacturaCompra).
#include "vouchers/purchase_invoicing/MFRMComprasFacturacionRenglonPedido.h"

namespace vouchers {

DatosAsientoFacturacion MFRMComprasFacturacionRenglonPedido::DatosAsientoCompra() {
    DatosAsientoFacturacion d = DatosAsientoDeFormulario(s_, *this);
    d.Moneda = static_cast<std::int16_t>(monedaNota());
    d.Cotizacion = cotizacionNota();
    d.Agrupacion = agrupacionNota();
    d.FacturaInterno = FacturaInterna;
    d.UenCuenta = uenCuenta();
    d.Cuenta = cuenta();
    d.TotalIva = importeCampo(FPDSIVA);
    d.Fecha = d.FechaAsiento = fechaNota();
    return d;
}

void MFRMComprasFacturacionRenglonPedido::Llenar_Linea_Asiento(std::int32_t& cantidad) {
    cantidad = 0;
    RenglonesAsiento.clear();
    // Half an entry is never handed on: an error leaves the lines empty and goes on to the save.
    // Before the save there is no entry header yet: the lines convert at the voucher's entry date.
    const purchase_invoicing::FacturaCompraAGrabar f = ArmarFacturaCompraAGrabar();
    RenglonesAsiento = purchase_invoicing::LineasAsientoFacturaCompra(s_, f, f.asiento.FechaAsiento);
    cantidad = static_cast<std::int32_t>(RenglonesAsiento.size());
}

}  // namespace vouchers
