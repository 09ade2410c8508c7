// The voucher as its journal entry's line builder reads it (LineasAsientoFacturacion.h): the form's
// totals, lines and perceptions; the save's record carries it (posting/GrabarFacturaVenta).
#include "vouchers/sales_invoicing/MFRMVentasFacturacionRenglonPedido.h"

namespace vouchers {

DatosAsientoFacturacion MFRMVentasFacturacionRenglonPedido::DatosAsientoVenta() {
    DatosAsientoFacturacion d = DatosAsientoDeFormulario(s_, *this);
    d.Moneda = static_cast<std::int16_t>(monedaNota());
    d.Cotizacion = cotizacionNota();
    d.Agrupacion = agrupacionNota();
    d.FacturaInterno = FacturaInterno;
    d.FacturaInternoConCtaCte = FacturaInternoconCtaCte;
    d.UenCuenta = uenCuenta();
    d.Cuenta = cuenta();
    d.ComprobanteCanje = ComprobanteCanje;
    d.CodigoTasaIVA = CodigoTasaIVA;
    d.TotalIva = TotalIva;
    d.TotalAcrecentamiento = TotalAcrecIva;
    d.Fecha = fechaNota();
    // The save dates the entry by its header once written (posting/GrabarFacturaVenta).
    d.FechaAsiento = d.Fecha;
    return d;
}

}  // namespace vouchers
