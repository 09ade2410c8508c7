// The voucher's totals from its lines (summed in fixed point from the cells the formulas computed),
// the VAT-rate table the save and the electronic authorisation read, the exchange rates of the
// lines, the gross-income perceptions and the hand-over to the instalment editor.
//
// Two roundings meet here: a ROUND inside a cell formula sends halves away from zero (the
// spreadsheet's rule), while the totals round to cents half to even (the program's rule).
#include "data/Recordset.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "treasury/library/Asientos.h"
#include "treasury/library/Monedas.h"
#include "vouchers/PercepcionesIIBB.h"
#include "vouchers/VencimientosAjuste.h"
#include "vouchers/sales_invoicing/GrillasFacturacion.h"
#include "vouchers/sales_invoicing/MFRMVentasFacturacionRenglonPedido.h"

#include <algorithm>

namespace vouchers {
namespace {

db::Currency importe(const ui::Grid& g, int fila, int col) {
    return db::Currency::parse(os::Trim(g.value(fila, col))).value_or(db::Currency{});
}

db::Currency cent(db::Currency c) {
    return db::roundHalfEven(c, 2);
}

}  // namespace

void MFRMVentasFacturacionRenglonPedido::CalcularTotales() {
    if (esRemito()) return;
    const ui::Grid& g = FSPRFacturaRenglon;
    db::Currency subtotal, iva, acrecentamiento, percepcionIva, percepcionIIBB, internos, basePercepcionIva;
    TablaAlicuotasIva.clear();
    for (int fila = 1; fila <= g.maxRows(); ++fila) {
        const db::Currency monto = importe(g, fila, RenColImporte), ivaFila = importe(g, fila, RenColIva),
                           acrecFila = importe(g, fila, RenColAcrecentamiento),
                           percFila = importe(g, fila, RenColPercepcionIva);
        const double tasa = NumeroTexto(g.value(fila, RenColTasaIva));
        subtotal = subtotal + monto;
        const db::Currency neto = DiscriminaIVA ? monto : monto - ivaFila;
        iva = iva + ivaFila;
        auto entrada = std::find_if(TablaAlicuotasIva.begin(), TablaAlicuotasIva.end(),
                                    [&](const AlicuotaIva& a) { return a.Tasa == tasa; });
        if (entrada != TablaAlicuotasIva.end()) {
            entrada->Neto = entrada->Neto + neto;
            entrada->Iva = entrada->Iva + ivaFila;
            entrada->Acrecentamiento = entrada->Acrecentamiento + acrecFila;
        } else {
            TablaAlicuotasIva.push_back(
                {tasa, neto, ivaFila, NumeroTexto(g.value(fila, RenColTasaAcrecentamiento)), acrecFila});
        }
        acrecentamiento = acrecentamiento + acrecFila;
        if (!DiscriminaIVA) subtotal = subtotal + acrecFila;
        percepcionIva = percepcionIva + percFila;
        if (percFila > db::Currency{}) basePercepcionIva = basePercepcionIva + neto;
        internos = internos + importe(g, fila, RenColImporteImpuestoInterno);
    }
    if (percepcionIva.toDouble() < MinimoPercepcionIVA) {
        percepcionIva = basePercepcionIva = db::Currency{};
    } else {
        basePercepcionIva = cent(basePercepcionIva);
    }
    BasePercepcionIva = basePercepcionIva.toDouble();
    if (!FacturaInterno) {
        // The base: the subtotal (net of VAT when prices include it), with the internal taxes when
        // the company says so; every perception row takes it before their amounts are added.
        db::Currency base = DiscriminaIVA ? subtotal : subtotal - iva;
        if (data::CampoSiHay(&s_.GLO_EmpresaIE, "EMP_PIBRIMPINT").toInt32Or(0) == 1) base = base + internos;
        base = cent(base);
        BasePercepcionIIBB = base.toDouble();
        ui::Grid& p = FSPRPercepciones;
        for (int fila = 1; fila <= p.maxRows(); ++fila)
            p.setText(fila, PercColBase, DosDecimales(base.toDouble()));
        for (int fila = 1; fila <= p.maxRows(); ++fila)
            percepcionIIBB = percepcionIIBB + importe(p, fila, PercColImporte);
    }
    RecalculoHabilitado = false;
    mostrarImporte(FPDSSubtotal, cent(subtotal).toDouble());
    TotalIva = cent(iva).toDouble();
    TotalAcrecIva = cent(acrecentamiento).toDouble();
    if (DiscriminaIVA) {
        mostrarImporte(FPDSIVA, TotalIva);
        mostrarImporte(FPDSAcrecIVA, TotalAcrecIva);
    }
    mostrarImporte(FPDSPercIVa, cent(percepcionIva).toDouble());
    mostrarImporte(FPDSPercIIBB, cent(percepcionIIBB).toDouble());
    mostrarImporte(FPDSImpuestosInternos, cent(internos).toDouble());
    mostrarImporte(FPDSTotal, 0);
    RecalculoHabilitado = true;
    CalcularTotalComprobante();
}

void MFRMVentasFacturacionRenglonPedido::CalcularTotalComprobante() {
    if (LOC_Modo != "A") return;
    db::Currency total;
    for (const ui::DecimalBox* d :
         {&FPDSSubtotal, &FPDSIVA, &FPDSAcrecIVA, &FPDSPercIVa, &FPDSPercIIBB, &FPDSImpuestosInternos})
        total = total + db::Currency::parse(os::Trim(d->value())).value_or(db::Currency{});
    const bool recalculo = RecalculoHabilitado;
    RecalculoHabilitado = false;
    mostrarImporte(FPDSTotal, total.toDouble());
    RecalculoHabilitado = recalculo;
}

void MFRMVentasFacturacionRenglonPedido::ActualizarCambiosRenglones(int fila) {
    ui::Grid& g = FSPRFacturaRenglon;
    if (g.maxRows() == 0) return;
    RecalculoHabilitado = false;
    ActualizarCambiosGrilla(s_, g, fila, contextoMonedas().monedaPesos, monedaNota(),
                            FPDSCotizacionDolar.value(), fechaNota());
    RecalculoHabilitado = true;
    CalcularTotales();
}

void MFRMVentasFacturacionRenglonPedido::CargarPercepciones() {
    SCMDPercIIBB.setEnabled(CargarFilasPercepciones(s_, s_.GLO_DocContable, FSPRPercepciones) > 0);
}

void MFRMVentasFacturacionRenglonPedido::CalcularAlicuotasPercepciones() {
    AlicuotasPercepciones(s_, FSPRPercepciones, RsCuenta, fechaNota(),
                          s_.GLO_ClaseMovimiento == 2 && !SCHKAnulacion.value());
    CalcularTotales();
}

// The voucher's total, rate and currency as the instalment editor takes them; the first due date is
// the estimated one, else the voucher's date.
EntregaVencimientos MFRMVentasFacturacionRenglonPedido::entregaVencimientos() {
    const std::string fecha = VencimientoEstimado.valid() ? VencimientoEstimado.ddmmyyyy() : FPDTFecha.text();
    EntregaVencimientos e{s_,
                          *this,
                          FPDSCotizacionDolar,
                          MCBXMoneda,
                          LOC_Modo,
                          fecha,
                          AltaxAFIP ? "Consistencia comprobante emitido en AFIP" : FTXTComprobante.text()};
    e.total = importeCampo(FPDSTotal);
    e.totalTexto = FPDSTotal.text();
    e.otroTotalSoloReemplaza = true;
    return e;
}

void MFRMVentasFacturacionRenglonPedido::SCMDVencimientos_Click() {
    if (LOC_Modo == "A" && cuenta() > 0) {
        const bool asientos = forms::ConManejoError(
            host(), true, [&] { return treasury::GeneraAsientosSucursal(s_, s_.GLO_UenProceso); });
        if (asientos)
            CalcularTotales();
        else
            CalcularTotalComprobante();
    }
    const EntregaVencimientos e = entregaVencimientos();
    const std::string modo = s_.GLO_Modo;
    if (!AbrirVencimientosNota(e, totalVencimientos_)) {
        if (e.total > 0) s_.GLO_Modo = modo;
        return;
    }
    (LOC_Modo == "A" ? SCMDGrabar : SCMDSalir).setFocus();
}

}  // namespace vouchers
