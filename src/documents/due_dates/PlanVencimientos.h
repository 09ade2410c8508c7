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

// How a voucher's total is set against its plan: with its sign (the sales vouchers), or as amounts
// whatever their sign (the purchase note and the settlements, whose exchange-difference instalments
// may be negative, and the received voucher).
enum class SignoTotal { ConSigno, SinSigno };

// What keeps a plan from being stored for a voucher of `total` (the text its box gives): the first
// row without a valid due date, else the rows' amounts in pesos (each to the cent, as the editor adds
// them) not adding up to the total to the cent; the text of the refusal. Nothing when it adds up.
std::optional<std::string> ErrorPlanVencimientos(const PlanVencimientos& plan, const std::string& total,
                                                 SignoTotal signo);

}  // namespace documents
