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
// The postal codes, the groupings and the income concept's lines: the kit's reads.
using documents::LeerAgrupacion;
using documents::LeerAgrupacionesCuenta;
using documents::LeerCodigoPostal;
using documents::LeerCodigoPostalOficial;
using documents::LeerLineasCodigo;
// A currency's name and use (IEMONEDAS).
db::RecordSet LeerMoneda(data::Session& s, std::int16_t moneda);

}  // namespace treasury::receipt
