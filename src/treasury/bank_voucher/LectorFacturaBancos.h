#pragma once
// The bank voucher's own reads, on the session's read connection, values bound. A failed read raises
// (the caller's error box shows it).
#include "data/Session.h"
#include "platform/db/RecordSet.h"

#include <cstdint>
#include <string>

namespace treasury::bank_voucher {

// The bank (IEBANCOS): BCO_DENOMINACION, BCO_SITUACIONIVA, BCO_CUIT.
db::RecordSet LeerBanco(data::Session& s, std::int16_t banco);
// The bank account (IEBANCOSCUENTA, every column).
db::RecordSet LeerBancoCuenta(data::Session& s, std::int16_t banco, const std::string& cuenta);
// The accounting lines of a stored voucher (IETERCEROSCOMIMP, every column) in line order.
db::RecordSet LeerLineasComprobante(data::Session& s, std::int16_t sucursal, std::int32_t idComprobante);

}  // namespace treasury::bank_voucher
