#pragma once
// Every read of the receipt form, on the read connection, values bound. A failed read raises (the
// caller's error box shows it).
#include "data/Session.h"
#include "documents/LectorDocumento.h"
#include "platform/db/RecordSet.h"

#include <cstdint>
#include <string>

namespace treasury::receipt {

// The operator, the branch, the carátula and the IVA conditions: the kit's reads.
using documents::LeerCaratula;
using documents::LeerCondicionesIva;
using documents::LeerOperador;
using documents::LeerSucursal;
// A postal code (CODIGOPOSTAL) by its number, and by its official code.
db::RecordSet LeerCodigoPostal(data::Session& s, std::int32_t codigo);
db::RecordSet LeerCodigoPostalOficial(data::Session& s, const std::string& oficial);
// A currency's name and use (IEMONEDAS).
db::RecordSet LeerMoneda(data::Session& s, std::int16_t moneda);
// An account grouping (AGRUPACIONES).
db::RecordSet LeerAgrupacion(data::Session& s, std::int32_t codigo);

}  // namespace treasury::receipt
