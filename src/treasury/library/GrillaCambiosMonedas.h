#pragma once
// The "Cot." button (ScmdCambios) of the document, query and journal-entry windows, written once:
// the permission of the caller's ScmdCambios is asked, then the daily exchange-rate table
// (IEMFRMGrillaCambiosMonedas, of the lookups area, opened by name) shows the dollar's rates
// (PAR_GEN_MONEDADOLARES) read-only (Action 4) between the two days given. Nothing is read back: a
// window that needs the day's rate reads it again (ObtenerCotizacionMoneda).
//
//   void MFRMFacturaVarios::ScmdCambios_Click() {
//       treasury::AbrirGrillaCambiosMonedasDelDia(s_, *this, FmskFechaEmision.text());
//   }
#include "data/Session.h"
#include "platform/ui/Form.h"

#include <string>

namespace treasury {

// The days "dd/mm/yyyy" or empty. A refused permission opens nothing (the check said why); any other
// failure shows the error box. True when the table was shown.
bool AbrirGrillaCambiosMonedas(data::Session& s, ui::Form& llamador, const std::string& fechaDesde,
                               const std::string& fechaHasta);
// A document window's date field as both days when it holds a valid date ("dd/mm/yyyy"), else
// both empty.
bool AbrirGrillaCambiosMonedasDelDia(data::Session& s, ui::Form& llamador, const std::string& fecha);

}  // namespace treasury
