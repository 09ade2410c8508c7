#pragma once
// The reads of the instalment dialogs, through the gateway on the read connection (GLO_ConexionADO),
// values bound. The voucher is the one of the document-key globals (GLO_TipoComprobante ...
// GLO_CodigoCuentaComprobante). A failed read is reported by the gateway and raised.
#include "data/Session.h"
#include "platform/db/RecordSet.h"

#include <optional>
#include <string>

namespace accounts {

// Every instalment of the voucher, all columns, by DEU_CUOTA.
db::RecordSet LeerCuotasComprobante(data::Session& s);
// The instalment number, due date and local and currency amounts of the voucher's instalments.
db::RecordSet LeerVencimientosComprobante(data::Session& s);
// The withholding and perception entries of the voucher (type and code trimmed, the movement key's
// last 29 characters: letter, point of sale, number, account UEN, account and voucher date).
db::RecordSet LeerRetencionesComprobante(data::Session& s);
// The movement key's tail that names the voucher of the globals in IETIPOSENTRETEN.
std::string ColaClaveMovimiento(const data::Session& s);

}  // namespace accounts
