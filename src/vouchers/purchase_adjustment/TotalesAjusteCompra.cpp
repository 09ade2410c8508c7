/*
 * Works out each tax from the subtotal alone, never from another tax, and stops early for an
 * automatic note, which has none.
 */
#include "vouchers/purchase_adjustment/TotalesAjusteCompra.h"

#include "platform/db/Rounding.h"

namespace vouchers {

TotalesAjusteCompra CalcularTotalesCompra(const DatosTotalesCompra& d) {
    TotalesAjusteCompra t;
    t.Subtotal = d.Neto;
    if (d.Automatica) {
        t.Total = t.Subtotal;
        return t;
    }
    // A VAT-exempt supplier (situation 3) charges neither VAT nor VAT perception.
    if (d.SituacionIVA != 3) {
        t.IVA = db::roundHalfAwayFromZero(t.Subtotal * d.TasaIVA / 100, 2);
        t.PercepcionIVA = db::roundHalfAwayFromZero(t.Subtotal * d.TasaPercepcionIVA / 100, 2);
    }
    // Compares the rounded perception: with a minimum of 50, 49.99 drops to 0 while 50.00 stays.
    if (t.PercepcionIVA < d.MinimoPercepcionIVA) t.PercepcionIVA = 0;
    if (t.Subtotal > 0) t.PercepcionIIBB = db::roundHalfEven(t.Subtotal * d.TasaPercepcionIIBB / 100, 2);
    // The tax fields keep their amounts even when the total leaves them out.
    t.Total = d.DiscriminaIVA ? t.Subtotal + t.IVA + t.AcrecentamientoIVA + t.PercepcionIVA + t.PercepcionIIBB
                              : t.Subtotal;
    return t;
}

}  // namespace vouchers
