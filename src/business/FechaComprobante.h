#pragma once
// The session date a voucher form starts from, and its change-date button: where the installation
// locks voucher dates (GLO_PermiteCambiarFechaCbte "N"), the date box is read-only until a
// supervisor allows the change; the box's tag keeps who did.
#include "data/Session.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"

namespace business {

// The date of the FECHAS row the voucher book names (GLO_CodigoFechaTalonario) into the box; with
// locked voucher dates the box becomes read-only and the button shows, otherwise the button hides.
void InicializarFechaComprobante(data::Session& s, ui::DateBox& fecha, ui::Button& cambiarFecha);

// The change-date button: a supervisor session may change the date at once; any other needs a
// supervisor's authorisation ("Autoriza cambio de fecha"). Either way the box becomes editable,
// takes the focus and keeps the authorising user as its tag.
void AutorizarCambioFecha(data::Session& s, ui::DateBox& fecha);

}  // namespace business
