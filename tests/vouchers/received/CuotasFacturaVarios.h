// The received voucher's two instalments of the due-date editor, which the field tables of a new
// voucher and of a modification save: their dates and amounts all differ, and an amount moved from
// the first to the second keeps their sum the voucher's total.
#pragma once

#include "documents/due_dates/PlanVencimientos.h"
#include "vouchers/received/posting/GrabarFacturaVarios.h"

#include <string>

namespace facturavariostest {

inline void DosCuotas(vouchers::received::FacturaVariosAGrabar& r) {
    r.cuotas = 2;
    r.plan.Cargado = true;
    r.plan.Cuotas = {{"05/04/2024", *db::Currency::parse("1200.09"), *db::Currency::parse("5100.40")},
                     {"06/05/2024", *db::Currency::parse("1200.57"), *db::Currency::parse("5102.40")}};
}

// `cuanto` of the pesos ("pesos") or of the voucher's currency (any other) from the second instalment
// to the first.
inline void MoverEntreCuotas(vouchers::received::FacturaVariosAGrabar& r, const char* que,
                             const char* cuanto) {
    const db::Currency d = *db::Currency::parse(cuanto);
    documents::CuotaVencimiento& primera = r.plan.Cuotas[0];
    documents::CuotaVencimiento& segunda = r.plan.Cuotas[1];
    if (std::string(que) == "pesos") {
        primera.Importe = primera.Importe + d;
        segunda.Importe = segunda.Importe - d;
    } else {
        primera.ImporteMoneda = primera.ImporteMoneda + d;
        segunda.ImporteMoneda = segunda.ImporteMoneda - d;
    }
}

}  // namespace facturavariostest
