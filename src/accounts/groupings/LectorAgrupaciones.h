#pragma once
// What the grouping forms read: the groupings (AGRUPACIONES), the vouchers enabled for one
// (IECTACTEAGRCCOD) and those that may be enabled, the current-account views (IECTACTECODIGOS), the
// groupings of an account (AGRUPACIONESCUENTA) and the uses that keep a grouping. Values are always
// bound; reads go through the gateway on GLO_ConexionADO, whose box says what failed before the error
// reaches the caller.
#include "data/Session.h"
#include "platform/db/RecordSet.h"

#include <cstdint>
#include <string>
#include <vector>

namespace accounts {

// One voucher code as the two voucher lists show it: type "-" code "-" name.
struct ComprobanteAgrupacion {
    std::string tipo, codigo, denominacion;
    std::string Texto() const;
    // The type before the first "-" and the code between the first and the second, trimmed.
    static ComprobanteAgrupacion DeTexto(const std::string& item);
};

// The row of AGRUPACIONES of the code (empty set when none).
db::RecordSet LeerAgrupacion(data::Session& s, std::int32_t codigo);
// Live journal lines post to the ledger account (entries not deleted).
bool CuentaContableConAsientos(data::Session& s, const std::string& cuenta);
// The name of a ledger account of the chart ("" when none).
std::string DenominacionCuentaContable(data::Session& s, const std::string& cuenta);
// The current-account views: (code, name) in the table's order.
std::vector<std::pair<std::int32_t, std::string>> LeerVisiones(data::Session& s);
// The vouchers enabled for the grouping, by type and code.
std::vector<ComprobanteAgrupacion> ComprobantesHabilitados(data::Session& s, std::int32_t agrupacion);
// The voucher codes that may be enabled: not inhabilitated, of accounts (entity type 1).
std::vector<ComprobanteAgrupacion> ComprobantesDisponibles(data::Session& s);
// The accounts that have the grouping.
std::int32_t CuentasConAgrupacion(data::Session& s, std::int32_t agrupacion);

// One grouping of an account as its two lists show it.
struct AgrupacionCuenta {
    std::int32_t codigo = 0;
    std::string descripcion;
    bool deshabilitada = false;
};
// The account's groupings, by description, with their disabled flag (null: enabled).
std::vector<AgrupacionCuenta> AgrupacionesDeCuenta(data::Session& s, std::int16_t uen, std::int32_t cuenta);
// Every grouping, by description.
std::vector<AgrupacionCuenta> TodasLasAgrupaciones(data::Session& s);
// The account has current-account movements of the grouping.
bool TieneVencimientosAgrupacion(data::Session& s, std::int16_t uen, std::int32_t cuenta,
                                 std::int32_t agrupacion);

}  // namespace accounts
