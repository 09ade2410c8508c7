#pragma once
// Every read of the account statement, through the gateway on the read connection (GLO_ConexionADO),
// values bound. A failed read is reported by the gateway ("No se puede obtener el ADO Recorset") and
// raised to the statement, which then builds nothing more.
#include "data/Session.h"
#include "database/procedures/ConsultaResumen.h"
#include "platform/db/RecordSet.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace accounts {

// UEN_NOMBRE of a UEN; none when it does not exist.
std::optional<std::string> LeerNombreUen(data::Session& s, std::int16_t uen);
// The account's MAESTROCUENTAS row (an empty set when it does not exist).
db::RecordSet LeerCuentaResumen(data::Session& s, std::int16_t uen, std::int32_t cuenta);
// Trim(MCC_DESCRIPCION) + " (" + MCC_CODIGO + ")"; "" without a row.
std::string TextoClasificador(data::Session& s, std::int32_t clasificador);

// The account's header fields as the statement shows them.
struct CabeceraCuenta {
    std::string identificacion;  // IDE_DESCRIPCION, the label of the tax id
    std::string mascaraDocumento;
    std::string condicionIva;
    std::string direccion;
    std::string responsable;
};
CabeceraCuenta LeerCabeceraCuenta(data::Session& s, const db::RecordSet& cuenta);

// The account's groupings (code, AGP_DESCRIPCION), by code.
std::vector<std::pair<std::int32_t, std::string>> LeerAgrupacionesCuenta(data::Session& s, std::int16_t uen,
                                                                         std::int32_t cuenta);

// Trim(ITO_DESCRIPCION) of a tax treatment (IMPUESTOS); "" without a row.
std::string LeerDescripcionImpuesto(data::Session& s, std::int16_t impuesto, std::int32_t codigo);

// The statement's opening balance and rows (ConsultaResumen.h), read through the gateway.
db::Currency LeerSaldo(data::Session& s, const resumen::Consulta& c);
db::RecordSet LeerMovimientos(data::Session& s, const resumen::Consulta& c);

// The voucher instalment of this account that falls due after `fecha` (F9): the count.
std::int32_t ContarVencimientosPosteriores(data::Session& s, std::int16_t uen, std::int32_t cuenta,
                                           const resumen::Renglon& r, std::int16_t cuota,
                                           const db::DateTime& fecha);

}  // namespace accounts
