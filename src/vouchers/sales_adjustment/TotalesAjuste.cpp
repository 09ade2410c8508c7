/*
 * Computes a note's amounts from its input alone, keeping no state between calls. An automatic
 * note starts from the exchange difference and works out net and VAT from it; any other starts
 * from the net and adds VAT, increased VAT and perceptions. Both paths fill the amounts to record
 * and, separately, those to show.
 */
#include "vouchers/sales_adjustment/TotalesAjuste.h"

#include "platform/db/Rounding.h"

namespace vouchers {
namespace {

double r2(double v) {
    return db::roundHalfEven(v, 2);
}
// The two roundings part only on an exact half cent: 0.125 gives 0.12 with r2 and 0.13 here.
double s2(double v) {
    return db::roundHalfAwayFromZero(v, 2);
}

TotalesAjuste automatica(const DatosTotalesAjuste& d) {
    TotalesAjuste t;
    const double p = d.PorcentajeIVA, x = d.DifCambioImporte;
    const bool neta = d.Opcion64 == "1";
    // With 21 %, a difference of 121 that includes VAT gives subtotal 100 and VAT 21. VAT is the
    // remainder, so the two add back to the difference.
    if (d.DiscriminaIVA && !neta) {
        t.Subtotal = r2(x / (1 + p / 100));
        t.IVA = x - t.Subtotal;
        t.ImporteIVA = r2(t.IVA);
        t.ImporteImputacion = t.Subtotal;
    } else if (d.DiscriminaIVA) {
        t.Subtotal = r2(x);
        t.IVA = r2(x * p / 100);
        t.ImporteIVA = r2(t.IVA);
        t.ImporteImputacion = x;
    } else if (!neta) {
        // IVA stays 0 in both branches without discriminated VAT, so Total equals Subtotal and VAT
        // is not added twice. Here 121 at 21 % keeps subtotal 121, with ImporteIVA 21 and
        // imputation 100.
        t.Subtotal = r2(x);
        t.ImporteIVA = r2(x - r2(x / (1 + p / 100)));
        t.ImporteImputacion = t.Subtotal - t.ImporteIVA;
    } else {
        t.Subtotal = r2(x * (1 + p / 100));
        t.ImporteIVA = r2(x * p / 100);
        t.ImporteImputacion = x;
    }
    t.Total = t.Subtotal + t.IVA;
    t.AlicuotaIVA = d.TasaIVA;
    if (d.CodigoTasaIVA == 0)
        t.NetoNoGravado = r2(t.Subtotal);
    else
        t.NetoGravado = d.DiscriminaIVA ? r2(t.Subtotal) : r2(t.Subtotal - t.ImporteIVA);
    t.SubtotalMostrado = t.Subtotal;
    t.IVAMostrado = t.IVA;
    return t;
}

}  // namespace

TotalesAjuste CalcularTotalesAjuste(const DatosTotalesAjuste& d) {
    if (d.Automatica) return automatica(d);
    TotalesAjuste t;
    const double neto = d.Neto;
    t.Subtotal = neto;
    t.IVA = s2(neto * d.TasaIVA / 100);
    t.AlicuotaIVA = d.TasaIVA;
    if (d.CodigoTasaIVA != 0)
        t.NetoGravado = r2(t.Subtotal);
    else
        t.NetoNoGravado = r2(t.Subtotal);
    // Situation 5 applies the surcharge over net plus VAT, situation 1 over the net. Net 1000, VAT
    // 21 % and additional rate 50 give 127.05 and 105.
    if (d.TasaAdicional != 0 && (d.SituacionIVA == 5 || d.SituacionIVA == 1)) {
        t.BaseAcrecentamiento = d.SituacionIVA == 5 ? neto + t.IVA : neto;
        t.AcrecentamientoIVA = s2(t.BaseAcrecentamiento * d.TasaAdicional / 100 * d.TasaIVA / 100);
    }
    t.BasePercepcionIVA = neto;
    t.PercepcionIVA = s2(neto * d.TasaPercepcionIVA / 100);
    // A perception under the minimum clears its base too; one equal to it is kept.
    if (t.PercepcionIVA < d.MinimoPercepcionIVA) t.BasePercepcionIVA = t.PercepcionIVA = 0;
    t.BasePercepcionIIBB = neto;
    t.PercepcionIIBB = d.PercepcionIIBB;
    t.Total = neto + t.IVA + t.AcrecentamientoIVA + t.PercepcionIVA + t.PercepcionIIBB;
    t.ImporteIVA = t.IVA;
    t.ImporteAcrecentamiento = t.AcrecentamientoIVA;
    if (d.DiscriminaIVA) {
        t.SubtotalMostrado = neto;
        t.IVAMostrado = t.IVA;
        t.AcrecentamientoMostrado = t.AcrecentamientoIVA;
    } else {
        t.SubtotalMostrado = neto + t.IVA + t.AcrecentamientoIVA;
    }
    return t;
}

double SumarTotalAjuste(double subtotal, double iva, double acrecentamiento, double percepcionIVA,
                        double percepcionIIBB) {
    return r2(subtotal + iva + acrecentamiento + percepcionIVA + percepcionIIBB);
}

}  // namespace vouchers
