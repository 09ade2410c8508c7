#pragma once
// The withholdings of a new payment order (on the kit's documents/CalculoRetenciones.h): what the
// payment order's own rules are beside the receipt's. The payee kind decides what is paid and which
// taxes are handled: the current accounts (kinds 1 to 4) all three with the payee's settings, the
// monotributo test and the letter concepts; an egress concept (kind 5) only the IIBB regime of its
// voucher code on the values paid; a sundry payment (kind 6) the vouchers' IIBB regimes and the
// letter concepts. A voucher code without a regime stands for the payee's concept on a current
// account, and the monotributo concepts 104, 105 and 102 take the payment itself as their base.
//
//   treasury::payment_order::DatosRetencionOrden d = ...;   // what the form holds
//   treasury::payment_order::CalcularRetencionesOrden(g, d);  // raises on any failed read
//   treasury::payment_order::RecalcularRetencionOrden(g, fila, d);
//
// Both raise on any failure, a read that a lenient calculator swallowed included; what was written up
// to the failure stays in the grid.
#include "documents/CalculoRetenciones.h"

#include <cstdint>
#include <string>
#include <vector>

namespace treasury::payment_order {

// The totals over the last twelve months above which a monotributista is withheld on 104, 105 and 102.
inline constexpr std::int64_t kLimiteServiciosMonotributo = 2353705, kLimiteEnajenacionMonotributo = 3530558;

// What the computation reads of the payment order.
struct DatosRetencionOrden {
    long pagoA = 0;  // "Pago a" by item data (pagoa::); 0 none chosen
    // The paid vouchers (the current-account rows for kinds 1 to 4, the sundry rows for kind 6), the
    // payee's settings (kinds 1 to 4), the entry date and the account of the month's accumulation.
    documents::DatosRetencion d;
    std::int16_t uenMaestro = 0;  // the payee's account key of the twelve-month totals
    std::int32_t codigoMaestro = 0;
    std::int16_t regimenIIBBCodigo = 0;  // kind 5: TCC_IMP_RTIBB4396 of the egress concept's voucher code
    db::Currency anticipo;               // the advance payment (kinds 1 to 4)
    db::Currency valores;                // the total of the values paid
};

// Kinds 1 to 4: a current account.
bool EsPagoCtaCte(long pagoA);

// The base of one concept over the current-account rows (`concepto` negative: any regime), with the
// vouchers' tax share: a voucher code without a regime for the tax counts for `conceptoPago`; 104 and
// 105 of income tax and 102 of VAT take each row's payment in pesos, 103 nothing.
db::Currency CalcularBaseRetencionCtaCte(documents::LecturasRetencion& l,
                                         const std::vector<documents::ComprobanteImputado>& comprobantes,
                                         std::int16_t impuesto, std::int16_t concepto,
                                         const std::string& codigo, std::int16_t conceptoPago,
                                         db::Currency& impuestoOut);
// The same over the sundry rows: a voucher code without a regime does not count, and every concept
// takes the stored base.
db::Currency CalcularBaseRetencionVarios(documents::LecturasRetencion& l,
                                         const std::vector<documents::ComprobanteImputado>& comprobantes,
                                         std::int16_t impuesto, std::int16_t concepto,
                                         const std::string& codigo, db::Currency& impuestoOut);

// Adds the rows the payment needs (IIBB, income tax, VAT, each in list order) and recomputes every
// row of the three codes; a row of any other code keeps its cells.
void CalcularRetencionesOrden(const documents::GrillaLineas& g, const DatosRetencionOrden& d);

// The row recomputed on its typed applied base (column 12) and marked; "Base Calc." and "Ret. Calc."
// keep the last computation.
void RecalcularRetencionOrden(const documents::GrillaLineas& g, int fila, const DatosRetencionOrden& d);

}  // namespace treasury::payment_order
