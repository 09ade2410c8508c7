#pragma once
// The gross-income perception grid of the sales vouchers (the adjustment note and the invoicing
// form): one row per perception line of the voucher's journal model, columns 1 description, 2 amount
// (a cell formula: the rate on the base when the base exceeds the minimum), 3 logical key, 4 rate,
// 5 base, 6 non-taxable minimum. The jurisdiction is the tax number at position 15 of the key
// ("IB_PERCEPCION" + one character + three digits); a grid of one row is Buenos Aires (tax 2)
// whatever its key. Buenos Aires and the City take the customer's rate code from MAESTROCUENTAS (an
// alternative rate while its validity date is later than the voucher date); any other tax number
// rates 0.
#include "business/journal/Comprobantes.h"
#include "data/Session.h"
#include "platform/db/RecordSet.h"
#include "platform/ui/Grid.h"

namespace vouchers {

inline constexpr const char* FormulaPercepcionIIBBGrilla = "if(E#>F#,ROUND(D#*E#/100,2),0)";

// The rows of the journal model's perception lines (document `docContable` of the UEN being
// processed), ordered by description, with amount, rate, base and minimum 0; a blank description
// reads "Buenos Aires". The number of rows.
int CargarFilasPercepciones(data::Session& s, const std::string& docContable, ui::Grid& p);

// The purchase vouchers' rows of the same lines, by their ledger account, with only description,
// amount 0 and logical key: the supplier's perceptions are typed, not computed. The number of rows.
int CargarFilasPercepcionesCompra(data::Session& s, const std::string& docContable, ui::Grid& p);

// Every row's formula, rate and minimum for the customer `cuenta` (its MAESTROCUENTAS row) on the
// voucher date; `sinTasa` rates 0 (the minimum still shown).
void AlicuotasPercepciones(data::Session& s, ui::Grid& p, const db::RecordSet& cuenta, db::DateTime fecha,
                           bool sinTasa);

// The tax number of a row of `p` (2 Buenos Aires, 13 the City, 0 for a key without one): the one row
// of a grid of one, else the digits at position 15 of its key.
int JurisdiccionPercepcion(const ui::Grid& p, int fila);

// The gross-income perceptions voucher `k` stored (its tax detail rows "B3895" and "B939", as the save
// wrote them from `p`) shown on the rows CargarFilasPercepciones gave: each on the row of its tax
// number, with its amount, rate and base (stored in the voucher's currency, shown in pesos at
// `cotizacion`) and its non-taxable minimum (its register line's, else the customer's tax row's), no
// formula; a perception whose row the model no longer has gets a row of its own.
// The number of perceptions shown.
int MostrarPercepcionesGuardadas(data::Session& s, const business::ClaveDocumento& k, double cotizacion,
                                 ui::Grid& p);

}  // namespace vouchers
