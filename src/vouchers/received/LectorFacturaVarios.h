#pragma once
// Every SELECT of the received-voucher form, on the session's read connection, values bound.
#include "data/Session.h"
#include "platform/db/RecordSet.h"

#include <cstdint>
#include <string>

namespace vouchers {

db::RecordSet LeerSucursal(data::Session& s, std::int16_t sucursal);
db::RecordSet LeerMaestroCuenta(data::Session& s, std::int16_t uen, std::int32_t cuenta);
db::RecordSet LeerCodigoPostal(data::Session& s, std::int32_t codigo);
db::RecordSet LeerCodigoPostalOficial(data::Session& s, const std::string& oficial);
db::RecordSet LeerMoneda(data::Session& s, std::int16_t moneda);
// AbrirCondicionesIva: every VAT condition in code order.
db::RecordSet LeerCondicionesIva(data::Session& s);
// AbrirAgrupaciones: the groupings of the account that are enabled for it (a null disabled flag
// counts as enabled) and allowed for the voucher code, in code order.
db::RecordSet LeerAgrupaciones(data::Session& s, const std::string& tipo, const std::string& codigo,
                               std::int16_t uen, std::int32_t cuenta);

}  // namespace vouchers
