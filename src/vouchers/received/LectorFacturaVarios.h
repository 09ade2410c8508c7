#pragma once
// Every SELECT of the received-voucher form, on the session's read connection, values bound.
#include "data/Session.h"
#include "platform/db/RecordSet.h"

#include <cstdint>
#include <string>

namespace vouchers {

// The session's read connection; raises when it is not open.
db::Connection& ConexionLectura(data::Session& s);

db::RecordSet LeerSucursal(data::Session& s, std::int16_t sucursal);
// The UEN of an account (UEN_NOMBRE of UEN).
db::RecordSet LeerUen(data::Session& s, std::int32_t uen);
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

// The stored received vouchers with the voucher's letter, point of sale, number, CUIT and movement
// class: their entity code, concept and issue date, without duplicates.
db::RecordSet LeerComprobantesRepetidos(data::Session& s, const std::string& letra, std::int16_t puntoVenta,
                                        std::int32_t numero, const std::string& cuit, std::int16_t claseMov);

// The imputation lines of a stored voucher, in the order the engine returns them (the order they were
// written in).
db::RecordSet LeerRenglonesComprobante(data::Session& s, std::int16_t sucursal, std::int32_t idComprobante);
// The voucher's own-farm distribution lines of the received-voucher codes ("EGEP", "INEP").
db::RecordSet LeerDistribucionEP(data::Session& s, std::int16_t sucursal, std::int32_t idComprobante);

// The gross-income perception lines of an accounting document's model ("INGRESOS_BRUTOS_" keys), by
// physical account.
db::RecordSet LeerPercepcionesModelo(data::Session& s, std::int16_t sucursal, const std::string& docContable);
// The gross-income perception certificates stored for a voucher, with the province of their postal
// code (null when the code is unknown), by certificate.
db::RecordSet LeerCertificadosPercepcion(data::Session& s, std::int16_t sucursal, std::int32_t idComprobante);

}  // namespace vouchers
