#pragma once
// What the user of an issuing form is told when SolicitarCAE gave no CAE.
#include "data/Session.h"
#include "documents/wsfe/ComprobanteWSFE.h"

namespace documents {

// After SolicitarCAE returned False. When AFIP could not be reached (`c.SinAcceso`: no company
// certificate, no session, no connection) one box in plain words says that the voucher was not
// authorised nor saved and what to do, with the component's text and the certificate's file under
// its details; otherwise AFIP's own reason has been shown, and the box is "No Se Pudo Obtener el
// CAE.-".
void AvisarCAENoObtenido(data::Session& s, const ComprobanteWSFE& c);

}  // namespace documents
