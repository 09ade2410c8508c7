#pragma once
// What the accounting-line grids of the journal-entry form and of the automatic-entry modification
// share: the closing documents whose lines take any account, the bank-voucher dialog of a bank line,
// the concept code a lookup chose, the grid's common columns, the currency of a written line and the
// audit row of a saved entry.
#include "business/CuentaContable.h"
#include "business/journal/Asientos.h"
#include "data/Session.h"
#include "forms/DefinicionTabla.h"
#include "platform/db/Value.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"

#include <cstdint>
#include <map>
#include <string>

namespace documents {

// The year-end and regularisation documents: bank, cash-desk and current-account accounts pass.
bool EsDocumentoCierre(const std::string& doc);

// "MFRMCompBancario" for the bank line `fila` (`modo` 2 edit, 4 view) with the line's bank cells,
// its account (internal code) and the entry's date ("yyyymmdd"). In edit mode a saved change of any
// of the voucher's values rewrites the nine bank cells; a change of the currency alone writes nothing.
void DialogoBancarioFila(data::Session& s, ui::Form& llamador, ui::Grid& grid, forms::DefinicionTabla& tabla,
                         int fila, std::uint8_t modo, const std::string& cuentaInterna,
                         const std::string& fechaEmision);

// The concept code of the concept lookup's choice: the group "00" and the code; a null part is left out.
std::string ConceptoElegido(const std::map<std::string, db::Value, std::less<>>& resultado);

// The columns both grids share (1 to 22 of col::): their titles, the concept mask and the account
// mask of the chart's layout `formato`, the "..." buttons, the reference and side lengths, the amounts
// up to `montoMaximo` and the rate, with the working columns hidden. Each form adds its own columns
// after them.
void FormatearColumnasContables(ui::Grid& g, const std::string& montoMaximo,
                                const business::FormatoCuenta& formato);

// The currency, amount in currency and rate of a line about to be written, from its local amount
// (`r.ASD_TOTAL`) by the entry's currency mode: 2 the functional currency with the grid's amount
// `enMoneda` and rate 0, 3 the functional currency converted at `cambio` on `fecha`, any other the
// local currency with the local amount and rate 1.
void AsignarMonedaRenglon(data::Session& s, int modo, db::Currency enMoneda, db::Currency cambio,
                          const db::DateTime& fecha, business::RenglonAsiento& r);

// The audit row of a saved entry (Nove_Auditoria on Graba_conexion, inside the caller's save): "A",
// the operation letter, the installation's UEN, the user, `informacion`, `proceso` and "Caja y
// Contabilidad". A non-zero answer is raised with its number.
void AuditoriaAsiento(data::Session& s, const std::string& operacion, const std::string& informacion,
                      const std::string& proceso);

}  // namespace documents
