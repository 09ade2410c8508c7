#pragma once
// AFIP's electronic authorisation (CAE) of one voucher, which every electronic voucher of the
// system goes through before its save, and AFIP's VAT ids.
//
// SolicitarCAE numbers the voucher from AFIP's own numbering (last authorised + 1, asked on every
// call), sends it, shows AFIP's errors and observations, and on True leaves the number, AFIP's
// date, the CAE and its due date in the record. Every exchange leaves its copies under
// GLO_PathWSFE ("WSFE_<pv 00>_enviado.xml", "_recibido.xml"); a CAE leaves the voucher's QR image
// "QR_<CUIT>_<type><pv 0000><number 00000000>.jpg" there for the caller to store.
//
// A CAE is never asked twice for one voucher: it is kept (CAEPendiente.h) as soon as it arrives,
// the caller's save deletes it with BajaCAEPendiente, and a request of this workstation that
// matches a kept CAE gets that CAE back without asking AFIP. An answer lost on the way, or AFIP's
// "not the next number" (10016), is settled by querying AFIP's voucher under that number: its CAE
// is taken only when the voucher is this one (document, date, every amount, currency and rate) and
// nobody else holds it (a stored voucher with that CAE, another workstation's request under that
// number). A query that cannot tell leaves the request in doubt; the next request on that point of
// sale and type, from whichever workstation, settles it before it takes a number. Another workstation's
// request under a number AFIP holds nothing for yet is left in doubt (it may still be on its way); a
// kept CAE that a stored voucher already holds is removed, never taken for another voucher.
//
// On False the reason is in GLO_TextoAuxiliar (the document rule leaves only that text; every
// other refusal has shown its box), and the caller shows "No Se Pudo Obtener el CAE.-"; when AFIP
// could not be reached nothing is shown and the record's SinAcceso says why, for the caller's one
// box in plain words (AvisoCAE.h).
#include "business/TicketAccesoAFIP.h"
#include "data/Session.h"
#include "documents/wsfe/ComprobanteWSFE.h"

#include <string>

namespace documents {

// AFIP's VAT id of a rate in percent, compared exactly: 0 "3", 2.5 "9", 5 "8", 9.5 and 10.5 "4",
// 21 "5", 27 "6"; any other rate "99" (not found).
std::string ObtenerIdAlicuotaIvaAFIP(double alicuota);

// With the AFIP configuration of the program (business::ConfiguracionWSAFIPVigente).
bool SolicitarCAE(data::Session& s, ComprobanteWSFE& comprobante);
bool SolicitarCAE(data::Session& s, ComprobanteWSFE& comprobante,
                  const business::ConfiguracionWSAFIP& configuracion);

}  // namespace documents
