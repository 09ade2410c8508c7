/*
 * Turns the amounts of a voucher into labelled lines from its arguments alone, with no database
 * access; the caller writes them in the order returned.
 */
#include "treasury/bank_voucher/posting/DesgloseBancario.h"

namespace treasury::bank_voucher {

std::vector<LineaBancaria> LineasDesglose(long d, const ComponentesBancarios& c,
                                          const std::vector<FilaBancaria>& filas) {
    std::vector<LineaBancaria> lineas;
    if (d != desglose::Impositivo && d != desglose::Completo) {
        lineas.push_back({"0", c.total});
        return lineas;
    }
    // Amounts of 0 are dropped, so breakdowns 2 and 3 can return an empty list.
    const auto agregar = [&](const char* leyenda, db::Currency importe) {
        if (importe.units != 0) lineas.push_back({leyenda, importe});
    };
    if (d == desglose::Impositivo) {
        agregar("CONCEPTOS", c.conceptos);
    } else {
        // Row 3 with 150.00 and reference "X" gives the line "3=X" for 150.00.
        for (const FilaBancaria& f : filas)
            if (f.monto.units != 0) lineas.push_back({std::to_string(f.fila) + "=" + f.referencia, f.monto});
    }
    agregar("IVA", c.iva);
    agregar("IVA ACREC.", c.ivaAcrecentado);
    agregar("PER. IVA.", c.percepcionIva);
    agregar("PER. IBB.", c.percepcionIngresosBrutos);
    agregar("IMPUESTOS", c.impuestos);
    return lineas;
}

}  // namespace treasury::bank_voucher
