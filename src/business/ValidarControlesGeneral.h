#pragma once
// The validators and readers the session uses: the account check every form runs before it
// accepts a typed account, the company row, the settlement and freight parameters, the user's
// level in a module and the account marks (the grain side's gateway `CLS_BusLogic` is in
// grain/records/CLS_BusLogic.h). Reads run on the read connection `conexion`; values travel as
// query parameters. Database errors reach the caller.
#include "data/Session.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace business {

// True when the account may be used; `rs` then holds its VIST_MAESTROCUENTAS row (the one chosen in
// the lookup MFRMGrillaMaestroCuentas, opened on the typed UEN, when the typed one did not exist and
// the mode is not "L"). Adding with a blocked account is refused outside mode "L".
bool ValidarCuenta(data::Session& s, std::int16_t uen, std::int32_t cuenta, std::string_view modo,
                   std::string_view operacion, db::RecordSet& rs);
// "Select * from ieempresa" into rs; false only when it is empty and the mode is "L".
bool LeerEmpresa(data::Session& s, std::string_view clave, std::string_view modo, std::string_view operacion,
                 db::RecordSet& rs);
bool LeerParametrosLiquidacion(data::Session& s, std::int16_t registro, std::string_view modo,
                               std::string_view operacion, db::RecordSet& rs);
// One column of the session's settlement parameters (GLO_RsParametrosLiquidacion), trimmed; empty when
// the row, the column or its value is missing.
std::string ParametroLiquidacion(const data::Session& s, const std::string& columna);
bool LeerParametrosFletes(data::Session& s, std::int16_t registro, std::string_view modo,
                          std::string_view operacion, db::RecordSet& rs);
// usn_nivelautorizado of the user in the module; 0 when there is no row.
std::int16_t ObtenerNivelAutorizado(data::Session& s, std::int16_t uen, const std::string& usuario,
                                    const std::string& modulo);

// True when the account carries the mark (MAESTROCUENTASMARCASON); false when not or on any error.
bool TieneMarcaCuenta(data::Session& s, std::int16_t uen, std::int32_t cuenta, std::int32_t marca);
// The same for a check that must fail closed: a read that fails (or no connection) raises.
bool LeerMarcaCuenta(data::Session& s, std::int16_t uen, std::int32_t cuenta, std::int32_t marca);

// The class of a remittance by its code: "E", "D", "T", "C", "I", or empty.
std::string ObtenerClaseRemito(std::string_view codigo);

}  // namespace business
