#pragma once
// The plan of the instalment editor as the documents read it back before they save a voucher: one
// reader instead of the editor's controls. Reading never creates nor loads the editor; without one
// the plan is empty and not loaded (Cargado False), as the documents' checks expect.
#include "data/Session.h"
#include "platform/db/Value.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace documents {

// One row of the editor's grid.
struct CuotaVencimiento {
    std::string Vencimiento;     // the due date as shown ("dd/mm/yyyy"), trimmed; "" when not typed
    db::Currency ImporteMoneda;  // in the voucher's currency
    db::Currency Importe;        // in pesos
};

struct PlanVencimientos {
    bool Cargado = false;                  // the document has an editor (GLO_EditorVencimientos)
    std::vector<CuotaVencimiento> Cuotas;  // every row of the grid, in order
    std::string Descripcion;               // the instalments' description
    // The header the editor built the plan from: first due date (as shown), total and instalment
    // count (as typed), all trimmed.
    std::string PrimerVencimientoCabecera, Total, CantidadCuotas;
    db::Currency ImporteAcumulado;  // the local amounts' running total
    std::optional<long> Moneda;     // the chosen currency's code; none when no currency is chosen
    db::Currency Cotizacion;        // the rate
    std::string CotizacionTexto;    // the rate as shown, trimmed

    // The first row's due date; `defecto` without rows or when that cell holds no date.
    db::DateTime PrimerVencimiento(const db::DateTime& defecto) const;
};

PlanVencimientos LeerPlanVencimientos(const data::Session& s);

// True when the document has an instalment editor (loaded or left hidden for it to read back).
bool EditorVencimientosCargado(const data::Session& s);

// A due date an instalment may be stored with: a date (as the grid shows it, "dd/mm/yyyy") from
// 01/01/1900 to 01/01/2100, the editor's last day.
bool VencimientoValido(const std::string& vencimiento);

// The refusal of instalment `cuota` (from 1) without such a date: "Fecha Vencimiento Inválida en
// Cuota 2".
std::string AvisoCuotaSinVencimiento(std::size_t cuota);

// The dates the editor holds each due date to; an invalid date bounds nothing.
struct FechasPlanVencimientos {
    db::DateTime Comprobante;  // the voucher's date, named "Fecha Comprobante": no instalment before it
    // The current accounts' closing (PAR_CIERRECTASCTES) where the document's plan is held to it: no
    // instalment on or before it.
    db::DateTime Cierre;
};

// The editor's refusal of due date `vencimiento` of a row after one due on `anterior` (invalid for the
// first row), in the editor's order: "Fecha Vencimiento Menor a Fecha último Cierre", "Fecha Vencimiento
// menor a Fecha Comprobante", "Fecha menor a Fecha de Cuota Anterior". Nothing when it may be stored.
std::optional<std::string> AvisoFechaCuota(const db::DateTime& vencimiento, const db::DateTime& anterior,
                                           const FechasPlanVencimientos& fechas);

// How a voucher's total is set against its plan. Every row carries the voucher's sign in both its
// amounts unless the document writes a row of the other sign on the other side.
enum class SignoTotal {
    // The rows carry the total's sign and add up to it (the sales and purchase invoices, the sales
    // note, the received voucher; a credit voucher's negative total has negative rows).
    ConSigno,
    // The plan is of the total without its sign, so its rows are positive (the livestock settlement,
    // whose negative total turns the movements' side instead).
    SinSigno,
    // The rows add up to the total each with its sign: a row of the other sign is a movement on the
    // other side (the purchase note, whose exchange-difference instalments may be negative).
    CadaCuotaConSigno,
};

// An instalment as a save checks and stores it: its amount in pesos rounded to the cent (half to
// even, as the editor's sums), its amount in the voucher's currency kept to the four decimals the
// editor and the column hold.
CuotaVencimiento CuotaAlCentavo(const CuotaVencimiento& cuota);

// What keeps a plan from being stored for a voucher of `total` at the rate `cambio` (their boxes'
// texts; a rate that is empty, no number or not above 0 counts as 1), the text of the refusal, each
// instalment taken as CuotaAlCentavo gives it:
// - the first row without a valid due date ("Fecha Vencimiento Inválida en Cuota 2") or whose date the
//   editor refuses against `fechas` and the row before (AvisoFechaCuota, the row and its date after it:
//   "Fecha Vencimiento menor a Fecha Comprobante\rCuota 1: 05/04/2024");
// - the rows in pesos not adding up to the total to the cent ("No coincide Total Facturado con Total
//   Vencimientos", both totals after it);
// - a row of nothing in pesos or in currency, of the other sign than the voucher's (where `signo` has
//   one), or whose amount in currency has another sign than its amount in pesos ("Verifique Cuotas de
//   Vencimientos", the row and its amounts after it);
// - the rows in currency not adding up to the total in its currency (the total divided by the rate)
//   to the cent ("No coincide Total Facturado con Total Vencimientos", both totals in currency).
// Nothing when the plan may be stored.
std::optional<std::string> ErrorPlanVencimientos(const PlanVencimientos& plan, const std::string& total,
                                                 const std::string& cambio, SignoTotal signo,
                                                 const FechasPlanVencimientos& fechas);

}  // namespace documents
