#pragma once
// The reads every treasury document's form makes alike (its operator, branch, carátula and the IVA
// conditions of its combo), on the read connection, values bound. A failed read raises (the caller's
// error box shows it).
#include "data/Session.h"
#include "platform/db/RecordSet.h"

#include <cstdint>
#include <string>

namespace documents {

// The operator row (IEOPERADORES) of a branch.
db::RecordSet LeerOperador(data::Session& s, std::int16_t sucursal, std::int16_t grupo, std::int16_t codigo);
// The branch row (IESUCURSALES).
db::RecordSet LeerSucursal(data::Session& s, std::int16_t sucursal);
// The carátula row (IECARATULAS) of a stored document.
db::RecordSet LeerCaratula(data::Session& s, std::int16_t sucursal, std::int32_t caratula);
// The IVA conditions (CONDICIONIVA) in code order: IVA_CODIGO, IVA_SITUACION.
db::RecordSet LeerCondicionesIva(data::Session& s);
// A postal code (CODIGOPOSTAL, every column) by its number, and by its official code.
db::RecordSet LeerCodigoPostal(data::Session& s, std::int32_t codigo);
db::RecordSet LeerCodigoPostalOficial(data::Session& s, const std::string& oficial);
// An account grouping (AGRUPACIONES): AGP_CODIGO, AGP_DESCRIPCION and its current-account code
// AGP_CODIGOCTACTE.
db::RecordSet LeerAgrupacion(data::Session& s, std::int32_t codigo);
// The groupings (AGP_CODIGO, AGP_DESCRIPCION) an account holds, not disabled, that the voucher type
// and code admit, in code order.
db::RecordSet LeerAgrupacionesCuenta(data::Session& s, const std::string& tipo, const std::string& codigo,
                                     std::int16_t uen, std::int32_t cuenta);
// The automatic accounting lines of a voucher code at a branch (IETCOMPROBTCODIGOCTA, every column),
// in sequence order.
db::RecordSet LeerLineasCodigo(data::Session& s, const std::string& tipo, const std::string& codigo,
                               std::int16_t sucursal);

}  // namespace documents
