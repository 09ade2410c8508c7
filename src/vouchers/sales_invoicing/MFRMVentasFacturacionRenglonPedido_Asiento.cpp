// The voucher's journal entry lines: the form's totals, lines and perceptions read into the entry's
// line builder (LineasAsientoFacturacion.h) with the sales rules.
#include "documents/GrabacionComprobante.h"
#include "platform/os/Text.h"
#include "vouchers/sales_invoicing/GrillasFacturacion.h"
#include "vouchers/sales_invoicing/MFRMVentasFacturacionRenglonPedido.h"

#include <cstdlib>

namespace vouchers {

DatosAsientoFacturacion MFRMVentasFacturacionRenglonPedido::DatosAsientoVenta() {
    DatosAsientoFacturacion d;
    d.Afectacion = s_.GLO_AfectacionComprobante;
    d.DocContable = s_.GLO_DocContable;
    d.SubdiarioIva = s_.GLO_SubdiarioIva;
    d.Sucursal = s_.GLO_UenProceso;
    d.Total = importeCampo(FPDSTotal);
    d.Moneda = static_cast<std::int16_t>(monedaNota());
    d.Cotizacion = cotizacionNota();
    d.Agrupacion = agrupacionNota();
    d.FacturaInterno = FacturaInterno;
    d.FacturaInternoConCtaCte = FacturaInternoconCtaCte;
    d.UenCuenta = uenCuenta();
    d.Cuenta = cuenta();
    d.ComprobanteCanje = ComprobanteCanje;
    d.CodigoTasaIVA = CodigoTasaIVA;
    d.DiscriminaIva = DiscriminaIVA;
    d.TotalIva = TotalIva;
    d.TotalAcrecentamiento = TotalAcrecIva;
    d.PercepcionIva = importeCampo(FPDSPercIVa);
    d.PercepcionIIBB = importeCampo(FPDSPercIIBB);
    d.ImpuestosInternos = importeCampo(FPDSImpuestosInternos);
    d.Fecha = fechaNota();
    d.FechaAsiento = CabeceraAsientoFactura.ASE_FECHA.valid() ? CabeceraAsientoFactura.ASE_FECHA : d.Fecha;
    const ui::Grid& g = FSPRFacturaRenglon;
    for (int fila = 1; fila <= g.maxRows(); ++fila) {
        RenglonAsientoFacturacion r;
        r.Rubro = os::Trim(g.value(fila, RenColRubro));
        r.Articulo = std::atoi(g.value(fila, RenColArticulo).c_str());
        r.Cantidad = NumeroTexto(g.value(fila, RenColCantidad));
        r.Importe = NumeroTexto(g.value(fila, RenColImporte));
        r.Imputacion = g.text(fila, RenColImputacion);
        r.TasaIva = NumeroTexto(g.value(fila, RenColTasaIva));
        r.Iva = NumeroTexto(g.value(fila, RenColIva));
        r.Acrecentamiento = NumeroTexto(g.value(fila, RenColAcrecentamiento));
        r.ImpuestoInterno = NumeroTexto(g.value(fila, RenColImporteImpuestoInterno));
        r.ImputacionImpuestoInterno = g.text(fila, RenColImputacionImpuestoInterno);
        r.Costo = NumeroTexto(g.value(fila, RenColCostoMoneda));
        r.CambioCosto = NumeroTexto(g.value(fila, RenColCambioCosto));
        d.Renglones.push_back(std::move(r));
    }
    const ui::Grid& p = FSPRPercepciones;
    for (int fila = 1; fila <= p.maxRows(); ++fila)
        d.Percepciones.push_back(
            {NumeroTexto(p.value(fila, PercColImporte)), os::Trim(p.text(fila, PercColClave))});
    return d;
}

void MFRMVentasFacturacionRenglonPedido::Llenar_Linea_Asiento_Venta(std::int32_t& cantidad) {
    cantidad = 0;
    RenglonesAsiento.clear();
    try {
        documents::PasoGrabacion(s_, "Llenar_Linea_Asiento_Venta", [&] {
            cantidad = LlenarLineasAsientoFacturacion(s_, ReglasAsientoVenta(), DatosAsientoVenta(),
                                                      RenglonesAsiento);
        });
    } catch (...) {
        // Half an entry is never handed on: the save rolls back with the error.
        RenglonesAsiento.clear();
        cantidad = 0;
        throw;
    }
}

}  // namespace vouchers
