#pragma once
// The cheque rejection's own reads, on the read connection, values bound. A failed read raises (the
// form's error box shows it).
#include "data/Session.h"
#include "platform/db/RecordSet.h"

#include <cstdint>
#include <string>

namespace treasury::rejection {

// Every imputation line of a carátula (IECARATULASIMPDET), in imputation and group order.
db::RecordSet LeerLineasCaratula(data::Session& s, std::int16_t sucursal, std::int32_t caratula);
// The groupings enabled for an account (AGRUPACIONES of AGRUPACIONESCUENTA, ACU_DESHABILITADO 0 or
// null): AGP_CODIGO, AGP_DESCRIPCION in code order.
db::RecordSet LeerAgrupacionesHabilitadas(data::Session& s, std::int16_t uen, std::int32_t cuenta);
// A company bank account with its currency's name: BCT_DENOMINACION, BCT_MONEDA, BCT_CUENTAFISICA,
// MON_DENOMINACION.
db::RecordSet LeerBancoCuenta(data::Session& s, std::int16_t banco, const std::string& cuenta);

}  // namespace treasury::rejection
